/*
 * Shows a disc's picture through its sprite renderer and animates a flip as two chained rotations,
 * with the picture changed between them.
 */
#include "games/board/reversi/Disc.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweening.h"

namespace MultiplayerGames::Reversi {

void Disc::Awake() {
    if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

// A clone must draw through its own renderer, not the template's.
void Disc::OnCloned(const engine::CloneMap& map) { spriteRenderer = map.Remap(spriteRenderer); }

void Disc::SetPicture(const engine::SpritePtr& picture) {
    // Finds the renderer here too, in case a picture is set before Awake has run.
    if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
    if (spriteRenderer) spriteRenderer->sprite = picture;
}

engine::SpritePtr Disc::picture() const { return spriteRenderer ? spriteRenderer->sprite : nullptr; }

void Disc::Flip(engine::SpritePtr newPicture, float halfTime) {
    engine::Transform* t = transform();
    // Stops a running flip, so two rotations never compete.
    engine::DOKill(t);
    engine::Ref<Disc> self(this);
    engine::DOLocalRotate(t, {0, 90, 0}, halfTime)->OnComplete([self, newPicture, halfTime] {
        if (!self) return;
        self->SetPicture(newPicture);
        engine::DOLocalRotate(self->transform(), {0, 0, 0}, halfTime);
    });
}

}  // namespace MultiplayerGames::Reversi
