#include "games/action/common/CameraResolutionCommon.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

namespace MultiplayerGames {

namespace {
// a screen this much taller than wide counts as tall
constexpr float kTallAspect = 1.6f;
constexpr float kWideFactor = 23;
constexpr float kPickleballWideFactor = 13.5f;
constexpr float kPickleballPhoneFactor = 11;
constexpr float kPhoneAspect = 16.f / 9.f;

// Equal up to rounding: within a millionth of the larger, or next to nothing near zero.
bool Approximately(float a, float b) {
    return std::fabs(b - a) <
           std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::denorm_min());
}
}  // namespace

float CameraResolutionCommon::SizeFor(float aspect, float ratio, bool isTrafficGame, bool isPickleball) {
    float k;
    if (aspect < kTallAspect) k = isTrafficGame ? ratio : isPickleball ? kPickleballWideFactor : kWideFactor;
    else k = isPickleball && Approximately(kPhoneAspect, aspect) ? kPickleballPhoneFactor : ratio;
    return aspect * k;
}

void CameraResolutionCommon::Start() {
    camera = gameObject()->GetComponent<engine::Camera>();
    const float aspect = static_cast<float>(engine::Screen::height) / static_cast<float>(std::max(1, engine::Screen::width));
    engine::Log::Info("CameraResolutionCommon: aspect " + std::to_string(aspect));
    if (camera) camera->orthographicSize = SizeFor(aspect, ratio, isTrafficGame, isPickleball);
}

}  // namespace MultiplayerGames
