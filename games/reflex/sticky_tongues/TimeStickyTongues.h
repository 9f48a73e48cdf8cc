#pragma once
// The wave clock of sticky tongues: a 3 s lead, then the wave's seconds count down on the label
// and the bar; wave 1 hands over to wave 2 (30 s), wave 2 ends the game. It counts in game time
// from the scene's creation, whatever the count-down does.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace MultiplayerGames::StickyTongues {

class TimeStickyTongues : public engine::Component {
public:
    static inline engine::Ref<TimeStickyTongues> Instances;
    static constexpr int kSecondWaveLength = 30;

    int timeInAWave = 30;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Image> fillTimeImage;
    int countTurn = 0;
    bool isEndGame = false;

    void Awake() override;
    engine::Routine TimeCollapse();
    // The image's fill runs down to 0 over `duration`, then `action` (when given).
    static void DFillAmount(engine::Image* image, float duration, engine::Ease ease, std::function<void()> action);

private:
    void Show(int remaining);
};

}  // namespace MultiplayerGames::StickyTongues
