/*
 * Builds the top-down match in code: walls, ponds, crown, chickens, waypoints, two runners,
 * joysticks and the level manager. BuildCrownRunScene is handed to the scene registry and does the
 * wiring, while Box, Runner and Crown each assemble one kind of object with its pictures and
 * physics. The order follows the references: the crown is made before the runners that point to
 * it, and the runners and sticks before the manager and seat pad that receive them. Both runners
 * are alike except for seat and colour until red alone gets the navigator and destination.
 */
#include "games/action/crown_run/scene.h"

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/action/common/SeatStick.h"
#include "games/action/crown_run/ChickenWandering.h"
#include "games/action/crown_run/CrownController.h"
#include "games/action/crown_run/CrownRunLM.h"
#include "games/action/crown_run/PlayerController.h"
#include "games/action/crown_run/SceneValues.h"
#include "hub/effects/Effects.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"

namespace MultiplayerGames::CrownRun {

namespace {

namespace SV = SceneValues;

// The collider sits on the parent with its real size, while only the child is scaled, so the
// stretch doesn't reach the physics. size.y must not be zero, as it divides the width.
engine::GameObject* Box(const std::string& name, engine::Vector2 centre, engine::Vector2 size, engine::Color color, int order, bool trigger) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition({centre.x, centre.y, 0});
    // a square picture stretched on a child, for shapes longer than a picture's aspect goes
    engine::GameObject* look = engine::GameObject::Create("Look", go->transform());
    // A pond of 1.6 by 1.1 is drawn as a 1.1 square widened 1.6 / 1.1, about 1.45 times.
    look->transform()->SetLocalScale({size.x / size.y, 1, 1});
    SceneKit::AddSprite(look, SceneKit::WorldShape(engine::ShapeKind::Rectangle, color, size.y, "CrownRun/" + name), order);
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return go;
}

// Both seats use this one recipe; `red` picks tag, corner and colour. The joystick and, for the
// computer's walk, the navigator and destination are left for the caller to fill.
PlayerController* Runner(bool red, const std::shared_ptr<engine::AnimatorController>& states, engine::Transform* crown) {
    engine::GameObject* go = engine::GameObject::Create(red ? "RedRunner" : "BlueRunner");
    go->SetTag(red ? "Player2" : "Player1");
    go->transform()->SetPosition(red ? SV::kRedStart : SV::kBlueStart);
    const engine::Color seat = red ? SV::kRed : SV::kBlue;
    const std::string look = red ? "Red" : "Blue";
    SceneKit::AddShape(go, engine::ShapeKind::Circle, seat, SV::kPlayerRadius * 2, SV::kPlayerOrder, "CrownRun/Runner" + look);
    // a nose shows which way the runner faces
    engine::GameObject* nose = engine::GameObject::Create("Nose", go->transform());
    // The nose sits on the rim along the runner's own up axis, so turning the body turns it too.
    nose->transform()->SetLocalPosition({0, SV::kPlayerRadius, 0});
    SceneKit::AddSprite(nose, SceneKit::WorldShape(engine::ShapeKind::Triangle, seat, SV::kPlayerRadius * 0.8f, "CrownRun/Nose" + look, SV::kOutline),
                        SV::kPlayerOrder + 1);
    engine::GameObject* arrow = engine::GameObject::Create("Arrow", go->transform());
    engine::GameObject* tip = engine::GameObject::Create("Tip", arrow->transform());
    // Offset from the arrow's pivot, the tip circles the runner at 0.5 units when the arrow turns,
    // outside the body's 0.28 radius.
    tip->transform()->SetLocalPosition({0, SV::kArrowReach, 0});
    // the arrow picture points along x; the arrow turns its up axis to the crown
    tip->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, 90));
    SceneKit::AddSprite(tip, SceneKit::WorldShape(engine::ShapeKind::Arrow, SV::kGold, 0.3f, "CrownRun/Arrow", SV::kOutline), SV::kPlayerOrder + 1);
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    // No gravity, since the field is seen from above; drag slows a runner that is no longer
    // pushed, and frozen rotation keeps bumps from spinning it.
    body->SetGravityScale(0);
    body->SetDrag(SV::kPlayerDrag);
    body->SetFreezeRotation(true);
    go->AddComponent<engine::CircleCollider2D>()->SetRadius(SV::kPlayerRadius);
    go->AddComponent<engine::Animator>()->SetController(states);
    auto* p = go->AddComponent<PlayerController>();
    p->crown = crown;
    return p;
}

engine::Transform* Crown() {
    engine::GameObject* go = engine::GameObject::Create("Crown");
    go->SetTag("Crown");
    engine::GameObject* halo = engine::GameObject::Create("Halo", go->transform());
    SceneKit::AddShape(halo, engine::ShapeKind::Circle, engine::Color(1, 0.95f, 0.6f, 0.8f), SV::kHaloSize, SV::kCrownOrder - 1, "CrownRun/Halo");
    SceneKit::AddSprite(go, SceneKit::WorldShape(engine::ShapeKind::Star, SV::kGold, SV::kCrownSize, "CrownRun/Crown", SV::kOutline), SV::kCrownOrder);
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    // A kinematic body isn't pushed by gravity or collisions, so the crown stays put until code
    // moves it.
    body->SetIsKinematic(true);
    auto* trigger = go->AddComponent<engine::CircleCollider2D>();
    // Against a runner's 0.28 radius, this 0.3 trigger is touched once the two centres are closer
    // than 0.58 units.
    trigger->SetRadius(SV::kCrownTrigger);
    trigger->SetIsTrigger(true);
    auto* c = go->AddComponent<CrownController>();
    c->popSound = engine::CreateAudioSource("PopSound", go->transform(), SV::kPopSoundPath);
    return go->transform();
}

void BuildCrownRunScene(engine::Scene&) {
    SceneKit::MainCamera2D({.background = SV::kBackground});
    engine::GameObject* canvas = SceneKit::GameCanvas({.pauseY = SV::kPauseY, .nextGameY = SV::kNextGameY, .nextGameScale = SV::kNextGameScale});
    WidgetScene::AddScoreboard(canvas->transform(), 2);
    engine::GameObject::Create("Effects")->AddComponent<CommonEffectRandomizer>();

    const float w = SV::kArenaHalfWidth, h = SV::kArenaHalfHeight, t = SV::kWallThickness;
    engine::GameObject* field = engine::GameObject::Create("Field");
    // The grass square is 6 units a side; scaling x by 2.6 / 3 narrows it to the 5.2 by 6 field.
    field->transform()->SetLocalScale({w / h, 1, 1});
    SceneKit::AddSprite(field, SceneKit::WorldShape(engine::ShapeKind::Rectangle, SV::kGrass, 2 * h, "CrownRun/Field"), SV::kGroundOrder);
    // Centres lie half a thickness outside the field, so the inner faces are exactly at its edge.
    // The side walls are 6.4 high and fill the corners, leaving 5.2 for the top and bottom ones.
    Box("WallLeft", {-w - t / 2, 0}, {t, 2 * h + 2 * t}, SV::kWall, SV::kGroundOrder, false);
    Box("WallRight", {w + t / 2, 0}, {t, 2 * h + 2 * t}, SV::kWall, SV::kGroundOrder, false);
    Box("WallBottom", {0, -h - t / 2}, {2 * w, t}, SV::kWall, SV::kGroundOrder, false);
    Box("WallTop", {0, h + t / 2}, {2 * w, t}, SV::kWall, SV::kGroundOrder, false);
    int pond = 0;
    // Ponds are triggers, so runners pass through them instead of stopping at the edge.
    for (const SV::Pond& p : SV::kPonds) Box("Water" + std::to_string(pond++), p.centre, p.size, SV::kWater, SV::kWaterOrder, true)->SetTag("Water");

    engine::GameObject* guide = engine::GameObject::Create("crownGuide");
    SceneKit::AddShape(guide, engine::ShapeKind::Ring, SV::kGold, SV::kGuideSize, SV::kGuideOrder, "CrownRun/Guide");
    engine::Transform* crown = Crown();

    int n = 0;
    for (const engine::Vector3& at : SV::kChickens) {
        engine::GameObject* go = engine::GameObject::Create("Chicken" + std::to_string(n++));
        go->transform()->SetPosition(at);
        SceneKit::AddShape(go, engine::ShapeKind::Circle, SV::kChicken, SV::kChickenRadius * 2, SV::kChickenOrder, "CrownRun/Chicken");
        engine::GameObject* beak = engine::GameObject::Create("Beak", go->transform());
        beak->transform()->SetLocalPosition({0, SV::kChickenRadius, 0});
        SceneKit::AddSprite(beak, SceneKit::WorldShape(engine::ShapeKind::Triangle, engine::Color(1, 0.6f, 0.1f, 1), 0.12f, "CrownRun/Beak"),
                            SV::kChickenOrder + 1);
        auto* body = go->AddComponent<engine::Rigidbody2D>();
        body->SetGravityScale(0);
        body->SetFreezeRotation(true);
        go->AddComponent<engine::CircleCollider2D>()->SetRadius(SV::kChickenRadius);
        go->AddComponent<ChickenWandering>();
    }

    engine::GameObject* chain = engine::GameObject::Create("Navigator");
    for (int i = 0; i < SV::kWaypoints; ++i) {
        engine::GameObject* wp = engine::GameObject::Create("Waypoint" + std::to_string(i), chain->transform());
        // The cast keeps the division from truncating: with nine points f goes 0, 0.125 and so on
        // up to 1, so y runs from -2.6 to 2.6 in steps of 0.65, lowest index at the bottom.
        const float f = static_cast<float>(i) / (SV::kWaypoints - 1);
        wp->transform()->SetPosition({0, -SV::kWaypointSpan + 2 * SV::kWaypointSpan * f, 0});
    }
    auto* navigator = chain->AddComponent<Navigator>();
    engine::GameObject* destination = engine::GameObject::Create("Destination");
    destination->transform()->SetPosition(SV::kDestination);

    auto states = std::make_shared<engine::AnimatorController>("CrownRun/Runner");
    states->AddState("PlayerStand");
    states->AddState("PlayerRun");
    PlayerController* blue = Runner(false, states, crown);
    PlayerController* red = Runner(true, states, crown);
    engine::Joystick* blueStick = RunnerControls::SeatStick(0, canvas->transform(), "CrownRun", SV::kBlueStick);
    engine::Joystick* redStick = RunnerControls::SeatStick(1, canvas->transform(), "CrownRun", SV::kRedStick);
    blue->joystick = blueStick;
    red->joystick = redStick;
    // Only red is given a route, as it is the seat the computer plays.
    red->navigator = navigator;
    red->destination = destination->transform();

    auto* lm = engine::GameObject::Create("CrownRunLM")->AddComponent<CrownRunLM>();
    lm->player1 = blue;
    lm->player2 = red;

    // each seat's direction keys push its own joystick; the computer's is hidden
    SceneKit::SeatPad* pad = SceneKit::AddSeatPad(SceneKit::Rect("SeatPad", canvas->transform(), {0, 0})->gameObject());
    pad->SetJoystick(0, blueStick->transform()->GetComponent<engine::RectTransform>(), SV::kStickRadius, "run");
    // The mode is read here once, while the scene is built, so it must be set before loading;
    // against the computer red's stick gets no keys.
    if (GameManager::levelMode != LevelMode::VS_COMPUTER)
        pad->SetJoystick(1, redStick->transform()->GetComponent<engine::RectTransform>(), SV::kStickRadius, "run");
}

}  // namespace

void RegisterCrownRun() { engine::SceneRegistry::Register(SV::kSceneName, BuildCrownRunScene); }

}  // namespace MultiplayerGames::CrownRun
