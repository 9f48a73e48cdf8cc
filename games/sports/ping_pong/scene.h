#pragma once
// The ping pong scene, registered under its catalogue name "PingPong".
namespace MultiplayerGames::PingPong {

// Registers the scene (safe to call more than once). Every serve runs the hub's count-down, so the
// widget templates must be registered too (RegisterWidgetTemplates).
void RegisterPingPong();

}  // namespace MultiplayerGames::PingPong
