#pragma once
// The view that zooms in at the start and the four bouncy walls just outside it once it has
// settled; and the islands that drift back and forth behind the play.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace MultiplayerGames::ShipBattle {

class BoundsController : public engine::Component {
public:
    engine::Vector3 bottomleft, bottomright, topleft, topright;
    bool walled = false;

    void Start() override;
    void AddWalls();
};

class EnvController : public engine::Component {
public:
    void Start() override;
};

}  // namespace MultiplayerGames::ShipBattle
