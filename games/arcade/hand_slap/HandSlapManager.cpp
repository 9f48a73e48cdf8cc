/*
 * Runs the slap duel on screen, turning touches and the computer's timer into slaps and dodges
 * that play as coroutines. Each frame of a running duel rereads the touches into blueClick and
 * redClick, and duel decides whether a tap counts. A slap waits before it is resolved, which
 * leaves the defender time to dodge; one that does not pass leads to Hit, which scores and checks
 * for a winner. The coroutines share duel, so turns and points can change while one of them waits.
 */
#include "games/arcade/hand_slap/HandSlapManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "framework/base/Contemplator.h"
#include "framework/settings/AudioSetting.h"
#include "games/arcade/common/SceneSingleton.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/PlayersTurn.h"

namespace BriskoGames::HandSlap {

using MultiplayerGames::GameManager;
using MultiplayerGames::Player;

void SlapAudioManager::Awake() { RegisterSceneSingleton(instance, this); }

void SlapAudioManager::Player(const engine::AudioClipPtr& clip) {
    if (!Orvex::AudioSetting::IsSoundOn() || !audioSource || !clip) return;
    audioSource->SetClip(clip);
    audioSource->Play();
}

namespace {
void Animate(Player seat) {
    if (auto* turn = MultiplayerGames::UIPlayersTurn::instance.get()) turn->Animate(seat, true);
}
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void HandSlapManager::Start() {
    playerVsPlayer = GameManager::levelMode == MultiplayerGames::LevelMode::TWO_PLAYER;
    // The count-down's callback may run after this manager is gone, so it holds a Ref and tests it
    // before use.
    engine::Ref<HandSlapManager> self(this);
    MultiplayerGames::UICountDown::StartCountdown([self] {
        GameManager::StartGame(true);
        Animate(Player::PLAYER_1);
        if (self && !self->playerVsPlayer) self->StartCoroutine(self->ComputerAutoSlap());
    });
}

void HandSlapManager::Update() {
    if (duel.Over()) return;
    // The flags are refreshed before the playing check, so a tap made during a pause is not
    // carried into the first frame after it.
    HandleClick();
    // taps before the game is under way (the count-down, a pause) and after its result do nothing
    if (!GameManager::IsPlaying()) return;
    const float now = engine::Time::timeF();
    if (playerVsPlayer) PlayerVsPlayer(now);
    else PlayerVsComputer(now);
}

void HandSlapManager::ProcessTouch(float, float y) {
    if (InBlueHalf(static_cast<int>(y), engine::Screen::height)) blueClick = true;
    else redClick = true;
}

void HandSlapManager::HandleClick() {
    // The flags describe this frame only. A held finger sets its flag again in the next frame, so
    // the spacing between taps rests on duel.Tap, which is given the time. Two touches can set
    // both flags at once; the mouse counts only when there are no touches.
    blueClick = redClick = false;
    auto take = [this](engine::Vector2 p) {
        // a press on the hub's buttons (pause, the next-game panel) is no tap
        if (engine::EventSystem::RaycastUI(p).isValid()) return;
        ProcessTouch(p.x, p.y);
    };
    const auto& touches = engine::Input::touches();
    if (!touches.empty()) {
        for (const engine::Touch& t : touches) take(t.position);
    } else if (engine::Input::GetMouseButton(0)) {
        const engine::Vector3 m = engine::Input::mousePosition();
        take({m.x, m.y});
    }
}

void HandSlapManager::PlayerVsPlayer(float now) {
    // The roles are fixed before either tap, so both taps of one frame are judged by the same
    // turn, the attacker's first.
    const Side attacker = duel.turnBlue ? Side::Blue : Side::Red;
    const Side defender = duel.turnBlue ? Side::Red : Side::Blue;
    const bool attackerClick = duel.turnBlue ? blueClick : redClick;
    const bool defenderClick = duel.turnBlue ? redClick : blueClick;
    if (attackerClick && duel.Tap(attacker, now) == TapAction::Slap)
        StartCoroutine(attacker == Side::Blue ? BlueSlap() : RedSlap());
    if (defenderClick && duel.Tap(defender, now) == TapAction::Dodge)
        StartCoroutine(defender == Side::Blue ? BlueDodge() : RedDodge());
}

void HandSlapManager::PlayerVsComputer(float now) {
    // Red's flag is ignored here: red acts only through the dodge below and ComputerAutoSlap.
    if (!blueClick) return;
    if (duel.turnBlue) {
        if (duel.Tap(Side::Blue, now) != TapAction::Slap) return;
        StartCoroutine(BlueSlap());
        // the computer dodges half of blue's slaps at once
        if (engine::Random::Range(0, 2) == 0) StartCoroutine(RedDodge());
    } else if (duel.Tap(Side::Blue, now) == TapAction::Dodge) {
        StartCoroutine(BlueDodge());
    }
}

engine::Routine HandSlapManager::BlueSlap() { return Slap(Side::Blue); }
engine::Routine HandSlapManager::RedSlap() { return Slap(Side::Red); }

// Plays the slap, then resolves it 0.33 s later against whatever the defender has done by then.
// Passed moves the arena colour and the turn banner to the other side and clears both rows of
// dots; otherwise the defender is hit and the maps stay as they are.
engine::Routine HandSlapManager::Slap(Side attacker) {
    const bool blue = attacker == Side::Blue;
    if (engine::Animator* a = (blue ? blueAnimator : redAnimator).get()) a->Play(blue ? "BlueSlap" : "RedSlap", -1, 0);
    co_await engine::WaitForSeconds{0.33f};
    // Another slap may have ended the duel during the wait.
    if (duel.Over()) co_return;
    if (duel.ResolveSlap(attacker) == SlapOutcome::Passed) {
        Show(blueMap, !blue);
        Show(redMap, blue);
        Animate(blue ? Player::PLAYER_2 : Player::PLAYER_1);
        ResetDots(blueDodgeDot);
        ResetDots(redDodgeDot);
    } else {
        StartCoroutine(blue ? HitRed() : HitBlue());
    }
}

engine::Routine HandSlapManager::BlueDodge() { return Dodge(Side::Blue); }
engine::Routine HandSlapManager::RedDodge() { return Dodge(Side::Red); }

engine::Routine HandSlapManager::Dodge(Side side) {
    const bool blue = side == Side::Blue;
    if (!blue) Orvex::Contemplator::Log("Red is dodging", Orvex::LogTypes::INFO);
    if (engine::Animator* a = (blue ? blueAnimator : redAnimator).get()) a->Play(blue ? "BlueAvoid" : "RedAvoid", -1, 0);
    auto& row = blue ? blueDodgeDot : redDodgeDot;
    // A negative index means there is no dot to mark; the dodge still runs its full time.
    const int marked = duel.BeginDodge(side, static_cast<int>(row.size()));
    if (marked >= 0 && row[static_cast<size_t>(marked)]) row[static_cast<size_t>(marked)]->sprite = redDot;
    // The two waits add up to 1.0 s against a slap's 0.33 s, so a dodge begun together with a slap
    // ends only after that slap is resolved.
    co_await engine::WaitForSeconds{0.15f};
    co_await engine::WaitForSeconds{0.85f};
    duel.EndDodge(side);
}

engine::Routine HandSlapManager::HitRed() { return Hit(Side::Red); }
engine::Routine HandSlapManager::HitBlue() { return Hit(Side::Blue); }

// Shows the hit hand, scores and declares any winner at once, then puts the normal hand back after
// 0.1 + 0.15 = 0.25 s. The point goes to the other side: a hit on blue updates red's score text.
engine::Routine HandSlapManager::Hit(Side defender) {
    const bool blue = defender == Side::Blue;
    if (SlapAudioManager::instance) SlapAudioManager::instance->Player(SlapAudioManager::instance->slap);
    Show(blue ? normalBlueHand : normalRedHand, false);
    Show(blue ? hitBlueHand : hitRedHand, true);
    duel.LandHit(defender);
    if (blue && redScoreText) redScoreText->text = std::to_string(duel.redScore);
    if (!blue && blueScoreText) blueScoreText->text = std::to_string(duel.blueScore);
    CheckWin();
    ResetDots(blue ? blueDodgeDot : redDodgeDot);
    auto& effects = blue ? blueHitHandEffect : redHitHandEffect;
    int& last = blue ? duel.lastBlueHitHandEffectIndex : duel.lastRedHitHandEffectIndex;
    const int r = SlapDuel::NextEffect(last, static_cast<int>(effects.size()));
    last = r;
    // An index past the end, as with an empty list, gives a null effect, which Show skips.
    engine::Ref<engine::GameObject> effect = r < static_cast<int>(effects.size()) ? effects[static_cast<size_t>(r)] : nullptr;
    Show(effect, true);
    if (engine::Animator* a = (blue ? blueAnimator : redAnimator).get()) a->Play(blue ? "BlueHit" : "RedHit", -1, 0);
    co_await engine::WaitForSeconds{0.1f};
    Show(effect, false);
    co_await engine::WaitForSeconds{0.15f};
    duel.EndHit(defender);
    Show(blue ? normalBlueHand : normalRedHand, true);
    Show(blue ? hitBlueHand : hitRedHand, false);
}

engine::Routine HandSlapManager::ComputerAutoSlap() {
    co_await engine::WaitForSeconds{engine::Random::Range(3.f, 7.f)};
    // The turn is read after the wait, so the computer acts in the role it has at that moment, and
    // it starts nothing once the duel is over.
    while (!duel.Over()) {
        Orvex::Contemplator::Log("Computer operating", Orvex::LogTypes::INFO);
        // a dodge at a random moment of its defence, never refused
        if (duel.turnBlue) StartCoroutine(RedDodge());
        else StartCoroutine(RedSlap());
        co_await engine::WaitForSeconds{engine::Random::Range(3.f, 7.f)};
    }
}

void HandSlapManager::CheckWin() {
    const auto winner = duel.Winner();
    if (!winner) return;
    GameManager::DeclareGamesWinner(*winner == Side::Blue ? Player::PLAYER_1 : Player::PLAYER_2, duel.blueScore,
                                    duel.redScore, 0, 0, -1, false);
}

// blueDot is the unused look in both rows, red's included; redDot marks a dodge that has been
// spent.
void HandSlapManager::ResetDots(std::vector<engine::Ref<engine::Image>>& row) {
    for (auto& dot : row)
        if (dot) dot->sprite = blueDot;
}

}  // namespace BriskoGames::HandSlap
