/*
 * Keeps the duel as flags, counts and timestamps that a caller advances step by step. Tap just
 * accepts or refuses and stamps the time; the dodge flag is raised by BeginDodge and lowered by
 * EndDodge, and ResolveSlap reads it at the landing moment. A hit changes nothing there, so
 * LandHit must follow to score it, and the turn stays with the attacker.
 */
#include "games/arcade/hand_slap/rules/SlapRules.h"

#include "engine/core/Random.h"

namespace BriskoGames::HandSlap {

TapAction SlapDuel::Tap(Side side, float now) {
    const bool blue = side == Side::Blue;
    float& last = blue ? blueLastTimeMove : redLastTimeMove;
    if (Attacking(side)) {
        // Slaps and dodges share one timestamp per side, so a side that has just dodged must still
        // wait out the delay before its first slap.
        if (!(now > last + delayTime)) return TapAction::None;
        last = now;
        return TapAction::Slap;
    }
    const bool dodging = blue ? isBlueDodge : isRedDodge;
    const bool hit = blue ? isHitBlue : isHitRed;
    const int remain = blue ? remainBlueDodgeCount : remainRedDodgeCount;
    if (dodging || hit || remain <= 0 || !(now - last > delayTime)) return TapAction::None;
    last = now;
    return TapAction::Dodge;
}

int SlapDuel::BeginDodge(Side side, int dotCount) {
    int& remain = side == Side::Blue ? remainBlueDodgeCount : remainRedDodgeCount;
    int marked = -1;
    // With 4 dots and 4 dodges left, the first dodge marks dot 3 and the fourth dot 0; after that
    // the count stays at 0.
    if (remain - 1 >= 0 && remain - 1 < dotCount) {
        remain -= 1;
        marked = remain;
    }
    (side == Side::Blue ? isBlueDodge : isRedDodge) = true;
    return marked;
}

void SlapDuel::EndDodge(Side side) { (side == Side::Blue ? isBlueDodge : isRedDodge) = false; }

SlapOutcome SlapDuel::ResolveSlap(Side attacker) {
    const bool blue = attacker == Side::Blue;
    if (blue ? isRedDodge : isBlueDodge) {
        turnBlue = !blue;
        (blue ? remainRedDodgeCount : remainBlueDodgeCount) = kDodges;
        return SlapOutcome::Passed;
    }
    return SlapOutcome::Hit;
}

void SlapDuel::LandHit(Side defender) {
    const bool blue = defender == Side::Blue;
    (blue ? isHitBlue : isHitRed) = true;
    (blue ? redScore : blueScore) += 1;
    (blue ? remainBlueDodgeCount : remainRedDodgeCount) = kDodges;
}

void SlapDuel::EndHit(Side defender) { (defender == Side::Blue ? isHitBlue : isHitRed) = false; }

int SlapDuel::NextEffect(int last, int count) {
    // one effect (or none) could never differ from itself: the draw would not end
    if (count < 2) return 0;
    int r = 0;
    while (r == last) r = engine::Random::Range(0, count);
    return r;
}

std::optional<Side> SlapDuel::Winner() const {
    if (blueScore >= kWinningScore) return Side::Blue;
    if (redScore >= kWinningScore) return Side::Red;
    return std::nullopt;
}

}  // namespace BriskoGames::HandSlap
