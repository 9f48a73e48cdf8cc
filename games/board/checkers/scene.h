#pragma once
// The checkers scenes: the hub's "Checkers" game, and the stand-alone "Menu" and "Main" pair that
// the game's options button leads to. Play starts when the hub's count-down ends, so the widget
// templates must be registered too (RegisterWidgetTemplates), and presses on the board need the
// 3D physics and the world pointer raycasters.
namespace MultiplayerGames::Checkers {

// Registers the scenes and their templates (safe to call more than once).
void RegisterCheckers();

}  // namespace MultiplayerGames::Checkers
