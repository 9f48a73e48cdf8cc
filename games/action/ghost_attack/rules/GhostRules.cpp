/*
 * Pure functions over slot numbers, with no scene objects and no stored state. MachineSlots holds
 * the one table of who steers what, and PersonSlots reads the people's slots from it, so the two
 * cannot disagree. WinFor accepts whatever slot SoleHuman reports, including its -1.
 */
#include "games/action/ghost_attack/rules/GhostRules.h"

namespace MultiplayerGames::GhostAttack {

std::optional<std::array<bool, kSlots>> MachineSlots(LevelMode mode) {
    switch (mode) {
        case LevelMode::VS_COMPUTER: return std::array<bool, kSlots>{false, true, true, true, true};
        case LevelMode::TWO_PLAYER: return std::array<bool, kSlots>{false, false, true, true, true};
        // the third person takes PLAYER_4's figure; PLAYER_3's is the computer's
        case LevelMode::THREE_PLAYER: return std::array<bool, kSlots>{false, false, true, false, true};
        case LevelMode::FOUR_PLAYER: return std::array<bool, kSlots>{false, false, false, false, true};
        default: return std::nullopt;
    }
}

bool SwapsSecondAndFourth(LevelMode mode) { return mode == LevelMode::TWO_PLAYER; }

std::vector<int> PersonSlots(LevelMode mode) {
    std::vector<int> slots;
    // A mode without a table gives an empty list, the same as a mode with no people.
    if (const auto machine = MachineSlots(mode))
        for (int s = 0; s < kSlots; ++s)
            if (!(*machine)[static_cast<size_t>(s)]) slots.push_back(s);
    return slots;
}

int NearestPrey(const std::vector<std::optional<engine::Vector2>>& prey, engine::Vector2 from, std::vector<int>* found) {
    float best = kTargetRange;
    int index = 0;
    // With five slots this checks 0 to 3. The size is cast to int first, so an empty list ends the
    // loop at once and gives 0.
    for (int s = 0; s + 1 < static_cast<int>(prey.size()); ++s) {
        if (!prey[static_cast<size_t>(s)]) continue;
        const float d = engine::Vector2::Distance(*prey[static_cast<size_t>(s)], from);
        // The comparison is strict: a tie keeps the lower slot, and prey at exactly kTargetRange
        // is ignored. Distances 40, 60, 25 put 0 and 2 in `found` and return 2.
        if (d < best) {
            best = d;
            index = s;
            if (found) found->push_back(s);
        }
    }
    return index;
}

std::optional<int> SoleHuman(const std::vector<bool>& isHuman) {
    int first = -1;
    for (int s = 0; s < static_cast<int>(isHuman.size()); ++s) {
        if (!isHuman[static_cast<size_t>(s)]) continue;
        if (first >= 0) return std::nullopt;
        first = s;
    }
    return first;
}

int NthHuman(const std::vector<bool>& isHuman, int r) {
    // r counts down only at human slots. For {false, true, true} and r = 1, slot 1 lowers r to 0
    // and slot 2 is returned.
    for (int s = 0; s < static_cast<int>(isHuman.size()); ++s)
        if (isHuman[static_cast<size_t>(s)] && r-- == 0) return s;
    return -1;
}

std::optional<Win> WinFor(int slot) {
    // Turns away both -1 and the ghost's slot 4 before the slot is used as a seat and an index.
    if (slot < 0 || slot >= kSeats) return std::nullopt;
    Win w{static_cast<Player>(slot), {0, 0, 0, 0}};
    w.scores[static_cast<size_t>(slot)] = 1;
    return w;
}

}  // namespace MultiplayerGames::GhostAttack
