#pragma once
// The column-drop scene's level manager, on the object "GameController": shows the empty grid
// through the count-down, moves the hovering piece with the pointer, animates drops, finds the winning
// line with physics rays on the pieces' layers, draws it and reports the result to the hub.
// Blue is a person; Red is a second person or, against the computer, the tree search.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "games/board/connect_four/WinningLine.h"
#include "games/board/connect_four/rules/Field.h"

namespace MultiplayerGames::ConnectFour {

class BoardController : public engine::Component {
public:
    // The live instance, set on start.
    static inline engine::Ref<BoardController> Instances;

    engine::Ref<WinningLine> lineRenderer;
    int numRows = 4;
    int numColumns = 4;
    int parallelProcesses = 2;
    int MCTS_Iterations = 1000;
    bool log_column = false;
    int numPiecesToWin = 4;
    bool allowDiagonally = true;
    // Speed factor of a falling piece: the bottom row is reached in 1 / dropTime seconds.
    float dropTime = 4;
    engine::Prefab pieceRed;
    engine::Prefab pieceBlue;
    engine::Prefab pieceField;
    engine::Ref<engine::GameObject> gameObjectField;
    // The hovering piece of the side to drop; none between turns.
    engine::Ref<engine::GameObject> gameObjectTurn;
    std::optional<Field> field;
    bool isLoading = true;
    bool isDropping = false;
    bool mouseButtonPressed = false;
    bool gameOver = false;
    bool isCheckingForWinner = false;
    engine::Prefab collide;
    engine::Ref<engine::Camera> camera;
    // Sound sources (the runtime's audio components); none set: silent.
    engine::Ref<engine::Component> hitAudio;
    engine::Ref<engine::Component> underlineAudio;

    // The background that shows the side to drop.
    static constexpr engine::Color kBlueBackground{0, 0.65f, 0.96f, 1};
    static constexpr engine::Color kRedBackground{216 / 255.f, 58 / 255.f, 26 / 255.f, 1};

    // The computer plays Red in the mode against the computer.
    static bool IsMachineControlled();

    // An empty grid of the size asked for under "Field" (the one shown through the count-down
    // while it fits), new rules, the camera centred on it.
    void CreateField();
    // The hovering piece of the side to drop; against the computer, Red's column is searched
    // here (the main thread waits for the search).
    engine::GameObject* SpawnPiece();
    engine::Routine dropPiece(engine::Ref<engine::GameObject> piece);
    engine::Routine Won();
    // The scene's win test: rays from every piece of the side that just dropped, on that side's
    // layer. Fills field->winningPieces and draws the line when it finds one.
    bool CheckForWinner();

    void Start() override;
    void Update() override;

private:
    // New empty cells under a new "Field", the camera centred on them.
    void BuildGrid();
    void PersonsControl();
    // Rise, return and settle of a landed piece; clears isDropping at the end.
    engine::Routine Settle(engine::Ref<engine::GameObject> piece);
    void DrawLine();
    void SetBackground(engine::Color c);
    // The declared scores on the scene's scoreboard, when it has one.
    static void ShowScores(int blue, int red);
    // The side to drop on the shared turn banner, when the scene has one.
    void AnnounceTurn();
    static float PointerWorldX();
    // Where the person aims: the pointer's world x once it has moved or pressed since the game
    // began to play, the middle column before (a tap during the count-down does not aim).
    float AimWorldX();
    int gridRows_ = 0, gridColumns_ = 0;  // of the cells under "Field"
    std::optional<engine::Vector3> pointerAtPlay_;
    bool pointerAims_ = false;
};

}  // namespace MultiplayerGames::ConnectFour
