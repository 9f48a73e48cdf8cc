#pragma once
// Escape's rules without a scene: who runs which seat, how the doors of the four stages are
// linked, and the teleport cooldown.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "hub/game/types/GameTypes.h"

namespace MultiplayerGames::EscapeRules {

inline constexpr int kSeats = 4;
inline constexpr int kStages = 4;
// doors 0 to 3 in a stage's first room, 4 to 7 in its second; the last stage's door 4 stands in
// the finish room
inline constexpr std::array<int, kStages> kDoors{8, 8, 8, 5};
// a runner teleported is not teleported again for this long
inline constexpr float kCooldown = 1;

struct Seats {
    int playerNumber = 0;
    std::vector<int> people;  // seats a person's runner takes, with its shown joystick
    std::vector<int> bots;    // seats a computer's runner takes
};
// The seats of `mode`; nothing for a mode without a table.
std::optional<Seats> SeatsFor(LevelMode mode);

struct Door {
    int stage = 0, index = 0;
    bool operator==(const Door&) const = default;
};
struct Links {
    // per stage and door: the door it leads to (itself when closed), and whether it is true
    std::array<std::vector<Door>, kStages> destination;
    std::array<std::vector<bool>, kStages> isTrue;
    const Door& To(Door d) const { return destination[static_cast<size_t>(d.stage)][static_cast<size_t>(d.index)]; }
};
// Links every door; `draw(lo, hi)` gives a uniform integer from lo to hi - 1.
Links SetPortal(const std::function<int(int, int)>& draw);

// Each runner's teleport cooldown, by a key of the runner's own, on an unscaled clock.
class Cooldown {
public:
    // True (and the cooldown renewed) when the runner may pass at `now`.
    bool TryPass(const void* runner, double now);
    void Clear() { readyTime_.clear(); }
    size_t size() const { return readyTime_.size(); }

private:
    std::map<const void*, double> readyTime_;
};

}  // namespace MultiplayerGames::EscapeRules
