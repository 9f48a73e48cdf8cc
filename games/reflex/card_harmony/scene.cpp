/*
 * Builds the card table in code and registers it together with one template for each picture. The
 * scene's builder fetches those templates by the same path and number they were registered under,
 * so both loops must form the key alike. It lays the slots out under the manager's object, then
 * hands the manager its templates and sounds.
 */
#include "games/reflex/card_harmony/scene.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics2d/Physics2D.h"
#include "games/reflex/card_harmony/CardController.h"
#include "games/reflex/card_harmony/CardHarmonyLM.h"
#include "games/reflex/card_harmony/SceneValues.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"

namespace MultiplayerGames::CardHarmony {

namespace {

namespace SV = SceneValues;

struct Picture {
    const char* label;
    engine::Color color;
};
// Indexed by picture number. If kPictures grew beyond these entries the code would still compile,
// but the extra labels would be null and BuildCard would construct a std::string from null.
constexpr Picture kLooks[SV::kPictures] = {
    {"SUN", {0.98f, 0.75f, 0.15f, 1}}, {"MOON", {0.55f, 0.6f, 0.9f, 1}},  {"STAR", {0.95f, 0.45f, 0.7f, 1}},
    {"LEAF", {0.35f, 0.75f, 0.3f, 1}}, {"FISH", {0.25f, 0.7f, 0.85f, 1}}, {"ROSE", {0.85f, 0.2f, 0.25f, 1}},
    {"BELL", {0.85f, 0.55f, 0.2f, 1}}, {"GEM", {0.6f, 0.35f, 0.85f, 1}},
};

// A layer already known by this name keeps its number; only when the lookup gives a negative one
// is the name given to kCharactersLayer.
int CharactersLayer() {
    int layer = engine::LayerMask::NameToLayer(SV::kCharactersLayerName);
    if (layer < 0) {
        engine::LayerMask::SetLayerName(SV::kCharactersLayer, SV::kCharactersLayerName);
        layer = SV::kCharactersLayer;
    }
    return layer;
}

engine::GameObject* BuildCard(int picture) {
    const Picture& look = kLooks[picture];
    engine::GameObject* go = engine::GameObject::Create(std::string("Card") + look.label);
    go->transform()->SetLocalScale(engine::Vector3::one() * CardController::kRestScale);
    engine::ShapeSpec front = SceneKit::WorldSpec(engine::ShapeKind::RoundedRectangle, look.color, SV::kCardSize, SV::kEdge);
    front.label = look.label;
    // Sprites are keyed by label and templates by number, so the two kinds of key under this one
    // path stay apart.
    engine::SpritePtr sprite = engine::Sprites::Load(std::string(SV::kCardTemplatePath) + look.label, front);
    engine::ShapeSpec back = SceneKit::WorldSpec(engine::ShapeKind::RoundedRectangle, SV::kBack, SV::kCardSize, SV::kEdge);
    back.label = "\u25C6";  // the same any way up: dealt cards lie at quarter turns
    if (sprite) sprite->back = engine::Sprites::Load(std::string(SV::kCardTemplatePath) + "Back", back);
    SceneKit::AddSprite(go, sprite, SV::kCardOrder);
    go->SetLayer(CharactersLayer());
    go->AddComponent<engine::BoxCollider2D>()->SetSize({SV::kCardSize, SV::kCardSize});
    go->AddComponent<CardController>();
    return go;
}

void BuildCardHarmonyScene(engine::Scene&) {
    SceneKit::MainCamera2D({.background = SV::kFelt, .orthographicSize = SV::kOrthographicSize});
    engine::GameObject* canvas = SceneKit::GameCanvas({.pauseY = SV::kPauseY, .nextGameY = SV::kNextGameY});
    WidgetScene::AddScoreboard(canvas->transform(), 2);
    WidgetScene::AddPlayersTurn(canvas->transform());

    engine::GameObject* go = engine::GameObject::Create("CardHarmonyLM");
    for (int r = 0; r < SV::kRows; ++r) {
        for (int c = 0; c < SV::kColumns; ++c) {
            engine::GameObject* slot = engine::GameObject::Create("Slot" + std::to_string(r * SV::kColumns + c), go->transform());
            // Centres the columns on x = 0 and the rows on kGridY, with row 0 on top. Four
            // columns, for example, would stand at -1.5, -0.5, 0.5 and 1.5 spacings.
            slot->transform()->SetPosition({(static_cast<float>(c) - (SV::kColumns - 1) / 2.f) * SV::kSpacing,
                                            SV::kGridY + ((SV::kRows - 1) / 2.f - static_cast<float>(r)) * SV::kSpacing, 0});
        }
    }
    auto* lm = go->AddComponent<CardHarmonyLM>();
    // The position in cardTemplates is the picture number, so the order of this loop matters.
    for (int i = 0; i < SV::kPictures; ++i) lm->cardTemplates.push_back(engine::Templates::Get(SV::kCardTemplatePath + std::to_string(i)));
    // the manager's children are the slots alone
    engine::Transform* sounds = engine::GameObject::Create("CardHarmonySounds")->transform();
    lm->pixieDustSound = engine::CreateAudioSource("PixieDustSound", sounds, SV::kPixieDustPath);
    lm->tickSound = engine::CreateAudioSource("TickSound", sounds, SV::kTickPath);
}

}  // namespace

void RegisterCardHarmony() {
    // The lambda copies i, which gives each template its own picture; a reference would dangle
    // once the loop is over.
    for (int i = 0; i < SV::kPictures; ++i)
        engine::Templates::Register(SV::kCardTemplatePath + std::to_string(i), [i] { return BuildCard(i); });
    engine::SceneRegistry::Register(SV::kSceneName, BuildCardHarmonyScene);
}

}  // namespace MultiplayerGames::CardHarmony
