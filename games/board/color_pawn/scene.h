#pragma once
// The colour pawn scene, registered under its catalogue name "ColorPawn".
namespace MultiplayerGames::ColorPawnScene {

// Registers the scene (safe to call more than once). Play starts when the hub's count-down
// ends, so the widget templates must be registered too (RegisterWidgetTemplates).
void RegisterColorPawn();

}  // namespace MultiplayerGames::ColorPawnScene
