/*
 * Builds the whack-a-mole scene in code and registers it together with the templates of the two
 * moles. The holes become children of the manager's object, which is how MiceManager::Start finds
 * them, and they carry the collider and layer its point query looks for. The moles aren't placed
 * here: the manager receives them as templates and the holes bring them out during play. Strings
 * and layer names shared with the manager must stay equal on both sides.
 */
#include "games/reflex/whack_a_mole/scene.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "games/reflex/whack_a_mole/MiceManager.h"
#include "games/reflex/whack_a_mole/SceneValues.h"
#include "hub/effects/Effects.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"

namespace MultiplayerGames::WhackAMole {

namespace {

namespace SV = SceneValues;

engine::ParticleSystem* Particles(engine::GameObject* go, engine::Color color, int count, float speed, float size, float life) {
    // With playOnAwake off the burst waits for an explicit Play, from a whack for the stars and
    // from SmokeEffectee for the smoke.
    return engine::AddOneShotBurst(go, {.color = color, .count = count, .speed = speed, .size = size, .life = life,
                                        .radius = 0.3f, .playOnAwake = false, .order = SV::kEffectOrder});
}

// The root stands at the hole's centre and is what gets scaled; the face hangs on a child raised
// by kMoleOffset. Scaling the root therefore also lifts the face out of the hole: at half scale
// the offset of 0.25 is only 0.125.
engine::GameObject* BuildMole(bool red) {
    engine::GameObject* go = engine::GameObject::Create(red ? MiceManager::kRedKey : MiceManager::kBlueKey);
    const engine::Color c = red ? SV::kRedMole : SV::kBlueMole;
    const std::string name = std::string("WhackAMole/") + (red ? "Red" : "Blue");
    engine::ShapeSpec face = SceneKit::WorldSpec(engine::ShapeKind::Circle, c, SV::kMoleSize, SV::kMoleOutline);
    face.label = "^.^";
    // Copied after the first label is set, so the two faces differ in the label alone and swapping
    // sprites doesn't change size or outline.
    engine::ShapeSpec dazed = face;
    dazed.label = "x_x";
    engine::GameObject* body = engine::GameObject::Create("Body", go->transform());
    body->transform()->SetLocalPosition(SV::kMoleOffset);
    auto* mc = go->AddComponent<MoleController>();
    mc->normalSprite = engine::Sprites::Shape(face, name + "Mole");
    mc->stunnedSprite = engine::Sprites::Shape(dazed, name + "Stunned");
    mc->display = SceneKit::AddSprite(body, mc->normalSprite, SV::kMoleOrder);
    engine::GameObject* stars = engine::GameObject::Create("Stars", body->transform());
    mc->particles = Particles(stars, SV::kStarColor, 12, 2.5f, 0.14f, 0.5f);
    engine::GameObject* smoke = engine::GameObject::Create("Smoke", go->transform());
    auto* se = smoke->AddComponent<SmokeEffectee>();
    se->particleSystem = Particles(smoke, SV::kSmokeColor, 10, 1.2f, 0.22f, 0.6f);
    // The template is left hidden; GenerateAMole activates a mole when it pops up, which also sets
    // off its smoke.
    go->SetActive(false);
    return go;
}

void BuildWhackAMoleScene(engine::Scene&) {
    engine::Camera* cam = SceneKit::MainCamera2D({.background = SV::kLawn});
    engine::GameObject* canvas = SceneKit::GameCanvas({.pauseY = SV::kPauseY, .nextGameY = SV::kNextGameY});
    WidgetScene::AddScoreboard(canvas->transform(), 2);
    // MiceManager::Start turns this name into its query mask, so the layer has to be named before
    // that runs.
    engine::LayerMask::SetLayerName(SV::kCharactersLayer, MiceManager::kLayerName);
    engine::GameObject::Create("Effects")->AddComponent<CommonEffectRandomizer>();

    engine::GameObject* go = engine::GameObject::Create("MiceManager");
    // The order of creation is the order of the children, and so the order in which the computer
    // searches: it favours the upper left holes.
    for (size_t i = 0; i < std::size(SV::kHoles); ++i) {
        engine::GameObject* hole = engine::GameObject::Create("Hole" + std::to_string(i + 1), go->transform());
        hole->transform()->SetPosition({SV::kHoles[i].x, SV::kHoles[i].y, 0});
        hole->SetLayer(SV::kCharactersLayer);
        SceneKit::AddSprite(hole, SceneKit::WorldShape(engine::ShapeKind::Circle, SV::kHoleColor, SV::kHoleHeight, "WhackAMole/Hole",
                                                       SV::kRimColor, SV::kHoleAspect),
                            SV::kHoleOrder);
        // The drawn hole is 0.7 * 1.6 = 1.12 wide, half of it 0.56, just under this radius of 0.6.
        // The nearest hole centres are 1.4 apart, more than two radii, so one point can't touch
        // two holes.
        hole->AddComponent<engine::CircleCollider2D>()->SetRadius(SV::kHoleRadius);
        auto* h = hole->AddComponent<HoleController>();
        h->slapSound = engine::CreateAudioSource("Slap", hole->transform(), SV::kSlapSoundPath);
        h->popSound = engine::CreateAudioSource("Pop", hole->transform(), SV::kPopSoundPath);
    }
    auto* m = go->AddComponent<MiceManager>();
    m->blueMole = engine::Templates::Get(SV::kBlueMolePath);
    m->redMole = engine::Templates::Get(SV::kRedMolePath);
    m->camera = cam;

    // a marker per seat over the shared lawn: the direction keys move it, the action key whacks
    SceneKit::SeatPad* pad = SceneKit::AddSeatPad(SceneKit::Rect("SeatPad", canvas->transform(), {0, 0})->gameObject());
    engine::RectTransform* field = SceneKit::Span("Field", canvas->transform(), {0, SV::kCursorBottom}, {1, 1});
    pad->SetCursor(0, field, "whack");
    // Against the computer the second seat gets no marker, because MachineMoves plays red.
    if (GameManager::levelMode != LevelMode::VS_COMPUTER) pad->SetCursor(1, field, "whack");
}

}  // namespace

void RegisterWhackAMole() {
    // The paths must match those the scene builder passes to Templates::Get.
    engine::Templates::Register(SV::kBlueMolePath, [] { return BuildMole(false); });
    engine::Templates::Register(SV::kRedMolePath, [] { return BuildMole(true); });
    engine::SceneRegistry::Register(SV::kSceneName, BuildWhackAMoleScene);
}

}  // namespace MultiplayerGames::WhackAMole
