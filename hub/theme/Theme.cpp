/*
 * Turns a seat into its colour or its name through one switch each, using the live Theme only for
 * colours.
 */
#include "hub/theme/Theme.h"

namespace MultiplayerGames {

engine::Color Theme::GetColor(Player p) {
    // Looked up at each call, so a colour fetched earlier does not follow a later Theme.
    Theme* t = instance.get();
    switch (p) {
        case Player::PLAYER_1: return t ? t->player1Color : PLAYER1_COLOR;
        case Player::PLAYER_2: return t ? t->player2Color : PLAYER2_COLOR;
        case Player::PLAYER_3: return t ? t->player3Color : PLAYER3_COLOR;
        case Player::PLAYER_4: return t ? t->player4Color : PLAYER4_COLOR;
        default: return WHITE;
    }
}

std::string Theme::GetPlayerName(Player player) {
    switch (player) {
        case Player::PLAYER_2: return "red";
        case Player::PLAYER_3: return "yellow";
        case Player::PLAYER_4: return "green";
        default: return "blue";
    }
}

}  // namespace MultiplayerGames
