#pragma once
// The goal banner: it swells over the pitch and fades after every goal.
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/base/UBehavior.h"

namespace MultiplayerGames::MiniSoccer {

class UIGoalText : public Orvex::UBehavior<UIGoalText> {
public:
    static constexpr float kShowTime = 2;
    static constexpr float kFadedAlpha = 0.5f;

    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Image> image;

    void Start() override;
    void Show();
};

}  // namespace MultiplayerGames::MiniSoccer
