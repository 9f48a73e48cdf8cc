// The depth rasteriser's coverage: triangles that share edges cover each pixel centre inside them
// exactly once and nothing outside, whatever their size (slivers, and triangles far larger than
// the clip) and winding.
#include "engine/render/DepthRaster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using engine::DepthRaster;

namespace {

constexpr int kW = 120, kH = 90;

DepthRaster::Vertex V(float x, float y) { return {x, y, 1, 200, 40, 40, 128}; }

// The rectangle [x0, x1] x [y0, y1] as a fan about an inner point through many points on its
// edges, in either winding, blended so that a pixel covered twice shows.
void Fan(DepthRaster& r, float x0, float y0, float x1, float y1, float cx, float cy, bool reverse, bool opaque = false) {
    std::vector<DepthRaster::Vertex> rim;
    const int n = 7;
    for (int i = 0; i < n; ++i) rim.push_back(V(x0 + (x1 - x0) * static_cast<float>(i) / n, y0));
    for (int i = 0; i < n; ++i) rim.push_back(V(x1, y0 + (y1 - y0) * static_cast<float>(i) / n));
    for (int i = 0; i < n; ++i) rim.push_back(V(x1 - (x1 - x0) * static_cast<float>(i) / n, y1));
    for (int i = 0; i < n; ++i) rim.push_back(V(x0, y1 - (y1 - y0) * static_cast<float>(i) / n));
    const DepthRaster::Vertex c = V(cx, cy);
    for (size_t i = 0; i < rim.size(); ++i) {
        const DepthRaster::Vertex& a = rim[i];
        const DepthRaster::Vertex& b = rim[(i + 1) % rim.size()];
        const DepthRaster::Vertex& p = reverse ? b : a;
        const DepthRaster::Vertex& q = reverse ? a : b;
        if (opaque) r.Opaque(c, p, q);
        else r.Blended(c, p, q);
    }
}

TEST(DepthRaster, SharedEdgesCoverEachPixelOnceWhateverTheTrianglesSize) {
    const struct { float x0, y0, x1, y1, cx, cy; bool reverse; } cases[] = {
        {10.3f, 5.2f, 90.7f, 70.9f, 47.13f, 33.77f, false},
        {10.3f, 5.2f, 90.7f, 70.9f, 11.01f, 69.3f, true},      // slivers along two edges
        {-5000.4f, -3000.6f, 7000.2f, 4000.8f, 60.5f, 45.5f, false},  // far past the clip
        {0.5f, 0.5f, 119.5f, 89.5f, 0.5f, 0.5f, true},          // corners on pixel centres
    };
    for (const auto& k : cases)
        for (bool opaque : {false, true}) {
        DepthRaster r;
        r.Begin(kW, kH, 0, 0, kW, kH);
        Fan(r, k.x0, k.y0, k.x1, k.y1, k.cx, k.cy, k.reverse, opaque);
        uint32_t once = 0;
        int wrong = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                const bool strictlyInside = px > k.x0 && px < k.x1 && py > k.y0 && py < k.y1;
                const bool onBorder = !strictlyInside && px >= k.x0 && px <= k.x1 && py >= k.y0 && py <= k.y1;
                const uint32_t p = r.pixels()[y * r.width() + x];
                if (onBorder) continue;  // the top-left rule keeps one side of the outer edges
                if (!strictlyInside) {
                    wrong += p != 0 ? 1 : 0;
                    continue;
                }
                if (once == 0) once = p;
                wrong += p != once || p == 0 ? 1 : 0;
            }
        EXPECT_EQ(wrong, 0) << "fan about " << k.cx << "," << k.cy << (opaque ? " opaque" : " blended");
        }
}

// Opaque triangles hide what lies behind them in whichever order they come, and the drawn box
// is the box of the pixels drawn.
TEST(DepthRaster, NearerHidesFartherInEitherOrderAndTheBoxFitsTheDrawing) {
    auto at = [](float x, float y, float near, uint8_t red) { return DepthRaster::Vertex{x, y, near, red, 0, 0, 255}; };
    for (bool nearFirst : {false, true}) {
        DepthRaster r;
        r.Begin(kW, kH, 0, 0, kW, kH);
        const auto farT = [&] { r.Opaque(at(10, 10, 1, 50), at(100, 10, 1, 50), at(10, 80, 1, 50)); };
        const auto nearT = [&] { r.Opaque(at(20, 20, 2, 250), at(60, 20, 2, 250), at(20, 60, 2, 250)); };
        if (nearFirst) {
            nearT();
            farT();
        } else {
            farT();
            nearT();
        }
        EXPECT_EQ(r.pixels()[25 * r.width() + 25] & 0xFFu, 250u) << "near first " << nearFirst;
        EXPECT_EQ(r.pixels()[15 * r.width() + 80] & 0xFFu, 50u);
        EXPECT_FLOAT_EQ(r.nearAt(25, 25), 2);
        EXPECT_EQ(r.boxX(), 10);
        EXPECT_EQ(r.boxY(), 10);
        EXPECT_EQ(r.boxW(), 89);  // the last centre under the slant is 98.5
        EXPECT_EQ(r.boxH(), 70);
    }
}

}  // namespace
