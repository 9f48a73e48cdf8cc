#pragma once
// The lumberjack scene, registered under its catalogue name "LumberJack", and its branch and
// chop-effect templates.
namespace MultiplayerGames::LumberJack {

// Registers the scene and its templates (safe to call more than once). Play starts when the
// hub's count-down ends, so the widget templates must be registered too.
void RegisterLumberJack();

}  // namespace MultiplayerGames::LumberJack
