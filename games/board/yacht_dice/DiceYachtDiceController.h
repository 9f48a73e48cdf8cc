#pragma once
// One of the five dice: rolls (freely or towards a forced face), holds between rolls, and reads
// its value from the face picture it ends on.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
class Image;
class Transform;
}  // namespace engine

namespace MultiplayerGames {

class DiceYachtDiceController : public engine::Component {
public:
    // Roll animation: a new face every step until the roll time has passed, then the result.
    static constexpr float kRollDuration = 2;
    static constexpr float kRollStep = 0.1f;
    static constexpr int kMaxHeld = 4;

    engine::Ref<engine::Image> imgDice;
    bool isStopRoll = false;
    engine::Ref<engine::GameObject> outLine;
    int clickCount = 0;
    bool isDoneFirstRoll = false;
    int score = 0;
    engine::Ref<engine::AudioSource> rollDice;

    void OnClickDice();
    // True when at least four dice under `parent` are held.
    static bool CheckStopRollCount(engine::Transform* parent);
    void SetDefaultState();
    void RollDice();
    void RollDiceAI(int targetScore);
    void HandleShowScore(const std::string& spriteName);
    void HandleToShowColumn();

    // The animation of a free roll, and of a forced one (a target outside 1..6 keeps the last face).
    engine::Routine RollDiceEffect();
    engine::Routine RollDiceEffectAI(int targetScore);

private:
    engine::Routine Animate(bool forced, int targetScore);
    void ShowRandomFace();
};

}  // namespace MultiplayerGames
