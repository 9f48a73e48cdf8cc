/*
 * Runs a round of the disc duel. Each disc turns its joystick's pull into a shot and, on leaving
 * the gate's trigger, decides whether it changed side and reports that to the manager. The manager
 * keeps the count, the clock and the computer's shots, and ends the round either from a crossing
 * or from the clock. Its isWin flag is what the discs, the bot and the scoring check to stop
 * acting. The key picker hands one disc's joystick per seat to the keys, so key shots go through
 * the same path as touch shots.
 */
#include "games/arcade/disc_war/DiscWarPieces.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Canvas.h"
#include "framework/settings/AudioSetting.h"
#include "games/arcade/common/SceneSingleton.h"
#include "hub/effects/TweenStore.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/Labels.h"
#include "hub/widgets/SceneKit.h"

namespace BriskoGames::DiscWar {

using MultiplayerGames::GameManager;

namespace {
void PlayOn(const engine::Ref<engine::AudioSource>& source) {
    if (source && Orvex::AudioSetting::IsSoundOn()) source->Play();
}
// Takes a pointer to one of the player's methods, so a scene without a DiscWarAudio simply stays
// silent.
template <class F>
void Sound(F play) {
    if (DiscWarAudio::instance) (DiscWarAudio::instance.get()->*play)();
}
engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }
// Shots and the computer act only while the game is under way: not in the count-down, a pause
// or after the result.
bool InPlay() { return GameManager::IsPlaying() && !(ManagerDiscWar::instance && ManagerDiscWar::instance->isWin); }
}  // namespace

// ---- sounds ----

void DiscWarAudio::Awake() { RegisterSceneSingleton(instance, this); }
void DiscWarAudio::PlayShootDisc() { PlayOn(audioSource1); }
void DiscWarAudio::PlayContactDisc() { PlayOn(audioSource2); }
void DiscWarAudio::PlayHitScore() { PlayOn(audioSource3); }

// ---- a disc ----

void DiscDiscWar::Start() {
    // The camera has to be found before the joystick is placed, since PlaceJoystick gives up
    // without one.
    cam = engine::Camera::main();
    rb2 = GetComponent<engine::Rigidbody2D>();
    // the canvas lays itself out for the screen before the stick goes onto its disc
    engine::Canvas::ForceUpdateCanvases();
    PlaceJoystick();
    StartCoroutine(UpdateJoystickPosition());
}

// Compares this frame's pull with the last one: zero to non-zero shows the arrow, non-zero to
// non-zero aims and scales it, and non-zero to zero is the release that shoots.
void DiscDiscWar::Update() {
    const engine::Vector2 d = joystick && InPlay() ? joystick->Direction() : engine::Vector2{};
    if (!InPlay()) {
        // a pull held into a pause or the result shoots nothing
        lastDirectionJoystick = {};
        if (blueArrowHolder) blueArrowHolder->gameObject()->SetActive(false);
        return;
    }
    if (IsZero(lastDirectionJoystick)) {
        if (!IsZero(d) && blueArrowHolder) blueArrowHolder->gameObject()->SetActive(true);
    } else if (!IsZero(d)) {
        if (blueArrowHolder) {
            blueArrowHolder->SetRotation(engine::Quaternion::Euler(0, 0, ArrowAngle(d)));
            const float s = ArrowScale(d);
            blueArrowHolder->SetLocalScale({s, s, 1});
        }
    } else {
        Sound(&DiscWarAudio::PlayShootDisc);
        if (blueArrowHolder) blueArrowHolder->gameObject()->SetActive(false);
        // The joystick already reads zero on the release frame, so the shot is worked out from the
        // pull remembered from the frame before.
        if (rb2) rb2->SetVelocity(ShotVelocity(lastDirectionJoystick, force));
    }
    lastDirectionJoystick = d;
}

// Takes the disc's world position to screen pixels and from there into the joystick's parent
// rectangle; if that conversion fails, the stick stays where it was.
void DiscDiscWar::PlaceJoystick() {
    if (!joystick || !cam) return;
    auto* rt = static_cast<engine::RectTransform*>(joystick->transform());
    auto* parent = dynamic_cast<engine::RectTransform*>(rt->parent());
    if (!parent) return;
    const engine::Vector3 p = transform()->position();
    const engine::Vector3 screen = cam->WorldToScreenPoint({p.x, p.y, 0});
    engine::Vector2 local;
    if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, {screen.x, screen.y}, nullptr, local))
        rt->SetAnchoredPosition(local);
}

// Follows the disc about 25 times a second rather than every frame, and skips sticks that are
// switched off.
engine::Routine DiscDiscWar::UpdateJoystickPosition() {
    while (true) {
        co_await engine::WaitForSeconds{0.04f};
        if (joystick && joystick->gameObject()->activeSelf()) PlaceJoystick();
    }
}

void DiscDiscWar::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag("ball")) return;
    if (!ReactsToContact(gameObject()->GetInstanceID(), collision.gameObject->GetInstanceID(), isContactEffect)) return;
    Sound(&DiscWarAudio::PlayContactDisc);
    // A collision that carries no contact point shows its effect at the disc's own centre.
    const engine::Vector2 at = collision.contactCount() > 0 ? collision.GetContact(0).point : Flat(transform()->position());
    StartCoroutine(ContactEffect(at));
}

// The flag stays up for as long as the effect's picture is in use, and OnCollisionEnter2D passes
// it to the rule that decides on the next touch.
engine::Routine DiscDiscWar::ContactEffect(engine::Vector2 at) {
    isContactEffect = true;
    if (contactEffect) {
        contactEffect->SetPosition({at.x, at.y, 0});
        contactEffect->gameObject()->SetActive(true);
    }
    co_await engine::WaitForSeconds{contactEffectDuration};
    if (contactEffect) contactEffect->gameObject()->SetActive(false);
    isContactEffect = false;
}

// The crossing is judged from the disc's height as it leaves the trigger and the side it is still
// recorded on, so the side must not be changed before this call.
void DiscDiscWar::OnTriggerExit2D(engine::Collider2D*) {
    ManagerDiscWar* m = ManagerDiscWar::instance.get();
    switch (CrossingOf(transform()->position().y, isBlue)) {
        case Crossing::ToRed:
            SetSide(false);
            if (m) m->AddRedScore();
            break;
        case Crossing::ToBlue:
            SetSide(true);
            if (m) m->AddBlueScore();
            break;
        case Crossing::None: break;
    }
    // Comes after the scoring because this very crossing may have ended the round, and Win has
    // then put every stick away. With two people both sides keep their sticks, so nothing changes
    // here.
    if (m && !m->playerWithPlayer && joystick && !m->isWin) {
        if (JoystickShown(isBlue, false)) joystick->Show();
        else joystick->Hide();
    }
}

void DiscDiscWar::SetSide(bool blue) {
    isBlue = blue;
    if (blueHolder) blueHolder->SetActive(blue);
    if (redHolder) redHolder->SetActive(!blue);
}

// ---- the level manager ----

void ManagerDiscWar::Awake() {
    if (!RegisterSceneSingleton(instance, this)) return;
    playerWithPlayer = GameManager::levelMode == MultiplayerGames::LevelMode::TWO_PLAYER;
}

void ManagerDiscWar::Start() {
    // A duplicate that Awake turned away must not start a second count-down, clock or bot.
    if (instance.get() != this) return;
    MultiplayerGames::UICountDown::StartCountdown([] { GameManager::StartGame(true); });
    UpdateScore();
    StartCoroutine(ScoreAfterTheBoardsReset());
    if (!playerWithPlayer) {
        for (auto& j : redJoystick)
            if (j) j->SetActive(false);
        StartCoroutine(BotAction());
    }
    StartCoroutine(TimeCount());
}

engine::Routine ManagerDiscWar::ScoreAfterTheBoardsReset() {
    // the hub's board sets its labels to 0 one frame after its start
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    UpdateScore();
}

void ManagerDiscWar::UpdateScore() {
    if (auto* board = MultiplayerGames::UIScoreboard::instance.get()) {
        board->UpdateScore(MultiplayerGames::Player::PLAYER_1, count.blueScore);
        board->UpdateScore(MultiplayerGames::Player::PLAYER_2, count.redScore);
    }
}

void ManagerDiscWar::AddBlueScore() { Arrive(true); }
void ManagerDiscWar::AddRedScore() { Arrive(false); }

// Updates the board before ending the round, so the labels show the final count when the winner is
// declared. Crossings after the end change nothing.
void ManagerDiscWar::Arrive(bool onBlue) {
    if (isWin) return;
    Sound(&DiscWarAudio::PlayHitScore);
    const bool over = count.Arrive(onBlue);
    UpdateScore();
    if (over) Win();
}

// Both callers check isWin first, so the winner is declared once. The flag is set before anything
// else here, which also ends the bot's loop at its next check.
void ManagerDiscWar::Win() {
    isWin = true;
    if (redBorder) redBorder->gameObject()->SetActive(false);
    // The winner's number is cast to the hub's player, where blue is PLAYER_1 and red PLAYER_2, as
    // in UpdateScore.
    const auto winner = static_cast<MultiplayerGames::Player>(count.Winner());
    GameManager::DeclareGamesWinner(winner, count.blueScore, count.redScore, 0, 0, -1, false);
    for (auto* side : {&blueJoystick, &redJoystick})
        for (auto& j : *side)
            if (j) j->SetActive(false);
}

// After 2.5 seconds the fill and the count start together. From 60, the text shows 59 at once, 15
// after 44 more seconds and 0 after 59; the round ends one second later, when the linear fill has
// run its 60 seconds too. The count goes on after an early win, hence the isWin check at zero.
engine::Routine ManagerDiscWar::TimeCount() {
    co_await engine::WaitForSeconds{2.5f};
    if (fillTime) {
        fillTime->SetFillAmount(1);
        TweenStore::DFillAmount(fillTime.get(), static_cast<float>(timeInARound), engine::Ease::Linear);
    }
    while (true) {
        if (timeInARound <= 0) {
            if (!isWin) Win();
            co_return;
        }
        --timeInARound;
        if (timeText) timeText->text = ClockText(timeInARound);
        if (timeInARound == 15) {
            if (fillTime && redImage) fillTime->sprite = redImage;
            if (redBorder) {
                redBorder->gameObject()->SetActive(!isWin);
                // 30 swings of half a second last the 15 seconds that remain.
                TweenStore::DFadeImage(redBorder.get(), 1, 0.5f, 0, 30, engine::LoopType::Yoyo, engine::Ease::InOutSine);
            }
        }
        co_await engine::WaitForSeconds{1};
    }
}

// Waits 3 seconds, then makes at most one shot per turn, with a random pause of 1.5 to 3.5 seconds
// between turns whether or not it shot.
engine::Routine ManagerDiscWar::BotAction() {
    co_await engine::WaitForSeconds{3};
    while (!isWin) {
        if (InPlay()) {
            std::vector<BotDisc> discs;
            for (size_t i = 0; i < discsScript.size() && i < discsRb2.size(); ++i) {
                const DiscDiscWar* d = discsScript[i].get();
                const engine::Rigidbody2D* body = discsRb2[i].get();
                if (!d || !body) {
                    // A missing disc still gets an entry, marked blue and so not the computer's,
                    // to keep the list's indices equal to those of discsRb2, which the pick
                    // indexes below.
                    discs.push_back({true, {}, 0});
                    continue;
                }
                discs.push_back({d->isBlue, body->position(), body->velocity().magnitude()});
            }
            const engine::Vector2 hole = holePosition ? Flat(holePosition->position()) : engine::Vector2{};
            const int pick = BotPick(discs, hole, botAttackWhenBallVelocityLessThan);
            if (pick >= 0) {
                Sound(&DiscWarAudio::PlayShootDisc);
                discsRb2[static_cast<size_t>(pick)]->SetVelocity(
                    BotShot(discs[static_cast<size_t>(pick)].position, hole, DiscDiscWar::force));
            }
        }
        co_await engine::WaitForSeconds{engine::Random::Range(botAttackRandomTime.x, botAttackRandomTime.y)};
    }
}

// ---- the people's keys ----

int DiscKeyPicker::Next(int seat) const {
    const ManagerDiscWar* m = ManagerDiscWar::instance.get();
    if (!m || seat < 0 || seat >= 2) return -1;
    const int n = static_cast<int>(m->discsScript.size());
    for (int step = 1; step <= n; ++step) {
        // Wraps round the list: with ten discs and 9 selected, the first step gives (9 + 1) % 10 =
        // 0, and with none selected the search also starts at 0. The last step comes back to the
        // selected disc, so a seat's only disc is its own next one.
        const int i = ((selected[static_cast<size_t>(seat)] < 0 ? -1 : selected[static_cast<size_t>(seat)]) + step) % n;
        const DiscDiscWar* d = m->discsScript[static_cast<size_t>(i)].get();
        if (d && d->isBlue == (seat == kBlueSeat) && d->joystick && d->joystick->gameObject()->activeSelf()) return i;
    }
    return -1;
}

void DiscKeyPicker::Select(int seat, int disc) {
    ManagerDiscWar* m = ManagerDiscWar::instance.get();
    // A reference into the array, so the old disc's highlight has to go off before this is
    // overwritten. A disc of -1 leaves the seat with no selection and clears its pad.
    int& current = selected[static_cast<size_t>(seat)];
    if (m && current >= 0 && m->discsScript[static_cast<size_t>(current)] && m->discsScript[static_cast<size_t>(current)]->keyHighlight)
        m->discsScript[static_cast<size_t>(current)]->keyHighlight->SetActive(false);
    current = disc;
    DiscDiscWar* d = m && disc >= 0 ? m->discsScript[static_cast<size_t>(disc)].get() : nullptr;
    if (d && d->keyHighlight) d->keyHighlight->SetActive(true);
    if (pad) {
        if (d && d->joystick) pad->SetJoystick(seat, static_cast<engine::RectTransform*>(d->joystick->transform()));
        else pad->ClearSeat(seat);
    }
}

void DiscKeyPicker::Update() {
    const ManagerDiscWar* m = ManagerDiscWar::instance.get();
    if (!m) return;
    for (int seat = 0; seat < seats && seat < 2; ++seat) {
        const int current = selected[static_cast<size_t>(seat)];
        const DiscDiscWar* d = current >= 0 ? m->discsScript[static_cast<size_t>(current)].get() : nullptr;
        // a disc that went over to the other side is no longer this seat's
        const bool lost = !d || !d->joystick || d->isBlue != (seat == kBlueSeat) || !d->joystick->gameObject()->activeSelf();
        // With nothing selected the seat counts as lost too, so it gets its first disc without a
        // key press. Pressing the key with only one disc left selects nothing anew.
        if (lost || engine::Input::GetKeyDown(engine::SeatKeys::KeyFor(seat, engine::SeatKey::Action))) {
            const int next = Next(seat);
            if (next != current || lost) Select(seat, next);
        }
    }
}

}  // namespace BriskoGames::DiscWar
