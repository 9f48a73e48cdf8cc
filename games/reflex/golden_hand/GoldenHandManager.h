#pragma once
// Golden hand: the lid variant of last sashimi. One piece lies on a table that does not turn,
// each side has one hand, and a lid covers the piece for a random 4 to 8 s at the start of every
// wave; a stroke that arrives while the lid is on is a foul that blocks its side for 2 s. The
// first side to 5 wins. Here the upper half (world y > 0, the `p1` fields) is PLAYER_1, blue,
// and the computer against a person; the lower half is PLAYER_2, red.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioSource;
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace MultiplayerGames {

class GoldenHandManager : public engine::Component {
public:
    static constexpr const char* kLidOnColor = "#753E3E";
    static constexpr const char* kLidOffColor = "#301A32";

    int stickLayer = 0;  // layer mask
    int foodLayer = 0;   // layer mask
    engine::Ref<engine::Camera> camera;
    float pickTime = 0.3f;
    engine::Ref<engine::Transform> player1PickPosition, player2PickPosition;
    float pickArea = 0.6f;
    int p1Score = 0;  // the upper side's pieces
    int p2Score = 0;  // the lower side's pieces
    engine::Ref<engine::Transform> spinTable;
    float spinTableSpeed = 0;  // the table does not turn here
    std::array<engine::Ref<engine::Transform>, 1> p1Stick, p2Stick;
    std::array<engine::Vector3, 1> p1StickOriginalPos{}, p2StickOriginalPos{};
    float getFoodTime = 0.5f;
    engine::Vector3 sushiFlyPos;
    engine::Ref<engine::Transform> sushiStore;
    std::array<engine::Ref<engine::Transform>, 1> sushis;
    std::array<engine::Vector3, 1> sushiOriginalPos{};
    std::array<engine::Quaternion, 1> sushiOriginalRot{};
    float delayNewWaveTime = 2;
    bool canGetFood = false;
    int winScore = 5;
    bool isOver = false;
    float sushiMissingRatio = 0.2f;
    float minSpeed = 0.5f, currentSpeed = 1;
    bool wailtFood = false;
    bool playWithBot = false;
    engine::Ref<engine::Transform> trigerToGetFood;  // unused here
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::GameObject> lid;
    engine::Ref<engine::AudioSource> failAudio;
    float timer = 0, delay = 0;
    bool isStunPlayer1 = true, isStunPlayer2 = true;
    engine::TweenPtr shakeTween;
    bool isStunPlayer = true;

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
    void AiRandomGet();

    // The lid comes off: the background turns "#301A32" and strokes catch again.
    void LiftLid();
    // Strokes count only while the hub's game plays (not under the pause dialog) and outside
    // count-downs and refills.
    bool CanStrike() const;

private:
    enum class Side { Upper, Lower, Computer };
    void Strike(Side side);
    void Arrive(Side side);
    void StartChoice();
    void SetBackground(const char* hex);
    void ScheduleLid();
};

}  // namespace MultiplayerGames
