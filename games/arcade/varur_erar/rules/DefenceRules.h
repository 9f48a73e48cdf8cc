#pragma once
// The goal defence's rules as plain code: the camera, the mirror bounce, the seat layout, the
// computer bar's target pick and steering, goals, and who wins.
#include <array>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace BriskoGames::VarurErar {

inline constexpr int kSeats = 4;
// A ball this far from the world's origin has left the arena for good.
inline constexpr float kOutOfArena = 25;

// Half the view's height: (24 * height / width, in whole pixels) / 2; 1080 x 1920 gives 21.
float OrthographicSize(int width, int height);

// The velocity after a contact: the mirror of `lastVelocity` (the one before the contact) about
// the contact normal, at `force` speed; a degenerate mirror stops the ball.
engine::Vector2 Bounce(engine::Vector2 lastVelocity, engine::Vector2 normal, float force);

// Which seats have a person's bar (people take 0 / 0, 1 / 0, 1, 3 / all); the rest have a
// computer's.
std::array<bool, kSeats> PersonSeats(int playerNumber);

// The side a computer's bar guards.
enum class Side { Left, Right, Up };

// The incoming ball a computer's bar watches: of the candidates' positions, in the order they
// are walked, those coming at the bar; the nearest along the bar's axis within 10 units, the
// walk stopping once one is nearer than 2. None when nothing qualifies (the old target stays).
std::optional<engine::Vector2> PickTarget(Side side, engine::Vector2 bar, const std::vector<engine::Vector2>& balls);

// Which way the bar's local x goes to meet `target` (+1, -1, or 0 inside the 0.4 dead zone or
// with no target seen yet).
int SteerDirection(Side side, engine::Vector2 bar, engine::Vector2 target);

// The seat that wins when the people give up: the most lives, the lowest seat on ties.
int SkipWinner(const std::array<int, kSeats>& lives);
// The skip button shows once every person's seat has no lives left.
bool SkipShown(const std::array<int, kSeats>& lives, const std::array<bool, kSeats>& people);

}  // namespace BriskoGames::VarurErar
