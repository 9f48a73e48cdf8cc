/*
 * Works out one step or one verdict of the fishing game from the arguments alone, keeping nothing
 * between calls. StepLine drives the cycle ROTATING, THROWING, PULLING, RESTORING and back,
 * changing state at most once per call, so the caller has to feed the returned state and length
 * into the next call. The other functions are independent tests and formulas.
 */
#include "games/action/fishing/rules/FishingRules.h"

#include <cmath>

namespace MultiplayerGames::Fishing {

LineStep StepLine(LineState state, float holderY, float dt, bool touching, float throwingSpeed, float pullingSpeed) {
    LineStep s{state, holderY};
    switch (state) {
        case LineState::ROTATING:
            if (touching) {
                s.state = LineState::THROWING;
                s.cast = true;
            }
            break;
        case LineState::THROWING:
            s.holderY += throwingSpeed * dt;
            // With 4.9 units out, a dt of 0.05 and a speed of 4 the length becomes 5.1, so it is
            // cut to 5 and the line turns back even under a held finger.
            if (s.holderY > kMaxLine) {
                s.holderY = kMaxLine;
                s.state = LineState::PULLING;
                s.reeling = true;
            }
            if (s.state == LineState::THROWING && !touching) {
                s.state = LineState::PULLING;
                s.reeling = true;
            }
            break;
        case LineState::PULLING:
            s.holderY -= pullingSpeed * dt;
            if (s.holderY < kPulledIn) {
                s.holderY = kPulledIn;
                s.state = LineState::RESTORING;
                s.landed = true;
            }
            break;
        case LineState::RESTORING:
            s.holderY += pullingSpeed * dt;
            if (s.holderY > 0) {
                s.holderY = 0;
                s.state = LineState::ROTATING;
            }
            break;
    }
    return s;
}

float SwingAngle(float t, float amplitude, float w, float phi) { return amplitude * std::cos(t * w + phi); }

bool CastsAt(float x, float y, float width, float height, bool isRed) {
    const float strip = width * kStripShare;
    // On a screen 1080 wide x has to lie between 220 and 860; the edges of the strips do not cast.
    if (!(x > strip && x < width - strip)) return false;
    return isRed ? y >= height / 2 : y < height / 2;
}

bool Bites(int fishBait, int hookBait, bool alreadyBitten) { return !alreadyBitten && fishBait == hookBait; }

std::optional<bool> RedWins(int p1Score, int p2Score) {
    if (p1Score >= kWinScore) return false;
    if (p2Score >= kWinScore) return true;
    return std::nullopt;
}

}  // namespace MultiplayerGames::Fishing
