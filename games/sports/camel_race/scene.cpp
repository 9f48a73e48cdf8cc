/*
 * Builds the race from code: two mirrored boards with walls, holes, bumpers and launchers, the
 * pool of balls, and the band with its camels, sticks and finish line. Object names and tags tie
 * the parts together, as GunController, CamelRaceLM and BulletController find or recognize their
 * objects by them. RegisterCamelRace stores the ball template and the scene builder, and the
 * builder runs when the scene is made.
 */
#include "games/sports/camel_race/scene.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "framework/pooling/PoolerClient.h"
#include "games/sports/camel_race/BulletController.h"
#include "games/sports/camel_race/CamelRaceLM.h"
#include "games/sports/camel_race/GunController.h"
#include "games/sports/camel_race/SceneValues.h"
#include "games/sports/camel_race/rules/CamelRules.h"
#include "games/sports/common/SportsScene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::CamelRace {

namespace {

namespace SV = SceneValues;

// Puts the picture's name under the "CamelRace/" prefix, so equal names share one picture name:
// all wall pieces pass as "CamelRace/WallPiece".
engine::GameObject* Block(const std::string& name, engine::Transform* parent, engine::Vector3 at, engine::Vector2 size,
                          engine::Color color, int order) {
    return Sports::Block(name, parent, at, size, color, order, "CamelRace/" + name);
}

// The template the pool's balls come from. It sets no position or velocity, which
// GunController::Shoot gives at each shot.
engine::GameObject* BuildBall() {
    engine::GameObject* go = engine::GameObject::Create("Ball");
    SceneKit::AddSprite(go, SceneKit::WorldShape(engine::ShapeKind::Circle, engine::Color::white(), SV::kBallRadius * 2, "CamelRace/Ball",
                                                 SV::kOutline),
                        SV::kBallOrder);
    auto* rb = go->AddComponent<engine::Rigidbody2D>();
    // The board is seen from above, so nothing may pull the ball down the screen.
    rb->SetGravityScale(0);
    // Continuous detection checks the path between two physics steps, so a small ball doesn't pass
    // through a wall only 0.1 thick.
    rb->SetCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(SV::kBallRadius);
    c->SetSharedMaterial({0, 1});
    auto* ball = go->AddComponent<BulletController>();
    // The sources are children of the ball and go along with it.
    ball->popSound = engine::CreateAudioSource("PopSound", go->transform(), SV::kPopSoundPath);
    ball->ballSound = engine::CreateAudioSource("BallSound", go->transform(), SV::kBallSoundPath);
    return go;
}

// One side's board: `s` is 1 for blue's (below the band) and -1 for red's, its mirror through
// the centre, with the holes' owners swapped so both launchers have the same chances.
void Board(engine::Transform* parent, float s) {
    const bool red = s < 0;
    const std::string side = red ? "Red" : "Blue";
    const float w = SV::kBoardHalfWidth, inner = SV::kBoardInner, outer = SV::kBoardOuter, t = SV::kWallThickness;
    // For blue mid is -(0.9 + 3.9) / 2 = -2.4 and height is 3, so the board covers y from -3.9 to
    // -0.9; red's mid is 2.4.
    const float mid = -s * (inner + outer) / 2, height = outer - inner;
    Block(side + "Board", parent, {0, mid, 0}, {2 * w, height}, SV::kBoardColor, SV::kBoardOrder);
    // The walls stand outside the playing area: the side walls' centres are at x = -1.6 and 1.6.
    // They are 2t longer than the board, 3.2 in all, to close the corners beside the inner and
    // outer walls. The inner wall fills the strip between 0.8, the band's edge, and 0.9.
    const struct {
        const char* name;
        engine::Vector3 at;
        engine::Vector2 size;
    } walls[] = {{"Left", {-(w + t / 2), mid, 0}, {t, height + 2 * t}},
                 {"Right", {w + t / 2, mid, 0}, {t, height + 2 * t}},
                 {"Inner", {0, -s * (inner - t / 2), 0}, {2 * w, t}},
                 {"Outer", {0, -s * (outer + t / 2), 0}, {2 * w, t}}};
    for (const auto& wall : walls) {
        // drawn in short pieces, as a picture can be only so many times longer than it is thick
        engine::GameObject* go = engine::GameObject::Create(side + wall.name + "Wall", parent);
        go->transform()->SetPosition(wall.at);
        // BulletController plays the ball sound for this tag.
        go->SetTag("Collider");
        // One collider spans the whole wall while only the picture is split, so a ball meets no
        // seams between pieces.
        go->AddComponent<engine::BoxCollider2D>()->SetSize(wall.size);
        const bool across = wall.size.x > wall.size.y;
        const float length = across ? wall.size.x : wall.size.y, thick = across ? wall.size.y : wall.size.x;
        // Rounded up so that no piece exceeds 12 thicknesses: a side wall of 3.2 gives 3.2 / 1.2 =
        // 2.67, so 3 pieces of about 1.07.
        const int pieces = static_cast<int>(std::ceil(length / (thick * SV::kMostPieceLength)));
        const float piece = length / static_cast<float>(pieces);
        for (int i = 0; i < pieces; ++i) {
            // The centre of piece i, measured from the wall's middle: about -1.07, 0 and 1.07 for
            // the three pieces of a side wall.
            const float along = -length / 2 + piece * (static_cast<float>(i) + 0.5f);
            Block("WallPiece", go->transform(), wall.at + (across ? engine::Vector3{along, 0, 0} : engine::Vector3{0, along, 0}),
                  across ? engine::Vector2{piece, thick} : engine::Vector2{thick, piece}, SV::kWallColor, SV::kWallOrder);
        }
    }
    int n = 0;
    for (const SV::Hole& h : SV::kHoles) {
        engine::GameObject* go = engine::GameObject::Create(side + "Hole" + std::to_string(n++), parent);
        // OnTriggerStay2D catches balls only in objects with this tag that also carry a
        // HoleInformation.
        go->SetTag("Goal");
        // Both coordinates change sign for red, which is a half turn and not a flip: the hole at
        // (1.1, -2.3) lands at (-1.1, 2.3).
        go->transform()->SetPosition({s * h.at.x, s * h.at.y, 0});
        // True when red owns the hole. A hole with h.red false belongs to blue on blue's board and
        // to red on red's, so each launcher faces three holes of its own side and two of the
        // other's.
        const bool owner = h.red != red;
        SceneKit::AddShape(go, engine::ShapeKind::Circle, SV::kHoleColor, SV::kHoleRadius * 2, SV::kHoleOrder, "CamelRace/Hole");
        // a ring in the owner's colour, the seconds it buys inside
        engine::GameObject* ring = engine::GameObject::Create("Owner", go->transform());
        // The ring is 0.72 across against the hole's 0.6, so it shows around the edge.
        engine::ShapeSpec spec = SceneKit::WorldSpec(engine::ShapeKind::Ring, owner ? SV::kRedColor : SV::kBlueColor, SV::kHoleRadius * 2.4f);
        SceneKit::AddSprite(ring, engine::Sprites::Shape(spec, owner ? "CamelRace/RedRing" : "CamelRace/BlueRing"), SV::kHoleOrder + 1);
        auto* trigger = go->AddComponent<engine::CircleCollider2D>();
        trigger->SetRadius(SV::kHoleRadius);
        // As a trigger the hole lets the ball roll over it; a solid collider would bounce it off
        // before it came near the centre.
        trigger->SetIsTrigger(true);
        auto* info = go->AddComponent<HoleInformation>();
        info->moveTime = h.moveTime;
        info->isPlayer2 = owner;
    }
    // Counting starts again, so the bumpers are named from 0 like the holes.
    n = 0;
    for (engine::Vector2 b : SV::kBumpers) {
        engine::GameObject* go = engine::GameObject::Create(side + "Bumper" + std::to_string(n++), parent);
        // This tag makes the bumper pulse when hit. Its collider stays solid, unlike a hole's, so
        // the ball bounces.
        go->SetTag("Neither");
        go->transform()->SetPosition({s * b.x, s * b.y, 0});
        SceneKit::AddShape(go, engine::ShapeKind::Circle, SV::kBumperColor, SV::kBumperRadius * 2, SV::kWallOrder, "CamelRace/Bumper");
        go->AddComponent<engine::CircleCollider2D>()->SetRadius(SV::kBumperRadius);
    }
    // The scene builder looks the launcher up by this name to give it a seat's key, so the two
    // must change together.
    engine::GameObject* launcher = engine::GameObject::Create(side + "Launcher", parent);
    launcher->transform()->SetPosition({s * SV::kLauncherAt.x, s * SV::kLauncherAt.y, 0});
    SceneKit::AddShape(launcher, engine::ShapeKind::Circle, red ? SV::kRedColor : SV::kBlueColor, 0.4f, SV::kWallOrder, "CamelRace/" + side + "Launcher");
    // GunController::Start searches for this name, and the offset decides where the shots go: up
    // and to the right for blue, down and to the left for red.
    engine::GameObject* muzzle = engine::GameObject::Create("Muzzle", launcher->transform());
    muzzle->transform()->SetPosition({s * (SV::kLauncherAt.x + SV::kMuzzleOffset.x), s * (SV::kLauncherAt.y + SV::kMuzzleOffset.y), 0});
    SceneKit::AddShape(muzzle, engine::ShapeKind::Circle, SV::kWallColor, 0.16f, SV::kWallOrder + 1, "CamelRace/Muzzle");
    auto* gun = launcher->AddComponent<GunController>();
    // Decides which half of the screen fires the launcher and whether the computer may run it.
    gun->isPlayer2 = red;
}

// Hump and head are children of the body, so CamelRaceLM moves the whole camel by setting one
// position. The names passed in must be the ones its Awake searches for.
engine::GameObject* Camel(const std::string& name, engine::Transform* parent, float y) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetPosition({SV::kStartX, y, 0});
    engine::ShapeSpec body = SceneKit::WorldSpec(engine::ShapeKind::Capsule, SV::kCamelColor, 0.22f);
    // Twice as long as it is thick, which makes the capsule a lying body.
    body.aspect = 2;
    body.outline = SV::kOutline;
    SceneKit::AddSprite(go, engine::Sprites::Shape(body, "CamelRace/CamelBody"), SV::kCamelOrder);
    engine::GameObject* hump = engine::GameObject::Create("Hump", go->transform());
    hump->transform()->SetLocalPosition({-0.05f, 0.12f, 0});
    SceneKit::AddShape(hump, engine::ShapeKind::Circle, SV::kCamelColor, 0.2f, SV::kCamelOrder, "CamelRace/Hump");
    engine::GameObject* head = engine::GameObject::Create("Head", go->transform());
    head->transform()->SetLocalPosition({0.26f, 0.14f, 0});
    SceneKit::AddShape(head, engine::ShapeKind::Circle, SV::kCamelColor, 0.14f, SV::kCamelOrder + 1, "CamelRace/Head");
    return go;
}

void BuildCamelRaceScene(engine::Scene&) {
    SceneKit::MainCamera2D({.background = SV::kBackgroundColor, .orthographicSize = SV::kCameraOrthographicSize,
                            .position = SV::kCameraPosition});
    // the next-game panel, made small, stands on the sand right of a board
    engine::GameObject* canvas = SceneKit::GameCanvas({.nextGameY = SV::kNextGameY, .nextGameScale = SV::kNextGameScale});
    WidgetScene::AddScoreboard(canvas->transform(), 2);

    engine::GameObject* board = engine::GameObject::Create("Board");
    // Blue's board is the one below the band, red's the one above.
    Board(board->transform(), 1);
    Board(board->transform(), -1);
    auto* pooler = board->AddComponent<Orvex::PoolerClient>();
    // The template has to be registered by now, which RegisterCamelRace does before it registers
    // the scene.
    pooler->templ = engine::Templates::Get(SV::kBallTemplatePath);
    pooler->poolingType = Orvex::PoolerClient::PoolingType::LocalPool;
    // The key must be the one GunController::Shoot asks for, so both use the same constant.
    pooler->poolingKey = GunController::kPoolName;
    pooler->itemCount = kBallPool;
    pooler->order = -1;

    engine::GameObject* lmGo = engine::GameObject::Create("CamelRaceLM");
    // The band is 2 * 2.3 + 1.2 = 5.8 wide, leaving 0.6 beyond both the start and the line.
    Block("Band", lmGo->transform(), {0, 0, 0}, {2 * SV::kFinishX + 1.2f, 2 * SV::kBandHalfHeight}, SV::kBandColor, SV::kBoardOrder);
    // CamelRaceLM takes finishX from this object's x and looks for the name among its direct
    // children only.
    engine::GameObject* finish = Block("FinishLine", lmGo->transform(), {SV::kFinishX, 0, 0}, {0.06f, 2 * SV::kBandHalfHeight},
                                       engine::Color::white(), SV::kHoleOrder);
    (void)finish;
    Camel("BlueCamel", lmGo->transform(), SV::kBlueLaneY);
    Camel("RedCamel", lmGo->transform(), SV::kRedLaneY);
    for (bool red : {false, true}) {
        engine::GameObject* stick = engine::GameObject::Create(red ? "RedStick" : "BlueStick", lmGo->transform());
        // Both sticks start level with the camels, since MovesForward later copies the camel's x
        // to them and keeps their y.
        stick->transform()->SetPosition({SV::kStartX, red ? SV::kStickY : -SV::kStickY, 0});
        SceneKit::AddShape(stick, engine::ShapeKind::Triangle, red ? SV::kRedColor : SV::kBlueColor, 0.16f, SV::kCamelOrder,
                           red ? "CamelRace/RedStick" : "CamelRace/BlueStick");
    }
    // Added after the camels, sticks and finish line, because its Awake searches the children for
    // them.
    lmGo->AddComponent<CamelRaceLM>();

    // each seat's action key holds a finger on its own board; the computer's seat has no keys
    SceneKit::SeatPad* pad = SceneKit::AddSeatPad(SceneKit::Rect("SeatPad", canvas->transform(), {0, 0})->gameObject());
    const bool computer = GameManager::levelMode == LevelMode::VS_COMPUTER;
    // Seat 0 is blue and seat 1 is red. Against the computer the loop stops after seat 0, so red's
    // launcher gets no key zone.
    for (int seat = 0; seat < (computer ? 1 : 2); ++seat)
        if (engine::GameObject* l = engine::GameObject::Find(seat == 0 ? "BlueLauncher" : "RedLauncher")) pad->AddZone(seat, l->transform());
}

}  // namespace

void RegisterCamelRace() {
    engine::Templates::Register(SV::kBallTemplatePath, BuildBall);
    engine::SceneRegistry::Register(SV::kSceneName, BuildCamelRaceScene);
}

}  // namespace MultiplayerGames::CamelRace
