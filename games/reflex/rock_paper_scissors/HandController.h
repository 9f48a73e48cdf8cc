#pragma once
// One seat's big reveal hand: it shows a fist while the seat chooses, then grows, reaches out
// towards the middle, opens into the seat's sign and draws back. A seat that chose nothing has
// its hand greyed out.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace MultiplayerGames::RockPaperScissors {

class HandController : public engine::Component {
public:
    static constexpr float kGrowScale = 1.2f;
    static constexpr float kGrowSeconds = 0.4f;
    static constexpr float kReach = 1;
    static constexpr float kReachSeconds = 0.8f;
    static constexpr float kShowSeconds = 2.2f;
    static constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 0.7f};

    engine::SpritePtr R, P, S;

    void Awake() override;

    void Animate(int selection);
    void ChangeSprite(int selection);
    void GreyOut();
    void Whiten();
    void ActivateParticle();

    engine::SpriteRenderer* hand() const { return hand_.get(); }
    engine::ParticleSystem* particles() const { return particles_.get(); }

private:
    engine::Ref<engine::SpriteRenderer> hand_;
    engine::Ref<engine::ParticleSystem> particles_;
    engine::Vector3 home_;
};

}  // namespace MultiplayerGames::RockPaperScissors
