/*
 * Projects the points to the screen, offsets each to both sides by half its width in pixels, and
 * joins neighbouring pairs with triangles. Output is appended, so several bands can share the same
 * arrays.
 */
#include "engine/effects/Strip.h"

namespace engine {

void BuildStrip(const Projector& pj, const std::vector<StripPoint>& pts, bool loop, std::vector<DrawVertex>& v,
                std::vector<int>& idx) {
    const int n = static_cast<int>(pts.size());
    if (n < 2) return;
    std::vector<Vector2> s(static_cast<size_t>(n));
    std::vector<float> half(static_cast<size_t>(n));
    std::vector<bool> vis(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        Vector3 c = pj.ToCamera(pts[i].world);
        vis[i] = pj.Visible(c);
        // A point that is not visible still gets its two vertices, which keeps point i at base + 2
        // * i for the indices below.
        s[i] = vis[i] ? pj.ToScreen(c) : Vector2{};
        half[i] = 0.5f * std::fabs(pts[i].width) * pj.PixelsPerUnit(c.z);
    }
    auto dirTo = [&](int a, int b) { return (s[b] - s[a]).normalized(); };
    const int base = static_cast<int>(v.size());
    Vector2 lastDir{1, 0};
    for (int i = 0; i < n; ++i) {
        bool hasIn = i > 0 || loop, hasOut = i < n - 1 || loop;
        Vector2 din = hasIn ? dirTo((i - 1 + n) % n, i) : Vector2{};
        Vector2 dout = hasOut ? dirTo(i, (i + 1) % n) : Vector2{};
        // The ends of an open band have one neighbour, so they borrow the direction of their
        // single segment.
        if (din.sqrMagnitude() == 0) din = dout;
        if (dout.sqrMagnitude() == 0) dout = din;
        if (din.sqrMagnitude() == 0) din = dout = lastDir;  // a run of repeated points
        lastDir = dout;
        Vector2 tangent = (din + dout).normalized();
        if (tangent.sqrMagnitude() == 0) tangent = dout;  // a full turn back
        Vector2 normal = Vector2::Perpendicular(tangent);
        // mitre: longer offsets at corners so the band keeps its width, capped for sharp turns
        float cosHalf = std::fabs(Vector2::Dot(normal, Vector2::Perpendicular(dout)));
        // A 90 degree corner has cosHalf 0.71 and stretches the offset 1.41 times; from a 120
        // degree turn on, the factor stays at 2.
        float len = half[i] / std::max(0.5f, cosHalf);
        v.push_back({s[i] + normal * len, pts[i].color, {0, 0}});
        v.push_back({s[i] - normal * len, pts[i].color, {0, 1}});
    }
    int segments = loop ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        int j = (i + 1) % n;
        if (!vis[i] || !vis[j]) continue;
        int a = base + 2 * i, b = base + 2 * j;
        idx.insert(idx.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
}

}  // namespace engine
