#pragma once
// Small builders for the interface objects that scene builders place by hand: a rect child at an
// anchor, a stretched child, images, labels and buttons. Sizes are pixels of the 1080 x 1920
// reference screen the playing canvas is scaled from.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace MultiplayerGames::UiBuild {

// A child rect of `size` at `pos` from the anchor point `anchor` of its parent.
engine::RectTransform* Child(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                             engine::Vector2 size, engine::Vector2 pos = {});
// A child rect that covers its parent.
engine::RectTransform* Stretch(const std::string& name, engine::Transform* parent);
// A rounded plate picture of `size` (`label` drawn into it when given; no edge when `outline` is clear).
engine::SpritePtr Plate(engine::Color fill, engine::Vector2 size, const std::string& label = "",
                        engine::Color outline = engine::Color(0.09f, 0.1f, 0.14f, 1));
// An image that lets pointers through (a button's own image is made hittable by AddButton).
engine::Image* AddImage(engine::RectTransform* rt, engine::SpritePtr sprite,
                        engine::Color color = engine::Color::white());
// A centred single-line label that lets pointers through.
engine::Text* AddText(engine::RectTransform* rt, const std::string& text, int size, engine::Color color);
// A button on the rect's image (an image is added when it has none), calling `onClick`.
engine::Button* AddButton(engine::RectTransform* rt, std::function<void()> onClick);
// A plate button of `size` with `label` drawn into its picture; `onClick` may be empty (a
// component on the button binds itself).
engine::Button* PlateButton(const std::string& name, engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 size,
                            engine::Vector2 pos, const std::string& label, engine::Color fill,
                            std::function<void()> onClick = nullptr);
// A screen canvas root scaled from the reference screen, at sorting order `order`.
engine::RectTransform* ScreenCanvas(const std::string& name, int order = 0);
// The rect's centre in screen pixels (what a test taps).
engine::Vector2 ScreenCenter(const engine::RectTransform* rt);
// The rect in screen pixels (turned rects give their bounds).
engine::Rect ScreenRect(const engine::RectTransform* rt);

}  // namespace MultiplayerGames::UiBuild
