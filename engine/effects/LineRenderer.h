#pragma once
// A band through points (LineRenderer) and a band behind a moving object (TrailRenderer). Both
// face the camera, with widths in world units and colours blended from start to end.
#include <deque>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    // World points, or points in the object's own space.
    bool useWorldSpace = true;
    // Joins the last point back to the first.
    bool loop = false;
    float startWidth = 0.1f, endWidth = 0.1f;
    float widthMultiplier = 1;
    Color startColor = Color::white(), endColor = Color::white();

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Added points start at the origin; a negative count reads as 0.
    void SetPositionCount(int n);
    // An index out of range is logged and ignored (reads give the origin).
    void SetPosition(int index, Vector3 p);
    Vector3 GetPosition(int index) const;
    // Writes the first positionCount() points (set the count first): extra points are ignored,
    // points not given keep their values.
    void SetPositions(const std::vector<Vector3>& points);
    const std::vector<Vector3>& GetPositions() const { return positions_; }

    Bounds bounds() const override;
    void Draw(const Camera& cam) override;
    // The band's vertices and triangle indices for a camera.
    void BuildGeometry(const Camera& cam, std::vector<DrawVertex>& v, std::vector<int>& idx) const;

private:
    Vector3 WorldPoint(int i) const;
    std::vector<Vector3> positions_;
};

class TrailRenderer : public Renderer {
public:
    // Seconds (scaled time) a point stays.
    float time = 5;
    // A new point is laid once the object has moved this far from the last one.
    float minVertexDistance = 0.1f;
    // At the object (start) and at the oldest point (end).
    float startWidth = 0.5f, endWidth = 0;
    float widthMultiplier = 1;
    Color startColor = Color::white(), endColor = Color(1, 1, 1, 0);
    // Off: no new points and the band leaves the object; the old points still fade out.
    bool emitting = true;

    void Clear() { points_.clear(); }
    // The laid points, oldest first (the moving head is not one of them).
    int positionCount() const { return static_cast<int>(points_.size()); }
    Vector3 GetPosition(int index) const;
    void AddPosition(Vector3 p);

    void LateUpdate() override;
    Bounds bounds() const override;
    void Draw(const Camera& cam) override;
    void BuildGeometry(const Camera& cam, std::vector<DrawVertex>& v, std::vector<int>& idx) const;

private:
    struct Point {
        Vector3 position;
        double birth;
    };
    void Expire();
    std::deque<Point> points_;
};

}  // namespace engine
