#pragma once
// Snakes and ladders for two to four colours (or RED, a person, against BLUE, the computer):
// the colour on turn taps its die, its token walks the roll hop by hop and takes a ladder or a
// snake where the walk ends; the first to land exactly on square 100 wins, 3 s later.
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/UIEvent.h"
#include "games/board/snake_and_ladder/rules/BoardSnakeAndLadder.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace SnakeAndLadder {

class Piece;

class SnakeAndLadderManager : public engine::Component {
public:
    // Squares are this far apart on both axes.
    static constexpr float kSquareSize = 0.48f;
    // The next colour may roll this long after a move was applied (the walk may still run).
    static constexpr float kNextTurnDelay = 3.5f;
    static constexpr float kResultDelay = 3;
    // Tokens sharing a square shrink and spread.
    static constexpr float kSharedScale = 0.7f;
    static constexpr float kSharedOffset = 0.07f;
    static constexpr const char* kDieTag = "Die";
    static constexpr const char* kTileTag = "Tile";

    static inline engine::Ref<SnakeAndLadderManager> instance;

    bool hasGameFinished = false;
    bool canClick = false;
    int roll = 1;
    engine::Prefab gamePiece;
    engine::Vector3 startPos;
    std::unique_ptr<BoardSnakeAndLadder> myboard;
    std::vector<PlayerSnakeAndLadder> players;
    int currentPlayer = 0;
    std::vector<engine::Vector3> positions;
    std::map<int, int> joints;
    std::map<PlayerSnakeAndLadder, engine::Ref<Piece>> pieces;
    engine::UIEvent<PlayerSnakeAndLadder> message;
    std::vector<PlayerSnakeAndLadder> listOfFinishers;
    bool playWithBot = false;
    engine::Ref<engine::GameObject> greenZone, yellowZone;
    engine::Ref<engine::AudioSource> diceMove, ladder, rollDice, snake;
    std::vector<engine::Ref<Piece>> listPlayer;
    // The pointing hand, and which colours have rolled once (the hand leaves a person after that).
    engine::Ref<engine::GameObject> hand;
    std::array<bool, kColourCount> hasRolled{};

    void Awake() override;
    void Start() override;
    void Update() override;

    void SetUpPositions();
    void SetUpLadders();
    void MovePiece();
    void HandleAddFinisher(PlayerSnakeAndLadder colour);
    void HandlePiece();

    PlayerSnakeAndLadder CurrentColour() const;
    // The zone of a colour: the c-th child of the manager's first child.
    engine::Transform* Zone(PlayerSnakeAndLadder colour) const;
    // The person's tap at a screen point: rolls when it hits the die of the colour on turn.
    void TapAt(engine::Vector2 screen);

    // Shows the hand at the colour's die while that colour is a person who has not rolled yet.
    void PointHand(PlayerSnakeAndLadder colour);
    bool IsComputer(PlayerSnakeAndLadder colour) const {
        return playWithBot && colour == PlayerSnakeAndLadder::BLUE;
    }

private:
    void BeginPlay();
    void PassTurn();
};

}  // namespace SnakeAndLadder
