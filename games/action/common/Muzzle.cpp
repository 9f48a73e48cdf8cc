#include "games/action/common/Muzzle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "framework/pooling/ObjectPooler.h"

namespace MultiplayerGames::Shots {

engine::GameObject* FireFromMuzzle(const std::string& pool, const engine::Transform* gun, const engine::Transform* muzzle, float speed) {
    if (!gun || !muzzle) return nullptr;
    engine::GameObject* shot = Orvex::ObjectPooler::GetNextGameObject(pool);
    if (!shot) return nullptr;
    const engine::Vector3 from = muzzle->position();
    shot->transform()->SetPosition(from);
    shot->SetActive(true);
    const engine::Vector3 way = (from - gun->position()).normalized();
    // the body goes there at once, not at the next step, so the shot starts at the muzzle
    if (auto* rb = shot->GetComponent<engine::Rigidbody2D>()) {
        rb->SetPosition({from.x, from.y});
        rb->SetVelocity(engine::Vector2{way.x, way.y} * speed);
    }
    return shot;
}

}  // namespace MultiplayerGames::Shots
