#pragma once
// The morris level manager: owns the live game and the person's half-made move, starts the
// count-down, shows whose turn it is and reports the result (a winner, or a draw after a long
// stretch without a mill) to the hub once.
//
// Board taps count only while the hub's game is playing (not during the count-down) and the game
// is not over. Against the computer (VS_COMPUTER) the person plays player 1; in any other mode
// two people share the screen.
#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "games/board/nine_mens_morris/rules/Game.h"

namespace MultiplayerGames::NineMensMorris {

enum class MoveState {
    MoveStone = 0,    // waiting for a move
    RemoveStone = 1,  // the person closed a mill and must tap the stone to take
};

class GameManagerNineMen : public engine::Component {
public:
    static constexpr const char* kPlayerOneColorHex = "6DB6F0";
    static constexpr const char* kPlayerTwoColorHex = "F07F6D";
    static constexpr float kCameraTintTime = 0.25f;
    static constexpr float kResultDelay = 2;

    // The live instance, set when the component is enabled.
    static inline engine::Ref<GameManagerNineMen> Instances;

    NineMensMorris::Game Game;
    NineMensMorris::MoveState MoveState = NineMensMorris::MoveState::MoveStone;
    // The person's move while it waits for a removal tap.
    std::optional<MoveNineMen> currentMove;
    // Played against the computer; set when the count-down ends.
    bool playWithBot = false;
    // Its background is tinted with the colour of the side to move.
    engine::Ref<engine::Camera> camera;
    // The sounds of a person's move and of a taken stone.
    engine::Ref<engine::AudioSource> move, eat;
    // The side to move at the last frame.
    int previousPlayer = -1;
    // The end has been reported to the hub.
    bool gameOverCalled = false;

    void OnEnable() override;
    void Update() override;

    // Starts the person's move from `from` (-1: the hand) to `to`: applied at once, or held for
    // the removal tap when it closes a mill that can take a stone.
    void MoveStone(int from, int to);
    // The removal of the held move, then the move itself.
    void RemoveStone(int boardPos);
    // Applies the held move to the game and waits for the next one.
    void ExecuteCurrentMove();

    // Whether taps on the board count now (the hub's game is playing and this one not over).
    bool AcceptsTaps() const;

    // "RRGGBB" (a leading '#' allowed) as an opaque colour; malformed text logs and gives white.
    static engine::Color HexToColor(const std::string& hex);

private:
    void OnCountdownEnded();
    void TintCamera(const char* hex);

    bool countdownStarted_ = false;
    engine::TweenPtr cameraTint_;
};

}  // namespace MultiplayerGames::NineMensMorris
