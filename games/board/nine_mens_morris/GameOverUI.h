#pragma once
// The result panel against the computer: once the game is over it shows "You WON!",
// "You LOST!" or, for a drawn game, "DRAW!" to the person (player 1).
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace MultiplayerGames::NineMensMorris {

class GameManagerNineMen;

class GameOverUI : public engine::Component {
public:
    static constexpr const char* kWonText = "You WON!";
    static constexpr const char* kLostText = "You LOST!";
    static constexpr const char* kDrawText = "DRAW!";

    engine::Ref<engine::GameObject> canvasGameobject;
    engine::Ref<engine::Text> winLooseText;
    // The game is read through its manager, which owns it.
    engine::Ref<GameManagerNineMen> game;

    void Start() override;
    void Update() override;
    // Reloads the active scene.
    void OnRestart();
};

}  // namespace MultiplayerGames::NineMensMorris
