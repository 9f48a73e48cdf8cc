#pragma once
// Developer viewers of the engine (development builds only): the book viewer draws the opening
// book's moves of the shown position as arrows, the more often played ones in front and in the
// more common colour; U takes the last move back. The game viewer steps through a PGN game with
// the space key.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/mesh/Material.h"
#include "games/chess/engine/Board.h"
#include "games/chess/engine/Book.h"
#include "games/chess/engine/Move.h"
#include "games/chess/screen/BoardUI.h"
#include "games/chess/screen/Players.h"

namespace Chess {

class BookViewer : public engine::Component {
public:
    // The book's text.
    std::string bookFile;
    float arrowWidth = 0.1f;
    float arrowHeadSize = 0.1f;
    engine::MaterialPtr arrowMaterial;
    engine::Color mostCommonCol;
    engine::Color rarestCol;

    engine::Ref<Game::BoardUI> boardUI;
    Book book;
    std::unique_ptr<Game::HumanPlayer> player;
    std::vector<engine::Ref<engine::GameObject>> arrowObjects;
    size_t arrowIndex = 0;
    Board board;
    std::vector<Move> moves;

    BookViewer() = default;
    BookViewer(const BookViewer&) = delete;
    BookViewer& operator=(const BookViewer&) = delete;

    void Start() override;
    void Update() override;
    void OnMoveChosen(Move move);
    // The arrows drawn now.
    int ActiveArrows() const;

private:
    void DrawBookMoves();
    void DrawArrow(engine::Vector2 start, engine::Vector2 end, float depth, engine::Color color);
};

class GameViewer : public engine::Component {
public:
    std::string pgn;
    std::vector<Move> gameMoves;
    size_t moveIndex = 0;
    engine::Ref<Game::BoardUI> boardUI;
    Board board;

    void Start() override;
    void Update() override;
};

}  // namespace Chess
