#pragma once
// A water ripple of the frog games: drifts back and forth along its right axis and breathes in
// and out, each at its own random pace. Decoration only.
#include "engine/core/Component.h"

namespace MultiplayerGames::FrogsCommon {

class Wave : public engine::Component {
public:
    static constexpr float kMaxDrift = 3;      // units either way along the right axis
    static constexpr float kMinPeriod = 3;     // seconds of one drift or breath, from ...
    static constexpr float kMaxPeriod = 6;     // ... to
    static constexpr float kBreathScale = 0.9f;

    void Start() override;
};

}  // namespace MultiplayerGames::FrogsCommon
