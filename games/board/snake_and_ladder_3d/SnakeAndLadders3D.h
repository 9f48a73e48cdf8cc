#pragma once
// A 3D snakes and ladders for two pawns that stands apart from the hub: the player on turn swipes
// to throw a physics die into a walled tray, the face that rests on top moves the pawn hop by hop
// along the board's nodes, and a milestone (a ladder's foot or a snake's head) glides it on. The
// first pawn to land exactly on the last square wins; nothing is reported to the hub.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UIEvent.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Image;
class Material;
class MeshRenderer;
class Rigidbody;
class Text;
class Transform;
struct Collision;
}  // namespace engine

namespace SnakeAndLadders {

class MapManager : public engine::Component {
public:
    static constexpr int kMaps = 5;
    engine::Ref<engine::Transform> nodesHolder;
    std::vector<engine::Vector3> nodesPos;
    std::vector<engine::Ref<engine::GameObject>> maps;
    std::array<std::vector<int>, kMaps> mapMileStones;
    std::vector<int> mileStones;
    int chosenMap = -1;

    void Awake() override;
    // The positions of the next `steps` squares after `current` (steps clamped to those left).
    std::vector<engine::Vector3> GetPath(int current, int steps) const;
    engine::Vector3 GetPosition(int square) const;
    // The milestone's target square, or 0.
    int CheckMilestones(int square) const;
    int SquareCount() const { return static_cast<int>(nodesPos.size()); }
};

class playerMove;

class Dice : public engine::Component {
public:
    // Reading waits this long after a throw, then polls the rest at this interval.
    static constexpr float kFirstWait = 2;
    static constexpr float kPollWait = 0.475f;
    static constexpr float kRestSpeedSquared = 1e-10f;
    // Lying flat: the top face within about 2.5 degrees of straight up.
    static constexpr float kFlatCosine = 0.999f;
    // A die still moving this long after its throw is set down and read.
    static constexpr float kGiveUpAfter = 10;
    static constexpr float kComputerDelay = 1.5f;
    static constexpr float kShowFaceAfter = 1.5f;
    static constexpr float kRaiseResultAfter = 0.5f;

    engine::Ref<engine::Rigidbody> rb;
    bool isRolling = false;
    float minDragToRoll = 80;
    engine::Vector3 firstTouch, lastTouch;
    engine::Vector2 minMaxForceForward{10, 14};
    engine::Vector2 minMaxForceUp{6, 9};
    engine::Vector3 minMaxToqueForce{12, 12, 12};
    engine::Vector3 originalDicePos;
    engine::Quaternion originalDiceRot;
    int point = 1;
    int playerNumber = 0;
    int currenPlayer = 1;
    std::shared_ptr<engine::Material> redDiceMaterial, blueDiceMaterial;
    static inline engine::UIEvent<int> OnResultRollingPlayer1, OnResultRollingPlayer2;
    int vsPlayer = 0;
    bool diceSound = false;
    engine::Ref<engine::GameObject> tutorialArrow;
    // The height of the die's centre when it lies flat on the tray's floor.
    float restHeight = 2;

    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& c) override;

    void Pvp(int value) { vsPlayer = value; }
    void OnNextTurn();
    static void SoftPlayersStandingOnSamePosition(const std::vector<engine::Ref<playerMove>>& all, int square);
    // The face on top: 1 + the index of the highest marker (the earlier one on a tie).
    int ReadTopFace() const;
    // At rest and lying flat on a face.
    bool RestsFlat() const;
    // Turns the highest face straight up and lays the die still on the floor where it is.
    void SetDown();
    void Throw();
    engine::Routine ReadResult();
    bool ComputerOnTurn() const { return currenPlayer == 2 && vsPlayer == 0; }

private:
    engine::Routine ComputerThrow();
    void ApplyMaterial();
    int listener_ = -1;
    bool pressed_ = false;
};

class playerMove : public engine::Component {
public:
    static constexpr float kJumpPower = 1.5f;
    static constexpr float kFrameMoveTime = 1.2f;
    static constexpr float kFrameMoveWait = 1.5f;
    static constexpr float kFrameMilestoneTime = 0.9f;
    static constexpr float kMilestoneWait = 1;

    engine::Ref<MapManager> mapManager;
    float moveTime = 0.35f;
    float teleportTime = 0.04f;
    int currenPos = 0;
    int numberSteps = 0;
    int totalSteps = 0;
    int playerIndex = 1;
    engine::Ref<engine::GameObject> flag;

    static inline std::vector<engine::Ref<playerMove>> totalPlayerMove;
    static inline engine::Vector3 originalLocalScale{1, 1, 1};
    static inline bool isWinning = false;
    static inline engine::UIEvent<> OnCompleteMoving;
    // Statics outlive the scene: a new game starts them over.
    static void ResetShared();

    void Awake() override;
    void OnDestroy() override;
    void MoveByDice(int result);
    engine::Transform* Model() const;
    bool isWalking() const { return walking_; }

private:
    engine::Routine Walk(int result);
    int listener_ = -1;
    bool walking_ = false;
};

class UIManager : public engine::Component {
public:
    static inline engine::Ref<UIManager> instance;
    engine::Ref<engine::Text> bigScore;
    std::vector<engine::Ref<engine::Transform>> playerStateBoard;
    std::vector<engine::Ref<engine::Text>> playerCurrentPosText;
    engine::Ref<engine::Image> player1DiceFace, player2DiceFace;
    std::vector<engine::SpritePtr> diceFaces;

    void Awake() override;
    void Start() override;
    void ShowDiceResult(int result);
    void SetDiceFaceUI(int player, int result);
    void UpdatePlayerPosUI(int player, int square);
    void MakeBigerToPlayerBoard(int player);
    void ResetPlayerBoard();
    void ShowGameOver(int player);
};

class CameraManager : public engine::Component {
public:
    static inline engine::Ref<CameraManager> instance;
    engine::Vector3 zoomOffset{0, 0, -8};
    engine::Vector3 originalPos;
    void Awake() override;
    void Start() override;
    void LookAtTwoPosition(engine::Vector3 a, engine::Vector3 b, int steps, float seconds);
    void ResetCameraPos();
};

class SoundManager : public engine::Component {
public:
    static inline engine::Ref<SoundManager> Instance;
    engine::Ref<engine::AudioSource> EffectsSource, MusicSource;
    std::shared_ptr<engine::AudioClip> Jump, Throw, Dice, KeepMove, Win, PointShow;
    void Awake() override;
    // The music, when the scene has one, starts here when the player's music setting is on.
    void Start() override;
    // Both play only when the player's sound setting is on (asked when the clip starts).
    void Play(const std::shared_ptr<engine::AudioClip>& clip);
    void PlayDelay(const std::shared_ptr<engine::AudioClip>& clip, float seconds);
};

// Turns its object to face the same way as the main camera.
class UILookAtCamera : public engine::Component {
public:
    void LateUpdate() override;
};

}  // namespace SnakeAndLadders
