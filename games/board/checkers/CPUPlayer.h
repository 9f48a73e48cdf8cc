#pragma once
// The computer plays black against a person: every white move is mirrored onto the shadow board
// and searched there at once; at black's turn the best reply is pressed on the visible board,
// through the same input as a person's.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "games/board/checkers/rules/MoveTree.h"

namespace MultiplayerGames::Checkers {

class TurnHandler;

class CPUPlayer : public engine::Component {
public:
    engine::Ref<class MoveTreeBuilder> MoveTreeBuilder;
    engine::Ref<TileGetter> tileGetter;
    engine::Ref<TurnHandler> turnHandler;

    void Awake() override;
    // A white move or capture step, before the visible board shows it.
    void DoPlayerMove(Move move);
    // Black to move, or a black capture sequence goes on: press the chosen move, or forfeit.
    void DoCPUMove();
};

// Switches the computer off, and with it the shadow board below this object, unless the hub's
// mode is a game against the computer.
class AIManager : public engine::Component {
public:
    engine::Ref<CPUPlayer> cpuPlayer;
    void Awake() override;
};

}  // namespace MultiplayerGames::Checkers
