#pragma once
// The air hockey level manager: the score to 5, the face-offs and the goals' points.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/effects/LineRenderer.h"
#include "engine/physics2d/Physics2D.h"
#include "framework/base/UBehavior.h"

namespace MultiplayerGames::AirHockey {

class MalletController;

class AirHockeyLevelManager : public Orvex::UBehavior<AirHockeyLevelManager> {
public:
    static constexpr float kResultDelay = 1.0f;

    engine::Ref<engine::Transform> blueShield, redShield, ball;
    engine::Ref<MalletController> player1Mallet, player2Mallet;
    engine::Vector3 bSPosition, rSPosition, bPosition;
    engine::Ref<engine::Rigidbody2D> rball;
    engine::Ref<engine::TrailRenderer> tball;
    int player1Score = 0, player2Score = 0;
    bool player1Initializing = true;  // the next face-off is blue's
    bool matchActivated = true;       // cleared by a face-off until a touch is seen after it

    void Start() override;
    // The face-off: mallets and puck on their spots, the count-down, then the strike.
    void Reset();
    // A goal's point: `isRedGoal` scores for blue.
    void Hit(bool isRedGoal);
};

}  // namespace MultiplayerGames::AirHockey
