/*
 * Builds the whole course in code and registers it under a scene name, with builders for the
 * bullet, hit and explosion templates. The scene function creates the canvas, course, maps, doll,
 * light, runners and soldiers in turn, then wires them into one controller component that holds
 * the references. Helpers create their objects directly in the scene and return plain pointers, so
 * the joins between objects are made in the scene function. A slot number of 0 for blue or 1 for
 * red links a runner to its stick, start position and colour. Hazards and the navigation surface
 * are tied together by one layer constant.
 */
#include "games/action/red_light_green_light/scene.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/navmesh/NavMesh.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/action/common/Block.h"
#include "games/action/common/SeatStick.h"
#include "games/action/red_light_green_light/RedGreenLightController.h"
#include "games/action/red_light_green_light/SceneValues.h"
#include "games/action/red_light_green_light/rules/RedGreenRules.h"
#include "hub/game/GameManager.h"
#include "hub/theme/Theme.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"

namespace MultiplayerGames::RedGreenScene {

namespace {

namespace Kit = SceneKit;
namespace V = SceneValues;
using engine::Color;
using engine::ShapeKind;
using engine::Vector2;

using Arena::Block;

// a trigger box across the course: the start line or the finish line
engine::GameObject* Line(const std::string& name, const std::string& tag, float y, Color color) {
    engine::GameObject* go = Block(name, nullptr, {0, y}, {2 * V::kCourseHalfWidth, V::kLineHeight}, color, V::kLineOrder,
                                   "RedLightGreenLight/Line");
    go->SetTag(tag);
    // The collider is a trigger, so a runner crossing the line is reported but not stopped. Other
    // code tells the two lines apart by the tag set above.
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize({1, 1});
    box->SetIsTrigger(true);
    return go;
}

void Course() {
    const float w = V::kCourseHalfWidth, t = V::kWallThickness;
    const float h = V::kCourseTop - V::kCourseBottom, mid = (V::kCourseTop + V::kCourseBottom) / 2;
    Block("Sand", nullptr, {0, mid}, {2 * w, h}, V::kSand, V::kGroundOrder, "RedLightGreenLight/Ground");
    // Each wall is centred half a thickness outside the course, so its inner face lies exactly on
    // the edge. Were w 4 and t 1, the left wall would be centred at -4.5 and span -5 to -4. The
    // side walls are 2 * t taller than the course because the top and bottom walls are only 2 * w
    // wide and would otherwise leave the corners open.
    const struct {
        Vector2 at, size;
    } walls[] = {{{-w - t / 2, mid}, {t, h + 2 * t}},
                 {{w + t / 2, mid}, {t, h + 2 * t}},
                 {{0, V::kCourseBottom - t / 2}, {2 * w, t}},
                 {{0, V::kCourseTop + t / 2}, {2 * w, t}}};
    for (const auto& wall : walls)
        Block("Wall", nullptr, wall.at, wall.size, V::kWall, V::kGroundOrder, "RedLightGreenLight/Ground")
            ->AddComponent<engine::BoxCollider2D>()
            ->SetSize({1, 1});
}

// Makes the bare tagged object for a trap or a bomb, and the caller adds its picture and collider.
// The layer must stay the one used in the navigation surface's obstacle mask, or the surface would
// no longer count hazards as obstacles.
engine::GameObject* Hazard(const std::string& name, const std::string& tag, engine::Transform* parent, Vector2 at) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetPosition({at.x, at.y, 0});
    go->SetTag(tag);
    go->SetLayer(V::kHazardLayer);
    return go;
}

// Builds one map's hazards under a single root, so a whole map can be switched on or off through
// that root. The index is used unchecked and must lie within V::kMaps; names count from one, so
// index 0 becomes "Map1".
engine::GameObject* BuildMap(int index) {
    const V::Map& map = V::kMaps[static_cast<size_t>(index)];
    engine::GameObject* root = engine::GameObject::Create("Map" + std::to_string(index + 1));
    for (const V::Trap& trap : map.traps) {
        engine::GameObject* go = Hazard("Trap", "Trap", root->transform(), trap.at);
        // The pit's size lives in the object's scale, so the one-unit shape and the one-unit
        // collider below both stretch to cover it exactly.
        go->transform()->SetLocalScale({trap.size.x, trap.size.y, 1});
        Kit::AddShape(go, ShapeKind::Rectangle, Color::white(), 1, V::kHazardOrder, "RedLightGreenLight/Trap")->color = V::kTrap;
        // spikes along the pit, so it reads as a trap and not a wall
        const int spikes = static_cast<int>(trap.size.x / 0.25f);
        // One spike is made for each full 0.25 units of width: a pit 1.1 wide gets 4, and one
        // narrower than 0.25 gets none, in which case the loop body with its division by the count
        // never runs.
        for (int i = 0; i < spikes; ++i) {
            engine::GameObject* spike = engine::GameObject::Create("Spike", go->transform());
            // Local x runs from -0.5 to 0.5 across the scaled pit, and each spike sits in the
            // middle of its share: four spikes land at -0.375, -0.125, 0.125 and 0.375.
            spike->transform()->SetLocalPosition({(static_cast<float>(i) + 0.5f) / static_cast<float>(spikes) - 0.5f, 0, 0});
            // The inverse scale cancels the pit's stretch, so the spikes keep their proportions
            // whatever the pit's size.
            spike->transform()->SetLocalScale({1 / trap.size.x, 1 / trap.size.y, 1});
            Kit::AddShape(spike, ShapeKind::Triangle, V::kTrapSpikes, 0.18f, V::kHazardOrder + 1, "RedLightGreenLight/Spike");
        }
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->SetSize({1, 1});
        box->SetIsTrigger(true);
    }
    for (Vector2 at : map.bombs) {
        engine::GameObject* go = Hazard("Bomb", "Bomb", root->transform(), at);
        Kit::AddSprite(go, Kit::WorldShape(ShapeKind::Circle, V::kBomb, 2 * V::kBombRadius, "RedLightGreenLight/Bomb", V::kExplosion),
                       V::kHazardOrder);
        auto* c = go->AddComponent<engine::CircleCollider2D>();
        // Unlike a trap, a bomb is not scaled, so this radius is already in world units and
        // matches the circle drawn at twice the radius.
        c->SetRadius(V::kBombRadius);
        c->SetIsTrigger(true);
    }
    // Only the first map starts active. The others are built now but stay hidden under their
    // inactive roots.
    root->SetActive(index == 0);
    return root;
}

// Makes one controller with two named states, which the scene function creates once and both
// runners' Animators share. A state renamed here must be renamed wherever it is played.
std::shared_ptr<engine::AnimatorController> RunnerStates() {
    auto c = std::make_shared<engine::AnimatorController>("RedLightGreenLight/Runner");
    c->AddState("PlayerStand");
    c->AddState("PlayerRun");
    return c;
}

// a runner seen from above: shoulders in the seat's colour, a head, a nose on its up axis
HumanRedGreen* Runner(int slot, const std::shared_ptr<engine::AnimatorController>& states) {
    const Color color = Theme::GetColor(static_cast<Player>(slot));
    // Body and nose take the seat's colour, so their look names carry the slot number; the head is
    // the same for both runners and uses one common name.
    const std::string look = "RedLightGreenLight/Runner" + std::to_string(slot);
    engine::GameObject* go = engine::GameObject::Create(slot == 0 ? "BlueRunner" : "RedRunner");
    const Vector2 at = V::kStart[static_cast<size_t>(slot)];
    go->transform()->SetPosition({at.x, at.y, 0});
    const float d = 2 * V::kRunnerRadius;
    Kit::AddSprite(go, Kit::WorldShape(ShapeKind::Capsule, color, d * 0.55f, look, V::kOutline, 1.9f), V::kRunnerOrder);
    engine::GameObject* head = engine::GameObject::Create("Head", go->transform());
    Kit::AddSprite(head, Kit::WorldShape(ShapeKind::Circle, V::kDollFace, d * 0.5f, "RedLightGreenLight/Head", V::kOutline),
                   V::kRunnerOrder + 1);
    engine::GameObject* nose = engine::GameObject::Create("Nose", go->transform());
    // The nose lies along local up, so it shows which way the runner faces. At 0.38 of the
    // diameter, or 0.76 of the radius, its centre stays inside the collider's circle.
    nose->transform()->SetLocalPosition({0, d * 0.38f, 0});
    Kit::AddSprite(nose, Kit::WorldShape(ShapeKind::Triangle, color, d * 0.3f, look + "Nose", V::kOutline), V::kRunnerOrder + 1);
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    // The course is seen from above, so gravity would drag the runners down the screen. The strong
    // angular drag below quickly damps any spin picked up in a collision.
    body->SetGravityScale(0);
    body->SetAngularDrag(50);
    go->AddComponent<engine::CircleCollider2D>()->SetRadius(V::kRunnerRadius);
    go->AddComponent<engine::Animator>()->SetController(states);
    auto* agent = go->AddComponent<engine::NavMeshAgent>();
    agent->acceleration = V::kAgentAcceleration;
    auto* runner = go->AddComponent<HumanRedGreen>();
    runner->isPlayer1 = slot == 0;
    // Both runners start with this off whatever the level mode, and the scene function does not
    // change it.
    runner->machineControlled = false;
    return runner;
}

// Side 0 is the left soldier and side 1 the right. The object is turned by 180 degrees, so
// everything placed at a positive local y points down the course. The list of runners to aim at is
// left empty here and is filled by the scene function.
SoliderRedGreen* Soldier(int side) {
    const Vector2 at = V::kSoldierAt[static_cast<size_t>(side)];
    engine::GameObject* go = engine::GameObject::Create(side == 0 ? "SoldierLeft" : "SoldierRight");
    go->transform()->SetPosition({at.x, at.y, 0});
    go->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 180));
    const float s = V::kSoldierSize;
    // Each pose is a full child object with its own body and gun, so changing pose means switching
    // one child off and the other on.
    const auto pose = [&](const std::string& name, bool gunUp) {
        engine::GameObject* p = engine::GameObject::Create(name, go->transform());
        Kit::AddSprite(p, Kit::WorldShape(ShapeKind::Circle, V::kSoldier, s, "RedLightGreenLight/Soldier", V::kOutline),
                       V::kPropOrder);
        engine::GameObject* gun = engine::GameObject::Create("Gun", p->transform());
        gun->transform()->SetLocalPosition(gunUp ? engine::Vector3{0, s * 0.55f, 0} : engine::Vector3{s * 0.45f, s * 0.1f, 0});
        // The two size and ratio pairs describe the same gun turned by a quarter: 0.6 s with 0.2
        // and 0.12 s with 5 both give sides of 0.6 s and 0.12 s.
        Kit::AddSprite(gun, Kit::WorldShape(ShapeKind::Rectangle, V::kGun, gunUp ? s * 0.6f : s * 0.12f, "RedLightGreenLight/Gun" + std::string(gunUp ? "Up" : "Down"),
                                            Color::clear(), gunUp ? 0.2f : 5),
                       V::kPropOrder + 1);
        return p;
    };
    auto* soldier = go->AddComponent<SoliderRedGreen>();
    soldier->idle = pose("Idle", false);
    soldier->aiming = pose("Aiming", true);
    soldier->aiming->SetActive(false);
    engine::GameObject* muzzle = engine::GameObject::Create("SpawnPoint", go->transform());
    // The raised gun is centred at 0.55 s and reaches 0.3 s further, to 0.85 s, so a spawn point
    // at 0.9 s sits just beyond the barrel's tip. Changing the gun's length or offset means moving
    // this too.
    muzzle->transform()->SetLocalPosition({0, s * 0.9f, 0});
    soldier->spawnPoint = muzzle->transform();
    soldier->bullet = engine::Templates::Get(V::kBulletTemplate);
    return soldier;
}

engine::GameObject* Bullet() {
    engine::GameObject* go = engine::GameObject::Create("Bullet");
    go->SetTag("Bullet");
    // The ratio undoes the factor in the size: 0.35 of the length divided by 0.35 gives the full
    // length for the capsule's long side.
    Kit::AddSprite(go, Kit::WorldShape(ShapeKind::Capsule, V::kBullet, V::kBulletLength * 0.35f, "RedLightGreenLight/Bullet", V::kOutline,
                                       1 / 0.35f),
                   V::kBulletOrder);
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    // Half the length makes the circle reach both ends of the capsule, so it is wider than the
    // drawn bullet across its short side.
    c->SetRadius(V::kBulletLength / 2);
    c->SetIsTrigger(true);
    engine::Physics2D::AddKinematicBody(go);
    go->AddComponent<BulletRedGreen>();
    return go;
}

// The effect is a picture and nothing more: it has no collider and no timer, so whoever spawns it
// decides how long it stays.
engine::GameObject* Burst(const std::string& name, Color color, float size, const std::string& look) {
    engine::GameObject* go = engine::GameObject::Create(name);
    Kit::AddSprite(go, Kit::WorldShape(ShapeKind::Star, color, size, look, V::kOutline), V::kEffectOrder);
    return go;
}

// The order of the steps matters. The canvas must exist before the sticks and the seat pad, the
// runners before the soldiers' target lists, and the sprites and maps before the controller's
// fields are filled.
void BuildRedLightGreenLightScene(engine::Scene&) {
    Kit::MainCamera2D({.background = V::kBackground, .orthographicSize = V::kCameraOrthographicSize});
    engine::GameObject* canvas =
        Kit::GameCanvas({.pauseY = V::kPauseY, .nextGameY = V::kNextGameY, .nextGameScale = V::kNextGameScale});
    WidgetScene::AddScoreboard(canvas->transform(), RedGreenRules::kRunners);
    Course();
    engine::GameObject* start = Line("StartLine", "Scoring", V::kStartLineY, V::kStartLine);
    (void)start;
    engine::GameObject* finish = Line("FinishLine", "Finish", V::kFinishLineY, V::kFinishLine);

    std::vector<engine::Ref<engine::GameObject>> maps;
    // All maps are built up front, and their order here is the order of the controller's list, so
    // index 0 there is the one already active.
    for (int m = 0; m < static_cast<int>(V::kMaps.size()); ++m) maps.emplace_back(BuildMap(m));

    // the doll and the light: the first round starts on red with the doll watching
    const auto doll = [](Color face, bool eyes, const std::string& look) {
        engine::ShapeSpec shape = Kit::WorldSpec(ShapeKind::Circle, face, V::kDollSize, V::kOutline);
        // The label stands for the eyes, so only the face has them and the doll's back stays
        // blank.
        if (eyes) shape.label = "o o";
        return engine::Sprites::Shape(shape, look);
    };
    engine::SpritePtr hide = doll(V::kDollBack, false, "RedLightGreenLight/DollBack");
    engine::SpritePtr show = doll(V::kDollFace, true, "RedLightGreenLight/DollFace");
    engine::GameObject* dollGo = engine::GameObject::Create("Doll");
    dollGo->transform()->SetPosition({V::kDollAt.x, V::kDollAt.y, 0});
    auto* dollSprite = Kit::AddSprite(dollGo, show, V::kPropOrder);
    engine::GameObject* box = Block("LightBox", nullptr, V::kLightAt, {V::kLightSize * 1.3f, V::kLightSize * 1.3f}, V::kLightBox,
                                    V::kPropOrder, "RedLightGreenLight/LightBox");
    (void)box;
    engine::SpritePtr red = Kit::WorldShape(ShapeKind::Circle, V::kRedLight, V::kLightSize, "RedLightGreenLight/Red");
    engine::SpritePtr green = Kit::WorldShape(ShapeKind::Circle, V::kGreenLight, V::kLightSize, "RedLightGreenLight/Green");
    engine::GameObject* lightGo = engine::GameObject::Create("Light");
    lightGo->transform()->SetPosition({V::kLightAt.x, V::kLightAt.y, 0});
    // The light is drawn one order above its box, which is 1.3 times its size and shows as a rim
    // around it.
    auto* light = Kit::AddSprite(lightGo, red, V::kPropOrder + 1);

    engine::GameObject* cGo = engine::GameObject::Create("RedGreenLightController");
    auto* surface = cGo->AddComponent<engine::NavMeshSurface>();
    // The rectangle is given as left, bottom, width and height, so it covers the ground inside the
    // walls.
    surface->AddWalkable({-V::kCourseHalfWidth, V::kCourseBottom, 2 * V::kCourseHalfWidth, V::kCourseTop - V::kCourseBottom});
    // The mask has one bit for each layer, so the layer number must be shifted: layer 3 would give
    // 8.
    surface->obstacleLayers = 1 << V::kHazardLayer;
    surface->settings.agentRadius = V::kAgentRadius;

    const auto states = RunnerStates();
    std::vector<HumanRedGreen*> runners;
    std::vector<engine::Joystick*> sticks;
    // Runners and sticks are filled together, so one index serves both lists. The start and stick
    // tables need an entry for each slot, and there must be at least two runners because slot 1 is
    // used directly below.
    for (int s = 0; s < RedGreenRules::kRunners; ++s) {
        runners.push_back(Runner(s, states));
        sticks.push_back(RunnerControls::SeatStick(s, canvas->transform(), "RedLightGreenLight", V::kStickAt[static_cast<size_t>(s)]));
        runners.back()->joystick = sticks.back();
    }
    std::vector<engine::Ref<engine::Transform>> goals;
    for (float x : V::kGoalX) {
        engine::GameObject* g = engine::GameObject::Create("Goal");
        g->transform()->SetPosition({x, V::kGoalY, 0});
        goals.emplace_back(g->transform());
    }
    // Only the red runner receives destinations. They share one height and differ in x.
    runners[1]->destinations = goals;

    auto* c = cGo->AddComponent<RedGreenLightController>();
    // The audio sources are children of the controller's object, so they live as long as it does.
    c->audioCountdown = engine::CreateAudioSource("Song", cGo->transform(), V::kSongSound);
    c->shot = engine::CreateAudioSource("Shot", cGo->transform(), V::kShotSound);
    c->audioFinish = engine::CreateAudioSource("Finish", cGo->transform(), V::kFinishSound);
    c->audioExplosion = engine::CreateAudioSource("Explosion", cGo->transform(), V::kExplosionSound);
    c->lightSprite = light;
    c->doll = dollSprite;
    c->redLight = red;
    c->greenLight = green;
    c->hideSprite = hide;
    c->showSprite = show;
    for (HumanRedGreen* r : runners) c->players.emplace_back(r);
    // The start positions get marker objects of their own because the runners move away from
    // theirs. Both read V::kStart, so a marker matches the place where its runner was created.
    const auto home = [](int slot) {
        engine::GameObject* g = engine::GameObject::Create(slot == 0 ? "StartBlue" : "StartRed");
        const Vector2 at = V::kStart[static_cast<size_t>(slot)];
        g->transform()->SetPosition({at.x, at.y, 0});
        return g->transform();
    };
    c->defaultPosBlue = home(0);
    c->defaultPosRed = home(1);
    c->soliderLeft = Soldier(0);
    c->soliderRight = Soldier(1);
    // Each soldier gets the runners' bodies in slot order, which works only because Runner has
    // already added the Rigidbody2D.
    for (SoliderRedGreen* s : {c->soliderLeft.get(), c->soliderRight.get()})
        for (HumanRedGreen* r : runners) s->player.emplace_back(r->gameObject()->GetComponent<engine::Rigidbody2D>());
    c->explosionBomb = engine::Templates::Get(V::kExplosionTemplate);
    c->collide = engine::Templates::Get(V::kHitTemplate);
    c->finishLine = finish;
    c->navMeshSurface = surface;
    c->listMap = maps;

    // the people's direction keys push their runners' sticks
    Kit::SeatPad* pad = Kit::AddSeatPad(canvas);
    const auto machine = RedGreenRules::MachineSlots(GameManager::levelMode);
    // Seats are counted apart from slots, so people take consecutive seats from 0 and machine
    // slots use none up. If slot 0 were the machine's, the person in slot 1 would get seat 0.
    // Without a machine list, every slot gets a seat.
    int seat = 0;
    for (int s = 0; s < RedGreenRules::kRunners; ++s)
        if (!machine || !(*machine)[static_cast<size_t>(s)])
            pad->SetJoystick(seat++, dynamic_cast<engine::RectTransform*>(sticks[static_cast<size_t>(s)]->transform()),
                             RunnerControls::kJoystickSize / 2);
}

}  // namespace

// This has to run before the scene is loaded, since its builder looks up all three templates by
// name.
void RegisterRedLightGreenLight() {
    engine::Templates::Register(V::kBulletTemplate, [] { return Bullet(); });
    engine::Templates::Register(V::kHitTemplate, [] { return Burst("Hit", V::kHit, V::kHitSize, "RedLightGreenLight/Hit"); });
    engine::Templates::Register(V::kExplosionTemplate,
                                [] { return Burst("Explosion", V::kExplosion, V::kExplosionSize, "RedLightGreenLight/Explosion"); });
    engine::SceneRegistry::Register(V::kSceneName, BuildRedLightGreenLightScene);
}

}  // namespace MultiplayerGames::RedGreenScene
