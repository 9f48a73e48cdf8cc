/*
 * Turns lines and trails into bands of triangles for a camera. Both renderers make a list of
 * points with width and colour, which BuildStrip turns into vertices and indices through the
 * camera's Projector. A line uses the points it was given, while a trail lays points in LateUpdate
 * as its object moves and drops them with age. Geometry is rebuilt on each Draw, since it depends
 * on the camera.
 */
#include "engine/effects/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/effects/Strip.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {
void DrawBand(const std::vector<DrawVertex>& v, const std::vector<int>& idx) {
    if (!idx.empty()) Graphics::DrawTriangles(nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}
}  // namespace

// ---- LineRenderer ----
void LineRenderer::SetPositionCount(int n) { positions_.resize(static_cast<size_t>(std::max(0, n))); }

void LineRenderer::SetPosition(int i, Vector3 p) {
    if (i < 0 || i >= positionCount()) {
        Log::Error("LineRenderer.SetPosition: index " + std::to_string(i) + " is out of range (" + std::to_string(positionCount()) + " points)");
        return;
    }
    positions_[static_cast<size_t>(i)] = p;
}

Vector3 LineRenderer::GetPosition(int i) const {
    return i >= 0 && i < positionCount() ? positions_[static_cast<size_t>(i)] : Vector3::zero();
}

// Never changes the number of points, so SetPositionCount comes first. Surplus input is ignored,
// and points beyond a shorter input keep their values.
void LineRenderer::SetPositions(const std::vector<Vector3>& pts) {
    size_t n = std::min(pts.size(), positions_.size());
    std::copy_n(pts.begin(), n, positions_.begin());
}

Vector3 LineRenderer::WorldPoint(int i) const {
    Vector3 p = positions_[static_cast<size_t>(i)];
    return useWorldSpace ? p : transform()->TransformPoint(p);
}

Bounds LineRenderer::bounds() const {
    if (positions_.empty()) return Bounds(transform()->position(), Vector3::zero());
    // Starts from the first point, so the world origin is not drawn into the box.
    Bounds b(WorldPoint(0), Vector3::zero());
    for (int i = 1; i < positionCount(); ++i) b.Encapsulate(WorldPoint(i));
    return b;
}

void LineRenderer::BuildGeometry(const Camera& cam, std::vector<DrawVertex>& v, std::vector<int>& idx) const {
    v.clear();
    idx.clear();
    int n = positionCount();
    if (n < 2) return;
    std::vector<StripPoint> pts(static_cast<size_t>(n));
    std::vector<float> along(static_cast<size_t>(n), 0.f);
    for (int i = 0; i < n; ++i) {
        pts[i].world = WorldPoint(i);
        // Measured between world points, so the object's scale counts when the points are local.
        if (i > 0) along[i] = along[i - 1] + Vector3::Distance(pts[i - 1].world, pts[i].world);
    }
    float total = along.back();
    for (int i = 0; i < n; ++i) {
        // share of the length so far (by index when the points coincide)
        float t = total > 0 ? along[i] / total : static_cast<float>(i) / static_cast<float>(n - 1);
        // Width and colour follow distance, not index: points at 0, 1 and 4 units along get t = 0,
        // 0.25 and 1.
        pts[i].width = Mathf::Lerp(startWidth, endWidth, t) * widthMultiplier;
        pts[i].color = Color::Lerp(startColor, endColor, t);
    }
    BuildStrip(Projector(cam), pts, loop, v, idx);
}

void LineRenderer::Draw(const Camera& cam) {
    std::vector<DrawVertex> v;
    std::vector<int> idx;
    BuildGeometry(cam, v, idx);
    DrawBand(v, idx);
}

// ---- TrailRenderer ----
Vector3 TrailRenderer::GetPosition(int i) const {
    return i >= 0 && i < positionCount() ? points_[static_cast<size_t>(i)].position : Vector3::zero();
}

// The birth is in scaled time, so a trail stops ageing while timeScale is 0.
void TrailRenderer::AddPosition(Vector3 p) { points_.push_back({p, Time::time}); }

// Points are added at the back, so the oldest is in front and the loop can stop at the first one
// still young enough.
void TrailRenderer::Expire() {
    while (!points_.empty() && Time::time - points_.front().birth >= time) points_.pop_front();
}

void TrailRenderer::LateUpdate() {
    // Runs before the emitting check, so a trail that has stopped emitting still fades out.
    Expire();
    if (!emitting || time <= 0) return;
    Vector3 p = transform()->position();
    // The spacing limits how many points a slow object lays. An empty trail gets its first point
    // at once.
    if (points_.empty() || Vector3::Distance(points_.back().position, p) >= minVertexDistance) AddPosition(p);
}

Bounds TrailRenderer::bounds() const {
    Bounds b(transform()->position(), Vector3::zero());
    for (const auto& p : points_) b.Encapsulate(p.position);
    return b;
}

void TrailRenderer::BuildGeometry(const Camera& cam, std::vector<DrawVertex>& v, std::vector<int>& idx) const {
    v.clear();
    idx.clear();
    // Also guards the division by time below.
    if (time <= 0) return;
    std::vector<StripPoint> pts;
    auto add = [&](Vector3 w, double age) {
        // Age sets the taper: with a time of 2, a point 0.5 seconds old gets t = 0.25. Points at
        // full age are left out even if Expire has not removed them yet.
        float t = Mathf::Clamp01(static_cast<float>(age / time));
        if (t >= 1) return;
        pts.push_back({w, Mathf::Lerp(startWidth, endWidth, t) * widthMultiplier, Color::Lerp(startColor, endColor, t)});
    };
    // newest first: the head at the object, then the laid points back to the oldest
    Vector3 head = transform()->position();
    // Joins the band to the object between laid points. It is skipped when the newest point is
    // already there, which would add a segment of no length.
    if (emitting && (points_.empty() || points_.back().position != head)) add(head, 0);
    // Walks backwards so that ages rise along the band, from startWidth at the head towards
    // endWidth at the tail.
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) add(it->position, Time::time - it->birth);
    BuildStrip(Projector(cam), pts, false, v, idx);
}

void TrailRenderer::Draw(const Camera& cam) {
    std::vector<DrawVertex> v;
    std::vector<int> idx;
    BuildGeometry(cam, v, idx);
    DrawBand(v, idx);
}

}  // namespace engine
