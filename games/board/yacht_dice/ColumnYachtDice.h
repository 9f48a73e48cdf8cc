#pragma once
// One tappable cell of a score sheet: one side, one category. While open it shows what the
// current dice would score; once chosen it keeps its score.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace engine {
class Text;
}  // namespace engine

namespace MultiplayerGames {

class ColumnYachtDice : public engine::Component {
public:
    std::array<int, 5> diceValues{};
    bool isShowedScore = false;
    bool isBlueColumn = false;
    // The label's text is the column's score: the totals are read back from it.
    engine::Ref<engine::Text> txtScore;
    // The chosen look.
    engine::SpritePtr sprite;
    bool isOne = false, isTwo = false, isThree = false, isFour = false, isFive = false, isSix = false;
    bool threeOfKind = false, fourOfKind = false, fullHouse = false, smallStraight = false;
    bool largeStraigt = false, Yacht = false, Choice = false;

    void HandleShowScore(const std::array<int, 5>& values);
    void CalculateScore(const std::string& categoryName);
    // Choosing the column for the side on turn (the controller's turn flow).
    void OnClickChoose();
    // A person's tap on the column's button: the computer's sheet is not theirs to choose from.
    void OnPersonTap();

    // The first set category flag (its condition value), or -1 when none is set.
    int CategoryIndex() const;
    // The score shown by the label, 0 when it does not read as a number.
    int ShownScore() const;
};

}  // namespace MultiplayerGames
