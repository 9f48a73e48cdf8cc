#pragma once
// Yacht dice for two sides sharing five dice: up to three rolls a turn with holds between them,
// then one of the side's thirteen columns. Against the computer red picks a category at random
// and forces its dice towards it, with the same animation as any roll.
//
// Scene start: the first side is drawn (red: the board turns to face it at once), the count-down
// runs, then play starts with that side. After the 26th choice the higher total wins (1 s delay).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "games/board/yacht_dice/rules/YachtRules.h"

namespace engine {
class AudioSource;
class Button;
class Camera;
class GameObject;
class Text;
}  // namespace engine

namespace MultiplayerGames {

class ColumnYachtDice;
class DiceYachtDiceController;

class YachtDiceController : public engine::Component {
public:
    using Condition = YachtDice::Condition;

    static constexpr const char* kBlueTurnHex = "8EBDC5";
    static constexpr const char* kRedTurnHex = "FF927A";
    static constexpr float kCameraTintTime = 0.25f;
    static constexpr float kBoardTurnTime = 0.5f;
    static constexpr float kRollsPerTurn = 3;
    static constexpr float kResultDelay = 1;
    // The computer: its second roll and its choice after one roll, and the choice after two.
    static constexpr float kSecondRollDelay = 3;
    static constexpr float kChoiceAfterTwoRolls = 6;

    static inline engine::Ref<YachtDiceController> Instances;

    bool playWithBot = false;
    std::vector<engine::SpritePtr> listDiceAfterRoll;
    std::vector<engine::SpritePtr> listDiceBeforeRoll;
    std::vector<engine::Ref<DiceYachtDiceController>> listDice;
    float countTheNumberOfRollsBlue = kRollsPerTurn;
    float countTheNumberOfRollsRed = kRollsPerTurn;
    engine::Ref<engine::Button> btnRollBlue, btnRollRed;
    bool isBlueTurn = true;
    engine::Ref<engine::Text> txtRollBlue, txtRollRed;
    engine::Ref<engine::Text> txtTotalBlueScore, txtTotalRedScore;
    std::vector<engine::Ref<ColumnYachtDice>> ListBlueColumn, ListRedColumn;
    engine::Ref<engine::GameObject> layerMaskBlue, layerMaskRed;
    int totalBlueScore = 0, totalRedScore = 0;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::AudioSource> choose, tap;
    std::vector<Condition> availableConditions;

    void Start() override;
    void OnDestroy() override;

    void HandleBlueTurn();
    void HandleRedTurn();
    void GenerateDefaultDice();
    void OnClickRollDice();
    void HandleRotateBoard();
    // The board is turning between two turns: taps on it do nothing meanwhile.
    bool Turning() const;
    void HandleShowTotalBlueScore();
    void HandleShowTotalRedScore();
    void HandleToShowResult();

    // The computer player.
    void HandleAI() { GenerateUniqueCondition(); }
    void GenerateUniqueCondition();
    Condition GetRandomCondition() const;
    void RemoveCondition(Condition c);
    void HanldeAIChooseCondition(Condition c);
    void InitializeAvailableConditions();

    static engine::Color HexToColor(const std::string& hex);

    // The turn flow of a tapped column (after its own "already chosen" check).
    void HandleChoose(ColumnYachtDice* column);
    // Hands the five values to the side on turn's columns and makes every column tappable.
    void ShowCandidateScores();
    // The roll button of the side on turn; never the computer's, which only the computer rolls.
    void SetTurnRollButtonInteractable(bool interactable);
    // The board: the controller's first child, turned to face the side on turn.
    engine::Transform* Board() const;
    bool AllColumnsChosen() const;

private:
    void TintCamera(const char* hex);
    void SetColumnButtonsEnabled(bool enabled);
    void UpdateRollLabels();
    void AIRoll(const YachtDice::ForcedRoll& roll);
    engine::TweenPtr cameraTint_, boardTurn_;
};

}  // namespace MultiplayerGames
