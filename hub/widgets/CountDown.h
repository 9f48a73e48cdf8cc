#pragma once
// The count-down that opens a game. Usage, once the scene has set up:
//   UICountDown::StartCountdown([] { GameManager::StartGame(true); });
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace MultiplayerGames {

class UICountDown : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "UI/PlayingScene/CountDown";
    // One picture of the count-down: it grows over the first quarter of `visibleTime`, stays
    // opaque to its half, fades out by its end; the next step starts after `time`.
    struct CounterDefinition {
        engine::SpritePtr sprite;
        float time = 1;  // seconds of game time on this step
        float visibleTime = 0.7f;
    };
    std::vector<CounterDefinition> counterDefinitions;

    // Spawns the count-down template and runs its steps on the scene scheduler, then `after`.
    // Without the template nothing happens (and `after` never runs); a scene change drops it.
    static void StartCountdown(std::function<void()> after);
    // The steps of this count-down object, then `after`, then the object is destroyed.
    engine::Routine CountDown(std::function<void()> after);

    // Stamps the game timer: the time played is measured from here.
    void Awake() override;
    // Forgets the cached template (tests).
    static void ResetCache();

private:
    bool counterLooked_ = false;
    engine::Ref<engine::Transform> counter_;  // turned and scaled
    engine::Ref<engine::Image> counterImage_;
};

}  // namespace MultiplayerGames
