/*
 * Plain functions of their arguments, with no state between calls, so a caller keeps the swing and
 * the shot times itself.
 */
#include "games/action/zombies/rules/ZombieRules.h"

#include <algorithm>

namespace MultiplayerGames::Zombies {

Swing StepSwing(Swing s, float dt, float limit, float speed) {
    s.z += s.dir * speed * dt;
    // The direction is set, not flipped, so a short frame that leaves z still past the limit
    // cannot turn it outward again. At 49 with dt 0.02, z becomes 52 unclamped, then 49.
    if (s.z > limit)
        s.dir = -1;
    else if (s.z < -limit)
        s.dir = 1;
    return s;
}

float Charge(float held) { return std::min(held, kMaxCharge); }
float DrawBackY(float charge) { return charge * -kDrawBack / kMaxCharge; }
float ShotSpeed(float charge) { return kFullSpeed * charge / kMaxCharge; }

bool Frozen(float now, float lastShot) { return now - lastShot < kFreeze; }
bool CanFire(float now, float lastShot) { return now - lastShot > kFreeze; }

bool ReachedWall(bool redZombie, float y) { return redZombie ? y < -kWallLine : y > kWallLine; }

int LowerHealth(int health) { return std::max(health - 1, 0); }

std::optional<Player> WinnerOf(int p1Health, int p2Health) {
    if (p1Health > 0 && p2Health > 0) return std::nullopt;
    return p1Health <= 0 ? Player::PLAYER_2 : Player::PLAYER_1;
}

}  // namespace MultiplayerGames::Zombies
