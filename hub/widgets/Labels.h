#pragma once
// The score labels of the four seats, the round timer label and the penalty shoot-out counters.
// Labels hold nothing but what these write, since games read the scores back.
#include "engine/core/Object.h"
#include "framework/base/UBehavior.h"
#include "hub/game/types/GameTypes.h"

namespace engine {
class Text;
}

namespace MultiplayerGames {

// The four seat score labels, children "player1Score".."player4Score" (a text on or under each),
// found and reset to "0" one frame after the board starts.
class UIScoreboard : public Orvex::UBehavior<UIScoreboard> {
public:
    engine::Ref<engine::Text> player1Score, player2Score, player3Score, player4Score;
    // Writes `score` in decimal into seat `p`'s label; any other seat or a missing label: nothing.
    void UpdateScore(Player p, int score);
    // "0" into every label that exists.
    void ResetScore();
    void Start() override;

private:
    engine::Ref<engine::Text>* LabelOf(Player p);
};

// The round timer label.
class UITime : public Orvex::UBehavior<UITime> {
public:
    engine::Ref<engine::Text> time;
    // Whole seconds, halves away from zero (9.5 -> "10", 9.4 -> "9").
    void UpdateTime(float timeRemaining);
};

// The kicks each side has left in a penalty shoot-out.
class UIShootout : public Orvex::UBehavior<UIShootout> {
public:
    static constexpr int kKicks = 5;
    static constexpr const char* kPrefix = "Shootout: ";
    engine::Ref<engine::Text> shootoutTxtBlue, shootoutTxtRed;
    int shootoutBlue = kKicks;
    int shootoutRed = kKicks;

    // One kick fewer for that side (0 wraps to 4) and "Shootout: <n>" into its label.
    void UpdateShootoutBlue();
    void UpdateShootoutRed();
    // Both sides back to 5 kicks; the labels keep their text.
    void OnEnable() override;
};

}  // namespace MultiplayerGames
