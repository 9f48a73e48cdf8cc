#pragma once
// The reversi scene component: owns the board, the turn, the legal moves and the disc objects;
// shows a person's legal moves as markers, takes taps, places and flips discs, keeps the
// scoreboard, turn banner and camera tint up to date, asks the computer player for its move and
// reports the result to the game life cycle.
//
// Gating: nothing is placed before the hub's game is playing (taps during the count-down are
// ignored, so no result can come before the game has started); the computer's side also waits
// for its player, made when the count-down ends. A side without a legal move passes (its banner
// says so) and the other plays again; the game ends when neither side can move.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "games/board/reversi/rules/AIScript.h"
#include "games/board/reversi/rules/BoardRules.h"
#include "hub/game/types/GameTypes.h"

namespace MultiplayerGames::Reversi {

class BoardScript : public engine::Component, public BoardRules {
public:
    // The computer never places sooner than this after the previous disc.
    static constexpr float kComputerWait = 1.0f;
    // Captured discs turn this long after the placement, each half-turn taking kFlipHalfTime.
    static constexpr float kFlipDelay = 0.25f;
    static constexpr float kFlipHalfTime = 0.1f;
    static constexpr float kCameraTintTime = 0.25f;
    static constexpr float kResultDelay = 1.5f;
    // Marker tint (255, 235, 4) / 255 and scale.
    static constexpr engine::Color kMarkerTint{255 / 255.f, 235 / 255.f, 4 / 255.f, 1};
    static constexpr engine::Vector3 kMarkerScale{0.4f, 0.4f, 0};
    static constexpr const char* kPlayerOneColorHex = "6DB6F0";
    static constexpr const char* kPlayerTwoColorHex = "F07F6D";
    // What the passing side's banner shows.
    static constexpr const char* kPassTexts[2] = {"BLUE PASSES", "RED PASSES"};

    BoardScript() = default;
    // The computer players are owned; the scene never copies its board.
    BoardScript(const BoardScript&) = delete;
    BoardScript& operator=(const BoardScript&) = delete;

    // Fields, in the order the board keeps them (board, turnNumber, gameStarted,
    // currentValidMoves, blueScore and redScore come from BoardRules).
    engine::Prefab piecePrefab;
    std::array<std::array<engine::Ref<engine::GameObject>, 8>, 8> boardGameObjects;
    bool gameEnded = false;
    bool isPlayerOneAI = false;
    bool isPlayerTwoAI = false;
    std::string playerOneScriptClassName;
    std::string playerTwoScriptClassName;
    std::unique_ptr<AIScript> playerOneScript;
    std::unique_ptr<AIScript> playerTwoScript;
    std::vector<engine::Ref<engine::GameObject>> possibleMovesArray;
    bool posMovesShown = false;
    // [0] the black disc, [1] the white disc, [2] the move marker.
    std::vector<engine::SpritePtr> listColor;
    bool playWithBot = false;
    // Sounds of a placement and of a flip (audio sources; absent ones are skipped).
    engine::Ref<engine::Component> tap;
    engine::Ref<engine::Component> eat;
    double nextTimeToPlace = 0;
    engine::Ref<engine::Camera> camera;

    // On creation: the mode, the count-down, the set-up.
    void Awake() override;
    void Update() override;

    // Places a disc for the side to move (x = column, y = row) and hands the turn over.
    std::vector<Move> PlacePiece(int x, int y) override;
    // Scores the board and ends the game.
    void GameOver();
    // A six-digit hexadecimal colour as an opaque colour; malformed text logs and gives white.
    static engine::Color HexToColor(const std::string& hex);
    // Loads the first scene of the build (meant for a control).
    void restartGame();

    // The square's centre relative to the board object.
    static engine::Vector3 SquarePosition(int row, int column);
    // Whether the side to move is played by the computer.
    bool IsComputerTurn() const;

private:
    void OnCountdownEnded();
    void ShowPossibleMoves();
    void ClearPossibleMoves();
    void HandleTap();
    void ComputerMove();
    void FlipDiscs(const std::vector<Move>& flips, engine::SpritePtr picture);
    void UpdateScoreboard();
    // The turn banner of the new side to move, and the camera tint to its colour.
    void AnnounceTurn(Player seat);
    engine::SpritePtr Picture(size_t index) const;

    engine::TweenPtr cameraTint_;
};

}  // namespace MultiplayerGames::Reversi
