#pragma once
// A cloud that drifts across the sky behind the game: each pass takes 25 to 29 whole seconds
// from its spawn anchors to its target anchors, then starts again from the spawn.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace MultiplayerGames::StrengthTest {

class CloudStrengTest : public engine::Component {
public:
    static constexpr int kMinPass = 25, kMaxPass = 29;

    engine::Vector2 posMinSpawn, posMaxSpawn, posMinTarget, posMaxTarget;

    void Start() override { HandleMoveToTarget(); }
    void HandleMoveToTarget();
};

}  // namespace MultiplayerGames::StrengthTest
