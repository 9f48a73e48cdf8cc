#pragma once
// A bat: a person's goes where the finger in its half is, the computer's follows the ball along
// a roaming line; both swing when the ball comes by. The ball's controller makes the strokes.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "framework/base/MessageQueue.h"

namespace MultiplayerGames::PingPong {

class BallController;

class BatController : public engine::Component, public Orvex::IMessageReceiver {
public:
    engine::Ref<engine::Transform> ball;
    engine::Ref<BallController> ballController;
    // The bat's pictures: the swing turns them alone, so it never moves the bat's collider.
    engine::Ref<engine::Transform> look;
    bool isPlayer2 = false;
    engine::Vector3 destPos, curPos, dir;
    engine::Quaternion destRot;
    engine::TweenPtr swingTween;
    float missProbability = 0.04f;
    float missWeight = 1;
    float velocity = 4;

    void Start() override;
    void Update() override;
    void MessageArrives(const std::string& channel, const std::string& message) override;

    void PointerDown(engine::Vector2 screen);
    void Swing();
    bool IsMachineControlled() const;

private:
    void MovesUpAndDown();
    void DetermineMissWeight();
    float machineY_ = 0;
};

}  // namespace MultiplayerGames::PingPong
