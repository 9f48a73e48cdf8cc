// Tic-tac-toe on one device: the score table's values and the bot's choices, then the scene by
// taps through the hub's contract, against a friend and against the bot, with skins.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/settings/AudioAgent.h"
#include "games/online/tic_tac_toe/SceneValues.h"
#include "games/online/tic_tac_toe/TTTLevelManager.h"
#include "games/online/tic_tac_toe/rules/ScoreTable.h"
#include "games/online/tic_tac_toe/scene.h"
#include "hub/game/GameManager.h"
#include "hub/shop/ItemShop.h"
#include "hub/shop/ItemShopResource.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"
#include "services/profile/GameHManager.h"
#include "services/profile/ProfileHolder.h"
#include "tests/support/BannerStrip.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::TicTacToe;

namespace {

// Turns the board into its base-3 index and reads that entry of the bot's table. An empty cell
// counts 0, X counts 1 and O counts 2, so each of the nine cells is one digit.
int ScoreOf(BoardValues b) { return TicTacToe::TTTAIPlayer::Table().Scores[Rep::Represent(b)]; }

TEST(TicTacToeTableTest, TheTablesValues) {
    // 19683 is the number of nine-digit base-3 codes, so the indices run from 0 to 19682.
    EXPECT_EQ(MathOperator::Pow(3, 9), 19683);
    EXPECT_EQ(MathOperator::Pow(2, 10), 1024);
    EXPECT_EQ(MathOperator::Pow(7, 0), 1);
    BoardValues b{};
    b[0][0] = Trit::X;
    EXPECT_EQ(Rep::Represent(b), 6561);  // the top-left cell is the most significant digit
    b = {};
    b[2][2] = Trit::O;
    EXPECT_EQ(Rep::Represent(b), 2);
    EXPECT_EQ(TicTacToe::TTTAIPlayer::Table().visitedCount, 5478);
    // An unfinished board's score is the sum of the scores one move later. Here that is the centre
    // once, the four corners and the four edges: 11760 + 4 * 8340 + 4 * 5208 = 65952.
    EXPECT_EQ(ScoreOf({}), 65952);
    const std::pair<Point, int> firsts[] = {{{1, 1}, 11760}, {{0, 0}, 8340}, {{2, 2}, 8340}, {{0, 1}, 5208}, {{1, 2}, 5208}};
    for (auto [p, s] : firsts) {
        BoardValues x{};
        x[p.x][p.y] = Trit::X;
        EXPECT_EQ(ScoreOf(x), s) << p.ToString();
    }
    BoardValues centre{};
    centre[1][1] = Trit::X;
    // O's replies to a centre X add up the same way: 4 * 1182 + 4 * 1758 = 11760, the score of the
    // lone centre X above.
    for (auto [p, s] : std::vector<std::pair<Point, int>>{{{0, 0}, 1182}, {{0, 1}, 1758}, {{2, 2}, 1182}}) {
        BoardValues o = centre;
        o[p.x][p.y] = Trit::O;
        EXPECT_EQ(ScoreOf(o), s) << p.ToString();
    }
    // O holds the centre in both boards. The total stays positive against a corner X and turns
    // negative against an edge X, so the table must be able to hold values below zero.
    for (auto [x, s] : std::vector<std::pair<Point, int>>{{{0, 0}, 196}, {{0, 1}, -142}}) {
        BoardValues o{};
        o[x.x][x.y] = Trit::X;
        o[1][1] = Trit::O;
        EXPECT_EQ(ScoreOf(o), s);
    }
}

TEST(TicTacToeTableTest, TheBotsChoices) {
    // X on (1,2), (2,0), (2,1), O on (1,1), (2,2): (1,0) scores -2, below the winning (0,0)'s -1
    BoardValues b{};
    b[1][2] = b[2][0] = b[2][1] = Trit::X;
    b[1][1] = b[2][2] = Trit::O;
    const BoardValues before = b;
    // The bot plays O and takes the lowest score. A finished O win is worth -1, while an open
    // position sums its continuations and can go lower. After O on (1,0), X on (0,1) or on (0,2)
    // each lets O win at (0,0) in one of two replies, and all other orders are draws, which gives
    // -2.
    EXPECT_EQ(TicTacToe::TTTAIPlayer::Move(b), (Point{1, 0}));
    // Trying out moves must leave the caller's board as it was.
    EXPECT_EQ(b, before);
    BoardValues x0{};
    x0[0][0] = Trit::X;
    EXPECT_EQ(TicTacToe::TTTAIPlayer::Move(x0), (Point{1, 1}));
    // after X in the centre: the four tied corners, the later ones more often (1/8, 1/8, 1/4, 1/2)
    engine::Random::InitState(5);
    std::map<std::pair<int, int>, int> counts;
    for (int i = 0; i < 4000; ++i) {
        BoardValues c{};
        c[1][1] = Trit::X;
        const Point p = TicTacToe::TTTAIPlayer::Move(c);
        ++counts[{p.x, p.y}];
    }
    // Four distinct keys prove that no edge was ever picked. This is asserted before the lookups
    // because operator[] on a map would insert a missing corner with count 0.
    ASSERT_EQ(counts.size(), 4u);
    EXPECT_NEAR(counts[std::make_pair(0, 0)] / 4000.0, 0.125, 0.03);
    EXPECT_NEAR(counts[std::make_pair(0, 2)] / 4000.0, 0.125, 0.03);
    EXPECT_NEAR(counts[std::make_pair(2, 0)] / 4000.0, 0.25, 0.03);
    EXPECT_NEAR(counts[std::make_pair(2, 2)] / 4000.0, 0.5, 0.03);
    // a full board has no move
    BoardValues full;
    for (auto& row : full) row.fill(Trit::X);
    EXPECT_EQ(TicTacToe::TTTAIPlayer::Move(full), (Point{-1, -1}));
}

// Runs the real scene under a test driver. The hub keeps its state in statics, which outlive a
// single test, so it is reset both before and after each one.
class TicTacToeSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::Driver::worldToScreen = engine::Camera::MainWorldToScreen;
        engine::Physics2D::Install();
        GameManager::Reset();
        UICountDown::ResetCache();
        RegisterWidgetTemplates();
        RegisterTicTacToe();
    }
    void TearDown() override {
        GameManager::Reset();
        Orvex::AudioAgent::Ops() = {};
    }
    // Mode and level name are set before the scene loads, and the method returns once the hub
    // reports that play has begun. A failed ASSERT leaves only this method, so callers wrap the
    // call in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void LoadAndStart(LevelMode mode) {
        GameManager::levelMode = mode;
        GameManager::levelName = SceneValues::kSceneName;
        ASSERT_TRUE(driver.LoadScene(SceneValues::kSceneName));
        m = TTTLevelManager::instance.get();
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(driver.WaitUntil([] { return GameManager::IsPlaying(); }, 200));
        driver.Step(1);
    }
    // Cells are numbered row by row: k is row k / 3, column k % 3, so 5 is (1,2). The children of
    // colliders must keep that order. The extra step lets the scene react before the caller looks.
    void TapCell(int k) {
        driver.TapWorld(m->colliders->GetChild(k)->position());
        driver.Step(1);
    }
    // One child per placed mark. Winning lines are not among them, since a won game still has to
    // give exactly as many marks as taps.
    int Marks() { return m->assetContainer->childCount(); }
    int Lines() {
        int n = 0;
        for (auto* go : engine::FindObjectsOfType<engine::SpriteRenderer>())
            if (go->gameObject()->name() == "Line(Clone)") ++n;
        return n;
    }

    testsupport::Driver driver;
    // Not owned. It points at the manager of the scene loaded last, so each LoadAndStart replaces
    // it.
    TTTLevelManager* m = nullptr;
};

// One scripted game. The taps alternate between the players, with X first, and use the cell
// numbers of TapCell.
struct GameCase {
    const char* name;
    std::vector<int> taps;
    bool draw;
    // Not compared when draw is set.
    Player winner;
    std::array<int, 4> scores;
    int lines;
};

TEST_F(TicTacToeSceneTest, TwoPeoplePlayToEachResult) {
    const GameCase cases[] = {
        {"X wins the top row", {0, 3, 1, 4, 2}, false, Player::PLAYER_1, {1, 0, 0, 0}, 1},
        {"O wins the middle column", {0, 1, 3, 4, 8, 7}, false, Player::PLAYER_2, {0, 1, 0, 0}, 1},
        {"a draw", {0, 1, 2, 4, 3, 5, 7, 6, 8}, true, Player::PLAYER_5, {0, 0, 0, 0}, 0},
        {"a ninth-move win", {0, 1, 2, 3, 4, 5, 7, 6, 8}, false, Player::PLAYER_1, {1, 0, 0, 0}, 1},
        {"two lines at once", {0, 1, 2, 3, 4, 6, 5, 7, 8}, false, Player::PLAYER_1, {1, 0, 0, 0}, 0},
    };
    for (const GameCase& c : cases) {
        SCOPED_TRACE(c.name);
        // lastResult is static, and one left over from the previous round would satisfy the check
        // made after this round's taps.
        GameManager::Reset();
        ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::TWO_PLAYER));
        for (int k : c.taps) TapCell(k);
        driver.StepSeconds(0.5);
        ASSERT_TRUE(GameManager::lastResult());
        const GameResult& r = *GameManager::lastResult();
        EXPECT_EQ(r.isDraw, c.draw);
        if (!c.draw) {
            EXPECT_EQ(r.winner, c.winner);
        }
        EXPECT_EQ(r.scores, c.scores);
        EXPECT_EQ(r.delay, TTTLevelManager::kResultDelay);
        EXPECT_EQ(Marks(), static_cast<int>(c.taps.size()));
        // every completed line is drawn; the two-line game draws both
        const int lines = std::string(c.name) == "two lines at once" ? 2 : c.lines;
        EXPECT_EQ(Lines(), lines);
        // the result is declared to the hub once; later taps place nothing
        TapCell(c.taps.size() < 9 ? 8 - static_cast<int>(c.taps.size() % 2) : 0);
        EXPECT_EQ(Marks(), static_cast<int>(c.taps.size()));
    }
}

// Two-player mode matters here: after the first mark it is O's turn, so a finger sliding onto cell
// 1 could place a second mark if the scene acted on a held touch instead of a new press.
TEST_F(TicTacToeSceneTest, AHeldFingerPlacesOneMark) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::TWO_PLAYER));
    const engine::Vector2 a = driver.WorldToScreen(m->colliders->GetChild(0)->position());
    const engine::Vector2 b = driver.WorldToScreen(m->colliders->GetChild(1)->position());
    driver.TouchDown(0, a);
    driver.Step(3);
    driver.TouchMove(0, b);
    driver.Step(3);
    driver.TouchUp(0, b);
    driver.Step(2);
    EXPECT_EQ(Marks(), 1);
    EXPECT_EQ(m->boardValues[0][1], Trit::E);
}

TEST_F(TicTacToeSceneTest, TheBotAnswersTwoSecondsAfterEachXAndTapsWaitMeanwhile) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::VS_COMPUTER));
    int guard = 0;
    // X can place at most five marks on nine cells, so six rounds are enough, and the guard keeps
    // a stalled game from looping forever.
    while (!GameManager::lastResult() && guard++ < 6) {
        // X on the first free cell
        int k = 0;
        while (m->boardValues[k / 3][k % 3] != Trit::E) ++k;
        TapCell(k);
        if (GameManager::lastResult()) break;
        const int marks = Marks();
        // a tap while O thinks does nothing
        int other = 0;
        while (other < 9 && m->boardValues[other / 3][other % 3] != Trit::E) ++other;
        if (other < 9) TapCell(other);
        EXPECT_EQ(Marks(), marks);
        // The two waits bracket the two-second delay: no mark yet after 1.8 s, and one more by 2.2
        // s.
        driver.StepSeconds(1.8);
        EXPECT_EQ(Marks(), marks);
        driver.StepSeconds(0.4);
        // Once the bot's reply has ended the game, the mark count is no longer checked.
        if (!GameManager::lastResult()) {
            EXPECT_EQ(Marks(), marks + 1);
        }
    }
    ASSERT_TRUE(GameManager::lastResult());
}

TEST_F(TicTacToeSceneTest, SkinsAreWornAndTheTemplatesRestored) {
    // a profile holder with a catalogue in which blue wears a skin
    engine::GameObject* holderGo = engine::GameObject::Create("Profile");
    // The holder is created before the scene is loaded and has to survive that load.
    engine::DontDestroyOnLoad(holderGo);
    auto* holder = holderGo->AddComponent<GameHManager>();
    auto* shop = holderGo->AddComponent<ItemShop>();
    holder->itemShop = shop;
    engine::ShapeSpec s;
    s.kind = engine::ShapeKind::Star;
    auto skin = engine::Sprites::Shape(s, "Skin/Star");
    ItemShop::GamePeopleItem game{"TicTacToe", {}};
    game.peopleItems.resize(2);
    // Entry 0 of peopleItems dresses X, the blue side, and entry 1 dresses O, the red side.
    game.peopleItems[0].subItems.push_back({"Star", skin, true, true, 10, {}, {1, 1, 1}});
    auto def = engine::Sprites::Shape(s, "default");
    def->name = "default";
    game.peopleItems[1].subItems.push_back({"Default", def, true, true, 0, {}, {1, 1, 1}});
    shop->gamePeopleItems.push_back(game);
    GameHManager::Instances = holder;
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::TWO_PLAYER));
    auto* xPicture = m->letterXTemp->transform()->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>();
    auto* oPicture = m->letterOTemp->transform()->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(xPicture->sprite, skin);
    EXPECT_EQ(oPicture->sprite, m->defaultRed);  // a "default" picture keeps the game's own look
    TapCell(4);
    // X moves first, so the first child is an X mark, and its picture must carry the skin put on
    // the template.
    const auto* placed = m->assetContainer->GetChild(0)->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(placed->sprite, skin);
    // Called directly, so the manager's cleanup runs while the template's picture can still be
    // inspected.
    m->OnDestroy();
    EXPECT_EQ(xPicture->sprite, m->defaultBlue);
    // The static pointer is cleared before its object is destroyed, so that no later test reaches
    // a dead holder.
    GameHManager::Instances = nullptr;
    engine::Destroy(holderGo);
}

TEST_F(TicTacToeSceneTest, ASkinBoughtFromTheShippedCatalogueIsWorn) {
    // the blue star bought and worn earlier; red keeps its default
    engine::Prefs::SetInt("TicTacToe_0_0_isPurchased", 1);
    engine::Prefs::SetInt("TicTacToe_0_0_isEquipped", 0);
    engine::Prefs::SetInt("TicTacToe_0_1_isPurchased", 1);
    engine::Prefs::SetInt("TicTacToe_0_1_isEquipped", 1);
    ResetAuthoredItemShop();
    GameHManager* holder = CreateProfileHolder();
    ItemShop* shop = PlaceItemShop(holder);
    ASSERT_TRUE(shop);
    driver.Step();
    // A reference into the shop's own vectors, used again after the scene load, so the shop must
    // outlive that load and its items must not be moved.
    const ItemShop::SubItem& star = shop->gamePeopleItems[0].peopleItems[0].subItems[1];
    ASSERT_EQ(star.subItemName, "Star");
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::TWO_PLAYER));
    auto* xPicture = m->letterXTemp->transform()->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>();
    auto* oPicture = m->letterOTemp->transform()->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(xPicture->sprite, star.subSprite);
    EXPECT_EQ(oPicture->sprite, m->defaultRed);
    GameHManager::Instances = nullptr;
}

// On phones narrower than 9:16 the board and the buttons stay inside the screen.
TEST_F(TicTacToeSceneTest, TheBoardAndButtonsStayOnNarrowerScreens) {
    for (auto [w, h] : testsupport::kNarrowScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        GameManager::Reset();
        // The size is set before loading, so the scene is laid out for this screen from its start.
        driver.SetScreen(w, h);
        ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::TWO_PLAYER));
        for (const engine::Renderer* r : engine::FindObjectsOfType<engine::Renderer>()) EXPECT_TRUE(testsupport::InsideScreen(r));
        testsupport::ExpectButtonsInsideScreen();
    }
}

}  // namespace
