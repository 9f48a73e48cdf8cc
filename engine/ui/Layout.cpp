/*
 * Measures UI elements and places them inside layout groups. A rebuild handles the horizontal axis
 * completely before the vertical one: sizes are worked out from the leaves up, then fitters and
 * groups set rects from the root down. Groups gather their children in the horizontal calculation
 * and keep that list and the totals for the later steps, so setting without calculating first
 * works on old figures. Child positions are counted from the left or top edge and turned into
 * anchored positions in one place.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// With equal priorities the larger value wins, so 100 and 80 give 100. A negative value means the
// component has no say, and with no component left the size is 0.
float Get(RectTransform* r, int axis, int which) {
    // which: 0 min, 1 preferred, 2 flexible. Highest priority with a value >= 0 wins.
    float best = which == 2 ? 0.f : 0.f;
    int bestPri = -1000000;
    bool any = false;
    for (auto& c : r->gameObject()->components()) {
        if (!c->IsAlive() || !c->enabled()) continue;
        auto* e = dynamic_cast<ILayoutElement*>(c.get());
        if (!e) continue;
        if (auto* le = dynamic_cast<LayoutElement*>(c.get()); le && le->ignoreLayout) continue;
        float v = which == 0 ? (axis == 0 ? e->minWidth() : e->minHeight())
                 : which == 1 ? (axis == 0 ? e->preferredWidth() : e->preferredHeight())
                              : (axis == 0 ? e->flexibleWidth() : e->flexibleHeight());
        if (v < 0) continue;
        int p = e->layoutPriority();
        if (p > bestPri) { bestPri = p; best = v; any = true; }
        else if (p == bestPri && v > best) best = v;
    }
    return any ? best : 0.f;
}
// Children marked this way are skipped by their parent's group and keep the place they have.
bool IgnoresLayout(RectTransform* r) {
    auto* le = r->GetComponent<LayoutElement>();
    return le && le->enabled() && le->ignoreLayout;
}
}  // namespace

float LayoutUtility::GetMinSize(RectTransform* r, int axis) { return Get(r, axis, 0); }
// Never less than the minimum, even when an element reports a smaller preferred size.
float LayoutUtility::GetPreferredSize(RectTransform* r, int axis) { return std::max(Get(r, axis, 0), Get(r, axis, 1)); }
float LayoutUtility::GetFlexibleSize(RectTransform* r, int axis) { return Get(r, axis, 2); }

RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

// Takes direct, active children in hierarchy order. An inactive child therefore leaves no gap.
void LayoutGroup::CollectChildren() {
    rectChildren_.clear();
    for (Transform* t : transform()->children()) {
        auto* r = dynamic_cast<RectTransform*>(t);
        if (!r || !r->gameObject()->activeInHierarchy() || IgnoresLayout(r)) continue;
        rectChildren_.push_back(r);
    }
}

void LayoutGroup::CalculateLayoutInputHorizontal() { CollectChildren(); }

void LayoutGroup::SetLayoutInputForAxis(float mn, float pref, float flex, int axis) {
    totalMin_[axis] = mn;
    totalPreferred_[axis] = pref;
    totalFlexible_[axis] = flex;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment);
    // The anchors are numbered row by row, three to a row: value 5 has column 2 and row 1, giving
    // 1 across and 0.5 down.
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float required) const {
    float withPad = required + (axis == 0 ? padding.horizontal() : padding.vertical());
    float available = axis == 0 ? rectTransform()->rect().width : rectTransform()->rect().height;
    // With a width of 200, 10 of padding each side and 100 required, 80 is left over; centred, the
    // content starts at 10 + 40 = 50. When the content is too big the surplus is negative, and
    // centred content sticks out on both sides.
    float surplus = available - withPad;
    return (axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* c, int axis, float pos, float size) {
    Vector2 mn = c->anchorMin(), mx = c->anchorMax();
    // Both anchors are brought to the left or top edge first, because sizeDelta equals the size
    // only while they coincide. The other axis is untouched.
    if (axis == 0) { mn.x = mx.x = 0; } else { mn.y = mx.y = 1; }
    c->SetAnchors(mn, mx);
    Vector2 sd = c->sizeDelta();
    // A negative size leaves the child's own size alone.
    if (size >= 0) {
        if (axis == 0) sd.x = size; else sd.y = size;
        c->SetSizeDelta(sd);
    }
    float s = axis == 0 ? sd.x : sd.y;
    Vector2 ap = c->anchoredPosition();
    // `pos` names the child's edge but anchoredPosition its pivot. Downward distances are negative
    // as y points up: pos 10, height 40 and pivot 0.5 give -30.
    if (axis == 0) ap.x = pos + s * c->pivot().x;
    else ap.y = -pos - s * (1 - c->pivot().y);
    c->SetAnchoredPosition(ap);
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* c, int axis, bool control, bool expand, float& mn, float& pref,
                                                    float& flex) const {
    // A size the group does not control is both minimum and preferred, so the child is never
    // squeezed.
    if (!control) {
        mn = axis == 0 ? c->sizeDelta().x : c->sizeDelta().y;
        pref = mn;
        flex = 0;
    } else {
        mn = LayoutUtility::GetMinSize(c, axis);
        pref = LayoutUtility::GetPreferredSize(c, axis);
        flex = LayoutUtility::GetFlexibleSize(c, axis);
    }
    // Force expand gives even a rigid child one share of the spare room.
    if (expand) flex = std::max(flex, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float tMin = pad, tPref = pad, tFlex = 0;
    // True for the axis across the group's direction. There the largest child decides; along the
    // direction the children add up.
    bool other = isVertical != (axis == 1);
    const auto& kids = rectChildren();
    for (RectTransform* c : kids) {
        float mn, pref, flex;
        GetChildSizes(c, axis, control, expand, mn, pref, flex);
        if (other) {
            tMin = std::max(mn + pad, tMin);
            tPref = std::max(pref + pad, tPref);
            tFlex = std::max(flex, tFlex);
        } else {
            tMin += mn + spacing;
            tPref += pref + spacing;
            tFlex += flex;
        }
    }
    // The loop added a gap after each child, one too many. Sizes 50 and 30 with spacing 10 and
    // padding 20 come to 110.
    if (!other && !kids.empty()) {
        tMin -= spacing;
        tPref -= spacing;
    }
    tPref = std::max(tMin, tPref);
    SetLayoutInputForAxis(tMin, tPref, tFlex, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    Rect r = rectTransform()->rect();
    float size = axis == 0 ? r.width : r.height;
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float align = GetAlignmentOnAxis(axis);
    bool other = isVertical != (axis == 1);
    float inner = size - (axis == 0 ? padding.horizontal() : padding.vertical());
    // A copy, so that reversing leaves the collected order as it was for the next axis.
    std::vector<RectTransform*> kids = rectChildren();
    if (reverseArrangement) std::reverse(kids.begin(), kids.end());
    if (other) {
        for (RectTransform* c : kids) {
            float mn, pref, flex;
            GetChildSizes(c, axis, control, expand, mn, pref, flex);
            // The child's slot is the room inside the padding, held between its minimum and
            // preferred size. With 180 inside, a minimum of 20 and a preferred size of 60 it gets
            // 60; if flexible, 180.
            float req = std::clamp(inner, mn, flex > 0 ? size : pref);
            float start = GetStartOffset(axis, req);
            if (control) SetChildAlongAxis(c, axis, start, req);
            else {
                // The child keeps its size and is aligned within its slot, which force expand can
                // make larger than the child.
                float own = axis == 0 ? c->sizeDelta().x : c->sizeDelta().y;
                SetChildAlongAxis(c, axis, start + (req - own) * align);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding.left : padding.top;
    float mult = 0;
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        // Nobody takes the spare room, so the whole run is aligned in it. Padding is taken off the
        // total because GetStartOffset adds it again.
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - (axis == 0 ? padding.horizontal() : padding.vertical()));
        else
            mult = surplus / GetTotalFlexibleSize(axis);
    }
    float lerp = 0;
    // How far the children get from minimum to preferred: totals of 100 and 200 in a size of 150
    // give 0.5, so a child of 20 to 60 gets 40. Equal totals are left out to avoid dividing by
    // zero.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        lerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (RectTransform* c : kids) {
        float mn, pref, flex;
        GetChildSizes(c, axis, control, expand, mn, pref, flex);
        // Spare room comes on top by share: 60 over a total flex of 3 gives a child with flex 2
        // another 40.
        float cs = Mathf::LerpUnclamped(mn, pref, lerp) + flex * mult;
        if (control) SetChildAlongAxis(c, axis, pos, cs);
        else {
            float own = axis == 0 ? c->sizeDelta().x : c->sizeDelta().y;
            SetChildAlongAxis(c, axis, pos + (cs - own) * align);
        }
        // Moves on by the slot, not by the child's own size.
        pos += cs + spacing;
    }
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int n = static_cast<int>(rectChildren().size());
    int minCols, prefCols;
    // The count is given when columns are fixed. Fixed rows divide the children among them, with
    // 0.001 taken off so that rounding cannot add a column. Free grids prefer a near square: 10
    // children ask for 4 columns.
    if (constraint == Constraint::FixedColumnCount) minCols = prefCols = constraintCount;
    else if (constraint == Constraint::FixedRowCount) minCols = prefCols = static_cast<int>(std::ceil(n / static_cast<float>(constraintCount) - 0.001f));
    else { minCols = 1; prefCols = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))); }
    SetLayoutInputForAxis(padding.horizontal() + (cellSize.x + spacing.x) * minCols - spacing.x,
                          padding.horizontal() + (cellSize.x + spacing.x) * prefCols - spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int n = static_cast<int>(rectChildren().size());
    int minRows;
    if (constraint == Constraint::FixedColumnCount) minRows = static_cast<int>(std::ceil(n / static_cast<float>(constraintCount) - 0.001f));
    else if (constraint == Constraint::FixedRowCount) minRows = constraintCount;
    else {
        // Relies on the width set in the horizontal pass. At 200 wide, with cells of 50, spacing
        // 10 and no padding, 3 columns fit, so 10 children need 4 rows. The added spacing stands
        // for the last column's missing gap, and 0.001 lets an exact fit count.
        float w = rectTransform()->rect().width;
        int cols = std::max(1, static_cast<int>(std::floor((w - padding.horizontal() + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        minRows = static_cast<int>(std::ceil(n / static_cast<float>(cols)));
    }
    float space = padding.vertical() + (cellSize.y + spacing.y) * minRows - spacing.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetCells(int axis) {
    const auto& kids = rectChildren();
    int n = static_cast<int>(kids.size());
    if (n == 0) return;
    Rect r = rectTransform()->rect();
    int cx = 1, cy = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cx = std::max(1, constraintCount);
        if (n > cx) cy = n / cx + (n % cx > 0 ? 1 : 0);
    } else if (constraint == Constraint::FixedRowCount) {
        cy = std::max(1, constraintCount);
        if (n > cy) cx = n / cy + (n % cy > 0 ? 1 : 0);
    } else {
        // A cell step of zero or less would break the division, so the count becomes practically
        // unlimited and is cut down to the children below.
        cx = cellSize.x + spacing.x <= 0 ? 1 << 30 : std::max(1, static_cast<int>(std::floor((r.width - padding.horizontal() + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        cy = cellSize.y + spacing.y <= 0 ? 1 << 30 : std::max(1, static_cast<int>(std::floor((r.height - padding.vertical() + spacing.y + 0.001f) / (cellSize.y + spacing.y))));
    }
    int cornerX = static_cast<int>(startCorner) % 2, cornerY = static_cast<int>(startCorner) / 2;
    int perMain, ax, ay;
    if (startAxis == Axis::Horizontal) {
        perMain = cx;
        // Columns and rows really occupied, so that alignment works on the visible block: room for
        // 5 columns but 3 children gives 3 by 1.
        ax = std::clamp(cx, 1, n);
        ay = std::clamp(cy, 1, static_cast<int>(std::ceil(n / static_cast<float>(perMain))));
    } else {
        perMain = cy;
        ay = std::clamp(cy, 1, n);
        ax = std::clamp(cx, 1, static_cast<int>(std::ceil(n / static_cast<float>(perMain))));
    }
    Vector2 req{ax * cellSize.x + (ax - 1) * spacing.x, ay * cellSize.y + (ay - 1) * spacing.y};
    Vector2 start{GetStartOffset(0, req.x), GetStartOffset(1, req.y)};
    for (int i = 0; i < n; ++i) {
        int px, py;
        // With 3 to a line, child 4 lands in column 1 of row 1.
        if (startAxis == Axis::Horizontal) { px = i % perMain; py = i / perMain; }
        else { px = i / perMain; py = i % perMain; }
        // Other start corners mirror the cell within the occupied block: of 3 columns, 0 becomes
        // 2.
        if (cornerX == 1) px = ax - 1 - px;
        if (cornerY == 1) py = ay - 1 - py;
        if (axis == 0) SetChildAlongAxis(kids[i], 0, start.x + (cellSize.x + spacing.x) * px, cellSize.x);
        else SetChildAlongAxis(kids[i], 1, start.y + (cellSize.y + spacing.y) * py, cellSize.y);
    }
}

void ContentSizeFitter::Fit(int axis) {
    FitMode m = axis == 0 ? horizontalFit : verticalFit;
    if (m == FitMode::Unconstrained) return;
    auto* r = dynamic_cast<RectTransform*>(transform());
    if (!r) return;
    // Goes through the same utility as the groups, so it takes in any layout element on this
    // object, including a group's totals.
    float s = m == FitMode::MinSize ? LayoutUtility::GetMinSize(r, axis) : LayoutUtility::GetPreferredSize(r, axis);
    r->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, s);
}

namespace {
// Lists parents before their children, the order placing needs; read backwards it is the order
// measuring needs. A child without a RectTransform ends its branch.
void Collect(RectTransform* r, std::vector<RectTransform*>& out) {
    if (!r->gameObject()->activeInHierarchy()) return;
    out.push_back(r);
    for (Transform* c : r->children())
        if (auto* rc = dynamic_cast<RectTransform*>(c)) Collect(rc, out);
}
template <typename F>
void Each(RectTransform* r, F f) {
    for (auto& c : r->gameObject()->components())
        if (c->IsAlive() && c->enabled()) f(c.get());
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root) return;
    std::vector<RectTransform*> order;
    Collect(root, order);
    // Width is finished throughout the tree before any height is measured, since wrapped text and
    // free grids get their height from their width.
    for (int axis = 0; axis < 2; ++axis) {
        // Children first: a group's totals are made from its children's figures.
        for (auto it = order.rbegin(); it != order.rend(); ++it)
            Each(*it, [&](Component* c) {
                if (auto* e = dynamic_cast<ILayoutElement*>(c)) axis == 0 ? e->CalculateLayoutInputHorizontal() : e->CalculateLayoutInputVertical();
            });
        // Parents first: a group sets its children's sizes before those children place their own.
        for (RectTransform* r : order) {
            // fitters size the object itself before groups place its children
            Each(r, [&](Component* c) {
                if (auto* f = dynamic_cast<ContentSizeFitter*>(c)) axis == 0 ? f->SetLayoutHorizontal() : f->SetLayoutVertical();
            });
            Each(r, [&](Component* c) {
                // Fitters are controllers too and have already run for this object.
                if (dynamic_cast<ContentSizeFitter*>(c)) return;
                if (auto* l = dynamic_cast<ILayoutController*>(c)) axis == 0 ? l->SetLayoutHorizontal() : l->SetLayoutVertical();
            });
        }
    }
}

}  // namespace engine
