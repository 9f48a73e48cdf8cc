#pragma once
// The track's walls: four boxes just outside the view's edges, added when the scene starts.
#include "engine/core/Component.h"
#include "engine/physics2d/Physics2D.h"

namespace MultiplayerGames::RacingCars {

class BoundsController : public engine::Component {
public:
    engine::PhysicsMaterial2D material2D;
    void Start() override;
};

}  // namespace MultiplayerGames::RacingCars
