#pragma once
// The slap-and-dodge duel's state and rules without a scene: who attacks, which taps count, the
// dodge budget and its dots, the points, the hit effect's turn and the winner. The scene's
// routines time the slaps and dodges and call these at their moments.
#include <optional>

namespace BriskoGames::HandSlap {

enum class Side { Blue, Red };

inline constexpr int kDodges = 4;
inline constexpr int kWinningScore = 5;

// What a tap of one side starts.
enum class TapAction { None, Slap, Dodge };

// How a slap resolved at its landing moment.
enum class SlapOutcome { Passed, Hit };

struct SlapDuel {
    bool turnBlue = true;
    float delayTime = 0.4f;
    float blueLastTimeMove = 0, redLastTimeMove = 0;
    bool isRedDodge = false, isBlueDodge = false;
    bool isHitRed = false, isHitBlue = false;
    int blueScore = 0, redScore = 0;
    int remainBlueDodgeCount = kDodges, remainRedDodgeCount = kDodges;
    int lastBlueHitHandEffectIndex = 0, lastRedHitHandEffectIndex = 0;

    // The game is decided: taps and the computer stop.
    bool Over() const { return blueScore >= kWinningScore || redScore >= kWinningScore; }
    bool Attacking(Side s) const { return turnBlue == (s == Side::Blue); }

    // A person's tap at `now`: the attacker slaps once its delay has passed; the defender dodges
    // when not already dodging, not showing a hit, with a dodge left and its delay passed. An
    // accepted tap stamps the side's time.
    TapAction Tap(Side side, float now);
    // A dodge starts (a person's accepted one or the computer's, never refused): the side's count
    // drops by one while a dot is left to mark; returns the dot to mark, or -1.
    int BeginDodge(Side side, int dotCount);
    void EndDodge(Side side);
    // The attacker's slap lands: against a dodging defender the attack passes and the defender's
    // budget refills; otherwise it is a hit.
    SlapOutcome ResolveSlap(Side attacker);
    // The defender shows the hit: the attacker scores and the defender's budget refills.
    void LandHit(Side defender);
    void EndHit(Side defender);
    // The hit effect after `last` among `count`: after effect 0 a random other one, after any
    // other effect 0; with fewer than two effects always 0.
    static int NextEffect(int last, int count);
    // The winner once a side has 5 points (blue checked first).
    std::optional<Side> Winner() const;
};

// A touch in pixels (y up) is blue's when below half the screen's height (integer halving).
inline bool InBlueHalf(int y, int screenHeight) { return y < screenHeight / 2; }

}  // namespace BriskoGames::HandSlap
