/*
 * Runs a race in rounds, in which a chain of timers flips the light between green and red, and the
 * light's sprite is itself the state the soldiers read. Runners report finishes and deaths from
 * their trigger callback to the shared controller, and the round rules decide whether a point is
 * given. A point cancels the controller's timers, then sets new ones for the reset and the next
 * round. Timer ownership therefore matters: what must outlive a point belongs to a runner or
 * soldier, or is set after the cancel.
 */
#include "games/action/red_light_green_light/RedGreenLightController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navmesh/NavMesh.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Widgets.h"
#include "framework/scheduling/Commons.h"
#include "framework/settings/AudioAgent.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/Labels.h"

namespace MultiplayerGames {

namespace {
using Orvex::Commons;

// a finished or stopped computer runner's agent rests this long before it walks again
constexpr float kAgentRest = 2.2f;
// the hit effect's size and life
constexpr float kHitScale = 0.1f;
constexpr float kHitLife = 0.25f;
// the computer runner faces the way it walks once it walks faster than this
constexpr float kFacingSpeed = 0.1f;
constexpr float kStill = 1e-10f;
// One fade of the warning blink. kBlinks of them last 15 * 0.1 = 1.5 s, which equals kBlinkBefore,
// so the blink ends as the light turns red; change the three together.
constexpr float kBlinkFade = 0.1f;
// after a point: the result, the reset and scoring's reopening
constexpr float kResultDelay = 1;
constexpr float kHideAfter = 1;
// Counted from the point, while kReopenAfter counts from the reset, so scoring opens 3 s after a
// point. kAgentRest is slightly longer, so a resting agent is still off when its runner is moved
// home.
constexpr float kResetAfter = 2;
constexpr float kReopenAfter = 1;

float Angle(engine::Vector2 v) { return std::atan2(v.y, v.x) * engine::Mathf::Rad2Deg; }
engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

void SetAlpha(engine::SpriteRenderer* sprite, float alpha) {
    if (sprite) sprite->color.a = std::min(1.f, alpha);
}
}  // namespace

// ---- the runner ----

void HumanRedGreen::Start() {
    Character::Start();
    animator = gameObject()->GetComponent<engine::Animator>();
    auto* navAgent = gameObject()->GetComponent<engine::NavMeshAgent>();
    // Only a computer runner fills in agent, so elsewhere a null agent means that a person steers.
    if (machineControlled) {
        agent = navAgent;
        if (agent) {
            agent->speed = 0;
            agent->updateRotation = true;
            agent->updateUpAxis = false;
        }
        if (joystick) joystick->gameObject()->SetActive(false);
        // Picked once for the whole game. Later rounds vary because ShufflePositions moves the
        // goal objects themselves, and Moves reads the target's position afresh on each call.
        if (!destinations.empty()) target = destinations[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(destinations.size())))];
    } else if (navAgent) {
        navAgent->SetEnabled(false);
    }
}

void HumanRedGreen::StopAnim() {
    if (animator) animator->Play("PlayerStand");
}
void HumanRedGreen::RunAnim() {
    if (animator) animator->Play("PlayerRun");
}

void HumanRedGreen::Update() {
    RedGreenLightController* c = RedGreenLightController::Instance.get();
    if (c && c->isShowedResult) return;
    if (machineControlled && c && c->startGame) Moves();
    Character::Update();
}

void HumanRedGreen::Moves() {
    if (!AgentOn()) return;
    if (target) agent->SetDestination(target->position());
    const engine::Vector3 v = agent->velocity();
    if (engine::Vector2{v.x, v.y}.magnitude() > kFacingSpeed) {
        // The sprite faces up at rotation 0, hence the 90 taken off: walking right (angle 0) gives
        // -90.
        zR = Angle({v.x, v.y}) - 90;
        transform()->SetRotation(engine::Quaternion::Euler(0, 0, zR));
    }
}

void HumanRedGreen::ShufflePositions() {
    const int n = static_cast<int>(destinations.size());
    for (const auto& [i, j] : RedGreenRules::ShuffleSwaps(n, [](int count) { return engine::Random::Range(0, count); })) {
        engine::Transform* a = destinations[static_cast<size_t>(i)].get();
        engine::Transform* b = destinations[static_cast<size_t>(j)].get();
        if (!a || !b) continue;
        const engine::Vector3 at = a->localPosition();
        a->SetLocalPosition(b->localPosition());
        b->SetLocalPosition(at);
    }
}

bool HumanRedGreen::AgentOn() const { return agent && agent->enabled(); }

void HumanRedGreen::SetAgentSpeed(float s) {
    if (agent) agent->speed = s;
}

// Needs a non-null agent, so callers test AgentOn first. The speed is still 0 when the agent comes
// back on, and the runner waits for the next green. A timer owned by the controller is lost in its
// StopAllCoroutines, which would leave the agent off.
void HumanRedGreen::RestAgent(engine::Component* timerOwner) {
    SetAgentSpeed(0);
    StopAnim();
    agent->SetEnabled(false);
    engine::Ref<engine::NavMeshAgent> a = agent;
    Commons::SetTimeout(
        timerOwner,
        [a] {
            if (a) a->SetEnabled(true);
        },
        kAgentRest);
}

void HumanRedGreen::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    engine::GameObject* hit = other->gameObject();
    RedGreenLightController* c = RedGreenLightController::Instance.get();
    if (hit->CompareTag("Trap") || hit->CompareTag("Bullet")) {
        gameObject()->SetActive(false);
        if (hit->CompareTag("Bullet")) engine::Destroy(hit);
        if (c) {
            // Must come before AfterDeath: giving the point stops the controller's timers, and
            // AfterDeath sets one there to switch red's agent on again.
            c->HandleDeclarePlayerWin(isPlayer1, false);
            if (engine::GameObject* fx = engine::Instantiate(c->collide, transform()->position(), engine::Quaternion::identity())) {
                fx->transform()->SetLocalScale({kHitScale, kHitScale, kHitScale});
                engine::Destroy(fx, kHitLife);
            }
            c->AfterDeath();
        }
    } else if (hit->CompareTag("Bomb")) {
        hit->SetActive(false);
        gameObject()->SetActive(false);
        if (c) {
            engine::Instantiate(c->explosionBomb, transform()->position(), engine::Quaternion::identity());
            Orvex::AudioAgent::PlaySoundIfAllowed(c->audioExplosion);
            c->HandleDeclarePlayerWin(isPlayer1, false);
            c->AfterDeath();
        }
    } else if (hit->CompareTag("Scoring")) {
        // From here on the soldiers may shoot this runner under a red light; short of the line
        // they ignore its movement.
        isPassStartLine = true;
    } else if (hit->CompareTag("Finish")) {
        isPassStartLine = false;
        // Owned by the runner, since the point given just below stops the controller's timers and
        // would leave the agent off.
        if (AgentOn()) RestAgent(this);
        if (c) {
            Orvex::AudioAgent::PlaySoundIfAllowed(c->audioFinish);
            c->HandleDeclarePlayerWin(isPlayer1, true);
        }
    }
}

// ---- the bullet ----

void BulletRedGreen::Update() {
    if (!target || !target->gameObject()->activeInHierarchy()) {
        engine::Destroy(gameObject());
        return;
    }
    const engine::Vector2 at = Flat(transform()->position());
    const engine::Vector2 to = target->position();
    const engine::Vector2 left = to - at;
    const float step = speed * engine::Time::deltaTime;
    // Lands exactly on a target within one step instead of flying past it. At 70 units a second a
    // 0.02 s frame gives a step of 1.4, enough for a runner 1 unit away.
    const engine::Vector2 next = left.magnitude() <= step ? to : at + left.normalized() * step;
    transform()->SetPosition({next.x, next.y, 0});
    if (left.magnitude() > 1e-6f) transform()->SetRotation(engine::Quaternion::Euler(0, 0, Angle(left)));
}

// ---- the soldier ----

void SoliderRedGreen::Update() {
    RedGreenLightController* c = RedGreenLightController::Instance.get();
    if (!c) return;
    for (const auto& body : player) {
        if (!body) break;
        auto* runner = body->gameObject()->GetComponent<HumanRedGreen>();
        const bool pass = runner && runner->isPassStartLine;
        auto* agent = body->gameObject()->GetComponent<engine::NavMeshAgent>();
        // An enabled agent is judged by its set speed, which HandleRedLight puts to 0, so the
        // computer counts as still at once. A person's runner is judged by its body's real
        // velocity.
        const bool moving = agent && agent->enabled() ? agent->speed > 0 : body->velocity().sqrMagnitude() >= kStill;
        if (!moving || !c->IsRedLight() || !pass) continue;
        direction = (body->position() - Flat(transform()->position())).normalized();
        // The sprite faces down at rotation 0: a runner straight below has angle -90, and -90 + 90
        // = 0.
        transform()->SetRotation(engine::Quaternion::Euler(0, 0, Angle(direction) + 90));
        if (idle) idle->SetActive(false);
        if (aiming) aiming->SetActive(true);
        if (!isWaitingToShoot) {
            isWaitingToShoot = true;
            StartCoroutine(ShootAfterDelay(body));
        }
    }
}

// Fires when the aim delay is over even if the runner has stopped or the light has changed
// meanwhile; movement is judged only in Update, before the aim starts.
engine::Routine SoliderRedGreen::ShootAfterDelay(engine::Ref<engine::Rigidbody2D> rb) {
    co_await engine::WaitForSeconds{kAimDelay};
    if (RedGreenLightController* c = RedGreenLightController::Instance.get()) Orvex::AudioAgent::PlaySoundIfAllowed(c->shot);
    const engine::Vector3 from = spawnPoint ? spawnPoint->position() : transform()->position();
    if (engine::GameObject* b = engine::Instantiate(bullet, from, engine::Quaternion::identity()))
        if (auto* homing = b->GetComponent<BulletRedGreen>()) homing->target = rb;
    ++shots;
    isWaitingToShoot = false;
}

void SoliderRedGreen::ShowIdle() {
    if (idle) idle->SetActive(true);
    if (aiming) aiming->SetActive(false);
}

// ---- the level manager ----

void RedGreenLightController::Awake() {
    // Done in Awake because the runners' Start and this class's Start read machineControlled.
    AssignSeats();
    Instance = this;
    audioLength = audioCountdown && audioCountdown->clip() ? audioCountdown->clip()->length() : 0;
    engine::Ref<RedGreenLightController> self(this);
    UICountDown::StartCountdown([self] {
        if (!self) return;
        self->startGame = true;
        GameManager::StartGame(true);
        self->ScheduleGreen();
    });
}

void RedGreenLightController::Start() {
    if (HumanRedGreen* red = Red(); red && red->machineControlled) RebuildNavMesh();
}

void RedGreenLightController::OnDestroy() {
    if (navMeshSurface) navMeshSurface->RemoveData();
}

// A mode without a table leaves the flags as they were. With isPlayer1 false, red's finishes count
// for red and its deaths for blue.
void RedGreenLightController::AssignSeats() {
    const auto machine = RedGreenRules::MachineSlots(GameManager::levelMode);
    if (!machine) return;
    for (size_t s = 0; s < players.size() && s < machine->size(); ++s)
        if (players[s]) players[s]->machineControlled = (*machine)[s];
    if (GameManager::levelMode == LevelMode::VS_COMPUTER)
        if (HumanRedGreen* red = Red()) red->isPlayer1 = false;
}

HumanRedGreen* RedGreenLightController::Blue() const { return players.empty() ? nullptr : players[0].get(); }
HumanRedGreen* RedGreenLightController::Red() const { return players.size() < 2 ? nullptr : players[1].get(); }

// The sprite is the only record of the light's state, so swapping it also changes who may be shot.
// Without a light it is never red.
bool RedGreenLightController::IsRedLight() const { return lightSprite && lightSprite->sprite == redLight; }

// One link of the cycle: wait 2 to 4 s, green, red, then here again. Start it only when no other
// chain is pending, or two would run.
void RedGreenLightController::ScheduleGreen() {
    engine::Ref<RedGreenLightController> self(this);
    randomCountdown = Commons::SetTimeout(
        this,
        [self] {
            if (self) self->HandleRandomAudioCountdown();
        },
        engine::Random::Range(RedGreenRules::kWaitMin, RedGreenRules::kWaitMax));
}

// Turns the light green and fits the song to the green time by its pitch. With a 4 s song and a
// draw of 0.8, green lasts 3.2 s, the pitch is 1.25 and the blink starts after 1.7 s.
void RedGreenLightController::HandleRandomAudioCountdown() {
    if (HumanRedGreen* red = Red(); red && red->agent) {
        red->SetAgentSpeed(1);
        red->RunAnim();
    }
    if (doll) doll->sprite = hideSprite;
    const float u = engine::Random::Range(RedGreenRules::kGreenMin, RedGreenRules::kGreenMax);
    greenTime = RedGreenRules::GreenTime(u, audioLength);
    pitch = RedGreenRules::Pitch(audioLength, greenTime);
    engine::Log::Info("pitch " + std::to_string(pitch) + " green " + std::to_string(greenTime));
    if (audioCountdown) {
        audioCountdown->SetVolume(1);
        audioCountdown->SetPitch(pitch);
        Orvex::AudioAgent::PlaySoundIfAllowed(audioCountdown);
    }
    if (lightSprite) lightSprite->sprite = greenLight;
    engine::Ref<RedGreenLightController> self(this);
    randomCountdown1 = Commons::SetTimeout(
        this,
        [self] {
            if (self) self->HandleRedLight();
        },
        greenTime);
    Commons::SetTimeout(
        this,
        [self] {
            if (!self) return;
            self->StopBlink();
            if (!self->lightSprite) return;
            self->lightSprite->sprite = self->greenLight;
            engine::Ref<engine::SpriteRenderer> light = self->lightSprite;
            // An odd number of yoyo fades ends at alpha 0, so the light must be made opaque again
            // at the end; a kill can also stop it half faded.
            const auto full = [light] { SetAlpha(light.get(), 1); };
            self->lightAnim = engine::DOFade(light.get(), 0, kBlinkFade)
                                  ->SetLoops(RedGreenRules::kBlinks, engine::LoopType::Yoyo)
                                  ->OnComplete(full)
                                  ->OnKill(full);
        },
        std::max(0.f, RedGreenRules::BlinkStart(greenTime)));
}

void RedGreenLightController::HandleRedLight() {
    if (HumanRedGreen* red = Red(); red && red->agent) {
        red->SetAgentSpeed(0);
        red->StopAnim();
    }
    if (doll) doll->sprite = showSprite;
    if (lightSprite) lightSprite->sprite = redLight;
    ScheduleGreen();
}

void RedGreenLightController::StopBlink() {
    if (lightAnim && lightAnim->IsActive()) lightAnim->Kill();
    lightAnim.reset();
}

void RedGreenLightController::HandleDeclarePlayerWin(bool isPlayer1, bool isFinish) {
    // Gate for the whole method: a second finish or death in the same round gets nothing back, so
    // it can't score, cancel the pending reset or start another.
    const auto point = rounds.Give(isPlayer1, isFinish);
    if (!point) return;
    isIncreaseScored = true;
    if (audioCountdown) {
        audioCountdown->SetVolume(0);
        audioCountdown->Stop();
    }
    // the light cycle stops with the round; the soldiers' shots are theirs and go on
    StopAllCoroutines();
    if (UIScoreboard* board = UIScoreboard::instance.get())
        board->UpdateScore(point->side, point->side == Player::PLAYER_1 ? rounds.scoreBlue() : rounds.scoreRed());
    engine::Ref<RedGreenLightController> self(this);
    if (point->last && !isShowedResult) {
        isShowedResult = true;
        GameManager::DeclareGamesWinner(rounds.Winner(), rounds.scoreBlue(), rounds.scoreRed(), 0, 0, kResultDelay, false);
        Commons::SetTimeout(
            this,
            [self] {
                if (!self) return;
                for (const auto& p : self->players)
                    if (p) p->gameObject()->SetActive(false);
            },
            kHideAfter);
    }
    // Runs after the last point too. turnCount is then 3, so with three maps the reset switches
    // none, and the runners stay hidden.
    Commons::SetTimeout(
        this,
        [self] {
            if (self) self->HandleMoveToDefautPos();
        },
        kResetAfter);
}

// The closed finish keeps the survivor from finishing a round already decided. The agent's timer
// is owned here because red may be the runner that just died and was hidden.
void RedGreenLightController::AfterDeath() {
    if (finishLine)
        if (auto* box = finishLine->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
    if (HumanRedGreen* red = Red(); red && red->AgentOn()) red->RestAgent(this);
}

void RedGreenLightController::RebuildNavMesh() {
    if (navMeshSurface) navMeshSurface->BuildNavMeshAsync();
}

void RedGreenLightController::HandleMoveToDefautPos() {
    // The blink is a tween, not a coroutine, so the StopAllCoroutines at the point didn't end it.
    StopBlink();
    // Points given so far, which is also the index of the next map: after the first point it is 1,
    // the second map.
    const int turn = rounds.turnCount();
    HumanRedGreen* red = Red();
    if (turn < static_cast<int>(listMap.size())) {
        for (size_t m = 0; m < listMap.size(); ++m)
            if (listMap[m]) listMap[m]->SetActive(static_cast<int>(m) == turn);
        if (red && red->machineControlled) {
            RebuildNavMesh();
            red->ShufflePositions();
        }
    }
    if (lightSprite) lightSprite->sprite = redLight;
    if (doll) doll->sprite = showSprite;
    if (red) red->SetAgentSpeed(0);
    if (turn <= RedGreenRules::kRounds - 1)
        for (const auto& p : players)
            if (p) p->gameObject()->SetActive(true);
    const struct {
        HumanRedGreen* runner;
        engine::Transform* at;
    } homes[] = {{Blue(), defaultPosBlue.get()}, {red, defaultPosRed.get()}};
    for (const auto& h : homes) {
        if (!h.runner || !h.at) continue;
        if (h.runner == red) engine::Log::Info("red at " + std::to_string(h.runner->transform()->localPosition().y));
        // Local positions are copied, so runners and home markers need the same parent space.
        h.runner->transform()->SetLocalPosition(h.at->localPosition());
        h.runner->transform()->SetLocalRotation(engine::Quaternion::identity());
        h.runner->zR = 0;
        // The light is red now; a flag left from the last round would let the soldiers shoot a
        // runner still behind the line.
        h.runner->isPassStartLine = false;
        if (h.runner->rigidbody2D) h.runner->rigidbody2D->SetVelocity({});
        if (h.runner == red) engine::Log::Info("red to " + std::to_string(h.runner->transform()->localPosition().y));
    }
    for (SoliderRedGreen* s : {soliderLeft.get(), soliderRight.get()})
        if (s) s->ShowIdle();
    if (finishLine)
        if (auto* box = finishLine->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(true);
    if (red && red->animator) red->animator->Play("PlayerStand");
    engine::Ref<RedGreenLightController> self(this);
    // Scoring opens 1 s after the reset, and the next green comes after 2 s at the earliest, so
    // points count again before the light lets anyone run.
    Commons::SetTimeout(
        this,
        [self] {
            if (!self) return;
            self->isIncreaseScored = false;
            self->rounds.Reopen();
        },
        kReopenAfter);
    ScheduleGreen();
}

}  // namespace MultiplayerGames
