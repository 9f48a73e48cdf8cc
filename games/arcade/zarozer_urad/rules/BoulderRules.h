#pragma once
// The rock-dodging survival game's rules without a scene: seats, hearts and the last runner, the
// rocks' spin, collisions and camera shakes, the launcher's pace and the field's limit.
#include <array>

#include "hub/game/types/GameTypes.h"

namespace BriskoGames::ZarozerUrad {

inline constexpr int kSeats = 4;

// Which seats' joysticks, person runners and computer runners a mode shows (seat 0's person
// runner is always there).
struct SeatsShown {
    std::array<bool, kSeats> joystick{true, false, false, false};
    std::array<bool, kSeats> person{true, false, false, false};
    std::array<bool, kSeats> computer{};
    // with two people the second joystick goes to the top-right corner
    bool secondJoystickTopRight = false;
};
SeatsShown SeatsFor(MultiplayerGames::LevelMode mode);

// A spin strictly between -300 and 300 degrees/s becomes +300.
float LaunchSpin(float drawn);

// A rock reacts to a collision once `countDownShake` has passed since its last accepted one.
inline bool AcceptsCollision(float now, float lastTimeCollision, float countDownShake) {
    return now - lastTimeCollision > countDownShake;
}
// It shakes the camera unless another rock did within the last 0.25 s.
inline bool ShakesCamera(float now, float lastTimeShake) { return now - lastTimeShake >= 0.25f; }
// The shake's strength: 1 for a big rock, 0.5 for a normal one, else 0.2.
inline float ShakeStrength(bool bigRock, bool normalRock) { return bigRock ? 1 : normalRock ? 0.5f : 0.2f; }

// The launcher's base wait shrinks by one step after each rock until it is no longer above 0.4.
inline float NextBaseWait(float c, float decrease) { return c > 0.4f ? c - decrease : c; }

// No runner passes the limit.
inline float ClampToLimit(float x, float limitX) { return x > limitX ? limitX : x; }

// Hearts by seat and the last one standing.
struct Hearts {
    std::array<int, kSeats> playerHeart{};
    int lastPeople = -1;
    // One heart off `seat`; true when the seat is out.
    bool Hit(int seat);
    // Out seats counted, `lastPeople` the highest seat still in; true once three are out.
    bool CheckWin();
};

}  // namespace BriskoGames::ZarozerUrad
