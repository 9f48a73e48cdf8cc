/*
 * Plays a passing tint by copying a registered template and tweening the alpha of the copy's first
 * image. The template is kept after the first successful lookup, while each call spawns its own
 * copy, which is destroyed when its sequence completes.
 */
#include "hub/widgets/ViewFader.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/sceneflow/UIManager.h"

namespace MultiplayerGames {
namespace {

std::optional<engine::Prefab>& CachedFader() {
    static std::optional<engine::Prefab> p;
    return p;
}

}  // namespace

void UIViewFader::ResetCache() { CachedFader().reset(); }

void UIViewFader::FadeView(engine::Color color, float fadeOutTime, float fadeInTime) {
    auto& cached = CachedFader();
    // A miss is not stored, so a template registered later is still found by the next call.
    if (!cached && engine::Templates::Has(path)) cached = engine::Templates::Get(path);
    if (!cached || !*cached) return;
    engine::GameObject* copy = engine::Instantiate(*cached);
    if (!copy) return;
    engine::Image* image = copy->GetComponentInChildren<engine::Image>();
    if (!image) {
        engine::Destroy(copy);  // a tint that cannot show would only cover the screen for nothing
        return;
    }
    // The caller's alpha is dropped: the tint starts clear even for an opaque colour.
    color.a = 0;
    image->color = color;
    engine::Ref<engine::GameObject> spawned(copy);
    auto seq = engine::DOTween::Sequence();
    seq->Append(engine::DOFade(image, kTintAlpha, fadeOutTime))
        ->Append(engine::DOFade(image, 0, fadeInTime));
    seq->SetTarget(image)->OnComplete([spawned] {
        // The Ref tests false if the copy is already gone, for instance with its scene.
        if (spawned) engine::Destroy(spawned.get());
    });
}

void UIViewFader::Start() {
    if (auto* canvas = GetComponentInChildren<engine::Canvas>()) canvas->sortingOrder = Orvex::UIManager::GetNextSortingOrder();
}

}  // namespace MultiplayerGames
