#pragma once
// The spin war level manager: bouts of two tops on a round table. A top that falls off scores for
// the other seat once it has shrunk away; both are then put back and a count-down starts the next
// bout. More than 3 points win.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace MultiplayerGames {

class SpinWarController : public engine::Component {
public:
    static inline engine::Ref<SpinWarController> Instances;
    static constexpr int kFrameRate = 60;
    static constexpr float kChaseAfter = 1;
    static constexpr float kResetSeconds = 0.2f;
    static constexpr float kTopScale = 0.2f;
    static constexpr const char* kBlueTop = "Human1";

    bool isStartGame = false;
    bool isStartMove = false;
    bool isCheckedTrigger = false;
    bool isEndGame = false;
    engine::Ref<engine::Transform> player1, player2;
    int p1Score = 0, p2Score = 0;
    int winScore = 3;

    void Start() override;
    // The top of that name has fallen.
    void HandleScorePlayer(const std::string& namePlayer);
    void SetNewWave();

private:
    void BeginBout();
};

}  // namespace MultiplayerGames
