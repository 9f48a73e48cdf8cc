/*
 * Turns held time into whole points and moves the computer's waypoint index one step towards its
 * goal.
 */
#include "games/action/crown_run/rules/CrownRules.h"

#include <cmath>

namespace MultiplayerGames::CrownRun {

int CrownRules::Points(float held) { return held > 0 ? static_cast<int>(std::floor(held)) : 0; }

// With index 2 and goal 5 while wandering, the first call only clears the flag; the next moves to
// 3.
bool CrownRules::Advance(Walk& w) {
    if (w.currentIndex < w.finalIndex) {
        if (w.wanderingAround) {
            w.wanderingAround = false;
            return false;
        }
        ++w.currentIndex;
        return true;
    }
    if (w.currentIndex > w.finalIndex) {
        if (w.wanderingAround) {
            w.wanderingAround = false;
            return false;
        }
        --w.currentIndex;
        return true;
    }
    w.wanderingAround = true;
    return false;
}

}  // namespace MultiplayerGames::CrownRun
