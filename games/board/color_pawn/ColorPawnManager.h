#pragma once
// The colour pawn game: the deal, the turn, the dice, picks judged against the rolled colour,
// the scores and the result, and the computer's random turn for red.
//
// Gating: a person's rolls and picks count only while the hub's game is playing and before the
// result; against the computer red's die and red's turns refuse the person (the overlay covers
// the table then, and the computer's calls take their own path). A scheduled step that falls
// due during a pause waits for play to resume.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "games/board/color_pawn/rules/ColorPawnRules.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

namespace MultiplayerGames {

class DiceColorPawn;
class PawnColorPawn;

class ColorPawnManager : public engine::Component {
public:
    static constexpr float kTintTime = 0.25f;
    static constexpr float kComputerFirstDelay = 0.5f;
    static constexpr float kComputerPickMin = 2.5f;
    static constexpr float kComputerPickMax = 3.0f;
    static constexpr float kLiftTime = 0.25f;
    static constexpr float kJudgeDelay = 1.0f;
    static constexpr float kFadeTime = 0.25f;
    static constexpr float kResultDelay = 1.0f;
    // The lift raises a pawn by a fifth of its parent's height.
    static constexpr float kLift = 0.2f;
    static constexpr const char* kBlueColorHex = "437DAD";
    static constexpr const char* kRedColorHex = "DE8E6B";

    static inline engine::Ref<ColorPawnManager> Instances;

    bool playWithBot = false;
    int turnCount = 0;
    bool isS1Turn = false;
    engine::Ref<engine::Camera> camera;
    std::vector<engine::SpritePtr> listSprChess;
    std::vector<engine::Ref<engine::Image>> listImgChess;
    engine::Ref<engine::GameObject> diceBlue, diceRed;
    engine::Ref<engine::GameObject> mask;
    std::string colorDice;
    int p1Score = 0, p2Score = 0;
    bool isCanClickPawn = false;
    bool isShowedResult = false;
    engine::Ref<engine::AudioSource> roll, pop;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // A person's die press (true: blue's die) and pick.
    void OnPersonRoll(bool blueDie);
    void OnPersonPick(PawnColorPawn* pawn);

    void Init();
    void Pick(PawnColorPawn* pawn);
    void HandleScorePlayer();
    void OnHandleResult();
    void HandleChangeTurn();
    void AIMove();
    engine::Image* GetRandomInteractableImage() const;
    static engine::Color HexToColor(const std::string& hex);

    DiceColorPawn* DieOf(bool blue) const;
    bool IsComputerTurn() const { return playWithBot && !isS1Turn; }
    // Set when the die's roll has ended (the die calls it).
    void OnRolled(const std::string& colour);

private:
    void OnCountdownEnded();
    void ShowDie(bool blue);
    void TintCamera(const char* hex);
    void After(float delay, std::function<void()> step);
};

}  // namespace MultiplayerGames
