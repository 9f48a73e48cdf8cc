#pragma once
// What the shared cell and shell need of the online sea battle's manager. While a manager is
// `active` (the online scene), cells and shells take their online path through it.
#include "games/online/sea_battle/rules/FleetRules.h"

namespace engine {
class GameObject;
}

namespace MultiplayerGames::SeaBattle {

class BulletBattleShip;

class BattleshipOnlineLink {
public:
    static inline BattleshipOnlineLink* active = nullptr;
    virtual ~BattleshipOnlineLink() = default;

    // The local player fires (at the red grid).
    virtual bool IsPlayer1sTurn() const = 0;
    // The local player may not fire now: the last shell has just landed, the last shot is not
    // acknowledged, or the opponent's fleet is not in yet.
    virtual bool LocalShotBlocked() const = 0;
    // A result is showing: nobody fires any more.
    virtual bool ShotsOver() const = 0;
    virtual bool AnyShellFlying() const = 0;
    // The shot being played came from the room, so it is not sent back.
    virtual bool PlayingReceivedShot() const = 0;
    virtual void HandleDataFireToSocket(engine::GameObject* cell) = 0;
    virtual BulletBattleShip* ShellOf(bool local) const = 0;
    // Whether a shot at `c` finds a ship: the red fleet for the local player's shots, else blue.
    virtual bool Hits(bool local, Cell c) const = 0;
    // A shot starts, its shell lands, its outcome shows (2 s after the shot).
    virtual void OnShotStarted() = 0;
    virtual void OnShellLanded(bool local) = 0;
    virtual void OnShotOutcome(bool local, bool hit) = 0;
};

}  // namespace MultiplayerGames::SeaBattle
