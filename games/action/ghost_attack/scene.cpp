/*
 * Builds the ghost attack scene in code: the walled arena, four seat figures with their joysticks,
 * the starting ghost, the skip button and the level manager that is handed the pieces it needs.
 * RegisterGhostAttack only stores the builders; nothing is created until the scene registry runs
 * BuildGhostAttackScene. That function creates the canvas first, because the sticks, the skip
 * button and the key pad hang from it, and fills the `sticks` array that the manager and the pad
 * read afterwards. The figures and the ghost are children of the manager's object. The current
 * level mode decides which sticks the keyboard pushes.
 */
#include "games/action/ghost_attack/scene.h"

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/action/ghost_attack/GhostAttackLM.h"
#include "games/action/ghost_attack/SceneValues.h"
#include "games/action/ghost_attack/rules/GhostRules.h"
#include "games/action/common/SeatStick.h"
#include "hub/game/GameManager.h"
#include "hub/theme/Theme.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/UiBuild.h"

namespace MultiplayerGames::GhostAttack {

namespace {

namespace Kit = SceneKit;
using engine::Color;
using engine::ShapeKind;
using engine::Vector2;
using engine::Vector3;

// Valid only for seat slots 0 to 3, since the slot is cast straight to a Player; the ghost's slot
// 4 has its own colour.
Color SeatColor(int slot) { return Theme::GetColor(static_cast<Player>(slot)); }

// The floor is only drawn, while each wall also gets a collider. The walls sit outside the half
// extents, so their inner faces meet the floor's edges and the whole floor stays playable.
void Arena() {
    const Vector2 c = SceneValues::kArenaCentre;
    const Vector2 half = SceneValues::kArenaHalf;
    engine::GameObject* floor = engine::GameObject::Create("Arena");
    floor->transform()->SetPosition({c.x, c.y, 0});
    floor->transform()->SetLocalScale({2 * half.x, 2 * half.y, 1});
    Kit::AddShape(floor, ShapeKind::Rectangle, Color::white(), 1, SceneValues::kFloorOrder, "GhostAttack/Floor")->color =
        SceneValues::kFloor;
    const float t = SceneValues::kWallThickness;
    // Wall centres lie half a thickness beyond the edge, and the two horizontal walls are longer
    // by a thickness at each end to close the corners. With half extents 4 by 3 and thickness 1,
    // they are 10 wide and centred 3.5 from the middle.
    const struct {
        Vector2 at, size;
    } walls[] = {{{c.x, c.y - half.y - t / 2}, {2 * half.x + 2 * t, t}},
                 {{c.x, c.y + half.y + t / 2}, {2 * half.x + 2 * t, t}},
                 {{c.x - half.x - t / 2, c.y}, {t, 2 * half.y}},
                 {{c.x + half.x + t / 2, c.y}, {t, 2 * half.y}}};
    for (const auto& w : walls) {
        engine::GameObject* wall = engine::GameObject::Create("Wall");
        wall->transform()->SetPosition({w.at.x, w.at.y, 0});
        wall->transform()->SetLocalScale({w.size.x, w.size.y, 1});
        Kit::AddShape(wall, ShapeKind::Rectangle, Color::white(), 1, SceneValues::kFloorOrder, "GhostAttack/Wall")->color =
            SceneValues::kWall;
        // The unit box is stretched by the transform's scale, so the collider matches the drawn
        // wall; giving it w.size here would apply the size twice.
        wall->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
    }
}

// a round body with a nose on its up axis, so the heading shows
engine::GameObject* Figure(const std::string& name, engine::Transform* parent, Vector2 at, Color fill, const std::string& look) {
    // Unlike the walls, a figure gets no scale of its own. The nose offset, the shadow offset and
    // the collider radius can therefore all be given directly in terms of kFigureRadius.
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetPosition({at.x, at.y, 0});
    go->SetTag("Character");
    const float d = 2 * SceneValues::kFigureRadius;
    Kit::AddSprite(go, Kit::WorldShape(ShapeKind::Circle, fill, d, look, SceneValues::kOutline), SceneValues::kFigureOrder);
    engine::GameObject* nose = engine::GameObject::Create("Nose", go->transform());
    // Centred on the rim at local up, so the nose turns with the body and half of it stands out
    // past the circle.
    nose->transform()->SetLocalPosition({0, SceneValues::kFigureRadius, 0});
    Kit::AddSprite(nose, Kit::WorldShape(ShapeKind::Triangle, fill, d * 0.45f, look + "Nose", SceneValues::kOutline),
                   SceneValues::kFigureOrder);
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    // The game is seen from above, so nothing may fall. The high angular drag on the next line
    // quickly kills the spin a collision would give, which would otherwise turn the heading.
    body->SetGravityScale(0);
    body->SetAngularDrag(50);
    go->AddComponent<engine::CircleCollider2D>()->SetRadius(SceneValues::kFigureRadius);
    return go;
}

// The states carry no clips here; they give the animator the two names it can be switched between.
std::shared_ptr<engine::AnimatorController> RunnerController() {
    auto c = std::make_shared<engine::AnimatorController>("GhostAttack/Runner");
    c->AddState("PlayerStand");
    c->AddState("PlayerRun");
    return c;
}

// Builds one corpse for the template registry. It has a sprite but no collider or body, so it
// cannot block the figures that move over it.
engine::GameObject* Corpse() {
    engine::GameObject* go = engine::GameObject::Create("Corpse");
    Kit::AddSprite(go, Kit::WorldShape(ShapeKind::Star, SceneValues::kCorpse, 2 * SceneValues::kFigureRadius, "GhostAttack/Corpse",
                                       SceneValues::kOutline, 1),
                   SceneValues::kCorpseOrder);
    return go;
}

void BuildGhostAttackScene(engine::Scene&) {
    Kit::MainCamera2D({.background = SceneValues::kBackground, .orthographicSize = SceneValues::kCameraOrthographicSize});
    engine::GameObject* canvas = Kit::GameCanvas({.nextGameY = 760, .nextGameScale = 0.6f, .nextGameX = 450});
    Arena();
    // Colliders on the ghost layer pass through one another but still meet the walls and the
    // figures on other layers. The starting ghost is put on this layer below.
    engine::Physics2D::IgnoreLayerCollision(GhostAttackLM::kGhostLayer, GhostAttackLM::kGhostLayer);

    engine::GameObject* lmGo = engine::GameObject::Create("GhostAttackLM");
    // One controller is shared by all four animators, as the set of states is the same for each
    // runner.
    const auto controller = RunnerController();
    std::array<engine::Joystick*, kSeats> sticks{};
    // Covers the seat slots 0 to 3 only. Slot 4, the ghost, is built after the loop because it has
    // no stick, shadow or animator.
    for (int s = 0; s < kSeats; ++s) {
        engine::GameObject* go = Figure("Player" + std::to_string(s + 1), lmGo->transform(), SceneValues::kStart[static_cast<size_t>(s)],
                                        SeatColor(s), "GhostAttack/Human" + std::to_string(s));
        engine::GameObject* shadow = engine::GameObject::Create("Shadow", go->transform());
        shadow->transform()->SetLocalPosition({0.05f, -0.07f, 0});
        // A tenth wider than the body, so that a rim of shadow shows around it even before the
        // offset.
        Kit::AddShape(shadow, ShapeKind::Circle, SceneValues::kShadow, 2.2f * SceneValues::kFigureRadius, SceneValues::kShadowOrder,
                      "GhostAttack/Shadow");
        // the caught runner's ghost keeps a hint of its seat's colour
        const Color ghostFill = Color::Lerp(SceneValues::kGhost, SeatColor(s), SceneValues::kGhostSeatHint);
        go->AddComponent<engine::Animator>()->SetController(controller);
        auto* human = go->AddComponent<HumanCharacter>();
        // The ghost look is prepared now and stored on the runner, so that a change of look needs
        // no new sprite. The name carries the slot number because the fill differs from seat to
        // seat.
        human->ghostSprite = Kit::WorldShape(ShapeKind::Circle, ghostFill, 2 * SceneValues::kFigureRadius,
                                             "GhostAttack/GhostLook" + std::to_string(s), SceneValues::kOutline);
        human->shadow = shadow;
        human->machineControlled = s != 0;  // as the scene stores them: the first seat a person's
        sticks[static_cast<size_t>(s)] = RunnerControls::SeatStick(s, canvas->transform(), "GhostAttack");
        human->joystick = sticks[static_cast<size_t>(s)];
    }
    // Takes the last start position, index 4, after the four seats' own.
    engine::GameObject* ghostGo =
        Figure("Ghost", lmGo->transform(), SceneValues::kStart[kSlots - 1], SceneValues::kGhost, "GhostAttack/Ghost");
    ghostGo->SetLayer(GhostAttackLM::kGhostLayer);
    ghostGo->AddComponent<GhostCharacter>();

    engine::RectTransform* skip = Kit::Rect("SkipButton", canvas->transform(), SceneValues::kSkipSize, SceneValues::kSkipPos);
    Kit::AddImage(skip, UiBuild::Plate(Theme::GetColor(Player::PLAYER_3), SceneValues::kSkipSize, "SKIP"), Color::white(), true);
    // The button gets no callback here; the manager receives its object below.
    UiBuild::AddButton(skip, nullptr);

    // Added once the figures and the ghost already stand under this object. The fields that follow
    // are filled from the sticks and the skip button made above, so this block must stay after
    // them.
    auto* lm = lmGo->AddComponent<GhostAttackLM>();
    // Looks up the template by name, so RegisterGhostAttack must have registered it before the
    // scene is built.
    lm->corpse = engine::Templates::Get(SceneValues::kCorpseTemplate);
    lm->convertAudio = engine::CreateAudioSource("ConvertSound", lmGo->transform(), SceneValues::kConvertSound);
    lm->skipButton = skip->gameObject();
    // Index 1 is the second seat's stick, whichever mode is played.
    lm->redJoystick = dynamic_cast<engine::RectTransform*>(sticks[1]->transform());

    // the people's direction keys push their figures' joysticks
    Kit::SeatPad* pad = Kit::AddSeatPad(canvas);
    // The mode is read once, while the scene is built, so it must be set before loading. A mode
    // without a table leaves the pad with no joysticks.
    const std::vector<int> people = PersonSlots(GameManager::levelMode);
    // The i-th set of keys drives the i-th person's figure, not slot i. With three players the
    // slots are 0, 1 and 3, so the third set pushes the stick of slot 3. The bounds keep i within
    // the available key sets and the slot within `sticks`.
    for (size_t i = 0; i < people.size() && i < static_cast<size_t>(engine::SeatKeys::kSeats); ++i)
        if (people[i] < kSeats)
            pad->SetJoystick(static_cast<int>(i), dynamic_cast<engine::RectTransform*>(sticks[static_cast<size_t>(people[i])]->transform()),
                             RunnerControls::kJoystickSize / 2);
}

}  // namespace

void RegisterGhostAttack() {
    // The corpse goes in before the scene, whose builder fetches it by this name.
    engine::Templates::Register(SceneValues::kCorpseTemplate, [] { return Corpse(); });
    engine::SceneRegistry::Register(SceneValues::kSceneName, BuildGhostAttackScene);
}

}  // namespace MultiplayerGames::GhostAttack
