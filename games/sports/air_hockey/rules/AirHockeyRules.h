#pragma once
// Air hockey's rules without a rink: who a goal scores for, the alternating face-off spot, the
// still and the lost puck, the halves of the screen and the computer's choice of move.
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace MultiplayerGames::AirHockey {

inline constexpr int kWinScore = 5;
inline constexpr float kPointDelay = 2;        // a goal counts this long after the puck went in
inline constexpr float kStillMove = 0.005f;    // a puck moving less in a frame is still
inline constexpr float kStillTime = 3;         // a puck still this long is faced off again
inline constexpr float kLostMargin = 1;        // beyond the view by this much the puck is lost
inline constexpr float kStrikeTime = 0.2f;     // the face-off side's mallet reaches the puck in this
inline constexpr float kNeverMoved = -1000000; // the still clock before the puck first moves

// Blue scores in red's goal "Player2Goal", red in blue's "Player1Goal"; any other name: nobody.
std::optional<bool> BlueScoresIn(const std::string& goalName);

// The puck's face-off spot: blue's `bPosition`, red's its mirror through the centre.
engine::Vector3 FaceOffSpot(bool player1Initializing, engine::Vector3 bPosition);

// The still-puck clock: a frame's movement in, whether the puck is to be faced off again out.
struct StillPuck {
    float freezingTime = kNeverMoved;
    bool Step(float moved, float dt);
};

// Whether the puck lies more than kLostMargin beyond the view (`viewWidth` x `viewHeight` about
// the centre).
bool PuckLost(engine::Vector2 p, float viewWidth, float viewHeight);

// Red's half of the screen: above half its height in whole pixels; the middle line is blue's.
bool OnRedHalf(engine::Vector2 screen, int screenHeight);

// A screen point as a world point of a view `viewWidth` x `viewHeight` centred on the origin.
engine::Vector2 TouchTarget(engine::Vector2 screen, int screenWidth, int screenHeight, float viewWidth, float viewHeight);

// The computer's mallet: guard while the puck is deep in blue's half or behind the mallet,
// go for it in red's half, else wait.
enum class MachineMove { Defend, Attack, Wait };
MachineMove ChooseMachineMove(float puckY, float malletY);

}  // namespace MultiplayerGames::AirHockey
