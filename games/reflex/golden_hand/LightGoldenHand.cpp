/*
 * Start launches one endless coroutine that turns this object's own transform; Swing gives the
 * order of sweeps and pauses, and Rotate does a single sweep over many frames.
 */
#include "games/reflex/golden_hand/LightGoldenHand.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace MultiplayerGames {

void LightGoldenHand::Start() {
    StartCoroutine([this]() -> engine::Routine { co_await Swing(); });
}

engine::Routine LightGoldenHand::Swing() {
    // the routine ends with the component, so `this` holds while it runs
    while (true) {
        co_await Rotate(startRotation, endRotation);
        co_await engine::WaitForSeconds{delayBetweenRotations};
        co_await Rotate(endRotation, startRotation);
        co_await engine::WaitForSeconds{delayBetweenRotations};
    }
}

engine::Routine LightGoldenHand::Rotate(float a, float b) {
    const engine::Quaternion from = engine::Quaternion::Euler(0, 0, a);
    const engine::Quaternion to = engine::Quaternion::Euler(0, 0, b);
    float t = 0;
    while (t < 1) {
        // At the default speed of 0.5 a sweep takes 2 s. The speed must be above 0, or t never
        // reaches 1 and the loop does not end.
        t += engine::Time::deltaTime * rotationSpeed;
        // The last step may carry t past 1, say from 0.995 to 1.003; the clamp keeps the light
        // from overshooting b.
        transform()->SetRotation(engine::Quaternion::Lerp(from, to, std::min(t, 1.f)));
        co_await engine::NextFrame{};
    }
}

}  // namespace MultiplayerGames
