#pragma once
// Tic-tac-toe on one device: X (blue, the bottom seat) always starts; in two-player mode a second
// person plays O, otherwise the score-table bot plays O two seconds after each X.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "framework/base/UBehavior.h"
#include "games/online/tic_tac_toe/rules/ScoreTable.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

namespace MultiplayerGames::TicTacToe {

class TTTLevelManager : public Orvex::UBehavior<TTTLevelManager> {
public:
    static constexpr float kComputerDelay = 2;
    static constexpr float kResultDelay = 1;
    static constexpr float kMarkScale = 2;
    static constexpr float kMarkGrowTime = 0.3f;
    static constexpr float kLineGrowTime = 0.4f;
    static constexpr const char* kCellTag = "Collider";

    bool isPlayer1sTurn = true;
    BoardValues boardValues{};
    engine::Ref<engine::GameObject> letterX, letterO, line;
    engine::Ref<engine::GameObject> letterXTemp, letterOTemp;
    std::array<engine::Vector3, 9> positions{};
    engine::Ref<engine::Transform> colliders;
    engine::Ref<engine::Transform> assetContainer;
    float lineLength = 1;
    engine::Ref<engine::AudioSource> audioSource;
    engine::SpritePtr defaultBlue, defaultRed;
    int remainingCount = 9;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Move(int row, int column);
    void Move(Point p) { Move(p.x, p.y); }
    void PutXIn(int row, int column);
    void PutOIn(int row, int column);
    void PlayMachinesPart();
    void UpdateUI();
    void CheckWinner();
    void DeclareWinner(Trit value);
    void SpawnLine(engine::Vector3 p1, engine::Vector3 p2, int code);
    void HandleSkinGame();
    // The press of a finger or the mouse at a screen point: the cell under it, if any, is played.
    void ClickOnScreen(engine::Vector2 screen);
    bool ComputerPlaysO() const;

private:
    void PlayHumansPart();
    void Put(engine::GameObject* templ, int row, int column);
};

}  // namespace MultiplayerGames::TicTacToe
