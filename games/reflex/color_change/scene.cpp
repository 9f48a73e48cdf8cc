/*
 * Builds the arena and the objects spawned in it, and registers each builder under the path or
 * scene name by which it is looked up. The scene builder lays out camera, canvas, walls, grid and
 * clock, then makes a joystick, a score label and the runners for each seat and hands them to the
 * manager. Runners and joysticks are left inactive, so building the scene does not decide who
 * plays. Only the keyboard pad is tied to the current level mode here, and that step needs the
 * joysticks already stored in the manager.
 */
#include "games/reflex/color_change/scene.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/reflex/color_change/ColorChangeManager.h"
#include "games/reflex/color_change/GridColorChange.h"
#include "games/reflex/color_change/PickUps.h"
#include "games/reflex/color_change/Runners.h"
#include "games/reflex/color_change/SceneValues.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"

namespace MultiplayerGames::ColorChange {

namespace {

namespace SV = SceneValues;

// Floor and seat colours share this helper, so the tile pictures have one height and one
// width-to-height ratio and differ only in colours and name.
engine::SpritePtr TilePicture(engine::Color fill, engine::Color edge, const std::string& name) {
    return SceneKit::WorldShape(engine::ShapeKind::RoundedRectangle, fill, SV::kTileHeight, "ColorChange/" + name, edge,
                                SV::kTileWidth / SV::kTileHeight);
}

engine::GameObject* BuildTile() {
    engine::GameObject* go = engine::GameObject::Create("Tile");
    auto* sr = SceneKit::AddSprite(go, TilePicture(SV::kFloorColor, SV::kFloorEdge, "Floor"), SV::kTileOrder);
    // the grid spaces its tiles by their drawn size: scaled to the exact cell, not the picture's
    // whole pixels
    const engine::Vector3 s = sr->sprite->bounds().size();
    // Dividing the cell by the drawn size cancels the picture's rounding: a picture 1.25 wide in a
    // cell 1 wide gets the scale 0.8, and 1.25 * 0.8 is 1 again.
    go->transform()->SetLocalScale({SV::kTileWidth / s.x, SV::kTileHeight / s.y, 1});
    // The collider takes the unscaled picture size because the transform's scale applies to it as
    // well; giving it the cell size would apply the correction twice.
    go->AddComponent<engine::BoxCollider2D>()->SetSize({s.x, s.y});
    auto* box = go->GetComponent<engine::BoxCollider2D>();
    box->SetIsTrigger(true);
    go->AddComponent<Tile>();
    return go;
}

engine::GameObject* BuildPointBox() {
    engine::GameObject* go = engine::GameObject::Create("PointBox");
    go->SetTag("Scoring");
    engine::ShapeSpec look = SceneKit::WorldSpec(engine::ShapeKind::RoundedRectangle, SV::kPointBoxColor, SV::kPickUpSize, SV::kDarkEdge);
    look.label = "+";
    SceneKit::AddSprite(go, engine::Sprites::Shape(look, "ColorChange/PointBox"), SV::kPickUpOrder);
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize({SV::kPickUpSize, SV::kPickUpSize});
    box->SetIsTrigger(true);
    // The box carries the template of the floating score text, looked up by path when the box is
    // built, so that template has to be registered by then.
    go->AddComponent<PointBoxCollorChange>()->txtScore = engine::Templates::Get(SV::kScoreTextPath);
    return go;
}

engine::GameObject* BuildBomb() {
    engine::GameObject* go = engine::GameObject::Create("Bomb");
    go->SetTag("Trap");
    // The bomb's edge takes the colour of seat 1, so changing that seat's colour changes the bomb
    // too.
    SceneKit::AddSprite(go, SceneKit::WorldShape(engine::ShapeKind::Circle, SV::kBombColor, SV::kPickUpSize, "ColorChange/Bomb",
                                                 SV::kSeatColors[1]),
                        SV::kPickUpOrder);
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    // The picture is sized by its diameter and the collider by its radius, hence the half: both
    // end at the same rim.
    c->SetRadius(SV::kPickUpSize / 2);
    c->SetIsTrigger(true);
    go->AddComponent<BombCollorChange>();
    // One child gun per listed angle, turned about z. As children the guns move and turn with the
    // bomb, and adding an angle to the list adds a gun without further code.
    for (float angle : SV::kGunAngles) {
        engine::GameObject* gun = engine::GameObject::Create("Gun", go->transform());
        gun->transform()->SetLocalEulerAngles({0, 0, angle});
        gun->AddComponent<GunCollorChange>()->bullet = engine::Templates::Get(SV::kBulletPath);
    }
    return go;
}

engine::GameObject* BuildBullet() {
    engine::GameObject* go = engine::GameObject::Create("Bullet");
    // The shape wants a diameter, so the radius is doubled here and used as it is for the collider
    // below.
    SceneKit::AddShape(go, engine::ShapeKind::Circle, SV::kBulletColor, SV::kBulletRadius * 2, SV::kBulletOrder, "ColorChange/Bullet");
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(SV::kBulletRadius);
    c->SetIsTrigger(true);
    // moved by position in the physics step, so its trigger meets the runners
    engine::Physics2D::AddKinematicBody(go);
    go->AddComponent<BulletColorChange>();
    return go;
}

engine::GameObject* BuildScoreText() {
    // Created with a RectTransform in place of the plain transform. The cast on the next line
    // relies on that, and its result is used without a null check.
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("ScoreText");
    auto* rt = dynamic_cast<engine::RectTransform*>(go->transform());
    rt->SetSizeDelta({200, 90});
    SceneKit::AddText(rt, "+0", SV::kFloatingFontSize, {1, 1, 1, 1});
    go->AddComponent<txtScoreCollerChange>();
    return go;
}

void Wall(const std::string& name, engine::Vector3 at, engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetTag("Enviroment");
    go->transform()->SetPosition(at);
    auto* sr = SceneKit::AddShape(go, engine::ShapeKind::Rectangle, SV::kWallColor, 1, SV::kWallOrder, "ColorChange/Wall");
    // The shape is drawn at size 1 and its real bounds are measured, so the scale gives the wanted
    // size even when the picture is not exactly one unit wide. A picture 1.25 wide for a wall 5
    // long gets the scale 4.
    const engine::Vector3 s = sr->sprite->bounds().size();
    go->transform()->SetLocalScale({size.x / s.x, size.y / s.y, 1});
    go->AddComponent<engine::BoxCollider2D>();
}

// A runner: its body in the seat's colour with a nose that shows where it faces (child 0), and
// its stun effect (child 1), hidden.
engine::GameObject* Runner(const std::string& name, int seat) {
    // Shared by people and bots: the result has a body and a collider but no steering component.
    // The caller adds PlayerColorChange or AIColorChange and switches the object off.
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetTag("Player");
    go->transform()->SetPosition(SV::kRunnerStarts[static_cast<size_t>(seat)]);
    const float d = SV::kRunnerRadius * 2;
    SceneKit::AddSprite(go, SceneKit::WorldShape(engine::ShapeKind::Circle, SV::kSeatColors[static_cast<size_t>(seat)], d,
                                                 "ColorChange/" + name, SV::kDarkEdge),
                        SV::kRunnerOrder);
    engine::GameObject* nose = engine::GameObject::Create("Nose", go->transform());
    // The offset runs along local y, so the nose points where the body's up axis points. With a
    // radius of 1 it sits 0.6 from the centre and is 0.7 in size.
    nose->transform()->SetLocalPosition({0, SV::kRunnerRadius * 0.6f, 0});
    SceneKit::AddShape(nose, engine::ShapeKind::Triangle, {1, 1, 1, 1}, d * 0.35f, SV::kRunnerOrder + 1, "ColorChange/Nose");
    // Has to be created after the nose to become child 1. Its sorting order is two above the
    // body's and one above the nose's, so the star covers both when it is shown.
    engine::GameObject* stun = engine::GameObject::Create("Stun", go->transform());
    SceneKit::AddShape(stun, engine::ShapeKind::Star, SV::kStunColor, d * 1.3f, SV::kRunnerOrder + 2, "ColorChange/Stun");
    stun->SetActive(false);
    auto* rb = go->AddComponent<engine::Rigidbody2D>();
    // Without gravity the runner does not sink down the screen, and with its rotation frozen a
    // bump against a wall or another runner cannot spin it.
    rb->SetGravityScale(0);
    rb->SetFreezeRotation(true);
    go->AddComponent<engine::CircleCollider2D>()->SetRadius(SV::kRunnerRadius);
    return go;
}

// Builds a ring with a knob inside it, anchored at the seat's place on the canvas. The seat index
// has to be 0 to 3, since it goes unchecked into the name, position, anchor and colour tables.
engine::Joystick* Joystick(int seat, engine::Transform* canvas) {
    const engine::Vector2 size{SV::kJoystickSize, SV::kJoystickSize};
    engine::RectTransform* base = SceneKit::Rect(std::string(kSeatNames[static_cast<size_t>(seat)].playerName) + "Joystick", canvas, size,
                                                 SV::kJoystickPositions[static_cast<size_t>(seat)], SV::kJoystickAnchors[static_cast<size_t>(seat)]);
    const engine::Color tint = SV::kSeatColors[static_cast<size_t>(seat)];
    // Ring and knob are drawn in white and coloured by the tint, so the same two pictures serve
    // all four seats.
    SceneKit::AddImage(base, SceneKit::Shape(engine::ShapeKind::Ring, {1, 1, 1, 0.8f}, engine::Color::clear(), size, "ColorChange/Stick"), tint, true);
    // The knob is 42 % of the ring: a ring of 200 gets a knob of 84.
    const engine::Vector2 knobSize = size * 0.42f;
    engine::RectTransform* knob = SceneKit::Rect("Knob", base, knobSize);
    SceneKit::AddImage(knob, SceneKit::Shape(engine::ShapeKind::Circle, {1, 1, 1, 0.95f}, engine::Color::clear(), knobSize, "ColorChange/Knob"), tint);
    auto* joy = base->gameObject()->AddComponent<engine::Joystick>();
    joy->handle = knob;
    // Hidden until something activates it, because a joystick is built for each seat, including
    // those the computer may hold.
    base->gameObject()->SetActive(false);
    return joy;
}

engine::Text* ScoreLabel(int seat, engine::Transform* canvas) {
    const engine::Vector2 anchor = SV::kJoystickAnchors[static_cast<size_t>(seat)];
    engine::Vector2 pos = SV::kJoystickPositions[static_cast<size_t>(seat)];
    // The label starts from the joystick's own position and moves sideways towards the middle of
    // the screen. With an offset of 200, a left seat at x 150 gets its label at 350 and a right
    // seat at -150 gets it at -350.
    pos.x += anchor.x < 0.5f ? SV::kScoreOffsetX : -SV::kScoreOffsetX;
    engine::RectTransform* rt = SceneKit::Rect(std::string(kSeatNames[static_cast<size_t>(seat)].colorKey) + "Score", canvas, SV::kScoreSize, pos, anchor);
    engine::Text* label = SceneKit::AddText(rt, "0", SV::kScoreFontSize, SV::kSeatColors[static_cast<size_t>(seat)]);
    // the top seats read their score the right way up
    if (anchor.y > 0.5f) WidgetScene::FaceTopSeat(rt);
    return label;
}

// A mode not listed here counts as one person, which SeatsFor turns into a person on seat 0 and
// bots on the other three.
int PeopleIn(LevelMode mode) {
    switch (mode) {
        case LevelMode::TWO_PLAYER: return 2;
        case LevelMode::THREE_PLAYER: return 3;
        case LevelMode::FOUR_PLAYER: return 4;
        default: return 1;
    }
}

void BuildColorChangeScene(engine::Scene&) {
    SceneKit::MainCamera2D({.background = SV::kBackground, .orthographicSize = SV::kCameraOrthographicSize, .position = SV::kCameraPosition});
    engine::GameObject* canvas = SceneKit::GameCanvas({.pauseY = SV::kPauseY, .nextGameY = SV::kNextGameY, .nextGameScale = SV::kNextGameScale});

    // Each wall's centre lies half a thickness outside the arena, so its inner face is exactly on
    // the edge: with w = 5 and t = 1 the left wall is centred at -5.5 and covers -6 to -5. The
    // added 2 * t in length makes the walls overlap at the corners and leaves no gap there.
    const float w = SV::kArenaHalfWidth, h = SV::kArenaHalfHeight, t = SV::kWallThickness;
    Wall("LeftWall", {-w - t / 2, 0, 0}, {t, 2 * h + 2 * t});
    Wall("RightWall", {w + t / 2, 0, 0}, {t, 2 * h + 2 * t});
    Wall("BottomWall", {0, -h - t / 2, 0}, {2 * w + 2 * t, t});
    Wall("TopWall", {0, h + t / 2, 0}, {2 * w + 2 * t, t});

    engine::GameObject* gridGo = engine::GameObject::Create("GridColorChange");
    engine::GameObject* tiles = engine::GameObject::Create("Tiles");
    engine::GameObject* spawner = engine::GameObject::Create("PickUps");
    // The pick-ups' parent has its own position and scale, and the grid receives it as
    // parentSpawner. Whatever is parented to it with local coordinates is moved and scaled along
    // with it.
    spawner->transform()->SetPosition(SV::kSpawnerPosition);
    spawner->transform()->SetLocalScale(SV::kSpawnerScale);
    engine::GameObject::Create("Bullets")->AddComponent<BulletHolderCollerChange>();
    auto* grid = gridGo->AddComponent<GridColorChange>();
    grid->_width = SV::kColumns;
    grid->_height = SV::kRows;
    grid->_tileTemplate = engine::Templates::Get(SV::kTilePath);
    grid->parentTile = tiles->transform();
    grid->parentSpawner = spawner->transform();
    // Pictures are filed under the seat's colour key, so a lookup in listColor has to use the keys
    // of kSeatNames. The edge is the fill times 0.7, a channel of 0.8 becoming 0.56. Size and
    // ratio equal the floor's, so a tile can change its picture and keep the scale BuildTile gave
    // it.
    for (int seat = 0; seat < kSeats; ++seat)
        grid->listColor[kSeatNames[static_cast<size_t>(seat)].colorKey] =
            TilePicture(SV::kSeatColors[static_cast<size_t>(seat)], SV::kSeatColors[static_cast<size_t>(seat)] * 0.7f,
                        std::string(kSeatNames[static_cast<size_t>(seat)].colorKey) + "Tile");
    // The order gives the point box index 0 and the bomb index 1; keep it if anything picks from
    // this list by index.
    grid->objectTemplate = {engine::Templates::Get(SV::kPointBoxPath), engine::Templates::Get(SV::kBombPath)};

    engine::RectTransform* scoreUi = SceneKit::Stretch("ScoreUI", canvas->transform());
    scoreUi->gameObject()->AddComponent<ScoreUICollorChange>();

    engine::RectTransform* clockRt = SceneKit::Rect("Clock", canvas->transform(), SV::kClockSize, SV::kClockPosition, {0.5f, 0});
    SceneKit::AddImage(clockRt, SceneKit::Shape(engine::ShapeKind::Circle, {0, 0, 0, 0.45f}, engine::Color::clear(), SV::kClockSize, "ColorChange/ClockBack"));
    // Dial and number are stretched over the same backing disc, the number added last so that it
    // lies on top of the dial.
    engine::Image* dial = SceneKit::AddImage(SceneKit::Stretch("Dial", clockRt),
                                             SceneKit::Shape(engine::ShapeKind::Circle, SV::kClockColor, engine::Color::clear(), SV::kClockSize, "ColorChange/Dial"));
    // A radial fill lets the dial be emptied like a pie by changing its fill amount alone.
    dial->type = engine::ImageType::Filled;
    dial->fillMethod = engine::FillMethod::Radial360;
    engine::Text* remain = SceneKit::AddText(SceneKit::Stretch("RemainTime", clockRt), "60", SV::kClockFontSize, {1, 1, 1, 1});

    engine::GameObject* managerGo = engine::GameObject::Create("ColorChangeManager");
    auto* manager = managerGo->AddComponent<ColorChangeManager>();
    manager->remainTimeLabel = remain;
    manager->fillCountClock = dial;
    // Made with the same shape and size as the normal dial, so putting it in the dial's place
    // changes only the colour.
    manager->redClockSprite = SceneKit::Shape(engine::ShapeKind::Circle, SV::kClockRedColor, engine::Color::clear(), SV::kClockSize, "ColorChange/RedDial");
    manager->point = engine::CreateAudioSource("PointSound", managerGo->transform(), SV::kPointSoundPath);
    manager->shot = engine::CreateAudioSource("ShotSound", managerGo->transform(), SV::kShotSoundPath);
    manager->stun = engine::CreateAudioSource("StunSound", managerGo->transform(), SV::kStunSoundPath);

    for (int seat = 0; seat < kSeats; ++seat) {
        const size_t s = static_cast<size_t>(seat);
        // The manager and the person's runner get the same joystick, so switching it on through
        // the manager's array affects the very stick that runner reads.
        engine::Joystick* stick = Joystick(seat, canvas->transform());
        manager->joysticks[s] = stick;
        manager->scoreText[s] = ScoreLabel(seat, canvas->transform());

        engine::GameObject* person = Runner(kSeatNames[s].playerName, seat);
        auto* runner = person->AddComponent<PlayerColorChange>();
        runner->playerIndex = seat;
        runner->speed = SV::kPlayerSpeed;
        runner->rotationTime = SV::kRotationTime;
        runner->joystick = stick;
        // A seat's person and bot are both built at the same start position, so at most one of
        // them should be activated. Both therefore begin switched off.
        person->SetActive(false);
        manager->players[s] = person;
        // seat 0 always has a person
        if (seat == 0) continue;
        engine::GameObject* botGo = Runner(kSeatNames[s].botName, seat);
        auto* bot = botGo->AddComponent<AIColorChange>();
        bot->indexPlayer = seat;
        bot->speed = SV::kBotSpeed;
        botGo->SetActive(false);
        manager->bots[s] = botGo;
    }

    // each person's keys push their own seat's joystick: with three people the third key set
    // steers seat 3, the computer having seat 2
    SceneKit::SeatPad* pad = SceneKit::AddSeatPad(SceneKit::Rect("SeatPad", canvas->transform(), {0, 0})->gameObject());
    // The pad's index is the person's place in the humans list, not the seat: with three people,
    // index 2 leads to humans[2], which is seat 3. In a one-person game only index 0 is set.
    const ColorChangeRules::Seating seating = ColorChangeRules::SeatsFor(PeopleIn(GameManager::levelMode));
    for (size_t k = 0; k < seating.humans.size(); ++k)
        pad->SetJoystick(static_cast<int>(k), dynamic_cast<engine::RectTransform*>(manager->joysticks[static_cast<size_t>(seating.humans[k])]->transform()),
                         SV::kJoystickSize / 2);
}

}  // namespace

// The paths tie the builders together: the point box looks up the score text, the bomb the bullet,
// and the scene the tile, point box and bomb. An entry dropped here leaves such a lookup without
// its template.
void RegisterColorChange() {
    engine::Templates::Register(SV::kTilePath, BuildTile);
    engine::Templates::Register(SV::kPointBoxPath, BuildPointBox);
    engine::Templates::Register(SV::kBombPath, BuildBomb);
    engine::Templates::Register(SV::kBulletPath, BuildBullet);
    engine::Templates::Register(SV::kScoreTextPath, BuildScoreText);
    engine::SceneRegistry::Register(SV::kSceneName, BuildColorChangeScene);
}

}  // namespace MultiplayerGames::ColorChange
