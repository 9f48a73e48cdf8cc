/*
 * Holds the escape rules that need no scene: who sits where in each mode, how the doors are
 * linked, and how often a runner may teleport. SetPortal takes its random numbers from the caller,
 * so the same draws give the same links.
 */
#include "games/action/escape/rules/EscapeRules.h"

namespace MultiplayerGames::EscapeRules {

// Each entry is the player number, the people's seats and the computer's; together they fill seats
// 0 to 3 once.
std::optional<Seats> SeatsFor(LevelMode mode) {
    switch (mode) {
        case LevelMode::VS_COMPUTER: return Seats{1, {0}, {1, 2, 3}};
        case LevelMode::TWO_PLAYER: return Seats{2, {0, 1}, {2, 3}};
        // the third person takes PLAYER_4's seat; PLAYER_3's is the computer's
        case LevelMode::THREE_PLAYER: return Seats{3, {0, 1, 3}, {2}};
        case LevelMode::FOUR_PLAYER: return Seats{4, {0, 1, 2, 3}, {}};
        default: return std::nullopt;
    }
}

// Here draw(lo, hi) must leave hi out, since the results are used as indices. In a stage of eight
// doors, draws of 1 and 5 pair 0 with 1 and 4 with 5, leaving 2, 3, 6, 7.
Links SetPortal(const std::function<int(int, int)>& draw) {
    Links l;
    std::array<std::vector<bool>, kStages> linked;
    for (int s = 0; s < kStages; ++s) {
        l.destination[static_cast<size_t>(s)].assign(static_cast<size_t>(kDoors[static_cast<size_t>(s)]), Door{});
        l.isTrue[static_cast<size_t>(s)].assign(static_cast<size_t>(kDoors[static_cast<size_t>(s)]), false);
        linked[static_cast<size_t>(s)].assign(static_cast<size_t>(kDoors[static_cast<size_t>(s)]), false);
    }
    // Links run both ways, so going back through the arrival door returns a runner.
    const auto link = [&](Door p, Door q) {
        l.destination[static_cast<size_t>(p.stage)][static_cast<size_t>(p.index)] = q;
        l.destination[static_cast<size_t>(q.stage)][static_cast<size_t>(q.index)] = p;
        linked[static_cast<size_t>(p.stage)][static_cast<size_t>(p.index)] = true;
        linked[static_cast<size_t>(q.stage)][static_cast<size_t>(q.index)] = true;
    };
    // each room's door 0 (and the second room's door 4) loops to a neighbour of its room
    for (int s = 0; s < kStages; ++s) {
        link({s, 0}, {s, draw(1, 3)});
        if (s < kStages - 1) link({s, 4}, {s, draw(5, 7)});
    }
    std::array<std::vector<int>, kStages> closed;
    for (int s = 0; s < kStages; ++s)
        for (int d = 0; d < kDoors[static_cast<size_t>(s)]; ++d)
            if (!linked[static_cast<size_t>(s)][static_cast<size_t>(d)]) {
                // Pointing a door at itself marks it as still free, which the later pass tests
                // for.
                l.destination[static_cast<size_t>(s)][static_cast<size_t>(d)] = {s, d};
                closed[static_cast<size_t>(s)].push_back(d);
            }
    // the true door of each stage leads from its first room on
    for (int s = 0; s < kStages; ++s) {
        const auto& f = closed[static_cast<size_t>(s)];
        const int a = draw(0, 2);
        const int b = s < kStages - 1 ? draw(2, 4) : 2;
        // From 2, 3, 6, 7, draws of 0 and 2 join door 2 to door 6. Only door 2 is marked true, not
        // its partner.
        link({s, f[static_cast<size_t>(a)]}, {s, f[static_cast<size_t>(b)]});
        l.isTrue[static_cast<size_t>(s)][static_cast<size_t>(f[static_cast<size_t>(a)])] = true;
    }
    std::array<std::vector<int>, kStages> g;
    for (int s = 0; s < kStages; ++s)
        for (int d : closed[static_cast<size_t>(s)])
            if (l.destination[static_cast<size_t>(s)][static_cast<size_t>(d)] == Door{s, d}) g[static_cast<size_t>(s)].push_back(d);
    // a stage's second room leads on to the next stage's first
    for (int s = 0; s + 1 < kStages; ++s) link({s, g[static_cast<size_t>(s)][1]}, {s + 1, g[static_cast<size_t>(s + 1)][0]});
    return l;
}

// A refused try leaves the stored time alone, so waiting in a door does not lengthen the cooldown.
// A try at exactly the stored time passes.
bool Cooldown::TryPass(const void* runner, double now) {
    auto it = readyTime_.find(runner);
    if (it != readyTime_.end() && it->second > now) return false;
    readyTime_[runner] = now + kCooldown;
    return true;
}

}  // namespace MultiplayerGames::EscapeRules
