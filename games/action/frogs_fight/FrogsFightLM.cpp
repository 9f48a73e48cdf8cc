/*
 * Runs the match: it wires the frogs' buttons to Jumps, starts the countdown, keeps scores and
 * clock, and plays red against a single player. Pads are known by their place in lentils;
 * blueIndex and redIndex name the pad a frog is on or flying to, with -1 for the water. Jumps
 * looks along the given direction and sends the frog to the pad found or into the water, from
 * where ResetFrog brings it home. Leaps are accepted only while a frog's activated flag is set,
 * which first happens when the countdown ends.
 */
#include "games/action/frogs_fight/FrogsFightLM.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweening.h"
#include "framework/scheduling/Commons.h"
#include "framework/scheduling/Watchers.h"
#include "framework/settings/AudioAgent.h"
#include "framework/utils/TransformUtility.h"
#include "games/action/frogs_fight/Fighter.h"
#include "games/action/frogs_fight/Lentil.h"
#include "games/action/frogs_fight/SceneValues.h"
#include "games/action/frogs_fight/rules/FrogsFightRules.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/ShellButtons.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::FrogsFight {

bool FrogsFightLM::IsMachineControlled() const { return GameManager::levelMode == LevelMode::VS_COMPUTER; }

void FrogsFightLM::Start() {
    lentils.clear();
    if (engine::Transform* pads = Orvex::TransformUtility::FindFirstChildWithName(transform(), kLentilsName)) {
        for (engine::Transform* child : pads->children()) {
            Lentil* pad = child->GetComponent<Lentil>();
            if (!pad) continue;
            // The size before the push is the pad's own place, so the first pad gets 0 and
            // children without a Lentil leave no gap. FindLentil returns this number and PadAt
            // looks it up.
            pad->Identify(static_cast<int>(lentils.size()));
            lentils.emplace_back(pad);
        }
    }
    engine::Ref<FrogsFightLM> self(this);
    if (engine::Transform* blue = Orvex::TransformUtility::FindFirstChildWithName(transform(), kBlueFrogName)) {
        blueFighter = blue->GetComponent<Fighter>();
        engine::Ref<engine::Transform> frog(blue);
        // The up axis is read at the press, not here, because the pad turns the frog in the
        // meantime.
        if (blueFighter) blueFighter->OnJump([self, frog] {
            if (self && frog) self->BlueJumps(frog->up());
        });
        orgPos1 = blue->position();
        orgRot1 = blue->rotation();
    }
    if (engine::Transform* red = Orvex::TransformUtility::FindFirstChildWithName(transform(), kRedFrogName)) {
        redFighter = red->GetComponent<Fighter>();
        engine::Ref<engine::Transform> frog(red);
        if (IsMachineControlled()) {
            // This needs lentils and redFighter, both filled by now. The computer starts aiming
            // during the countdown, but Jumps refuses its leaps until redActivated is set.
            MachineMoves();
        } else if (redFighter) {
            redFighter->OnJump([self, frog] {
                if (self && frog) self->RedJumps(frog->up());
            });
        }
        orgPos2 = red->position();
        orgRot2 = red->rotation();
    }
    UICountDown::StartCountdown([self] {
        // StartGame comes first because JumpToLentil, which ResetFrog calls, does nothing unless
        // the game is playing.
        GameManager::StartGame(true);
        if (!self) return;
        self->ResetFrog(true);
        self->ResetFrog(false);
    });
    if (mosquitoSound) {
        mosquitoSound->loop = true;
        mosquitoSound->Play();
        Orvex::AudioAgent::UnmuteSoundIfAllowed(mosquitoSound);
    }
}

void FrogsFightLM::OnDestroy() {
    if (machine_) Orvex::LWatcher::StopLocalCoroutine(machine_);
}

void FrogsFightLM::Update() {
    // the clock runs from the scene's first frame, whatever the game's state
    if (timeRemaining <= 0) return;
    timeRemaining -= engine::Time::deltaTime;
    if (UITime* clock = UITime::instance.get()) clock->UpdateTime(timeRemaining);
    // With 0.01 s left, a frame of 0.016 s takes the clock below 0 and gets past this line; from
    // the next frame on, the first test returns.
    if (timeRemaining > 0 || timeUpCalled) return;
    timeUpCalled = true;
    const std::optional<bool> redWins = RedWinsAtTimeUp(p1Score, p2Score);
    if (!redWins) {
        GameManager::DeclareGamesDraw(p1Score, p2Score, 0, 0, kResultDelay, false);
        return;
    }
    GameManager::DeclareGamesWinner(*redWins ? Player::PLAYER_2 : Player::PLAYER_1, p1Score, p2Score, 0, 0, kResultDelay, false);
    Orvex::AudioAgent::VibrateIfAllowed();
}

Lentil* FrogsFightLM::PadAt(int i) const {
    if (i < 0 || i >= static_cast<int>(lentils.size())) return nullptr;
    return lentils[static_cast<size_t>(i)].get();
}

// One leap for either side; the references write the flag and the index back to the members. The
// index changes at take-off, so a pad counts as taken while its frog is still in the air. Say red
// leaps from pad 4 to pad 2, where blue sits: redIndex is 2 at once, and on landing blueIndex is 2
// as well, so blue is sent on in red's direction. Pad 2 keeps spinning then, because red stands on
// it.
void FrogsFightLM::Jumps(bool isRed, engine::Vector3 direction) {
    Fighter* own = (isRed ? redFighter : blueFighter).get();
    bool& activated = isRed ? redActivated : blueActivated;
    int& ownIndex = isRed ? redIndex : blueIndex;
    const int otherIndex = isRed ? blueIndex : redIndex;
    if (!own || own->jumping() || !activated) return;
    // a pad both frogs stand on keeps spinning
    if (otherIndex != ownIndex)
        if (Lentil* pad = PadAt(ownIndex)) pad->rotating = false;
    // The ray starts on the frog's own pad, so that pad has to be left out.
    const int i = FindLentil(own->transform()->position(), direction, ownIndex);
    if (i >= 0) {
        ownIndex = i;
        engine::Ref<FrogsFightLM> self(this);
        own->JumpToLentil(PadAt(i)->gameObject(), [self, isRed, i, direction] {
            if (!self) return;
            if (Lentil* pad = self->PadAt(i)) pad->rotating = true;
            // the frog sitting there is knocked on along the same line
            if ((isRed ? self->blueIndex : self->redIndex) == i) self->Jumps(!isRed, direction);
        });
        return;
    }
    DecreaseScore(isRed);
    own->JumpAndSink(direction, nullptr);
    engine::Ref<FrogsFightLM> self(this);
    Orvex::Commons::SetTimeout(this, [self, isRed] {
        if (self) self->ResetFrog(isRed);
    }, kReentryTime);
    // The leap itself ends after 0.3 s; the cleared flag blocks further ones until ResetFrog runs
    // at 1.3 s. With the index at -1 the old pad no longer counts as taken.
    activated = false;
    ownIndex = -1;
}

int FrogsFightLM::FindLentil(engine::Vector3 pos, engine::Vector3 dir, int exclusion) const {
    const engine::Vector2 from{pos.x, pos.y};
    std::vector<LentilHit> hits;
    for (const engine::RaycastHit2D& hit : engine::Physics2D::RaycastAll(from, {dir.x, dir.y}, kRayLength, 1 << kCharactersLayer)) {
        Lentil* pad = hit.collider ? hit.collider->GetComponent<Lentil>() : nullptr;
        if (!pad) continue;
        const engine::Vector3 at = pad->transform()->position();
        // The distance is taken to the pad's centre, not to the point where the ray meets its
        // collider.
        hits.push_back({pad->index, engine::Vector2::Distance(from, {at.x, at.y})});
    }
    return NearestLentil(hits, exclusion);
}

void FrogsFightLM::ShowScore(bool isRed) const {
    if (UIScoreboard* board = UIScoreboard::instance.get())
        board->UpdateScore(isRed ? Player::PLAYER_2 : Player::PLAYER_1, isRed ? p2Score : p1Score);
}

void FrogsFightLM::IncreaseScore(bool isRed) {
    ++(isRed ? p2Score : p1Score);
    ShowScore(isRed);
}

void FrogsFightLM::DecreaseScore(bool isRed) {
    int& score = isRed ? p2Score : p1Score;
    score = HalvedScore(score);
    ShowScore(isRed);
}

void FrogsFightLM::ResetFrog(bool isRed) {
    Fighter* frog = (isRed ? redFighter : blueFighter).get();
    if (!frog) return;
    engine::Transform* t = frog->transform();
    // A tween still running would write over the values set below, so those on the frog and its
    // sprite are stopped first.
    engine::DOTween::Kill(t);
    if (frog->spriteRenderer) {
        engine::DOTween::Kill(frog->spriteRenderer.get());
        frog->spriteRenderer->color = {1, 1, 1, 1};
    }
    // The frog leaps home from its starting place, so this has to be set before JumpToLentil works
    // out the heading.
    t->SetPosition(isRed ? orgPos2 : orgPos1);
    t->SetRotation(isRed ? orgRot2 : orgRot1);
    t->SetLocalScale({1, 1, 1});
    int& index = isRed ? redIndex : blueIndex;
    index = HomePad(isRed, blueIndex, redIndex, static_cast<int>(lentils.size()));
    Lentil* home = PadAt(index);
    engine::Ref<FrogsFightLM> self(this);
    if (home) frog->JumpToLentil(home->gameObject(), [self, isRed] {
        if (!self) return;
        if (Lentil* pad = self->PadAt(isRed ? self->redIndex : self->blueIndex)) pad->rotating = true;
    });
    (isRed ? redActivated : blueActivated) = true;
}

// One round of the computer's play: draw a pad, wait until the frog points at it, leap, rest, draw
// again. machine_ holds the step now pending, so OnDestroy can stop the chain at that step.
// Without pads or a red frog no round is scheduled.
void FrogsFightLM::MachineMoves() {
    const int n = static_cast<int>(lentils.size());
    engine::Transform* frog = redFighter ? redFighter->transform() : nullptr;
    if (n == 0 || !frog) return;
    engine::Ref<FrogsFightLM> self(this);
    const int k = engine::Random::Range(0, n);
    // A taken pad leads to a new draw after a pause, not to a loop, which would not end with just
    // two pads and a frog on each.
    if (k == redIndex || k == blueIndex) {
        machine_ = Orvex::LWatcher::Schedule([self] {
            if (self) self->MachineMoves();
        }, kMachineRetry);
        return;
    }
    const engine::Vector3 d = PadAt(k)->transform()->position() - frog->position();
    engine::Ref<engine::Transform> red(frog);
    machine_ = Orvex::LWatcher::StartLocalCoroutine(WaitForAngle(red, d, [self, red] {
        if (!self || !red) return;
        // The leap follows the frog's actual up axis, not the line to the drawn pad: 5 degrees off
        // at 10 units passes about 0.87 units from the centre.
        self->RedJumps(red->up());
        self->machine_ = Orvex::LWatcher::Schedule([self] {
            if (self) self->MachineMoves();
        }, kMachineRest);
    }));
}

// The parameters are taken by value because the coroutine outlives the call that starts it. If t
// is destroyed during the wait, the loop ends and act isn't called.
engine::Routine FrogsFightLM::WaitForAngle(engine::Ref<engine::Transform> t, engine::Vector3 dir, std::function<void()> act) {
    // under the pause dialog nothing moves: the computer waits with it
    while (t && (AngleBetween(t->up(), dir) > kMachineAim || PauseDialog::IsOpen())) co_await engine::NextFrame{};
    if (t && act) act();
}

}  // namespace MultiplayerGames::FrogsFight
