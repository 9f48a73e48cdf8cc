#pragma once
// The direction game's scene "DontLook".
namespace MultiplayerGames::DontLook {

// Registers the scene (safe to call more than once).
void RegisterDontLook();

}  // namespace MultiplayerGames::DontLook
