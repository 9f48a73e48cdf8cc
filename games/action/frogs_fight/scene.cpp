/*
 * Builds the pond scene in code and registers it together with the two dragonfly templates it
 * draws on. Registration only stores builders; when the scene is built, the camera, canvas and
 * water come first, then a manager object with the pads and frogs as its children, then the
 * dragonfly generator and the jump buttons. A press on a button, by touch or through the seat's
 * key, reaches the game through the playing canvas, which is told which side pressed. Sizes,
 * places and draw orders come from SceneValues.h.
 */
#include "games/action/frogs_fight/scene.h"

#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/action/common/FrogsPond.h"
#include "games/action/common/Wave.h"
#include "games/action/frogs_fight/Dragonfly.h"
#include "games/action/frogs_fight/Fighter.h"
#include "games/action/frogs_fight/FrogsFightLM.h"
#include "games/action/frogs_fight/Lentil.h"
#include "games/action/frogs_fight/SceneValues.h"
#include "hub/effects/Effects.h"
#include "hub/game/GameManager.h"
#include "hub/theme/Theme.h"
#include "hub/widgets/Buttons.h"
#include "hub/widgets/PlayingCanvas.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/UiBuild.h"
#include "hub/widgets/WidgetTemplates.h"

namespace MultiplayerGames::FrogsFight {

namespace {

using engine::Color;
using engine::ShapeKind;

using FrogsCommon::Child;

// A dragonfly facing up: wings across a long body, a trigger the frogs eat it through.
engine::GameObject* BuildDragonfly(int kind) {
    // The kind is 0 or 1 and also picks the body colour below, so it must stay a valid index into
    // kDragonflyColors.
    engine::GameObject* go = engine::GameObject::Create(kind == 0 ? "Dragonfly" : "GreenDragonfly");
    go->SetTag(kBaitTag);
    SceneKit::AddSprite(Child("Wings", go->transform(), {0, 0.08f, 0}),
                        SceneKit::WorldShape(ShapeKind::Capsule, kWingColor, 0.22f, "FrogsFight/Wings", Color::black(), 3.4f),
                        kDragonflyOrder);
    SceneKit::AddSprite(Child("Body", go->transform()),
                        SceneKit::WorldShape(ShapeKind::Capsule, kDragonflyColors[static_cast<size_t>(kind)], kDragonflyLength,
                                             "FrogsFight/Dragonfly" + std::to_string(kind), Color::black(), 0.3f),
                        kDragonflyOrder + 1);
    // The body and collider sit on the root while the shapes are children, so the wings and body
    // can be restyled without changing what a frog touches.
    engine::Physics2D::AddKinematicBody(go);
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(kDragonflyRadius);
    c->SetIsTrigger(true);
    go->AddComponent<Dragonfly>();
    return go;
}

// "Jump" stretches the frog's body once; "Idle" leaves it be.
std::shared_ptr<engine::AnimatorController> FrogStates() {
    // The curves address the child called "Body", so that name must match the one Frog() creates.
    // Only that child is scaled; the frog's root, which carries the collider, keeps its size and
    // its reach during a leap. Both axes follow the same curve: 1 at the start, 1.25 at 0.15 s and
    // back to 1 at 0.3 s, so the clip ends where "Idle" expects the body to be.
    auto clip = engine::AnimationClip::Create("FrogsFight/Jump");
    for (auto p : {engine::AnimatedProperty::LocalScaleX, engine::AnimatedProperty::LocalScaleY})
        clip->SetCurve("Body", p, engine::AnimationCurve::Linear({{0, 1}, {kJumpClipTime / 2, kJumpSquash}, {kJumpClipTime, 1}}));
    auto c = std::make_shared<engine::AnimatorController>("FrogsFight/Frog");
    c->AddState("Idle");
    c->AddState(kJumpState, clip);
    c->SetDefaultState("Idle");
    return c;
}

// Puts the parts that act (body, collider, animator, Fighter) on the root and the looks on a
// child. Both frogs are handed the same controller, so a change to its states affects the two of
// them.
Fighter* Frog(const std::string& name, engine::Transform* parent, bool red, const std::shared_ptr<engine::AnimatorController>& states) {
    engine::GameObject* go = Child(name, parent, red ? kRedShore : kBlueShore);
    // Frogs are drawn facing up, so the one on the top shore is turned half round to look down at
    // the pond.
    go->transform()->SetEulerAngles({0, 0, red ? 180.f : 0.f});
    const Color rim = Theme::GetColor(red ? Player::PLAYER_2 : Player::PLAYER_1);
    engine::GameObject* body = Child("Body", go->transform());
    SceneKit::AddSprite(body, SceneKit::WorldShape(ShapeKind::Circle, kFrogColor, kFrogSize, "FrogsFight/" + name, rim), kFrogOrder);
    // The eyes hang under the body rather than the root, so they stretch along with it in the
    // "Jump" state.
    for (float x : {-0.2f, 0.2f})
        SceneKit::AddSprite(Child("Eye", body->transform(), {x, 0.3f, 0}),
                            SceneKit::WorldShape(ShapeKind::Circle, Color::white(), 0.26f, "FrogsFight/Eye", Color::black()),
                            kFrogOrder + 1);
    engine::Physics2D::AddKinematicBody(go);
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(kFrogRadius);
    c->SetIsTrigger(true);
    go->AddComponent<engine::Animator>()->SetController(states);
    auto* fighter = go->AddComponent<Fighter>();
    fighter->isPlayer2 = red;
    fighter->jumpSound = engine::CreateAudioSource("JumpSound", go->transform(), kJumpSoundPath);
    fighter->sinkSound = engine::CreateAudioSource("SinkSound", go->transform(), kSinkSoundPath);
    return fighter;
}

void Lentils(engine::Transform* parent) {
    engine::GameObject* lentils = Child(kLentilsName, parent);
    // The order of kLentilPositions matters: HomePad prefers index 0 for blue and 1 for red, and
    // those entries are the pads before the bottom and the top shore. Reordering the array would
    // send frogs back to the wrong side.
    for (size_t i = 0; i < kLentilPositions.size(); ++i) {
        engine::GameObject* go = Child("Lentil" + std::to_string(i), lentils->transform(), kLentilPositions[i]);
        // The leap's ray looks at this layer alone, so a pad left off it could not be landed on.
        go->SetLayer(kCharactersLayer);
        // a notch on the rim shows the pad turning
        SceneKit::AddShape(go, ShapeKind::Circle, kLentilColor, kLentilSize, kLentilOrder, "FrogsFight/Lentil");
        // The offset is 1.6 * 0.38 = 0.608 from the centre, inside the pad's radius of 0.8. Being
        // a child of the pad, the notch is carried round as it spins.
        SceneKit::AddSprite(Child("Notch", go->transform(), {0, kLentilSize * 0.38f, 0}),
                            SceneKit::WorldShape(ShapeKind::Triangle, kLentilEdge, 0.3f, "FrogsFight/Notch"), kLentilOrder);
        engine::Physics2D::AddKinematicBody(go);
        go->AddComponent<engine::CircleCollider2D>()->SetRadius(kLentilSize / 2);
        go->AddComponent<Lentil>();
        // The ripple is a child found under the name kEffName, and it starts inactive so that no
        // ring shows before a frog lands.
        engine::GameObject* eff = Child(kEffName, go->transform());
        SceneKit::AddShape(eff, ShapeKind::Ring, kEffColor, kEffSize, kEffOrder, "FrogsFight/Ripple");
        eff->SetActive(false);
    }
}

void Pond() {
    for (float y : {-1.f, 1.f}) {
        // The centre lies at 8 - 1.2 + 0.4 = 7.2 from the middle, so a strip 2.4 high runs from
        // 6.0 to 8.4. It passes the view's edge at 8, leaving no water behind it, and reaches
        // under the frogs waiting at 6.3.
        engine::GameObject* shore = Child(y < 0 ? "BlueShore" : "RedShore", nullptr, {0, y * (kCameraOrthographicSize - kShoreHeight / 2 + 0.4f), 0});
        SceneKit::AddSprite(shore, SceneKit::WorldShape(ShapeKind::Rectangle, kShoreColor, kShoreHeight, "FrogsFight/Shore", Color::clear(), 5),
                            kShoreOrder);
    }
    for (size_t i = 0; i < kWavePositions.size(); ++i) {
        engine::GameObject* go = Child("Wave" + std::to_string(i), nullptr, kWavePositions[i]);
        SceneKit::AddShape(go, ShapeKind::Ring, kWaveColor, kWaveSize, kWaveOrder, "FrogsFight/Wave");
        go->AddComponent<FrogsCommon::Wave>();
    }
}

// The seat's jump button in its corner, at its person's right hand; the top seat's faces it.
engine::RectTransform* SeatButton(bool red, engine::Transform* canvas) {
    const Color color = Theme::GetColor(red ? Player::PLAYER_2 : Player::PLAYER_1);
    // Blue is anchored at the bottom right and red at the top left. The inset changes sign with
    // the corner, so both buttons move inwards: (-190, 190) for blue and (190, -190) for red.
    const engine::Vector2 anchor{red ? 0.f : 1.f, red ? 1.f : 0.f};
    const engine::Vector2 at{red ? kButtonInset.x : -kButtonInset.x, red ? -kButtonInset.y : kButtonInset.y};
    engine::RectTransform* hit = SceneKit::Rect(red ? "RedJumpButton" : "BlueJumpButton", canvas, {kButtonSize, kButtonSize}, at, anchor);
    // The outer rectangle is invisible and holds the button; the coloured face is a child of it,
    // so the look can change without touching the area that is pressed.
    SceneKit::AddImage(hit, nullptr, Color::clear(), true);
    UiBuild::AddButton(hit, nullptr);
    engine::RectTransform* face = SceneKit::Rect("Handle", hit, {kButtonSize, kButtonSize});
    SceneKit::AddImage(face, SceneKit::Shape(ShapeKind::Circle, color, Color::white(), {kButtonSize, kButtonSize},
                                             red ? "FrogsFight/RedJump" : "FrogsFight/BlueJump", "JUMP"));
    if (red) WidgetScene::FaceTopSeat(hit);
    auto* tap = hit->gameObject()->AddComponent<TapButton>();
    tap->onClick.AddListener([red] {
        // The canvas is looked up at each press instead of being captured, and a press with no
        // canvas present does nothing. The argument is true for blue and false for red.
        if (PlayingCanvas* c = PlayingCanvas::Instances.get()) c->OnClick(!red);
    });
    return hit;
}

void BuildFrogsFightScene(engine::Scene&) {
    SceneKit::MainCamera2D({.background = kWaterColor, .orthographicSize = kCameraOrthographicSize});
    engine::GameObject* canvas = SceneKit::GameCanvas({.pauseY = kPauseY, .nextGameY = kNextGameY});
    WidgetScene::AddScoreboard(canvas->transform(), 2);
    WidgetScene::AddTime(canvas->transform());
    engine::GameObject::Create("Effects")->AddComponent<CommonEffectRandomizer>();
    Pond();

    engine::GameObject* managerGo = engine::GameObject::Create(kManagerName);
    // The pads and frogs become children before FrogsFightLM is added, so they are already in
    // place when the manager arrives.
    Lentils(managerGo->transform());
    const auto states = FrogStates();
    Frog(kBlueFrogName, managerGo->transform(), false, states);
    Frog(kRedFrogName, managerGo->transform(), true, states);
    auto* manager = managerGo->AddComponent<FrogsFightLM>();
    manager->mosquitoSound = engine::CreateAudioSource("MosquitoSound", managerGo->transform(), kMosquitoSoundPath);

    auto* generator = engine::GameObject::Create("DragonflyGenerator")->AddComponent<DragonflyGenerator>();
    // The templates are fetched by path while the scene is being built, so they must have been
    // registered by then; RegisterFrogsFight sees to that.
    for (const char* path : kDragonflyPaths) generator->flies.push_back(engine::Templates::Get(path));
    generator->minRate = kMinRate;
    generator->maxRate = kMaxRate;
    generator->minLifeTime = kMinLifeTime;
    generator->maxLifeTime = kMaxLifeTime;

    // each seat's action key presses its jump button; the computer's is hidden
    SceneKit::SeatPad* pad = SceneKit::AddSeatPad(SceneKit::Rect("SeatPad", canvas->transform(), {0, 0})->gameObject());
    pad->AddButton(0, SeatButton(false, canvas->transform()), engine::SeatKey::Action, "jump");
    engine::RectTransform* red = SeatButton(true, canvas->transform());
    // The mode is read once, at build time, so it has to be set before the scene loads. Against
    // the computer red's button is also left out of the seat pad, so no key is bound to a hidden
    // button.
    if (GameManager::levelMode == LevelMode::VS_COMPUTER) red->gameObject()->SetActive(false);
    else pad->AddButton(1, red, engine::SeatKey::Action, "jump");
}

}  // namespace

void RegisterFrogsFight() {
    // The count must match both kDragonflyPaths and kDragonflyColors, so a third kind needs an
    // entry in each. The index is captured by value because the builder runs long after the loop
    // has ended.
    for (int i = 0; i < 2; ++i) engine::Templates::Register(kDragonflyPaths[i], [i] { return BuildDragonfly(i); });
    engine::SceneRegistry::Register(kSceneName, BuildFrogsFightScene);
}

}  // namespace MultiplayerGames::FrogsFight
