#pragma once
// The pool level manager: the turns, the scores, the wait for the balls to rest and the end the
// black ball brings.
#include <functional>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics2d/Physics2D.h"
#include "framework/base/UBehavior.h"
#include "games/sports/pool/rules/PoolRules.h"

namespace MultiplayerGames::Pool {

class WhiteBall;
class BlackBall;

class PoolLM : public Orvex::UBehavior<PoolLM>, public PoolTurn {
public:
    static constexpr float kTurnPause = 1.5f;  // after the balls rest, and before the black's end
    static constexpr float kStillSpeed = 0.1f;
    static constexpr float kWhiteStillSpeed = 0.05f;
    static constexpr float kResultDelay = 1.0f;

    engine::Prefab shadow;
    // The coloured balls' bodies, then the white ball's.
    std::vector<engine::Ref<engine::Rigidbody2D>> balls;
    engine::Ref<WhiteBall> whiteBall;
    // Watched besides `balls`: a black still rolling may yet drop, so no turn passes before it rests.
    engine::Ref<BlackBall> blackBall;
    // The seat of the last shot: the black is judged by who shot it, whenever it drops.
    bool shooterIsRed = false;
    // The black has dropped: its end is pending and no turn starts any more.
    bool blackDown = false;

    void Start() override;

    void EnterHole(bool isRed);
    void BlackBallEntersHole();
    bool AllStill() const;
    engine::Routine WaitForAllStill(std::function<void()> action);
    void Shoot();
    void NextTurn();
    void WhileBallEntersHole() { PotWhite(); }

private:
    void EndGame(bool shooter);
};

}  // namespace MultiplayerGames::Pool
