#pragma once
// The shoot-out without a pitch: the blocks of five kicks and the decisions after every ten, the
// kicker's and the keeper's swipes, and the computer's kick and dive.
#include <optional>

#include "engine/core/Math.h"

namespace MultiplayerGames::Penalty {

inline constexpr int kBlockKicks = 5;      // a side kicks this many in a row
inline constexpr int kDecisionKicks = 10;  // the scores are compared after every this many
inline constexpr float kBallSpeed = 12;    // a kick's speed, units a second
inline constexpr float kSwipeTime = 0.1f;  // a swipe held this long acts on where it is
inline constexpr float kMiddleAngle = 10;  // a kick this close to straight ahead (degrees) goes in the middle
inline constexpr float kKickerZone = 0.4f; // the kicker's share of the screen, from the kicker's end
inline constexpr float kKeeperZone = 0.6f; // the keeper's zone starts this far from the kicker's end
inline constexpr float kMissSpeed = 1;     // a kicked ball slower than this has missed
inline constexpr float kViewShare = 0.55f; // a ball further out than this share of the view has missed
inline constexpr float kKickTimeout = 5;   // a kick not resolved in this long has missed
inline constexpr float kNeverKicked = 1000000;

enum class Side { Blue, Red };
enum class Kick { Left, Middle, Right };

// Where the shoot-out stands: kicks started, whose block it is, the goals.
struct ShootOut {
    int roundCount = 0;
    bool isPlayer2sTurn = true;  // flipped by the first kick, which is blue's
    int p1Score = 0, p2Score = 0;

    // Starts the next kick; true when it opens a block (the kicking side changed).
    bool NextKick();
    // The kick's result for the kicking side; a side's win once ten, twenty ... kicks are in and
    // the scores differ.
    std::optional<Side> Report(bool goal);
};

// The direction of a kick swiped from `from` to `to` (screen pixels).
Kick KickDirection(engine::Vector2 from, engine::Vector2 to);

// A swipe in progress, the kicker's or the keeper's.
struct Swipe {
    bool touching = false;
    float touchTime = 0;
    engine::Vector2 touchPos;
};

// The screen point as the side that kicks sees it: red's turned half round.
engine::Vector2 AsKickerSees(engine::Vector2 screen, bool redKicks, float screenWidth, float screenHeight);

// The kicker's finger at `point` (already as the kicker sees it) at time `now`: a kick once the
// swipe is long enough or old enough, else nothing.
std::optional<Kick> KickerTouch(Swipe& swipe, engine::Vector2 point, float now, float screenWidth, float screenHeight);

// The keeper's finger: a dive left or right once it has moved far enough across, the middle while
// it stays longer, else nothing.
std::optional<Kick> KeeperTouch(Swipe& swipe, engine::Vector2 point, float now, float screenWidth, float screenHeight);

// The computer's kick from two uniform draws in [0, 1]: a corner when `corner` is below 0.8, the
// left one when `side` is below 0.5; else the middle.
Kick ComputerKick(float corner, float side);

// The computer keeper's answer to `kick` from two uniform draws in [0, 1]: to a corner kick half
// the time that side, else the other (the middle only when the second draw is exactly 1); to the
// middle half the time the middle, else a side.
Kick ComputerDive(Kick kick, float first, float second);

// Whether a kicked ball has missed: too slow, out of the view (`viewWidth` x `viewHeight` about
// the centre) or too long on its way.
bool KickMissed(float speed, engine::Vector2 at, float viewWidth, float viewHeight, float sinceKick);

}  // namespace MultiplayerGames::Penalty
