#pragma once
// Archery's rules without a scene: the mirrored target layout, the round's end, the pass score,
// the bow's angle under a finger and the computer's aim by difficulty.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace MultiplayerGames::Archery {

inline constexpr int kPassScore = 20;
inline constexpr int kAimPoolSize = 30;       // more than the 17 targets a round can hold
inline constexpr float kArrowSpeed = 20;
inline constexpr float kArrowLife = 10;       // a shot arrow is destroyed this long after it leaves
inline constexpr float kRoundEndDelay = 1;
inline constexpr float kFirstRoundDelay = 0.001f;
inline constexpr float kReadyDelay = 0.1f;    // from a round's set-up to the bows taking arrows
inline constexpr float kLayOnTime = 0.3f;     // an arrow onto the bow, and drawn or relaxed
inline constexpr float kReleaseTime = 0.1f;
inline constexpr float kTurnBackTime = 0.5f;  // the bow back to straight after a shot
inline constexpr float kReloadDelay = 0.5f;
inline constexpr float kResultDelay = 1;
inline constexpr float kSpinTime = 2;         // the targets' half turn
inline constexpr float kSpinChance = 0.95f;

// The draws a layout makes: uniform reals and integers (both ends inclusive).
struct LayoutDraws {
    std::function<float(float lo, float hi)> real;
    std::function<int(int lo, int hi)> integer;
};

// The accepted points of one quadrant and whether the centre holds a target too.
struct TargetLayout {
    std::vector<engine::Vector2> points;
    bool centre = false;
    // Every target's place: the centre first when there is one, then each point in all four
    // quadrants (-x,-y), (-x,y), (x,-y), (x,y).
    std::vector<engine::Vector2> Positions() const;
};

// 2 to 4 points drawn in [s/2, wW/3 - 0.6 s], each at least 1.1 s from those before it within
// nine draws or dropped; a centre target when every point is 1.1 s from the centre.
TargetLayout DrawLayout(float wW, float s, const LayoutDraws& draws);

// The game's end after a round: nothing (a new round) while both are below `passScore`; else the
// winner (false: blue, true: red), or a draw as an empty winner.
struct RoundResult {
    bool over = false;
    std::optional<bool> redWins;
};
RoundResult ResultAfterRound(int blueScore, int redScore, int passScore = kPassScore);

// A round is spent when neither side has an arrow left to shoot.
inline bool ArrowsSpent(int rem1, int rem2) { return (rem1 > rem2 ? rem1 : rem2) <= 0; }

// The finger zones: red's the top fifth of the screen, blue's the bottom fifth (y up).
bool InBowZone(float y, float screenHeight, bool isPlayer2);

// The bow's angle under a finger at x: -90 at the left edge, 0 in the middle, 90 at the right,
// mirrored and turned half round for red. Beyond the screen's edges it stays at the edge's.
float BowAngle(float x, float screenWidth, bool isPlayer2);

// The computer's aim: the angle's spread either side and the aiming time's divisor.
enum class Difficulty { EASY, MEDIUM, HARD };
struct AimRow {
    float spread;
    float timeDivisor;
};
AimRow AimFor(Difficulty d);
inline constexpr float kAimTimeMin = 2, kAimTimeMax = 3;
inline constexpr float kAimClamp = 45;
inline constexpr float kTurnFactorMin = 0.7f, kTurnFactorMax = 1.3f;

}  // namespace MultiplayerGames::Archery
