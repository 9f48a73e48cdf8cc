/*
 * Runs a timed round and declares its winner from the seats' scores. Start launches two coroutines
 * side by side: InstantiatePlayers wakes the runners and later shows the joysticks, while
 * TimeCount waits, counts down and calls EndGame. They meet in hasEnded, which keeps late
 * joysticks hidden and lets the result be declared once. AddScore fills the array that EndGame
 * reads.
 */
#include "games/reflex/color_change/ColorChangeManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Widgets.h"
#include "games/reflex/color_change/Runners.h"
#include "hub/effects/TweenStore.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::ColorChange {

namespace {
int PeopleFor(LevelMode mode) {
    switch (mode) {
        case LevelMode::VS_COMPUTER: return 1;
        case LevelMode::TWO_PLAYER: return 2;
        case LevelMode::THREE_PLAYER: return 3;
        case LevelMode::FOUR_PLAYER: return 4;
        default: return 0;
    }
}
}  // namespace

void ColorChangeManager::Awake() { Instances = this; }

// The seats and widgets are set by the scene after the component is added, so the game starts
// here rather than in Awake.
void ColorChangeManager::Start() {
    // Must come before the coroutines start, as InstantiatePlayers takes its seating from this
    // number.
    playerNumber = PeopleFor(GameManager::levelMode);
    UICountDown::StartCountdown([] { GameManager::StartGame(true); });
    StartCoroutine(InstantiatePlayers());
    StartCoroutine(TimeCount());
}

// Wakes the runners of `seats` and has the game's end stop each of them.
template <typename Runner>
void ColorChangeManager::Activate(const std::array<engine::Ref<engine::GameObject>, kSeats>& runners, const std::vector<int>& seats) {
    for (int seat : seats) {
        engine::GameObject* go = runners[static_cast<size_t>(seat)].get();
        if (!go) continue;
        go->SetActive(true);
        // The action holds a Ref and tests it when it runs, since the runner may be gone by the
        // end of the game.
        engine::Ref<Runner> runner(go->GetComponent<Runner>());
        endGameEvent.emplace_back([runner] {
            if (runner) runner->StopEndGame();
        });
    }
}

engine::Routine ColorChangeManager::InstantiatePlayers() {
    const ColorChangeRules::Seating seating = ColorChangeRules::SeatsFor(playerNumber);
    if (seating.humans.empty()) co_return;
    Activate<PlayerColorChange>(players, seating.humans);
    Activate<AIColorChange>(bots, seating.bots);
    co_await engine::WaitForSeconds{startIn};
    shownJoysticks_ = seating.humans;
    // The round may end during the wait; without this test the sticks would come up after
    // TimeCount has hidden them.
    if (hasEnded) co_return;
    for (int seat : shownJoysticks_)
        if (joysticks[static_cast<size_t>(seat)]) joysticks[static_cast<size_t>(seat)]->Show();
}

engine::Routine ColorChangeManager::TimeCount() {
    if (remainTimeLabel) remainTimeLabel->SetText(std::to_string(timeInARound));
    co_await engine::WaitForSeconds{3};
    inRound_ = true;
    if (fillCountClock) BriskoGames::TweenStore::DFillAmount(fillCountClock.get(), static_cast<float>(timeInARound), engine::Ease::Linear);
    co_await engine::WaitForSeconds{1};
    // With timeInARound at 30, the label drops to 29 four seconds after the start and to 0 at 33;
    // the next pass, at 34, ends the game, so the 0 stays up for a second.
    while (true) {
        if (timeInARound <= 0) {
            inRound_ = false;
            for (auto& stick : joysticks)
                if (stick) stick->Hide();
            EndGame();
            co_return;
        }
        --timeInARound;
        if (remainTimeLabel) remainTimeLabel->SetText(std::to_string(timeInARound));
        if (timeInARound <= 15 && fillCountClock && redClockSprite) fillCountClock->sprite = redClockSprite;
        co_await engine::WaitForSeconds{1};
    }
}

void ColorChangeManager::AddScore(int seat, int points) {
    if (seat < 0 || seat >= kSeats) return;
    engine::Log::Info("add " + std::to_string(points) + " score: " + std::to_string(seat));
    score[static_cast<size_t>(seat)] += points;
    if (scoreText[static_cast<size_t>(seat)]) scoreText[static_cast<size_t>(seat)]->SetText(std::to_string(score[static_cast<size_t>(seat)]));
}

void ColorChangeManager::EndGame() {
    if (hasEnded) return;
    // Set first, so that a call coming back from a runner returns at once. A seated runner is
    // reached through its array and again through its endGameEvent action, so StopEndGame has to
    // bear a second call.
    hasEnded = true;
    for (auto& go : players)
        if (go)
            if (auto* runner = go->GetComponent<PlayerColorChange>()) runner->StopEndGame();
    for (auto& go : bots)
        if (go)
            if (auto* bot = go->GetComponent<AIColorChange>()) bot->StopEndGame();
    for (auto& action : endGameEvent)
        if (action) action();
    // Worked out after the runners are stopped, so the scores compared are the ones declared. The
    // result is cast to Player, so the rules' numbering has to match that enum.
    const int winner = ColorChangeRules::Winner(score);
    GameManager::DeclareGamesWinner(static_cast<Player>(winner), score[0], score[1], score[2], score[3], 1, true);
}

}  // namespace MultiplayerGames::ColorChange
