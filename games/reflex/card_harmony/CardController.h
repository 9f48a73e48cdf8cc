#pragma once
// One card on the table: its slot and picture, and its flips about the vertical axis (face up at
// 0 degrees, face down at 180, where the picture's back shows).
#include "engine/core/Component.h"

namespace MultiplayerGames::CardHarmony {

class CardController : public engine::Component {
public:
    static constexpr float kStepSeconds = 0.15f;
    static constexpr float kPopScale = 0.85f;
    static constexpr float kRestScale = 0.65f;

    int index = -1;
    int type = 0;

    void FlipUp() { Flip(0); }
    void FlipDown() { Flip(180); }
    // The deal's turn to face down at `z` degrees about the table's axis, over `seconds`.
    void TurnTo(float z, float seconds);
    bool faceUp() const { return yAngle_ < 90; }
    float zAngle() const { return zAngle_; }

private:
    void Flip(float y);
    void Apply();
    float yAngle_ = 180;
    float zAngle_ = 0;
};

}  // namespace MultiplayerGames::CardHarmony
