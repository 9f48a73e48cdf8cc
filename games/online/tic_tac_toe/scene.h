#pragma once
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

}  // namespace MultiplayerGames::TicTacToe
