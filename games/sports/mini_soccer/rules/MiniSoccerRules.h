#pragma once
// Mini soccer's rules without a pitch: whose goal a trigger is, the winner at 3, a figure's
// heading as it runs, the ball's knock and the computer's target.
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace MultiplayerGames::MiniSoccer {

inline constexpr int kWinScore = 3;
inline constexpr float kFigureSpeed = 1.5f;        // units a second, a person's and the computer's
inline constexpr float kKnockMin = 4, kKnockMax = 6.25f;  // the ball's speed off a figure
inline constexpr float kStickDeadZone = 0.01f;      // a joystick pushed less reads as let go
inline constexpr float kMachineAbove = 1;           // the computer gets this far above the ball

enum class Side { Blue, Red };

// The side whose goal a trigger named `name` is: "1" in it is blue's (the bottom one), else "2"
// red's; any other name is nobody's.
std::optional<Side> GoalOf(const std::string& name);

// The winner with these goals: red's 3 is looked at first.
std::optional<Side> Winner(int p1Score, int p2Score);

// The figure's angle about the view axis (degrees) running along `direction`, from its angle at
// kick-off `startAngle`: the start taken in [0, 360), plus 90, plus the direction's angle from +x.
float Heading(float startAngle, engine::Vector2 direction);

// The unit direction (zero for one not longer than 0.00001).
engine::Vector2 UnitOrZero(engine::Vector2 direction);

// The ball's velocity off a figure at `figure`: away from it at `speed`.
engine::Vector2 KnockVelocity(engine::Vector2 figure, engine::Vector2 ball, float speed);

// Where the computer's figure heads: the ball when it is lower on the screen than the figure,
// else the point kMachineAbove above it, so it gets behind the ball before pushing it down.
engine::Vector2 MachineTarget(engine::Vector2 ball, engine::Vector2 figure);

}  // namespace MultiplayerGames::MiniSoccer
