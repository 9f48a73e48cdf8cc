#pragma once
// The crown: it changes hands at most once every 0.25 s of game time, and swings with its halo
// pulsing while it lies free.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace MultiplayerGames::CrownRun {

class CrownController : public engine::Component {
public:
    static constexpr float kSwing = 18;
    static constexpr float kSwingSeconds = 0.8f;
    static constexpr float kHaloAlpha = 0.6f, kHaloScale = 0.9f, kHaloSeconds = 1;

    engine::Ref<engine::Transform> crown, halo;
    engine::Ref<engine::AudioSource> popSound;
    bool taken = false;
    float lastTake = -10000;
    float takeCoolDown = 0.25f;
    bool animating = false;

    void Awake() override;
    void Start() override;

    bool Take();
    bool Drop();
    void StartAnimating();
    void StopAnimating();

private:
    bool started_ = false;
};

}  // namespace MultiplayerGames::CrownRun
