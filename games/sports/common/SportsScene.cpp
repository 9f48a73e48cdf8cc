#include "games/sports/common/SportsScene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "hub/widgets/SceneKit.h"

namespace MultiplayerGames::Sports {

namespace {
constexpr float kMaxPictureSide = 2048;
constexpr int kMinPictureSide = 4;
constexpr float kThinSide = 8;  // pixels across a thin line's picture
}  // namespace

engine::GameObject* Block(const std::string& name, engine::Transform* parent, engine::Vector3 at, engine::Vector2 size,
                          engine::Color color, int order, const std::string& picture) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetPosition(at);
    engine::ShapeSpec spec = SceneKit::WorldSpec(engine::ShapeKind::Rectangle, color, size.y, engine::Color::clear(), size.x / size.y);
    // a picture is 4 to 2048 pixels wide: a long flat line is drawn fewer pixels high and a tall
    // thin one more, so each keeps its length and its width
    if (spec.aspect * static_cast<float>(spec.pixels) > kMaxPictureSide)
        spec.pixels = std::max(kMinPictureSide, static_cast<int>(kMaxPictureSide / spec.aspect));
    else if (spec.aspect * static_cast<float>(spec.pixels) < kThinSide)
        spec.pixels = std::min(static_cast<int>(kMaxPictureSide), static_cast<int>(std::ceil(kThinSide / spec.aspect)));
    SceneKit::AddSprite(go, engine::Sprites::Shape(spec, picture), order);
    return go;
}

void ForEachPointer(const std::function<void(engine::Vector2)>& point) {
    const auto& touches = engine::Input::touches();
    if (!touches.empty()) {
        for (const engine::Touch& t : touches) point(t.position);
    } else if (engine::Input::GetMouseButton(0)) {
        const engine::Vector3 m = engine::Input::mousePosition();
        point({m.x, m.y});
    }
}

}  // namespace MultiplayerGames::Sports
