#pragma once
// A person's racket: the finger that begins on it drags it, kept in its own half; two fingers
// drive the two rackets at once, and the mouse stands in for a finger when no touch is down.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace MultiplayerGames::Pickleball {

class BallPickleball;

// A racket's swing: its local turn to 45, 120 and back to 90 degrees, 0.1 s each; then `done`.
void RacketSwing(engine::Transform* t, std::function<void()> done);

class PlayerPickleBall : public engine::Component {
public:
    static constexpr int kNoFinger = -1;
    static constexpr int kMouseFinger = -2;
    static constexpr float kTouchDepth = 10;

    bool isBluePlayer = false;
    int controllingFingerId = kNoFinger;
    engine::Vector3 offset;
    engine::Ref<engine::Camera> mainCamera;
    float screenHalfHeight = 0;
    engine::Ref<BallPickleball> ballPickleball;
    // Where the seat's action key presses (SeatKeys): on the racket while no finger holds it, kept
    // still while one does, since a moved point lifts the key's finger.
    engine::Ref<engine::Transform> keyGrip;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    // Gives the other side a point for each of this racket's kitchens it stands in.
    void HandleCollideWithNonVolleyArea();
    void HandleAnimPickleballRacket();
    static bool IsTouchingRacket(const engine::Transform* racket, engine::Vector3 touch);
    engine::Vector3 ClampPosition(engine::Vector3 p) const;
    void CancelAllInteractions() { controllingFingerId = kNoFinger; }

private:
    void Pointer(int finger, int phase, engine::Vector2 screen);
};

}  // namespace MultiplayerGames::Pickleball
