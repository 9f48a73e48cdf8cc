/*
 * Runs the chase: computer-steered figures plan on timers that schedule themselves again, and a
 * human that touches a ghost is turned into one through a chain of tweens. The manager keeps the
 * figures in a list by slot, rebuilt from its children at the start and after each conversion, and
 * both the ghosts' choice of prey and the winner are read from it. A conversion therefore has to
 * finish swapping components before it asks the manager to count again. The game ends when one
 * human is left, or when the skip button picks one of those remaining.
 */
#include "games/action/ghost_attack/GhostAttackLM.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "framework/base/Contemplator.h"
#include "framework/scheduling/Watchers.h"
#include "framework/settings/AudioAgent.h"
#include "framework/utils/Supporter.h"
#include "games/action/ghost_attack/rules/GhostRules.h"
#include "hub/effects/Effects.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"

namespace MultiplayerGames::GhostAttack {

namespace {
using Orvex::Contemplator;
using Orvex::LogTypes;

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }
// The result is not normalised: its length varies from near 0 up to about 1.41.
engine::Vector2 RandomDirection() { return {engine::Random::Range(-1.f, 1.f), engine::Random::Range(-1.f, 1.f)}; }

// the conversion's steps
constexpr float kShrink = 0.15f;
constexpr float kRegrow = 0.25f;
constexpr float kPulse = 1;
const engine::Color kGhostTint{1, 1, 1, 0.6f};
// a computer-steered human re-plans this often
constexpr float kFleePlanMin = 0.8f, kFleePlanMax = 1.2f;
// below this the nearby ghosts give no way to run
constexpr float kFleeMinPush = 0.05f;
constexpr float kRandomFlight = 0.4f;
// a computer ghost re-plans this often, keeps its prey this often, wanders this often
constexpr float kChasePlanMin = 1, kChasePlanMax = 3;
constexpr float kKeepPrey = 0.5f;
constexpr float kWander = 0.2f;
}  // namespace

// ---- the ghost ----

void GhostCharacter::Start() {
    Character::Start();
    if (machineControlled && joystick) joystick->gameObject()->SetActive(false);
}

// While following, the ghost heads for its prey anew each frame and leaves before Moves() is
// reached. Moves() runs from here when there is no prey or it has been reached. That also starts
// the first plan: until the game is playing Moves() returns at once, and the first frame of play
// gets through.
void GhostCharacter::Update() {
    if (machineControlled && following) {
        if (stalkee && rigidbody2D &&
            engine::Vector3::Distance(stalkee->transform()->position(), transform()->position()) > kReached) {
            // straight on the body, so the chase goes on once the game is over
            const engine::Vector2 d = Flat(stalkee->transform()->position() - transform()->position()).normalized();
            rigidbody2D->SetVelocity(d * kSpeed);
            zR = GameSupporter::ZRotate({d.x, d.y, 0}, zR);
            Character::Update();
            return;
        }
        Moves();
    }
    Character::Update();
}

// Any collision, a wall included, makes the ghost plan again, so it does not keep pushing against
// what it hit.
void GhostCharacter::OnCollisionEnter2D(const engine::Collision2D&) { Moves(); }

void GhostCharacter::Moves() {
    if (!GameManager::IsPlaying()) return;
    // Moves() is entered from its timer, from Update and from collisions. Dropping the pending
    // timer first keeps a single chain alive; otherwise each collision would add one more.
    Orvex::LWatcher::StopLocalCoroutine(x);
    engine::Ref<GhostCharacter> self(this);
    x = Orvex::LWatcher::Schedule(
        [self] {
            if (self) self->Moves();
        },
        engine::Random::Range(kChasePlanMin, kChasePlanMax));
    // The next plan is already scheduled, so returning here keeps both the prey and the current
    // mode: a ghost that was wandering goes on wandering.
    if (stalkee && Orvex::Supporter::RandomBool(kKeepPrey)) return;
    GhostAttackLM* lm = GhostAttackLM::instance.get();
    if (!lm) return;
    // a figure with a ghost on it (one being converted too) is no prey
    std::vector<std::optional<engine::Vector2>> prey;
    // A figure that is no prey still takes an empty entry, so positions in this list match the
    // slots in players and the index found can be used on both.
    for (const auto& p : lm->players) {
        if (!p || Orvex::Supporter::GetComponentDerivingFrom<GhostCharacter>(p->gameObject())) prey.emplace_back();
        else prey.emplace_back(Flat(p->transform()->position()));
    }
    std::vector<int> found;
    const int index = NearestPrey(prey, Flat(transform()->position()), &found);
    for (int s : found) engine::Log::Info("index" + std::to_string(s));
    // An index beyond the list leaves stalkee empty, and a ghost still following then looks again
    // on its next Update.
    stalkee = index < static_cast<int>(lm->players.size()) ? lm->players[static_cast<size_t>(index)] : engine::Ref<Character>();
    following = true;
    // Clearing following stops Update from overwriting this velocity, so the ghost keeps its
    // random course until a later plan sets following again.
    if (Orvex::Supporter::RandomBool(kWander)) {
        following = false;
        ChangeVelocity(RandomDirection());
    }
}

// ---- the human ----

void HumanCharacter::Start() {
    Character::Start();
    animator = gameObject()->GetComponent<engine::Animator>();
    if (machineControlled && joystick) joystick->gameObject()->SetActive(false);
}

void HumanCharacter::StopAnim() {
    if (animator) animator->Play("PlayerStand");
}
void HumanCharacter::RunAnim() {
    if (animator) animator->Play("PlayerRun");
}

void HumanCharacter::Update() {
    // Starts the chain of plans once; after that Moves() renews itself by its own timer.
    if (machineControlled && !planned_) {
        planned_ = true;
        Moves();
    }
    Character::Update();
}

void HumanCharacter::Moves() {
    engine::Ref<HumanCharacter> self(this);
    // The handle is kept so that Convert() can end the chain before this component is removed.
    machineControllingCoroutine = Orvex::LWatcher::Schedule(
        [self] {
            if (self) self->Moves();
        },
        engine::Random::Range(kFleePlanMin, kFleePlanMax));
    // Adds up the headings, not the positions, of the ghosts within reach, so the human runs the
    // way they are moving. Each counts as a unit vector whatever its speed, and one standing still
    // adds nothing. Two ghosts heading (1, 0) and (-1, 0) cancel to 0, which is below
    // kFleeMinPush, so a random direction is taken instead.
    engine::Vector2 d;
    if (GhostAttackLM* lm = GhostAttackLM::instance.get())
        for (const auto& p : lm->players) {
            auto* ghost = p ? dynamic_cast<GhostCharacter*>(p.get()) : nullptr;
            if (!ghost || engine::Vector3::Distance(ghost->transform()->position(), transform()->position()) >= kFleeRadius) continue;
            const engine::Vector2 v = ghost->rigidbody2D ? ghost->rigidbody2D->velocity() : engine::Vector2{};
            if (v.magnitude() > 1e-5f) d = d + v.normalized();
        }
    if (d.magnitude() < kFleeMinPush || Orvex::Supporter::RandomBool(kRandomFlight)) ChangeVelocity(RandomDirection());
    else ChangeVelocity(d);
}

void HumanCharacter::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.gameObject || !collision.collider || !collision.collider->gameObject()->CompareTag("Character")) return;
    // Two humans bumping into each other change nothing; the other figure has to be a ghost.
    if (dynamic_cast<GhostCharacter*>(Orvex::Supporter::GetComponentDerivingFrom<Character>(collision.gameObject))) Convert();
}

void HumanCharacter::Convert() {
    // The tweens below take 0.15 + 0.25 = 0.4 s, during which more collisions can arrive. The flag
    // keeps them from adding a second ghost component or starting the chain twice.
    if (converting) return;
    converting = true;
    // The ghost component joins the human one at once and both stay until the chain ends. Other
    // ghosts see it and stop choosing this figure as prey, while DetectPlayers has yet to be told
    // of the change.
    auto* ghost = gameObject()->AddComponent<GhostCharacter>();
    ghost->ConstructFrom(*this);
    if (shadow) {
        engine::Ref<engine::GameObject> s = shadow;
        engine::DOScale(shadow->transform(), 0, kShrink)->OnComplete([s] {
            if (s) engine::Destroy(s.get());
        });
    }
    engine::Ref<HumanCharacter> self(this);
    // The sprite is swapped at scale 0, when the figure cannot be seen, and the corpse is left on
    // the same spot before the ghost grows back. Each callback checks self, since the figure may
    // be gone by the time a tween ends.
    engine::DOScale(transform(), 0, kShrink)->OnComplete([self] {
        if (!self) return;
        if (self->animator) self->animator->SetEnabled(false);
        auto* look = self->gameObject()->GetComponent<engine::SpriteRenderer>();
        if (look && self->ghostSprite) look->sprite = self->ghostSprite;
        if (GhostAttackLM* lm = GhostAttackLM::instance.get())
            lm->SpawnCorpse(self->transform()->position(), self->transform()->rotation());
        engine::DOScale(self->transform(), 1, kRegrow)->OnComplete([self] {
            if (!self) return;
            if (auto* tint = self->gameObject()->GetComponent<engine::SpriteRenderer>())
                engine::DOColor(tint, kGhostTint, kPulse)->SetLoops(-1, engine::LoopType::Yoyo);
            self->gameObject()->SetLayer(GhostAttackLM::kGhostLayer);
            // The order matters: the flight timer is stopped while its handle still exists, then
            // the human component goes, and only then are the figures counted. Counting earlier
            // could still find a human here. After the removal self is no longer used; the manager
            // is reached through its instance.
            Orvex::LWatcher::StopLocalCoroutine(self->machineControllingCoroutine);
            self->gameObject()->RemoveComponentNow(self.get());
            if (GhostAttackLM* lm = GhostAttackLM::instance.get()) {
                lm->DetectPlayers(true);
                lm->CheckWinner();
            }
        });
    });
}

// ---- the level manager ----

void GhostAttackLM::Awake() {
    if (skipButton) {
        if (auto* b = skipButton->GetComponent<engine::Button>()) {
            engine::Ref<GhostAttackLM> self(this);
            b->onClick.AddListener([self] {
                if (self) self->Skip();
            });
        }
        skipButton->SetActive(false);
    }
    UBehavior<GhostAttackLM>::Awake();
    // AssignSeats works on the players list, so the figures have to be detected first.
    DetectPlayers(false);
    AssignSeats();
    UICountDown::StartCountdown([] { GameManager::StartGame(true); });
}

void GhostAttackLM::AssignSeats() {
    const auto machine = MachineSlots(GameManager::levelMode);
    // No list for this mode means that the figures keep the control they were built with.
    if (!machine) return;
    for (size_t s = 0; s < players.size() && s < machine->size(); ++s)
        if (players[s]) players[s]->machineControlled = (*machine)[s];
    // Only the places are exchanged; each figure keeps its slot in players, so scores and winner
    // still refer to the same seat. The joystick is moved to the top right corner to go with it.
    if (SwapsSecondAndFourth(GameManager::levelMode) && players.size() > 3 && players[1] && players[3]) {
        engine::Transform* a = players[1]->transform();
        engine::Transform* b = players[3]->transform();
        const engine::Vector3 at = a->position();
        a->SetPosition(b->position());
        b->SetPosition(at);
        if (redJoystick)
            if (auto* stick = redJoystick->gameObject()->GetComponent<engine::Joystick>()) stick->Reanchor({1, 1}, {-150, -160});
    }
}

void GhostAttackLM::DetectPlayers(bool playSound) {
    players.clear();
    humanCount = 0;
    bool personHuman = false;
    for (int i = 0; i < transform()->childCount(); ++i) {
        auto* c = Orvex::Supporter::GetComponentDerivingFrom<Character>(transform()->GetChild(i));
        // A child without a character still adds an empty entry, so a slot is always the child's
        // position under the manager, and a figure keeps its slot when it turns into a ghost.
        players.emplace_back(c);
        if (auto* h = dynamic_cast<HumanCharacter*>(c)) {
            ++humanCount;
            if (!h->machineControlled) personHuman = true;
        }
    }
    // People who now steer ghosts do not count: the button appears as soon as no human figure is
    // steered by a person.
    if (skipButton) skipButton->SetActive(!personHuman);
    if (playSound) {
        Orvex::AudioAgent::PlaySoundIfAllowed(convertAudio);
        Orvex::AudioAgent::VibrateIfAllowed();
    }
}

std::vector<bool> GhostAttackLM::Humans() const {
    std::vector<bool> humans;
    for (const auto& p : players) humans.push_back(p && dynamic_cast<HumanCharacter*>(p.get()) != nullptr);
    return humans;
}

void GhostAttackLM::SpawnCorpse(engine::Vector3 position, engine::Quaternion rotation) {
    if (corpse) engine::Instantiate(corpse, position, rotation);
}

void GhostAttackLM::CheckWinner() {
    // Reads the list as DetectPlayers last left it, so that has to run first. Without a result the
    // game simply goes on.
    const std::optional<int> sole = SoleHuman(Humans());
    if (!sole) return;
    Contemplator::Log(std::to_string(*sole), LogTypes::INFO);
    if (const auto w = WinFor(*sole))
        GameManager::DeclareGamesWinner(w->winner, w->scores[0], w->scores[1], w->scores[2], w->scores[3], -1, true);
}

void GhostAttackLM::Skip() {
    // The draw is among the humans left, not the slots. With humans in slots 1 and 3 humanCount is
    // 2, and NthHuman turns the drawn number into a slot. The lower bound of 1 keeps the range
    // from being empty when no human is left.
    const int r = engine::Random::Range(0, std::max(1, humanCount));
    const int slot = NthHuman(Humans(), r);
    Contemplator::Log(std::to_string(slot), LogTypes::INFO);
    if (const auto w = WinFor(slot))
        GameManager::DeclareGamesWinner(w->winner, w->scores[0], w->scores[1], w->scores[2], w->scores[3], -1, true);
}

}  // namespace MultiplayerGames::GhostAttack
