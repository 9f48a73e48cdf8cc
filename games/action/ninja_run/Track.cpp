/*
 * Keeps the camera level with the race leader and the shurikens spinning.
 */
#include "games/action/ninja_run/Track.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "games/action/ninja_run/PlayerController.h"
#include "games/action/ninja_run/SceneValues.h"
#include "games/action/ninja_run/rules/NinjaRules.h"

namespace MultiplayerGames::NinjaRun {

void CameraController::LateUpdate() {
    std::vector<float> runners;
    if (character)
        for (int i = 0; i < character->childCount(); ++i) {
            engine::Transform* t = character->GetChild(i);
            auto* p = t->GetComponent<PlayerController>();
            // Runners already out are skipped; when none remain the list is empty and CameraX
            // leaves the camera where it is.
            if (p && !p->destroyed) runners.push_back(t->position().x);
        }
    const engine::Vector3 at = transform()->position();
    x = CameraX(at.x, runners);
    transform()->SetPosition({x, at.y, at.z});
}

// Each loop adds another 180 degrees to the last at an even speed, so the star never snaps back. A
// loop of 0.7 to 1.2 s makes about 257 to 150 degrees a second.
void ShurikenController::Start() {
    engine::DOLocalRotate(transform(), {0, 0, kShurikenTurn}, engine::Random::Range(kShurikenTurnMin, kShurikenTurnMax),
                          engine::RotateMode::FastBeyond360)
        ->SetRelative()
        ->SetEase(engine::Ease::Linear)
        ->SetLoops(-1, engine::LoopType::Incremental);
}

}  // namespace MultiplayerGames::NinjaRun
