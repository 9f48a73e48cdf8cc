/*
 * Defines the small value types for positions, rotations, colours, boxes and transforms, together
 * with scalar helpers. The types are plain data with public fields, passed mostly by value, and
 * their operations return new values unless they are assignments or plainly change the object.
 * Short operations are inline here and the longer ones are defined in Math.cpp. Vectors convert to
 * and from each other implicitly, as do the two colour types, so mixed expressions compile and may
 * drop or round data. Comparison differs by type: vectors, quaternions and colours allow a
 * tolerance, while Rect compares exactly.
 */
#pragma once
// Vectors, quaternions, colours and the scalar helpers the game code relies on.
// Euler angles are in degrees and applied Z, then X, then Y (world-relative: q = qY * qX * qZ);
// read back they lie in [0, 360).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace engine {

// Declared ahead because Vector2 has a constructor taking a Vector3; its body follows Vector3,
// where the fields are known.
struct Vector3;

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Implicit, so a Vector3 can be passed wherever a Vector2 is expected.
    Vector2(const Vector3& v);  // drops z
    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator-() const { return {-x, -y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Equal within 1e-5 in length: points reached along different float paths (a tween ending on
    // its target, say) compare equal.
    bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    bool operator!=(Vector2 o) const { return !(*this == o); }
    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Vectors no longer than 1e-5 give zero rather than a direction made of rounding noise.
    // Callers that need a unit vector must handle that zero.
    Vector2 normalized() const { float m = magnitude(); return m > 1e-5f ? *this / m : Vector2{}; }
    void Normalize() { *this = normalized(); }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    // Clamped, so t outside [0, 1] gives an end point; LerpUnclamped goes on past the ends.
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { t = std::clamp(t, 0.f, 1.f); return a + (b - a) * t; }
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static Vector2 MoveTowards(Vector2 cur, Vector2 target, float maxDelta);
    // Shortens but never lengthens, keeping the direction: (3, 4) with max 2.5 is scaled by 0.5 to
    // (1.5, 2).
    static Vector2 ClampMagnitude(Vector2 v, float max) { float m = v.magnitude(); return m > max && m > 0 ? v * (max / m) : v; }
    // Unsigned angle in degrees.
    static float Angle(Vector2 a, Vector2 b);
    // Degrees, with the sign telling the side on which b lies; see the body for the direction.
    static float SignedAngle(Vector2 a, Vector2 b);
    // A quarter turn counter-clockwise with y up: (1, 0) becomes (0, 1). The length is kept.
    static Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    // normal must be of unit length, or the reflected part is scaled by its squared length. (1,
    // -1) off the normal (0, 1) becomes (1, 1).
    static Vector2 Reflect(Vector2 dir, Vector2 normal) { return dir - normal * (2 * Dot(dir, normal)); }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Min(Vector2 a, Vector2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
    static Vector2 Max(Vector2 a, Vector2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 left() { return {-1, 0}; }
    static constexpr Vector2 right() { return {1, 0}; }
};
inline Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    // z may be left out, so a two-value brace list also makes a Vector3 in the plane z = 0.
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit counterpart of the Vector2 constructor above; z becomes 0, so a round trip through
    // Vector2 loses the depth.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    // Same tolerance as Vector2. Such equality is not transitive: a may equal b and b equal c
    // while a and c differ, so it does not suit keys in a hash table.
    bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    bool operator!=(Vector3 o) const { return !(*this == o); }
    // Index 0 is x, 1 is y, and any other value reaches z; there is no range check.
    float operator[](int i) const { return i == 0 ? x : i == 1 ? y : z; }
    float& operator[](int i) { return i == 0 ? x : i == 1 ? y : z; }
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector3 normalized() const { float m = magnitude(); return m > 1e-5f ? *this / m : Vector3{}; }
    void Normalize() { *this = normalized(); }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Perpendicular to both inputs, and zero when they are parallel. Swapping the arguments flips
    // the sign: right cross up is forward, up cross right is back.
    static Vector3 Cross(Vector3 a, Vector3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { t = std::clamp(t, 0.f, 1.f); return a + (b - a) * t; }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    // Turns a towards b by the angle between them and blends the lengths; t is clamped.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    // t below 0 or above 1 keeps turning past the ends and extends the length blend in the same
    // way.
    static Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t);
    static Vector3 MoveTowards(Vector3 cur, Vector3 target, float maxDelta);
    static Vector3 ClampMagnitude(Vector3 v, float max) { float m = v.magnitude(); return m > max && m > 0 ? v * (max / m) : v; }
    static float Angle(Vector3 a, Vector3 b);
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // n may have any length, as the division by its squared length cancels it: (3, 4, 0) on (2, 0,
    // 0) has dot 6 over 4, so 1.5 * n = (3, 0, 0). A near-zero n gives zero.
    static Vector3 Project(Vector3 v, Vector3 n) { float d = Dot(n, n); return d < 1e-12f ? Vector3{} : n * (Dot(v, n) / d); }
    // What remains of v after removing its part along n. With a near-zero n nothing is removed and
    // v comes back unchanged.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 n) { return v - Project(v, n); }
    // Unlike Project, this needs n to be of unit length.
    static Vector3 Reflect(Vector3 dir, Vector3 n) { return dir - n * (2 * Dot(dir, n)); }
    static Vector3 Min(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
    static Vector3 Max(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
};
inline Vector3 operator*(float s, Vector3 v) { return v * s; }
inline Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

// A rotation, meant to be kept at unit length: rotating a vector, Inverse and the comparison all
// depend on it. The default value is the identity, and the four-number constructor does not
// normalise.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    // Combines two rotations: in a * b, b is applied first and a second, so the order cannot be
    // swapped.
    Quaternion operator*(const Quaternion& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vector3 operator*(Vector3 v) const;
    // Compares by dot product, so it expects unit quaternions. q and -q turn a vector alike but
    // compare unequal here, while Angle reports 0 between them.
    bool operator==(const Quaternion& o) const { return Dot(*this, o) > 1.0f - 1e-6f; }
    bool operator!=(const Quaternion& o) const { return !(*this == o); }
    static float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Degrees, applied Z then X then Y.
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    static Quaternion AngleAxis(float deg, Vector3 axis);
    // Only flips the vector part, which is the inverse for a unit quaternion and not for other
    // lengths.
    static Quaternion Inverse(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }
    static Quaternion Normalize(const Quaternion& q);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    // Takes the shorter arc whatever the signs of a and b; t is not limited.
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);  // normalised lerp
    // The rotation that turns +z onto forward, with +y as near to up as it can be. A zero forward
    // gives the identity.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    // Moves at most maxDeg degrees along the shorter arc and stops at to.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDeg);
    static float Angle(const Quaternion& a, const Quaternion& b);
    // Euler angles in degrees, each in [0, 360).
    Vector3 eulerAngles() const;
};

struct Color {
    // Channels are nominally 0 to 1 but are not limited here; values beyond that survive
    // arithmetic and are cut only on conversion to bytes or hex. The default is opaque black.
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Scales alpha along with the colour. To dim a colour and keep its opacity, follow with
    // WithAlpha.
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(Color o) const {
        // The tolerance is per channel and far finer than one 8-bit step (about 0.0039), so
        // neighbouring byte colours stay distinct.
        return std::fabs(r - o.r) < 1e-4f && std::fabs(g - o.g) < 1e-4f && std::fabs(b - o.b) < 1e-4f && std::fabs(a - o.a) < 1e-4f;
    }
    bool operator!=(Color o) const { return !(*this == o); }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static Color Lerp(Color a, Color b, float t) { t = std::clamp(t, 0.f, 1.f); return a + (b - a) * t; }
    static Color LerpUnclamped(Color a, Color b, float t) { return a + (b - a) * t; }
    // "RRGGBB" or "RRGGBBAA", with or without '#'. False (and `out` untouched) when malformed.
    static bool TryParseHtmlString(const std::string& hex, Color& out);
    // Stricter than TryParseHtmlString: eight digits give the fallback too. The default fallback
    // is opaque magenta.
    static Color FromHex(const std::string& hex, Color fallback = Color(1, 0, 1, 1));
    std::string ToHexRGB() const;   // "RRGGBB"
    std::string ToHexRGBA() const;  // "RRGGBBAA"
    static Color HSVToRGB(float h, float s, float v);  // h, s, v in [0, 1]
    // Inverse of HSVToRGB. Alpha is ignored, grey gets hue 0, and black gets saturation 0 as well.
    static void RGBToHSV(Color c, float& h, float& s, float& v);
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    // Not pure (1, 1, 0): green is a little below 1 and blue a little above 0, so comparing with
    // that pure colour fails.
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color cyan() { return {0, 1, 1, 1}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }
};

// 8-bit colour, for textures.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
    // Implicit and lossy: each channel is limited to [0, 1] and rounded to a byte.
    Color32(Color c);
    // Dividing by 255 maps 255 to exactly 1, and converting the result back gives the same bytes.
    operator Color() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
};

// Stored as a corner and a size, so changing x or y moves the whole rectangle and the far edges
// follow.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
    Vector2 size() const { return {width, height}; }
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    // Borders inclusive.
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    // Strict, unlike Contains: rectangles that only share an edge do not overlap. Widths 2 at x =
    // 0 and x = 2 give 2 > 2 on one side, which is false.
    bool Overlaps(const Rect& o) const { return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax(); }
    // Does not sort its arguments; x1 below x0 gives a negative width, and Contains is then false
    // for every point.
    static Rect MinMaxRect(float x0, float y0, float x1, float y1) { return {x0, y0, x1 - x0, y1 - y0}; }
    bool operator==(const Rect& o) const { return x == o.x && y == o.y && width == o.width && height == o.height; }
};

struct Bounds {
    // extents is half the size, so the box reaches from center - extents to center + extents.
    Vector3 center, extents;
    Bounds() = default;
    // Takes the full size and halves it: size (4, 4, 4) stores extents (2, 2, 2).
    Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
    Vector3 size() const { return extents * 2; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    bool Contains(Vector3 p) const;
    bool Intersects(const Bounds& o) const;
    void Encapsulate(Vector3 p);
    void Encapsulate(const Bounds& b);
    // Expects mn to be no greater than mx on each axis; otherwise the extents turn negative and
    // Contains finds nothing. From 0 to 4 on an axis gives center 2 and extents 2.
    void SetMinMax(Vector3 mn, Vector3 mx) { center = (mn + mx) * 0.5f; extents = (mx - mn) * 0.5f; }
};

struct Matrix4x4 {
    // The default is the identity, which Identity() and the singular case of inverse() both rely
    // on. In this layout the translation sits in m[12], m[13] and m[14].
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};  // column-major
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    static Matrix4x4 Identity() { return {}; }
    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;      // with perspective divide
    // Skips the bottom row, so it matches MultiplyPoint only when that row is (0, 0, 0, 1), as TRS
    // makes it.
    Vector3 MultiplyPoint3x4(Vector3 p) const;   // affine
    Vector3 MultiplyVector(Vector3 v) const;
    Matrix4x4 inverse() const;
    // Go through at() rather than m[] for row and column access: row 0, column 3 is m[12], not
    // m[3].
    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }
};

struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.f;
    static constexpr float Rad2Deg = 180.f / PI;
    // The smallest positive float, not the gap between 1 and the next float, so it is far too
    // small to serve alone as a tolerance for ordinary values.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    // Passed to SmoothDamp as maxSpeed, it removes the speed limit.
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    // Expects a <= b. NaN fails both tests and is returned as it is.
    static float Clamp(float v, float a, float b) { return v < a ? a : (v > b ? b : v); }
    static int Clamp(int v, int a, int b) { return v < a ? a : (v > b ? b : v); }
    static float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where v lies between a and b, limited to [0, 1]; a may be greater than b. Equal ends give 0
    // instead of dividing by zero.
    static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.f; }
    static float LerpAngle(float a, float b, float t);
    static float MoveTowards(float cur, float target, float maxDelta);
    static float MoveTowardsAngle(float cur, float target, float maxDelta);
    static float DeltaAngle(float cur, float target);
    // Uses floor, so negative input wraps upward: Repeat(-30, 360) is -30 + 360 = 330, where fmod
    // would give -30. The clamp catches rounding at the ends, and length must not be 0.
    static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.f, length); }
    // Runs up to length and back down: for t = 5 and length 3, Repeat(5, 6) is 5 and 3 - |5 - 3|
    // is 1.
    static float PingPong(float t, float length) { t = Repeat(t, length * 2); return length - std::fabs(t - length); }
    static float SmoothStep(float from, float to, float t);
    static float SmoothDamp(float cur, float target, float& vel, float smoothTime, float maxSpeed, float dt);
    // Halves round to the even neighbour (2.5 to 2, 3.5 to 4), not away from zero.
    static int RoundToInt(float f) { return static_cast<int>(std::nearbyint(f)); }
    static float Round(float f) { return std::nearbyint(f); }
    // Rounds down for negatives too: -0.5 gives -1, where a bare cast gives 0. PerlinNoise needs
    // this to find the right cell left of zero.
    static int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
    static int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }
    static float Sign(float f) { return f >= 0 ? 1.f : -1.f; }  // 0 counts as positive
    // |b - a| < max(1e-6 * max(|a|, |b|), Epsilon * 8)
    static bool Approximately(float a, float b) {
        // The Epsilon term keeps the limit above zero when both values are 0; the strict
        // comparison would otherwise call 0 and 0 different.
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8);
    }
    static float PerlinNoise(float x, float y);
};

}  // namespace engine
