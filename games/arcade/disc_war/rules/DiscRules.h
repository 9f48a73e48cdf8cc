#pragma once
// The disc-flicking duel's rules without a scene: the shot, the aiming arrow, the gate crossing,
// the disc count and its winner, the clock's text, who reacts to a touch, and the computer's pick.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace BriskoGames::DiscWar {

inline constexpr int kDiscs = 10;
// Seats as the hub numbers them.
inline constexpr int kBlueSeat = 0, kRedSeat = 1;

// A joystick direction counts as none below this squared length.
inline bool IsZero(engine::Vector2 v) { return v.sqrMagnitude() < 1e-10f; }
// Letting go flings the disc against the last pull: -pull x force.
inline engine::Vector2 ShotVelocity(engine::Vector2 lastPull, float force) { return lastPull * -force; }
// The arrow points where the disc will fly, at least 0.7 long.
float ArrowAngle(engine::Vector2 pull);
float ArrowScale(engine::Vector2 pull);

enum class Crossing { None, ToRed, ToBlue };
// A disc leaving the gate changes side only when it left on the other side: a blue disc above
// the wall becomes red, a red one below becomes blue.
Crossing CrossingOf(float worldY, bool isBlue);

// The discs on each side (5 and 5 at the start, always 10 together) and the last crossing.
struct DiscCount {
    int blueScore = 5, redScore = 5;
    bool lastHitScoreIsBlue = true;
    // A disc arrived on blue's side (or red's); true when that ends the game (10 or 0).
    bool Arrive(bool onBlue);
    // Fewer discs wins; a tie goes to the side that sent the last disc over (red when nothing
    // crossed). Returns the seat.
    int Winner() const;
};

// "1:5" for 65 s: minutes and seconds without leading zeros.
std::string ClockText(int seconds);

// Of a touching pair only the disc of the larger object id shows the spark, and not while its
// spark is showing.
inline bool ReactsToContact(int ownId, int otherId, bool sparkShowing) { return ownId > otherId && !sparkShowing; }

// Against the computer only blue's discs carry a joystick; two people keep all ten.
inline bool JoystickShown(bool isBlue, bool playerWithPlayer) { return playerWithPlayer || isBlue; }

struct BotDisc {
    bool isBlue = false;
    engine::Vector2 position;
    float speed = 0;
};
// The computer's disc: the red disc slower than `slowerThan` nearest to the gate (an earlier one
// keeps a tie); -1 when none.
int BotPick(const std::vector<BotDisc>& discs, engine::Vector2 hole, float slowerThan);
// Its shot: toward the gate at `force` (none when already on it).
engine::Vector2 BotShot(engine::Vector2 from, engine::Vector2 hole, float force);

}  // namespace BriskoGames::DiscWar
