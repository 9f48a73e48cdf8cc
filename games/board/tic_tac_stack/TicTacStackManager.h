#pragma once
// The tic-tac-stack level manager: piece selection, placement by tap, the stocks and their
// labels, the line bar, the result, the draw test for the side to move and the computer's move
// for the positive side.
//
// Gating: a person's piece buttons and cell taps count only while the hub's game is playing and
// no result has been declared; against the computer the positive side's buttons and the cells
// on its turn refuse the person (the computer's move takes its own path). A computer move that
// falls due during a pause waits for play; none is made after the first result.
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "games/board/tic_tac_stack/rules/TicTacStackRules.h"
#include "hub/game/types/GameTypes.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class Text;
}  // namespace engine

namespace MultiplayerGames {

class TicTacStackManager : public engine::Component {
public:
    static constexpr float kTintTime = 0.25f;
    static constexpr float kTintDelay = 0.5f;
    static constexpr float kComputerDelay = 0.5f;
    static constexpr float kResultDelay = 1.0f;
    static constexpr const char* kNegativeColorHex = "437DAD";
    static constexpr const char* kPositiveColorHex = "DE8E6B";

    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Image> line;
    TicTacStack::Board gridCell{};
    std::vector<engine::Ref<engine::Button>> cells;
    // By size; wired crosswise as the game reads them: negativeSprite holds the positive side's
    // pictures and typeBtnNegative the positive side's buttons.
    std::vector<engine::SpritePtr> negativeSprite, posSprite;
    int turnCount = 0;
    TicTacStack::Stock typeLeft;
    bool playWithBot = false;
    int currentType = 0;
    std::vector<engine::Ref<engine::Image>> typeBtnNegative, typeBtnPositive;
    std::vector<engine::Ref<engine::Text>> negativeTypeCount, posTypeCount;
    int ax = -1, bx = -1, cx = -1;
    engine::Ref<engine::AudioSource> audioSource;
    // Set at the first declared result.
    bool isGameOver = false;

    // +1: the positive side to move; -1: the negative side.
    float Turn() const { return turnCount % 2 == 0 ? 1.f : -1.f; }
    int TurnSide() const { return turnCount % 2 == 0 ? 1 : -1; }

    void Awake() override;
    void Update() override;

    // A person's piece button (its signed size) and cell tap.
    void OnPersonSetType(int size);
    void OnPersonCellClick(int cell);

    void SetType(int size);
    void OnCellClick(int cell);
    bool ValidateOnTick(int size, int cell, const TicTacStack::Board& board, int side = 0) const;
    bool ValidateOnTickAI(int size, int cell, const TicTacStack::Board& board, int side = 0) const;
    void Tick(int size, int cell);
    int CheckWinCondition(const TicTacStack::Board& board);
    static int CheckSign(int a, int b, int c) { return TicTacStack::CheckSign(a, b, c); }
    void AIMove();
    void DrawLine();
    void UpdateTypeLeftCount();
    static engine::Color HexToColor(const std::string& hex);

    bool IsComputerTurn() const { return playWithBot && TurnSide() > 0; }

private:
    void OnCountdownEnded();
    void Init();
    void DeclareDraw();
    void TintCamera(const char* hex);
    void ScheduleComputerMove(float delay);
    void After(float delay, std::function<void()> step);
};

}  // namespace MultiplayerGames
