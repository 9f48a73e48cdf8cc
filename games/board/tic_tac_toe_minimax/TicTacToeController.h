#pragma once
// A tic-tac-toe that stands apart from the hub and shows its computer's full minimax search. The
// board lives in the nine buttons' mark labels; either side, both or neither may be the computer.
// The one search runs to its end inside the frame, or, visualised, as nested routines that show
// each trial's depth and score in game time.
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace MultiplayerGames {

class TicTacToeController : public engine::Component {
public:
    using OnGameOverDelegate = std::function<void(int)>;  // 0: X won, 1: O won, -1: a draw

    bool p1Ai = false;
    bool p2Ai = true;
    bool useShortcuts = true;
    bool visualizeAI = false;
    float algorithmStepDuration = 1;
    // Row-major; each with its mark label (the first text below it), then depth and score labels.
    std::vector<engine::Ref<engine::Button>> buttons;
    OnGameOverDelegate onGameOverDelegate;
    bool turn = false;
    int fieldsLeft = 0;
    bool isGameOver = true;
    int recursionScore = 0;
    int optimalScoreButtonIndex = -1;
    // Marks placed by searches since the scene started (a measure of the search's work).
    long long trialPlacements = 0;

    void Awake() override;

    void StartGame();
    void Reset();
    void OnButtonClick(engine::Button* button);
    void EnableButtons(bool enabled, bool ignoreEmpty);
    bool IsFieldEmpty(const engine::Button* button) const;
    bool IsFieldFree(int index) const;
    bool SetMarkAndCheckForWin(engine::Button* button, bool colour);
    bool CheckForWin(const std::string& mark, bool colour);
    bool CompareButtons(int a, int b, int c, const std::string& mark, bool colour);
    void Win();
    void GameOverDraw();
    bool IsAiTurn() const { return turn ? p1Ai : p2Ai; }
    engine::Routine AiTurnCoroutine();
    engine::Routine MinMaxCoroutine(int depth);
    void SetDepth(int index, int depth);
    void SetScore(int index, int score);
    void HideDepthAndScore(int index);
    void HideDepthAndScoreForAllButtons();
    // True when this search level ends here (no field left, or a shortcut move was chosen).
    bool CheckBaseCaseAndShortcuts();
    static int RandomCorner();
    void SetDepthTestExample();

    engine::Text* Mark(int index) const;
    engine::Text* DepthLabel(int index) const;
    engine::Text* ScoreLabel(int index) const;
    int IndexOf(const engine::Button* button) const;

private:
    // SetMarkAndCheckForWin by field index.
    bool PlaceMark(int index, bool colour);
    void CacheLabels();
    std::vector<engine::Ref<engine::Text>> marks_, depths_, scores_;
};

}  // namespace MultiplayerGames
