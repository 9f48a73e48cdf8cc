#pragma once
// The marker component on each cell. Taps reach the game through the cell buttons, so its
// press step does nothing.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace MultiplayerGames {

class TicTacStackManager;

class CellTicTacStack : public engine::Component {
public:
    int id = -1;
    engine::Ref<TicTacStackManager> ticTacStackManager;
    void OnPointerDown() {}
};

}  // namespace MultiplayerGames
