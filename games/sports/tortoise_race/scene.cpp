/*
 * Builds the whole tortoise race in code: camera, canvas, track, two tortoises, two power bars and
 * the tap zones. BuildTortoiseRaceScene is what the scene registry gets, and it calls the small
 * builders above it, which put their objects under a given parent. The tortoises hang under the
 * object that carries TortoisesController, and that component is also handed both bars. The play
 * mode is read while building and decides where the red lane lies and how many seats get a tap
 * zone.
 */
#include "games/sports/tortoise_race/scene.h"

#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "games/sports/common/SportsScene.h"
#include "games/sports/tortoise_race/PowerBarUI.h"
#include "games/sports/tortoise_race/SceneValues.h"
#include "games/sports/tortoise_race/TortoisesController.h"
#include "hub/effects/Effects.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::TortoiseRace {

namespace {

namespace SV = SceneValues;

// "Walk" swings the legs; "Idle" stands.
std::shared_ptr<engine::AnimatorController> TortoiseController() {
    // The clip paths start at the object that holds the Animator, so they must match the names
    // Look, LegFront and LegBack given in Tortoise; renaming a part there would leave its leg
    // still.
    auto c = std::make_shared<engine::AnimatorController>("TortoiseRace/Tortoise");
    auto walk = engine::AnimationClip::Create("Walk");
    walk->wrapMode = engine::WrapMode::Loop;
    // First and last key are equal, so the loop closes without a jump. One swing takes half a
    // second: 25 degrees at 0, -25 at 0.25 and 25 again at 0.5, while the back leg does the
    // opposite.
    walk->SetLocalEulerAngles("Look/LegFront", {{0, {0, 0, 25}}, {0.25f, {0, 0, -25}}, {0.5f, {0, 0, 25}}});
    walk->SetLocalEulerAngles("Look/LegBack", {{0, {0, 0, -25}}, {0.25f, {0, 0, 25}}, {0.5f, {0, 0, -25}}});
    c->AddState("Walk", walk);
    c->AddState("Idle");
    return c;
}

// Root and picture are kept apart: the root carries position, physics body and Animator, and the
// child Look carries the visible parts. Mirroring Look for the red side therefore leaves the
// root's own axes as they are.
engine::GameObject* Tortoise(const std::string& name, engine::Transform* parent, float y, bool red,
                             const std::shared_ptr<engine::AnimatorController>& controller) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetPosition({SV::kStartX, y, 0});
    engine::GameObject* look = engine::GameObject::Create("Look", go->transform());
    // the top seat sees its tortoise its own way up
    if (red) look->transform()->SetLocalScale({1, -1, 1});
    for (const char* leg : {"LegFront", "LegBack"}) {
        engine::GameObject* l = Sports::Block(leg, look->transform(), {}, {0.16f, 0.4f}, SV::kSkinColor, SV::kTortoiseOrder,
                                              "TortoiseRace/Leg");
        l->transform()->SetLocalPosition({std::string(leg) == "LegFront" ? 0.35f : -0.35f, -0.3f, 0});
    }
    engine::GameObject* head = engine::GameObject::Create("Head", look->transform());
    head->transform()->SetLocalPosition({0.7f, 0.05f, 0});
    SceneKit::AddShape(head, engine::ShapeKind::Circle, SV::kSkinColor, 0.38f, SV::kTortoiseOrder, "TortoiseRace/Head");
    engine::GameObject* shell = engine::GameObject::Create("Shell", look->transform());
    shell->transform()->SetLocalPosition({0, 0.1f, 0});
    engine::ShapeSpec spec = SceneKit::WorldSpec(engine::ShapeKind::Circle, SV::kShellColor, 0.8f, SV::kOutline, 1.5f);
    // Layers are spaced by one: legs and head at kTortoiseOrder, the shell over them and the
    // coloured band over the shell.
    SceneKit::AddSprite(shell, engine::Sprites::Shape(spec, "TortoiseRace/Shell"), SV::kTortoiseOrder + 1);
    engine::GameObject* band = engine::GameObject::Create("Band", shell->transform());
    SceneKit::AddShape(band, engine::ShapeKind::Circle, red ? SV::kRedColor : SV::kBlueColor, 0.3f, SV::kTortoiseOrder + 2,
                       red ? "TortoiseRace/RedBand" : "TortoiseRace/BlueBand");
    engine::Physics2D::AddKinematicBody(go);
    go->AddComponent<engine::Animator>()->SetController(controller);
    return go;
}

void Lane(engine::Transform* parent, float y, const std::string& name) {
    const float length = SV::kTrackTo - SV::kTrackFrom;
    Sports::Block(name, parent, {(SV::kTrackFrom + SV::kTrackTo) / 2, y, 0}, {length, SV::kLaneHeight}, SV::kLaneColor, SV::kLaneOrder,
                  "TortoiseRace/Lane");
    // Posts stand on the upper edge of the lane from the start position on, and none is put at or
    // past kTrackTo. kMarkerEvery must be above zero, or the loop would never end.
    for (float x = SV::kStartX; x < SV::kTrackTo; x += SV::kMarkerEvery)
        Sports::Block("Post", parent, {x, y + SV::kLaneHeight / 2, 0}, {0.08f, 0.3f}, SV::kPostColor, SV::kPostOrder, "TortoiseRace/Post");
    Sports::Block("FinishLine", parent, {SV::kFinishX, y, 0}, {0.12f, SV::kLaneHeight}, engine::Color::white(), SV::kPostOrder,
                  "TortoiseRace/Finish");
}

// A side's bar: the dark track, its green middle, the marker and its flash.
PowerBarUI* Bar(const std::string& name, engine::Transform* canvas, bool top) {
    engine::RectTransform* bar = SceneKit::Rect(name, canvas, SV::kBarSize, {0, top ? SV::kBarY : -SV::kBarY});
    SceneKit::AddImage(bar, SceneKit::Shape(engine::ShapeKind::RoundedRectangle, SV::kBarColor, engine::Color::clear(), SV::kBarSize,
                                            "TortoiseRace/Bar"));
    engine::RectTransform* rect = SceneKit::Rect("Rect", bar, {SV::kCentreZone, SV::kBarSize.y});
    SceneKit::AddImage(rect, SceneKit::Shape(engine::ShapeKind::Rectangle, SV::kCentreColor, engine::Color::clear(),
                                             {SV::kCentreZone, SV::kBarSize.y}, "TortoiseRace/Centre"));
    engine::RectTransform* eff = SceneKit::Rect("eff", bar, SV::kMarkerSize * 2.f);
    engine::Image* flash = SceneKit::AddImage(eff, SceneKit::Shape(engine::ShapeKind::Circle, engine::Color::white(), engine::Color::clear(),
                                                                   SV::kMarkerSize * 2.f, "TortoiseRace/Flash"));
    // The flash starts hidden twice over, with no alpha and no size, so it stays unseen until both
    // are raised.
    flash->color = engine::Color(1, 1, 1, 0);
    eff->SetLocalScale({0, 0, 0});
    engine::RectTransform* arrow = SceneKit::Rect("Arrow", bar, SV::kMarkerSize);
    SceneKit::AddImage(arrow, SceneKit::Shape(engine::ShapeKind::RoundedRectangle, SV::kMarkerColor, engine::Color(0, 0, 0, 0.6f),
                                              SV::kMarkerSize, "TortoiseRace/Marker"),
                       top ? SV::kRedColor : SV::kBlueColor);
    // Done on the bar itself, not on its parts, so track, green zone, flash and marker turn
    // towards the top player together.
    if (top) WidgetScene::FaceTopSeat(bar);
    return bar->gameObject()->AddComponent<PowerBarUI>();
}

void BuildTortoiseRaceScene(engine::Scene&) {
    engine::Camera* cam = SceneKit::MainCamera2D({.background = SV::kSkyColor, .orthographicSize = SV::kCameraOrthographicSize});
    // the shell's pause button and next-game panel stand on the plain ground between the lanes
    engine::GameObject* canvas = SceneKit::GameCanvas({.pauseY = SV::kPauseY, .nextGameY = SV::kNextGameY});
    WidgetScene::AddScoreboard(canvas->transform(), 2);
    engine::GameObject::Create("Effects")->AddComponent<CommonEffectRandomizer>();

    engine::GameObject* track = engine::GameObject::Create("Track");
    // Read once here, so the mode has to be set before the scene is built; a later change does not
    // move the lane or add a zone.
    const bool computer = GameManager::levelMode == LevelMode::VS_COMPUTER;
    Lane(track->transform(), SV::kBlueY, "BlueLane");
    Lane(track->transform(), computer ? 2.5f : SV::kRedY, "RedLane");

    engine::GameObject* lmGo = engine::GameObject::Create("TortoisesController");
    const auto controller = TortoiseController();
    Tortoise("Player1Tortoise", lmGo->transform(), SV::kBlueY, false, controller);
    Tortoise("Player2Tortoise", lmGo->transform(), SV::kRedY, true, controller);
    auto* lm = lmGo->AddComponent<TortoisesController>();
    // Bar 1 belongs to the bottom, blue side and bar 2 to the top, red side, matching
    // Player1Tortoise and Player2Tortoise.
    lm->powerBar1 = Bar("BluePowerBar", canvas->transform(), false);
    lm->powerBar2 = Bar("RedPowerBar", canvas->transform(), true);

    // each seat's action key taps its own half; the points ride with the camera
    SceneKit::SeatPad* pad = SceneKit::AddSeatPad(SceneKit::Rect("SeatPad", canvas->transform(), {0, 0})->gameObject());
    // Against the computer the loop runs once, so only the blue seat has a zone. With two players
    // the zones sit 1.5 below and 1.5 above the camera's centre, at local depth 10.
    for (int seat = 0; seat < (computer ? 1 : 2); ++seat) {
        engine::GameObject* zone = engine::GameObject::Create(seat == 0 ? "BlueTapZone" : "RedTapZone", cam->transform());
        zone->transform()->SetLocalPosition({0, seat == 0 ? -1.5f : 1.5f, 10});
        pad->AddZone(seat, zone->transform());
    }
}

}  // namespace

void RegisterTortoiseRace() { engine::SceneRegistry::Register(SV::kSceneName, BuildTortoiseRaceScene); }

}  // namespace MultiplayerGames::TortoiseRace
