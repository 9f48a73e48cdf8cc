#pragma once
// One hippo: a touch on its half of the screen makes it lunge along its up axis and back; while
// its mouth is open (the first 0.3 s) it eats every ball it touches. Its body is kinematic and
// moved through the physics, so it pushes the balls it does not eat.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace engine {
class AudioSource;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace MultiplayerGames::HappyHippos {

class HippoController : public engine::Component {
public:
    static constexpr float kLungeLength = 1.7f;

    engine::Ref<engine::AudioSource> popSound, waterSound;
    engine::SpritePtr aggressiveSprite, normalSprite;
    engine::Ref<engine::SpriteRenderer> spriteRenderer, animRenderer;
    bool isPlayer2 = false;
    bool isMachineControlled = false;
    engine::Color white{1, 1, 1, 1};
    engine::Color transparentWhite{1, 1, 1, 0};
    engine::Vector3 orgPos, destPos;
    bool collecting = false;
    bool animating = false;

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    void Animate();
    // The computer's lunge, then the next one 0.5 to 1.5 s of game time later.
    void MachineMoves();
    void PopScoreUp(engine::Vector3 position, const std::string& poolName);

    // Whether a screen point belongs to this hippo's half: the top hippo's when y lies above
    // half the screen height, the bottom one's otherwise (the middle line included).
    bool OnMyHalf(engine::Vector2 screen) const;

private:
    engine::Ref<engine::Rigidbody2D> body_;
};

}  // namespace MultiplayerGames::HappyHippos
