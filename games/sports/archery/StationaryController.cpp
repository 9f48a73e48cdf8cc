/*
 * Remembers where the scene's own arrows lay, then lays a fresh set on those places for each round
 * and hands the arrows out one by one. Start has to run before Generate: until the children have
 * been counted, Generate makes no arrows.
 */
#include "games/sports/archery/StationaryController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace MultiplayerGames::Archery {

void StationaryController::Start() {
    arrowCountInSet = transform()->childCount();
    positions.clear();
    rotations.clear();
    const std::vector<engine::Transform*> children = transform()->children();
    for (engine::Transform* child : children) {
        positions.push_back(child->position());
        rotations.push_back(child->rotation());
    }
    for (engine::Transform* child : children) engine::Destroy(child->gameObject());
}

void StationaryController::Generate() {
    for (const auto& a : arrows)
        if (engine::GameObject* go = a.get()) engine::Destroy(go);
    arrows.clear();
    index = 0;
    for (int i = 0; i < arrowCountInSet; ++i) {
        const auto at = static_cast<size_t>(i);
        engine::GameObject* go = engine::Instantiate(arrow, positions[at], rotations[at], transform());
        if (go) arrows.emplace_back(go);
    }
}

engine::GameObject* StationaryController::GetAnArrow() {
    while (index < static_cast<int>(arrows.size())) {
        engine::GameObject* go = arrows[static_cast<size_t>(index++)].get();
        // An arrow destroyed since Generate is passed over, so if the first is gone the second is
        // returned.
        if (!go) continue;
        go->transform()->SetParent(nullptr, true);
        go->transform()->SetRotation(engine::Quaternion::identity());
        return go;
    }
    return nullptr;
}

}  // namespace MultiplayerGames::Archery
