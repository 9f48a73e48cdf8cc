/*
 * Holds the helpers for a stroke at the table: a press becomes a world height, a sphere test finds
 * a piece, and the piece flies off or the camera shakes. The functions keep no state of their own;
 * the shake's handle and a piece's home placement belong to the caller.
 */
#include "games/reflex/common/SushiTable.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweening.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/SceneKit.h"

namespace MultiplayerGames::SushiTable {

void ForEachPress(const std::function<void(float x, float y)>& press) {
    const auto& touches = engine::Input::touches();
    if (!touches.empty()) {
        // The callback runs once per touch, each frame it lasts, so a caller wanting one stroke
        // per press has to guard against repeats.
        for (const engine::Touch& t : touches) press(t.position.x, t.position.y);
    } else if (engine::Input::GetMouseButton(0)) {
        const engine::Vector3 m = engine::Input::mousePosition();
        press(m.x, m.y);
    }
}

std::optional<float> HitY(float x, float y, int stickLayer) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return std::nullopt;
    const engine::Ray ray = cam->ScreenPointToRay({x, y, 0});
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray.origin, ray.direction, hit, engine::Mathf::Infinity, stickLayer)) return std::nullopt;
    return hit.point.y;
}

engine::Transform* PieceInReach(engine::Vector3 centre, float radius, int foodLayer, const engine::Transform* store) {
    for (engine::Collider* c : engine::Physics::OverlapSphere(centre, radius, foodLayer))
        if (c->transform()->parent() == store) return c->transform();
    return nullptr;
}

void FlyAway(engine::Transform* piece, engine::Vector3 target, float time) {
    engine::Ref<engine::GameObject> go(piece->gameObject());
    engine::DOMove(piece, target, time)->OnComplete([go] {
        if (go) go->SetActive(false);
    });
    engine::DOLocalRotate(piece, {0, 0, 360}, time, engine::RotateMode::FastBeyond360);
}

void ShakeCamera(engine::TweenPtr& shake, engine::Component* owner) {
    if (shake) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    engine::Ref<engine::Component> alive(owner);
    // A raw pointer to the caller's handle, written when the shake ends. `shake` must therefore be
    // a member of `owner`, or live at least as long, since only the owner's life is checked.
    engine::TweenPtr* handle = &shake;
    shake = engine::DOShakePosition(cam->transform(), 0.1f, 0.2f, 30, 0, false, true)->OnComplete([alive, handle] {
        if (alive) *handle = nullptr;
    });
}

void Regrow(engine::Transform* piece, engine::Vector3 position, engine::Quaternion rotation, engine::Transform* store) {
    // Ends a flight still under way, which would otherwise go on moving the piece after it is put
    // back.
    engine::DOKill(piece);
    piece->SetPosition(position);
    piece->SetLocalRotation(rotation);
    piece->gameObject()->SetActive(true);
    piece->SetParent(store, true);
    piece->SetLocalScale({0, 0, 0});
    engine::DOScale(piece, 1.f, 0.5f);
}

void SetStrength(float& sushiMissingRatio, float& currentSpeed) {
    switch (GameManager::aIDifficulty()) {
        case AIDifficulty::EASY: sushiMissingRatio = 0.5f; currentSpeed = 3; break;
        case AIDifficulty::MEDIUM: sushiMissingRatio = 0.4f; currentSpeed = 2; break;
        case AIDifficulty::HARD: sushiMissingRatio = 0.2f; currentSpeed = 1; break;
    }
}

std::vector<engine::SpritePtr> Pictures(float unitsHigh) {
    struct Kind {
        const char* name;
        engine::Color fill;
    } kinds[] = {{"Salmon", {0.98f, 0.55f, 0.35f, 1}},
                 {"Tuna", {0.85f, 0.2f, 0.28f, 1}},
                 {"Egg", {0.98f, 0.85f, 0.3f, 1}},
                 {"Maki", {0.12f, 0.25f, 0.15f, 1}}};
    std::vector<engine::SpritePtr> out;
    for (const Kind& k : kinds)
        out.push_back(SceneKit::WorldShape(engine::ShapeKind::RoundedRectangle, k.fill, unitsHigh, std::string("Sushi/") + k.name,
                                           {1, 1, 1, 1}, 1.3f));
    return out;
}

}  // namespace MultiplayerGames::SushiTable
