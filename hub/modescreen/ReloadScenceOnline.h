#pragma once
// The online games' room buttons: the rematch button of their result panel and the retry button
// of the disconnect popup (whose buttons are `container`, whose waiting sign is `wait`).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace MultiplayerGames {

class ReloadScenceOnline : public engine::Component {
public:
    engine::Ref<engine::GameObject> wait;
    engine::Ref<engine::GameObject> container;

    void OnClickReloadScence();
    void OnClickReloadScenceDisConnect();
    void HandleOutRoom();

    // The active scene's name with every "Online" removed.
    static std::string OfflineName(std::string sceneName);
};

}  // namespace MultiplayerGames
