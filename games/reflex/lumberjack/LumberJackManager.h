#pragma once
// The lumberjack level manager: the count-down, the computer's seat and the result. Its list
// holds red's seat first (the computer's against it), then blue's.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace MultiplayerGames {

class PlayerLumberJackController;

class LumberJackManager : public engine::Component {
public:
    static inline engine::Ref<LumberJackManager> Instances;

    bool playWithBot = false;
    bool isOver = false;
    std::vector<engine::Ref<PlayerLumberJackController>> lumberJackControllers;

    void Awake() override;
    // The seat with the strictly highest score wins, the earlier one on a tie.
    void DeclareGameWinner1();
};

}  // namespace MultiplayerGames
