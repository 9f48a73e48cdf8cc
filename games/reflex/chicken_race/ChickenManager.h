#pragma once
// The touch race's chickens: a finger that touches its own half of the screen jumps, a finger
// held still boosts the jump, lifting it ends the jump. The top chicken is the computer's when
// the hub's mode is against the computer.
#include "games/reflex/chicken_race/Chicken.h"

namespace MultiplayerGames::ChickenRace {

class ChickenManager : public Chicken {
public:
    void Update() override;
    bool IsBottom() const override { return true; }
    ChickenRaceManager* Race() const override;

protected:
    // The side's numbers: the bottom chicken starts faster, the top one ramps faster.
    virtual float StartSpeed() const { return 0.4f; }
    virtual float HoldSpeedStep() const { return 0.011f; }
    virtual float LateHoldSpeedStep() const { return 0.0055f; }
    // y measured from the screen's bottom, in pixels
    virtual bool InOwnHalf(float y) const;
    void OnEnviroment() override;
    void TouchControl();

private:
    void JumpStart();
    void HoldStep();
};

class ChickenManagerTop : public ChickenManager {
public:
    float botJumpDuration = 0.5f;
    float botJumpTimer = 0;
    bool isBotJumping = false;

    void Update() override;
    bool IsBottom() const override { return false; }
    void BotControl();

protected:
    float StartSpeed() const override { return 0.1f; }
    float HoldSpeedStep() const override { return 0.02f; }
    float LateHoldSpeedStep() const override { return 0.01f; }
    bool InOwnHalf(float y) const override;
    void OnEnviroment() override {}
};

}  // namespace MultiplayerGames::ChickenRace
