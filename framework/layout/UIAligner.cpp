/*
 * Turns up to eight text expressions into the position, size and offsets of a UI rectangle. Awake
 * and Start choose the moment from the sign of order, and both lead to Align, which gathers
 * canvas, parent and sprite sizes as text, pastes them into the expressions, evaluates these and
 * then writes the rectangle. SetStringParameters goes the other way and writes the current
 * placement as fractions of the canvas size.
 */
#include "framework/layout/UIAligner.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/base/Contemplator.h"
#include "framework/layout/ExpressionEvaluator.h"
#include "framework/layout/LayoutMath.h"
#include "framework/scheduling/Watchers.h"

namespace Orvex {

namespace {

// Invariant decimal text that reads back to the same float.
std::string Invariant(float v) {
    // printf spells NaN differently across platforms; the fixed text matches the default texts in
    // Values.
    if (std::isnan(v)) return "NaN";
    char buf[32];
    // Nine significant digits identify a float: 0.1f becomes "0.100000001".
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
    return buf;
}

bool Blank(const std::string& s) {
    // isspace is undefined for negative char values, hence unsigned char. An empty string counts
    // as blank.
    for (unsigned char c : s)
        if (!std::isspace(c)) return false;
    return true;
}

engine::Vector2 SpritePixels(const engine::Image* image) {
    const engine::SpritePtr& s = image ? image->activeSprite() : engine::SpritePtr();
    // Without a sprite both axes are NaN, which Set turns into the text "NaN" for sw and sh.
    if (!s) return {std::nanf(""), std::nanf("")};
    // Extents are half sizes: 0.5 units at 100 pixels per unit gives 100 pixels.
    engine::Vector3 e = s->bounds().extents;
    return {2 * e.x * s->pixelsPerUnit(), 2 * e.y * s->pixelsPerUnit()};
}

engine::RectTransform* CanvasRect(engine::GameObject* g) {
    // The walk starts at the object itself, so the nearest canvas wins.
    for (engine::Transform* t = g->transform(); t; t = t->parent())
        if (t->gameObject()->GetComponent<engine::Canvas>()) return dynamic_cast<engine::RectTransform*>(t);
    return nullptr;
}

}  // namespace

void UIAligner::Values::Set(const char* name, float v) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (std::string(kNames[i]) == name) text[i] = Invariant(v);
}

std::string UIAligner::Substitute(const std::string& expression, const Values& values) {
    std::string s = expression;
    for (size_t i = 0; i < kNames.size(); ++i) {
        const std::string name = kNames[i];
        // The search resumes behind the inserted text. Number texts and "NaN" contain none of the
        // names, so later passes leave earlier insertions alone: "(cw) * (0.5)" with cw 1920
        // becomes "(1920) * (0.5)".
        for (size_t at = s.find(name); at != std::string::npos; at = s.find(name, at + values.text[i].size()))
            s.replace(at, name.size(), values.text[i]);
    }
    return s;
}

std::optional<float> UIAligner::Eval(const std::string& expression, std::string* error) {
    std::optional<double> v = ExpressionEvaluator::Evaluate(expression, {}, error);
    if (!v) return std::nullopt;
    return static_cast<float>(*v);
}

void UIAligner::Awake() {
    if (order < 0) Align();
}

void UIAligner::Start() {
    if (order == 0) Align();
    else if (order > 0) {
        // The component may be gone before the frames have passed, so the callback holds a Ref and
        // checks it.
        engine::Ref<UIAligner> self(this);
        LWatcher::ScheduleFrames([self] {
            if (self) self->Align();
        }, order);
    }
}

bool UIAligner::Align() {
    // A call after a finished alignment stops here, because Align ends by destroying the
    // component.
    if (!engine::IsAlive(this) || IsDestroyPending()) return true;
    Contemplator::Verbose("UIAligner: Aligning " + gameObject()->name());
    auto* own = dynamic_cast<engine::RectTransform*>(transform());
    engine::RectTransform* canvas = CanvasRect(gameObject());
    if (own && canvas) {
        Values values;
        values.Set("cw", canvas->sizeDelta().x);
        values.Set("ch", canvas->sizeDelta().y);
        if (auto* parent = dynamic_cast<engine::RectTransform*>(own->parent())) {
            engine::Rect pr = parent->rect();
            values.Set("pw", pr.width);
            values.Set("ph", pr.height);
            engine::Vector2 d = layout::FitInside(SpritePixels(parent->gameObject()->GetComponent<engine::Image>()),
                                                  {pr.width, pr.height});
            values.Set("dw", d.x);
            values.Set("dh", d.y);
        }
        engine::Vector2 s = SpritePixels(GetComponent<engine::Image>());
        values.Set("sw", s.x);
        values.Set("sh", s.y);

        // Read before the first write, so a blank expression keeps the value its axis had before
        // alignment.
        const engine::Vector2 pos = own->anchoredPosition(), size = own->sizeDelta();
        const engine::Vector2 omin = own->offsetMin(), omax = own->offsetMax();
        // The order matters: indices 0-1, 2-3, 4-5 and 6-7 are the x and y pairs of the four
        // setters below.
        std::string* exprs[8] = {&posX, &posY, &width, &height, &left, &bottom, &right, &top};
        std::optional<float> v[8];
        for (int i = 0; i < 8; ++i) {
            if (Blank(*exprs[i])) continue;
            std::string err;
            v[i] = Eval(Substitute(*exprs[i], values), &err);
            if (!v[i]) {
                Contemplator::E("UIAligner: can't evaluate \"" + *exprs[i] + "\" on " + gameObject()->name() + ": " +
                                err);
                // No setter has run yet, so one bad expression leaves the whole rectangle
                // untouched.
                return false;
            }
        }
        if (v[0] || v[1]) own->SetAnchoredPosition({v[0].value_or(pos.x), v[1].value_or(pos.y)});
        if (v[2] || v[3]) own->SetSizeDelta({v[2].value_or(size.x), v[3].value_or(size.y)});
        if (v[4] || v[5]) own->SetOffsetMin({v[4].value_or(omin.x), v[5].value_or(omin.y)});
        // right and top are insets: the offset is their negation.
        if (v[6] || v[7]) own->SetOffsetMax({v[6] ? -*v[6] : omax.x, v[7] ? -*v[7] : omax.y});
    }
    engine::Destroy(this);
    return true;
}

void UIAligner::ClearStringParameters() { posX = posY = width = height = top = bottom = left = right = ""; }

void UIAligner::SetStringParameters() {
    auto* own = dynamic_cast<engine::RectTransform*>(transform());
    engine::RectTransform* canvas = CanvasRect(gameObject());
    if (!own || !canvas) return;
    const float cw = canvas->sizeDelta().x, ch = canvas->sizeDelta().y;
    if (cw == 0 || ch == 0) return;  // no ratio to write
    // The parentheses keep a negative ratio a separate operand, as in "(cw) * (-0.25)".
    auto w = [](float r) { return "(cw) * (" + Invariant(r) + ")"; };
    auto h = [](float r) { return "(ch) * (" + Invariant(r) + ")"; };
    // With a canvas 1000 wide, an x of 250 is stored as "(cw) * (0.25)", which Align turns back
    // into 250 on the same canvas.
    posX = w(own->anchoredPosition().x / cw);
    width = w(own->sizeDelta().x / cw);
    left = w(own->offsetMin().x / cw);
    // Negated to mirror Align: an offsetMax x of -250 is stored as a right inset of 0.25 of the
    // width.
    right = w(-own->offsetMax().x / cw);
    posY = h(own->anchoredPosition().y / ch);
    height = h(own->sizeDelta().y / ch);
    bottom = h(own->offsetMin().y / ch);
    top = h(-own->offsetMax().y / ch);
}

}  // namespace Orvex
