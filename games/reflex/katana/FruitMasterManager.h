#pragma once
// Ruvid Azavaz: one item lies between two katanas, a fruit or a bomb, its picture re-rolled
// every 6 s. A side's tap swings its katana through it: a fruit scores 1, a bomb costs 1 (never
// below 0) and blocks the side that cut it for 2 s. First to 10 wins. Blue (player 1) holds the
// upper half; against the computer the computer is blue and a person's taps up there do nothing.
#include <array>
#include <functional>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

namespace MultiplayerGames {

class FruitMasterManager : public engine::Component {
public:
    static inline engine::Ref<FruitMasterManager> Instances;
    static constexpr float kStunSeconds = 2;
    static constexpr float kScoreDelay = 0.4f;

    int stickLayer = 0;  // layer mask of the two halves' tap zones
    int p1Score = 0, p2Score = 0;
    int winScore = 10;
    engine::Ref<engine::Transform> spinTable;
    std::array<engine::Ref<engine::Transform>, 1> p1Stick, p2Stick;
    bool canGetFood = false;
    bool isOver = false;
    float sushiMissingRatio = 0.2f;
    float minSpeed = 0.5f, currentSpeed = 1;
    bool wailtFood = false;
    bool playWithBot = false;
    engine::Ref<engine::AudioSource> audioSource, failAudio;
    engine::Ref<engine::Transform> listOfCutFruit;
    engine::AnimationClipPtr katanaBlue, katanaBlueBomb, katanaRed, katanaRedBomb;
    float timer = 0, delay = 0;
    bool isStunPlayer1 = true, isStunPlayer2 = true, isStunPlayer = true;
    engine::TweenPtr shakeTween;

    void Start() override;
    void Update() override;

    // A swing of either side at the current item.
    void P1Swing();
    void P2Swing();
    // A katana's trigger met an item: a cut by the upper (player 1) or the lower side.
    void Cut(engine::GameObject* item, bool byPlayer1);
    void ShakeCamera();
    void StopTable();
    void SetRandomDelay();
    engine::Routine ChoiceAiMove();
    void AiRandomGet();
    // Taps count while the hub's game plays, after the count-down, until the end.
    bool CanAct() const;

private:
    void RaycastKatana(float x, float y);
    void Swing(engine::Transform* stick, const engine::AnimationClipPtr& fruit, const engine::AnimationClipPtr& bomb);
    void Block(bool player1);
};

// The item holder: rolls its items' pictures when the scene starts and every `timeThreshold`.
class ListObject : public engine::Component {
public:
    static inline engine::Ref<ListObject> Instances;
    std::vector<engine::SpritePtr> sprites;  // 0-2 fruits, 3-5 bombs
    int randomIndex = -1;
    bool isRandomComplete = false;
    float timeThreshold = 6;
    float timeSinceLastChange = 0;
    bool isSpwanBomb = false;

    void Start() override;
    void Update() override;
    // A new picture on the next frame.
    void Roll();
    static bool IsBomb(int index) { return index >= 3; }

private:
    void RollNow();
};

// The holder of cut items: clears the cut one and brings a new item 2 to 3.5 s later.
class ListOfCutFruit : public engine::Component {
public:
    static inline std::vector<std::function<void()>> onCutFruit;
    static void RaiseCutFruit();
    std::vector<engine::SpritePtr> sprites;  // cut pictures by item index
    bool isWaitingDestroy = false;
    engine::Prefab fruitOrBomb;
    engine::Ref<engine::Transform> itemHolder;

    void OnEnable() override;
    void OnDisable() override;
    void OnCut();

private:
    engine::Routine Clear();
};

// On each katana's trigger area.
class KatanaFruitMaster : public engine::Component {
public:
    bool isPlayer1 = false;
    engine::Ref<engine::GameObject> efPlayer1, efPlayer2;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

// On an item: the cut picture and the half that flies off.
class Fruit : public engine::Component {
public:
    engine::Ref<engine::GameObject> flyFruit;
    std::vector<engine::SpritePtr> sprites;
    void ShowCut(int index, bool byPlayer1);
};

}  // namespace MultiplayerGames
