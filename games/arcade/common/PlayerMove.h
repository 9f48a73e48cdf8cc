#pragma once
// A walking prototype for a 3D character: the input axes walk it relative to the main camera,
// which orbits it (CameraMove); while it walks it turns towards the camera's heading. No game
// uses it yet; a scene may carry it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/CharacterController.h"

namespace BriskoGames {

class PlayerMove : public engine::Component {
public:
    engine::Ref<engine::CharacterController> Controller;
    float Speed = 4;
    engine::Ref<engine::Transform> Cam;
    bool canMove = true;
    int batchUpdate = 3;

    void Start() override;
    void Update() override;
};

}  // namespace BriskoGames
