#pragma once
// The coin-knocking game's rules as plain functions: the camera, the quadrants, who knocks by
// itself, the knock and its reward, the leader and the roll.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace BriskoGames::RodarAroz {

inline constexpr int kSeats = 4;

// Half the view's height: (27 * height / width, in whole pixels) / 2; 1080 x 1920 gives 24.
float OrthographicSize(int width, int height);

// The seats the computer plays: from the people's number up to 3 (none for four people or an
// unknown number).
std::vector<int> ComputerSeats(int playerNumber);

// The seat a screen point (pixels, origin bottom-left) knocks for: the quadrant around
// `centre`, seat 0 bottom-left, 1 top-left, 2 bottom-right, 3 top-right, only seats that
// people hold; -1 on a centre line or in a computer's quadrant.
int SeatAt(engine::Vector2 point, engine::Vector2 centre, int playerNumber);

// A knock counts when the seat is not stunned and its reload has passed since the last one.
bool CanKnock(bool stunned, float now, float lastKnock, float reload);
// The knock takes the coin only after a roll has stopped and before anybody took it; otherwise
// it stuns.
inline bool KnockTakes(bool rolling, bool rewardAvailable) { return !rolling && rewardAvailable; }

// A score never drops below 0.
inline float AddReward(float score, float reward) { return score + reward < 0 ? 0 : score + reward; }

// The leader after `scorer` took a coin: the highest score, following the changing leader from
// seat 0 up; a tie with the scorer goes to the scorer.
int Leader(const std::array<float, kSeats>& scores, int playerWin, int scorer);

// "+3" for a reward above 0, else the reward itself ("-5", "0"); floats as the game shows them
// ("2.5", no fixed decimals).
std::string RewardText(float reward);
std::string ScoreText(float score);

// Flicker steps of a roll: ceil(randomTime / randomDelayTime), 0 for no time.
int RollSteps(float randomTime, float randomDelayTime);

// A picture other than `current` (any picture when `current` is none, or the only one).
int NextPicture(int current, int count);

}  // namespace BriskoGames::RodarAroz
