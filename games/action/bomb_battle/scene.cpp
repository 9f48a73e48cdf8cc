/*
 * Builds the bomb battle's arena, figures, pickups and controls in code and hands them to the
 * BombBattleManager component. RegisterBombBattle has to run first: it stores the factories and
 * the scene builder by name, and the builder and the bomb fetch templates by those names.
 * BuildBombBattleScene then lays the arena, makes a joystick and a human figure for each seat and
 * a computer figure for all but seat 0, fills the manager's fields and ties key sets to sticks.
 * Figures and sticks start inactive.
 */
#include "games/action/bomb_battle/scene.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/SeatKeys.h"
#include "engine/nav/GridPath.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/action/bomb_battle/BombBattleManager.h"
#include "games/action/bomb_battle/SceneValues.h"
#include "games/action/common/SeatStick.h"
#include "hub/game/GameManager.h"
#include "hub/theme/Theme.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/UiBuild.h"

namespace MultiplayerGames::BombBattle {

namespace {

namespace Kit = SceneKit;
namespace SV = SceneValues;
using engine::Color;
using engine::ShapeKind;
using engine::Vector2;
using engine::Vector3;

// Indexed by seat and spelled as in the rules' own tables, because SeatOfStruck and SkipResult
// recognise figures by these strings. Renaming a figure in one place alone breaks that match.
constexpr const char* kHumanNames[kSeats] = {"BluePlayer", "RedPlayer", "GreenPlayer", "YellowPlayer"};
constexpr const char* kComputerNames[kSeats] = {"", "RedAI", "GreenAI", "YellowAI"};

Color SeatColor(int seat) { return Theme::GetColor(SeatPlayer(seat)); }

// Makes one cell-sized block for walls and bricks alike; the layer tells them apart. Indexes may
// lie outside the grid, as the border uses -1 and 12: cell (-1, 0) lands at (-0.65, -7.8).
engine::GameObject* Block(const std::string& name, engine::Transform* parent, int i, int j, Color fill, int layer) {
    const Vector2 c = CellCentre(i, j);
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetPosition({c.x, c.y, 0});
    go->SetLayer(layer);
    Kit::AddSprite(go, Kit::WorldShape(ShapeKind::RoundedRectangle, fill, kCellSize, "BombBattle/" + name, SV::kBrickEdge),
                   SV::kBlockOrder);
    go->AddComponent<engine::BoxCollider2D>()->SetSize({kCellSize, kCellSize});
    return go;
}

// the candidate bricks that keep the open cells in one piece, kept in order
std::vector<std::array<int, 2>> BrickCells() {
    std::array<std::array<bool, kRows>, kColumns> closed{};
    for (int i = 0; i < kColumns; ++i)
        for (int j = 0; j < kRows; ++j) closed[static_cast<size_t>(i)][static_cast<size_t>(j)] = SV::IsPillar(i, j);
    // Flood fill from (0, 0) that compares the cells reached with the cells open. The start is
    // neither a pillar nor a candidate, so it is never closed. Capturing by reference lets the
    // fill see each trial brick.
    const auto connected = [&closed] {
        std::array<std::array<bool, kRows>, kColumns> seen{};
        std::vector<std::array<int, 2>> todo{{0, 0}};
        seen[0][0] = true;
        int reached = 1, open = 0;
        for (const auto& col : closed)
            for (bool c : col) open += c ? 0 : 1;
        while (!todo.empty()) {
            const auto [x, y] = todo.back();
            todo.pop_back();
            const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (const auto& d : steps) {
                const int nx = x + d[0], ny = y + d[1];
                // Bounds are tested before the casts, as -1 turned into size_t would index far
                // outside the arrays.
                if (nx < 0 || ny < 0 || nx >= kColumns || ny >= kRows) continue;
                const auto ux = static_cast<size_t>(nx), uy = static_cast<size_t>(ny);
                if (closed[ux][uy] || seen[ux][uy]) continue;
                seen[ux][uy] = true;
                ++reached;
                todo.push_back({nx, ny});
            }
        }
        return reached == open;
    };
    std::vector<std::array<int, 2>> bricks;
    for (int i = 0; i < kColumns; ++i)
        for (int j = 0; j < kRows; ++j) {
            if (!SV::IsBrickCandidate(i, j)) continue;
            auto& cell = closed[static_cast<size_t>(i)][static_cast<size_t>(j)];
            // Closes the cell on trial and reopens it if that cuts off an open cell. Column 0
            // gains bricks at (0, 5) and (0, 7); (1, 6) would then shut in (0, 6), the fill
            // reaching 115 of 116 open cells, so it is dropped. Earlier bricks thus decide later
            // ones, and another loop order can give another arena.
            cell = true;
            if (connected()) bricks.push_back({i, j});
            else cell = false;
        }
    return bricks;
}

// the floor's checks, the border and the pillars (walls) and the bricks
void Arena(engine::Transform*& bricks, engine::Transform*& walls) {
    engine::GameObject* floor = engine::GameObject::Create("Floor");
    for (int i = 0; i < kColumns; ++i)
        for (int j = 0; j < kRows; ++j) {
            engine::GameObject* tile = engine::GameObject::Create("Tile", floor->transform());
            const Vector2 c = CellCentre(i, j);
            tile->transform()->SetPosition({c.x, c.y, 0});
            Kit::AddShape(tile, ShapeKind::Rectangle, (i + j) % 2 ? SV::kFloorAlt : SV::kFloor, kCellSize, SV::kFloorOrder,
                          (i + j) % 2 ? "BombBattle/FloorAlt" : "BombBattle/Floor");
        }
    engine::GameObject* wallGo = engine::GameObject::Create("Walls");
    // The border hangs under its own object, so the walls handed back hold only the pillars inside
    // the grid.
    engine::GameObject* border = engine::GameObject::Create("Border");
    // The bottom and top rows run from -1 to 12 and take the corners; the side columns run from 0
    // to 11, so no corner is built twice.
    for (int k = -1; k <= kColumns; ++k) {
        Block("Wall", border->transform(), k, -1, SV::kWall, SV::kWallLayer);
        Block("Wall", border->transform(), k, kRows, SV::kWall, SV::kWallLayer);
    }
    for (int k = 0; k < kRows; ++k) {
        Block("Wall", border->transform(), -1, k, SV::kWall, SV::kWallLayer);
        Block("Wall", border->transform(), kColumns, k, SV::kWall, SV::kWallLayer);
    }
    engine::GameObject* brickGo = engine::GameObject::Create("Bricks");
    for (int i = 0; i < kColumns; ++i)
        for (int j = 0; j < kRows; ++j)
            if (SV::IsPillar(i, j)) Block("Wall", wallGo->transform(), i, j, SV::kWall, SV::kWallLayer);
    for (const auto& c : BrickCells()) Block("Brick", brickGo->transform(), c[0], c[1], SV::kBrick, SV::kBrickLayer);
    bricks = brickGo->transform();
    walls = wallGo->transform();
}

std::shared_ptr<engine::AnimatorController> FigureController() {
    auto c = std::make_shared<engine::AnimatorController>("BombBattle/Figure");
    c->AddParameter("Run", engine::AnimatorControllerParameterType::Bool);
    c->AddParameter("RunBall", engine::AnimatorControllerParameterType::Bool);
    c->AddState("Idle");
    return c;
}

// a round body in the seat's colour with a nose on its up axis and a shield ring kept hidden
void FigureLook(engine::GameObject* go, int seat, const std::string& look) {
    const Color fill = SeatColor(seat);
    const float d = 2 * SV::kFigureRadius;
    // Child order counts: Body is 0, Nose 1 and Shield 2, and both figure builders fetch the ring
    // with GetChild(2). A child added before Shield would hand them the wrong object.
    engine::GameObject* body = engine::GameObject::Create("Body", go->transform());
    Kit::AddSprite(body, Kit::WorldShape(ShapeKind::Circle, fill, d, look, SV::kOutline), SV::kFigureOrder);
    engine::GameObject* nose = engine::GameObject::Create("Nose", go->transform());
    nose->transform()->SetLocalPosition({0, SV::kFigureRadius, 0});
    Kit::AddSprite(nose, Kit::WorldShape(ShapeKind::Triangle, fill, d * 0.45f, look + "Nose", SV::kOutline), SV::kFigureOrder);
    engine::GameObject* shield = engine::GameObject::Create("Shield", go->transform());
    Kit::AddSprite(shield, Kit::WorldShape(ShapeKind::Circle, SV::kShieldGlow, d * 1.5f, "BombBattle/ShieldGlow"), SV::kFlameOrder);
    shield->SetActive(false);
}

// The root carries the name, the "Player" tag and the main collider together, because SeatOfStruck
// compares a person's name with the struck object itself.
engine::GameObject* HumanFigure(int seat, engine::Joystick* stick, const std::shared_ptr<engine::AnimatorController>& controller) {
    const auto cell = SV::kStartCell[static_cast<size_t>(seat)];
    const Vector2 at = CellCentre(cell[0], cell[1]);
    engine::GameObject* go = engine::GameObject::Create(kHumanNames[seat]);
    go->transform()->SetPosition({at.x, at.y, 0});
    go->SetTag("Player");
    FigureLook(go, seat, "BombBattle/Human" + std::to_string(seat));
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetFreezeRotation(true);
    go->AddComponent<engine::CircleCollider2D>()->SetRadius(SV::kFigureRadius);
    // Feet stays untagged: its name matches no seat, and a parent's name is compared only with
    // computer figures.
    engine::GameObject* feet = engine::GameObject::Create("Feet", go->transform());
    feet->AddComponent<engine::CircleCollider2D>()->SetRadius(SV::kFeetRadius);
    go->AddComponent<engine::Animator>()->SetController(controller);
    auto* p = go->AddComponent<PlayerBombBattle>();
    p->speed = SV::kHumanSpeed;
    p->rotationTime = SV::kRotationTime;
    p->anim = go->GetComponent<engine::Animator>();
    p->joystick = stick;
    p->shield = go->transform()->GetChild(2)->gameObject();
    go->SetActive(false);
    return go;
}

// Needs a seat from 1 to 3, since seat 0 has a blank name. The root has no tag or collider; both
// sit on a child, and the seat is found through the parent's name.
engine::GameObject* ComputerFigure(int seat, const std::shared_ptr<engine::AnimatorController>& controller) {
    const auto cell = SV::kStartCell[static_cast<size_t>(seat)];
    const Vector2 at = CellCentre(cell[0], cell[1]);
    engine::GameObject* go = engine::GameObject::Create(kComputerNames[seat]);
    go->transform()->SetPosition({at.x, at.y, 0});
    FigureLook(go, seat, "BombBattle/Computer" + std::to_string(seat));
    // child 3 carries the collider the blasts and pickups see
    engine::GameObject* hit = engine::GameObject::Create("Collider", go->transform());
    hit->SetTag("Player");
    hit->AddComponent<engine::CircleCollider2D>()->SetRadius(SV::kFigureRadius);
    // A kinematic body is not pushed back by the blocks, so the path, not contact, has to keep
    // this figure out of walls and bricks.
    auto* rb = engine::Physics2D::AddKinematicBody(go);
    go->AddComponent<engine::Animator>()->SetController(controller);
    go->AddComponent<engine::Seeker>();
    auto* path = go->AddComponent<engine::AIPath>();
    path->maxSpeed = SV::kComputerSpeed;
    path->endReachedDistance = 0.05f;
    go->AddComponent<engine::AIDestinationSetter>();
    auto* ai = go->AddComponent<AIBombBattle>();
    ai->anim = go->GetComponent<engine::Animator>();
    ai->shield = go->transform()->GetChild(2)->gameObject();
    ai->aiPath = path;
    ai->rb2 = rb;
    go->SetActive(false);
    return go;
}

// frames of one flame piece, hot to spent
std::vector<engine::SpritePtr> Flames(ShapeKind kind, float aspect, const std::string& name) {
    std::vector<engine::SpritePtr> frames;
    for (size_t f = 0; f < SV::kFlame.size(); ++f) {
        // Each frame loses 12% of the full height: 0.5, 0.44, 0.38, 0.32.
        const float h = SV::kExplosionBox * (1.0f - 0.12f * static_cast<float>(f));
        frames.push_back(Kit::WorldShape(kind, SV::kFlame[f], h, name + std::to_string(f), Color::clear(), aspect));
    }
    return frames;
}

AnimatedSpriteRenderer* FlamePiece(engine::Transform* parent, const std::string& name, std::vector<engine::SpritePtr> frames) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    Kit::AddSprite(go, frames.front(), SV::kFlameOrder);
    auto* a = go->AddComponent<AnimatedSpriteRenderer>();
    a->idleSprite = frames.front();
    // Moved only after front() has been read for the sprite and the idle look, since the list may
    // be empty afterwards. The caller has to pass at least one frame.
    a->animationSprites = std::move(frames);
    a->loop = false;
    a->idle = false;
    a->SetEnabled(false);
    return a;
}

// The box is a trigger, so a blast detects what it touches without pushing it. One template holds
// all three looks, each disabled at first, so any piece of a ray can be made from it.
engine::GameObject* ExplosionPiece() {
    engine::GameObject* go = engine::GameObject::Create("Explosion");
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize({SV::kExplosionBox, SV::kExplosionBox});
    box->SetIsTrigger(true);
    auto* e = go->AddComponent<Explosion>();
    e->start = FlamePiece(go->transform(), "start", Flames(ShapeKind::Star, 1, "BombBattle/FlameStart"));
    // the arm lies along the piece's x axis, which points down the ray
    e->middle = FlamePiece(go->transform(), "middle", Flames(ShapeKind::Rectangle, kRayStep / (SV::kExplosionBox * 0.8f), "BombBattle/FlameMiddle"));
    e->end = FlamePiece(go->transform(), "end", Flames(ShapeKind::Capsule, 1.3f, "BombBattle/FlameEnd"));
    return go;
}

// Sizes here are for scale 1: the circle is 1 across and the trigger's radius 0.45. At the resting
// scale of 0.65 the circle is one cell wide.
engine::GameObject* Bomb() {
    engine::GameObject* go = engine::GameObject::Create("Bomb");
    go->SetLayer(SV::kBombLayer);
    Kit::AddSprite(go, Kit::WorldShape(ShapeKind::Circle, SV::kBomb, 1, "BombBattle/Bomb", SV::kOutline), SV::kBombOrder);
    engine::GameObject* fuse = engine::GameObject::Create("Fuse", go->transform());
    fuse->transform()->SetLocalPosition({0.3f, 0.42f, 0});
    std::vector<engine::SpritePtr> sparks;
    for (size_t f = 0; f < SV::kSpark.size(); ++f)
        sparks.push_back(Kit::WorldShape(ShapeKind::Star, SV::kSpark[f], 0.35f - 0.1f * static_cast<float>(f), "BombBattle/Spark" + std::to_string(f)));
    Kit::AddSprite(fuse, sparks.front(), SV::kBombOrder);
    auto* spark = fuse->AddComponent<AnimatedSpriteRenderer>();
    spark->idleSprite = sparks.front();
    spark->animationSprites = sparks;
    // loop keeps its default of true, unlike in a flame piece, so the spark can repeat while the
    // fuse burns.
    spark->idle = false;
    spark->SetEnabled(false);
    auto* trigger = go->AddComponent<engine::CircleCollider2D>();
    trigger->SetRadius(SV::kBombRadius);
    trigger->SetIsTrigger(true);
    engine::Physics2D::AddKinematicBody(go);
    auto* c = go->AddComponent<BombController>();
    c->explosionPrefab = engine::Templates::Get(SV::kExplosionTemplate);
    c->destructiblePrefab = engine::Templates::Get(SV::kDebrisTemplate);
    // Bits 8 and 9, so 256 + 512 = 768. Bombs on layer 10 and figures, which are given no layer
    // here, are left out, so rays pass them; a figure is met by the explosion's trigger box
    // instead.
    c->explosionLayerMask = (1 << SV::kWallLayer) | (1 << SV::kBrickLayer);
    return go;
}

engine::GameObject* ShieldPickup() {
    engine::GameObject* go = engine::GameObject::Create("Shield");
    Kit::AddSprite(go, Kit::WorldShape(ShapeKind::Heart, SV::kShieldPickup, 2 * SV::kShieldRadius, "BombBattle/Pickup", SV::kOutline),
                   SV::kPickupOrder);
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(SV::kShieldRadius);
    c->SetIsTrigger(true);
    go->AddComponent<ShieldBombBattle>();
    return go;
}

// Has no collider, so it cannot block the cell that its brick has just opened.
engine::GameObject* Debris() {
    engine::GameObject* go = engine::GameObject::Create("Debris");
    Kit::AddSprite(go, Kit::WorldShape(ShapeKind::Polygon, SV::kBrickEdge, kCellSize * 0.6f, "BombBattle/Debris"), SV::kBlockOrder);
    go->AddComponent<Destructible>();
    return go;
}

// Sticks are made before the figures that hold them, and the manager is added once the objects it
// refers to exist. All four seats are built in every mode; here the mode decides only which sticks
// get keys.
void BuildBombBattleScene(engine::Scene&) {
    engine::LayerMask::SetLayerName(SV::kWallLayer, "Wall");
    engine::LayerMask::SetLayerName(SV::kBrickLayer, "Brick");
    engine::LayerMask::SetLayerName(SV::kBombLayer, "Bomb");
    // With its border the arena is 14 * 0.65 = 9.1 units each way. An orthographic size of 9 shows
    // 18 units of height, which leaves about 4.45 above and below for the controls.
    Kit::MainCamera2D({.background = SV::kBackground, .orthographicSize = SV::kCameraOrthographicSize, .position = SV::kCameraPosition});
    engine::GameObject* canvas = Kit::GameCanvas({.pauseY = 540, .nextGameY = 870, .nextGameScale = 0.5f});
    engine::Transform* bricks = nullptr;
    engine::Transform* walls = nullptr;
    Arena(bricks, walls);

    engine::GameObject* lmGo = engine::GameObject::Create("BombBattleManager");
    const auto controller = FigureController();
    std::array<engine::Joystick*, kSeats> sticks{};
    std::array<engine::Ref<engine::GameObject>, kSeats> humans, computers;
    for (int s = 0; s < kSeats; ++s) {
        const auto i = static_cast<size_t>(s);
        // SeatStick takes the player, not the seat, and the two orders differ: seat 2 is PLAYER_4.
        sticks[i] = RunnerControls::SeatStick(static_cast<int>(SeatPlayer(s)), canvas->transform(), "BombBattle", SV::kJoystickPos[i]);
        sticks[i]->gameObject()->SetName("Joystick" + std::to_string(s));
        sticks[i]->gameObject()->SetActive(false);
        humans[i] = HumanFigure(s, sticks[i], controller);
        if (s > 0) computers[i] = ComputerFigure(s, controller);
    }

    engine::RectTransform* skip = Kit::Rect("SkipButton", canvas->transform(), SV::kSkipSize, SV::kSkipPos);
    Kit::AddImage(skip, UiBuild::Plate(Theme::GetColor(Player::PLAYER_3), SV::kSkipSize, "SKIP"), Color::white(), true);
    UiBuild::AddButton(skip, nullptr);

    auto* lm = lmGo->AddComponent<BombBattleManager>();
    lm->players = humans;
    lm->bots = computers;
    for (int s = 0; s < kSeats; ++s) lm->joysticks[static_cast<size_t>(s)] = sticks[static_cast<size_t>(s)];
    lm->explosion = engine::CreateAudioSource("ExplosionSound", lmGo->transform(), SV::kExplosionSound);
    // Templates are fetched by name, so they have to be registered before this scene is built.
    lm->bomb = engine::Templates::Get(SV::kBombTemplate);
    lm->shield = engine::Templates::Get(SV::kShieldTemplate);
    lm->brickContainer = bricks;
    lm->wallContainer = walls;
    lm->skipButton = skip->gameObject();

    // each person's direction keys push their figure's joystick
    Kit::SeatPad* pad = Kit::AddSeatPad(canvas);
    const std::vector<int> people = PersonSeats(PlayerNumber(GameManager::levelMode));
    // k is the key set and people[k] the seat: with three people, set 2 drives seat 3, yellow. A
    // mode that seats nobody skips the loop, and people beyond the number of key sets get no keys.
    for (size_t k = 0; k < people.size() && k < static_cast<size_t>(engine::SeatKeys::kSeats); ++k)
        pad->SetJoystick(static_cast<int>(k), dynamic_cast<engine::RectTransform*>(sticks[static_cast<size_t>(people[k])]->transform()),
                         RunnerControls::kJoystickSize / 2);
}

}  // namespace

// Bomb() asks for the explosion and debris templates while it runs, so both are registered ahead
// of it. The scene comes last, as its builder asks for the bomb and the shield.
void RegisterBombBattle() {
    engine::Templates::Register(SV::kExplosionTemplate, [] { return ExplosionPiece(); });
    engine::Templates::Register(SV::kDebrisTemplate, [] { return Debris(); });
    engine::Templates::Register(SV::kShieldTemplate, [] { return ShieldPickup(); });
    engine::Templates::Register(SV::kBombTemplate, [] { return Bomb(); });
    engine::SceneRegistry::Register(SV::kSceneName, BuildBombBattleScene);
}

}  // namespace MultiplayerGames::BombBattle
