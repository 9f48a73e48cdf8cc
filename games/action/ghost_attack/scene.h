#pragma once
// The ghost attack scene, registered under its catalogue name "GhostAttack", and its corpse
// template.
namespace MultiplayerGames::GhostAttack {

// Registers the scene and its template (safe to call more than once). Play starts when the hub's
// count-down ends, so the widget templates must be registered too.
void RegisterGhostAttack();

}  // namespace MultiplayerGames::GhostAttack
