#pragma once
// Plays the computer's side: when it is to move, a search runs as a task on the worker pool; the
// main thread polls for its answer once per frame and glides the stone there.
//
// The task gets a copy of the live game made on the main thread and shares only a small state
// with this component (the lock and the answer), so a search still running when the game ends or
// the scene closes finishes on its copy and its answer is dropped.
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "games/board/nine_mens_morris/rules/AI.h"
#include "games/board/nine_mens_morris/rules/Game.h"

namespace engine {
class GameObject;
}

namespace MultiplayerGames::NineMensMorris {

class Board;
class GameManagerNineMen;

class AIBehaviour : public engine::Component {
public:
    enum class State { WaitForTurn = 0, WaitForResult = 1, ApplyMove = 2 };
    static constexpr float kGlideTime = 0.5f;

    // What a search shares with the component that started it.
    struct Search {
        std::mutex locker;
        std::optional<MoveNineMen> move;
        bool finished = false;
    };

    // The side the computer plays.
    int player = 2;
    State state = State::WaitForTurn;
    engine::Ref<NineMensMorris::Board> board;
    engine::Ref<GameManagerNineMen> gameManager;
    // The computer's stones still in hand, in the scene's order.
    std::deque<engine::Ref<engine::GameObject>> stones;
    // The budget of each search, and where its clock comes from (null: the steady clock). Tests
    // set both; the game keeps five seconds.
    int timeLimit = AI::kDefaultTimeLimit;
    std::function<AI::Clock()> makeClock;

    void Start() override;
    void Update() override;

    // Whether the running search has answered.
    bool ResultAvailable() const;
    // Starts the search of the live game's position as a background task.
    void CalculateMove();
    // Glides the answer's stone to its point, then plays the move.
    engine::Routine ApplyMove();

    // The search under way or last answered (tests).
    const std::shared_ptr<Search>& search() const { return search_; }

private:
    std::shared_ptr<Search> search_;
};

}  // namespace MultiplayerGames::NineMensMorris
