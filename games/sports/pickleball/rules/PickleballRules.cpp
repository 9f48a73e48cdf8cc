/*
 * Decides who gains points, what a landing means and where strokes go, from values the caller
 * passes in. Stroke draws whether the ball will bounce, and Land reads that draw along with the
 * counters in the same Rally, so a Stroke has to come before the landings it governs. An empty
 * optional for a side means that nothing is decided yet.
 */
#include "games/sports/pickleball/rules/PickleballRules.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace MultiplayerGames::Pickleball {

bool SideOutScore::Update(bool blue, int score, float clock) {
    // Accepted at clock 10, an update sets scoreTime to 11.5: one at 11 is refused and changes
    // nothing, one at 11.5 passes.
    if (scoreTime > clock) return false;
    (blue ? blueScore : redScore) += score;
    isBlueKickOff = blue;
    scoreTime = clock + kScoreDebounce;
    return true;
}

bool SideOutScore::AwardRally(bool blueWins, float clock) { return Update(blueWins, blueWins == isBlueKickOff ? 1 : 0, clock); }

std::optional<bool> SideOutScore::BlueWon() const {
    // Equality is enough while a score grows by at most 1; a step from 6 to 8 would match neither
    // test.
    if (blueScore == kWinScore) return true;
    if (redScore == kWinScore) return false;
    return std::nullopt;
}

void Rally::Stroke(engine::Rng& rng) {
    countDoubleJump = 0;
    randomData = turnCount >= kLongRallyTurn ? rng.RangeInclusive(0, 1) : 1;
    isWaitingDoubleJump = randomData == 0;
}

Landing Land(Rally& rally, const std::function<std::optional<bool>()>& outCheck, bool inRedHalf) {
    Landing result;
    rally.countDoubleJump += 1;
    if (rally.countDoubleJump <= 1 && outCheck) {
        if (std::optional<bool> winner = outCheck()) {
            rally.turnCount = 0;
            result.blueWins = winner;
            result.out = true;
            return result;
        }
    }
    // A stroke drawn at turnCount 4 has randomData 1, so it still bounces after its mark brings
    // the count to 5; its second landing, countDoubleJump 2, is then the dead ball.
    if (!rally.isWaitingDoubleJump && (rally.turnCount < kLongRallyTurn || rally.randomData == 1)) {
        rally.isWaitingDoubleJump = true;
        result.bounce = true;
    }
    if ((rally.turnCount >= kLongRallyTurn && rally.randomData != 1) || rally.countDoubleJump > 1 || rally.randomData == 0) {
        rally.turnCount = 0;
        result.bounce = false;
        result.blueWins = inRedHalf;
    }
    return result;
}

std::optional<bool> OutCheck(bool inRedHalf, const std::vector<std::string>& tags) {
    if (tags.empty()) return std::nullopt;
    const char* keeps = inRedHalf ? kRedCourtTag : kBlueCourtTag;
    if (std::find(tags.begin(), tags.end(), keeps) != tags.end()) return std::nullopt;
    return !inRedHalf;
}

engine::Vector2 ServiceBoxTarget(const Box& box, bool isLeft, engine::Rng& rng) {
    const engine::Vector2 c = box.center, e = box.extents;
    const float x = isLeft ? rng.Range(c.x - e.x, c.x) : rng.Range(c.x, c.x + e.x);
    return {x, rng.Range(c.y - e.y, c.y + e.y)};
}

engine::Vector2 AreaTarget(const Box& box, engine::Rng& rng) {
    const engine::Vector2 c = box.center, e = box.extents;
    const float x = rng.Range(c.x - e.x, c.x + e.x);
    return {x, rng.Range(c.y - e.y, c.y + e.y)};
}

engine::Vector2 BounceTarget(engine::Vector2 posBall, engine::Vector2 ball, float r) {
    const engine::Vector2 d = ball - posBall;
    const float len = d.magnitude();
    // From (0, 0) through (3, 4) with r 6, u is (0.6, 0.8) and the target (6.6, 8.8); points
    // within 1e-5 give no direction, so posBall comes back without a division by zero.
    const engine::Vector2 u = len > 1e-5f ? d / len : engine::Vector2{};
    return posBall + u * (len + r);
}

int KitchenFaults(const std::vector<std::string>& names, bool blueRacket) {
    return static_cast<int>(std::count(names.begin(), names.end(), blueRacket ? kKitchenBlue : kKitchenRed));
}

bool ComputerKitchenFault(const std::vector<std::string>& names) {
    return names.size() >= 3 && std::find(names.begin(), names.end(), kKitchenRed) != names.end();
}

float ClampRacketY(float y, bool blue, float top) {
    // std::clamp needs a low bound no higher than its high one; min and max hold that even with
    // top 0, where the range shrinks to -1.5 or 1.5.
    if (blue) return std::clamp(y, std::min(-top, -kRacketMinY), -kRacketMinY);
    return std::clamp(y, kRacketMinY, std::max(kRacketMinY, top - kRacketMinY));
}

std::optional<int> ParseScore(const std::string& text) {
    size_t i = 0;
    const bool negative = !text.empty() && (text[0] == '-' || text[0] == '+');
    if (negative) i = 1;
    const size_t digits = text.size() - i;
    // Nine digits, at most 999999999, fit a 32-bit int; an empty text or a lone sign also ends
    // here, so text[0] below exists.
    if (digits == 0 || digits > 9) return std::nullopt;
    int value = 0;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return text[0] == '-' ? -value : value;
}

}  // namespace MultiplayerGames::Pickleball
