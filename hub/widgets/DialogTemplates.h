#pragma once
// The hub's dialog templates, built in code: "UI/GameOverPrefab", "UI/PausePrefab",
// "UI/SettingPrefab" and "UI/TournamentExitConfirm"; and the next-game panel that the playing
// canvas and the game-over dialog carry.
#include "engine/core/GameObject.h"

namespace MultiplayerGames {

class SelectRandomGame;

void RegisterDialogTemplates();

namespace DialogBuild {
// The next-game panel under `canvas` (anchored at its right edge), its candidates filled.
SelectRandomGame* AddNextGamePanel(engine::Transform* canvas, bool onDialog);
}  // namespace DialogBuild

}  // namespace MultiplayerGames
