#pragma once
// The duel scene, registered under its catalogue name "Duel".
namespace MultiplayerGames::Duel {

// Registers the scene (safe to call more than once). Each exchange starts when the hub's
// count-down ends, so the widget templates must be registered too.
void RegisterDuel();

}  // namespace MultiplayerGames::Duel
