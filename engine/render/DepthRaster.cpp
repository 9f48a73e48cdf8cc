#include "engine/render/DepthRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace engine {
namespace {
constexpr float kNothing = -std::numeric_limits<float>::infinity();

uint32_t Pack(int r, int g, int b, int a) {
    return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16 | static_cast<uint32_t>(a) << 24;
}

// Source over what the buffer holds, both unpremultiplied, as the renderer's blend would do it on
// the screen later: the buffer is composited with that same blend.
uint32_t Over(uint32_t dst, int r, int g, int b, int a) {
    const int da = static_cast<int>(dst >> 24);
    if (da == 0 || a == 255) return Pack(r, g, b, a);
    const int dr = static_cast<int>(dst & 255), dg = static_cast<int>(dst >> 8 & 255), db = static_cast<int>(dst >> 16 & 255);
    if (da == 255) {
        auto mix = [a](int s, int d) { return (s * a + d * (255 - a)) / 255; };
        return Pack(mix(r, dr), mix(g, dg), mix(b, db), 255);
    }
    const int keep = da * (255 - a);  // the buffer's share, times 255
    const int outA255 = a * 255 + keep;
    auto mix = [&](int s, int d) { return (s * a * 255 + d * keep) / outA255; };
    return Pack(mix(r, dr), mix(g, dg), mix(b, db), outA255 / 255);
}

// Corners in 1/256 pixel, so edges fall where the projection puts them (a whole-pixel grid would
// shift each corner by up to a pixel and open or close one-pixel gaps between surfaces).
constexpr long long kSub = 256;
struct P {
    long long x, y;
};
long long Cross(P a, P b, long long cx, long long cy) { return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x); }
// The top-left rule: a pixel centre on a shared edge belongs to one of the two triangles only.
bool TopLeft(P a, P b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}
// Kept in a range whose products cannot overflow (a corner millions of pixels off the screen
// only comes from a triangle cut at the near plane, and moves too little to see).
long long Fixed(float v) {
    const float f = std::clamp(v, -4e6f, 4e6f) * static_cast<float>(kSub);
    return static_cast<long long>(f + (f < 0 ? -0.5f : 0.5f));
}
long long FloorDiv(long long a, long long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
// Four floats or ints, one per pixel of a run.
using F4 = float __attribute__((vector_size(16)));
using I4 = int32_t __attribute__((vector_size(16)));
constexpr F4 kLanes = {0, 1, 2, 3};
// Triangles at most this many pixels across find each row's run pixel by pixel.
constexpr int kNarrow = 16;
}  // namespace

void DepthRaster::Begin(int width, int height, int clipX, int clipY, int clipW, int clipH) {
    const size_t n = static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0));
    if (width != w_ || height != h_ || color_.size() != n) {
        w_ = std::max(width, 0);
        h_ = std::max(height, 0);
        color_.assign(n, 0);
        depth_.assign(n, kNothing);
        spanFrom_.assign(static_cast<size_t>(h_), w_);
        spanTo_.assign(static_cast<size_t>(h_), 0);
        dy0_ = dy1_ = 0;
    } else {
        for (int y = by0_; y < by1_; ++y) {
            const size_t row = static_cast<size_t>(y) * static_cast<size_t>(w_);
            std::fill(color_.begin() + static_cast<std::ptrdiff_t>(row + static_cast<size_t>(bx0_)),
                      color_.begin() + static_cast<std::ptrdiff_t>(row + static_cast<size_t>(bx1_)), 0u);
        }
        ForgetDepth();
    }
    cx0_ = std::clamp(clipX, 0, w_);
    cy0_ = std::clamp(clipY, 0, h_);
    cx1_ = std::clamp(clipX + clipW, cx0_, w_);
    cy1_ = std::clamp(clipY + clipH, cy0_, h_);
    bx0_ = by0_ = std::numeric_limits<int>::max();
    bx1_ = by1_ = 0;
}

void DepthRaster::ForgetDepth() {
    const F4 nothing = {kNothing, kNothing, kNothing, kNothing};
    for (int y = dy0_; y < dy1_; ++y) {
        int& from = spanFrom_[static_cast<size_t>(y)];
        int& to = spanTo_[static_cast<size_t>(y)];
        float* row = depth_.data() + static_cast<size_t>(y) * static_cast<size_t>(w_);
        int x = from;
        for (; x + 4 <= to; x += 4) std::memcpy(row + x, &nothing, sizeof nothing);
        for (; x < to; ++x) row[x] = kNothing;
        from = w_;
        to = 0;
    }
    dy0_ = std::numeric_limits<int>::max();
    dy1_ = 0;
}

void DepthRaster::Fill(const Vertex& va, const Vertex& vb, const Vertex& vc, bool blend) {
    const P d0{Fixed(va.x), Fixed(va.y)}, d1{Fixed(vb.x), Fixed(vb.y)}, d2{Fixed(vc.x), Fixed(vc.y)};
    long long area = Cross(d0, d1, d2.x, d2.y);
    if (area == 0) return;
    // pixels whose centres the corners' box can hold, inside the clip
    const long long half = kSub / 2;
    const int x0 = static_cast<int>(std::max<long long>(-FloorDiv(half - std::min({d0.x, d1.x, d2.x}), kSub), cx0_));
    const int x1 = static_cast<int>(std::min<long long>(FloorDiv(std::max({d0.x, d1.x, d2.x}) - half, kSub) + 1, cx1_));
    const int y0 = static_cast<int>(std::max<long long>(-FloorDiv(half - std::min({d0.y, d1.y, d2.y}), kSub), cy0_));
    const int y1 = static_cast<int>(std::min<long long>(FloorDiv(std::max({d0.y, d1.y, d2.y}) - half, kSub) + 1, cy1_));
    if (x0 >= x1 || y0 >= y1) return;
    const bool clockwise = area > 0;
    const long long sign = clockwise ? 1 : -1;
    area = std::llabs(area);
    // edge values at the first pixel's centre and their steps
    const long long px = x0 * kSub + half, py = y0 * kSub + half;
    long long row0 = sign * Cross(d1, d2, px, py), row1 = sign * Cross(d2, d0, px, py), row2 = sign * Cross(d0, d1, px, py);
    const long long sx0 = sign * (d1.y - d2.y) * kSub, sx1 = sign * (d2.y - d0.y) * kSub, sx2 = sign * (d0.y - d1.y) * kSub;
    const long long sy0 = sign * (d2.x - d1.x) * kSub, sy1 = sign * (d0.x - d2.x) * kSub, sy2 = sign * (d1.x - d0.x) * kSub;
    const long long b0 = TopLeft(d1, d2, clockwise) ? 0 : -1, b1 = TopLeft(d2, d0, clockwise) ? 0 : -1,
                    b2 = TopLeft(d0, d1, clockwise) ? 0 : -1;
    const bool uniform = va.r == vb.r && va.g == vb.g && va.b == vb.b && va.a == vb.a && vb.r == vc.r && vb.g == vc.g &&
                         vb.b == vc.b && vb.a == vc.a;
    // the corners' weights only for a triangle whose colours differ
    const double inv = uniform ? 0.0 : 1.0 / static_cast<double>(area);
    // depth as a plane through the corners where they truly are (not taken down to whole
    // pixels), read at each pixel's centre, so surfaces that meet at a grazing angle meet where
    // they should
    float dzdx = 0, dzdy = 0, z0 = va.near;
    {
        const double ex1 = vb.x - va.x, ey1 = vb.y - va.y, ex2 = vc.x - va.x, ey2 = vc.y - va.y;
        const double det = ex1 * ey2 - ey1 * ex2;
        if (det != 0) {
            const double dz1 = vb.near - va.near, dz2 = vc.near - va.near;
            dzdx = static_cast<float>((dz1 * ey2 - dz2 * ey1) / det);
            dzdy = static_cast<float>((dz2 * ex1 - dz1 * ex2) / det);
        }
    }
    const bool narrow = x1 - x0 <= kNarrow;
    bool any = false;
    int ax0 = x1, ax1 = x0;
    int ay0 = y1, ay1 = y0;
    for (int y = y0; y < y1; ++y, row0 += sy0, row1 += sy1, row2 += sy2) {
        // the run of pixels inside all three edges, solved per row: a large triangle costs its
        // pixels, not its box
        long long lo = x0, hi = x1;
        if (narrow) {
            // a few pixels across (the most of a finely divided mesh): testing each is cheaper
            // than the divisions, and finds the same run, as a row crosses a triangle once
            lo = x1;
            long long e0 = row0 + b0, e1 = row1 + b1, e2 = row2 + b2;
            for (int x = x0; x < x1; ++x, e0 += sx0, e1 += sx1, e2 += sx2) {
                if ((e0 | e1 | e2) < 0) continue;
                if (lo == x1) lo = x;
                hi = x + 1;
            }
            if (lo == x1) continue;
        } else {
            const auto within = [&](long long row, long long step, long long bias) {
                if (step == 0) {
                    if (row + bias < 0) hi = lo;
                } else if (step > 0) {
                    lo = std::max(lo, x0 - FloorDiv(row + bias, step));
                } else {
                    hi = std::min(hi, x0 + FloorDiv(row + bias, -step) + 1);
                }
            };
            within(row0, sx0, b0);
            within(row1, sx1, b1);
            within(row2, sx2, b2);
        }
        if (lo >= hi) continue;
        const long long skip = lo - x0;
        long long w0 = row0 + skip * sx0, w1 = row1 + skip * sx1, w2 = row2 + skip * sx2;
        const size_t line = static_cast<size_t>(y) * static_cast<size_t>(w_);
        const float dy = static_cast<float>(y) + 0.5f - va.y;
        float* depthRow = depth_.data() + line;
        uint32_t* colorRow = color_.data() + line;
        int first = -1, last = -1;  // the row's drawn pixels, for the drawn box
        if (uniform && !blend) {
            // one colour, opaque: the depth test and two writes, four pixels at a time where the
            // row is long (a board's faces), each lane working out the very sum the single pixel
            // below does
            const uint32_t packed = Pack(va.r, va.g, va.b, va.a);
            int x = static_cast<int>(lo);
            const float across = dzdy * dy;
            // a pixel of the run that fails the test was drawn before, inside the drawn box and
            // the row's span already: a run with any pixel drawn counts whole
            bool drew = false;
            for (; x + 4 <= static_cast<int>(hi); x += 4) {
                const F4 at = static_cast<float>(x) + kLanes;
                const F4 near = (z0 + dzdx * ((at + 0.5f) - va.x)) + across;
                F4 old;
                std::memcpy(&old, depthRow + x, sizeof old);
                const I4 pass = near > old;
                uint64_t halves[2];
                std::memcpy(halves, &pass, sizeof halves);
                if ((halves[0] | halves[1]) == 0) continue;
                I4 nearBits, oldBits, colors;
                std::memcpy(&nearBits, &near, sizeof near);
                std::memcpy(&oldBits, &old, sizeof old);
                std::memcpy(&colors, colorRow + x, sizeof colors);
                nearBits = (nearBits & pass) | (oldBits & ~pass);
                colors = (static_cast<int32_t>(packed) & pass) | (colors & ~pass);
                std::memcpy(depthRow + x, &nearBits, sizeof nearBits);
                std::memcpy(colorRow + x, &colors, sizeof colors);
                drew = true;
            }
            for (; x < static_cast<int>(hi); ++x) {
                const float near = z0 + dzdx * (static_cast<float>(x) + 0.5f - va.x) + dzdy * dy;
                if (!(near > depthRow[x])) continue;
                colorRow[x] = packed;
                depthRow[x] = near;
                if (first < 0) first = x;
                last = x;
            }
            if (drew) {
                first = static_cast<int>(lo);
                last = static_cast<int>(hi) - 1;
            }
        } else {
            for (int x = static_cast<int>(lo); x < static_cast<int>(hi); ++x, w0 += sx0, w1 += sx1, w2 += sx2) {
                const float near = z0 + dzdx * (static_cast<float>(x) + 0.5f - va.x) + dzdy * dy;
                float& depth = depthRow[x];
                if (!(near > depth)) continue;
                int r = va.r, g = va.g, b = va.b, a = va.a;
                if (!uniform) {
                    const double f0 = static_cast<double>(w0) * inv, f1 = static_cast<double>(w1) * inv,
                                 f2 = static_cast<double>(w2) * inv;
                    auto mix = [&](int c0, int c1, int c2) { return std::clamp(static_cast<int>(f0 * c0 + f1 * c1 + f2 * c2), 0, 255); };
                    r = mix(va.r, vb.r, vc.r);
                    g = mix(va.g, vb.g, vc.g);
                    b = mix(va.b, vb.b, vc.b);
                    a = mix(va.a, vb.a, vc.a);
                }
                uint32_t& out = colorRow[x];
                if (blend) {
                    out = Over(out, r, g, b, a);
                } else {
                    out = Pack(r, g, b, a);
                    depth = near;
                }
                if (first < 0) first = x;
                last = x;
            }
        }
        if (first < 0) continue;
        int& from = spanFrom_[static_cast<size_t>(y)];
        int& to = spanTo_[static_cast<size_t>(y)];
        from = std::min(from, first);
        to = std::max(to, last + 1);
        any = true;
        ax0 = std::min(ax0, first);
        ax1 = std::max(ax1, last + 1);
        ay0 = std::min(ay0, y);
        ay1 = y + 1;
    }
    if (!any) return;
    bx0_ = std::min(bx0_, ax0);
    bx1_ = std::max(bx1_, ax1);
    by0_ = std::min(by0_, ay0);
    by1_ = std::max(by1_, ay1);
    dy0_ = std::min(dy0_, ay0);
    dy1_ = std::max(dy1_, ay1);
}

}  // namespace engine
