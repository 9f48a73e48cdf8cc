/*
 * Builds one coloured rectangle as its own object, placed in world space and stretched through its
 * local scale.
 */
#include "games/action/common/Block.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "hub/widgets/SceneKit.h"

namespace MultiplayerGames::Arena {

engine::GameObject* Block(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size,
                          engine::Color color, int order, const std::string& look) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetPosition({at.x, at.y, 0});
    go->transform()->SetLocalScale({size.x, size.y, 1});
    // The shape is made white and tinted afterwards, so blocks of different colours can ask for
    // the same `look`.
    SceneKit::AddShape(go, engine::ShapeKind::Rectangle, engine::Color::white(), 1, order, look)->color = color;
    return go;
}

}  // namespace MultiplayerGames::Arena
