#pragma once

namespace MultiplayerGames::YachtDice {

// Registers the "YachtDice" scene.
void RegisterYachtDice();

}  // namespace MultiplayerGames::YachtDice
