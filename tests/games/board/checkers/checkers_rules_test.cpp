// The move rules and the search on a headless board built by the shadow generators from the
// stored settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Prefs.h"
#include "games/board/checkers/rules/Board.h"
#include "games/board/checkers/rules/CheckersSettings.h"
#include "games/board/checkers/rules/MoveRules.h"
#include "games/board/checkers/rules/MoveTree.h"
#include "tests/support/Driver.h"

namespace {

using namespace MultiplayerGames::Checkers;

// Sets up a board of plain objects under one root, then questions the move rules and the
// computer's search about chosen positions. Build must run first, since it creates the components
// that the other helpers use; Arrange can then replace the pieces as often as a test likes. The
// search tests follow a fixed order: grow the tree from a white move, make that same move on the
// board, then ask for black's reply. Where the outcome may depend on chance, a test repeats this
// with a fresh driver per seed and collects the replies in a set.
struct Piece {
    int c, r;
    PawnColor color;
    bool king = false;
};

class CheckersRules : public ::testing::Test {
protected:
    void SetUp() override { driver.emplace(1); }

    // The shadow board's components on a fresh root, built at the next frame.
    void Build() {
        // Size, rows and difficulty come from the preferences, so a test must store them before
        // this call. The pointers kept in the fixture refer to the newest root only.
        root = engine::GameObject::Create("AIBoard");
        root->AddComponent<AITilesGenerator>();
        root->AddComponent<AIPawnsGenerator>();
        root->AddComponent<TileGetter>();
        validator = root->AddComponent<PawnMoveValidator>();
        checker = root->AddComponent<MoveChecker>();
        promotion = root->AddComponent<PromotionChecker>();
        root->AddComponent<AIPawnMover>();
        builder = root->AddComponent<MoveTreeBuilder>();
        driver->Step(1);
    }

    // Only these pieces on the board (lists and counts gathered again).
    void Arrange(const std::vector<Piece>& pieces) {
        // Inactive pieces are included, so that switched-off ones do not linger. They are
        // destroyed at once because the new pieces may go onto the same tiles a moment later.
        for (IPawnProperties* p : root->GetComponentsInChildren<IPawnProperties>(true)) engine::DestroyImmediate(p->pawnObject());
        for (const Piece& piece : pieces) {
            // The parent tile is all that places a piece; no coordinates are given to it.
            engine::GameObject* go = engine::GameObject::Create("Pawn", Tile(piece.c, piece.r)->transform());
            auto* p = go->AddComponent<AIPawnProperties>();
            p->pawnColor = piece.color;
            p->IsKing = piece.king;
        }
        // The checker's lists and the builder's counts still describe the destroyed pieces until
        // both gather again. Skipping either one would leave rules and search with different
        // positions.
        checker->GatherPawns();
        builder->GatherPawns();
    }

    engine::GameObject* Tile(int c, int r) const { return root->GetComponent<TileGetter>()->GetTile(c, r); }
    // Looks up the tile's present occupant, so a test has to ask again after a move instead of
    // keeping the old result.
    engine::GameObject* Pawn(int c, int r) const { return Tile(c, r)->GetComponent<TileProperties>()->GetPawn(); }

    // Every (from, to) plain move and capture of a colour.
    std::vector<std::pair<TileIndex, TileIndex>> Moves(PawnColor color, bool captures) {
        std::vector<std::pair<TileIndex, TileIndex>> out;
        for (const auto& p : color == PawnColor::White ? checker->whitePawns : checker->blackPawns) {
            // A listed pawn may have been destroyed or switched off since the list was gathered,
            // so this comes before its tile is read.
            if (!IsInPlay(p)) continue;
            const TileIndex from = PawnOf(p.get())->GetTileIndex();
            for (TileIndex to : captures ? checker->GetPawnCapturingMoves(p.get()) : checker->GetPawnNoncapturingMoves(p.get()))
                out.emplace_back(from, to);
        }
        return out;
    }

    std::optional<testsupport::Driver> driver;
    engine::GameObject* root = nullptr;
    PawnMoveValidator* validator = nullptr;
    MoveChecker* checker = nullptr;
    PromotionChecker* promotion = nullptr;
    MoveTreeBuilder* builder = nullptr;
};

TEST_F(CheckersRules, TheDefaultBoardHasTwelveASideOnTheDarkSquaresOfTheirThreeRows) {
    Build();
    ASSERT_EQ(root->transform()->childCount(), 8);
    EXPECT_EQ(root->transform()->GetChild(3)->gameObject()->name(), "TileColumn3");
    // Fixes the order of the arguments: column 3, then row 5 within it.
    EXPECT_EQ(Tile(3, 5)->name(), "Tile5");
    ASSERT_EQ(checker->whitePawns.size(), 12u);
    ASSERT_EQ(checker->blackPawns.size(), 12u);
    for (const auto& [list, rows] : {std::pair{&checker->whitePawns, std::set<int>{0, 1, 2}},
                                     std::pair{&checker->blackPawns, std::set<int>{5, 6, 7}}}) {
        for (const auto& p : *list) {
            const TileIndex i = PawnOf(p.get())->GetTileIndex();
            EXPECT_TRUE(rows.count(i.Row)) << i.Column << "," << i.Row;
            // Pieces stand where column plus row is even, which makes (0, 0) a playing square.
            // Three rows with four such squares each give the twelve.
            EXPECT_EQ((i.Column + i.Row) % 2, 0) << i.Column << "," << i.Row;
        }
    }
    EXPECT_EQ(PawnOf(Pawn(0, 0))->GetPawnColor(), PawnColor::White);
    EXPECT_EQ(PawnOf(Pawn(7, 7))->GetPawnColor(), PawnColor::Black);
    // The builder keeps its own count apart from the checker's lists, so it is checked separately.
    EXPECT_EQ(builder->whitePawnsCount, 12);
    EXPECT_EQ(builder->moveTreeDepth, 3);
}

TEST_F(CheckersRules, StoredSizesAndRowsShapeTheBoard) {
    struct Case {
        int size, rows, perSide;
    };
    // On odd sizes the rows alternate between two counts: size 9 gives 5 + 4 + 5 + 4 = 18, and
    // size 7 gives 4 + 3 + 4 = 11. Simply multiplying rows by half the size would get these wrong.
    for (const Case& c : {Case{10, 4, 20}, Case{9, 4, 18}, Case{8, 1, 4}, Case{7, 3, 11}}) {
        SCOPED_TRACE(testing::Message() << c.size << "x" << c.size << ", " << c.rows << " rows");
        driver.reset();
        driver.emplace(1);
        engine::Prefs::SetInt("BoardSize", c.size);
        engine::Prefs::SetInt("PawnRows", c.rows);
        Build();
        EXPECT_EQ(root->transform()->childCount(), c.size);
        EXPECT_EQ(static_cast<int>(checker->whitePawns.size()), c.perSide);
        EXPECT_EQ(static_cast<int>(checker->blackPawns.size()), c.perSide);
        // The count worked out from size and rows alone must agree with the pawns really
        // generated.
        EXPECT_EQ(BoardLayout::StartingPawnCount(c.size, c.rows), c.perSide);
    }
}

TEST_F(CheckersRules, OutOfRangeStoredValuesAreClampedWithAWarningAndKept) {
    struct Case {
        const char* key;
        int stored, read;
    };
    // Each setting is tried below and above its range, where it has one value on either side. The
    // rows are read for a board of size 8, so a stored 9 comes back as 3.
    const Case cases[] = {{"BoardSize", 3, 6}, {"BoardSize", 99, 10}, {"PawnRows", 9, 3}, {"PawnRows", 0, 1},
                          {"Difficulty", 0, 1}, {"Difficulty", 40, 5}, {"Volume", 150, 100}, {"Volume", -3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.stored);
        // Leftovers from the case before, such as a stored board size, must not influence this
        // one.
        engine::Prefs::DeleteAll();
        engine::Prefs::SetInt(c.key, c.stored);
        const std::string key = c.key;
        const int read = key == "BoardSize"    ? CheckersSettings::BoardSize()
                         : key == "PawnRows"   ? CheckersSettings::PawnRows(8)
                         : key == "Difficulty" ? CheckersSettings::Difficulty()
                                               : CheckersSettings::Volume();
        EXPECT_EQ(read, c.read);
        // Reading clamps only the result: a stored 99 is used as 10 but stays 99 in the
        // preferences.
        EXPECT_EQ(engine::Prefs::GetInt(c.key, -99), c.stored);
    }
    // a board from a stored 0 rows and size 40 is still a playable board
    engine::Prefs::DeleteAll();
    engine::Prefs::SetInt("BoardSize", 40);
    engine::Prefs::SetInt("PawnRows", 0);
    Build();
    // The stored 40 becomes 10 columns and the 0 becomes one row, which has five playing squares.
    EXPECT_EQ(root->transform()->childCount(), 10);
    EXPECT_EQ(checker->whitePawns.size(), 5u);
}

TEST_F(CheckersRules, EachSideStartsWithFourMovablePawnsAndSevenPlainMoves) {
    Build();
    for (PawnColor color : {PawnColor::White, PawnColor::Black}) {
        SCOPED_TRACE(static_cast<int>(color));
        int movable = 0;
        for (const auto& p : color == PawnColor::White ? checker->whitePawns : checker->blackPawns)
            if (checker->PawnHasAnyMove(p.get())) ++movable;
        // Only the front row can move, as the men behind it are blocked by their own side. White's
        // stand in columns 0, 2, 4 and 6; the one at the edge has a single step and the others
        // two, so 1 + 2 + 2 + 2 = 7. Black mirrors this.
        EXPECT_EQ(movable, 4);
        EXPECT_EQ(Moves(color, false).size(), 7u);
        EXPECT_TRUE(Moves(color, true).empty());
        EXPECT_FALSE(checker->PawnsHaveCapturingMove(color));
    }
}

TEST_F(CheckersRules, CapturesTakeAnAdjacentPawnOfTheOtherColourOntoAnEmptySquare) {
    Build();
    struct Case {
        const char* name;
        std::vector<Piece> pieces;
        TileIndex mover;
        std::vector<TileIndex> captures;
    };
    // Each case gives the position, the piece asked about and the squares where it may land. The
    // landing square lies as far beyond the victim as the mover stands before it: from (3, 3) over
    // (4, 4) to (5, 5).
    const Case cases[] = {
        {"a man jumps forward", {{3, 3, PawnColor::White}, {4, 4, PawnColor::Black}}, {3, 3}, {{5, 5}}},
        {"a man never captures backward", {{3, 3, PawnColor::White}, {2, 2, PawnColor::Black}}, {3, 3}, {}},
        {"a black man captures toward row 0", {{4, 4, PawnColor::Black}, {3, 3, PawnColor::White}}, {4, 4}, {{2, 2}}},
        {"a king captures every way",
         {{3, 3, PawnColor::White, true}, {2, 2, PawnColor::Black}, {4, 2, PawnColor::Black}, {2, 4, PawnColor::Black},
          {4, 4, PawnColor::Black}},
         {3, 3},
         {{1, 1}, {5, 5}, {5, 1}, {1, 5}}},
        {"a king cannot take a pawn two squares away", {{1, 1, PawnColor::White, true}, {3, 3, PawnColor::Black}}, {1, 1}, {}},
        {"two pawns in a row cannot be jumped", {{1, 1, PawnColor::White}, {2, 2, PawnColor::Black}, {3, 3, PawnColor::Black}}, {1, 1}, {}},
        {"an own pawn cannot be jumped", {{1, 1, PawnColor::White}, {2, 2, PawnColor::White}}, {1, 1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Arrange(c.pieces);
        std::vector<TileIndex> got = checker->GetPawnCapturingMoves(Pawn(c.mover.Column, c.mover.Row));
        auto key = [](TileIndex t) { return std::pair(t.Column, t.Row); };
        std::vector<std::pair<int, int>> g, w;
        for (auto t : got) g.push_back(key(t));
        for (auto t : c.captures) w.push_back(key(t));
        // Both lists are sorted because the order in which captures are found is not part of the
        // rule.
        std::sort(g.begin(), g.end());
        std::sort(w.begin(), w.end());
        EXPECT_EQ(g, w);
        // The yes-or-no query must agree with the list; an empty list means no capture.
        EXPECT_EQ(checker->PawnHasCapturingMove(Pawn(c.mover.Column, c.mover.Row)), !c.captures.empty());
    }
    // the capture check names the pawn jumped over
    Arrange({{3, 3, PawnColor::White}, {4, 4, PawnColor::Black}});
    // The check leaves the jumped pawn in a field of the validator as a side effect, so read it
    // right after the call it belongs to.
    ASSERT_TRUE(validator->IsCapturingMove(Pawn(3, 3), Tile(5, 5)));
    EXPECT_EQ(validator->pawnToCapture.get(), Pawn(4, 4));
}

TEST_F(CheckersRules, KingsStepOneSquareEveryWayAndMenOnlyForward) {
    Build();
    Arrange({{3, 3, PawnColor::White, true}, {6, 6, PawnColor::White}});
    EXPECT_EQ(checker->GetPawnNoncapturingMoves(Pawn(3, 3)).size(), 4u);
    // Kings do not slide: (4, 4) is empty, yet (5, 5) is still too far. Staying put and moving
    // straight ahead are refused next.
    EXPECT_FALSE(validator->IsValidMove(Pawn(3, 3), Tile(5, 5)));
    EXPECT_FALSE(validator->IsValidMove(Pawn(3, 3), Tile(3, 3)));
    EXPECT_FALSE(validator->IsValidMove(Pawn(3, 3), Tile(3, 4)));
    // A white man moves toward higher rows, so from (6, 6) only (5, 7) and (7, 7) count.
    EXPECT_EQ(checker->GetPawnNoncapturingMoves(Pawn(6, 6)).size(), 2u);
    EXPECT_FALSE(validator->IsValidMove(Pawn(6, 6), Tile(5, 5)));
}

TEST_F(CheckersRules, OneCapturingPawnBindsTheWholeSide) {
    Build();
    // (4, 0) keeps black from jumping back
    Arrange({{0, 0, PawnColor::White}, {4, 0, PawnColor::White}, {5, 1, PawnColor::White}, {6, 2, PawnColor::Black},
             {3, 7, PawnColor::Black}});
    // The capture belongs to (5, 1), over (6, 2) onto (7, 3). The queries for a single pawn do not
    // apply the duty to capture: (0, 0) still reports a move, so a caller must ask about the whole
    // side as well.
    EXPECT_TRUE(checker->PawnsHaveCapturingMove(PawnColor::White));
    EXPECT_FALSE(checker->PawnHasCapturingMove(Pawn(0, 0)));
    EXPECT_TRUE(checker->PawnHasAnyMove(Pawn(0, 0)));
    EXPECT_FALSE(checker->PawnsHaveCapturingMove(PawnColor::Black));
}

TEST_F(CheckersRules, DestroyedAndInactivePawnsAreIgnored) {
    Build();
    Arrange({{1, 1, PawnColor::White}, {2, 2, PawnColor::Black}, {5, 5, PawnColor::White}, {6, 6, PawnColor::Black}});
    ASSERT_TRUE(checker->PawnsHaveCapturingMove(PawnColor::White));
    // Nothing is gathered again in this test, so the checker must cope with outdated entries.
    // Switching off (2, 2) ends the jump from (1, 1) and leaves only the one from (5, 5).
    Pawn(2, 2)->SetActive(false);
    EXPECT_FALSE(Tile(2, 2)->GetComponent<TileProperties>()->IsOccupied());
    EXPECT_TRUE(checker->PawnsHaveCapturingMove(PawnColor::White));  // (5, 5) over (6, 6)
    engine::DestroyImmediate(Pawn(5, 5));
    EXPECT_FALSE(checker->PawnsHaveCapturingMove(PawnColor::White));
    // With (5, 5) gone, the man on (1, 1) can still take a plain step.
    EXPECT_TRUE(checker->PawnsHaveAnyMove(PawnColor::White));
}

TEST_F(CheckersRules, AManCrownedMidCaptureCapturesOnAsAKing) {
    Build();
    // white jumps onto row 7 and, as a king, may then jump backward over (5, 6)
    Arrange({{2, 5, PawnColor::White}, {3, 6, PawnColor::Black}, {5, 6, PawnColor::Black}, {0, 7, PawnColor::Black}});
    Move m{{2, 5}, {4, 7}};
    // DoMove records on the move itself whether it crowned the man and whether the capture goes
    // on; hand the same object to UndoMove. Crowning has to come before the search for a further
    // jump, since only a king can go back from (4, 7) over (5, 6) to (6, 5).
    builder->DoMove(m);
    EXPECT_TRUE(PawnOf(Pawn(4, 7))->GetIsKing());
    EXPECT_TRUE(m.WasPawnPromoted);
    EXPECT_TRUE(m.IsMulticapturing);
    EXPECT_EQ(builder->blackPawnsCount, 2);
    EXPECT_FALSE(Tile(3, 6)->GetComponent<TileProperties>()->IsOccupied());
    builder->UndoMove(m);
    // Undoing takes back all three effects: the crown, the captured pawn and the builder's count.
    EXPECT_FALSE(PawnOf(Pawn(2, 5))->GetIsKing());
    EXPECT_TRUE(Tile(3, 6)->GetComponent<TileProperties>()->IsOccupied());
    EXPECT_EQ(builder->blackPawnsCount, 3);
    // a plain move onto the far row crowns too
    Arrange({{1, 6, PawnColor::White}, {7, 7, PawnColor::Black}});
    Move step{{1, 6}, {2, 7}};
    builder->DoMove(step);
    EXPECT_TRUE(PawnOf(Pawn(2, 7))->GetIsKing());
    // Crowning alone does not prolong a turn; without a capture there is nothing to continue.
    EXPECT_FALSE(step.IsMulticapturing);
}

// The search, with the tree built from a white move as the scene does.
TEST_F(CheckersRules, AtDepthThreeTheComputerNeverHangsAPawnThatDepthOneMay) {
    // Black's (5, 5) may step to (4, 4), where white's (3, 3) takes it, or to (6, 4), safe.
    // White opens with the quiet (0, 0) -> (1, 1).
    std::set<int> depthOne, depthThree;
    // Equal replies are picked by chance, so one run proves little. Twelve seeds collect what each
    // depth is able to choose.
    for (unsigned seed = 1; seed <= 12; ++seed) {
        for (int depth : {1, 3}) {
            driver.reset();
            driver.emplace(seed);
            engine::Prefs::SetInt("Difficulty", depth);
            Build();
            Arrange({{0, 0, PawnColor::White}, {3, 3, PawnColor::White}, {5, 5, PawnColor::Black}});
            Move white{{0, 0}, {1, 1}};
            builder->CreateMoveTree(white);
            // Growing the tree leaves the board unchanged, so white's move still has to be made
            // before black can answer on it.
            builder->DoMove(white);
            ASSERT_TRUE(builder->HasNextMove());
            // The score of 1 fits white's two pieces less black's one, so both replies look equal
            // at this depth.
            if (depth == 1) {
                // the plain count: nothing is taken yet
                for (const auto& child : builder->moveTree->Children()) EXPECT_EQ(child->Value().Score, 1);
            }
            const Move reply = builder->ChooseNextCPUMove();
            (depth == 1 ? depthOne : depthThree).insert(reply.To.Column);
            EXPECT_NE(Pawn(reply.To.Column, reply.To.Row), nullptr);  // made on the shadow board
        }
    }
    // With three plies the search sees white's capture on (4, 4) and keeps to column 6. At depth
    // one both columns must turn up, which also shows that the seeds do vary the choice.
    EXPECT_EQ(depthThree, std::set<int>{6});
    EXPECT_EQ(depthOne, (std::set<int>{4, 6}));
}

TEST_F(CheckersRules, TheSmallestThreePlyValueWinsAndSeedsPickAmongTies) {
    std::set<std::tuple<int, int, int, int>> replies;
    for (unsigned seed = 1; seed <= 10; ++seed) {
        driver.reset();
        driver.emplace(seed);
        Build();
        Move white{{2, 2}, {3, 3}};
        builder->CreateMoveTree(white);
        builder->DoMove(white);
        int best = 1 << 30;
        // Read before the choice, while the children of the tree are still black's possible
        // replies. Black plays the computer's side, so the lowest score is its best.
        for (const auto& child : builder->moveTree->Children()) best = std::min(best, child->Value().Score);
        const Move reply = builder->ChooseNextCPUMove();
        EXPECT_EQ(reply.Score, best);
        replies.insert({reply.From.Column, reply.From.Row, reply.To.Column, reply.To.Row});
    }
    // A search that always took the first of the best replies would pass the score check above but
    // leave a single entry here.
    EXPECT_GT(replies.size(), 1u);
}

// White's man steps to (0, 6); black's king can close its only square, (1, 7), and leave white
// without a move. Counted by pieces every reply is the same; as a win it is the one reply.
TEST_F(CheckersRules, LeavingTheOtherSideWithoutAMoveScoresAsAWin) {
    std::set<std::pair<int, int>> replies;
    for (unsigned seed = 1; seed <= 8; ++seed) {
        driver.reset();
        driver.emplace(seed);
        Build();
        Arrange({{1, 5, PawnColor::White}, {2, 6, PawnColor::Black, true}, {3, 7, PawnColor::Black}});
        Move white{{1, 5}, {0, 6}};
        builder->CreateMoveTree(white);
        builder->DoMove(white);
        ASSERT_TRUE(builder->HasNextMove());
        const Move reply = builder->ChooseNextCPUMove();
        replies.insert({reply.To.Column, reply.To.Row});
        // The comparison allows scores beyond the bound, so the value need not be exactly the loss
        // score. It is negative because the side that lost is white.
        EXPECT_LE(reply.Score, -MoveTreeBuilder::kLostScore) << "scored " << reply.Score;
        // the side without a move: white, after that reply
        EXPECT_TRUE(Moves(PawnColor::White, false).empty() && Moves(PawnColor::White, true).empty());
    }
    // From (0, 6) white's man can only go to (1, 7). Once the king stands there it cannot be
    // jumped either, as the landing square would lie off the board.
    EXPECT_EQ(replies, (std::set<std::pair<int, int>>{{1, 7}}));
}

TEST_F(CheckersRules, TheSearchLeavesTheShadowBoardAsItFoundIt) {
    Build();
    auto snapshot = [this] {
        std::vector<std::tuple<int, int, int, bool>> s;
        // Only active pieces are read, so a captured pawn that was not switched on again would be
        // missing. Sorting makes the comparison independent of the order in which pieces hang in
        // the tree of objects.
        for (IPawnProperties* p : root->GetComponentsInChildren<IPawnProperties>(false))
            s.emplace_back(p->GetTileIndex().Column, p->GetTileIndex().Row, static_cast<int>(p->GetPawnColor()), p->GetIsKing());
        std::sort(s.begin(), s.end());
        return s;
    };
    Arrange({{2, 2, PawnColor::White}, {0, 0, PawnColor::White}, {3, 3, PawnColor::Black}, {5, 5, PawnColor::Black},
             {6, 6, PawnColor::Black, true}, {1, 7, PawnColor::Black}});
    const auto before = snapshot();
    // white takes (3, 3); it cannot go on over (5, 5), with (6, 6) behind it
    builder->CreateMoveTree(Move{{2, 2}, {4, 4}});
    EXPECT_EQ(snapshot(), before);
    // The counts are kept apart from the pieces, so a board that looks restored could still leave
    // them wrong for the next search.
    EXPECT_EQ(builder->whitePawnsCount, 2);
    EXPECT_EQ(builder->blackPawnsCount, 4);
}

}  // namespace
