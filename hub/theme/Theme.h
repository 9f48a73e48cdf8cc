#pragma once
// The colours and names of the four seats. A scene may carry a Theme to set its own colours;
// without one the constants below apply.
#include <string>

#include "engine/core/Math.h"
#include "framework/base/UBehavior.h"
#include "hub/game/types/GameTypes.h"

namespace MultiplayerGames {

class Theme : public Orvex::UBehavior<Theme> {
public:
    static constexpr engine::Color PLAYER1_COLOR{0.427f, 0.714f, 0.941f, 1};   // 6DB6F0, blue
    static constexpr engine::Color PLAYER2_COLOR{0.941f, 0.498f, 0.427f, 1};   // F07F6D, red
    static constexpr engine::Color PLAYER3_COLOR{1, 0.9821f, 0.1745f, 1};      // yellow
    static constexpr engine::Color PLAYER4_COLOR{0.4455f, 0.9058f, 0.345f, 1}; // green
    static constexpr engine::Color WHITE{1, 1, 1, 1};

    engine::Color player1Color = PLAYER1_COLOR;
    engine::Color player2Color = PLAYER2_COLOR;
    engine::Color player3Color = PLAYER3_COLOR;
    engine::Color player4Color = PLAYER4_COLOR;

    // The live instance's colour of seat `p`, else the constant; white for PLAYER_5 and any
    // value that is no seat.
    static engine::Color GetColor(Player p);
    static engine::Color GetPlayer1Color() { return GetColor(Player::PLAYER_1); }
    static engine::Color GetPlayer2Color() { return GetColor(Player::PLAYER_2); }
    static engine::Color GetPlayer3Color() { return GetColor(Player::PLAYER_3); }
    static engine::Color GetPlayer4Color() { return GetColor(Player::PLAYER_4); }
    // "blue", "red", "yellow", "green"; "blue" for any value that is no seat.
    static std::string GetPlayerName(Player player);
};

}  // namespace MultiplayerGames
