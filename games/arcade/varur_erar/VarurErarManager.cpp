/*
 * Runs a match from countdown to result: it switches on a person's or a computer's piece for each
 * seat, counts lives down and declares the last seat with lives left. Taking a life and losing a
 * seat are separate calls, and the second relies on the lives the first has already lowered.
 */
#include "games/arcade/varur_erar/VarurErarManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "games/arcade/common/SceneSingleton.h"
#include "games/arcade/common/Seats.h"
#include "games/arcade/varur_erar/VarurErarPieces.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"

namespace BriskoGames::VarurErar {

using MultiplayerGames::GameManager;

void VarurErarManager::Awake() { RegisterSceneSingleton(instance, this); }

void VarurErarManager::FitScreen() {
    laidWidth_ = engine::Screen::width;
    laidHeight_ = engine::Screen::height;
    if (engine::Camera* cam = engine::Camera::main()) cam->orthographicSize = OrthographicSize(laidWidth_, laidHeight_);
}

// a resized window keeps the whole arena in view
void VarurErarManager::Update() {
    if (engine::Screen::width != laidWidth_ || engine::Screen::height != laidHeight_) FitScreen();
}

void VarurErarManager::Start() {
    FitScreen();
    for (int seat = 0; seat < kSeats; ++seat)
        if (scoreText[seat]) scoreText[seat]->text = std::to_string(scoreNumber[seat]);
    // Must come before PersonSeats below, which splits the seats between people and the computer
    // by this number.
    playerNumber = HumanSeats(GameManager::levelMode, playerNumber);
    MultiplayerGames::UICountDown::StartCountdown([] { GameManager::StartGame(true); });
    if (skipButton) {
        // The listener holds a reference and tests it, so a click after the manager is gone does
        // nothing.
        engine::Ref<VarurErarManager> self(this);
        skipButton->onClick.AddListener([self] {
            if (self) self->Skip();
        });
    }
    const std::array<bool, kSeats> people = PersonSeats(playerNumber);
    for (int seat = 0; seat < kSeats; ++seat) {
        if (people[seat] && players[seat]) players[seat]->gameObject()->SetActive(true);
        // seat 0 is always a person's
        if (!people[seat] && seat > 0 && bots[seat]) bots[seat]->gameObject()->SetActive(true);
    }
}

int VarurErarManager::DamagePlayer(int seat) {
    if (seat < 0 || seat >= kSeats) return 0;
    --scoreNumber[seat];
    if (scoreText[seat]) scoreText[seat]->text = std::to_string(scoreNumber[seat]);
    // Reaching 0 has no further effect here: the caller sees it in the result and reports the lost
    // seat through PlayerDead.
    return scoreNumber[seat];
}

void VarurErarManager::PlayerDead() {
    AudioManagerVarurErar::PlayShared(&AudioManagerVarurErar::playerDead);
    // Despite its name this counts the computer's seats too. From 4, the third loss leaves 1 and
    // declares the winner; a fourth leaves 0 and declares nobody.
    --alivePeople;
    // play goes on under the result, where a skip has nothing left to decide
    if (skipButton) skipButton->gameObject()->SetActive(!declared_ && SkipShown(scoreNumber, PersonSeats(playerNumber)));
    if (alivePeople != 1) return;
    for (int seat = 0; seat < kSeats; ++seat)
        if (scoreNumber[seat] > 0) Declare(seat);
}

void VarurErarManager::Skip() { Declare(SkipWinner(scoreNumber)); }

void VarurErarManager::Declare(int seat) {
    if (seat < 0 || seat >= kSeats) return;
    // Set before the result is sent and never cleared, so later losses keep the skip button
    // hidden.
    declared_ = true;
    GameManager::DeclareGamesWinner(static_cast<MultiplayerGames::Player>(seat), scoreNumber[0], scoreNumber[1],
                                    scoreNumber[2], scoreNumber[3], -1, true);
}

}  // namespace BriskoGames::VarurErar
