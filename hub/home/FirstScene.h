#pragma once
// The boot scene "BootScene": it places the holders kept across scenes, then its FirstScene sets
// the frame-rate target and loads the home screen behind the loading indicator.
#include "engine/core/Component.h"

namespace MultiplayerGames {

class FirstScene : public engine::Component {
public:
    static constexpr const char* kSceneName = "BootScene";
    static constexpr int kFrameRate = 30;
    void Start() override;
};

// The holders kept across scenes, once per run: the profile (tap sound, flags), the socket holder
// with its retry popup, the ad facade, the medium rectangle, the app-open trigger, consent and
// remote configuration; and the hooks the ads read from the profile. Also run before a start in
// another scene, so every scene meets the same services.
void PlaceBootHolders();

}  // namespace MultiplayerGames
