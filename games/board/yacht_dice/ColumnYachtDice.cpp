/*
 * Turns a cell's category flags and the current dice into the score on its label, and passes a
 * choice on to YachtDiceController. The controller marks the cell as chosen; from then on new dice
 * and further taps are ignored.
 */
#include "games/board/yacht_dice/ColumnYachtDice.h"

#include <charconv>

#include "engine/ui/Graphic.h"
#include "games/board/yacht_dice/YachtDiceController.h"
#include "games/board/yacht_dice/rules/YachtRules.h"

namespace MultiplayerGames {

int ColumnYachtDice::CategoryIndex() const {
    // The order must match YachtDice::Condition, because the index is cast to it: a cell with only
    // isThree set gives 2.
    const bool flags[YachtDice::kConditionCount] = {isOne,       isTwo,         isThree,       isFour, isFive,
                                                    isSix,       threeOfKind,   fourOfKind,    fullHouse,
                                                    smallStraight, largeStraigt, Yacht,        Choice};
    for (int i = 0; i < YachtDice::kConditionCount; ++i)
        if (flags[i]) return i;
    return -1;
}

void ColumnYachtDice::HandleShowScore(const std::array<int, 5>& values) {
    if (isShowedScore) return;
    diceValues = values;
    const int category = CategoryIndex();
    if (category < 0) return;
    CalculateScore(YachtDice::CategoryName(static_cast<YachtDice::Condition>(category)));
}

void ColumnYachtDice::CalculateScore(const std::string& categoryName) {
    if (engine::Text* label = txtScore.get()) label->text = std::to_string(YachtDice::Score(categoryName, diceValues));
}

int ColumnYachtDice::ShownScore() const {
    const engine::Text* label = txtScore.get();
    if (!label) return 0;
    int value = 0;
    const std::string& s = label->text;
    // Reads leading digits, so "25" gives 25 while an empty label gives 0.
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    (void)ptr;
    return ec == std::errc() ? value : 0;
}

void ColumnYachtDice::OnPersonTap() {
    YachtDiceController* game = YachtDiceController::Instances.get();
    // The computer's own choice calls OnClickChoose directly and so bypasses this test.
    if (game && game->playWithBot && !isBlueColumn) return;
    OnClickChoose();
}

void ColumnYachtDice::OnClickChoose() {
    if (isShowedScore) return;
    if (YachtDiceController* game = YachtDiceController::Instances.get()) game->HandleChoose(this);
}

}  // namespace MultiplayerGames
