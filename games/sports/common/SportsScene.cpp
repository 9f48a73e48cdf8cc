#include "games/sports/common/SportsScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "hub/widgets/SceneKit.h"

namespace MultiplayerGames::Sports {

engine::GameObject* Block(const std::string& name, engine::Transform* parent, engine::Vector3 at, engine::Vector2 size,
                          engine::Color color, int order, const std::string& picture) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetPosition(at);
    SceneKit::AddSprite(go, SceneKit::WorldShape(engine::ShapeKind::Rectangle, color, size.y, picture, engine::Color::clear(),
                                                 size.x / size.y),
                        order);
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
