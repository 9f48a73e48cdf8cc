/*
 * Turns pointer events into widget state, and state into looks and listener calls. Selectable
 * keeps pressed and hover flags and passes each change to ApplyState, which Update also runs every
 * frame. Toggle and Slider store the new value first, then refresh their visuals and only then
 * call listeners, so a listener reads the finished state. Joystick follows one pointer id and
 * turns its distance from the base's centre into a direction.
 */
#include "engine/ui/Widgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable_ && GroupState::Of(gameObject()).interactable; }

void Selectable::OnPointerDown(PointerEventData&) { if (IsInteractable()) pressed_ = true; ApplyState(); }
void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; ApplyState(); }
void Selectable::OnPointerEnter(PointerEventData&) { hover_ = true; ApplyState(); }
void Selectable::OnPointerExit(PointerEventData&) { hover_ = false; ApplyState(); }
// Polling catches changes that arrive without a pointer event, such as a canvas group above being
// switched off.
void Selectable::Update() { ApplyState(); }

void Selectable::ApplyState() {
    if (!gameObject()) return;
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    // Disabled wins over pressed, and pressed over hover: a held button that loses interactability
    // goes from 2 to 3.
    int state = !IsInteractable() ? 3 : pressed_ ? 2 : hover_ ? 1 : 0;
    // lastState_ starts at -1, so the first call goes through; after that the look is written only
    // when the number changes.
    if (state == lastState_) return;
    lastState_ = state;
    Graphic* g = targetGraphic.get();
    if (!g) return;
    if (transition == Transition::ColorTint) {
        Color c = state == 3 ? colors.disabledColor : state == 2 ? colors.pressedColor : state == 1 ? colors.highlightedColor : colors.normalColor;
        g->tint = c * colors.colorMultiplier;
        // Alpha is put back after scaling, so the multiplier changes brightness but not opacity:
        // disabledColor keeps 0.5 at a multiplier of 2.
        g->tint.a = c.a;
    } else if (transition == Transition::SpriteSwap) {
        if (auto* img = dynamic_cast<Image*>(g)) {
            img->overrideSprite = state == 3 ? spriteState.disabledSprite : state == 2 ? spriteState.pressedSprite
                                  : state == 1 ? spriteState.highlightedSprite : nullptr;
        }
    }
}

void Button::OnPointerClick(PointerEventData&) { Press(); }
void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Toggle::SetIsOnWithoutNotify(bool v) {
    isOn_ = v;
    if (graphic) graphic->gameObject()->SetActive(v);
}
void Toggle::SetIsOn(bool v) {
    // This also ends the group's recursion: switching B on makes NotifyOn call SetIsOn(false) on
    // A, which notifies no group. A's listeners therefore run before B's.
    if (v == isOn_) return;
    SetIsOnWithoutNotify(v);
    if (v && group) group->NotifyOn(this);
    onValueChanged.Invoke(v);
}
void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    // In such a group a click cannot switch the lit toggle off; another toggle or code has to.
    if (isOn_ && group && !group->allowSwitchOff) return;
    SetIsOn(!isOn_);
}
void ToggleGroup::NotifyOn(Toggle* on) {
    for (Toggle* t : FindObjectsOfType<Toggle>())
        if (t != on && t->group.get() == this && t->isOn()) t->SetIsOn(false);
}

float Slider::normalizedValue() const { return max_ == min_ ? 0.f : Mathf::InverseLerp(min_, max_, value_); }
void Slider::SetNormalizedValue(float n) { SetValue(Mathf::LerpUnclamped(min_, max_, Mathf::Clamp01(n))); }

void Slider::Set(float v, bool notify) {
    // Ordering the limits here lets min_ be greater than max_.
    float c = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    if (whole_) c = Mathf::Round(c);
    // An unchanged value still needs a redraw, since a new limit moves its share: value 1 goes
    // from 1 to 0.5 when the maximum rises from 1 to 2. Listeners are not called.
    if (c == value_) { UpdateVisuals(); return; }
    value_ = c;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    bool rev = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    if (fillRect) {
        Vector2 mn{0, 0}, mx{1, 1};
        if (axis == 0) { if (rev) mn.x = 1 - n; else mx.x = n; }
        else { if (rev) mn.y = 1 - n; else mx.y = n; }
        fillRect->SetAnchors(mn, mx);
    }
    if (handleRect) {
        Vector2 mn{0, 0}, mx{1, 1};
        // At n = 0.3 a reversed slider fills 0.7 to 1 and puts the handle at 0.7.
        float p = rev ? 1 - n : n;
        if (axis == 0) mn.x = mx.x = p; else mn.y = mx.y = p;
        handleRect->SetAnchors(mn, mx);
    }
}

void Slider::UpdateDrag(Vector2 screen) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    // The handle's anchors refer to its parent, so the pointer is measured in that same rect.
    RectTransform* area = handleRect && dynamic_cast<RectTransform*>(handleRect->parent()) ? static_cast<RectTransform*>(handleRect->parent()) : rt;
    Vector3 l = area->worldToLocalMatrix().MultiplyPoint3x4({screen.x, screen.y, 0});
    Rect r = area->rect();
    int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    // With r.x = -100, width 200 and l.x = 50 this gives 0.75, or 0.25 once reversed. An area
    // without extent gives 0 instead of dividing by zero.
    float t = axis == 0 ? (r.width > 0 ? (l.x - r.x) / r.width : 0) : (r.height > 0 ? (l.y - r.y) / r.height : 0);
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1 - t;
    SetNormalizedValue(Mathf::Clamp01(t));
}

void Slider::OnPointerDown(PointerEventData& d) {
    Selectable::OnPointerDown(d);
    if (IsInteractable()) UpdateDrag(d.position);
}
void Slider::OnDrag(PointerEventData& d) {
    if (IsInteractable()) UpdateDrag(d.position);
}
void Slider::OnPointerUp(PointerEventData& d) { Selectable::OnPointerUp(d); }

void Joystick::Move(Vector2 screen) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    Rect r = rt->rect();
    Vector3 centreWorld = rt->localToWorldMatrix().MultiplyPoint3x4({r.center().x, r.center().y, 0});
    Vector3 s = rt->lossyScale();
    // The pull is measured in scaled units, the handle's travel in local ones. A 200 wide base at
    // scale 0.5 has radius 50, so a pull of 25 reads 0.5 and moves the handle 50 local units at
    // handleRange 1.
    float radius = r.width * 0.5f * std::fabs(s.x);
    if (radius <= 0) return;
    Vector2 v = (screen - Vector2(centreWorld)) / radius;
    input_ = v.magnitude() > 1 ? v.normalized() : v;
    if (input_.magnitude() < deadZone) input_ = {};
    if (handle) handle->SetAnchoredPosition(input_ * (r.width * 0.5f * handleRange));
}

void Joystick::Release() {
    pointerId_ = kReleased;
    input_ = {};
    if (handle) handle->SetAnchoredPosition({0, 0});
}

void Joystick::OnPointerDown(PointerEventData& d) {
    // The latest pointer to press owns the stick; drags and releases of an earlier one then fail
    // the id check.
    pointerId_ = d.pointerId;
    Move(d.position);
}
void Joystick::OnDrag(PointerEventData& d) {
    if (d.pointerId == pointerId_) Move(d.position);
}
void Joystick::OnPointerUp(PointerEventData& d) {
    if (d.pointerId == pointerId_) Release();
}
void Joystick::Hide() {
    Release();
    gameObject()->SetActive(false);
}
void Joystick::Reanchor(Vector2 anchor, Vector2 pos) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    rt->SetAnchors(anchor, anchor);
    rt->SetAnchoredPosition(pos);
}

}  // namespace engine
