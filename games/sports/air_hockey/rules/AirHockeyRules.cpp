/*
 * Answers the rink's questions from plain numbers and names, keeping no state except the still
 * clock, which its caller owns.
 */
#include "games/sports/air_hockey/rules/AirHockeyRules.h"

#include <cmath>

namespace MultiplayerGames::AirHockey {

std::optional<bool> BlueScoresIn(const std::string& goalName) {
    if (goalName == "Player2Goal") return true;
    if (goalName == "Player1Goal") return false;
    return std::nullopt;
}

engine::Vector3 FaceOffSpot(bool player1Initializing, engine::Vector3 bPosition) {
    return player1Initializing ? bPosition : bPosition * -1.f;
}

// A movement of exactly kStillMove counts as moving. The clock starts far below zero, so a puck
// not yet struck calls no face-off until a first move sets it to 0.
bool StillPuck::Step(float moved, float dt) {
    if (moved >= kStillMove) {
        freezingTime = 0;
        return false;
    }
    freezingTime += dt;
    if (freezingTime <= kStillTime) return false;
    freezingTime = 0;
    return true;
}

bool PuckLost(engine::Vector2 p, float viewWidth, float viewHeight) {
    return std::fabs(p.x) > viewWidth / 2 + kLostMargin || std::fabs(p.y) > viewHeight / 2 + kLostMargin;
}

bool OnRedHalf(engine::Vector2 screen, int screenHeight) { return screen.y > static_cast<float>(screenHeight / 2); }

engine::Vector2 TouchTarget(engine::Vector2 screen, int screenWidth, int screenHeight, float viewWidth, float viewHeight) {
    const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
    if (w <= 0 || h <= 0) return {};
    // In a view 10 high, y 1440 on a screen 1920 high gives 10 * 480 / 1920 = 2.5.
    return {(screen.x - w * 0.5f) / w * viewWidth, viewHeight * (screen.y - h * 0.5f) / h};
}

MachineMove ChooseMachineMove(float puckY, float malletY) {
    // Defend is tested first, so a puck at 3 behind a mallet at 2.8 is guarded against although it
    // is in red's half.
    if (puckY < -0.25f || puckY > malletY) return MachineMove::Defend;
    if (puckY > 0) return MachineMove::Attack;
    return MachineMove::Wait;
}

}  // namespace MultiplayerGames::AirHockey
