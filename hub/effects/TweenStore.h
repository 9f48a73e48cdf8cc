#pragma once
// The arcade set's value animations: one static call starts one tween on its target. The action
// runs once when the tween completes; a killed tween never completes. Some calls keep the
// arcade's own ways on purpose (the games rely on them): DShakePosition never snaps, always
// fades out and drops its action; ShakeCamera takes strength before duration; DFillAmount always
// empties the image.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace engine

namespace BriskoGames {

class TweenStore : public engine::Component {
public:
    using Action = std::function<void()>;

    static void DMove(engine::Transform* transform, engine::Vector3 position, float duration,
                      engine::Ease ease = engine::Ease::OutQuad, Action action = nullptr);
    static void DLocalMove(engine::Transform* transform, engine::Vector3 position, float duration,
                           engine::Ease ease = engine::Ease::OutQuad, Action action = nullptr);
    static void DScale(engine::Transform* transform, engine::Vector3 scaleTo, float duration,
                       engine::Ease ease = engine::Ease::OutQuad, Action action = nullptr);
    static void DFadeText(engine::Text* text, float fadeTo, float duration, float delay = 0,
                          engine::Ease ease = engine::Ease::OutQuad, Action action = nullptr);
    static void DFadeSpriteRenderer(engine::SpriteRenderer* sprite, float fadeTo, float duration, float delay = 0,
                                    engine::Ease ease = engine::Ease::OutQuad, Action action = nullptr);
    static void DFadeImage(engine::Image* image, float fadeTo, float duration, float delay = 0, int loop = 1,
                           engine::LoopType loopType = engine::LoopType::Restart,
                           engine::Ease ease = engine::Ease::OutQuad, Action action = nullptr);
    // `snapping`, `fadeout` and `action` are accepted and not used.
    static void DShakePosition(engine::Transform* transform, float duration, float strength, int vibrato,
                               float randomness, bool snapping = false, bool fadeout = true, Action action = nullptr);
    // Down to 0, whatever the image's fill is now.
    static void DFillAmount(engine::Image* image, float duration, engine::Ease ease = engine::Ease::Linear,
                            Action action = nullptr);
    static void ShakeCamera(engine::Transform* transform, float strength, float duration, int vibrato,
                            float randomness, engine::Ease ease = engine::Ease::OutQuad);
    // Stops the transform's tweens where they are, without completing them.
    static void DKill(engine::Transform* transform);
};

}  // namespace BriskoGames
