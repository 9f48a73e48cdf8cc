/*
 * Derives a rectangle from its parent's on demand and keeps the transform's local position in step
 * with the anchored position. Setters change the stored fields and then push the result out
 * through Sync or SyncTree. OnLocalChanged works the other way, reading the anchored position back
 * when something else moved the transform. syncing_ keeps the two directions apart, and lastSet_
 * and lastParent_ tell whether a move came from outside.
 */
#include "engine/ui/RectTransform.h"

namespace engine {

// Without a RectTransform parent the size is zero, so the anchors add nothing and sizeDelta alone
// gives the size.
Vector2 RectTransform::ParentSize() const {
    if (auto* p = dynamic_cast<RectTransform*>(parent())) return p->rect().size();
    return {0, 0};
}

Rect RectTransform::rect() const {
    Vector2 ps = ParentSize();
    // With a parent 400 wide, anchors 0 to 1 and a sizeDelta of -20, the width is 380; a pivot of
    // 0.5 then puts the left edge at -190.
    Vector2 size = Vector2::Scale(ps, anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    auto* p = dynamic_cast<RectTransform*>(parent());
    if (!p) return {0, 0};
    Rect pr = p->rect();
    // The reference lies between the anchors at the pivot's fraction: anchors 0.25 and 0.75 with
    // pivot 0.5 give 0.5, the middle of the parent.
    Vector2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x, anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

void RectTransform::Sync() {
    Vector2 want = AnchorReference() + anchoredPosition_;
    Vector3 lp = localPosition();
    placed_ = true;
    lastParent_ = parent();
    // Both tests are needed: if the position matches but lastSet_ is stale, the record must still
    // be renewed.
    if (Vector2(lp) == want && lastSet_ == want) return;
    syncing_ = true;
    lastSet_ = want;
    SetLocalPosition({want.x, want.y, lp.z});
    syncing_ = false;
}

void RectTransform::SyncTree() {
    Sync();
    for (Transform* c : children())
        if (auto* r = dynamic_cast<RectTransform*>(c)) r->SyncTree();
}

// Anchors, pivot, size and anchored position kept: placed again in the new parent's rect.
void RectTransform::OnParentSetKeepingLocal() { SyncTree(); }

// The parent is compared too, because the same local position under another parent has a different
// anchor reference.
void RectTransform::OnLocalChanged() {
    if (syncing_) return;
    Vector2 lp(localPosition());
    // Someone moved the transform itself (a tween, a reparent): read the anchored position back.
    if (!placed_ || !(lp == lastSet_) || parent() != lastParent_) {
        anchoredPosition_ = lp - AnchorReference();
        lastSet_ = lp;
        lastParent_ = parent();
        placed_ = true;
    }
}

void RectTransform::SetAnchorMin(Vector2 v) { anchorMin_ = v; SyncTree(); }
void RectTransform::SetAnchorMax(Vector2 v) { anchorMax_ = v; SyncTree(); }
void RectTransform::SetAnchors(Vector2 mn, Vector2 mx) { anchorMin_ = mn; anchorMax_ = mx; SyncTree(); }
void RectTransform::SetPivot(Vector2 v) { pivot_ = v; SyncTree(); }
void RectTransform::SetSizeDelta(Vector2 v) { sizeDelta_ = v; SyncTree(); }
// Moving the rect leaves its size alone, so descendants need no new placement and Sync is enough.
void RectTransform::SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; Sync(); }
void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    anchoredPosition_ = Vector2(v);
    Vector3 lp = localPosition();
    if (lp.z != v.z) {
        // Guarded so that the old x and y are not read back over the anchored position just
        // stored.
        syncing_ = true;
        SetLocalPosition({lp.x, lp.y, v.z});
        syncing_ = false;
    }
    Sync();
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // Moves the minimum corner and leaves the maximum one. With pivot 0.5, sizeDelta 100 and
    // position 0, going from -50 to -30 gives size 80 and position 10, so the maximum stays at 50.
    Vector2 d = v - offsetMin();
    sizeDelta_ -= d;
    anchoredPosition_ += Vector2::Scale(d, Vector2::one() - pivot_);
    SyncTree();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 d = v - offsetMax();
    sizeDelta_ += d;
    anchoredPosition_ += Vector2::Scale(d, pivot_);
    SyncTree();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Vector2 ps = ParentSize();
    float span = i == 0 ? ps.x * (anchorMax_.x - anchorMin_.x) : ps.y * (anchorMax_.y - anchorMin_.y);
    // The anchors already supply span, so sizeDelta holds the rest: size 300 over a span of 400
    // stores -100.
    if (i == 0) sizeDelta_.x = size - span;
    else sizeDelta_.y = size - span;
    SyncTree();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    bool horiz = edge == Edge::Left || edge == Edge::Right;
    bool end = edge == Edge::Right || edge == Edge::Top;
    float a = end ? 1.f : 0.f;
    // Both anchors collapse onto the edge. For Right with inset 10, size 100 and pivot 0.5 the
    // position is -60, so the rect runs from 110 to 10 units inside that edge.
    if (horiz) { anchorMin_.x = anchorMax_.x = a; sizeDelta_.x = size; anchoredPosition_.x = end ? -inset - size * (1 - pivot_.x) : inset + size * pivot_.x; }
    else { anchorMin_.y = anchorMax_.y = a; sizeDelta_.y = size; anchoredPosition_.y = end ? -inset - size * (1 - pivot_.y) : inset + size * pivot_.y; }
    SyncTree();
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    Rect r = rect();
    Matrix4x4 m = localToWorldMatrix();
    out[0] = m.MultiplyPoint3x4({r.xMin(), r.yMin(), 0});
    out[1] = m.MultiplyPoint3x4({r.xMin(), r.yMax(), 0});
    out[2] = m.MultiplyPoint3x4({r.xMax(), r.yMax(), 0});
    out[3] = m.MultiplyPoint3x4({r.xMax(), r.yMin(), 0});
}

bool RectTransform::ContainsWorldPoint(Vector3 w) const {
    Vector3 l = worldToLocalMatrix().MultiplyPoint3x4(w);
    return rect().Contains(Vector2(l));
}

}  // namespace engine
