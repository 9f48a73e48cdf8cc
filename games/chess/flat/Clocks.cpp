/*
 * Counts down the two players' clocks, shows them and ends the game when one reaches zero.
 * ClockManager::Setup resets both, StartClocks arms them, and setTurn stops one before starting
 * the other. Update steps both in a frame, but a stopped clock ignores its step, so time is taken
 * from the side to move alone. The winner is written to the piece manager's gameState before
 * ShowResult, which reads it there.
 */
#include "games/chess/flat/Clocks.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "games/chess/flat/PieceManager.h"
#include "hub/game/GameManager.h"

namespace MultiplayerGames::FlatChess {

// Parts are rounded down and negative time counts as zero: 75.9 gives "01:15" and 12.34 gives
// "0:12:3".
std::string TimerChess::DisplayTime(float t) {
    if (t < 0) t = 0;
    const int minutes = static_cast<int>(std::floor(t / 60));
    const int seconds = static_cast<int>(std::floor(std::fmod(t, 60.f)));
    char buf[32];
    if (minutes != 0 || seconds >= 20) {
        std::snprintf(buf, sizeof buf, "%02d:%02d", minutes, seconds);
    } else {
        const int tenths = static_cast<int>(std::floor(std::fmod(t, 1.f) * 10));
        std::snprintf(buf, sizeof buf, "0:%02d:%d", seconds, tenths);
    }
    return buf;
}

void TimerChess::Show(float seconds) {
    if (clock) clock->text = DisplayTime(seconds);
}

void TimerChess::Setup(float timeMax, engine::Text* label) {
    clock = label;
    runOut = false;
    timerIsRunning = false;
    timeRemaining = timeMax;
    if (clock) clock->color = engine::Color(0, 0, 0, 1);
    Show(timeRemaining);
}

void TimerChess::Start() {
    timerIsRunning = true;
    Show(timeRemaining);
}

// Reports true once per run-out, since Stop makes the following steps return early. A clock
// started with no time left runs out on its first step.
bool TimerChess::Step(float deltaTime) {
    if (!timerIsRunning) return false;
    if (timeRemaining > 0) {
        timeRemaining -= deltaTime;
        if (timeRemaining > 0) {
            Show(timeRemaining);
            return false;
        }
    }
    engine::Log::Info("Time has run out !");
    timeRemaining = 0;
    Stop();
    if (clock) {
        clock->text = "0:00:0";
        clock->color = engine::Color(1, 0, 0, 1);
    }
    runOut = true;
    return true;
}

void ClockManager::Setup(float whiteTime, float blackTime, PieceManager* manager) {
    pm = manager;
    launched = false;
    clockWhite = TimerChess{};
    clockBlack = TimerChess{};
    clockWhite.Setup(whiteTime, displayWhite.get());
    clockBlack.Setup(blackTime, displayBlack.get());
}

void ClockManager::StartClocks() {
    clockWhite.Show(clockWhite.timeRemaining);
    clockBlack.Show(clockBlack.timeRemaining);
    launched = true;
}

void ClockManager::StopClocks() {
    clockWhite.Stop();
    clockBlack.Stop();
}

void ClockManager::setTurn(bool whiteTurn) {
    isWhiteTurn = whiteTurn;
    // The turn is remembered even before the clocks are armed, so changeTurn still flips from the
    // right side.
    if (!launched) return;
    if (whiteTurn) {
        clockBlack.Stop();
        clockWhite.Start();
    } else {
        clockWhite.Stop();
        clockBlack.Start();
    }
}

void ClockManager::Update() {
    if (!launched || !pm || PieceManager::IAmode || pm->gameState != GameState::INGAME || !GameManager::IsPlaying()) return;
    const float dt = engine::Time::deltaTime;
    const bool whiteOut = clockWhite.Step(dt);
    const bool blackOut = clockBlack.Step(dt);
    if (!whiteOut && !blackOut) return;
    // running out loses like a mate
    pm->gameState = whiteOut ? GameState::BLACK_WIN : GameState::WHITE_WIN;
    engine::Log::Info(GameStateName(pm->gameState));
    pm->ShowResult();
}

}  // namespace MultiplayerGames::FlatChess
