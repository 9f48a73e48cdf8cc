#pragma once
// A seat's woodcutter: three poses (idle, chopping, stunned) on the side it chops from, the
// seat's score, and the computer's chopping rhythm.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "hub/game/types/GameTypes.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace MultiplayerGames {

class TreeLumberJack;

class PlayerLumberJackController : public engine::Component {
public:
    static constexpr float kScoreDelay = 0.05f;

    std::vector<engine::Ref<engine::GameObject>> listAction;  // 0 idle, 1 chopping, 2 stunned
    std::vector<engine::Prefab> listObjEffect;
    bool isStun = false;
    float posIdle = 0, posCut = 0, posStun = 0;
    int score = 0;
    int winScore = 100;
    Player player = Player::PLAYER_1;
    engine::Ref<engine::Transform> listEffect;

    // Shows exactly the pose `idAction`.
    void HandleCallAction(int idAction);
    void ChangePosPlayer(bool isLeft);
    void UpdateScoreP();
    // Against the computer: chops this seat's tree on a random side at a rhythm drawn once.
    void HandleAi();
};

}  // namespace MultiplayerGames
