#pragma once
// The token that walks the board, the die of each colour, the turn text and the pointing hand.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "games/board/snake_and_ladder/rules/BoardSnakeAndLadder.h"

namespace engine {
class SpriteRenderer;
class Text;
class TextMesh;
}  // namespace engine

namespace SnakeAndLadder {

class Piece : public engine::Component {
public:
    static constexpr float kHopTimeLimit = 1;
    static constexpr float kHopPause = 0.5f;
    static constexpr float kPulseScale = 1.5f;
    static constexpr float kPulseTime = 0.1f;

    std::vector<engine::Color> colors;
    int moveIndex = 0;
    std::vector<int> movePos;
    float speed = 5;
    int moveCount = 0;
    PlayerSnakeAndLadder playerColor = PlayerSnakeAndLadder::RED;
    engine::Ref<engine::TextMesh> txtCountTurnPlayer;

    void SetColors(PlayerSnakeAndLadder colour);
    void SetMovement(const std::vector<int>& path);
    engine::Routine MoveWithPause();
    // The walk in progress (none when it has ended).
    bool isWalking() const { return walking_; }

private:
    bool walking_ = false;
};

class Die : public engine::Component {
public:
    static constexpr const char* kRollState = "Roll";
    int roll = 1;
    std::vector<engine::SpritePtr> die;

    void Roll(int face);
    void RandomImage();
    void SetImage();
};

class Turn : public engine::Component {
public:
    engine::Ref<engine::Text> mytext;
    engine::Ref<engine::GameObject> redPlayer, bluePlayer, greenPlayer, yellowPlayer;
    // The computer rolls this long after its turn is shown.
    static constexpr float kComputerDelay = 0.5f;

    void Start() override;
    void OnDestroy() override;
    void UpdateMessage(PlayerSnakeAndLadder colour);

private:
    engine::GameObject* DieOf(PlayerSnakeAndLadder colour) const;
    void Mark(PlayerSnakeAndLadder onTurn);
    int listener_ = -1;
};

}  // namespace SnakeAndLadder

namespace MultiplayerGames {

// Points at a person's die until they roll: a yo-yo between two local x positions.
class HandSnakeAndLadder : public engine::Component {
public:
    static constexpr float kSwingTime = 0.25f;
    float startPosX = 0;
    float endPosX = 0;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::TweenPtr swing_;
};

}  // namespace MultiplayerGames
