/*
 * Builds the duel scene from code and registers the builder under the scene's name. The canvas
 * comes first, then the board with its panels, lights and marks, and last the duelists and the
 * level manager. That order matters because the manager is handed references to the controllers
 * and duelists made before it. Both duelists come from one helper and share one set of animation
 * states. The level mode is read while the scene is built, so it has to be set before then.
 */
#include "games/action/duel/scene.h"

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "games/action/duel/DuelBoard.h"
#include "games/action/duel/DuelLevelManager.h"
#include "games/action/duel/SceneValues.h"
#include "hub/effects/Effects.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"

namespace MultiplayerGames::Duel {

namespace {

namespace SV = SceneValues;

// Builds one duelist from a body, a hat and a gun. Hat and gun are children of the body's object,
// so they follow its walk and red's half turn. Their sorting orders 5, 6 and 7 put the hat over
// the body and the gun over both.
engine::Transform* Duelist(const std::string& name, bool red, const std::shared_ptr<engine::AnimatorController>& states) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition({0, red ? SV::kStartY : -SV::kStartY, 0});
    // red faces down the screen towards blue
    if (red) go->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 180));
    const engine::Color seat = red ? SV::kRed : SV::kBlue;
    const std::string look = red ? "Red" : "Blue";
    SceneKit::AddShape(go, engine::ShapeKind::Capsule, seat, SV::kBodyHeight, SV::kDuelistOrder, "Duel/Body" + look);
    engine::GameObject* hat = engine::GameObject::Create("Hat", go->transform());
    // Scaling the seat colour by 0.7 darkens it but takes alpha down to 0.7 as well; the added 0.3
    // brings alpha back to 1.
    SceneKit::AddSprite(hat, SceneKit::WorldShape(engine::ShapeKind::Circle, seat * 0.7f + engine::Color(0, 0, 0, 0.3f), SV::kHatHeight,
                                                  "Duel/Hat" + look, SV::kOutline),
                        SV::kDuelistOrder + 1);
    engine::GameObject* gun = engine::GameObject::Create("Gun", go->transform());
    // The offset is local, so red's turn mirrors it: blue's gun starts at (0.3, -3.85), red's at
    // (-0.3, 3.85), each on its owner's right and towards the middle.
    gun->transform()->SetLocalPosition(SV::kGunOffset);
    SceneKit::AddSprite(gun, SceneKit::WorldShape(engine::ShapeKind::Rectangle, SV::kGun, SV::kGunLength, "Duel/Gun", SV::kOutline, 0.3f),
                        SV::kDuelistOrder + 2);
    go->AddComponent<engine::Animator>()->SetController(states);
    return go->transform();
}

// A bare transform that draws nothing; the seat pad uses it only as the place its key taps.
engine::Transform* Zone(const std::string& name, float y) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition({0, y, 0});
    return go->transform();
}

void BuildDuelScene(engine::Scene&) {
    SceneKit::MainCamera2D({.background = SV::kSand});
    engine::GameObject* line = engine::GameObject::Create("MiddleLine");
    // The shape is made 0.06 units in size and stretched along x only: 12 / 0.06 = 200 times,
    // which gives the 12 unit length.
    line->transform()->SetLocalScale({SV::kLineLength / SV::kLineWidth, 1, 1});
    SceneKit::AddSprite(line, SceneKit::WorldShape(engine::ShapeKind::Rectangle, SV::kLineColor, SV::kLineWidth, "Duel/Line"), SV::kGroundOrder);
    engine::GameObject* canvas = SceneKit::GameCanvas({.nextGameY = SV::kNextGameY});
    engine::RectTransform* board = SceneKit::Stretch("Board", canvas->transform());
    // First sibling means drawn first, so the board stays behind the rest of the canvas.
    board->SetAsFirstSibling();
    WidgetScene::AddScoreboard(canvas->transform(), 2);
    engine::GameObject::Create("Effects")->AddComponent<CommonEffectRandomizer>();

    // the caller's board: a panel reading from each side
    engine::RectTransform* callers = SceneKit::Stretch("Commander", board);
    // Blue's panel lies below the middle and red's above it, turned round for the player at the
    // top edge.
    for (bool red : {false, true}) {
        engine::RectTransform* panel = SceneKit::Rect(red ? "RedPanel" : "BluePanel", callers, SV::kPanelSize, {0, red ? SV::kPanelY : -SV::kPanelY});
        if (red) SceneKit::FaceTop(panel);
        SceneKit::AddImage(panel, SceneKit::Shape(engine::ShapeKind::RoundedRectangle, SV::kPanelFill, SV::kOutline, SV::kPanelSize, "Duel/Panel"));
        SceneKit::AddText(SceneKit::Stretch("Word", panel), "", SV::kWordFont, SV::kWordColor);
    }
    auto* commander = callers->gameObject()->AddComponent<CommandController>();

    engine::RectTransform* lights = SceneKit::Stretch("Lights", board);
    // Index order is that of DuelRules::Lights: count 1 turns on light 2 at (300, 150), count -1
    // light 0 at (-400, -150). The inner lights begin at x 265 (300 less half of 70), which leaves
    // 35 pixels to the panels' edge at 230.
    const float lx[4] = {-SV::kLightX - SV::kLightSpacing, -SV::kLightX, SV::kLightX, SV::kLightX + SV::kLightSpacing};
    const float ly[4] = {-SV::kLightY, -SV::kLightY, SV::kLightY, SV::kLightY};
    // The same sprite goes to all four images and to the controller, so the lights start dark, as
    // for a count of 0.
    auto off = SceneKit::Shape(engine::ShapeKind::Circle, SV::kLightOff, SV::kOutline, {SV::kLightSize, SV::kLightSize}, "Duel/LightOff");
    for (int i = 0; i < 4; ++i)
        SceneKit::AddImage(SceneKit::Rect(std::to_string(i), lights, {SV::kLightSize, SV::kLightSize}, {lx[i], ly[i]}), off);
    auto* penalty = lights->gameObject()->AddComponent<PenaltyController>();
    penalty->offSprite = off;
    penalty->onSprite = SceneKit::Shape(engine::ShapeKind::Circle, SV::kLightOn, SV::kOutline, {SV::kLightSize, SV::kLightSize}, "Duel/LightOn");

    engine::RectTransform* marks = SceneKit::Stretch("Marks", board);
    // The outer rect carries place and size; the image sits on a child stretched over it.
    for (bool top : {true, false}) {
        engine::RectTransform* mark = SceneKit::Rect(top ? "Top" : "Bottom", marks, {SV::kMarkSize, SV::kMarkSize}, {0, top ? SV::kMarkY : -SV::kMarkY});
        SceneKit::AddImage(SceneKit::Stretch("X", mark), SceneKit::Shape(engine::ShapeKind::Ring, SV::kMarkColor, engine::Color::clear(),
                                                                        {SV::kMarkSize, SV::kMarkSize}, "Duel/Miss", "X"));
    }
    auto* x = marks->gameObject()->AddComponent<XController>();

    // Both duelists share these states, but each has its own Animator, so one can shoot while the
    // other stands idle.
    auto states = std::make_shared<engine::AnimatorController>("Duel/Duelist");
    for (const char* s : {"Walk", "Idle", "Shoot"}) states->AddState(s);
    engine::GameObject* go = engine::GameObject::Create("DuelLevelManager");
    auto* m = go->AddComponent<DuelLevelManager>();
    // Player 1 is blue at the bottom and player 2 red at the top, which fits the halves in
    // DuelRules::SideOf.
    m->player1 = Duelist("Player1", false, states);
    m->player2 = Duelist("Player2", true, states);
    m->animator1 = m->player1->gameObject()->GetComponent<engine::Animator>();
    m->animator2 = m->player2->gameObject()->GetComponent<engine::Animator>();
    m->commander = commander;
    m->penaltyController = penalty;
    m->xController = x;
    m->gunShot = engine::CreateAudioSource("GunShot", go->transform(), SV::kGunShotPath);
    commander->popSound = engine::CreateAudioSource("PopSound", go->transform(), SV::kPopPath);

    // each seat's action key taps the middle of its half; the computer's seat has none
    SceneKit::SeatPad* pad = SceneKit::AddSeatPad(SceneKit::Rect("SeatPad", canvas->transform(), {0, 0})->gameObject());
    // At 192 pixels a unit, y -2.5 is 480 pixels up a 1920 screen, well inside blue's half below
    // 960.
    pad->AddZone(0, Zone("BlueHalf", -SV::kZoneY), engine::SeatKey::Action, "shoot");
    // Outside two-player mode SideOf gives the upper half to nobody, so a key there would have no
    // seat to shoot for.
    if (GameManager::levelMode == LevelMode::TWO_PLAYER) pad->AddZone(1, Zone("RedHalf", SV::kZoneY), engine::SeatKey::Action, "shoot");
}

}  // namespace

// Only stores the builder; no object exists until the registry runs it.
void RegisterDuel() { engine::SceneRegistry::Register(SV::kSceneName, BuildDuelScene); }

}  // namespace MultiplayerGames::Duel
