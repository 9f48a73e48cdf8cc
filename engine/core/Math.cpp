/*
 * Carries out the longer vector, rotation, colour, box, matrix and scalar calculations as plain
 * value arithmetic, with no state kept between calls. The rotation code shares one convention:
 * Euler angles are multiplied into a quaternion, read back by the matching formulas, and expanded
 * by TRS into the same rotation as a matrix. Cosines and sines are limited to [-1, 1] before acos
 * or asin, because rounding can push them just outside and the result would be NaN. Several
 * degenerate inputs, such as zero-length vectors or singular matrices, take a fixed fallback
 * instead of a division by almost nothing.
 */
#include "engine/core/Math.h"

#include <cstdio>

namespace engine {

namespace {
// Shared by Vector2 and Vector3.
template <typename V>
V MoveTowardsImpl(V cur, V target, float maxDelta) {
    V d = target - cur;
    float m = d.magnitude();
    // Within reach the target itself is returned, so repeated steps end exactly on it and never
    // overshoot. From (0, 0) to (3, 4) with maxDelta 2, m is 5 and the step gives (1.2, 1.6).
    if (m <= maxDelta || m == 0) return target;
    return cur + d / m * maxDelta;
}

template <typename V>
float AngleImpl(V a, V b) {
    float den = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
    // A zero-length vector has no direction; the angle is then reported as 0.
    if (den < 1e-15f) return 0;
    return std::acos(Mathf::Clamp(V::Dot(a, b) / den, -1.f, 1.f)) * Mathf::Rad2Deg;
}
}  // namespace

Vector2 Vector2::MoveTowards(Vector2 cur, Vector2 target, float maxDelta) { return MoveTowardsImpl(cur, target, maxDelta); }
float Vector2::Angle(Vector2 a, Vector2 b) { return AngleImpl(a, b); }

float Vector2::SignedAngle(Vector2 a, Vector2 b) {
    // The z part of the cross product gives the side: positive when b lies counter-clockwise from
    // a with y up, so right to up is +90 and up to right is -90. A zero product counts as
    // positive.
    float s = a.x * b.y - a.y * b.x;
    return Angle(a, b) * (s >= 0 ? 1.f : -1.f);
}

Vector3 Vector3::MoveTowards(Vector3 cur, Vector3 target, float maxDelta) { return MoveTowardsImpl(cur, target, maxDelta); }
float Vector3::Angle(Vector3 a, Vector3 b) { return AngleImpl(a, b); }
Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, std::clamp(t, 0.f, 1.f)); }
Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    float la = a.magnitude(), lb = b.magnitude();
    // a zero end has no direction to turn from: blend straight
    if (la < 1e-6f || lb < 1e-6f) return LerpUnclamped(a, b, t);
    Vector3 ua = a / la, ub = b / lb;
    float cosAng = std::clamp(Dot(ua, ub), -1.f, 1.f);
    float ang = std::acos(cosAng);
    // Length and direction are blended apart: halfway from (2, 0, 0) to (0, 4, 0) the length is 3
    // and the turn 45 degrees, about (2.12, 2.12, 0).
    float len = la + (lb - la) * t;
    // Almost parallel ends give a cross product too short to serve as an axis, while a straight
    // blend is as good as the arc here.
    if (ang < 1e-5f) return LerpUnclamped(ua, ub, t).normalized() * len;
    Vector3 axis = Cross(ua, ub);
    if (axis.sqrMagnitude() < 1e-12f) {
        // opposite: any axis at right angles to a will do
        axis = Cross(ua, std::fabs(ua.x) < 0.9f ? Vector3::right() : Vector3::up());
    }
    axis = axis.normalized();
    // Rodrigues' rotation of ua about axis by ang * t (axis is perpendicular to ua)
    float th = ang * t;
    Vector3 dir = ua * std::cos(th) + Cross(axis, ua) * std::sin(th);
    return dir * len;
}

// Rotates v without building a matrix; equal to q * v * inverse(q) only for a unit quaternion. For
// 90 degrees about y and v = (1, 0, 0), t is (0, 0, -1.414), and the sum comes to (0, 0, -1).
Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.f;
    return v + t * w + Vector3::Cross(u, t);
}

// Takes an axis of any length. An axis too short to normalise becomes zero, which leaves only the
// cosine in w, so the result is then not of unit length.
Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
    Vector3 n = axis.normalized();
    float h = deg * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    // y * x * z about the unit axes, multiplied out (the same sums as the three products)
    const float k = Mathf::Deg2Rad * 0.5f;
    // most turns are about one axis: a zero angle's sine is itself (its sign kept) and its cosine 1
    auto sinCos = [](float a, float& s, float& c) {
        if (a == 0) {
            s = a;
            c = 1;
        } else {
            s = std::sin(a);
            c = std::cos(a);
        }
    };
    float sx, cx, sy, cy, sz, cz;
    sinCos(xDeg * k, sx, cx);
    sinCos(yDeg * k, sy, cy);
    sinCos(zDeg * k, sz, cz);
    // The y * x product comes first; the return line multiplies it by z. The order matters, since
    // eulerAngles undoes exactly this one.
    float ax = cy * sx, ay = sy * cx, az = -(sy * sx), aw = cy * cx;
    return {ax * cz + ay * sz, ay * cz - ax * sz, aw * sz + az * cz, aw * cz - az * sz};
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    float m = std::sqrt(Dot(q, q));
    if (m == 1) return q;  // what dividing by 1 would give, bit for bit
    // A quaternion of almost no length carries no rotation, so it becomes the identity.
    if (m < 1e-12f) return identity();
    return {q.x / m, q.y / m, q.z / m, q.w / m};
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& bIn, float t) {
    Quaternion b = bIn;
    float d = Dot(a, b);
    // q and -q are the same rotation. Flipping b when the dot product is negative makes the blend
    // take the shorter way round.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // For nearly equal rotations s below approaches zero and the weights would divide by it; the
    // normalised straight blend is close enough. Lerp does not clamp t, so this path extrapolates
    // as well.
    if (d > 0.9995f) return Lerp(a, b, t);
    float th = std::acos(std::min(d, 1.f));
    float s = std::sin(th);
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& bIn, float t) {
    Quaternion b = bIn;
    if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() < 1e-12f) return identity();
    // up is only a hint and need not be at right angles to forward: r is made perpendicular to
    // both, and u is then rebuilt from f and r.
    Vector3 r = Vector3::Cross(up, f);
    if (r.sqrMagnitude() < 1e-12f) r = Vector3::Cross(Vector3{1, 0, 0}, f).sqrMagnitude() > 1e-12f ? Vector3::Cross(Vector3{0, 0, -1}, f) : Vector3{1, 0, 0};
    r = r.normalized();
    Vector3 u = Vector3::Cross(f, r);
    // rotation matrix columns r, u, f
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float tr = m00 + m11 + m22;
    Quaternion q;
    // The branch follows the trace, or else the largest diagonal term, so the square root and the
    // division by s stay away from zero. Looking along (0, 0, -1) with up (0, 1, 0) gives the
    // diagonal -1, 1, -1: the trace is -1, tr + 1 would be 0, and the m11 branch gives s = 4 and q
    // = (0, 1, 0, 0), a half turn about y.
    if (tr > 0) {
        float s = std::sqrt(tr + 1.f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Normalize(q);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized(), b = to.normalized();
    float d = Vector3::Dot(a, b);
    if (d > 1 - 1e-6f) return identity();
    // Opposite vectors make both the cross product and 1 + d vanish, so a half turn about an axis
    // perpendicular to a is used; the second choice serves when a lies along x.
    if (d < -1 + 1e-6f) {
        Vector3 axis = Vector3::Cross({1, 0, 0}, a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross({0, 1, 0}, a);
        return AngleAxis(180, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin(angle) and 1 + d is 1 + cos(angle); normalised, they are
    // the sine and cosine of half the angle. From right to up this is (0, 0, 1, 1), which becomes
    // 90 degrees about z. A zero input also ends here and gives the identity.
    return Normalize({c.x, c.y, c.z, 1 + d});
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The absolute value makes q and -q count as the same rotation, so the result lies in [0,
    // 180].
    float d = std::min(std::fabs(Dot(a, b)), 1.f);
    // Differences below roughly 0.16 degrees read as exactly 0, which lets RotateTowards finish on
    // its target.
    return d > 1 - 1e-6f ? 0.f : std::acos(d) * 2 * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDeg) {
    float ang = Angle(from, to);
    if (ang == 0) return to;
    // Turns the degree limit into a fraction of the arc: 30 of 90 degrees gives t = 1/3. The min
    // is what prevents overshoot, as SlerpUnclamped does not limit t.
    return SlerpUnclamped(from, to, std::min(1.f, maxDeg / ang));
}

// fmod keeps the sign of its argument, so -90 stays -90 and needs a full turn added to become 270.
static float Wrap360(float a) {
    a = std::fmod(a, 360.f);
    if (a < 0) a += 360.f;
    if (a >= 360.f - 1e-4f) a = 0;  // keep 359.99997 from reading as 360
    if (std::fabs(a) < 1e-4f) a = 0;
    return a;
}

Vector3 Quaternion::eulerAngles() const {
    Quaternion q = Normalize(*this);
    // q = qY * qX * qZ  => rotation matrix R = Ry Rx Rz
    float sx = 2 * (q.w * q.x - q.y * q.z);
    sx = Mathf::Clamp(sx, -1.f, 1.f);
    float ex, ey, ez;
    // Near x = +90 or -90 the y and z turns share one axis and only their combination can be
    // recovered. It all goes into y and z is set to 0: Euler(90, 30, 10) reads back as (90, 20,
    // 0), the same rotation.
    if (std::fabs(sx) > 0.99999f) {
        ex = std::asin(sx);
        ey = std::atan2(-2 * (q.x * q.z - q.w * q.y), 1 - 2 * (q.y * q.y + q.z * q.z));
        ez = 0;
    } else {
        ex = std::asin(sx);
        ey = std::atan2(2 * (q.x * q.z + q.w * q.y), 1 - 2 * (q.x * q.x + q.y * q.y));
        ez = std::atan2(2 * (q.x * q.y + q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z));
    }
    return {Wrap360(ex * Mathf::Rad2Deg), Wrap360(ey * Mathf::Rad2Deg), Wrap360(ez * Mathf::Rad2Deg)};
}

static int HexVal(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool Color::TryParseHtmlString(const std::string& hexIn, Color& out) {
    std::string h = hexIn;
    if (!h.empty() && h[0] == '#') h.erase(0, 1);
    if (h.size() != 6 && h.size() != 8) return false;
    // The last two digits start as FF, so a six-digit text comes out opaque. "#FF8000" gives red
    // 255, green 128, blue 0 and alpha 255, each then divided by 255.
    int v[8] = {0, 0, 0, 0, 0, 0, 15, 15};
    for (size_t i = 0; i < h.size(); ++i) {
        // Digits go into the local array first, so a bad one returns before out is written.
        v[i] = HexVal(h[i]);
        if (v[i] < 0) return false;
    }
    out = {(v[0] * 16 + v[1]) / 255.f, (v[2] * 16 + v[3]) / 255.f, (v[4] * 16 + v[5]) / 255.f, (v[6] * 16 + v[7]) / 255.f};
    return true;
}

// The games' colour texts: six hexadecimal digits "RRGGBB" after one optional '#', each byte
// over 255, alpha 1. Eight digits are no such text.
Color Color::FromHex(const std::string& hex, Color fallback) {
    const size_t start = !hex.empty() && hex[0] == '#' ? 1 : 0;
    if (hex.size() != start + 6) return fallback;
    int v[6];
    for (size_t i = 0; i < 6; ++i) {
        v[i] = HexVal(hex[start + i]);
        if (v[i] < 0) return fallback;
    }
    return {(v[0] * 16 + v[1]) / 255.f, (v[2] * 16 + v[3]) / 255.f, (v[4] * 16 + v[5]) / 255.f, 1};
}

static int To255(float f) { return Mathf::Clamp(Mathf::RoundToInt(f * 255.f), 0, 255); }

std::string Color::ToHexRGB() const {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", To255(r), To255(g), To255(b));
    return buf;
}
std::string Color::ToHexRGBA() const {
    char buf[10];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", To255(r), To255(g), To255(b), To255(a));
    return buf;
}

Color Color::HSVToRGB(float h, float s, float v) {
    // Hue wraps rather than clamps, so 1 is the same red as 0 and -0.25 the same as 0.75.
    h = h - std::floor(h);
    float hh = h * 6;
    // The remainder keeps the sector in 0 to 5 even if rounding makes hh reach 6.
    int i = static_cast<int>(hh) % 6;
    float f = hh - std::floor(hh);
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0: return {v, t, p};
        case 1: return {q, v, p};
        case 2: return {p, v, t};
        case 3: return {p, q, v};
        case 4: return {t, p, v};
        default: return {v, p, q};
    }
}

void Color::RGBToHSV(Color c, float& h, float& s, float& v) {
    float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
    v = mx;
    float d = mx - mn;
    s = mx > 0 ? d / mx : 0;
    // Grey has no hue; 0 is reported. This return also keeps the divisions below away from d = 0.
    if (d <= 0) { h = 0; return; }
    // Each branch measures in sixths of the circle from the strongest channel. Magenta (1, 0, 1)
    // takes this one: -1 + 6 = 5, then 5 / 6; without the added 6 the hue would be negative.
    if (mx == c.r) h = (c.g - c.b) / d + (c.g < c.b ? 6 : 0);
    else if (mx == c.g) h = (c.b - c.r) / d + 2;
    else h = (c.r - c.g) / d + 4;
    h /= 6;
}

Color32::Color32(Color c)
    : r(static_cast<uint8_t>(To255(c.r))), g(static_cast<uint8_t>(To255(c.g))), b(static_cast<uint8_t>(To255(c.b))),
      a(static_cast<uint8_t>(To255(c.a))) {}

bool Bounds::Contains(Vector3 p) const {
    Vector3 a = min(), b = max();
    return p.x >= a.x && p.x <= b.x && p.y >= a.y && p.y <= b.y && p.z >= a.z && p.z <= b.z;
}
// Overlap on all three axes is required, and boxes that only touch count as intersecting.
bool Bounds::Intersects(const Bounds& o) const {
    Vector3 a = min(), b = max(), c = o.min(), d = o.max();
    return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
}
// Grows from the current box, so a default Bounds, a point at the origin, keeps the origin inside
// whatever is added.
void Bounds::Encapsulate(Vector3 p) { SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
void Bounds::Encapsulate(const Bounds& b) { Encapsulate(b.min()); Encapsulate(b.max()); }

// Scales first, then rotates, then translates. Each of the first three columns is a rotated axis
// times its scale, and the fourth is the translation; q must be of unit length for the rotation
// part to hold.
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
    Matrix4x4 r;
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z, xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    r.at(0, 0) = (1 - 2 * (yy + zz)) * s.x; r.at(0, 1) = 2 * (xy - wz) * s.y; r.at(0, 2) = 2 * (xz + wy) * s.z;
    r.at(1, 0) = 2 * (xy + wz) * s.x; r.at(1, 1) = (1 - 2 * (xx + zz)) * s.y; r.at(1, 2) = 2 * (yz - wx) * s.z;
    r.at(2, 0) = 2 * (xz - wy) * s.x; r.at(2, 1) = 2 * (yz + wx) * s.y; r.at(2, 2) = (1 - 2 * (xx + yy)) * s.z;
    r.at(0, 3) = t.x; r.at(1, 3) = t.y; r.at(2, 3) = t.z;
    r.at(3, 0) = 0; r.at(3, 1) = 0; r.at(3, 2) = 0; r.at(3, 3) = 1;
    return r;
}

// The product applies o first and this matrix second. It is gathered in a separate result, so
// multiplying a matrix by itself works.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += at(i, k) * o.at(k, j);
            r.at(i, j) = s;
        }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3), at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
            at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}
Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    Vector3 r = MultiplyPoint3x4(p);
    float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
    // With w almost 0 there is no finite point to divide out, so the undivided one is returned.
    return std::fabs(w) > 1e-12f ? r / w : r;
}
// Leaves out the fourth column, so directions are turned and scaled but not moved.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z, at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::inverse() const {
    // Gauss-Jordan on a copy.
    double a[4][8];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            a[i][j] = at(i, j);
            a[i][j + 4] = i == j ? 1 : 0;
        }
    for (int c = 0; c < 4; ++c) {
        int p = c;
        // The row with the largest entry in this column becomes the pivot, which avoids dividing
        // by zero or by a needlessly small number.
        for (int r = c + 1; r < 4; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[p][c])) p = r;
        // No usable pivot means the matrix is singular; the identity is returned, with no other
        // sign of failure.
        if (std::fabs(a[p][c]) < 1e-12) return Matrix4x4{};
        if (p != c)
            for (int j = 0; j < 8; ++j) std::swap(a[p][j], a[c][j]);
        // Copied out because the loop overwrites a[c][c] itself; f below is copied for the same
        // reason.
        double d = a[c][c];
        for (int j = 0; j < 8; ++j) a[c][j] /= d;
        for (int r = 0; r < 4; ++r)
            if (r != c) {
                double f = a[r][c];
                for (int j = 0; j < 8; ++j) a[r][j] -= f * a[c][j];
            }
    }
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) r.at(i, j) = static_cast<float>(a[i][j + 4]);
    return r;
}

// Shortest signed turn, in (-180, 180]. From 350 to 10 the difference -340 wraps to 20; from 10 to
// 350 it is 340, which becomes -20.
float Mathf::DeltaAngle(float cur, float target) {
    float d = Repeat(target - cur, 360.f);
    if (d > 180.f) d -= 360.f;
    return d;
}
float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
float Mathf::MoveTowards(float cur, float target, float maxDelta) {
    if (std::fabs(target - cur) <= maxDelta) return target;
    return cur + Sign(target - cur) * maxDelta;
}
float Mathf::MoveTowardsAngle(float cur, float target, float maxDelta) {
    float d = DeltaAngle(cur, target);
    if (-maxDelta < d && d < maxDelta) return target;
    // Aims at cur + d rather than at target so that the short way is taken. From 350 towards 10 by
    // 5 it gives 355, and a result may pass 360 on the way.
    return MoveTowards(cur, cur + d, maxDelta);
}
float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The curve 3t^2 - 2t^3 has zero slope at both ends; t = 0.25 becomes 0.15625.
    t = -2.f * t * t * t + 3.f * t * t;
    return to * t + from * (1 - t);
}
// Critically damped spring towards target. vel is both input and output, so the caller must keep
// it between calls, one variable for each smoothed value.
float Mathf::SmoothDamp(float cur, float target, float& vel, float smoothTime, float maxSpeed, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * dt;
    float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = cur - target;
    float orig = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the distance is what limits the speed. The target is then moved to match, while
    // orig keeps the real one for the overshoot test.
    change = Clamp(change, -maxChange, maxChange);
    target = cur - change;
    float temp = (vel + omega * change) * dt;
    vel = (vel - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step would pass the real target; the value then lands on it.
    if ((orig - cur > 0) == (out > orig)) {
        out = orig;
        vel = (out - orig) / dt;
    }
    return out;
}

// Gradient noise in [0, 1]: smooth, and the same value for the same point on every run.
static float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }
static float Grad(int h, float x, float y) {
    switch (h & 3) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        default: return -x - y;
    }
}
static int Hash(int x, int y) {
    // Unsigned arithmetic wraps by definition, where the same products in int would overflow.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<int>(h ^ (h >> 16));
}
// Blends the gradients of the four surrounding grid corners, first along x and then along y. At
// whole-number coordinates the offset from the corner is zero, so the result there is exactly 0.5.
float Mathf::PerlinNoise(float x, float y) {
    int xi = FloorToInt(x), yi = FloorToInt(y);
    float xf = x - xi, yf = y - yi;
    float u = Fade(xf), v = Fade(yf);
    float n00 = Grad(Hash(xi, yi), xf, yf), n10 = Grad(Hash(xi + 1, yi), xf - 1, yf);
    float n01 = Grad(Hash(xi, yi + 1), xf, yf - 1), n11 = Grad(Hash(xi + 1, yi + 1), xf - 1, yf - 1);
    float nx0 = n00 + (n10 - n00) * u, nx1 = n01 + (n11 - n01) * u;
    return Clamp01((nx0 + (nx1 - nx0) * v) * 0.5f + 0.5f);
}

}  // namespace engine
