#pragma once
// A ship that bobs in its half while its player holds a finger there to raise its shield; the
// computer's ship raises and lowers it at random.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "framework/touch/TouchSupporter.h"

namespace engine {
class AudioSource;
class Image;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace MultiplayerGames::Asteroids {

class SpaceShipController : public engine::Component {
public:
    bool isPlayer2 = false;
    engine::Ref<engine::Transform> shield;
    engine::Ref<engine::SpriteRenderer> shieldRenderer;
    float shieldScale = 0;
    bool shielding = false;
    engine::Ref<engine::AudioSource> shieldSound;
    engine::Ref<engine::Image> blur;
    float blurA = 0;
    engine::Vector3 orgPos;
    engine::TweenPtr hitTween;

    bool IsMachineControlled() const;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void MachineMoves();
    void Click(const Orvex::TouchSupporter::TouchResultInfo& info);
    void AnimateBeingHit();

private:
    void Bob();
    void ApplySize();
    std::optional<std::string> tapKey_;
    engine::Coroutine machine_;
};

}  // namespace MultiplayerGames::Asteroids
