#pragma once
// A full-screen tint over everything, dark and clear again, then gone:
//   UIViewFader::FadeView(engine::Color(0, 0, 0, 0), 0.2f, 0.7f);
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace MultiplayerGames {

class UIViewFader : public engine::Component {
public:
    static constexpr const char* path = "UI/PlayingScene/ViewFader";
    static constexpr float kTintAlpha = 0.8f;

    // Spawns the tint template; its first image takes `color` (alpha 0), fades to 0.8 over
    // `fadeOutTime`, back to 0 over `fadeInTime` (scaled seconds), and the copy is destroyed.
    // Without the template, or without an image in it, nothing happens.
    static void FadeView(engine::Color color = engine::Color(0, 0, 0, 0), float fadeOutTime = 0.25f, float fadeInTime = 0.25f);
    // The tint's canvas draws above the dialogs opened before it.
    void Start() override;
    // Forgets the cached template (tests).
    static void ResetCache();
};

}  // namespace MultiplayerGames
