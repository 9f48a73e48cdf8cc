#pragma once
// The zombie duel without a scene: the gun's swing, the charge of a held finger and the shot's
// speed, the freeze after a shot, the walls' lines and the health that never goes below 0.
#include <optional>

#include "hub/game/types/GameTypes.h"

namespace MultiplayerGames::Zombies {

inline constexpr int kStartHealth = 20;
inline constexpr float kSwingLimit = 50;   // degrees either side
inline constexpr float kSwingSpeed = 150;  // degrees a second
inline constexpr float kMaxCharge = 0.4f;  // seconds of hold that give the full speed
inline constexpr float kDrawBack = 0.6f;   // how far a full charge draws the gun back
inline constexpr float kFullSpeed = 28;
inline constexpr float kFreeze = 1;        // seconds a gun rests after a shot
inline constexpr float kBurstSpeed = 1.5f;
inline constexpr float kBurstRadius = 1;
inline constexpr float kWallLine = 2.8f;

struct Swing {
    float z = -kSwingLimit;
    float dir = 1;
};
// One frame of the swing: on by the speed, turning back once past a limit.
Swing StepSwing(Swing s, float dt, float limit = kSwingLimit, float speed = kSwingSpeed);

// The charge of a hold of `held` seconds, and what it gives.
float Charge(float held);
float DrawBackY(float charge);
float ShotSpeed(float charge);

// The gun rests (neither swings nor starts a hold) for less than a second after a shot, and fires
// again only once more than a second has passed.
bool Frozen(float now, float lastShot);
bool CanFire(float now, float lastShot);

// A red zombie walks down to blue's wall, a blue one up to red's.
bool ReachedWall(bool redZombie, float y);

int LowerHealth(int health);
// With a side at 0: red wins when blue's health is gone, else blue.
std::optional<Player> WinnerOf(int p1Health, int p2Health);

}  // namespace MultiplayerGames::Zombies
