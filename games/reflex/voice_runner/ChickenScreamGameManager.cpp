/*
 * Runs a distance game in timed runs, first blue's and then red's, and spawns the stage pieces on
 * the way. Reset closes one run and opens the next: it banks the score, raises turnCount, puts the
 * used pieces away and restarts the clock and the spawner. During a run turnCount tells whose it
 * is, up to 3 blue's and from 4 on red's. When the clock runs out, CountdownTimer either sends
 * VoiceJump into its reset or shows the result. The coroutines here hold a Ref to the manager and
 * test it after waiting, because it can be destroyed meanwhile.
 */
#include "games/reflex/voice_runner/ChickenScreamGameManager.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "framework/scheduling/Commons.h"
#include "games/reflex/common/ChickenObstacles.h"
#include "games/reflex/voice_runner/StageParts.h"
#include "games/reflex/voice_runner/VoiceJump.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/PlayersTurn.h"

namespace VoiceRunner {

using MultiplayerGames::GameManager;
using MultiplayerGames::LevelMode;
using MultiplayerGames::Player;

namespace {
// A label's number; the labels are only ever written with whole numbers.
int LabelValue(const engine::Text* t) {
    if (!t) return 0;
    // An empty or non-numeric label makes stoi throw, and it then counts as 0.
    try {
        return std::stoi(t->text);
    } catch (...) {
        return 0;
    }
}
void Show(engine::Text* t, int v) {
    if (t) t->SetText(std::to_string(v));
}
}  // namespace

// Keeps the first instance; a second one removes only its own component. GameOver stays true until
// Reset, which holds back the score label and the spawner.
void ChickenScreamGameManager::Awake() {
    if (_instance && _instance.get() != this) {
        engine::Destroy(this);
        return;
    }
    _instance = this;
    GameOver = true;
}

void ChickenScreamGameManager::OnDestroy() {
    // A duplicate being destroyed must not clear the first one's entry.
    if (_instance.get() == this) _instance = nullptr;
}

// i must be 0 to 4, as the index is not checked. The same i picks the matching entry of
// kAchievementKeys.
bool* ChickenScreamGameManager::AchievementFlag(int i) {
    bool* flags[5] = {&unlockedAch1, &unlockedAch2, &unlockedAch3, &unlockedAch4, &unlockedAch5};
    return flags[i];
}

void ChickenScreamGameManager::Start() {
    engine::Application::sleepTimeoutNever = true;
    for (int i = 0; i < 5; ++i) *AchievementFlag(i) = engine::Prefs::GetInt(kAchievementKeys[i], 0) == 1;
    score = 0;
    for (engine::Text* t : {scoreUi.get(), topScoreUi.get(), scoreUiRed.get()}) Show(t, 0);
    PreCreate(kFirstPool);
    // While GameOver is still true from Awake this routine ends at once; the one that spawns
    // pieces is started by Reset.
    spawnerRoutine = StartCoroutine(StartGame());
    engine::Ref<ChickenScreamGameManager> self(this);
    MultiplayerGames::UICountDown::StartCountdown([self] {
        if (self) self->OnCountdownEnd();
    });
}

void ChickenScreamGameManager::OnCountdownEnd() {
    if (MultiplayerGames::UIPlayersTurn::instance) MultiplayerGames::UIPlayersTurn::instance->Animate(Player::PLAYER_1, true);
    isBluePlayer = true;
    GameManager::StartGame(true);
    if (VoiceJump::_instance) VoiceJump::_instance->StartCoroutine(VoiceJump::_instance->ResetPlayerFirstTime());
    playWithBot = GameManager::levelMode == LevelMode::VS_COMPUTER;
    RestartClock();
}

// Stops the running clock first, since two would both count countdownTime down and halve the run.
// Unlike Reset, it leaves countdownTime as it stands.
void ChickenScreamGameManager::RestartClock() {
    if (countdownRoutine) StopCoroutine(countdownRoutine);
    countdownRoutine = StartCoroutine(CountdownTimer());
}

void ChickenScreamGameManager::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        engine::Application::Quit();
        return;
    }
    // While GameOver holds, neither the distance nor the score label moves on.
    if (GameOver) return;
    if (m_SpanwerTrigger) m_distanceRan = m_SpanwerTrigger->position().x;
    Show(scoreUi.get(), score);
}

// Shows the number, then subtracts and waits: from 3 the label reads 3, 2, 1 and then 0, with the
// end after three seconds. The wait is in real time, so a changed time scale does not stretch it.
engine::Routine ChickenScreamGameManager::CountdownTimer() {
    engine::Ref<ChickenScreamGameManager> self(this);
    while (self->countdownTime > 0) {
        if (VoiceJump::_instance && VoiceJump::_instance->txtCountdown) Show(VoiceJump::_instance->txtCountdown.get(), self->countdownTime);
        self->countdownTime -= 1;
        co_await engine::WaitForSecondsRealtime{1};
        if (!self) co_return;
    }
    self->countdownTime = 0;
    if (VoiceJump::_instance && VoiceJump::_instance->txtCountdown) Show(VoiceJump::_instance->txtCountdown.get(), 0);
    if (self->isBluePlayer) {
        // With turnCount at 3 blue's last run is over, so the flag falls and the next time-out
        // leads to the result.
        if (self->turnCount > 2) self->isBluePlayer = false;
        if (VoiceJump::_instance) VoiceJump::_instance->StartCoroutine(VoiceJump::_instance->ResetPlayer());
    } else {
        self->HandleShowResult();
    }
}

// The old run has to be banked before score goes to 0 and turnCount goes up, since until then
// turnCount names the run that has ended. At turnCount 0 no run has ended yet, so no heart goes.
void ChickenScreamGameManager::Reset() {
    if (turnCount > 0 && !listHeart.empty()) {
        // One heart goes per ended run, except that the last one brings them all back: with three
        // hearts, runs 1 and 2 hide one each, and the end of run 3 shows all three again for the
        // next seat.
        if (currentHeartIndex < static_cast<int>(listHeart.size()) - 1) {
            if (listHeart[static_cast<size_t>(currentHeartIndex)]) listHeart[static_cast<size_t>(currentHeartIndex)]->SetActive(false);
            ++currentHeartIndex;
        } else {
            for (auto& h : listHeart)
                if (h) h->SetActive(true);
            currentHeartIndex = 0;
        }
    }
    // Runs from 4 on count for red. At turnCount 3 the score is still blue's, although red runs
    // next.
    engine::Text* best = turnCount > 3 ? scoreUiRed.get() : topScoreUi.get();
    if (best && score > LabelValue(best)) Show(best, score);
    if (turnCount > 3 && score > maxScoreRed) maxScoreRed = score;
    // Above 2 the coming run is red's. For the computer its routine starts two seconds later, and
    // an earlier one is stopped first so that two never run together.
    if (turnCount > 2) {
        if (playWithBot) {
            engine::Ref<ChickenScreamGameManager> self(this);
            Orvex::Commons::SetTimeout(this, [self] {
                if (!self || !VoiceJump::_instance) return;
                if (self->randomForceRoutine) self->StopCoroutine(self->randomForceRoutine);
                self->randomForceRoutine = self->StartCoroutine(VoiceJump::_instance->RandomForceRoutine());
            }, 2);
        }
        if (turnCount == 3 && MultiplayerGames::UIPlayersTurn::instance)
            MultiplayerGames::UIPlayersTurn::instance->Animate(Player::PLAYER_2, true);
    } else if (turnCount == 0 && MultiplayerGames::UIPlayersTurn::instance) {
        MultiplayerGames::UIPlayersTurn::instance->Animate(Player::PLAYER_1, true);
    }
    lastDist = 0;
    score = 0;
    turnCount += 1;
    // Hiding a piece is what returns it to the pool, as PlaceStage picks from the inactive ones.
    for (auto& piece : m_stageSpawnPoolUsed)
        if (piece && piece->activeSelf()) piece->SetActive(false);
    // Has to be false before StartGame is started below, or its loop would end at once.
    GameOver = false;
    if (bgRenderer && !bgSprites.empty()) bgRenderer->sprite = bgSprites[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(bgSprites.size())))];
    for (auto& s : scrollers)
        if (s) s->StartScrolling();
    if (countdownRoutine) StopCoroutine(countdownRoutine);
    countdownTime = kRunSeconds;
    countdownRoutine = StartCoroutine(CountdownTimer());
    if (spawnerRoutine) StopCoroutine(spawnerRoutine);
    spawnerRoutine = StartCoroutine(StartGame());
}

int ChickenScreamGameManager::BlueBest() const { return LabelValue(topScoreUi.get()); }

// Red's last run ends by the clock and not through Reset, so its score is banked here first.
// Blue's best is read from its label and red's from maxScoreRed. isShowedResult keeps a second
// call from declaring again.
void ChickenScreamGameManager::HandleShowResult() {
    if (isShowedResult) return;
    if (score > maxScoreRed) {
        maxScoreRed = score;
        Show(scoreUiRed.get(), maxScoreRed);
    }
    const int blue = BlueBest();
    if (maxScoreRed < blue)
        GameManager::DeclareGamesWinner(Player::PLAYER_1, blue, maxScoreRed, 0, 0, -1, false);
    else if (maxScoreRed > blue)
        GameManager::DeclareGamesWinner(Player::PLAYER_2, blue, maxScoreRed, 0, 0, -1, false);
    else
        GameManager::DeclareGamesDraw(blue, maxScoreRed, 0, 0, -1, false);
    isShowedResult = true;
}

// Adds up to num inactive copies, each of a randomly drawn template. Without templates the pool
// stays as it is.
void ChickenScreamGameManager::PreCreate(int num) {
    if (m_stageTemplates.empty()) return;
    for (int i = 0; i < num; ++i) {
        const engine::Prefab& t = m_stageTemplates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(m_stageTemplates.size())))];
        engine::GameObject* piece = engine::Instantiate(t, {.parent = m_stageParentGroup.get(), .worldPositionStays = false, .active = false});
        if (!piece) continue;
        piece->SetActive(false);
        m_stageSpawnPool.emplace_back(piece);
    }
}

engine::Routine ChickenScreamGameManager::StartGame() {
    engine::Ref<ChickenScreamGameManager> self(this);
    while (self && !self->GameOver) {
        // A new gap is drawn for each try: with lastDist at 10 and a gap of 3, the next piece
        // comes once the trigger has reached x = 13.
        self->distIn = engine::Random::Range(2.8f, 3.6f);
        while (self && !self->GameOver && std::abs(self->lastDist - self->m_distanceRan) < self->distIn) co_await engine::NextFrame{};
        if (!self) co_return;
        self->PlaceStage();
        // Needed also when PlaceStage places nothing: lastDist has not moved then, and the loop
        // could spin without giving the frame back.
        co_await engine::NextFrame{};
    }
}

void ChickenScreamGameManager::PlaceStage() {
    std::vector<engine::GameObject*> free;
    for (auto& piece : m_stageSpawnPool)
        if (piece && !piece->activeSelf()) free.push_back(piece.get());
    // An exhausted pool is only enlarged here. lastDist stays unchanged, so the spawner tries
    // again from a later frame.
    if (free.empty()) {
        PreCreate(kMorePool);
        return;
    }
    engine::GameObject* piece = free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
    const float x = m_SpanwerTrigger ? m_SpanwerTrigger->position().x : 0;
    // Only x follows the trigger; the piece keeps its own height.
    piece->transform()->SetPosition({x, piece->transform()->position().y, 0});
    piece->SetActive(true);
    engine::Transform* t = piece->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        engine::Transform* child = t->GetChild(i);
        // A piece comes back as its last use left it, so its children are switched on again and
        // moved woods are set back.
        child->gameObject()->SetActive(true);
        auto* wood = child->GetComponent<MultiplayerGames::WoodChickenGame>();
        // A posWood of (0, 0) counts as no recorded place, and such a wood stays where it is.
        if (wood && (wood->posWood.x != 0 || wood->posWood.y != 0)) {
            // The tween goes first, or it could move the wood again after it is put back. The body
            // is removed so that physics no longer moves it either.
            if (wood->tween) wood->tween->Kill();
            child->SetLocalPosition({wood->posWood.x, wood->posWood.y, 0});
            if (auto* rb = child->GetComponent<engine::Rigidbody2D>()) engine::DestroyImmediate(rb);
            // the shaken picture back in its place too
            if (child->childCount() > 0) child->GetChild(0)->SetLocalPosition({0, 0, 0});
        }
    }
    lastDist = x;
    bool known = false;
    // Pieces are reused, so the list takes each one once and does not grow with every placement.
    for (auto& used : m_stageSpawnPoolUsed) known = known || used.get() == piece;
    if (!known) m_stageSpawnPoolUsed.emplace_back(piece);
}

void ChickenScreamGameManager::CheckAchievement() {
    for (int i = 0; i < 5; ++i)
        if (score == 5 * (i + 1) && !*AchievementFlag(i)) engine::Prefs::SetInt(kAchievementKeys[i], 1);
}

// show names the next trigger and not the present state: true sends "in" and then turns false. It
// flips even without a panel.
void ChickenScreamGameManager::ShowHideDetail() {
    if (panelDetail) panelDetail->SetTrigger(show ? "in" : "out");
    show = !show;
}

}  // namespace VoiceRunner
