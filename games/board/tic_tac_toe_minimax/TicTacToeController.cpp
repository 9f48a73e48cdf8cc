/*
 * Plays one game whose board is the text of the mark labels, with `turn` (true for X) deciding
 * both the letter placed and the side to move. Moves by a person and by the computer both go
 * through OnButtonClick, which places the mark, settles a win or draw, flips the turn and starts
 * AiTurnCoroutine if a computer is next. MinMaxCoroutine tries moves on the same labels, `turn`
 * and fieldsLeft, takes each back, and leaves its answer in recursionScore and
 * optimalScoreButtonIndex. Because search and game share this state, nothing else may change the
 * board while a search is waiting.
 */
#include "games/board/tic_tac_toe_minimax/TicTacToeController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Widgets.h"

namespace MultiplayerGames {

namespace {

// CheckForWin stops at the first full line in this order, so a move that completes two lines
// colours only the earlier one.
constexpr int kLines[8][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {6, 4, 2}};
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
const engine::Color kXWin{0, 1, 0, 1};
const engine::Color kOWin{1, 0, 0, 1};

// "Depth: 1" .. "Depth: 9", made once: the search writes one for every trial.
const std::string& DepthText(int depth) {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> t;
        for (int d = 0; d <= 10; ++d) t.push_back("Depth: " + std::to_string(d));
        return t;
    }();
    // A depth outside 0 to 10 gets the last text, "Depth: 10", instead of reading past the list.
    return depth >= 0 && depth < static_cast<int>(texts.size()) ? texts[static_cast<size_t>(depth)] : texts.back();
}

// A negative child asks for the first text found below the button, inactive ones included;
// otherwise it is the direct child at that position. A missing button, child or text gives null.
engine::Text* Label(engine::Button* button, int child) {
    if (!button) return nullptr;
    engine::Transform* t = button->transform();
    if (child < 0) return button->gameObject()->GetComponentInChildren<engine::Text>(true);
    return child < t->childCount() ? t->GetChild(child)->gameObject()->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

void TicTacToeController::Awake() { CacheLabels(); }

// Fills three lists parallel to `buttons`. A null button still adds a null entry to each, so one
// index fits all four lists.
void TicTacToeController::CacheLabels() {
    marks_.clear();
    depths_.clear();
    scores_.clear();
    for (auto& b : buttons) {
        marks_.push_back(Label(b.get(), -1));
        depths_.push_back(Label(b.get(), 1));
        scores_.push_back(Label(b.get(), 2));
    }
}

// Returns null for an index off the board, including the -1 of IndexOf, so IsFieldFree reports
// such a field as not free and PlaceMark refuses it.
engine::Text* TicTacToeController::Mark(int i) const {
    return i >= 0 && i < static_cast<int>(marks_.size()) ? marks_[static_cast<size_t>(i)].get() : nullptr;
}
engine::Text* TicTacToeController::DepthLabel(int i) const {
    return i >= 0 && i < static_cast<int>(depths_.size()) ? depths_[static_cast<size_t>(i)].get() : nullptr;
}
engine::Text* TicTacToeController::ScoreLabel(int i) const {
    return i >= 0 && i < static_cast<int>(scores_.size()) ? scores_[static_cast<size_t>(i)].get() : nullptr;
}

int TicTacToeController::IndexOf(const engine::Button* button) const {
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].get() == button) return static_cast<int>(i);
    return -1;
}

void TicTacToeController::StartGame() {
    // The upper bound is exclusive, so the draw is 0 or 1 and X starts on 0.
    turn = engine::Random::Range(0, 2) == 0;
    Reset();
}

// Leaves `turn` alone, so the caller settles who starts: StartGame draws it, SetDepthTestExample
// sets it.
void TicTacToeController::Reset() {
    // Picks up buttons that were added after Awake made the caches.
    if (marks_.size() != buttons.size()) CacheLabels();
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (engine::Text* m = marks_[i].get()) {
            m->color = kWhite;
            m->text.clear();
        }
        if (buttons[i]) buttons[i]->SetInteractable(true);
    }
    // Must be set before the computer's turn starts, since the search reads it for its base case
    // and shortcuts.
    fieldsLeft = 9;
    isGameOver = false;
    if (IsAiTurn()) StartCoroutine(AiTurnCoroutine());
}

void TicTacToeController::OnButtonClick(engine::Button* button) {
    if (isGameOver) {
        Reset();
        return;
    }
    if (fieldsLeft <= 0) return;
    const bool won = SetMarkAndCheckForWin(button, true);
    // Comes before the turn flips, because Win reads `turn` to report the winner.
    if (won) Win();
    if (button) button->SetInteractable(false);
    // The ninth mark may also complete a line, so a full board counts as a draw only without a
    // win.
    if (fieldsLeft <= 0 && !won) GameOverDraw();
    turn = !turn;
    if (!isGameOver && fieldsLeft > 0 && IsAiTurn()) StartCoroutine(AiTurnCoroutine());
}

// With ignoreEmpty the flag goes to every button; enabling without it opens only the fields that
// hold no mark.
void TicTacToeController::EnableButtons(bool enabled, bool ignoreEmpty) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]) continue;
        if (enabled && !ignoreEmpty)
            buttons[i]->SetInteractable(IsFieldFree(static_cast<int>(i)));
        else
            buttons[i]->SetInteractable(enabled);
    }
}

bool TicTacToeController::IsFieldEmpty(const engine::Button* button) const { return IsFieldFree(IndexOf(button)); }

bool TicTacToeController::IsFieldFree(int index) const {
    const engine::Text* m = Mark(index);
    return m && m->text.empty();
}

bool TicTacToeController::SetMarkAndCheckForWin(engine::Button* button, bool colour) {
    return PlaceMark(IndexOf(button), colour);
}

// Serves real moves (`colour` true) and search trials (false). A taken or unknown field changes
// nothing. The count drops before the line test, which relies on it.
bool TicTacToeController::PlaceMark(int i, bool colour) {
    if (!IsFieldFree(i)) return false;
    static const std::string kX = "X", kO = "O";
    const std::string& mark = turn ? kX : kO;
    engine::Text* m = Mark(i);
    m->text = mark;
    // a real move shows its mark plainly, whatever an earlier search left on the label
    if (colour) m->color = kWhite;
    --fieldsLeft;
    return CheckForWin(mark, colour);
}

bool TicTacToeController::CheckForWin(const std::string& mark, bool colour) {
    // More than six free fields means at most two marks on the board, too few for a line.
    if (fieldsLeft > 6 || mark.empty()) return false;
    // read the nine labels once; the full search tests ~2 M lines
    char cells[9] = {};
    for (int i = 0; i < 9; ++i)
        if (const engine::Text* t = Mark(i); t && t->text.size() == 1) cells[i] = t->text[0];
    const char m = mark.size() == 1 ? mark[0] : '\0';
    for (const auto& line : kLines) {
        if (cells[line[0]] != m || cells[line[1]] != m || cells[line[2]] != m) continue;
        // Only a real move goes on to CompareButtons, which tints the line; a trial needs just the
        // yes or no.
        return colour ? CompareButtons(line[0], line[1], line[2], mark, colour) : true;
    }
    return false;
}

bool TicTacToeController::CompareButtons(int a, int b, int c, const std::string& mark, bool colour) {
    engine::Text* ma = Mark(a);
    engine::Text* mb = Mark(b);
    engine::Text* mc = Mark(c);
    // marks are one letter: compare the letter, not whole strings (the full search does this ~2 M times)
    const auto holds = [&mark](const engine::Text* t) {
        return t && t->text.size() == mark.size() && !mark.empty() && t->text[0] == mark[0];
    };
    if (!holds(ma) || !holds(mb) || !holds(mc)) return false;
    if (colour) {
        const engine::Color col = mark == "X" ? kXWin : kOWin;
        ma->color = mb->color = mc->color = col;
    }
    return true;
}

void TicTacToeController::Win() {
    isGameOver = true;
    EnableButtons(false, true);
    // The listener is told last, when the game is already marked over and the board locked.
    if (onGameOverDelegate) onGameOverDelegate(turn ? 0 : 1);
}

void TicTacToeController::GameOverDraw() {
    isGameOver = true;
    EnableButtons(false, true);
    if (onGameOverDelegate) onGameOverDelegate(-1);
}

engine::Routine TicTacToeController::AiTurnCoroutine() {
    // A visualised search spreads over many frames, and this lock keeps taps from placing marks
    // among its trials.
    EnableButtons(false, true);
    // without visualising, no level waits: the whole search runs inside this step
    co_await MinMaxCoroutine(1);
    // Needed without visualising too, since SetDepth shows a depth label on every trial and the
    // search then leaves it on.
    HideDepthAndScoreForAllButtons();
    // Unlocks before the move is played, so that the locks set by OnButtonClick and Win come last
    // and stay.
    EnableButtons(true, false);
    if (optimalScoreButtonIndex >= 0 && optimalScoreButtonIndex < static_cast<int>(buttons.size()))
        OnButtonClick(buttons[static_cast<size_t>(optimalScoreButtonIndex)].get());
}

// Minimax with X maximising and O minimising. A win scores 10 - depth for X and depth - 10 for O,
// so X winning at depth 1 gives 9 and at depth 3 gives 7: quick wins and late losses are
// preferred. A full board without a line scores 0.
engine::Routine TicTacToeController::MinMaxCoroutine(int depth) {
    if (CheckBaseCaseAndShortcuts()) co_return;
    const bool maximising = turn;
    int best = maximising ? INT_MIN : INT_MAX;
    int chosen = -1;
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        if (!IsFieldFree(i)) continue;
        if (visualizeAI && algorithmStepDuration > 0) co_await engine::WaitForSeconds{algorithmStepDuration};
        SetDepth(i, depth);
        ++trialPlacements;
        const bool won = PlaceMark(i, false);
        int score = 0;
        if (won) {
            score = maximising ? 10 - depth : depth - 10;
        } else if (fieldsLeft > 0) {
            // The deeper level must see the opponent to move, and the flip back restores this
            // level's mark for its next trial. The score is copied at once because the next nested
            // call overwrites recursionScore.
            turn = !turn;
            co_await MinMaxCoroutine(depth + 1);
            score = recursionScore;
            turn = !turn;
        }
        // The strict comparison keeps the first field among equal scores.
        if (maximising ? score > best : score < best) {
            best = score;
            chosen = i;
        }
        if (visualizeAI) {
            SetScore(i, score);
            if (algorithmStepDuration > 0) co_await engine::WaitForSeconds{algorithmStepDuration};
        }
        // Takes the trial back, winning ones included, since the break comes only after the mark
        // and fieldsLeft are restored.
        if (engine::Text* m = Mark(i)) {
            m->text.clear();
            if (visualizeAI) m->color = kWhite;
        }
        if (visualizeAI) HideDepthAndScore(i);
        ++fieldsLeft;
        // no later field can beat an immediate win
        if (won) break;
    }
    // Each level that runs the loop writes both results, and the outermost writes last, so the
    // index left for AiTurnCoroutine is the move for the real position.
    recursionScore = best;
    optimalScoreButtonIndex = chosen;
}

void TicTacToeController::SetDepth(int index, int depth) {
    if (engine::Text* d = DepthLabel(index)) {
        d->text = DepthText(depth);
        d->gameObject()->SetActive(true);
    }
    if (engine::Text* m = Mark(index)) m->color = kGrey;
}

void TicTacToeController::SetScore(int index, int score) {
    if (engine::Text* s = ScoreLabel(index)) {
        s->text = std::to_string(score) + " Points";
        s->gameObject()->SetActive(true);
    }
}

void TicTacToeController::HideDepthAndScore(int index) {
    if (engine::Text* d = DepthLabel(index)) d->gameObject()->SetActive(false);
    if (engine::Text* s = ScoreLabel(index)) s->gameObject()->SetActive(false);
}

void TicTacToeController::HideDepthAndScoreForAllButtons() {
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) HideDepthAndScore(i);
}

bool TicTacToeController::CheckBaseCaseAndShortcuts() {
    if (fieldsLeft <= 0) {
        recursionScore = 0;
        return true;
    }
    if (!useShortcuts) return false;
    // The opening shortcuts set only the index, not recursionScore, which nobody reads at the
    // outermost level.
    if (fieldsLeft == 9) {
        optimalScoreButtonIndex = RandomCorner();
        return true;
    }
    if (fieldsLeft == 8) {
        // With one mark down, a taken centre means that all four corners are still free, so the
        // random one can be played.
        optimalScoreButtonIndex = IsFieldFree(4) ? 4 : RandomCorner();
        return true;
    }
    return false;
}

int TicTacToeController::RandomCorner() {
    static constexpr int kCorners[4] = {0, 6, 2, 8};
    return kCorners[engine::Random::RangeInclusive(0, 3)];
}

void TicTacToeController::SetDepthTestExample() {
    turn = true;
    // a Reset with X to move and p1Ai on would start a search first: not wanted here
    const bool p1 = p1Ai;
    p1Ai = false;
    Reset();
    p1Ai = p1;
    for (int i : {1, 5, 8}) Mark(i)->text = "X";
    for (int i : {6, 7}) Mark(i)->text = "O";
    turn = false;
    // The marks were written straight to the labels, past PlaceMark's counting, so the count is
    // set by hand: 9 - 5 = 4.
    fieldsLeft = 4;
    StartCoroutine(AiTurnCoroutine());
}

}  // namespace MultiplayerGames
