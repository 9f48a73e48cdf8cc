#pragma once
// The voice runner: blue has three runs, then red (a person, or the computer) up to three, each
// at most 60 s; the best run of each side counts. The manager keeps the turns, the run clock,
// the bests and hearts, places stage pieces ahead of the runner from a pool, and hands the
// result to the hub.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace engine {
class Animator;
class GameObject;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace engine

namespace VoiceRunner {

class ScrollingObject;

class ChickenScreamGameManager : public engine::Component {
public:
    static inline engine::Ref<ChickenScreamGameManager> _instance;
    static constexpr int kRunSeconds = 60;
    static constexpr int kFirstPool = 10;
    static constexpr int kMorePool = 5;
    static constexpr const char* kAchievementKeys[5] = {"unlockedAch1", "unlockedAch2", "unlockedAch3", "unlockedAch4", "unlockedAch5"};

    engine::Ref<engine::Text> scoreUi, topScoreUi, scoreUiRed;
    int maxScoreRed = 0;
    int score = 0;
    bool GameOver = true;
    bool isBluePlayer = false;
    bool isShowedResult = false;
    bool playWithBot = false;
    int turnCount = 0;
    int countdownTime = kRunSeconds;
    engine::Coroutine countdownRoutine, randomForceRoutine, spawnerRoutine;
    std::vector<engine::Ref<engine::GameObject>> listHeart;
    int currentHeartIndex = 0;
    std::vector<engine::Prefab> m_stageTemplates;
    engine::Ref<engine::Transform> m_stageParentGroup;
    engine::Ref<engine::Transform> m_SpanwerTrigger;
    std::vector<engine::Ref<engine::GameObject>> m_stageSpawnPool, m_stageSpawnPoolUsed;
    float m_distanceRan = 0;
    float lastDist = 0;
    float distIn = 3;
    engine::Ref<engine::SpriteRenderer> bgRenderer;
    std::vector<engine::SpritePtr> bgSprites;
    engine::Ref<engine::Animator> panelDetail;
    bool show = true;
    bool unlockedAch1 = false, unlockedAch2 = false, unlockedAch3 = false, unlockedAch4 = false, unlockedAch5 = false;
    // the scrollers stop when a run ends: each run starts them again
    std::vector<engine::Ref<ScrollingObject>> scrollers;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Reset();
    void HandleShowResult();
    void PreCreate(int num);
    engine::Routine StartGame();
    engine::Routine CountdownTimer();
    void CheckAchievement();
    void ShowHideDetail();
    void ShowAd() {}

    // The two sides' bests as the result uses them.
    int BlueBest() const;

private:
    void OnCountdownEnd();
    void RestartClock();
    void PlaceStage();
    bool* AchievementFlag(int i);
};

}  // namespace VoiceRunner
