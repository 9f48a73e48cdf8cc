#pragma once
// The mini soccer scene, registered under its catalogue name "MiniSoccer".
namespace MultiplayerGames::MiniSoccer {

// Registers the scene (safe to call more than once). It starts, and resumes after every goal,
// with the hub's count-down, so the widget templates must be registered too
// (RegisterWidgetTemplates).
void RegisterMiniSoccer();

}  // namespace MultiplayerGames::MiniSoccer
