#pragma once
// The camel race scene, registered under its catalogue name "CamelRace".
namespace MultiplayerGames::CamelRace {

// Registers the scene and its ball template (safe to call more than once). The race waits on the
// hub's count-down, so the widget templates must be registered too (RegisterWidgetTemplates).
void RegisterCamelRace();

}  // namespace MultiplayerGames::CamelRace
