#pragma once

namespace MultiplayerGames::EscapeScene {

// The scene "Escape".
void RegisterEscape();

}  // namespace MultiplayerGames::EscapeScene
