#pragma once
// The last sashimi scene, registered under its catalogue name "LastSashimi".
namespace MultiplayerGames::LastSashimiScene {

// Registers the scene (safe to call more than once). The count-down needs the widget templates.
void RegisterLastSashimi();

}  // namespace MultiplayerGames::LastSashimiScene
