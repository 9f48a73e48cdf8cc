#pragma once
// Camel race's rules without a board: running time spent in whole frames, the progress score,
// the bob, the launcher's cool-down and halves, and who is past the line.
#include <optional>

namespace MultiplayerGames::CamelRace {

inline constexpr float kCamelSpeed = 0.5f;   // units a second while a camel has time
inline constexpr float kCoolDown = 1;        // the least time between two shots
inline constexpr float kBallSpeed = 3;
inline constexpr float kCatchDistance = 0.1f;  // a ball this near a hole's centre drops in
inline constexpr float kShrinkTime = 0.2f;
inline constexpr float kResultDelay = 1;
inline constexpr int kMaxScore = 20;
inline constexpr int kBallPool = 40;         // more than can roll at once: one comes back after 20 s

// Spends one frame of `time` when at least a frame is left: whether the camel runs this frame.
bool SpendFrame(float& time, float frame);

// The progress score: the whole part of 20.5 x the fraction run, 0 to 20.
int ProgressScore(float x, float startX, float finishX);

// The camel's y at a fraction `p` of the course: six humps 0.2 high over it.
float BobY(float baseY, float p);

// A shot may leave when more than the cool-down has passed since the last one.
inline bool CanShoot(float now, float lastShoot, float coolDown = kCoolDown) { return now - lastShoot >= coolDown; }

// A screen point belongs to red's launcher above half the height, to blue's otherwise.
inline bool InLaunchersHalf(float y, float screenHeight, bool isPlayer2) { return (y > screenHeight / 2) == isPlayer2; }

// The winner once a camel is past the line: false for blue (who wins a tie), true for red.
std::optional<bool> PastTheLine(float blueX, float redX, float finishX);

}  // namespace MultiplayerGames::CamelRace
