#pragma once
// The zombie duel's level manager: both walls' health, their shake and the result, 1 s late.
#include "engine/core/Object.h"
#include "framework/base/UBehavior.h"

namespace engine {
class Transform;
}

namespace MultiplayerGames::Zombies {

class ZombiesLM : public Orvex::UBehavior<ZombiesLM> {
public:
    int p1Health = 20, p2Health = 20;
    engine::Ref<engine::Transform> topWall, bottomWall;

    void Start() override;
    // A zombie reached that side's wall.
    void Hit(bool isPlayer2Hit);
};

}  // namespace MultiplayerGames::Zombies
