#include "engine/render/DepthBatch.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {
struct Batch {
    std::vector<DrawVertex> verts;  // three per triangle
    std::vector<float> depth;
    std::vector<int> order;
    std::vector<DrawVertex> sorted;
};
Batch& B() {
    static Batch b;
    return b;
}
}  // namespace

void DepthBatch::Add(const DrawVertex v[3], float depth) {
    Batch& b = B();
    b.verts.insert(b.verts.end(), v, v + 3);
    b.depth.push_back(depth);
}

bool DepthBatch::empty() { return B().depth.empty(); }

void DepthBatch::Flush() {
    Batch& b = B();
    if (b.depth.empty()) return;
    b.order.resize(b.depth.size());
    std::iota(b.order.begin(), b.order.end(), 0);
    std::stable_sort(b.order.begin(), b.order.end(), [&b](int x, int y) { return b.depth[static_cast<size_t>(x)] > b.depth[static_cast<size_t>(y)]; });
    b.sorted.clear();
    b.sorted.reserve(b.verts.size());
    for (int i : b.order) {
        const DrawVertex* t = &b.verts[static_cast<size_t>(i) * 3];
        b.sorted.insert(b.sorted.end(), t, t + 3);
    }
    b.verts.clear();
    b.depth.clear();
    Graphics::DrawTriangles(nullptr, b.sorted.data(), static_cast<int>(b.sorted.size()), nullptr, 0);
}

}  // namespace engine
