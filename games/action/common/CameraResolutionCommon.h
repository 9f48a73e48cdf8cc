#pragma once
// Sizes the scene's orthographic camera from the screen's shape once, when the scene starts: a
// wide screen (height below 1.6 widths) takes a fixed factor, a tall one the scene's `ratio`;
// the pickleball court keeps its own factors.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
}

namespace MultiplayerGames {

class CameraResolutionCommon : public engine::Component {
public:
    float ratio = 0;
    engine::Ref<engine::Camera> camera;
    bool isTrafficGame = false;
    bool isPickleball = false;

    // The orthographic size for a screen `aspect` (height / width) high.
    static float SizeFor(float aspect, float ratio, bool isTrafficGame, bool isPickleball);

    void Start() override;
};

}  // namespace MultiplayerGames
