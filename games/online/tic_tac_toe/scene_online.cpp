/*
 * Assembles the online tic-tac-toe scene on the same board as the one-device game. The shared
 * canvas is adapted for two separate devices, then gets the name, countdown, pause, connection and
 * game-over widgets. The manager is made last and receives the board parts through AddBoardManager
 * and three of the widgets directly, so those must exist before it.
 */
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "games/online/room/GameOverOnline.h"
#include "games/online/tic_tac_toe/SceneValues.h"
#include "games/online/tic_tac_toe/TTTOnlineManager.h"
#include "games/online/tic_tac_toe/scene.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"
#include "services/online/SocketManagerVexa.h"

namespace MultiplayerGames::TicTacToe {

namespace {

namespace SV = SceneValues;

void BuildTicTacToeOnlineScene(engine::Scene&) {
    const BoardParts parts = BuildBoard();
    engine::GameObject* canvas = SceneKit::GameCanvas({.nextGameY = 820});
    // the hub's pause dialog pauses the game and its next-game panel leaves it: neither fits a match
    if (engine::Transform* shell = canvas->transform()->Find("ShellLayer")) shell->gameObject()->SetActive(false);
    WidgetScene::AddPlayersTurn(canvas->transform());
    // both players hold their own device: the opponent's banner reads the right way up too
    if (engine::Transform* red = canvas->transform()->Find("PlayersTurn/player2Turn")) red->SetLocalRotation(engine::Quaternion::identity());
    OnlineWidgets::BuildPlayerOnlineName(canvas->transform());

    engine::RectTransform* chip = SceneKit::Rect("Countdown", canvas->transform(), SV::kCountdownSize, SV::kCountdownPlace, {1, 0});
    // The digits are only a starting text; the manager gets this label below.
    engine::Text* countdown = SceneKit::AddText(chip, "15", SV::kCountdownFont, engine::Color::white());
    auto* outline = chip->gameObject()->AddComponent<engine::Outline>();
    // A nearly black rim keeps the white digits readable on a light background.
    outline->effectColor = engine::Color(0, 0, 0, 0.85f);
    outline->effectDistance = {3, -3};

    OnlineWidgets::BuildPauseOnline(canvas->transform());
    engine::GameObject* connecting = OnlineWidgets::BuildConnectOverlay(canvas->transform());
    GameOverOnline* panel = OnlineWidgets::BuildGameOverOnline(canvas->transform());

    // Set before the manager is added, so the mark for online play is already in the scene by
    // then.
    engine::GameObject::Create("IsOnlineMode")->AddComponent<IsOnlineMode>()->isOnlineMode = true;

    auto* manager = AddBoardManager<TTTOnlineManager>("TTTOnlineManager", parts, 0.36f);
    // These fields are filled after AddComponent has returned, so the manager cannot use them
    // while it is being constructed.
    manager->countdown = countdown;
    manager->connectSever = connecting;
    manager->gameOverOnline = panel;
}

}  // namespace

void RegisterTicTacToeOnline() { engine::SceneRegistry::Register(SV::kOnlineSceneName, BuildTicTacToeOnlineScene); }

}  // namespace MultiplayerGames::TicTacToe
