#pragma once
// Interactive UI: Selectable (interactable, colour-tint and sprite-swap transitions), Button,
// Toggle, Slider and the on-screen Joystick.
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace engine {

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

struct SpriteState {
    SpritePtr highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
};

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerEnterHandler, public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    Ref<Graphic> targetGraphic;
    bool interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; ApplyState(); }
    // Own flag and every canvas group above.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData&) override;
    void OnPointerUp(PointerEventData&) override;
    void OnPointerEnter(PointerEventData&) override;
    void OnPointerExit(PointerEventData&) override;
    void OnEnable() override { ApplyState(); }
    void Update() override;

protected:
    void ApplyState();
    bool interactable_ = true;
    bool pressed_ = false;
    bool hover_ = false;
    int lastState_ = -1;
};

class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;
    void OnPointerClick(PointerEventData&) override;
    // A click from code (runs the listeners when active and interactable).
    void Press();
};

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;  // shown when on
    Ref<ToggleGroup> group;
    UIEvent<bool> onValueChanged;
    bool isOn() const { return isOn_; }
    void SetIsOn(bool v);
    void SetIsOnWithoutNotify(bool v);
    void OnPointerClick(PointerEventData&) override;
    void Start() override { SetIsOnWithoutNotify(isOn_); }

private:
    bool isOn_ = true;
};

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;
    void NotifyOn(Toggle* t);
};

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler, public IBeginDragHandler, public IEndDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    Direction direction = Direction::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UIEvent<float> onValueChanged;
    // Drag hooks as events, also overridable.
    UIEvent<> onDragBegin, onDragEnd;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void SetMinValue(float v) { min_ = v; Set(value_, false); }
    void SetMaxValue(float v) { max_ = v; Set(value_, false); }
    bool wholeNumbers() const { return whole_; }
    void SetWholeNumbers(bool w) { whole_ = w; Set(value_, false); }
    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    void OnPointerDown(PointerEventData& d) override;
    void OnDrag(PointerEventData& d) override;
    void OnPointerUp(PointerEventData& d) override;
    void OnInitializePotentialDrag(PointerEventData& d) override { d.useDragThreshold = false; }
    void OnBeginDrag(PointerEventData&) override { onDragBegin.Invoke(); }
    void OnEndDrag(PointerEventData&) override { onDragEnd.Invoke(); }
    void UpdateVisuals();

protected:
    void Set(float v, bool notify);
    void UpdateDrag(Vector2 screen);

private:
    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
};

// An on-screen stick: a UI rect (the base) with an optional `handle` child. Read as a direction
// in the unit circle; `pointerId` is the finger holding it, or -9 when released.
class Joystick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler, public IInitializePotentialDragHandler {
public:
    static constexpr int kReleased = -9;
    Ref<RectTransform> handle;
    float handleRange = 1;  // handle travel in base radii
    // A pull shorter than this (in base radii) reads zero, so a touch that only rests on the
    // stick does nothing; 0 keeps every pull.
    float deadZone = 0;
    float Horizontal() const { return input_.x; }
    float Vertical() const { return input_.y; }
    Vector2 Direction() const { return input_; }
    int pointerId() const { return pointerId_; }
    bool isHeld() const { return pointerId_ != kReleased; }
    void Show() { gameObject()->SetActive(true); }
    void Hide();
    // Moves the base to new anchors and an anchored position.
    void Reanchor(Vector2 anchor, Vector2 anchoredPosition);

    void OnPointerDown(PointerEventData& d) override;
    void OnDrag(PointerEventData& d) override;
    void OnPointerUp(PointerEventData& d) override;
    void OnInitializePotentialDrag(PointerEventData& d) override { d.useDragThreshold = false; }
    void OnDisable() override { Release(); }

private:
    void Move(Vector2 screen);
    void Release();
    Vector2 input_;
    int pointerId_ = kReleased;
};

}  // namespace engine
