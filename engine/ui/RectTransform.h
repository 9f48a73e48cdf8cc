#pragma once
// A transform for UI: a rectangle placed by anchors (fractions of the parent rect), a pivot and
// an anchored position (pivot relative to the anchor reference point), sized by sizeDelta.
#include "engine/core/Transform.h"

namespace engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    Vector3 anchoredPosition3D() const { return {anchoredPosition_.x, anchoredPosition_.y, localPosition().z}; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 mn, Vector2 mx);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetAnchoredPosition3D(Vector3 v);
    Vector2 offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }
    Vector2 offsetMax() const { return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_); }
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // In local space, relative to the pivot.
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 out[4]) const;
    // True when the world point's projection lies inside the rect.
    bool ContainsWorldPoint(Vector3 world) const;

    // Re-places this rect and its descendants after a parent's size change.
    void SyncTree();
    void Sync();

protected:
    void OnLocalChanged() override;
    void OnParentSetKeepingLocal() override;

private:
    Vector2 AnchorReference() const;
    Vector2 ParentSize() const;
    Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    Vector2 anchoredPosition_{};
    Vector2 lastSet_{};
    bool syncing_ = false;
    bool placed_ = false;
    const Transform* lastParent_ = nullptr;
};

}  // namespace engine
