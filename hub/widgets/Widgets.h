#pragma once
// Shared in-game widgets: the opening count-down, the seat score labels and the round timer.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "framework/base/UBehavior.h"
#include "hub/game/types/GameTypes.h"
#include "hub/widgets/WidgetLabel.h"

namespace engine {
class Sprite;
}

namespace MultiplayerGames {

// The count-down that opens a game. Usage, once the scene has set up:
//   UICountDown::StartCountdown([] { GameManager::StartGame(true); });
class UICountDown : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "UI/PlayingScene/CountDown";
    struct CounterDefinition {
        std::shared_ptr<engine::Sprite> sprite;
        float time = 1;           // seconds of game time on this step
        float visibleTime = 0.7f;
    };
    std::vector<CounterDefinition> counterDefinitions;

    // Spawns the count-down template and runs its steps on the scene scheduler, then `after`.
    // Without the template nothing happens (and `after` never runs); a scene change drops it.
    static void StartCountdown(std::function<void()> after);
    // The steps of this count-down object, then `after`, then the object is destroyed.
    engine::Routine CountDown(std::function<void()> after);

    void Awake() override;
    // Forgets the cached template (tests).
    static void ResetCache();

private:
    engine::Ref<engine::Transform> counter_;
};

// The four seat score labels, children "player1Score".."player4Score".
class UIScoreboard : public Orvex::UBehavior<UIScoreboard> {
public:
    engine::Ref<WidgetLabel> player1Score, player2Score, player3Score, player4Score;
    // Writes `score` in decimal into seat `p`'s label; any other seat or a missing label: nothing.
    void UpdateScore(Player p, int score);
    // "0" into every label that exists.
    void ResetScore();
    void Start() override;

private:
    engine::Ref<WidgetLabel>* LabelOf(Player p);
};

// The round timer label.
class UITime : public Orvex::UBehavior<UITime> {
public:
    engine::Ref<WidgetLabel> time;
    // Whole seconds, halves away from zero (9.5 -> "10", 9.4 -> "9").
    void UpdateTime(float timeRemaining);
};

}  // namespace MultiplayerGames
