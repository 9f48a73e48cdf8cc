/*
 * Runs the computer's turn as a small state machine driven from Update: wait for the turn, wait
 * for the search's answer, play it. CalculateMove hands a cloned position to a background task,
 * ResultAvailable polls the shared slot under its lock, and the ApplyMove coroutine glides the
 * stone, then updates the board and after it the rules game. Returning to WaitForTurn is the
 * coroutine's last step, so no new search begins while a move is being played.
 */
#include "games/board/nine_mens_morris/AIBehaviour.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Tasks.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "games/board/nine_mens_morris/Board.h"
#include "games/board/nine_mens_morris/GameManagerNineMen.h"
#include "games/board/nine_mens_morris/Stone.h"

namespace MultiplayerGames::NineMensMorris {

namespace {
constexpr const char* kComputerStoneName = "StoneBlack";
}

void AIBehaviour::Start() {
    if (engine::GameObject* go = engine::GameObject::Find("Board")) board = go->GetComponent<Board>();
    gameManager = GameManagerNineMen::Instances;
    for (Stone* s : engine::FindObjectsOfType<Stone>())
        if (s->name().find(kComputerStoneName) != std::string::npos) stones.emplace_back(s->gameObject());
}

bool AIBehaviour::ResultAvailable() const {
    if (!search_) return false;
    std::lock_guard lock(search_->locker);
    return search_->move.has_value();
}

void AIBehaviour::Update() {
    if (!gameManager || !board) return;
    // Stone::OnDrop can hand over the turn in the same call that starts the person's glide;
    // without the tween test the search would begin while that stone is still moving.
    if (Stone::draggingStone() || Stone::MoveTweenPlaying() || !gameManager->playWithBot) return;
    switch (state) {
        case State::WaitForTurn:
            if (gameManager->Game.CurrentPlayer == player && !gameManager->Game.IsGameOver()) {
                state = State::WaitForResult;
                CalculateMove();
            }
            break;
        case State::WaitForResult:
            if (ResultAvailable()) {
                state = State::ApplyMove;
                StartCoroutine(ApplyMove());
            }
            break;
        case State::ApplyMove:
            break;
    }
}

void AIBehaviour::CalculateMove() {
    // the task searches a copy taken now and shares only `search` with this component, so a late
    // answer after the scene has gone lands in memory the task still owns
    auto search = std::make_shared<Search>();
    search_ = search;
    auto ai = std::make_shared<AI>(engine::Random::Shared().NextU32(), makeClock ? makeClock() : AI::Clock(AI::SteadyMilliseconds));
    ai->timeLimit = timeLimit;
    engine::Tasks::Run([search, ai, position = gameManager->Game.Clone()] {
        // The long search runs before the lock is taken, so a poll from the main thread waits at
        // most for the short store below.
        std::optional<MoveNineMen> answer = ai->CalculateMove(position);
        std::lock_guard lock(search->locker);
        search->move = answer;
        search->finished = true;
    });
}

engine::Routine AIBehaviour::ApplyMove() {
    MoveNineMen m;
    {
        std::lock_guard lock(search_->locker);
        // Copied out so that the lock is not held across the frames of the glide.
        m = *search_->move;
    }
    engine::Ref<engine::GameObject> stone;
    if (m.From == -1) {
        // Refs whose object is gone are dropped until a live stone turns up or the hand is empty.
        while (!stones.empty() && !stone) {
            stone = stones.front();
            stones.pop_front();
        }
    } else {
        stone = board->Stones[static_cast<size_t>(m.From)];
    }
    if (!stone) {
        engine::Log::Error("NineMensMorris: no stone of the computer for its move to " + std::to_string(m.To));
        co_return;
    }
    const engine::Vector3 start = stone->transform()->position();
    const engine::Vector3 target = board->Positions[static_cast<size_t>(m.To)];
    const double began = engine::Time::time;
    // After 0.125 s t is 0.25, a quarter of the way. The loop ends once 0.5 s have passed, so t
    // stays below 1 and the SetPosition after the loop puts the stone exactly on its point.
    while (engine::Time::time - began < kGlideTime) {
        if (!stone) co_return;
        const float t = static_cast<float>((engine::Time::time - began) / kGlideTime);
        stone->transform()->SetPosition(engine::Vector3::Lerp(start, target, t));
        co_await engine::NextFrame{};
    }
    if (!stone || !board || !gameManager) co_return;
    stone->transform()->SetPosition(target);
    board->MoveStone(m.From, m.To, stone.get());
    if (m.Remove != -1) board->RemoveStone(m.Remove);
    gameManager->Game.Move(m);
    {
        std::lock_guard lock(search_->locker);
        search_->move.reset();
    }
    state = State::WaitForTurn;
}

}  // namespace MultiplayerGames::NineMensMorris
