/*
 * Works out the head's wrap, the body's places, the round's outcome, the fade waits and the tile
 * pattern from plain values, with CrashFlags as the only state kept between calls.
 */
#include "games/action/snake/rules/SnakeRules.h"

#include <string>

namespace MultiplayerGames::Snake {

engine::Vector3 NextHeadPosition(engine::Vector3 position, engine::Vector3 step, float sW, float sH) {
    const engine::Vector3 next = position + step;
    const bool outside = next.x < -sW / 2 || next.x > sW / 2 || next.y < -sH / 2 || next.y > sH / 2;
    // In an arena 10 wide, a head at x 4.9 stepping 0.2 would reach 5.1, so it goes to -4.9 + 0.2
    // = -4.7. Both coordinates are mirrored, whichever edge was passed.
    return outside ? position * -1.f + step : next;
}

void WalkBody(const Trail& trail, engine::Vector3 head, float distance, std::span<engine::Vector3> nodes) {
    engine::Vector3 anchor = head;
    int i = 1;
    const int count = trail.Count();
    for (engine::Vector3& node : nodes) {
        if (i < count) {
            float sum = 0;
            while (sum < distance && i < count) {
                // Each distance is measured from the anchor, not from the previous sample. With
                // samples 0.4 apart on a straight trail and distance 1, the sum goes 0.4, then
                // 1.2, and the node lands 0.8 from its anchor.
                sum += (trail.PeekLatestBackwardsAt(i) - anchor).magnitude();
                ++i;
            }
            node = trail.PeekLatestBackwardsAt(i - 1);
            anchor = node;
        } else {
            node = anchor;
        }
    }
}

void CrashFlags::ReportCrash(const std::string& tag) {
    if (tag == "Player1") snake1Alive = false;
    if (tag == "Player2") snake2Alive = false;
}

RoundOutcome CrashFlags::Read() {
    const RoundOutcome outcome = snake1Alive && snake2Alive ? RoundOutcome::Undecided
                                 : snake1Alive              ? RoundOutcome::Snake1Won
                                 : snake2Alive              ? RoundOutcome::Snake2Won
                                                            : RoundOutcome::Draw;
    snake1Alive = snake2Alive = true;
    return outcome;
}

std::vector<float> DissolveWaits(int count) {
    std::vector<float> waits;
    if (count < 2) return waits;
    waits.push_back(0);
    // A count of 4 gives 0, 0.25 and 0.5, one wait for each of the three body nodes.
    for (int k = 1; k < count - 1; ++k) waits.push_back(static_cast<float>(k) / static_cast<float>(count));
    return waits;
}

// Adding 15, a multiple of 3, keeps the sum positive for negative columns without shifting the
// pattern. Row 0 runs 0, 1, 2 and row 1 runs 2, 0, 1.
int TileIndex(int c, int r) { return ((c % 3) - (r % 2) + 15) % 3; }

}  // namespace MultiplayerGames::Snake
