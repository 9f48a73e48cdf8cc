#pragma once
// An arm: driven by one finger (id 0 to 14; arm 0 also by the mouse) or by the computer. It grabs
// the coin under its point, drags it by its grip and is drawn from the point to the coin, blue
// when it pulls down, red when it pulls up; a free arm is invisible.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace MultiplayerGames::PiggyFight {

class CoinController;

class ArmController : public engine::Component {
public:
    static constexpr float kArmLength = 4.5f;  // the arm picture's length at scale 1
    static constexpr float kRedrawDistance = 0.2f;
    static constexpr float kTouchDepth = 10;
    static constexpr int kHintLayer = 8;

    engine::SpritePtr redArm, redHand, blueArm, blueHand, redFinger, blueFinger;
    int fingerID = -1;
    engine::Ref<engine::Transform> arm, hand, finger;
    engine::Ref<CoinController> followee;
    engine::Ref<engine::SpriteRenderer> armSR, handSR, fingerSR;
    engine::Vector3 delta;

    void Start() override;
    void Update() override;

    // This arm's point on the screen, if it has one now.
    bool GetTouch(engine::Vector2& screen) const;
    void LetGo(bool callOutToPuller);
    void MachineMoves();
    bool IsMachine() const { return fingerID < 0; }
    bool Holding() const;

private:
    void Draw(engine::Vector3 p, engine::Vector3 grip);
    void Grab(engine::Vector3 p);
};

}  // namespace MultiplayerGames::PiggyFight
