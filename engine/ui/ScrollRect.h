#pragma once
// Scrolling: ScrollRect moves its `content` inside its `viewport` (or its own rect) by drag,
// mouse wheel and code, with inertia that decelerates, and at the edges elastic give (springing
// back in `elasticity` seconds), a hard clamp, or no limit. Scrollbar is a handle in a track
// with a value 0..1 and a handle size; a ScrollRect drives its scrollbars and follows them.
// Positions in the viewport's units; times in unscaled seconds.
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/Widgets.h"

namespace engine {

class Scrollbar : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    Direction direction = Direction::LeftToRight;
    // Moves inside its parent (the sliding area).
    Ref<RectTransform> handleRect;
    UIEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // The handle's share of the track, 0..1.
    float size() const { return size_; }
    void SetSize(float s);
    // 0 or 1: any value; more: that many evenly spaced values.
    int numberOfSteps() const { return steps_; }
    void SetNumberOfSteps(int n);
    void UpdateVisuals();

    void OnPointerDown(PointerEventData& d) override;
    void OnInitializePotentialDrag(PointerEventData& d) override { d.useDragThreshold = false; }
    void OnDrag(PointerEventData& d) override;
    void Start() override { UpdateVisuals(); }

private:
    void Set(float v, bool notify);
    int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    RectTransform* track() const;
    // The value that puts the handle's centre at a local point of the track.
    float ValueAt(Vector2 trackLocal) const;
    float value_ = 0, size_ = 0.2f;
    int steps_ = 0;
    float grabOffset_ = 0;  // pointer to handle centre along the axis, in track units
};

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // null: this object's rect
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    // The share of the velocity kept after one second.
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;
    Ref<Scrollbar> horizontalScrollbar, verticalScrollbar;
    // The normalised position, whenever the content moves or changes size.
    UIEvent<Vector2> onValueChanged;

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }
    RectTransform* viewRect() const;

    // 0 at the left / bottom end of the content, 1 at the right / top end.
    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(v, 0); }
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(v, 1); }

    // a touch stops the glide
    void OnInitializePotentialDrag(PointerEventData&) override { velocity_ = {}; }
    void OnBeginDrag(PointerEventData& d) override;
    void OnDrag(PointerEventData& d) override;
    void OnEndDrag(PointerEventData& d) override;
    void OnScroll(PointerEventData& d) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Box {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
        bool operator==(const Box& o) const { return min == o.min && max == o.max; }
    };
    void UpdateBounds();
    Box ContentBoxIn(RectTransform* view) const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 p);
    void SetNormalizedAxis(float v, int axis);
    // True when a scrollbar was newly linked.
    bool HookScrollbars();
    void UpdateScrollbars(Vector2 offset);
    void NotifyIfMoved();

    Box view_, content_, prevView_, prevContent_;
    Vector2 prevPosition_;
    bool havePrev_ = false;
    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStart_, contentStart_;
    Ref<Scrollbar> hookedH_, hookedV_;
    int hookH_ = 0, hookV_ = 0;
    bool updatingBars_ = false;
};

}  // namespace engine
