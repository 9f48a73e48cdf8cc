/*
 * Turns pointer input, inertia and scrollbar changes into an anchored position for the content,
 * and reports the result as a normalized position. Both components work in the local space of a
 * rect: the bar in its track, the scroll view in its view rect. UpdateBounds refreshes view_ and
 * content_, which CalculateOffset and the normalized positions rely on, so it has to run after
 * anything that moves the content. LateUpdate ties this together once per call: it hooks the bars,
 * applies spring or inertia, measures drag speed, and finally updates the bars and notifies
 * listeners. updatingBars_ stops the bars from driving the content while the content is driving
 * them.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {
// Lets one piece of code serve both axes; any axis other than 0 selects y.
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far content dragged `over` past an edge shows: less and less the farther it goes.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result keeps the sign of over and stays below viewSize in magnitude. For over 100 and
    // viewSize 200 it is (1 - 1 / 1.275) * 200, about 43.
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.f : 1.f);
}

bool LocalPoint(const RectTransform* rt, const Component* owner, Vector2 screen, Vector2& out) {
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screen, RectTransformUtility::EventCamera(owner->gameObject()), out);
}
}  // namespace

// ---- Scrollbar ----
RectTransform* Scrollbar::track() const {
    // The handle's parent comes first because the handle's anchors are fractions of that rect. The
    // result can be null, which the callers check.
    if (handleRect)
        if (auto* p = dynamic_cast<RectTransform*>(handleRect->parent())) return p;
    return dynamic_cast<RectTransform*>(transform());
}

void Scrollbar::SetSize(float s) {
    size_ = Mathf::Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int n) {
    // 0 and 1 both mean a continuous bar, since Set snaps only above 1. The current value is then
    // snapped to the new steps without notifying.
    steps_ = std::max(0, n);
    Set(value_, false);
}

void Scrollbar::Set(float v, bool notify) {
    v = Mathf::Clamp01(v);
    // With 5 steps the values are quarters: 0.3 becomes round(1.2) / 4, which is 0.25.
    if (steps_ > 1) v = std::round(v * static_cast<float>(steps_ - 1)) / static_cast<float>(steps_ - 1);
    // An unchanged value still redraws, because SetSteps or SetSize may have altered the look, but
    // it raises no event.
    if (v == value_) {
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Scrollbar::UpdateVisuals() {
    if (!handleRect) return;
    Vector2 mn{0, 0}, mx{1, 1};
    // The handle can travel over whatever its own size leaves free: value 0.5 with size 0.2 starts
    // at 0.4 and ends at 0.6. A reversed bar measures the same start from the far end.
    float start = value_ * (1 - size_);
    if (reversed()) {
        At(mn, axis()) = 1 - start - size_;
        At(mx, axis()) = 1 - start;
    } else {
        At(mn, axis()) = start;
        At(mx, axis()) = start + size_;
    }
    // SetAnchors places the handle's whole subtree again, so it is skipped when nothing changed.
    if (handleRect->anchorMin() != mn || handleRect->anchorMax() != mx) handleRect->SetAnchors(mn, mx);
}

// The inverse of UpdateVisuals: finds the value that would centre the handle on the point. On a
// track of 200 with size 0.25, the handle is 50 and the travel 150, so a point 100 along gives 75
// / 150 = 0.5. A handle that fills the track has no travel, and the current value is kept.
float Scrollbar::ValueAt(Vector2 local) const {
    RectTransform* t = track();
    if (!t) return value_;
    Rect r = t->rect();
    float len = axis() == 0 ? r.width : r.height;
    float handleLen = len * size_;
    float travel = len - handleLen;
    if (travel <= 0) return value_;
    float pos = (axis() == 0 ? local.x - r.x : local.y - r.y) - handleLen / 2;
    float v = pos / travel;
    return Mathf::Clamp01(reversed() ? 1 - v : v);
}

void Scrollbar::OnPointerDown(PointerEventData& d) {
    Selectable::OnPointerDown(d);
    // Cleared first, so that a press on the track does not drag with the offset of an earlier
    // grab.
    grabOffset_ = 0;
    RectTransform* t = track();
    Vector2 local;
    if (!IsInteractable() || !t || !LocalPoint(t, this, d.position, local)) return;
    if (handleRect) {
        Vector3 c[4];
        handleRect->GetWorldCorners(c);
        Vector2 centre(t->worldToLocalMatrix().MultiplyPoint3x4((c[0] + c[2]) * 0.5f));
        Vector2 hmn(t->worldToLocalMatrix().MultiplyPoint3x4(c[0])), hmx(t->worldToLocalMatrix().MultiplyPoint3x4(c[2]));
        float p = At(local, axis());
        // Sorted because a rotated or mirrored handle can have its corners swapped in track space.
        float lo = std::min(At(hmn, axis()), At(hmx, axis())), hi = std::max(At(hmn, axis()), At(hmx, axis()));
        if (p >= lo && p <= hi) {
            // Remembering where the handle was gripped keeps it from jumping to centre itself
            // under the pointer on the first drag.
            grabOffset_ = p - At(centre, axis());
            return;
        }
    }
    // on the track: one page towards the pointer
    float target = ValueAt(local);
    // A page is the handle's size and stops at the pointer: from 0.2 with size 0.25, a target of
    // 0.9 gives 0.45, but a target of 0.3 gives 0.3.
    SetValue(target > value_ ? std::min(target, value_ + size_) : std::max(target, value_ - size_));
}

void Scrollbar::OnDrag(PointerEventData& d) {
    RectTransform* t = track();
    Vector2 local;
    if (!IsInteractable() || !t || !LocalPoint(t, this, d.position, local)) return;
    At(local, axis()) -= grabOffset_;
    SetValue(ValueAt(local));
}

// ---- ScrollRect ----
RectTransform* ScrollRect::viewRect() const {
    if (viewport) return viewport.get();
    return dynamic_cast<RectTransform*>(transform());
}

// Takes the extremes over all four corners, since under rotation any of them may be outermost.
// content must be set.
ScrollRect::Box ScrollRect::ContentBoxIn(RectTransform* view) const {
    Vector3 c[4];
    content->GetWorldCorners(c);
    Matrix4x4 m = view->worldToLocalMatrix();
    Box b{Vector2(m.MultiplyPoint3x4(c[0])), Vector2(m.MultiplyPoint3x4(c[0]))};
    for (int i = 1; i < 4; ++i) {
        Vector2 p(m.MultiplyPoint3x4(c[i]));
        b.min = Vector2::Min(b.min, p);
        b.max = Vector2::Max(b.max, p);
    }
    return b;
}

void ScrollRect::UpdateBounds() {
    RectTransform* v = viewRect();
    if (!v) return;
    Rect r = v->rect();
    view_ = {r.min(), r.max()};
    if (!content) {
        // Without content the box equals the view, so no offset or hidden length arises.
        content_ = view_;
        return;
    }
    Box b = ContentBoxIn(v);
    Vector2 size = b.size(), centre = (b.min + b.max) * 0.5f;
    // content smaller than the view is treated as view-sized, kept on its pivot's side
    for (int a = 0; a < 2; ++a) {
        float excess = At(view_.size(), a) - At(size, a);
        if (excess > 0) {
            // For content 100 high in a view of 300 with pivot y 1, the centre drops by 200 * 0.5
            // = 100 while the height grows to 300, so the top edge stays put.
            At(centre, a) -= excess * (At(content->pivot(), a) - 0.5f);
            At(size, a) = At(view_.size(), a);
        }
    }
    content_ = {centre - size * 0.5f, centre + size * 0.5f};
}

// Returns the shift that would close the gap between content and view after moving by delta. With
// a view of 0 to 100 and content of 0 to 300, a delta of 20 opens a gap on the left and gives -20.
// As UpdateBounds makes the content at least view-sized, opposite edges cannot both show a real
// gap; the small tolerance absorbs rounding.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 off;
    if (movementType == MovementType::Unrestricted) return off;
    Vector2 mn = content_.min, mx = content_.max;
    if (horizontal) {
        mn.x += delta.x;
        mx.x += delta.x;
        float minOff = view_.min.x - mn.x, maxOff = view_.max.x - mx.x;
        if (minOff < -0.001f) off.x = minOff;
        else if (maxOff > 0.001f) off.x = maxOff;
    }
    if (vertical) {
        mn.y += delta.y;
        mx.y += delta.y;
        float maxOff = view_.max.y - mx.y, minOff = view_.min.y - mn.y;
        if (maxOff > 0.001f) off.y = maxOff;
        else if (minOff < -0.001f) off.y = minOff;
    }
    return off;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    Vector2 cur = content->anchoredPosition();
    // An axis that is switched off keeps its present coordinate whatever the caller computed.
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p != cur) {
        content->SetAnchoredPosition(p);
        UpdateBounds();
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& d) {
    if (d.button != 0 || !isActiveAndEnabled() || !content) return;
    UpdateBounds();
    if (!LocalPoint(viewRect(), this, d.position, pointerStart_)) return;
    contentStart_ = content->anchoredPosition();
    // Set last, so a press that cannot be mapped into the view starts no drag.
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& d) {
    if (!dragging_ || !content || !isActiveAndEnabled()) return;
    Vector2 local;
    if (!LocalPoint(viewRect(), this, d.position, local)) return;
    UpdateBounds();
    // Measured from the start of the drag, not added up per event, so the rubber effect does not
    // compound.
    Vector2 pos = contentStart_ + (local - pointerStart_);
    Vector2 offset = CalculateOffset(pos - content->anchoredPosition());
    pos += offset;
    if (movementType == MovementType::Elastic) {
        // pos is already back at the edge here; subtracting lets it out again by the damped
        // amount. An offset of -100 in a view of 200 leaves the content about 43 past the edge.
        if (offset.x != 0) pos.x -= RubberDelta(offset.x, view_.size().x);
        if (offset.y != 0) pos.y -= RubberDelta(offset.y, view_.size().y);
    }
    SetContentAnchoredPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData& d) {
    if (d.button == 0) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& d) {
    if (!isActiveAndEnabled() || !content) return;
    UpdateBounds();
    Vector2 delta = d.scrollDelta;
    // a wheel turns the one axis a list scrolls along
    if (vertical && !horizontal) {
        // The stronger component wins, so a sideways wheel can scroll a vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 pos = content->anchoredPosition();
    // wheel up shows what is above: the content goes down
    pos.x += delta.x * scrollSensitivity;
    pos.y -= delta.y * scrollSensitivity;
    // Elastic content may overshoot here; LateUpdate springs it back.
    if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - content->anchoredPosition());
    SetContentAnchoredPosition(pos);
}

float ScrollRect::horizontalNormalizedPosition() const {
    // The getter is const but has to refresh the cached boxes first, so calling it writes view_
    // and content_.
    auto* self = const_cast<ScrollRect*>(this);
    self->UpdateBounds();
    float cs = content_.size().x, vs = view_.size().x;
    // Nothing is hidden, so dividing by the difference would be meaningless; the answer is one end
    // or the other.
    if (cs <= vs + 1e-4f) return view_.min.x > content_.min.x ? 1.f : 0.f;
    return (view_.min.x - content_.min.x) / (cs - vs);
}

float ScrollRect::verticalNormalizedPosition() const {
    auto* self = const_cast<ScrollRect*>(this);
    self->UpdateBounds();
    float cs = content_.size().y, vs = view_.size().y;
    if (cs <= vs + 1e-4f) return view_.min.y > content_.min.y ? 1.f : 0.f;
    // 0 shows the bottom of the content and 1 the top: with 300 hidden and 150 of it below the
    // view, the result is 0.5.
    return (view_.min.y - content_.min.y) / (cs - vs);
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedAxis(p.x, 0);
    SetNormalizedAxis(p.y, 1);
}

void ScrollRect::SetNormalizedAxis(float v, int axis) {
    if (!content) return;
    UpdateBounds();
    float hidden = At(content_.size(), axis) - At(view_.size(), axis);
    // The inverse of the normalized getters: with 300 hidden, v 0.5 puts the content's minimum 150
    // before the view's. The anchored position then moves by the difference from the current
    // minimum.
    float boxMin = At(view_.min, axis) - v * hidden;
    Vector2 pos = content->anchoredPosition();
    float target = At(pos, axis) + boxMin - At(content_.min, axis);
    if (std::fabs(target - At(pos, axis)) > 0.01f) {
        At(pos, axis) = target;
        content->SetAnchoredPosition(pos);
        // Leftover speed would carry the content away from the position just requested.
        At(velocity_, axis) = 0;
        UpdateBounds();
    }
}

bool ScrollRect::HookScrollbars() {
    Ref<ScrollRect> self(this);
    bool changed = false;
    auto hook = [&](Ref<Scrollbar>& hooked, int& id, const Ref<Scrollbar>& wanted, int axis) {
        // The scrollbar fields are compared on each LateUpdate that has content, so a bar swapped
        // at run time is picked up and the old one loses its listener.
        if (hooked.get() == wanted.get()) return;
        changed = true;
        if (hooked) hooked->onValueChanged.RemoveListener(id);
        hooked = wanted;
        id = 0;
        if (hooked)
            id = hooked->onValueChanged.AddListener([self, axis](float v) {
                if (self && !self->updatingBars_) self->SetNormalizedAxis(v, axis);
            });
    };
    hook(hookedH_, hookH_, horizontalScrollbar, 0);
    hook(hookedV_, hookV_, verticalScrollbar, 1);
    return changed;
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    updatingBars_ = true;
    if (horizontalScrollbar) {
        float cs = content_.size().x;
        // The handle shows the visible share and shrinks with overshoot: view 200, content 400 and
        // offset 50 give 150 / 400 = 0.375.
        horizontalScrollbar->SetSize(cs > 0 ? Mathf::Clamp01((view_.size().x - std::fabs(offset.x)) / cs) : 1);
        horizontalScrollbar->SetValue(horizontalNormalizedPosition());
    }
    if (verticalScrollbar) {
        float cs = content_.size().y;
        verticalScrollbar->SetSize(cs > 0 ? Mathf::Clamp01((view_.size().y - std::fabs(offset.y)) / cs) : 1);
        verticalScrollbar->SetValue(verticalNormalizedPosition());
    }
    updatingBars_ = false;
}

void ScrollRect::OnEnable() {
    velocity_ = {};
    // Makes the next NotifyIfMoved record the state without raising an event.
    havePrev_ = false;
}

void ScrollRect::OnDisable() {
    if (hookedH_) hookedH_->onValueChanged.RemoveListener(hookH_);
    if (hookedV_) hookedV_->onValueChanged.RemoveListener(hookV_);
    // Clearing the references makes HookScrollbars attach again after the component is enabled.
    hookedH_ = nullptr;
    hookedV_ = nullptr;
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    bool newBars = HookScrollbars();
    UpdateBounds();
    float dt = Time::unscaledDeltaTime;
    Vector2 offset = CalculateOffset({});
    if (newBars) UpdateScrollbars(offset);
    if (dt > 0) {
        if (!dragging_ && (offset != Vector2::zero() || velocity_ != Vector2::zero())) {
            Vector2 pos = content->anchoredPosition();
            for (int a = 0; a < 2; ++a) {
                float& vel = At(velocity_, a);
                if (movementType == MovementType::Elastic && At(offset, a) != 0) {
                    float p = At(pos, a);
                    // The spring shares the inertia velocity, so a fling runs into the edge
                    // without a sudden change of speed.
                    At(pos, a) = Mathf::SmoothDamp(p, p + At(offset, a), vel, elasticity, Mathf::Infinity, dt);
                    if (std::fabs(vel) < 1) vel = 0;
                } else if (inertia) {
                    // decelerationRate is the share of speed kept per second; raising it to dt
                    // makes the slowdown independent of frame length. At 0.1, a tenth remains
                    // after one second.
                    vel *= std::pow(decelerationRate, dt);
                    if (std::fabs(vel) < 1) vel = 0;
                    At(pos, a) += vel * dt;
                } else {
                    vel = 0;
                }
            }
            if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - content->anchoredPosition());
            SetContentAnchoredPosition(pos);
        }
        if (dragging_ && inertia) {
            // prevPosition_ still holds the last recorded position, so this must come before
            // NotifyIfMoved. Blending makes the release speed follow recent movement, and holding
            // still lets it fade.
            Vector2 moved = (content->anchoredPosition() - prevPosition_) / dt;
            velocity_ = Vector2::Lerp(velocity_, moved, dt * 10);
        }
    }
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    Vector2 pos = content->anchoredPosition();
    bool moved = !(view_ == prevView_) || !(content_ == prevContent_) || pos != prevPosition_;
    if (havePrev_ && !moved) return;
    UpdateScrollbars(CalculateOffset({}));
    // the first look only records where things are, as after a layout pass
    if (havePrev_) onValueChanged.Invoke(normalizedPosition());
    prevView_ = view_;
    prevContent_ = content_;
    // pos was read before the event, so if a listener moves the content, the next call sees a
    // difference and notifies again.
    prevPosition_ = pos;
    havePrev_ = true;
}

}  // namespace engine
