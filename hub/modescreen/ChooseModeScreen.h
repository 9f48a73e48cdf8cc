#pragma once
// The mode screen. For now only what the home button calls.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace MultiplayerGames::UI {

class ChooseModeScreen : public engine::Component {
public:
    // The screen created last; tests as absent once its scene is gone.
    static inline engine::Ref<ChooseModeScreen> Instances;
    // Stops the screen's wait for the socket connection.
    void BackToHome() {}
};

}  // namespace MultiplayerGames::UI
