/*
 * Settles who fills each seat, how fast a rock spins and who is out, working on plain values
 * without touching a scene object.
 */
#include "games/arcade/zarozer_urad/rules/BoulderRules.h"

#include <cstddef>

namespace BriskoGames::ZarozerUrad {

SeatsShown SeatsFor(MultiplayerGames::LevelMode mode) {
    using MultiplayerGames::LevelMode;
    SeatsShown s;
    switch (mode) {
        case LevelMode::VS_COMPUTER: s.computer = {false, true, true, true}; break;
        case LevelMode::TWO_PLAYER:
            s.joystick[1] = s.person[1] = true;
            s.computer = {false, false, true, true};
            s.secondJoystickTopRight = true;
            break;
        case LevelMode::THREE_PLAYER:
            s.joystick[1] = s.joystick[3] = s.person[1] = s.person[3] = true;
            s.computer[2] = true;
            break;
        case LevelMode::FOUR_PLAYER: s.joystick = s.person = {true, true, true, true}; break;
        // Any other mode keeps the defaults of SeatsShown: seat 0 alone, with no computer runners.
        default: break;
    }
    return s;
}

float LaunchSpin(float drawn) { return drawn > -300 && drawn < 300 ? 300 : drawn; }

// Hearts have no floor, so hitting a seat already at 0 leaves -1 and returns true again.
bool Hearts::Hit(int seat) {
    if (seat < 0 || seat >= kSeats) return false;
    int& h = playerHeart[static_cast<size_t>(seat)];
    --h;
    return h < 1;
}

// Hearts {0, 2, 0, -1} give three seats out and lastPeople 1.
bool Hearts::CheckWin() {
    int out = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (playerHeart[static_cast<size_t>(seat)] < 1) ++out;
        else lastPeople = seat;
    }
    return out >= 3;
}

}  // namespace BriskoGames::ZarozerUrad
