#pragma once
// One point of the board: its joined points, the image of the piece standing on it, and its
// button, which hands the tap to the controller.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

namespace MultiplayerGames::HareAndHounds {

class HareHoundsController;

class PosHareHound : public engine::Component {
public:
    std::vector<engine::Ref<PosHareHound>> listPos;
    engine::Ref<engine::Image> img;
    engine::Ref<HareHoundsController> controller;

    // The point's button.
    void OnClick();
    void Start() override;
};

}  // namespace MultiplayerGames::HareAndHounds
