/*
 * Runs the match between blue and red: turns, rolls, choices, totals and the result. A turn resets
 * the dice and opens the roll button of its side; finished dice call back to show candidate scores
 * and unlock the cells. A chosen cell goes through HandleChoose, which locks it, starts the
 * board's turn and updates the totals, and the end of that turn starts the other side. The
 * computer plays red through the same dice and cells, driven by timers instead of taps. The flag
 * isBlueTurn decides whose button, cells and counters are used throughout.
 */
#include "games/board/yacht_dice/YachtDiceController.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Widgets.h"
#include "framework/scheduling/Commons.h"
#include "framework/settings/AudioAgent.h"
#include "games/board/yacht_dice/ColumnYachtDice.h"
#include "games/board/yacht_dice/DiceYachtDiceController.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames {

namespace {

// The counters are floats, and the cast keeps the badge to a whole number: 2.0 reads "2", not
// "2.000000".
std::string RollsText(float rolls) { return std::to_string(static_cast<int>(rolls)); }

void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
    if (engine::Button* b = button.get()) b->SetInteractable(on);
}

}  // namespace

engine::Color YachtDiceController::HexToColor(const std::string& hex) { return SceneKit::HexColor(hex, engine::Color::white(), "YachtDice"); }

// True while the board is being turned. Rolling, holding a die and choosing a cell all test it, so
// input between two turns has no effect.
bool YachtDiceController::Turning() const { return boardTurn_ && boardTurn_->IsPlaying(); }

// The board is expected to be the first child; adding another child before it would turn the wrong
// object.
engine::Transform* YachtDiceController::Board() const {
    return transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
}

void YachtDiceController::Start() {
    Instances = this;
    const bool redBegins = engine::Random::RangeInclusive(0, 1) == 1;
    playWithBot = GameManager::levelMode == LevelMode::VS_COMPUTER;
    // against the computer nobody sits on red's side: the sheet keeps facing the person
    if (redBegins && !playWithBot) {
        // Negating both axes is the same as a half turn, so the sheet faces the player on the
        // opposite side.
        if (engine::Transform* board = Board()) board->SetLocalScale({-1, -1, 1});
    }
    InitializeAvailableConditions();
    // nothing can be rolled or chosen before play starts
    SetInteractable(btnRollBlue, false);
    SetInteractable(btnRollRed, false);
    SetColumnButtonsEnabled(false);
    engine::Ref<YachtDiceController> self(this);
    UICountDown::StartCountdown([self, redBegins] {
        if (!self) return;
        GameManager::StartGame(true);
        if (redBegins)
            self->HandleRedTurn();
        else
            self->HandleBlueTurn();
    });
}

void YachtDiceController::OnDestroy() {
    if (cameraTint_) cameraTint_->Kill();
    if (boardTurn_) boardTurn_->Kill();
}

void YachtDiceController::InitializeAvailableConditions() {
    availableConditions.clear();
    for (int i = 0; i < YachtDice::kConditionCount; ++i) availableConditions.push_back(static_cast<Condition>(i));
}

void YachtDiceController::TintCamera(const char* hex) {
    engine::Camera* cam = camera.get();
    if (!cam) return;
    // The previous fade is stopped first, otherwise two tweens would write the background colour
    // at once.
    if (cameraTint_) cameraTint_->Kill();
    cameraTint_ = engine::tween::Property(
        cam, [cam] { return cam->backgroundColor; }, [cam](engine::Color c) { cam->backgroundColor = c; },
        HexToColor(hex), kCameraTintTime);
}

void YachtDiceController::HandleBlueTurn() {
    TintCamera(kBlueTurnHex);
    GenerateDefaultDice();
    if (layerMaskBlue) layerMaskBlue->SetActive(false);
    SetInteractable(btnRollRed, false);
    SetInteractable(btnRollBlue, true);
    isBlueTurn = true;
}

void YachtDiceController::HandleRedTurn() {
    TintCamera(kRedTurnHex);
    GenerateDefaultDice();
    if (layerMaskRed) layerMaskRed->SetActive(false);
    SetInteractable(btnRollBlue, false);
    // Must be set before the computer starts rolling, because the dice use this flag to find the
    // button to lock and the sheet to score.
    isBlueTurn = false;
    if (!playWithBot) {
        SetInteractable(btnRollRed, true);
    } else {
        SetInteractable(btnRollRed, false);
        // Comes last since it rolls at once: the holds must already be released, as a held die
        // does not roll.
        GenerateUniqueCondition();
    }
}

void YachtDiceController::UpdateRollLabels() {
    if (engine::Text* t = txtRollBlue.get()) t->text = RollsText(countTheNumberOfRollsBlue);
    if (engine::Text* t = txtRollRed.get()) t->text = RollsText(countTheNumberOfRollsRed);
}

void YachtDiceController::SetColumnButtonsEnabled(bool enabled) {
    for (auto* list : {&ListBlueColumn, &ListRedColumn})
        for (auto& column : *list)
            if (column)
                if (auto* button = column->gameObject()->GetComponent<engine::Button>()) button->SetEnabled(enabled);
}

void YachtDiceController::GenerateDefaultDice() {
    // Both counters are refilled on every turn, not just that of the side to play. OnClickRollDice
    // relies on this when it tests both: the idle side's counter stays full, so only the side on
    // turn can run out.
    countTheNumberOfRollsBlue = kRollsPerTurn;
    countTheNumberOfRollsRed = kRollsPerTurn;
    UpdateRollLabels();
    for (auto& die : listDice) {
        if (!die) continue;
        if (!listDiceBeforeRoll.empty()) {
            const int n = static_cast<int>(listDiceBeforeRoll.size());
            if (engine::Image* image = die->imgDice.get()) image->sprite = listDiceBeforeRoll[engine::Random::Range(0, n)];
            die->isDoneFirstRoll = false;
        }
        die->SetDefaultState();
    }
    // Cells stay locked until a roll has produced scores, so a turn cannot be spent without
    // rolling.
    SetColumnButtonsEnabled(false);
    for (auto* list : {&ListBlueColumn, &ListRedColumn})
        for (auto& column : *list)
            if (column && !column->isShowedScore)
                if (engine::Text* t = column->txtScore.get()) t->text = "0";
}

void YachtDiceController::OnClickRollDice() {
    if (Turning()) return;
    if (countTheNumberOfRollsBlue < 1 || countTheNumberOfRollsRed < 1) return;
    // Held dice are passed over inside RollDice, yet the roll still costs one from the count.
    for (auto& die : listDice)
        if (die) die->RollDice();
    if (isBlueTurn)
        countTheNumberOfRollsBlue -= 1;
    else
        countTheNumberOfRollsRed -= 1;
    UpdateRollLabels();
}

void YachtDiceController::SetTurnRollButtonInteractable(bool interactable) {
    if (isBlueTurn) {
        SetInteractable(btnRollBlue, interactable);
    } else {
        // Against the computer red's button stays closed even when a die reports that its roll has
        // ended.
        SetInteractable(btnRollRed, interactable && !playWithBot);
    }
}

void YachtDiceController::ShowCandidateScores() {
    // Missing dice count as 0 and anything beyond five is left out. Dice that did not roll keep
    // their last score, so held values stay part of the hand.
    std::array<int, 5> values{};
    for (size_t i = 0; i < listDice.size() && i < values.size(); ++i)
        if (listDice[i]) values[i] = listDice[i]->score;
    for (auto& column : isBlueTurn ? ListBlueColumn : ListRedColumn)
        if (column) column->HandleShowScore(values);
    // This unlocks both sheets, chosen cells included. The wrong side is turned away in
    // HandleChoose, and a chosen cell ignores the tap in OnClickChoose.
    SetColumnButtonsEnabled(true);
}

void YachtDiceController::HandleChoose(ColumnYachtDice* column) {
    if (!column || Turning()) return;
    Orvex::AudioAgent::PlaySoundIfAllowed(choose);
    if (isBlueTurn && !column->isBlueColumn) {
        // The message says that this column cannot be chosen because it is not blue.
        engine::Log::Info("Không thể chọn cột này vì không phải màu xanh.");
        return;
    }
    if (!isBlueTurn && column->isBlueColumn) return;
    // Set before the totals and the end test below, since both look only at this flag.
    column->isShowedScore = true;
    if (auto* image = column->gameObject()->GetComponent<engine::Image>()) image->sprite = column->sprite;
    if (auto* button = column->gameObject()->GetComponent<engine::Button>()) button->SetEnabled(false);
    if (engine::GameObject* mask = (isBlueTurn ? layerMaskBlue : layerMaskRed).get()) mask->SetActive(true);
    // Remembered before the board turns: without a board HandleRotateBoard switches sides at once,
    // and isBlueTurn would then name the other side.
    const bool blueChose = isBlueTurn;
    HandleRotateBoard();
    if (blueChose)
        HandleShowTotalBlueScore();
    else
        HandleShowTotalRedScore();
    if (AllColumnsChosen()) {
        SetInteractable(btnRollBlue, false);
        SetInteractable(btnRollRed, false);
        HandleToShowResult();
    }
}

// Empty places in the lists do not hold up the end of the game, but one open cell on either sheet
// does.
bool YachtDiceController::AllColumnsChosen() const {
    for (auto* list : {&ListBlueColumn, &ListRedColumn})
        for (auto& column : *list)
            if (column && !column->isShowedScore) return false;
    return true;
}

void YachtDiceController::HandleRotateBoard() {
    engine::Transform* board = Board();
    const bool blueChose = isBlueTurn;
    engine::Ref<YachtDiceController> self(this);
    // The side is captured by value, so the completion hands over to the opponent of whoever
    // chose, whatever isBlueTurn holds by then.
    auto next = [self, blueChose] {
        if (!self) return;
        if (blueChose)
            self->HandleRedTurn();
        else
            self->HandleBlueTurn();
    };
    if (!board) {
        next();
        return;
    }
    if (boardTurn_) boardTurn_->Kill();
    // against the computer the turn keeps its length but the sheet stays as it is
    const bool toRed = blueChose && !playWithBot;
    // The target is an absolute scale, not a further flip, so an interrupted turn still ends in
    // one of the two upright positions.
    const engine::Vector3 to = toRed ? engine::Vector3(-1, -1, 1) : engine::Vector3(1, 1, 1);
    boardTurn_ = engine::DOScale(board, to, kBoardTurnTime)->OnComplete(next);
}

void YachtDiceController::HandleShowTotalBlueScore() {
    // The sum is rebuilt from the chosen labels each time, so repeated calls cannot count a cell
    // twice: labels "12" and "25" give 37. Open cells also show numbers but are left out.
    totalBlueScore = 0;
    for (auto& column : ListBlueColumn) {
        if (!column || !column->isShowedScore) continue;
        totalBlueScore += column->ShownScore();
        if (engine::Text* t = txtTotalBlueScore.get()) t->text = std::to_string(totalBlueScore);
    }
}

void YachtDiceController::HandleShowTotalRedScore() {
    totalRedScore = 0;
    for (auto& column : ListRedColumn) {
        if (!column || !column->isShowedScore) continue;
        totalRedScore += column->ShownScore();
        if (engine::Text* t = txtTotalRedScore.get()) t->text = std::to_string(totalRedScore);
    }
}

void YachtDiceController::HandleToShowResult() {
    if (totalBlueScore > totalRedScore)
        GameManager::DeclareGamesWinner(Player::PLAYER_1, totalBlueScore, totalRedScore, 0, 0, kResultDelay, false);
    else if (totalRedScore > totalBlueScore)
        GameManager::DeclareGamesWinner(Player::PLAYER_2, totalBlueScore, totalRedScore, 0, 0, kResultDelay, false);
    else
        GameManager::DeclareGamesDraw(totalBlueScore, totalRedScore, 0, 0, kResultDelay, false);
}

// Needs a non-empty list, which GenerateUniqueCondition checks first. The upper bound n is
// exclusive.
YachtDiceController::Condition YachtDiceController::GetRandomCondition() const {
    const int n = static_cast<int>(availableConditions.size());
    return availableConditions[engine::Random::Range(0, n)];
}

void YachtDiceController::RemoveCondition(Condition c) {
    auto it = std::find(availableConditions.begin(), availableConditions.end(), c);
    if (it != availableConditions.end()) availableConditions.erase(it);
}

void YachtDiceController::GenerateUniqueCondition() {
    if (availableConditions.empty()) return;
    const Condition c = GetRandomCondition();
    engine::Log::Info(std::string("Random condition: ") + YachtDice::ConditionName(c));
    HanldeAIChooseCondition(c);
    // Taking the category out of the list keeps the computer from drawing a cell it has already
    // filled.
    RemoveCondition(c);
}

void YachtDiceController::AIRoll(const YachtDice::ForcedRoll& roll) {
    for (size_t i = 0; i < listDice.size() && i < roll.size(); ++i) {
        DiceYachtDiceController* die = listDice[i].get();
        if (!die) continue;
        // A 0 in the plan means a free roll for that die. With 6, 6, 0, 6, 0 the first, second and
        // fourth dice are steered to six and the other two fall at random.
        if (roll[i] != 0)
            die->RollDiceAI(roll[i]);
        else
            die->RollDice();
    }
    // Counted here because the computer does not go through OnClickRollDice.
    countTheNumberOfRollsRed -= 1;
    UpdateRollLabels();
}

// Plays the computer's whole turn: the first roll now, a planned second one after a delay, then
// the choice. The delays have to outlast the dice animation, because the chosen cell keeps
// whatever score its label shows at that moment.
void YachtDiceController::HanldeAIChooseCondition(Condition c) {
    const std::vector<YachtDice::ForcedRoll> plan = YachtDice::PlanRolls(c, engine::Random::Shared());
    if (plan.empty()) return;
    AIRoll(plan[0]);
    engine::Ref<YachtDiceController> self(this);
    if (plan.size() > 1) {
        const YachtDice::ForcedRoll second = plan[1];
        Orvex::Commons::SetTimeout(this, [self, second] { if (self) self->AIRoll(second); }, kSecondRollDelay);
    }
    // The category number doubles as the cell's index, so red's list must be in the order of
    // Condition.
    const int index = static_cast<int>(c);
    Orvex::Commons::SetTimeout(
        this,
        [self, index] {
            if (!self || index >= static_cast<int>(self->ListRedColumn.size())) return;
            // Uses OnClickChoose, as OnPersonTap refuses red cells in a game against the computer.
            if (ColumnYachtDice* column = self->ListRedColumn[index].get()) column->OnClickChoose();
        },
        plan.size() > 1 ? kChoiceAfterTwoRolls : kSecondRollDelay);
}

}  // namespace MultiplayerGames
