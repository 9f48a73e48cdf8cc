#pragma once
// The fishing scene, registered under its catalogue name "Fishing", and its fish and bait
// templates.
namespace MultiplayerGames::Fishing {

// Registers the scene and its templates (safe to call more than once).
void RegisterFishing();

}  // namespace MultiplayerGames::Fishing
