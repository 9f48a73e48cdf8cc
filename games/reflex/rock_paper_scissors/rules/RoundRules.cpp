/*
 * Judges a round by first settling missing choices, then comparing signs around the cycle.
 */
#include "games/reflex/rock_paper_scissors/rules/RoundRules.h"

namespace MultiplayerGames::RockPaperScissors {

RoundOutcome RoundRules::Judge(int blue, int red) {
    const bool b = Chose(blue), r = Chose(red);
    if (!b && !r) return RoundOutcome::Replay;
    if (!r) return RoundOutcome::BlueWins;
    if (!b) return RoundOutcome::RedWins;
    // Next wraps, so rock beats scissors: (2 + 1) % 3 = 0.
    if (red == Next(blue)) return RoundOutcome::RedWins;
    if (blue == Next(red)) return RoundOutcome::BlueWins;
    return RoundOutcome::Replay;
}

}  // namespace MultiplayerGames::RockPaperScissors
