#pragma once
// The traffic jam scene, registered under its catalogue name "TrafficJam", with its commuter and
// stripe templates.
namespace MultiplayerGames::TrafficJam {

// Registers the scene and its templates (safe to call more than once).
void RegisterTrafficJam();

}  // namespace MultiplayerGames::TrafficJam
