#pragma once
// The two chess clocks. The side to move's clock runs in game time while the hub's game is
// playing (its pause stops it), from the first turn change; a clock that runs out loses the game
// like a mate. Against the computer no clock runs.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace MultiplayerGames::FlatChess {

class PieceManager;

class TimerChess {
public:
    float timeRemaining = 0;
    bool timerIsRunning = false;
    engine::Ref<engine::Text> clock;
    bool runOut = false;

    void Setup(float timeMax, engine::Text* label);
    void Start();
    void Stop() { timerIsRunning = false; }
    // "mm:ss", under 20 s "0:ss:t" (tenths).
    static std::string DisplayTime(float seconds);
    void Show(float seconds);
    // One frame of the count-down; true when the time ran out in this step.
    bool Step(float deltaTime);
};

class ClockManager : public engine::Component {
public:
    bool launched = false;
    TimerChess clockWhite, clockBlack;
    engine::Ref<engine::Text> displayWhite, displayBlack;
    engine::Ref<PieceManager> pm;
    bool isWhiteTurn = true;

    void Setup(float whiteTime, float blackTime, PieceManager* manager);
    void StartClocks();
    void StopClocks();
    void changeTurn() { setTurn(!isWhiteTurn); }
    // Whose clock runs (once the clocks are started).
    void setTurn(bool whiteTurn);
    void Update() override;
};

}  // namespace MultiplayerGames::FlatChess
