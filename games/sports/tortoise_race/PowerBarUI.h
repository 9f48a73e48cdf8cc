#pragma once
// A side's power bar: its marker swings along the bar on a sine, and a counted tap flashes it
// (the middle zone too when the marker was near it).
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
class Image;
}  // namespace engine

namespace MultiplayerGames::TortoiseRace {

class PowerBarUI : public engine::Component {
public:
    float w = 0, phi = 0;
    float a = 0;
    engine::Ref<engine::RectTransform> indicator, eff, rect;
    engine::Ref<engine::Image> ieff;

    void Start() override;
    void Update() override;
    void ShowEffect();
    void UpdateSpecs(float w_, float phi_);
    // Where the marker is now, in canvas units from the bar's middle.
    float MarkerX() const;
};

}  // namespace MultiplayerGames::TortoiseRace
