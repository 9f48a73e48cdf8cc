/*
 * Keeps a panel's child pages so that at most one shows, and removes a first-visit overlay on a
 * repeat load or at a tap. The overlay makes its choice each time it is enabled: the scene's load
 * count either hides it at once or leaves it up with a tap handler, whose key it keeps so that the
 * handler can be stopped later.
 */
#include "hub/widgets/Instructions.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "framework/base/Contemplator.h"
#include "framework/settings/Statistics.h"
#include "framework/touch/TouchSupporter.h"

namespace MultiplayerGames {

// --- Instructions ---

void Instructions::Start() {
    pages.clear();
    for (engine::Transform* child : transform()->children()) pages.emplace_back(child->gameObject());
    HideAll();
}

void Instructions::HideAll() {
    for (auto& page : pages)
        if (page) page->SetActive(false);
}

// The range check comes before HideAll, so a bad index leaves the current page showing. Until
// Start has filled `pages`, every index is out of range.
void Instructions::ShowInstructionAt(int index) {
    if (index < 0 || index >= static_cast<int>(pages.size())) return;
    HideAll();
    if (auto& page = pages[static_cast<size_t>(index)]) page->SetActive(true);
}

// --- Instructor ---

void Instructor::OnEnable() {
    const std::string scene = engine::SceneManager::GetActiveScene().name();
    const int loads = Orvex::Statistics::GetSceneLoadCountInHistory(scene);
    Orvex::Contemplator::Verbose("Instructor:", scene, "loaded", loads, "times");
    if (loads > 1) {
        Hide();
        return;
    }
    // OnEnable can run more than once, so an earlier handler is stopped before its key is
    // overwritten.
    if (!handler.empty()) Orvex::TouchSupporter::StopHandler(handler);
    handler.clear();
    engine::Ref<Instructor> self(this);
    auto key = Orvex::TouchSupporter::RecognizeTap(
        [self](const Orvex::TouchSupporter::TouchResultInfo&) {
            if (self) self->Hide();
        },
        1, 1);
    if (key) handler = *key;
}

void Instructor::OnDestroy() {
    // a handler left behind would only run for a gone overlay
    if (!handler.empty()) Orvex::TouchSupporter::StopHandler(handler);
    handler.clear();
}

void Instructor::Hide() {
    if (onlyDeactivate)
        gameObject()->SetActive(false);
    else
        engine::Destroy(gameObject());
}

}  // namespace MultiplayerGames
