/*
 * Builds the spin war scene: the round table, a ring of trigger boxes around it, two joysticks and
 * the two tops, all tied together by a SpinWarController. The tops sit under a scaled arena
 * object, so their sizes and starting points are local values, while the ring is worked out in
 * world units from the same constants. Tags and names carry meaning here, since SpinController
 * looks for "Character" and "block" and the controller tells the seats apart by the top's name.
 */
#include "games/reflex/spin_war/scene.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/reflex/spin_war/SceneValues.h"
#include "games/reflex/spin_war/SpinController.h"
#include "games/reflex/spin_war/SpinWarController.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"

namespace MultiplayerGames::SpinWarScene {

namespace {

namespace SV = SceneValues;

// Template for the flash at a point of contact; SpinController makes a copy for each hit and
// destroys it after kEffectSeconds.
engine::GameObject* BuildBump() {
    engine::GameObject* go = engine::GameObject::Create("Bump");
    SceneKit::AddShape(go, engine::ShapeKind::Star, SV::kBumpColor, SV::kBumpSize, SV::kBumpOrder, "SpinWar/Bump");
    return go;
}

engine::Joystick* BuildJoystick(const std::string& name, engine::Transform* canvas, engine::Vector2 at, engine::Color color) {
    const engine::Vector2 size{SV::kJoystickSize, SV::kJoystickSize};
    engine::RectTransform* stick = SceneKit::Rect(name, canvas, size, at);
    SceneKit::AddImage(stick, SceneKit::Shape(engine::ShapeKind::Ring, engine::Color(1, 1, 1, 0.7f), engine::Color::clear(), size, "SpinWar/Stick"),
                       color, true);
    // The knob is 0.45 of the ring, 117 of 260, and a child of it, so it moves relative to the
    // ring. The Joystick sits on the ring and gets the knob as its handle.
    engine::RectTransform* knob = SceneKit::Rect("Knob", stick, size * 0.45f);
    SceneKit::AddImage(knob, SceneKit::Shape(engine::ShapeKind::Circle, engine::Color::white(), engine::Color(0, 0, 0, 0.5f), size * 0.45f,
                                             "SpinWar/Knob"),
                       color);
    auto* joystick = stick->gameObject()->AddComponent<engine::Joystick>();
    joystick->handle = knob;
    return joystick;
}

// The name is more than a label: a fallen top reports it to HandleScorePlayer, where only kBlueTop
// counts as blue. The start and scale set here are the same values SetNewWave puts back between
// bouts.
SpinController* Top(const char* name, engine::Transform* arena, bool red, engine::Joystick* stick, engine::Transform* centre) {
    engine::GameObject* go = engine::GameObject::Create(name, arena);
    go->SetTag("Character");
    go->transform()->SetLocalPosition({0, red ? 0.5f : -0.5f, 0});
    go->transform()->SetLocalScale({SpinWarController::kTopScale, SpinWarController::kTopScale, SpinWarController::kTopScale});
    const engine::Color color = red ? SV::kRedTop : SV::kBlueTop;
    SceneKit::AddSprite(go, SceneKit::WorldShape(engine::ShapeKind::Circle, color, SV::kTopDiameter, std::string("SpinWar/") + name, SV::kTopOutline),
                        SV::kTopOrder);
    // the tip shows which way the top is steered
    engine::GameObject* tip = engine::GameObject::Create("Tip", go->transform());
    // Placed along the top's local up axis, the one SpinController turns toward the direction of
    // movement. Its order is one above the top's, so it isn't hidden by the disc.
    tip->transform()->SetLocalPosition({0, SV::kTopDiameter * 0.3f, 0});
    SceneKit::AddShape(tip, engine::ShapeKind::Triangle, engine::Color::white(), SV::kTopDiameter * 0.3f, SV::kTopOrder + 1, "SpinWar/Tip");
    auto* rb = go->AddComponent<engine::Rigidbody2D>();
    // The table is seen from above, so gravity would drag the tops down the screen.
    rb->SetGravityScale(0);
    rb->SetMass(SV::kTopMass);
    rb->SetDrag(SV::kTopDrag);
    // The angle is set from the steering direction, and a collision must not spin the top away
    // from it.
    rb->SetFreezeRotation(true);
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    // A local radius of 0.75, which the top's and the arena's scales bring to 0.45 in the world.
    c->SetRadius(SV::kTopDiameter / 2);
    c->SetSharedMaterial({0, SV::kTopBounce});
    auto* top = go->AddComponent<SpinController>();
    top->isPlayer2 = red;
    top->fixedJoystick = stick;
    top->centerTable = centre;
    // Fetched when the top is built, so the bump template has to be registered by then.
    top->collide = engine::Templates::Get(SV::kBumpPath);
    top->hitAudio = engine::CreateAudioSource("HitSound", go->transform(), SV::kHitSoundPath);
    return top;
}

void BuildSpinWarScene(engine::Scene&) {
    SceneKit::MainCamera2D({.background = SV::kFloorColor, .orthographicSize = SV::kCameraOrthographicSize});
    engine::GameObject* canvas = SceneKit::GameCanvas({.nextGameY = SV::kNextGameY});
    WidgetScene::AddScoreboard(canvas->transform(), 2);

    engine::GameObject* table = engine::GameObject::Create("Table");
    SceneKit::AddShape(table, engine::ShapeKind::Circle, SV::kTableColor, SV::kTableRadius * 2, SV::kTableOrder, "SpinWar/Table");
    // a thin rim just outside the playing surface
    engine::GameObject* rim = engine::GameObject::Create("Rim", table->transform());
    // A full disc of radius 4.15 drawn one order below the table, which covers all but the outer
    // 0.15.
    SceneKit::AddShape(rim, engine::ShapeKind::Circle, SV::kTableRim, (SV::kTableRadius + SV::kRimWidth) * 2, SV::kTableOrder - 1, "SpinWar/Rim");
    engine::Transform* centre = engine::GameObject::Create("CenterTable", table->transform())->transform();

    // the fall ring: boxes round the rim, a top's radius out
    const float topRadius = SV::kTopDiameter / 2 * SpinWarController::kTopScale * SV::kArenaScale;
    // 4 + 0.45 = 4.45, so a top's edge touches the ring just as its middle reaches the table's
    // radius of 4.
    const float inner = SV::kTableRadius + topRadius;
    // The share of each box in the outer circumference, 2 * pi * 5.95 / 36 or about 1.04. The
    // boxes overlap toward the inner edge, where less width is needed, so a top can't slip between
    // two of them.
    const float width = 2 * 3.14159265f * (inner + SV::kBlockDepth) / SV::kBlocks;
    for (int i = 0; i < SV::kBlocks; ++i) {
        const float a = 2 * 3.14159265f * static_cast<float>(i) / SV::kBlocks;
        engine::GameObject* block = engine::GameObject::Create("Block" + std::to_string(i), table->transform());
        block->SetTag("block");
        const float r = inner + SV::kBlockDepth / 2;
        block->transform()->SetPosition({r * std::cos(a), r * std::sin(a), 0});
        // Turns the box's x side, its depth, to point outward. Block 9 has a = 90 degrees, so it
        // stands at (0, 5.2) and is turned by 90.
        block->transform()->SetEulerAngles({0, 0, a * 57.2957795f});
        auto* box = block->AddComponent<engine::BoxCollider2D>();
        box->SetSize({SV::kBlockDepth, width});
        // As a trigger the box reports the top without pushing it back onto the table.
        box->SetIsTrigger(true);
    }

    engine::GameObject* arena = engine::GameObject::Create("Arena");
    arena->transform()->SetLocalScale({SV::kArenaScale, SV::kArenaScale, 1});
    engine::Joystick* blueStick = BuildJoystick("BlueJoystick", canvas->transform(), SV::kBlueJoystickPos, SV::kBlueTop);
    engine::Joystick* redStick = BuildJoystick("RedJoystick", canvas->transform(), SV::kRedJoystickPos, SV::kRedTop);
    SpinController* blue = Top(SpinWarController::kBlueTop, arena->transform(), false, blueStick, centre);
    SpinController* red = Top("Human2", arena->transform(), true, redStick, centre);

    auto* war = engine::GameObject::Create("SpinWarController")->AddComponent<SpinWarController>();
    // player1 must be blue's top, because SetNewWave returns player1 to the lower start and
    // player2 to the upper one.
    war->player1 = blue->transform();
    war->player2 = red->transform();

    // each seat's direction keys push its own joystick, in screen directions
    SceneKit::SeatPad* pad = SceneKit::AddSeatPad(SceneKit::Rect("SeatPad", canvas->transform(), {0, 0})->gameObject());
    pad->SetJoystick(0, blueStick->transform()->GetComponent<engine::RectTransform>(), SV::kJoystickRadius, "steer the top");
    // Against the computer red's stick gets no keys; SpinController::Start hides it as well.
    if (GameManager::levelMode != LevelMode::VS_COMPUTER)
        pad->SetJoystick(1, redStick->transform()->GetComponent<engine::RectTransform>(), SV::kJoystickRadius, "steer the top");
}

}  // namespace

// The bump is registered under the path that Top looks up, so the two must stay the same.
void RegisterSpinWar() {
    engine::Templates::Register(SV::kBumpPath, BuildBump);
    engine::SceneRegistry::Register(SV::kSceneName, BuildSpinWarScene);
}

}  // namespace MultiplayerGames::SpinWarScene
