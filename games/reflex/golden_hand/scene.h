#pragma once
// The golden hand scene, registered under its catalogue name "GoldenHand".
namespace MultiplayerGames::GoldenHandScene {

// Registers the scene (safe to call more than once). The count-down needs the widget templates.
void RegisterGoldenHand();

}  // namespace MultiplayerGames::GoldenHandScene
