/*
 * Runs a round in which pictures roll past and seats knock to take the one that stays. Start
 * launches separate coroutines for the rolls, the clock and the computer seats' blind knocks,
 * while Update turns presses into knocks. People and computers all go through Knock, which either
 * takes the reward or stuns the seat. The coroutines share currenCoin, availableReward and
 * RandomRewardHolder, and remainTime running out ends their loops.
 */
#include "games/arcade/rodar_aroz/RodarArozManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UITweens.h"
#include "framework/settings/AudioSetting.h"
#include "games/arcade/common/SceneSingleton.h"
#include "games/arcade/common/Seats.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"

namespace BriskoGames::RodarAroz {

using MultiplayerGames::GameManager;

namespace {
// Does nothing when sound is off or when the source or clip is missing. Setting the clip replaces
// the source's previous one, which is why clicks and reward sounds use separate sources.
void PlayOn(const engine::Ref<engine::AudioSource>& source, const engine::AudioClipPtr& clip) {
    if (!Orvex::AudioSetting::IsSoundOn() || !source || !clip) return;
    source->SetClip(clip);
    source->Play();
}
}  // namespace

void AudioManagerRodarAroz::Awake() { RegisterSceneSingleton(instance, this); }
void AudioManagerRodarAroz::Play(const engine::AudioClipPtr& clip) { PlayOn(audioSource, clip); }
void AudioManagerRodarAroz::Play2(const engine::AudioClipPtr& clip) { PlayOn(audioSource2, clip); }

namespace {
// Takes a pointer to member instead of a clip, so the field is read only after the instance is
// known to exist.
void Sound(const engine::AudioClipPtr AudioManagerRodarAroz::*clip, bool second) {
    auto& a = AudioManagerRodarAroz::instance;
    if (!a) return;
    if (second) a->Play2(a.get()->*clip);
    else a->Play(a.get()->*clip);
}
}  // namespace

// Remembers the size it laid out for, which Update compares with the current one. The centre uses
// whole-number halves, so a width of 1081 gives 540.
void RodarArozManager::FitScreen() {
    laidWidth_ = engine::Screen::width;
    laidHeight_ = engine::Screen::height;
    if (engine::Camera* cam = engine::Camera::main()) cam->orthographicSize = OrthographicSize(laidWidth_, laidHeight_);
    screenCenterPos = {static_cast<float>(laidWidth_ / 2), static_cast<float>(laidHeight_ / 2)};
}

void RodarArozManager::Start() {
    FitScreen();
    // Must come before the computer seats are worked out, as ComputerSeats and later
    // ComputerKnocks rely on the final number of people.
    playerNumber = HumanSeats(GameManager::levelMode, playerNumber);
    for (int seat : ComputerSeats(playerNumber)) StartCoroutine(BlindKnocks(seat));
    MultiplayerGames::UICountDown::StartCountdown([] { GameManager::StartGame(true); });
    StartCoroutine(RollScheduler());
    StartCoroutine(Clock());
}

void RodarArozManager::Update() {
    // a resized window keeps its quadrants where they are drawn
    if (engine::Screen::width != laidWidth_ || engine::Screen::height != laidHeight_) FitScreen();
    if (remainTime <= 0) return;
    // One flag per seat makes several fingers in the same area count as one knock in a frame. The
    // mouse is read only when there are no touches.
    std::array<bool, kSeats> flagged{};
    auto classify = [this, &flagged](engine::Vector2 p) {
        // a press on the hub's buttons (pause, the next-game panel) is no knock
        if (engine::EventSystem::RaycastUI(p).isValid()) return;
        const int seat = SeatAt(p, screenCenterPos, playerNumber);
        if (seat >= 0) flagged[seat] = true;
    };
    const auto& touches = engine::Input::touches();
    if (!touches.empty()) {
        for (const engine::Touch& t : touches) classify(t.position);
    } else if (engine::Input::GetMouseButton(0)) {
        const engine::Vector3 m = engine::Input::mousePosition();
        classify({m.x, m.y});
    }
    blueClick = flagged[0];
    redClick = flagged[1];
    yellowClick = flagged[2];
    greenClick = flagged[3];
    // Seats are handled in ascending order, and a seat that takes the reward clears
    // availableReward before the next one is judged.
    for (int seat = 0; seat < kSeats; ++seat)
        if (flagged[seat]) Knock(seat);
}

// An empty handle counts as not rolling. Roll clears the handle itself as soon as the last picture
// stands.
bool RodarArozManager::Rolling() const { return RandomRewardHolder && !RandomRewardHolder->IsDone(); }

void RodarArozManager::Knock(int seat) {
    if (seat < 0 || seat >= kSeats) return;
    const float now = engine::Time::timeF();
    if (!CanKnock(isStun[seat], now, lastTimeKnock[seat], reloadTimeButton)) return;
    lastTimeKnock[seat] = now;
    if (engine::Transform* hand = hands[seat]) {
        // Completing the old jump first puts the hand back at its resting place, which is then
        // read as the new target. Without this, quick knocks would leave the hand ever further
        // off.
        engine::DOKill(hand, true);
        engine::DOLocalJump(hand, hand->localPosition(), handJumpPower, 1, 0.15f)->SetEase(engine::Ease::InSine);
    }
    // The delayed call holds a checked reference, since the button may be destroyed before the
    // 0.03 seconds are over.
    engine::Ref<engine::Transform> button = buttonsSprite[seat];
    const float power = buttonJumpPower;
    engine::DOVirtual::DelayedCall(0.03f, [button, power] {
        if (button) {
            engine::DOKill(button.get(), true);
            engine::DOLocalJump(button.get(), {0, 0, 0}, power, 1, 0.3f);
        }
        Sound(&AudioManagerRodarAroz::clickButton, false);
    }, false)->SetTarget(this);
    // The outcome is decided at once, without waiting for the hand or button to finish moving.
    if (!KnockTakes(Rolling(), availableReward)) Stun(seat);
    else TakeCoin(seat);
}

// Credits the reward of the picture on show. An index outside rewardScore counts as 0, and any
// reward that is not positive plays the bomb sound.
void RodarArozManager::TakeCoin(int seat) {
    const float reward = currenCoin >= 0 && currenCoin < static_cast<int>(rewardScore.size())
                             ? rewardScore[static_cast<size_t>(currenCoin)] : 0;
    score[seat] = AddReward(score[seat], reward);
    playerWin = Leader(score, playerWin, seat);
    if (scoreText[seat]) scoreText[seat]->text = ScoreText(score[seat]);
    if (engine::Text* popUp = scoreEffectText[seat]) {
        engine::Transform* t = popUp->transform();
        // Killed without completing, so the earlier rise cannot run its OnComplete and hide the
        // text being shown now.
        engine::DOKill(t);
        t->SetLocalPosition({static_cast<float>(engine::Random::Range(-70, 70)),
                             static_cast<float>(engine::Random::Range(-70, 70)), 0});
        popUp->gameObject()->SetActive(true);
        popUp->text = RewardText(reward);
        engine::Ref<engine::GameObject> shown = popUp->gameObject();
        engine::DOLocalMoveY(t, t->localPosition().y + popUpRise, 0.4f)
            ->SetEase(engine::Ease::InSine)
            ->OnComplete([shown] {
                if (shown) shown->SetActive(false);
            });
    }
    Sound(reward > 0 ? &AudioManagerRodarAroz::coin : &AudioManagerRodarAroz::bomb, true);
    // Only one seat can take each reward; the next Roll sets the flag again when it finishes.
    availableReward = false;
}

void RodarArozManager::Stun(int seat) {
    // Set before the coroutine starts, so the seat counts as stunned during the 0.15 seconds
    // before the effect appears.
    isStun[seat] = true;
    StartCoroutine(StunFor(seat));
}

engine::Routine RodarArozManager::StunFor(int seat) {
    co_await engine::WaitForSeconds{0.15f};
    if (stunEffect[seat]) stunEffect[seat]->SetActive(true);
    if (engine::Transform* ring = stunCircle[seat]) {
        ring->gameObject()->SetActive(true);
        ring->SetLocalRotation(engine::Quaternion::identity());
        // FastBeyond360 gives a full turn where the shortest way to 360 degrees would be no
        // movement. The rotation was reset above so each stun starts from the same angle.
        engine::DOLocalRotate(ring, {0, 0, 360}, turnTime / 2, engine::RotateMode::FastBeyond360)
            ->SetLoops(2, engine::LoopType::Restart)
            ->SetEase(engine::Ease::Linear);
    }
    // The first wait is taken off, so the stun lasts turnTime in all: for 2 seconds, 0.15 + 1.85.
    co_await engine::WaitForSeconds{turnTime - 0.15f};
    isStun[seat] = false;
    if (stunEffect[seat]) stunEffect[seat]->SetActive(false);
    if (stunCircle[seat]) stunCircle[seat]->gameObject()->SetActive(false);
}

// Keeps at most one picture visible by hiding the old one before showing the new. An index out of
// range, such as -1 for an empty list, shows none.
void RodarArozManager::ShowPicture(int index) {
    if (currentCoinHolder) currentCoinHolder->gameObject()->SetActive(false);
    currenCoin = index;
    currentCoinHolder = index >= 0 && index < static_cast<int>(totalRewardHolder.size())
                            ? totalRewardHolder[static_cast<size_t>(index)] : engine::Ref<engine::Transform>();
    if (currentCoinHolder) currentCoinHolder->gameObject()->SetActive(true);
}

engine::Routine RodarArozManager::RollScheduler() {
    co_await engine::WaitForSeconds{2};
    while (remainTime > 0) {
        RandomRewardHolder = StartCoroutine(Roll());
        // Counted from the start of the roll: a randomTime of 5 starts a new roll every 8 seconds,
        // leaving about 3 for knocking.
        co_await engine::WaitForSeconds{randomTime + 3};
    }
}

engine::Routine RodarArozManager::Roll() {
    const int count = static_cast<int>(totalRewardHolder.size());
    // Withdraws a reward nobody took before the pictures start to change.
    availableReward = false;
    ShowPicture(count > 0 ? engine::Random::Range(0, count) : -1);
    const int steps = RollSteps(randomTime, randomDelayTime);
    for (int i = 0; i < steps; ++i) {
        Sound(&AudioManagerRodarAroz::randomCoin, true);
        ShowPicture(NextPicture(currenCoin, count));
        co_await engine::WaitForSeconds{randomDelayTime};
    }
    availableReward = true;
    // This coroutine is still running here, so without the reset Rolling() would stay true until
    // it returned.
    RandomRewardHolder.reset();
    if (playerNumber <= 3 && currenCoin != bombIndex) StartCoroutine(ComputerKnocks());
}

// Each computer seat knocks with a chance of 1 in 3. The waits add up from seat to seat: if three
// of them knock, the last does so after 0.9 to 1.5 seconds.
engine::Routine RodarArozManager::ComputerKnocks() {
    for (int seat = std::max(playerNumber, 0); seat < kSeats; ++seat) {
        if (engine::Random::Range(0, 3) != 0) continue;
        co_await engine::WaitForSeconds{engine::Random::Range(0.3f, 0.5f)};
        Knock(seat);
    }
}

// Knocks at random moments whatever picture is showing, so a computer seat can also hit a bomb or
// get itself stunned.
engine::Routine RodarArozManager::BlindKnocks(int seat) {
    co_await engine::WaitForSeconds{engine::Random::Range(7.f, 25.f)};
    while (remainTime > 0) {
        Knock(seat);
        co_await engine::WaitForSeconds{engine::Random::Range(12.f, 40.f)};
    }
}

engine::Routine RodarArozManager::Clock() {
    // The same 2 seconds as in RollScheduler, so the clock and the first roll start together.
    co_await engine::WaitForSeconds{2};
    if (clockFillImage) {
        clockFillImage->SetFillAmount(0);
        engine::DOFillAmount(clockFillImage.get(), 1, static_cast<float>(remainTime))->SetEase(engine::Ease::Linear);
    }
    while (true) {
        co_await engine::WaitForSeconds{1};
        --remainTime;
        // Leaves the loop at -1, not 0: knocks already stop at 0, and the result follows one
        // second later.
        if (remainTime < 0) break;
        if (timeText) timeText->text = std::to_string(remainTime);
        if (remainTime == 15 && clockColorImage && redCircle) clockColorImage->sprite = redCircle;
    }
    if (timeText) timeText->text = "0";
    if (playerWin < 0 || playerWin >= kSeats) co_return;
    // The cast relies on seats 0 to 3 having the same values as the hub's players, and the scores
    // lose any fraction.
    GameManager::DeclareGamesWinner(static_cast<MultiplayerGames::Player>(playerWin), static_cast<int>(score[0]),
                                    static_cast<int>(score[1]), static_cast<int>(score[2]),
                                    static_cast<int>(score[3]), -1, true);
}

}  // namespace BriskoGames::RodarAroz
