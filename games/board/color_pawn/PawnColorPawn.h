#pragma once
// A pawn's button handler: hands the pick to the game.
#include "engine/core/Component.h"

namespace MultiplayerGames {

class PawnColorPawn : public engine::Component {
public:
    void Start() override;
    // Picks this pawn (the button and the computer).
    void OnClickPawn();
};

}  // namespace MultiplayerGames
