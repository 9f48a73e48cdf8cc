#pragma once
// One seat's four direction buttons and its figure. A seat picks once per round; the computer
// presses the same buttons from code.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace MultiplayerGames {

class UiControlDontLook : public engine::Component {
public:
    static constexpr const char* kStand = "Stand";
    enum Pose { kPoseUp = 0, kPoseRight = 1, kPoseLeft = 2, kPoseDown = 3, kPoseStand = 4 };
    enum ButtonIndex { kLeft = 0, kRight = 1, kUp = 2, kDown = 3 };

    engine::Ref<engine::Image> playerTarget;
    std::vector<engine::SpritePtr> statePlayer;                // up, right, left, down, standing
    std::vector<engine::Ref<engine::Button>> stateButtonControl;  // Left, Right, Up, Down
    std::string dirChoosing = kStand;
    engine::SpritePtr chooseSprite, defaultSprite, disableSprite;
    float timeClick = 0;
    // A pick at the timer's first instant has timeClick 0 too: this says a pick was made.
    bool picked = false;

    void Start() override;

    void OnClickLeft();
    void OnClickRight();
    void OnClickUp();
    void OnClickDown();
    void HandleChooseButton(int index);
    void HandleStateIdle();
    void EnableButton();
    void RandomAction();

private:
    void Pick(const char* logLine, int pose, const char* dir, int index);
    void SetPose(int pose);
};

}  // namespace MultiplayerGames
