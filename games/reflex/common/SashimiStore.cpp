/*
 * Waits one frame, then gives the store's children random pictures, so pieces added during the
 * scene's first frame are included.
 */
#include "games/reflex/common/SashimiStore.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "framework/scheduling/Watchers.h"

namespace MultiplayerGames {

void SashimiStore::Start() {
    engine::Ref<SashimiStore> self(this);
    Orvex::LWatcher::ScheduleNextFrame([self] {
        if (self) self->DrawPictures();
    });
}

void SashimiStore::DrawPictures() {
    if (sprites.empty()) return;
    for (engine::Transform* child : transform()->children()) {
        auto* sr = child->GetComponent<engine::SpriteRenderer>();
        if (!sr) sr = child->GetComponentInChildren<engine::SpriteRenderer>();
        // Draws are independent, so pictures may repeat. A child without a renderer is skipped,
        // and the empty check above keeps the index valid.
        if (sr) sr->sprite = sprites[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(sprites.size())))];
    }
}

}  // namespace MultiplayerGames
