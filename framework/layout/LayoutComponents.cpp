/*
 * Carries sizes and settings from engine objects into the layout functions and writes the results
 * back to transforms, rectangles and bodies. The responsive groups share one path: GroupInput
 * collects the common inputs, the group adds its own, and ApplyLayout places the children. A
 * component that does not find the engine object it needs changes nothing. Scroll positions are
 * shared between objects through a static map.
 */
#include "framework/layout/LayoutComponents.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/scheduling/Watchers.h"
#include "framework/utils/Supporter.h"

namespace Orvex {

namespace {
engine::Vector2 ScreenPixels() { return {static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)}; }

layout::Padding PaddingOf(const engine::LayoutGroup& g) {
    return {static_cast<float>(g.padding.left), static_cast<float>(g.padding.right), static_cast<float>(g.padding.top),
            static_cast<float>(g.padding.bottom)};
}

// The inputs every responsive group passes the same way.
template <class Input, class Group>
Input GroupInput(const Group& g) {
    // The count comes from the same child list that ApplyLayout walks, so cell i belongs to child
    // i.
    Input in;
    engine::Rect own = g.rectTransform()->rect();
    in.width = own.width;
    in.height = own.height;
    in.padding = PaddingOf(g);
    in.count = static_cast<int>(g.rectChildren().size());
    in.cellRatio = g.cellRatio;
    in.isRelative = g.isRelative;
    return in;
}
}  // namespace

// --- SpriteStretcher

void SpriteStretcher::Awake() {
    // The sign of order picks the moment: negative stretches here, zero in Start, and a positive
    // value that many frames after Start.
    if (order < 0) Stretch();
}

void SpriteStretcher::Start() {
    if (order == 0) Stretch();
    else if (order > 0) {
        engine::Ref<SpriteStretcher> self(this);
        LWatcher::ScheduleFrames([self] {
            if (self) self->Stretch();
        }, order);
    }
}

void SpriteStretcher::Stretch() {
    auto* sr = GetComponent<engine::SpriteRenderer>();
    engine::Camera* cam = engine::Camera::main();
    if (!sr || !cam) return;
    engine::Vector3 e = sr->bounds().extents;
    const engine::Vector2 screen = ScreenPixels();
    // the camera's own view, which is not the screen's shape when the camera draws into part of it
    const auto [viewW, viewH] = Supporter::GetCameraOrthographicSize(cam);
    layout::StretchInput in;
    in.halfExtents = {e.x, e.y};
    in.view = {viewW, viewH};
    in.screenPixels = screen;
    in.percentage = percentage;
    in.preserveAspect = preserveAspect;
    in.mode = preserveAspectMode;
    in.widthPadding = widthPadding;
    in.heightPadding = heightPadding;
    auto f = layout::StretchFactors(in);
    if (!f) return;
    engine::Vector3 s = transform()->localScale();
    // The factors multiply the current scale, so a scale of 2 with a factor of 1.5 becomes 3; z is
    // kept.
    transform()->SetLocalScale({s.x * f->x, s.y * f->y, s.z});
}

// --- BackGroundToPosition

void BackGroundToPosition::Start() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam || engine::Screen::height <= 0) return;
    engine::Vector3 p = transform()->position();
    // An orthographic size of 5 on a 1920 by 1080 screen puts x at about 8.89; y and z are kept.
    p.x = cam->effectiveOrthographicSize() * static_cast<float>(engine::Screen::width) / static_cast<float>(engine::Screen::height);
    transform()->SetPosition(p);
}

// --- VelocityLimiter

void VelocityLimiter::Start() {
    body = GetComponent<engine::Rigidbody2D>();
    // Written as a negated test so that NaN is refused too; a zero or negative limit means no
    // limiting at all.
    if (!body || !(maxVelocity > 0)) return;
    engine::Ref<VelocityLimiter> self(this);
    LWatcher::RunMeEveryNFrames([self] {
        // The body may go before this component does, so both references are tested on every run.
        // maxVelocity is read anew each time, so a later change takes effect.
        if (!self || !self->body) return;
        self->body->SetVelocity(layout::LimitVelocity(self->body->velocity(), self->maxVelocity));
    }, 1, true);
}

// --- SafeAreaSetter

void SafeAreaSetter::Awake() {
    auto* rt = dynamic_cast<engine::RectTransform*>(transform());
    if (!rt) return;
    auto* scaler = transform()->root()->gameObject()->GetComponent<engine::CanvasScaler>();
    // The canvas size comes from the scaler's settings; without it the insets could not be
    // converted from pixels.
    if (!scaler) return;
    auto [cw, ch] = Supporter::GetCanvasReferencedSize(scaler->referenceResolution.x, scaler->referenceResolution.y,
                                                       scaler->matchWidthOrHeight);
    rt->SetAnchors({0, 0}, {1, 1});
    layout::Insets in = layout::SafeAreaInsets(engine::Screen::safeArea, ScreenPixels(), {cw, ch}, top, bottom, left, right);
    // Insets as offsets from the stretched parent edges.
    rt->SetOffsetMin({in.left, in.bottom});
    // The upper right corner moves inward by negative amounts: a top inset of 40 gives a y of -40.
    rt->SetOffsetMax({-in.right, -in.top});
}

// --- ScrollingPositionCacher

std::map<std::string, float>& ScrollingPositionCacher::vPs() {
    // One map serves all instances, so two scroll views whose objects have the same name share one
    // position.
    static std::map<std::string, float> positions;
    return positions;
}

float ScrollingPositionCacher::Restore(const std::string& name) {
    auto it = vPs().find(name);
    // Remember stores whatever it is given, so a NaN is replaced here before it can reach the
    // scroll view.
    if (it == vPs().end() || std::isnan(it->second)) return vPs()[name] = 1;
    return it->second;
}

void ScrollingPositionCacher::Start() {
    scrollView = GetComponent<engine::ScrollRect>();
    if (scrollView) scrollView->SetVerticalNormalizedPosition(Restore(gameObject()->name()));
}

void ScrollingPositionCacher::OnDisable() {
    // scrollView is set in Start, so being disabled before that stores nothing.
    if (scrollView) Remember(gameObject()->name(), scrollView->verticalNormalizedPosition());
}

void ScrollingPositionCacher::Remember(const std::string& name, float verticalNormalizedPosition) {
    vPs()[name] = verticalNormalizedPosition;
}

// --- InvertPreferSize

engine::RectTransform* InvertPreferSize::Own() {
    if (!rect_) rect_ = dynamic_cast<engine::RectTransform*>(transform());
    return rect_.get();
}

void InvertPreferSize::SetLayoutHorizontal() {
    if (horizontalFitMode == FitMode::Unconstrained || !horizontalTarget || !Own()) return;
    float p = engine::LayoutUtility::GetPreferredSize(Own(), 0);
    // The size measured on this object goes to another one: a preferred width of 120 with an
    // offset of 16 makes the target 136 wide.
    horizontalTarget->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, p + widthSizeOffset);
}

void InvertPreferSize::SetLayoutVertical() {
    if (verticalFitMode == FitMode::Unconstrained || !verticalTarget || !Own()) return;
    float p = engine::LayoutUtility::GetPreferredSize(Own(), 1);
    verticalTarget->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, p + heightSizeOffset);
}

// --- Responsive layouts

void ResponsiveLayoutGroup::ApplyLayout(const layout::LayoutResult& r) {
    // Stops at the shorter of the two lists. A result without cells moves no child but can still
    // set the size, which ResponsiveVerticalLayout relies on.
    const auto& children = rectChildren();
    for (size_t i = 0; i < children.size() && i < r.cells.size(); ++i) {
        SetChildAlongAxis(children[i], 0, r.cells[i].x, r.cells[i].w);
        SetChildAlongAxis(children[i], 1, r.cells[i].y, r.cells[i].h);
    }
    if (r.width) rectTransform()->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, *r.width);
    if (r.height) rectTransform()->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, *r.height);
}

void ResponsiveHorizontalLayout::CalculateLayoutInputVertical() {
    auto in = GroupInput<layout::HorizontalInput>(*this);
    in.spacing = spacing;
    in.maxSpacing = maxSpacing;
    in.minSpacing = minSpacing;
    in.autoFitWidth = autoFitWidth;
    in.adaptiveSpacing = adaptiveSpacing;
    in.isCenter = isCenter;
    layout::LayoutResult r = layout::Horizontal(in);
    // With nothing to lay out, spacing and hS keep their last values.
    if (!r.applied) return;
    // An adaptive result overwrites the configured spacing, which stays replaced if
    // adaptiveSpacing is switched off later.
    spacing = r.spacing;
    hS = r.hS;
    ApplyLayout(r);
}

void ResponsiveVerticalLayout::CalculateLayoutInputVertical() {
    auto in = GroupInput<layout::VerticalInput>(*this);
    in.spacing = spacing;
    in.autoFitHeight = autoFitHeight;
    // Applied or not: with no cells it only takes on the fitted height.
    layout::LayoutResult r = layout::Vertical(in);
    hS = r.hS;
    ApplyLayout(r);
}

void ResponsiveGridLayout::CalculateLayoutInputVertical() {
    auto in = GroupInput<layout::GridInput>(*this);
    in.hSpacing = hSpacing;
    in.vSpacing = vSpacing;
    in.columns = columns;
    in.rows = rows;
    in.autoFitHeight = autoFitHeight;
    in.dependHeight = dependHeight;
    in.autoCenter = autoCenter;
    layout::LayoutResult r = layout::Grid(in);
    // Unlike the vertical group, an empty grid keeps its size, because this returns before
    // ApplyLayout.
    if (!r.applied) return;
    hS = r.hS;
    vS = r.vS;
    ApplyLayout(r);
}

}  // namespace Orvex
