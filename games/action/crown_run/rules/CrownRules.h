#pragma once
// Crown run's rules without a scene: the speed in effect, the crown's cool-down between two
// changes of hands, the score as whole seconds held, and the computer's walk along its chain
// of waypoints one index at a time.
namespace MultiplayerGames::CrownRun {

inline constexpr float kBaseSpeed = 3;
inline constexpr float kComputerFactor = 0.8f;
inline constexpr float kWaterFactor = 0.5f;
inline constexpr float kCrownFactor = 0.66f;
inline constexpr float kTakeCoolDown = 0.25f;
inline constexpr int kWinScore = 30;

class CrownRules {
public:
    static float Speed(float velocity, bool inWater, bool hasCrown) {
        return velocity * (inWater ? kWaterFactor : 1) * (hasCrown ? kCrownFactor : 1);
    }
    // Strictly more than the cool-down since the last pick-up or drop.
    static bool CoolDownPassed(float now, float lastTake, float coolDown = kTakeCoolDown) { return now - lastTake > coolDown; }
    // The points shown for `held` seconds held over the game.
    static int Points(float held);

    // The computer's waypoint choice once it has reached its waypoint (or is wandering about its
    // goal): one index towards the goal, or, when wandering, first back onto the chain. Returns
    // whether the index changed (the computer then stands still for that frame).
    struct Walk {
        int currentIndex = -1;
        int finalIndex = -1;
        bool wanderingAround = false;
    };
    static bool Advance(Walk& walk);
};

}  // namespace MultiplayerGames::CrownRun
