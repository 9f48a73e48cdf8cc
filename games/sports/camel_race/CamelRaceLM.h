#pragma once
// The camel race level manager: the running time the holes buy, the camels' run, the progress
// on the scoreboard and the first camel past the line.
#include "engine/core/Object.h"
#include "framework/base/UBehavior.h"

namespace MultiplayerGames::CamelRace {

class CamelRaceLM : public Orvex::UBehavior<CamelRaceLM> {
public:
    engine::Ref<engine::Transform> redCamel, blueCamel, redStick, blueStick;
    float finishX = 0;
    float startX = 0;
    float baseY1 = 0, baseY2 = 0;
    float p1Time = 0, p2Time = 0;
    float velocity = 0.5f;

    void Awake() override;
    void Start() override;
    void Update() override;

    void P1MovesForward();
    void P2MovesForward();
    int GetP1Score() const;
    int GetP2Score() const;
    void Move(float time, bool isPlayer2);

private:
    void MovesForward(engine::Transform* camel, engine::Transform* stick, float baseY);
};

}  // namespace MultiplayerGames::CamelRace
