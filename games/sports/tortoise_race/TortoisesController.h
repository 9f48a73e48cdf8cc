#pragma once
// The tortoise race level manager: taps that push each tortoise by where its bar's marker is,
// the pushes fading, the leash, the scores to 40, the bars speeding up and the camera following.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics2d/Physics2D.h"
#include "games/sports/tortoise_race/rules/TortoiseRules.h"

namespace engine {
class Animator;
}

namespace MultiplayerGames::TortoiseRace {

class PowerBarUI;

class TortoisesController : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> player1RB, player2RB;
    engine::Ref<engine::Transform> mainCameraTransform;
    float sW = 0;
    float maxDistance = 0;
    engine::Vector3 posP1, posP2;
    engine::Ref<PowerBarUI> powerBar1, powerBar2;
    engine::Ref<engine::Animator> animator1, animator2;
    float player1X = 0, player2X = 0;
    float cameraX = 0;
    float w = kStartW;
    float phi1 = 0, phi2 = 0;
    float amplitude = kAmplitude;
    float cPlayer1Velocity = 0, cPlayer2Velocity = 0;
    float coolDown = kCoolDown;
    TapClock player1Touch, player2Touch;

    void Start() override;
    void Update() override;

    void SpeedUp(bool player1);
    void ProcessTouch(float x, float y);
    void ProcessMovement();
    void LeverageW();
    void UpdateUI();
    void MachineMoves();

private:
    bool VsComputer() const;
};

}  // namespace MultiplayerGames::TortoiseRace
