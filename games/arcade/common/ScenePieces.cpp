/*
 * Builds arcade scene objects in code from SceneKit shapes and the hub's theme colours, and runs
 * their brief effects. EffectPicture makes the kind of object an effect template is built from,
 * while SpawnEffect copies a template into the scene and schedules the copy's removal.
 */
#include "games/arcade/common/ScenePieces.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "hub/effects/TweenStore.h"
#include "hub/theme/Theme.h"
#include "hub/widgets/SceneKit.h"

namespace BriskoGames {

namespace Kit = MultiplayerGames::SceneKit;

// The seat number is cast straight to the hub's player enum, so seats have to be numbered in that
// enum's order.
engine::Color SeatColor(int seat) {
    return MultiplayerGames::Theme::GetColor(static_cast<MultiplayerGames::Player>(seat));
}

engine::GameObject* AddBlock(const std::string& name, engine::Vector2 at, engine::Vector2 size, engine::Color color,
                             int order, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition({at.x, at.y, 0});
    go->transform()->SetLocalScale({size.x, size.y, 1});
    // The shape is drawn white at unit size and gets its colour from the renderer and its size
    // from the transform's scale, so blocks of different looks can share one picture name.
    // Children of a block inherit that scale.
    Kit::AddShape(go, engine::ShapeKind::Rectangle, engine::Color::white(), 1, order, "Arcade/Block")->color = color;
    return go;
}

engine::Text* AddSeatScore(const std::string& name, engine::Transform* canvas, engine::Vector2 size, engine::Vector2 pos,
                           int seat, bool top, int fontSize, engine::Color textColor) {
    engine::RectTransform* label = Kit::Rect(name, canvas, size, pos);
    if (top) Kit::FaceTop(label);
    // The plate is near-white with a dark outline, and the seat's colour is laid on as the image's
    // tint.
    Kit::AddImage(label, Kit::Shape(engine::ShapeKind::RoundedRectangle, engine::Color(1, 1, 1, 0.85f),
                                    engine::Color(0.1f, 0.1f, 0.12f, 1), size, "Arcade/ScorePlate"),
                  SeatColor(seat));
    return Kit::AddText(label, "0", fontSize, textColor);
}

engine::GameObject* EffectPicture(const std::string& name, engine::ShapeKind kind, engine::Color color, float size,
                                  int order) {
    engine::GameObject* go = engine::GameObject::Create(name);
    Kit::AddSprite(go, Kit::WorldShape(kind, color, size, "Arcade/" + name), order);
    return go;
}

void SpawnEffect(const engine::Prefab& effect, engine::Vector3 at, float life) {
    if (!effect) return;
    // The copy is put at z 0 whatever depth the caller's point has.
    if (engine::GameObject* go = engine::Instantiate(effect, {at.x, at.y, 0}, engine::Quaternion::identity()))
        engine::Destroy(go, life);
}

void ShakeMainCamera() {
    if (engine::Camera* cam = engine::Camera::main()) TweenStore::DShakePosition(cam->transform(), 0.2f, 1, 30, 40);
}

}  // namespace BriskoGames
