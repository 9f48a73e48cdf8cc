#pragma once
// The fishing rules that need no scene: the line's cycle, the hook's swing, where a finger casts
// and which fish bites.
#include <optional>

namespace MultiplayerGames::Fishing {

inline constexpr int kWinScore = 30;
inline constexpr float kMaxLine = 5;     // units the line runs out at most
inline constexpr float kPulledIn = -2;   // where a reel-in ends and the fish are landed
inline constexpr float kThrowingSpeed = 4;
inline constexpr float kPullingSpeed = 5;
// The side strips that never cast, as a share of the screen's width (220 pixels on a phone 1080
// wide), so they keep their width on any screen.
inline constexpr float kStripShare = 220.f / 1080.f;

enum class LineState { ROTATING = 0, THROWING = 1, PULLING = 2, RESTORING = 3 };

// One frame of the line: its state and length after `dt` with the finger down or not, and what
// happened on the way.
struct LineStep {
    LineState state = LineState::ROTATING;
    float holderY = 0;
    bool cast = false;    // the finger went down at rest: the line runs out
    bool reeling = false; // the line turned back, at its end or on the finger's lift
    bool landed = false;  // the reel-in reached its end: the hooked fish come out
};
LineStep StepLine(LineState state, float holderY, float dt, bool touching, float throwingSpeed = kThrowingSpeed,
                  float pullingSpeed = kPullingSpeed);

// The hook's swing in degrees at swing time `t`: amplitude × cos(t × w + phi).
float SwingAngle(float t, float amplitude, float w, float phi);

// Whether a finger at screen pixels (x, y), y up, casts for blue (`isRed` false: below half the
// height) or red (at or above it), clear of both side strips.
bool CastsAt(float x, float y, float width, float height, bool isRed);

// Whether a fish that takes `fishBait` bites a hook baited with `hookBait`.
bool Bites(int fishBait, int hookBait, bool alreadyBitten);

// The winner once a side has reached 30: blue (false) or red (true); blue when both have.
std::optional<bool> RedWins(int p1Score, int p2Score);

}  // namespace MultiplayerGames::Fishing
