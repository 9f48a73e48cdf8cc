/*
 * Rolls a colour die by flicking through random faces and reports the last one's colour word to
 * ColorPawnManager. Enabling the die makes it the current one and clears isRolled, which otherwise
 * blocks a further roll until the manager clears it after a right pick. Presses go through the
 * manager, which checks the turn before calling OnRandomDice.
 */
#include "games/board/color_pawn/DiceColorPawn.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Widgets.h"
#include "framework/settings/AudioAgent.h"
#include "games/board/color_pawn/ColorPawnManager.h"

namespace MultiplayerGames {

void DiceColorPawn::Start() {
    auto* button = GetComponent<engine::Button>();
    if (!button) return;
    engine::Ref<DiceColorPawn> self(this);
    button->onClick.AddListener([self] {
        // The die has no side of its own: it is blue if it is the one the manager finds under
        // diceBlue, otherwise it reports as red.
        if (self && ColorPawnManager::Instances) ColorPawnManager::Instances->OnPersonRoll(self.get() == ColorPawnManager::Instances->DieOf(true));
    });
}

void DiceColorPawn::OnEnable() {
    Instances = this;
    isRolled = false;
    ResetSprite();
}

void DiceColorPawn::OnDestroy() {
    if (Instances.get() == this) Instances = nullptr;
}

void DiceColorPawn::ResetSprite() {
    if (!image) return;
    engine::Ref<DiceColorPawn> self(this);
    // Stops a reset still under way, so two close together don't both drive the alpha.
    engine::DOKill(image.get());
    engine::DOFade(image.get(), 0, kResetFadeTime)->OnComplete([self] {
        if (!self || !self->image) return;
        // Swapped at zero alpha, so the change of face isn't seen.
        self->image->sprite = self->defaultSpr;
        engine::DOFade(self->image.get(), 1, kResetFadeTime);
    });
}

void DiceColorPawn::OnRandomDice() {
    if (isRolled) return;
    StartCoroutine(RandomizeDice());
}

engine::Routine DiceColorPawn::RandomizeDice() {
    // Set before the first wait, so a second press during the roll is refused.
    isRolled = true;
    ColorPawnManager* manager = ColorPawnManager::Instances.get();
    if (manager) Orvex::AudioAgent::PlaySoundIfAllowed(manager->roll);
    if (image) {
        // a face reset still fading would cover the roll
        engine::DOKill(image.get());
        // A stopped fade can leave the image partly transparent.
        image->color = image->color.WithAlpha(1);
    }
    engine::SpritePtr face;
    const double start = engine::Time::time;
    // About 20 faces at 0.1 s each; the last one drawn stays and is the result.
    while (engine::Time::time - start < kRollTime) {
        if (!spritesDice.empty()) {
            face = spritesDice[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(spritesDice.size())))];
            if (image) image->sprite = face;
            engine::Log::Info("Random sprite: " + face->name);
        }
        co_await engine::WaitForSeconds{kFaceTime};
    }
    if (!face) {
        engine::Log::Error("ColorPawn: the die has no faces");
        co_return;
    }
    engine::Log::Info("Final sprite: " + face->name);
    // The manager is looked up afresh, as it may have gone during the roll.
    if (ColorPawnManager::Instances) ColorPawnManager::Instances->OnRolled(ColorPawn::SubString(face->name));
}

}  // namespace MultiplayerGames
