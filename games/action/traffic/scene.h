#pragma once
// The traffic scene, registered under its catalogue name "Traffic", and its car templates.
namespace MultiplayerGames::TrafficScene {

// Registers the scene and its templates (safe to call more than once). Play starts when the
// hub's count-down ends, so the widget templates must be registered too.
void RegisterTraffic();

}  // namespace MultiplayerGames::TrafficScene
