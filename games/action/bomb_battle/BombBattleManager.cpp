/*
 * Runs a bomb arena for up to four seats, each held by a person or the computer. The manager sets
 * up a walkability grid, hands out the seats and, after the countdown, drops waves of bombs and
 * shield pickups on free cells. A bomb's fuse ends in four arms of flame that break bricks and
 * report struck figures back to the manager, which marks the seat dead and looks for a winner.
 * Figures, bombs and flames reach the manager through its static instance, so that must be set
 * before they act. The grid is shared by path finding and spawning, and broken bricks open it up.
 */
#include "games/action/bomb_battle/BombBattleManager.h"

#include <cmath>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Widgets.h"
#include "framework/base/Contemplator.h"
#include "framework/scheduling/Commons.h"
#include "framework/settings/AudioAgent.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"

namespace MultiplayerGames::BombBattle {

namespace {
using Orvex::Commons;
using Orvex::Contemplator;

constexpr float kWaveInterval = 5;
constexpr float kBombDelay = 0.5f;
constexpr float kShieldDelay = 5;
// As long as the wait for the next pickup. Both start when a shield is taken, so it runs out about
// when the next one appears.
constexpr float kShieldTime = 5;
// A struck figure is destroyed just before the check for remaining people; the wait lets its
// reference become null first.
constexpr float kDeathCheckDelay = 0.2f;
constexpr float kDropScale = 2, kBombScale = 0.65f, kDropTime = 0.5f;
constexpr float kRadToDeg = 57.29578f;
// the computer figure's collider sits on this child
constexpr int kAiColliderChild = 3;

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

// Finds the cell whose centre is nearest. The grid minimum is the centre of cell 0, not its edge:
// 1.4 cells past it rounds to 1, 0.4 cells before it still gives 0, and 0.6 cells before it gives
// -1, which is outside and returns nothing.
std::optional<std::pair<int, int>> CellOf(engine::Vector2 p) {
    const int i = static_cast<int>(std::lround((p.x - kGridMinX) / kCellSize));
    const int j = static_cast<int>(std::lround((p.y - kGridMinY) / kCellSize));
    if (i < 0 || j < 0 || i >= kColumns || j >= kRows) return std::nullopt;
    return std::pair{i, j};
}

// the fuse on the manager, so it goes on when the bomb's own parts change
engine::Routine Fuse(engine::Ref<BombController> self, engine::Ref<engine::GameObject> bomb, int sizeBomb) {
    self->explosionRadius = sizeBomb;
    co_await engine::WaitForSeconds{self->bombFuseTime};
    // The bomb may have been destroyed during the wait, so both references are tested before use.
    if (!self || !bomb) co_return;
    // Read after the wait, so a bomb that has been moved blasts from where it is now. Snapping to
    // the cell's centre keeps the arms in line with the grid.
    const engine::Vector2 centre = SnapToCell(Flat(bomb->transform()->position()));
    if (BombBattleManager* lm = BombBattleManager::Instances.get()) lm->PlayExplosion();
    if (engine::GameObject* piece = engine::Instantiate(self->explosionPrefab, {centre.x, centre.y, 0}, engine::Quaternion::identity()))
        if (auto* e = piece->GetComponent<Explosion>()) {
            e->SetActiveRenderer(e->start.get());
            e->DestroyAfter(self->explosionDuration);
        }
    const int n = self->explosionRadius;
    self->Explode(centre, {0, 1}, n);
    self->Explode(centre, {0, -1}, n);
    self->Explode(centre, {-1, 0}, n);
    self->Explode(centre, {1, 0}, n);
    // The controller is a component of the bomb, so the bomb goes only after the last arm has been
    // laid.
    engine::Destroy(bomb.get());
}
}  // namespace

// ---- sprite animation ----

void AnimatedSpriteRenderer::Awake() { spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>(); }
// Makes a copy drive its own sprite renderer instead of the one on the template.
void AnimatedSpriteRenderer::OnCloned(const engine::CloneMap& map) { spriteRenderer = map.Remap(spriteRenderer); }
// Switching this component on or off also shows or hides its sprite. Explosion::SetActiveRenderer
// relies on that to show one part of a flame.
void AnimatedSpriteRenderer::OnEnable() {
    if (spriteRenderer) spriteRenderer->SetEnabled(true);
}
void AnimatedSpriteRenderer::OnDisable() {
    if (spriteRenderer) spriteRenderer->SetEnabled(false);
}
void AnimatedSpriteRenderer::Start() {
    engine::Ref<AnimatedSpriteRenderer> self(this);
    Commons::SetInterval(
        this,
        [self] {
            if (self) self->NextFrame();
        },
        animationTime);
}

// Counts first and draws afterwards: from frame 0 with four looping sprites the ticks show 1, 2,
// 3, 0. Without looping the count runs past the end, no sprite is assigned any more, and the last
// one stays. An empty list draws nothing.
void AnimatedSpriteRenderer::NextFrame() {
    ++animationFrame;
    if (loop && animationFrame >= static_cast<int>(animationSprites.size())) animationFrame = 0;
    if (!spriteRenderer) return;
    if (idle) spriteRenderer->sprite = idleSprite;
    else if (animationFrame >= 0 && animationFrame < static_cast<int>(animationSprites.size()))
        spriteRenderer->sprite = animationSprites[static_cast<size_t>(animationFrame)];
}

// ---- explosion pieces ----

void Explosion::OnCloned(const engine::CloneMap& map) {
    start = map.Remap(start);
    middle = map.Remap(middle);
    end = map.Remap(end);
}

// Leaves on just the part that was passed in; passing null turns all three off.
void Explosion::SetActiveRenderer(AnimatedSpriteRenderer* renderer) {
    for (AnimatedSpriteRenderer* r : {start.get(), middle.get(), end.get()})
        if (r) r->SetEnabled(r == renderer);
}

// Turns the piece so that its own right axis points along the arm: (0, 1) gives 90 degrees and
// (-1, 0) gives 180.
void Explosion::SetDirection(engine::Vector2 direction) {
    transform()->SetRotation(engine::Quaternion::AngleAxis(std::atan2(direction.y, direction.x) * kRadToDeg, {0, 0, 1}));
}

void Explosion::DestroyAfter(float seconds) { engine::Destroy(gameObject(), seconds); }

// No shield is tested here. A shielded figure has its body collider switched off, and so the flame
// gets no contact to report.
void Explosion::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag("Player")) return;
    if (BombBattleManager* lm = BombBattleManager::Instances.get()) lm->PlayerStruck(other);
}

void Destructible::Start() { engine::Destroy(gameObject(), destructionTime); }

// ---- bombs ----

engine::Routine BombController::PlaceBomb(engine::Ref<engine::GameObject> bombObject, int size) {
    return Fuse(engine::Ref<BombController>(this), std::move(bombObject), size);
}

// Lays one arm, beginning a step away from the centre, which has its own piece. In the open a
// length of 3 gives middle, middle, end. The first obstacle ends the arm with no flame on its
// cell, so a blocked arm may finish in a middle piece.
void BombController::Explode(engine::Vector2 position, engine::Vector2 direction, int length) {
    while (length > 0) {
        position = position + direction * kRayStep;
        if (engine::Physics2D::OverlapBox(position, {kRayBox, kRayBox}, 0, explosionLayerMask)) {
            // Walls stop the flame in the same way, but only children of the brick container can
            // be broken.
            ClearDestructible(position);
            return;
        }
        if (engine::GameObject* piece = engine::Instantiate(explosionPrefab, {position.x, position.y, 0}, engine::Quaternion::identity()))
            if (auto* e = piece->GetComponent<Explosion>()) {
                e->SetActiveRenderer(length > 1 ? e->middle.get() : e->end.get());
                e->SetDirection(direction);
                e->DestroyAfter(explosionDuration);
            }
        --length;
    }
}

void BombController::ClearDestructible(engine::Vector2 position) {
    BombBattleManager* lm = BombBattleManager::Instances.get();
    if (!lm || !lm->brickContainer) return;
    // Gathered first and destroyed afterwards, so the container's child list is not changed while
    // it is being walked.
    std::vector<engine::GameObject*> broken;
    for (engine::Transform* t : lm->brickContainer->children())
        if ((Flat(t->position()) - position).magnitude() < maxDistance) broken.push_back(t->gameObject());
    for (engine::GameObject* b : broken) {
        const engine::Vector3 at = b->transform()->position();
        // Opens the brick's cell in the grid, so computer figures can path through it and spawns
        // can use it.
        lm->OpenCell(Flat(at));
        engine::Destroy(b);
        if (destructiblePrefab) engine::Instantiate(destructiblePrefab, at, engine::Quaternion::identity());
    }
}

void BombController::OnTriggerExit2D(engine::Collider2D* other) {
    if (other && other->gameObject()->layer() == engine::LayerMask::NameToLayer("Bomb")) other->SetIsTrigger(false);
}

// ---- shields ----

void ShieldBombBattle::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag("Player")) return;
    // A person's collider is on the same object as its component, but a computer figure's is on a
    // child, so there the parent is asked. Anything else tagged Player leaves the pickup lying.
    if (auto* p = other->gameObject()->GetComponent<PlayerBombBattle>()) {
        p->HandleSpawnShield();
    } else if (engine::Transform* parent = other->transform()->parent(); parent && parent->gameObject()->GetComponent<AIBombBattle>()) {
        parent->gameObject()->GetComponent<AIBombBattle>()->HandleSpawnShield();
    } else {
        return;
    }
    // The next pickup is ordered only when this one is taken, so at most one lies in the arena at
    // a time.
    if (BombBattleManager* lm = BombBattleManager::Instances.get()) lm->SpawnShield();
    engine::Destroy(gameObject());
}

// ---- a person's figure ----

void PlayerBombBattle::Awake() { rb2 = gameObject()->GetComponent<engine::Rigidbody2D>(); }

void PlayerBombBattle::FixedUpdate() {
    if (!isStop) MoveByJoystick();
}

void PlayerBombBattle::MoveByJoystick() {
    const engine::Vector2 d = joystick ? joystick->Direction() : engine::Vector2{};
    m_Input = {d.x, d.y, 0};
    if (anim) anim->SetBool("Run", m_Input.sqrMagnitude() >= 1e-10f);
    const float a = std::atan2(d.y, d.x) * kRadToDeg;
    // A stick at rest gives atan2(0, 0) = 0, and the figure keeps its last facing. The blend goes
    // from the new angle toward the old one, so rotationTime is the share of the old rotation kept
    // at each physics step: 0 turns at once, 0.9 covers about a tenth of the way.
    if (a > 0.1f || a < -0.1f)
        transform()->SetRotation(engine::Quaternion::Lerp(engine::Quaternion::AngleAxis(a, {0, 0, 1}), transform()->rotation(), rotationTime));
    // The stick's direction is not normalised, so its length scales the speed: at 0.5 the figure
    // moves half as fast.
    if (rb2) rb2->MovePosition(rb2->position() + engine::Vector2{m_Input.x, m_Input.y} * (speed * engine::Time::fixedDeltaTime));
}

// The shield protects by switching the body collider off: flames and further pickups no longer
// touch the figure. The timer undoes both changes, and looks the collider up again in case the
// figure has lost it meanwhile.
void PlayerBombBattle::HandleSpawnShield() {
    if (shield) shield->SetActive(true);
    auto* body = gameObject()->GetComponent<engine::CircleCollider2D>();
    if (body) body->SetEnabled(false);
    engine::Ref<PlayerBombBattle> self(this);
    Commons::SetTimeout(
        this,
        [self] {
            if (!self) return;
            if (self->shield) self->shield->SetActive(false);
            if (auto* c = self->gameObject()->GetComponent<engine::CircleCollider2D>()) c->SetEnabled(true);
        },
        kShieldTime);
}

void PlayerBombBattle::StopEndGame() {
    if (anim) {
        anim->SetBool("Run", false);
        anim->SetBool("RunBall", false);
    }
    if (rb2) rb2->SetVelocity({});
    // Without this the next FixedUpdate would read the stick and move the figure again.
    isStop = true;
}

// ---- a computer figure ----

engine::CircleCollider2D* AIBombBattle::BodyCollider() const {
    // The collider is on the fourth child, so a figure with three or fewer has none to give, and
    // callers must test for null. Changing the order of the children breaks this lookup.
    if (transform()->childCount() <= kAiColliderChild) return nullptr;
    return transform()->GetChild(kAiColliderChild)->gameObject()->GetComponent<engine::CircleCollider2D>();
}

void AIBombBattle::Start() {
    if (!aiPath) aiPath = gameObject()->GetComponent<engine::AIPath>();
    FindTarget();
}

void AIBombBattle::Update() {
    if (aiPath) {
        const engine::Vector3 v = aiPath->desiredVelocity();
        dir = {v.x, v.y};
        if (dir.sqrMagnitude() > 1e-10f) transform()->SetUp({dir.x, dir.y, 0});
        // a goal walled in by bricks: pick another rather than stand for good
        framesWithoutPath_ = aiPath->hasPath() ? 0 : framesWithoutPath_ + 1;
    }
    if (anim) anim->SetBool("Run", true);
    // A new goal is picked on arrival, or on the third frame in a row without a path; one or two
    // such frames are let pass.
    if ((target && (Flat(target->transform()->position()) - Flat(transform()->position())).magnitude() < kNear) || framesWithoutPath_ > 2)
        FindTarget();
}

// Takes a random free cell as the next goal. The marker carries it to the destination setter, and
// the path is also requested right away, so the figure need not wait to set off.
void AIBombBattle::FindTarget() {
    BombBattleManager* lm = BombBattleManager::Instances.get();
    const std::optional<engine::Vector2> cell = lm ? lm->FindValidSpawnPosition() : std::nullopt;
    // with no free cell the figure keeps its target
    if (!cell) return;
    // The count starts again, so the new goal gets its own few frames to find a path.
    framesWithoutPath_ = 0;
    // one marker per figure: the last one only leads it
    if (target) engine::Destroy(target.get());
    target = engine::GameObject::Create("SpawnPoint");
    target->transform()->SetPosition({cell->x, cell->y, 0});
    if (auto* setter = gameObject()->GetComponent<engine::AIDestinationSetter>()) setter->target = target->transform();
    if (aiPath) {
        aiPath->destination = target->transform()->position();
        aiPath->SearchPath();
    }
}

void AIBombBattle::HandleSpawnShield() {
    if (shield) shield->SetActive(true);
    // The collider is on a child here, which is why BodyCollider is used both now and when the
    // timer ends.
    if (auto* c = BodyCollider()) c->SetEnabled(false);
    engine::Ref<AIBombBattle> self(this);
    Commons::SetTimeout(
        this,
        [self] {
            if (!self) return;
            if (self->shield) self->shield->SetActive(false);
            if (auto* c = self->BodyCollider()) c->SetEnabled(true);
        },
        kShieldTime);
}

void AIBombBattle::StopEndGame() {
    if (anim) {
        anim->SetBool("Run", false);
        anim->SetBool("RunBall", false);
    }
    if (rb2) rb2->SetVelocity({});
}

// ---- the level manager ----

void BombBattleManager::Awake() {
    // Set before anything else, because flames, pickups and computer figures find the manager
    // through it.
    Instances = this;
    if (skipButton) {
        if (auto* b = skipButton->GetComponent<engine::Button>()) {
            engine::Ref<BombBattleManager> self(this);
            b->onClick.AddListener([self] {
                if (self) self->OnClickRandomAIWin();
            });
        }
        // Stays hidden until CheckDeathPlayer finds that no person's figure is left.
        skipButton->SetActive(false);
    }
    // InstantiatePlayers divides the seats by this number, so it has to be known before that
    // coroutine starts.
    playerNumber = PlayerNumber(GameManager::levelMode);
    BuildGraph();
    engine::Ref<BombBattleManager> self(this);
    UICountDown::StartCountdown([self] {
        // Comes before the test of self, so the game is started even if this manager is gone by
        // then.
        GameManager::StartGame(true);
        if (!self) return;
        self->SpawnShield();
        self->HandleSpawnBomb();
    });
    StartCoroutine(InstantiatePlayers());
}

void BombBattleManager::OnDestroy() {
    // Cleared only while it still points at this manager's graph; another manager may already have
    // put its own there. Left alone, it would point into a destroyed object.
    if (engine::AstarPath::active == &graph) engine::AstarPath::active = nullptr;
}

// Closes the cell of every wall and brick that lies on the grid and skips those outside it. Path
// finding gets a pointer to the member, not a copy, so later calls of OpenCell take effect there.
void BombBattleManager::BuildGraph() {
    graph = engine::GridGraph(kColumns, kRows, kCellSize, {kGridMinX, kGridMinY});
    for (const auto& container : {wallContainer, brickContainer})
        if (container)
            for (engine::Transform* t : container->children())
                if (const auto c = CellOf(Flat(t->position()))) graph.SetWalkable(c->first, c->second, false);
    engine::AstarPath::active = &graph;
}

void BombBattleManager::OpenCell(engine::Vector2 at) {
    if (const auto c = CellOf(at)) graph.SetWalkable(c->first, c->second, true);
}

// Switches on figures already placed in the scene: each seat keeps either its person or its
// computer figure, and the other reference is dropped. The empty slots carry meaning later, since
// CheckDeathPlayer takes an all-null players array as no person left and the skip button draws
// from what remains in bots.
engine::Routine BombBattleManager::InstantiatePlayers() {
    std::array<bool, kSeats> human{};
    for (int s : PersonSeats(playerNumber)) human[static_cast<size_t>(s)] = true;
    for (int s = 0; s < kSeats; ++s) {
        const auto i = static_cast<size_t>(s);
        if (playerNumber == 0) {
            players[i] = {};
            bots[i] = {};
            continue;
        }
        if (human[i]) {
            bots[i] = {};
            if (players[i]) {
                players[i]->SetActive(true);
                if (auto* p = players[i]->GetComponent<PlayerBombBattle>()) {
                    engine::Ref<PlayerBombBattle> ref(p);
                    endGameEvent.AddListener([ref] {
                        if (ref) ref->StopEndGame();
                    });
                }
            }
        } else {
            players[i] = {};
            if (bots[i]) {
                bots[i]->SetActive(true);
                if (auto* a = bots[i]->GetComponent<AIBombBattle>()) {
                    engine::Ref<AIBombBattle> ref(a);
                    endGameEvent.AddListener([ref] {
                        if (ref) ref->StopEndGame();
                    });
                }
            }
        }
    }
    // The figures are there from the start; only the people's joysticks wait for this time.
    co_await engine::WaitForSeconds{startIn};
    for (int s = 0; s < kSeats; ++s)
        if (human[static_cast<size_t>(s)] && playerNumber > 0 && joysticks[static_cast<size_t>(s)])
            joysticks[static_cast<size_t>(s)]->Show();
}

void BombBattleManager::HandleSpawnBomb() {
    engine::Ref<BombBattleManager> self(this);
    Commons::SetInterval(
        this,
        [self] {
            if (self) self->Wave();
        },
        kWaveInterval);
}

// NextWave works out the new numbers from the old ones without touching the manager, so they must
// be stored back before the bombs are dropped, or each wave would repeat the first.
void BombBattleManager::Wave() {
    const BombBattle::Wave next = NextWave({turnCount, numberBomb, sizeBomb});
    turnCount = next.turnCount;
    numberBomb = next.numberBomb;
    sizeBomb = next.sizeBomb;
    StartCoroutine(SpawnBombsWithDelay(numberBomb, kBombDelay));
}

// Bombs fall 0.5 seconds apart, and a cell is searched for anew each time, so earlier bombs count
// as obstacles. The count belongs to this wave, but sizeBomb is read at every drop: with more than
// 10 bombs a wave runs into the next one after 5 seconds, and its last bombs take the newer size.
engine::Routine BombBattleManager::SpawnBombsWithDelay(int count, float delay) {
    for (int k = 0; k < count; ++k) {
        // with every cell taken this bomb is skipped
        if (const auto cell = FindValidSpawnPosition()) {
            engine::GameObject* copy = engine::Instantiate(bomb, {cell->x, cell->y, 0}, engine::Quaternion::identity());
            if (copy) {
                // Starts large and shrinks to 0.65, which looks like a fall from above. The bomb's
                // first child begins its animation only on landing.
                copy->transform()->SetLocalScale({kDropScale, kDropScale, kDropScale});
                engine::Ref<engine::GameObject> ref(copy);
                engine::DOScale(copy->transform(), kBombScale, kDropTime)->OnComplete([ref] {
                    if (!ref || ref->transform()->childCount() == 0) return;
                    if (auto* a = ref->transform()->GetChild(0)->gameObject()->GetComponent<AnimatedSpriteRenderer>()) a->SetEnabled(true);
                });
                // The fuse starts with the fall, so the half second of dropping is part of the
                // fuse time. The size is handed over by value, and a later wave does not change
                // bombs already laid.
                if (auto* controller = copy->GetComponent<BombController>()) StartCoroutine(controller->PlaceBomb(ref, sizeBomb));
            }
        }
        co_await engine::WaitForSeconds{delay};
    }
}

void BombBattleManager::SpawnShield() {
    engine::Ref<BombBattleManager> self(this);
    Commons::SetTimeout(
        this,
        [self] {
            if (!self) return;
            // with every cell taken no pickup comes
            if (const auto cell = self->FindValidSpawnPosition())
                engine::Instantiate(self->shield, {cell->x, cell->y, 0}, engine::Quaternion::identity());
        },
        kShieldDelay);
}

// Collects all free cells before picking one, so it cannot loop in search of a free cell on a full
// board. The two unnamed maximum bounds are not used: the range follows from the minimum, the cell
// size and the counts.
std::optional<engine::Vector2> BombBattleManager::FindValidSpawnPosition(float minX, float, float minY, float, float gridSize,
                                                                         int gridCountX, int gridCountY) const {
    std::vector<engine::Vector2> free;
    for (int i = 0; i < gridCountX; ++i)
        for (int j = 0; j < gridCountY; ++j) {
            const engine::Vector2 c{minX + static_cast<float>(i) * gridSize, minY + static_cast<float>(j) * gridSize};
            // a wall's or standing brick's cell is taken: no query needed
            if (const auto cell = CellOf(c); cell && !graph.IsWalkable(cell->first, cell->second)) continue;
            // Looks on all layers, so figures, bombs and pickups with a collider block a cell as
            // well.
            if (!engine::Physics2D::OverlapCircle(c, kFreeRadius, engine::kAllLayers)) free.push_back(c);
        }
    return PickFreeCell(free);
}

std::optional<engine::Vector2> BombBattleManager::FindValidSpawnPosition() const {
    return FindValidSpawnPosition(kGridMinX, 0, kGridMinY, 0, kCellSize, kColumns, kRows);
}

void BombBattleManager::PlayExplosion() { Orvex::AudioAgent::PlaySoundIfAllowed(explosion); }

// Tells people and computer figures apart by object name: a person's collider is on the named
// figure itself, a computer's on a child of it. Renaming either in the scene would break the
// match. The seat is marked before the figure is destroyed, and so CheckWin can judge at once from
// deathPlayer.
void BombBattleManager::PlayerStruck(engine::Collider2D* collider) {
    engine::GameObject* go = collider->gameObject();
    engine::Transform* parent = go->transform()->parent();
    const std::optional<std::string> parentName =
        parent ? std::optional<std::string>(parent->gameObject()->name()) : std::nullopt;
    if (const auto seat = SeatOfStruck(go->name(), parentName)) deathPlayer[static_cast<size_t>(*seat)] = true;
    if (IsHumanName(go->name())) engine::Destroy(go);
    else if (parentName && IsComputerName(*parentName)) engine::Destroy(parent->gameObject());
    CheckDeathPlayer();
    CheckWin();
}

void BombBattleManager::CheckDeathPlayer() {
    engine::Ref<BombBattleManager> self(this);
    Commons::SetTimeout(
        this,
        [self] {
            if (!self) return;
            // Seats of computer figures were emptied at the start, so only people still alive can
            // make this false.
            bool none = true;
            for (const auto& p : self->players) none = none && !p;
            if (none) {
                if (self->skipButton) self->skipButton->SetActive(true);
            } else {
                Contemplator::Log("Không phải tất cả các phần tử trong mảng players đều là null.");
            }
        },
        kDeathCheckDelay);
}

void BombBattleManager::CheckWin() {
    // The namespace is needed: inside the class the plain name means this method, not the rule.
    if (const auto r = BombBattle::CheckWin(deathPlayer)) Declare(r->winner, r->scores);
}

// Ends a match that only computer figures are still playing by drawing one survivor as the winner.
// Destroyed figures and people's seats are null in bots and are left out.
void BombBattleManager::OnClickRandomAIWin() {
    std::vector<engine::GameObject*> alive;
    for (const auto& b : bots)
        if (b) alive.push_back(b.get());
    if (alive.empty()) {
        Contemplator::Log("Không có phần tử nào khác null trong mảng bots.");
        return;
    }
    // The upper bound of the integer range is exclusive, so the index stays within the list; the
    // early return above keeps the range from being empty.
    engine::GameObject* pick = alive[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(alive.size())))];
    Contemplator::Log("Phần tử ngẫu nhiên khác null: " + pick->name());
    if (const auto r = SkipResult(pick->name())) Declare(r->winner, r->scores);
}

// Both ways to finish, a real win and the skip button, end here. The scores are passed on in seat
// order.
void BombBattleManager::Declare(Player winner, const std::array<int, 4>& scores) {
    GameManager::DeclareGamesWinner(winner, scores[0], scores[1], scores[2], scores[3], -1, true);
    // the people's figures stop behind the result
    endGameEvent.Invoke();
}

}  // namespace MultiplayerGames::BombBattle
