// The 3D chess scene played by taps through the camera, observed through the views, the hints
// and the hub's game contract.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/pooling/ObjectPooler.h"
#include "framework/settings/AudioAgent.h"
#include "games/chess/chess3d/Chess3DLevelManager.h"
#include "games/chess/chess3d/PieceMeshes.h"
#include "games/chess/chess3d/SceneValues.h"
#include "games/chess/chess3d/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"
#include "tests/support/BannerStrip.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::Chess3D;

namespace {

// "e2" -> (4, 1)
Point Sq(const char* s) { return {s[0] - 'a', s[1] - '1'}; }

class Chess3DSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::Driver::worldToScreen = engine::Camera::MainWorldToScreen;
        engine::Physics2D::Install();
        GameManager::Reset();
        UICountDown::ResetCache();
        RegisterWidgetTemplates();
        RegisterChess3D();
        GameManager::levelMode = LevelMode::TWO_PLAYER;
        GameManager::levelName = SceneValues::kSceneName;
        ASSERT_TRUE(driver.LoadScene(SceneValues::kSceneName));
        driver.Step(2);
        m = Chess3DLevelManager::instance.get();
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(GameManager::IsPlaying());
    }
    void TearDown() override {
        GameManager::Reset();
        Orvex::AudioAgent::Ops() = {};
    }
    void TapSquare(Point s) {
        driver.TapWorld(m->GetCellLocalPosition(s.x, s.y));
        driver.Step(1);
    }
    void Play(const char* from, const char* to) {
        TapSquare(Sq(from));
        TapSquare(Sq(to));
        driver.StepSeconds(0.6);
    }
    int ActiveHints() {
        int n = 0;
        for (const char* key : {"redHint", "blueHint", "takeHint"})
            for (size_t i = 0; i < Orvex::ObjectPooler::PoolSize(key); ++i) {
                engine::GameObject* h = Orvex::ObjectPooler::GetNextGameObject(key);
                n += h && h->activeSelf();
            }
        return n;
    }
    std::string ViewName(const char* s) {
        engine::GameObject* v = m->ViewAt(Sq(s));
        return v ? v->name() : "";
    }

    testsupport::Driver driver;
    Chess3DLevelManager* m = nullptr;
};

TEST_F(Chess3DSceneTest, RedMatesWithTheFoolsMate) {
    EXPECT_EQ(ViewName("e1"), "Blue King(Clone)");
    EXPECT_EQ(ViewName("d8"), "Red Queen(Clone)");
    // the a-file is on Blue's left
    EXPECT_LT(m->GetCellLocalPosition(0, 0).x, m->GetCellLocalPosition(7, 0).x);
    Play("f2", "f3");
    Play("e7", "e5");
    Play("g2", "g4");
    Play("d8", "h4");
    ASSERT_TRUE(GameManager::lastResult());
    EXPECT_EQ(GameManager::lastResult()->winner, Player::PLAYER_2);
    EXPECT_EQ(GameManager::lastResult()->scores, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(GameManager::lastResult()->delay, -1);
    // no move is taken after the end
    Play("a2", "a3");
    EXPECT_EQ(ViewName("a2"), "Blue Pawn(Clone)");
    EXPECT_EQ(GameManager::declarations().size(), 1u);
}

TEST_F(Chess3DSceneTest, BlueMatesAndTheKingInCheckPulses) {
    for (auto [a, b] : std::vector<std::pair<const char*, const char*>>{
             {"e2", "e4"}, {"e7", "e5"}, {"f1", "c4"}, {"b8", "c6"}, {"d1", "h5"}, {"g8", "f6"}})
        Play(a, b);
    EXPECT_FALSE(m->redCheckAnimator->isPulsing());
    Play("h5", "f7");  // takes with mate
    ASSERT_TRUE(GameManager::lastResult());
    EXPECT_EQ(GameManager::lastResult()->winner, Player::PLAYER_1);
    EXPECT_EQ(GameManager::declarations().size(), 1u);
    driver.StepSeconds(0.6);
    EXPECT_EQ(m->ViewAt(Sq("f7"))->name(), "Blue Queen(Clone)");
}

TEST_F(Chess3DSceneTest, CheckPulsesUntilTheNextMove) {
    for (auto [a, b] : std::vector<std::pair<const char*, const char*>>{{"e2", "e4"}, {"f7", "f6"}})
        Play(a, b);
    Play("d1", "h5");  // check
    EXPECT_TRUE(m->redCheckAnimator->isPulsing());
    Play("g7", "g6");
    EXPECT_FALSE(m->redCheckAnimator->isPulsing());
}

TEST_F(Chess3DSceneTest, AShortStalemateIsADraw) {
    const std::vector<std::pair<const char*, const char*>> line = {
        {"e2", "e3"}, {"a7", "a5"}, {"d1", "h5"}, {"a8", "a6"}, {"h5", "a5"}, {"h7", "h5"}, {"h2", "h4"},
        {"a6", "h6"}, {"a5", "c7"}, {"f7", "f6"}, {"c7", "d7"}, {"e8", "f7"}, {"d7", "b7"}, {"d8", "d3"},
        {"b7", "b8"}, {"d3", "h7"}, {"b8", "c8"}, {"f7", "g6"}, {"c8", "e6"}};
    for (auto [a, b] : line) {
        ASSERT_FALSE(GameManager::lastResult()) << a << b;
        Play(a, b);
    }
    ASSERT_TRUE(GameManager::lastResult());
    EXPECT_TRUE(GameManager::lastResult()->isDraw);
    EXPECT_EQ(GameManager::lastResult()->scores, (std::array<int, 4>{0, 0, 0, 0}));
}

TEST_F(Chess3DSceneTest, CastlingEnPassantAndPromotionByTaps) {
    // clear the king's side, then castle short; Red castles long
    for (auto [a, b] : std::vector<std::pair<const char*, const char*>>{
             {"e2", "e4"}, {"d7", "d5"}, {"g1", "f3"}, {"b8", "c6"}, {"f1", "e2"}, {"c8", "e6"},
             {"e1", "g1"}, {"d8", "d7"}, {"a2", "a3"}, {"e8", "c8"}})
        Play(a, b);
    EXPECT_EQ(ViewName("g1"), "Blue King(Clone)");
    EXPECT_EQ(ViewName("f1"), "Blue Rook(Clone)");
    EXPECT_EQ(ViewName("c8"), "Red King(Clone)");
    EXPECT_EQ(ViewName("d8"), "Red Rook(Clone)");
    EXPECT_EQ(ViewName("h1"), "");
    // the rook's view stands on its new square and can be selected there
    TapSquare(Sq("f1"));
    EXPECT_EQ(m->game->SelectedPiece(), m->game->GetPiece(Sq("f1")));
    // en passant: e4-e5, then d5... Red's d-pawn is on d5: play e5 and f7-f5, then exf6
    TapSquare(Sq("e4"));
    TapSquare(Sq("e5"));
    driver.StepSeconds(0.6);
    Play("f7", "f5");
    Play("e5", "f6");
    EXPECT_EQ(ViewName("f6"), "Blue Pawn(Clone)");
    driver.StepSeconds(0.6);
    EXPECT_EQ(m->ViewAt(Sq("f5")), nullptr);
    EXPECT_EQ(m->game->GetPiece(Sq("f5")), nullptr);
    // promotion: the f-pawn takes its way to the back rank and moves on as a queen
    Play("h7", "h6");
    Play("f6", "g7");
    Play("h6", "h5");
    Play("g7", "h8");
    ASSERT_NE(m->ViewAt(Sq("h8")), nullptr);
    EXPECT_EQ(m->game->GetPiece(Sq("h8"))->myType, PType::Queen);
    auto* filter = m->ViewAt(Sq("h8"))->transform()->Find("Model")->gameObject()->GetComponent<engine::MeshFilter>();
    EXPECT_EQ(filter->sharedMesh, PieceMeshes::Of(PType::Queen));
    Play("a7", "a6");
    Play("h8", "h5");  // a queen's move along the file
    EXPECT_EQ(ViewName("h5"), "Blue Pawn(Clone)");
    EXPECT_EQ(m->game->GetPiece(Sq("h5"))->myType, PType::Queen);
}

TEST_F(Chess3DSceneTest, HeldTouchesWaitingPiecesAndEmptySquares) {
    // a touch held on a piece selects it once; held on a hint it makes one move
    const engine::Vector2 e2 = driver.WorldToScreen(m->GetCellLocalPosition(4, 1));
    driver.TouchDown(0, e2);
    driver.Step(5);
    driver.TouchUp(0, e2);
    driver.Step(1);
    EXPECT_EQ(ActiveHints(), 2);
    const engine::Vector2 e4 = driver.WorldToScreen(m->GetCellLocalPosition(4, 3));
    driver.TouchDown(1, e4);
    driver.Step(10);
    driver.TouchUp(1, e4);
    driver.Step(20);
    EXPECT_EQ(m->game->Turn(), PSide::Red);
    EXPECT_EQ(m->game->turn_count, 2);
    EXPECT_EQ(ActiveHints(), 0);
    // a tap on a waiting (Blue) piece and on empty squares changes nothing
    TapSquare(Sq("d2"));
    TapSquare(Sq("d5"));
    EXPECT_EQ(m->game->SelectedPiece(), nullptr);
    EXPECT_EQ(ActiveHints(), 0);
    EXPECT_EQ(m->game->Turn(), PSide::Red);
}

TEST_F(Chess3DSceneTest, AQueenInTheOpenMarksAndPlaysEveryTarget) {
    // a position of its own: the views are placed again from the rules board
    ChessGame& g = *m->game;
    g.PieceList.clear();
    g.Gameboard = {};
    auto put = [&](PType t, PSide s, const char* at) { g.Gameboard[Sq(at).x][Sq(at).y] = g.CreatePiece(t, s); };
    put(PType::King, PSide::Blue, "h1");
    put(PType::Queen, PSide::Blue, "d4");
    put(PType::King, PSide::Red, "a8");
    g.UpdateSide(PSide::Blue);
    for (auto& column : m->board)
        for (auto& v : column) v = nullptr;
    m->ForceShowBoard();
    TapSquare(Sq("d4"));
    EXPECT_EQ(ActiveHints(), 27);
    Play("d4", "g7");
    EXPECT_EQ(ViewName("g7"), "Blue Queen(Clone)");
    EXPECT_EQ(g.Turn(), PSide::Red);
}

// The banner ad strip along the bottom edge covers nothing of the board and its pieces, before
// and after the first moves, on the window's shape and on a tall phone.
TEST_F(Chess3DSceneTest, TheBoardAndPiecesClearTheBannerStrip) {
    const auto expectClear = [](const char* when) {
        SCOPED_TRACE(when);
        const auto drawn = engine::FindObjectsOfType<engine::Renderer>();
        EXPECT_GT(drawn.size(), 64u);
        for (const engine::Renderer* r : drawn) {
            if (r->gameObject()->name() == "Background") continue;  // the backdrop fills the view on purpose
            EXPECT_TRUE(testsupport::ClearOfBannerStrip(r));
        }
    };
    for (auto [w, h] : testsupport::kBannerScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        driver.SetScreen(w, h);
        ASSERT_TRUE(driver.LoadScene(SceneValues::kSceneName));
        driver.Step(2);
        m = Chess3DLevelManager::instance.get();
        ASSERT_NE(m, nullptr);
        expectClear("at the start");
        Play("e2", "e4");
        Play("e7", "e5");
        TapSquare(Sq("g1"));  // a chosen knight shows its hints
        expectClear("mid-game");
    }
}

// On phones narrower than 9:16 the board, every piece and the buttons stay inside the screen.
TEST_F(Chess3DSceneTest, TheBoardAndButtonsStayOnNarrowerScreens) {
    for (auto [w, h] : testsupport::kNarrowScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        driver.SetScreen(w, h);
        ASSERT_TRUE(driver.LoadScene(SceneValues::kSceneName));
        driver.Step(2);
        for (const engine::Renderer* r : engine::FindObjectsOfType<engine::Renderer>()) {
            if (r->gameObject()->name() != "Background") {
                EXPECT_TRUE(testsupport::InsideScreen(r));
            }
        }
        testsupport::ExpectButtonsInsideScreen();
    }
}

}  // namespace
