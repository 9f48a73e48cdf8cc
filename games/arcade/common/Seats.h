#pragma once
// What every four-seat arcade game reads from the hub's mode, and the turning rule its movers
// share.
#include <array>
#include <cmath>

#include "engine/core/Math.h"
#include "hub/game/types/GameTypes.h"

namespace BriskoGames {

// People at the device for the hub's mode (seat 0 is always a person; the computer takes the
// seats nobody holds); any other mode gives `otherwise`, each game's own fallback.
inline int HumanSeats(MultiplayerGames::LevelMode mode, int otherwise) {
    switch (mode) {
        case MultiplayerGames::LevelMode::VS_COMPUTER: return 1;
        case MultiplayerGames::LevelMode::TWO_PLAYER: return 2;
        case MultiplayerGames::LevelMode::THREE_PLAYER: return 3;
        case MultiplayerGames::LevelMode::FOUR_PLAYER: return 4;
        default: return otherwise;
    }
}

// Which seats a person plays and which the computer: people take 0 / 0, 1 / 0, 1, 3 / all four
// for 1 to 4 people; any other number shows nobody.
struct SeatLayout {
    std::array<bool, 4> person{};
    std::array<bool, 4> computer{};
};
inline SeatLayout PeopleAndComputers(int playerNumber) {
    switch (playerNumber) {
        case 1: return {{true, false, false, false}, {false, true, true, true}};
        case 2: return {{true, true, false, false}, {false, false, true, true}};
        case 3: return {{true, true, false, true}, {false, false, true, false}};
        case 4: return {{true, true, true, true}, {false, false, false, false}};
        default: return {};
    }
}

// The turning factor: the normalised blend of the aim (weight 1 - f) and the current rotation
// (weight f), f clamped to 0..1, so 0 snaps to the aim.
inline engine::Quaternion TurnTowards(const engine::Quaternion& current, const engine::Quaternion& aim, float f) {
    return engine::Quaternion::Lerp(aim, current, engine::Mathf::Clamp01(f));
}

// An aim direction as the rotation about the screen axis by atan2(y, x).
inline engine::Quaternion AimRotation(engine::Vector2 direction) {
    return engine::Quaternion::Euler(0, 0, std::atan2(direction.y, direction.x) * engine::Mathf::Rad2Deg);
}

}  // namespace BriskoGames
