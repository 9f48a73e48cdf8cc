#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace MultiplayerGames::TicTacToe {

// Registers the "TicTacToe" scene.
void RegisterTicTacToe();
// Registers the "TicTacToeOnline" scene.
void RegisterTicTacToeOnline();

// The camera, grid, nine cells ("0" to "8", tagged) and the two hidden mark templates, which the
// one-device and the online scene share.
struct BoardParts {
    engine::Ref<engine::Transform> colliders;
    engine::Ref<engine::Transform> assetContainer;
    engine::Ref<engine::GameObject> letterX, letterO;
};
BoardParts BuildBoard();
// The hidden win-line template, `width` units wide and one unit high.
engine::GameObject* BuildLine(float width);
// An object named `name` holding the move sound, for a manager to sit on.
engine::GameObject* BuildManagerObject(const char* name);

// Either scene's manager, wired to the board and a win line `lineWidth` wide.
template <class Manager>
Manager* AddBoardManager(const char* name, const BoardParts& parts, float lineWidth) {
    auto* manager = BuildManagerObject(name)->AddComponent<Manager>();
    manager->colliders = parts.colliders;
    manager->assetContainer = parts.assetContainer;
    manager->letterX = parts.letterX;
    manager->letterO = parts.letterO;
    manager->line = BuildLine(lineWidth);
    return manager;
}

}  // namespace MultiplayerGames::TicTacToe
