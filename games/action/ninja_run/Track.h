#pragma once
// The camera that follows the leading runner and the spinning shurikens.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace MultiplayerGames::NinjaRun {

class CameraController : public engine::Component {
public:
    engine::Ref<engine::Transform> character;  // the runners' parent
    float x = 0;

    void LateUpdate() override;
};

class ShurikenController : public engine::Component {
public:
    void Start() override;
};

}  // namespace MultiplayerGames::NinjaRun
