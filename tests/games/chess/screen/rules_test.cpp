// The chess screen's pure parts: the end-of-game test, the diagnostics label, the clocks' text,
// the paste page's address, the board view's geometry and the arrow mesh.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/mesh/Mesh.h"
#include "games/chess/engine/Board.h"
#include "games/chess/engine/FenUtility.h"
#include "games/chess/engine/Search.h"
#include "games/chess/screen/BoardUI.h"
#include "games/chess/screen/GameManager.h"
#include "tests/support/Driver.h"

using Chess::Board;
using Chess::Game::GameManager;
using Result = GameManager::Result;

namespace {

// gtest's fatal ASSERT macros need a void function, so a bad FEN is reported with its text and the
// run goes on.
Result StateOf(const std::string& fen) {
    Board board;
    EXPECT_TRUE(board.LoadPosition(fen)) << fen;
    return GameManager::GetGameState(board);
}

TEST(ChessGameState, EachEndRuleAndItsOrder) {
    testsupport::Driver driver;
    // The fifty-move field of the FEN counts plies, so 100 is a draw and 99 plays on. The
    // stalemate row has 120 there and would come out as a fifty-move draw if that rule were tested
    // first. A lone minor piece, or knight against bishop, is too little material; two knights, or
    // bishops on opposite colours, are not.
    struct Case {
        const char* name;
        const char* fen;
        Result expected;
    } cases[] = {
        {"fool's mate", "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3", Result::WhiteIsMated},
        {"back-rank mate", "R5k1/5ppp/8/8/8/8/8/6K1 b - - 1 1", Result::BlackIsMated},
        {"stalemate before the fifty-move rule", "7k/5Q2/6K1/8/8/8/8/8 b - - 120 90", Result::Stalemate},
        {"fifty moves", "8/8/8/4k3/8/8/R7/4K3 b - - 100 80", Result::FiftyMoveRule},
        {"ninety-nine plies play on", "8/8/8/4k3/8/8/R7/4K3 b - - 99 80", Result::Playing},
        {"king against king", "8/8/8/4k3/8/8/8/4K3 w - - 0 1", Result::InsufficientMaterial},
        {"king and knight against king", "8/8/8/4k3/8/8/8/3NK3 w - - 0 1", Result::InsufficientMaterial},
        {"king and bishop against king", "8/8/8/4k3/8/8/8/3BK3 w - - 0 1", Result::InsufficientMaterial},
        {"bishop and knight can mate", "8/8/8/4k3/8/8/8/2NBK3 w - - 0 1", Result::Playing},
        {"bishop against bishop plays on", "8/8/3b4/4k3/8/8/8/3BK3 w - - 0 1", Result::Playing},
        {"knight against bishop", "8/8/3b4/4k3/8/8/8/3NK3 w - - 0 1", Result::InsufficientMaterial},
        {"two knights play on", "8/8/8/4k3/8/8/8/2NNK3 w - - 0 1", Result::Playing},
        {"a pawn plays on", "8/8/8/4k3/8/8/4P3/4K3 w - - 0 1", Result::Playing},
    };
    for (const Case& c : cases) EXPECT_EQ(StateOf(c.fen), c.expected) << c.name;
}

TEST(ChessGameState, ThirdOccurrenceIsRepetition) {
    testsupport::Driver driver;
    Board board;
    board.LoadStartPosition();
    // Squares are numbered rank * 8 + file from a1 = 0, so 6 is g1, 21 is f3 (2 * 8 + 5), 62 is g8
    // and 45 is f6. The knights go out and back, which restores the start position after four
    // plies.
    const Chess::Move cycle[] = {Chess::Move(6, 21), Chess::Move(62, 45), Chess::Move(21, 6), Chess::Move(45, 62)};
    for (int round = 0; round < 2; round++) {
        for (int i = 0; i < 4; i++) {
            // The check comes before the move, so round 1, move 0 sees the start position for the
            // second time and must still play on.
            EXPECT_EQ(GameManager::GetGameState(board), Result::Playing) << round << " " << i;
            board.MakeMove(cycle[i]);
        }
    }
    EXPECT_EQ(GameManager::GetGameState(board), Result::Repetition);
}

TEST(ChessGameState, ThirdOccurrenceRightAfterAPawnMoveOrCapture) {
    testsupport::Driver driver;
    // No earlier position can return after a pawn move or a capture, so a repetition history may
    // restart there. The position that move leads to must stay in the count: without it the two
    // rounds would give only two occurrences.
    struct Case {
        const char* name;
        const char* fen;
        Chess::Move irreversible;
        // Black begins each cycle, as White made the irreversible move. The capture's FEN grants
        // no castling rights, so the kings lose none by walking and the positions stay equal.
        Chess::Move cycle[4];
    } cases[] = {
        {"after 1. e3", Chess::FenUtility::startFen, Chess::Move(12, 20),
         {Chess::Move(57, 42), Chess::Move(6, 21), Chess::Move(42, 57), Chess::Move(21, 6)}},
        // Rxa2 takes the rook, then the kings walk to and fro
        {"after a capture", "4k3/8/8/8/8/8/r7/R3K3 w - - 0 1", Chess::Move(0, 8),
         {Chess::Move(60, 52), Chess::Move(4, 12), Chess::Move(52, 60), Chess::Move(12, 4)}},
    };
    for (const Case& c : cases) {
        Board board;
        ASSERT_TRUE(board.LoadPosition(c.fen)) << c.name;
        board.MakeMove(c.irreversible);
        // the position the irreversible move led to is the first occurrence
        for (int round = 0; round < 2; round++) {
            for (int i = 0; i < 4; i++) {
                EXPECT_EQ(GameManager::GetGameState(board), Result::Playing) << c.name << " " << round << " " << i;
                board.MakeMove(c.cycle[i]);
            }
        }
        EXPECT_EQ(GameManager::GetGameState(board), Result::Repetition) << c.name;
    }
}

TEST(ChessDiagnostics, LabelText) {
    // The first three colours go to depth, evaluation and move, the fourth to the version line.
    // All differ, so a swapped index shows in the text.
    const std::array<engine::Color, 4> colors{engine::Color(1, 0, 0), engine::Color(0, 1, 0), engine::Color(0, 0, 1),
                                              engine::Color(1, 1, 1)};
    Chess::SearchDiagnostics d;
    d.lastCompletedDepth = 7;
    d.eval = 50;
    d.moveVal = "Nf3";
    EXPECT_EQ(GameManager::DiagnosticsText(d, colors, false),
              "<color=#FFFFFF>Version 1.0\n<color=#FF0000>Depth Searched: 7\n<color=#00FF00>Eval: 00.50\n"
              "<color=#0000FF>Move: Nf3");
    EXPECT_NE(GameManager::DiagnosticsText(d, colors, true).find("Eval: -00.50"), std::string::npos);
    d.eval = Chess::Search::immediateMateScore - 3;
    EXPECT_NE(GameManager::DiagnosticsText(d, colors, false).find("Eval: mate in 3 ply"), std::string::npos);
    // eval still holds the mate score here, so the book text has to take precedence.
    d.isBook = true;
    EXPECT_NE(GameManager::DiagnosticsText(d, colors, false).find("Eval: Book"), std::string::npos);
    d = {};
    EXPECT_NE(GameManager::DiagnosticsText(d, colors, false).find("Move: "), std::string::npos);
}

TEST(ChessClock, TextAndColour) {
    using Chess::Game::Clock;
    const engine::Color low(1, 0, 0, 1);
    EXPECT_EQ(Clock::TimeText(65.4f, 10, 30), "01:05");
    EXPECT_EQ(Clock::TimeColour(65.4f, 10, low, true, 0.75f), engine::Color::white());
    // Tenths are cut, not rounded: 9.46 gives .4, where rounding would give .5.
    EXPECT_EQ(Clock::TimeText(9.46f, 10, 30), "00:09<size=30>.4</size>");
    EXPECT_EQ(Clock::TimeColour(9.46f, 10, low, true, 0.75f), low);
    // the whole seconds decide the colour, the exact time the tenths
    EXPECT_EQ(Clock::TimeText(10.5f, 10, 30), "00:10");
    EXPECT_EQ(Clock::TimeColour(10.5f, 10, low, true, 0.75f), low);
    EXPECT_EQ(Clock::TimeText(0, 10, 30), "00:00<size=30>.0</size>");
    EXPECT_EQ(Clock::TimeColour(65.4f, 10, low, false, 0.75f), engine::Color::white().WithAlpha(0.75f));
}

TEST(ChessExport, PasteAddressIsHttpsAndEscaped) {
    EXPECT_EQ(GameManager::PasteAddress("https://paste.example/", "1. e4 e5 2. Nf3 "),
              "https://paste.example/paste?pgn=1.%20e4%20e5%202.%20Nf3%20");
    // Left as it is, # would start the address's fragment and cut the game off at a mate sign, and
    // & would begin another parameter.
    EXPECT_EQ(GameManager::EscapeQueryValue("Qh4#&x=1+?"), "Qh4%23%26x%3D1%2B%3F");
    EXPECT_EQ(GameManager::PasteAddress("http://paste.example", "1. e4 "), "");
    EXPECT_EQ(GameManager::PasteAddress("javascript:alert(1)", "1. e4 "), "");
    EXPECT_EQ(GameManager::PasteAddress("", "1. e4 "), "");
}

TEST(ChessBoardView, GeometryBothWays) {
    testsupport::Driver driver;
    engine::GameObject* go = engine::GameObject::Create("Board");
    auto* ui = go->AddComponent<Chess::Game::BoardUI>();
    Chess::Coord c;
    EXPECT_EQ(ui->PositionFromCoord(0, 0), engine::Vector3(-3.5f, -3.5f, 0));
    EXPECT_TRUE(ui->TryGetSquareUnderMouse({-3.9f, -3.9f}, c));
    EXPECT_EQ(c, Chess::Coord(0, 0));
    // just left of the a-file and just below the first rank are off the board
    EXPECT_FALSE(ui->TryGetSquareUnderMouse({-4.3f, -3.5f}, c));
    EXPECT_FALSE(ui->TryGetSquareUnderMouse({-3.5f, -4.3f}, c));
    // The upper edge is exclusive: 4.0 would be file 8, while 3.99 is still file 7.
    EXPECT_FALSE(ui->TryGetSquareUnderMouse({4.0f, 0}, c));
    EXPECT_TRUE(ui->TryGetSquareUnderMouse({3.99f, 3.99f}, c));
    EXPECT_EQ(c, Chess::Coord(7, 7));

    // Both axes turn, so a1 goes from bottom left to top right. Positions, the renderers already
    // placed and the mouse lookup must change together, or a click would hit another square than
    // the one drawn.
    ui->SetPerspective(false);
    EXPECT_EQ(ui->PositionFromCoord(0, 0), engine::Vector3(3.5f, 3.5f, 0));
    EXPECT_EQ(ui->squareRenderers[0][0]->transform()->position(), engine::Vector3(3.5f, 3.5f, 0));
    EXPECT_EQ(ui->squarePieceRenderers[0][0]->transform()->position(), engine::Vector3(3.5f, 3.5f, -0.1f));
    EXPECT_TRUE(ui->TryGetSquareUnderMouse({3.9f, 3.9f}, c));
    EXPECT_EQ(c, Chess::Coord(0, 0));
    EXPECT_FALSE(ui->TryGetSquareUnderMouse({4.3f, 3.5f}, c));
}

TEST(ChessBoardView, ColoursAndHighlights) {
    testsupport::Driver driver;
    engine::GameObject* go = engine::GameObject::Create("Board");
    auto* ui = go->AddComponent<Chess::Game::BoardUI>();
    Chess::Game::BoardTheme theme;
    // All ten colours differ, so a match proves both the shade of the square and its kind of
    // highlight.
    theme.lightSquares = {engine::Color(1, 1, 1), engine::Color(0, 1, 0), engine::Color(1, 1, 0), engine::Color(1, 0.5f, 0),
                          engine::Color(1, 0, 0)};
    theme.darkSquares = {engine::Color(0, 0, 0), engine::Color(0, 0.5f, 0), engine::Color(0.5f, 0.5f, 0),
                         engine::Color(0.5f, 0.25f, 0), engine::Color(0.5f, 0, 0)};
    ui->boardTheme = theme;
    ui->ResetSquareColours(true);
    // a1 is dark, h1 light; nothing is highlighted before the first move
    EXPECT_EQ(ui->SquareColour({0, 0}), theme.darkSquares.normal);
    EXPECT_EQ(ui->SquareColour({7, 0}), theme.lightSquares.normal);
    Board board;
    board.LoadStartPosition();
    // From e2 the pawn reaches e3 and e4 but not e5. A square is dark when file + rank is even: e3
    // (4 + 2) takes the dark set, e4 (4 + 3) the light one.
    ui->HighlightLegalMoves(board, {4, 1});
    EXPECT_EQ(ui->SquareColour({4, 2}), theme.darkSquares.legal);
    EXPECT_EQ(ui->SquareColour({4, 3}), theme.lightSquares.legal);
    EXPECT_EQ(ui->SquareColour({4, 4}), theme.darkSquares.normal);
    ui->OnMoveMade(board, Chess::Move(12, 28, Chess::Move::Flag::PawnTwoForward), false);
    EXPECT_EQ(ui->SquareColour({4, 1}), theme.lightSquares.moveFromHighlight);
    EXPECT_EQ(ui->SquareColour({4, 3}), theme.lightSquares.moveToHighlight);
    // With false the last move's highlight goes too, not just the legal targets.
    ui->ResetSquareColours(false);
    EXPECT_EQ(ui->SquareColour({4, 3}), theme.lightSquares.normal);
}

TEST(ChessBoardView, EngineMovesSlideForAFifteenthOfASecond) {
    testsupport::Driver driver;
    // The slide takes 0.15 s, so one frame of 0.05 s covers exactly a third of it.
    driver.frameSeconds = 0.05;
    engine::GameObject* go = engine::GameObject::Create("Board");
    auto* ui = go->AddComponent<Chess::Game::BoardUI>();
    Board board;
    board.LoadStartPosition();
    ui->UpdatePosition(board);
    const Chess::Move move(6, 21);  // Ng1-f3
    auto sprite = ui->squarePieceRenderers[6][0];
    // Renderers stay with their squares and only the sprite passes from g1 to f3, so the knight's
    // sprite is kept here to be recognised there. The renderer that slid ends up back on g1,
    // empty.
    auto knight = sprite->sprite;
    board.MakeMove(move);
    ui->OnMoveMade(board, move, true);
    driver.Step(1);
    const engine::Vector3 mid = sprite->transform()->position();
    // a third of the way from g1 (2.5, -3.5) to f3 (1.5, -1.5) after 0.05 s
    EXPECT_NEAR(mid.x, 2.5f - 1.f / 3, 1e-4);
    EXPECT_NEAR(mid.y, -3.5f + 2.f / 3, 1e-4);
    EXPECT_TRUE(ui->IsAnimating());
    driver.Step(3);
    EXPECT_FALSE(ui->IsAnimating());
    EXPECT_EQ(ui->squarePieceRenderers[5][2]->sprite, knight);
    EXPECT_EQ(ui->squarePieceRenderers[6][0]->sprite, nullptr);
    EXPECT_EQ(sprite->transform()->position(), engine::Vector3(2.5f, -3.5f, -0.1f));
}

TEST(ChessArrowMesh, SevenVerticesFiveTriangles) {
    engine::Mesh mesh;
    Chess::Game::ArrowMesh::CreateArrowMesh(mesh, {0, 0}, {2, 0}, 0.2f, 0.1f, true);
    ASSERT_EQ(mesh.vertices.size(), 7u);
    // head length 2 * 0.2 + 0.1 = 0.5, so the head's base is at x 1.5
    const engine::Vector3 expected[] = {{0, 0.1f, 0}, {0, -0.1f, 0}, {1.5f, 0.1f, 0}, {1.5f, -0.1f, 0},
                                        {2, 0, 0},    {1.5f, 0.25f, 0}, {1.5f, -0.25f, 0}};
    for (size_t i = 0; i < 7; i++) EXPECT_EQ(mesh.vertices[i], expected[i]) << i;
    // Two triangles make the shaft and three fan over the head through the tip, vertex 4. Wings 5
    // and 6 each have a triangle of their own, so they can be swept back without moving the shaft.
    EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 2, 1, 1, 2, 3, 2, 5, 4, 2, 4, 3, 3, 4, 6}));
    // a pointed head sets the wings back by 0.35 of its length
    Chess::Game::ArrowMesh::CreateArrowMesh(mesh, {0, 0}, {2, 0}, 0.2f, 0.1f, false);
    // 1.5 - 0.35 * 0.5 = 1.325. The mesh is reused, so this also needs the call to replace the old
    // vertices and not append to them.
    EXPECT_EQ(mesh.vertices[5], engine::Vector3(1.325f, 0.25f, 0));
    // a zero-length arrow collapses to its point
    Chess::Game::ArrowMesh::CreateArrowMesh(mesh, {1, 1}, {1, 1}, 0.2f, 0.1f, true);
    // Two equal points give a direction of zero length, which must not be divided by.
    for (const auto& v : mesh.vertices) EXPECT_EQ(v, engine::Vector3(1, 1, 0));
}

}  // namespace
