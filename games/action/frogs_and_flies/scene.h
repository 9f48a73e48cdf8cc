#pragma once
// The frogs and flies scene, registered under its catalogue name "FrogsAndFlies", and its
// dragonfly templates.
namespace MultiplayerGames::FrogsAndFlies {

// Registers the scene and its templates (safe to call more than once).
void RegisterFrogsAndFlies();

}  // namespace MultiplayerGames::FrogsAndFlies
