/*
 * Declares the two roles of layout, reporting sizes and applying rects, and the components that
 * fill them. A group plays both roles: its calculate calls store totals per axis, its size getters
 * return those totals, and its set calls place the children. A fitter is a controller without
 * being an element, while LayoutElement merely reports numbers typed into its fields. Throughout,
 * axis 0 means width and axis 1 means height. Because the getters read stored totals, a group must
 * have been calculated on an axis before its sizes there mean anything.
 */
#pragma once
// The layout pass: elements report min / preferred / flexible sizes, controllers (groups and
// fitters) set their children's or their own rects. Horizontal first (children before parents
// for the sizes, parents before children for the placement), then vertical.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Font.h"

namespace engine {

class RectTransform;

// The calculate calls do nothing by default, so an element whose sizes need no preparation
// overrides just the getters. Minimum and preferred default to 0, but flexible defaults to -1,
// which by the convention of values below 0 means not set.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return 0; }
    virtual float preferredWidth() const { return 0; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return 0; }
    virtual float preferredHeight() const { return 0; }
    virtual float flexibleHeight() const { return -1; }
    virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Overrides the sizes of its object (values below 0 are "not set").
class LayoutElement : public Component, public ILayoutElement {
public:
    // ILayoutElement has no accessor for this flag, so code that honours it has to look for a
    // LayoutElement, not for the interface.
    bool ignoreLayout = false;
    float minWidthValue = -1, minHeightValue = -1;
    float preferredWidthValue = -1, preferredHeightValue = -1;
    float flexibleWidthValue = -1, flexibleHeightValue = -1;
    // One above the interface default of 0, which the groups here keep, so a LayoutElement and a
    // group on the same object report different priorities.
    int priority = 1;
    float minWidth() const override { return minWidthValue; }
    float minHeight() const override { return minHeightValue; }
    float preferredWidth() const override { return preferredWidthValue; }
    float preferredHeight() const override { return preferredHeightValue; }
    float flexibleWidth() const override { return flexibleWidthValue; }
    float flexibleHeight() const override { return flexibleHeightValue; }
    int layoutPriority() const override { return priority; }
};

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

class LayoutUtility {
public:
    // axis is 0 for width and 1 for height, as the two wrappers below show.
    static float GetMinSize(RectTransform* r, int axis);
    static float GetPreferredSize(RectTransform* r, int axis);
    static float GetFlexibleSize(RectTransform* r, int axis);
    static float GetPreferredWidth(RectTransform* r) { return GetPreferredSize(r, 0); }
    static float GetPreferredHeight(RectTransform* r) { return GetPreferredSize(r, 1); }
};

// Base of the layout groups; custom layouts derive from it and use SetChildAlongAxis.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // These getters compute nothing. Before a total is stored they return 0, also for the flexible
    // sizes, where the plain interface would return -1.
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }
    void CalculateLayoutInputHorizontal() override;
    RectTransform* rectTransform() const;
    // Active children taking part in layout.
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

protected:
    // The three sizes come first and the axis last; an int passed in the wrong place converts
    // silently to float.
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    // Places a child from the parent's top-left corner (y downwards) and, when size >= 0, sizes it.
    void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size = -1);
    void CollectChildren();

private:
    // Plain pointers without ownership: the list does not keep a child alive, so it must not be
    // read after a listed child is destroyed.
    std::vector<RectTransform*> rectChildren_;
    float totalMin_[2] = {0, 0}, totalPreferred_[2] = {0, 0}, totalFlexible_[2] = {0, 0};
};

// Shared arithmetic for rows and columns. isVertical tells which way the children are stacked and
// axis which size is being worked on, so the two are independent: axis 1 with isVertical true runs
// along a column, while axis 1 with isVertical false runs across a row.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool reverseArrangement = false;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    // Returns its three results through mn, pref and flex. control and expand are parameters
    // because the width and height flags are separate fields, and the caller picks the pair for
    // its axis.
    void GetChildSizes(RectTransform* child, int axis, bool control, bool expand, float& mn, float& pref, float& flex) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    // The base step runs before CalcAlongAxis. LayoutGroup overrides the horizontal calculation
    // alone, so the vertical one below has no base step to call.
    void CalculateLayoutInputHorizontal() override { LayoutGroup::CalculateLayoutInputHorizontal(); CalcAlongAxis(0, false); }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

// Differs from the horizontal group just in passing true for isVertical; a change to the shared
// functions affects both.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override { LayoutGroup::CalculateLayoutInputHorizontal(); CalcAlongAxis(0, true); }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    // Both passes use the same routine, told by the axis which one is running.
    void SetLayoutHorizontal() override { SetCells(0); }
    void SetLayoutVertical() override { SetCells(1); }

private:
    void SetCells(int axis);
};

class ContentSizeFitter : public Component, public ILayoutController {
public:
    // The modes are chosen per axis, and both start as Unconstrained, so a newly added fitter has
    // no fit selected until one is set.
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

private:
    void Fit(int axis);
};

class LayoutRebuilder {
public:
    // Runs the layout pass over this rect's subtree now.
    static void ForceRebuildLayoutImmediate(RectTransform* root);
};

}  // namespace engine
