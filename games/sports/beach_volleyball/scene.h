#pragma once
// The beach volleyball scene, registered under its catalogue name "BeachVolleyball".
namespace MultiplayerGames::BeachVolleyball {

// Registers the scene and its mark template (safe to call more than once). The game starts after
// the hub's count-down, so the widget templates must be registered too (RegisterWidgetTemplates).
void RegisterBeachVolleyball();

}  // namespace MultiplayerGames::BeachVolleyball
