#pragma once
// Last sashimi: a turning table carries four pieces of sushi between two pairs of chopsticks.
// A tap on one's own half sends that side's chopsticks down; a piece within reach of the side's
// pick point when they arrive is taken. Emptying the table refills it after a pause and a new
// count-down; the first side to 10 wins. The world line y = 0 divides the halves: `p1` fields
// belong to the upper half (PLAYER_2, the computer against it), `p2` fields to the lower half
// (PLAYER_1).
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

namespace MultiplayerGames {

class LastSashimi : public engine::Component {
public:
    int stickLayer = 0;  // layer mask
    int foodLayer = 0;   // layer mask
    float pickTime = 0.25f;
    engine::Ref<engine::Transform> player1PickPosition, player2PickPosition;
    float pickArea = 0.5f;
    int p1Score = 0;  // the upper side's pieces
    int p2Score = 0;  // the lower side's pieces
    engine::Ref<engine::Transform> spinTable;
    float spinTableSpeed = 4;
    std::array<engine::Ref<engine::Transform>, 2> p1Stick, p2Stick;
    std::array<engine::Vector3, 2> p1StickOriginalPos{}, p2StickOriginalPos{};
    float getFoodTime = 0.5f;
    engine::Vector3 sushiFlyPos;
    engine::Ref<engine::Transform> sushiStore;
    std::array<engine::Ref<engine::Transform>, 4> sushis;
    std::array<engine::Vector3, 4> sushiOriginalPos{};
    std::array<engine::Quaternion, 4> sushiOriginalRot{};
    float delayNewWaveTime = 1;
    bool canGetFood = false;
    int winScore = 10;
    bool isOver = false;
    float sushiMissingRatio = 0.2f;
    float minSpeed = 0.5f, currentSpeed = 1;
    bool wailtFood = false;
    bool playWithBot = false;
    engine::Ref<engine::Transform> trigerToGetFood;
    engine::Ref<engine::AudioSource> audioSource;
    engine::TweenPtr shakeTween;

    void Start() override;
    void Update() override;

    void RollTable();
    void GetSushiByStick();
    void RaycastChopsticks(float x, float y);
    void P1GetFood();
    void P2GetFood();
    void EatThis(engine::Transform* piece, engine::Vector3 target);
    bool isAteTotalSushi() const;
    void ShakeCamera();
    engine::Routine SetNewWave(float delay);
    engine::Routine ChoiceAiMove();
    void AiGetFood();
    void AiRandomGet();

    // Strokes and the computer move only while the hub's game is playing (not under the pause
    // dialog) and, apart from the person's own half, only outside count-downs and refills.
    bool CanStrike() const;

private:
    struct Stroke {
        bool upper = true;
        std::array<engine::Vector3, 2> to{};
        float downTime = 0, backTime = 0;
        engine::Ref<engine::Transform> centre;
        float radius = 0;
        bool computer = false;
    };
    void Strike(const Stroke& s);
    void Catch(const Stroke& s);
    void StartChoice();
    void StopTable();
};

}  // namespace MultiplayerGames
