/*
 * Builds interface objects in layers: a rect comes first, then an image or text on it, then a
 * button that uses the image as its hit area. Stretch and PlateButton only combine the smaller
 * builders, so a change to Child or AddImage reaches them too. Nothing is remembered between
 * calls; each builder hands back the piece it made for the caller to adjust. The last two
 * functions go the other way and read a placed rect's corners back.
 */
#include "hub/widgets/UiBuild.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"

namespace MultiplayerGames::UiBuild {

engine::RectTransform* Child(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                             engine::Vector2 size, engine::Vector2 pos) {
    // Created with a RectTransform as its transform, which is what makes the static cast below
    // valid.
    engine::GameObject* g = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    auto* rt = static_cast<engine::RectTransform*>(g->transform());
    // With both anchors on one point, the size delta is the rect's full size.
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

engine::RectTransform* Stretch(const std::string& name, engine::Transform* parent) {
    engine::RectTransform* rt = Child(name, parent, {0, 0}, {0, 0});
    // Anchors on opposite corners make the size delta relative to the parent's size, so zero
    // covers it exactly.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    return rt;
}

engine::SpritePtr Plate(engine::Color fill, engine::Vector2 size, const std::string& label, engine::Color outline) {
    engine::ShapeSpec s;
    s.kind = engine::ShapeKind::RoundedRectangle;
    s.color = fill;
    // A 660 x 160 plate gets aspect 4.125 and 160 pixels; size.y must not be zero, and its
    // fraction is dropped.
    s.aspect = size.x / size.y;
    s.pixels = static_cast<int>(size.y);
    s.label = label;
    s.outline = outline;
    return engine::Sprites::Shape(s);
}

engine::Image* AddImage(engine::RectTransform* rt, engine::SpritePtr sprite, engine::Color color) {
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    image->raycastTarget = false;
    return image;
}

engine::Text* AddText(engine::RectTransform* rt, const std::string& text, int size, engine::Color color) {
    auto* t = rt->gameObject()->AddComponent<engine::Text>();
    t->text = text;
    t->fontSize = size;
    t->color = color;
    t->alignment = engine::TextAnchor::MiddleCenter;
    t->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    t->verticalOverflow = engine::VerticalWrapMode::Overflow;
    // Tags in the text are shown as typed instead of styling it.
    t->supportRichText = false;
    t->raycastTarget = false;
    return t;
}

engine::Button* AddButton(engine::RectTransform* rt, std::function<void()> onClick) {
    engine::GameObject* go = rt->gameObject();
    auto* image = go->GetComponent<engine::Image>();
    if (!image) image = go->AddComponent<engine::Image>();
    // AddImage turned this off, so it has to be set on a found image as well as a new one.
    image->raycastTarget = true;
    auto* button = go->AddComponent<engine::Button>();
    button->targetGraphic = image;
    // An empty function is not added, because calling an empty std::function throws.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    return button;
}

engine::Button* PlateButton(const std::string& name, engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 size,
                            engine::Vector2 pos, const std::string& label, engine::Color fill, std::function<void()> onClick) {
    engine::RectTransform* rt = Child(name, parent, anchor, size, pos);
    AddImage(rt, Plate(fill, size, label));
    return AddButton(rt, std::move(onClick));
}

engine::RectTransform* ScreenCanvas(const std::string& name, int order) {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>(name);
    root->AddComponent<engine::Canvas>()->sortingOrder = order;
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    scaler->matchWidthOrHeight = 0.5f;  // half width, half height: the same size on wider and taller screens
    return static_cast<engine::RectTransform*>(root->transform());
}

engine::Vector2 ScreenCenter(const engine::RectTransform* rt) {
    engine::Vector3 c[4];
    rt->GetWorldCorners(c);
    // Corners 0 and 2 are opposite, so their midpoint is the centre even when the rect is turned.
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

engine::Rect ScreenRect(const engine::RectTransform* rt) {
    engine::Vector3 c[4];
    rt->GetWorldCorners(c);
    // Starts from a real corner, not zero, which would pull the bounds to the screen's origin.
    // Turned by 180 degrees, corner 0 may be (200, 80) and corner 2 (100, 40); the result still
    // runs from (100, 40) to (200, 80).
    float x0 = c[0].x, y0 = c[0].y, x1 = c[0].x, y1 = c[0].y;
    for (const engine::Vector3& p : c) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return engine::Rect::MinMaxRect(x0, y0, x1, y1);
}

}  // namespace MultiplayerGames::UiBuild
