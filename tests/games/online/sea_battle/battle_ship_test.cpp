// The sea battle scene played by taps and drags through the hub's contract: placement (drag,
// tap-turn, random layout, overlap), the hand-over, the attack with its refusals, and whole games
// between two people and against the computer.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "framework/settings/AudioAgent.h"
#include "games/online/sea_battle/BulletBattleShip.h"
#include "games/online/sea_battle/CellShipBattle.h"
#include "games/online/sea_battle/GridBattleship.h"
#include "games/online/sea_battle/SceneValues.h"
#include "games/online/sea_battle/ShipShipBattle.h"
#include "games/online/sea_battle/scene.h"
#include "hub/game/GameManager.h"
#include "hub/shop/ItemShop.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"
#include "tests/games/online/sea_battle/SeaBattleTestSupport.h"
#include "tests/hub/widgets/GameOverCheck.h"
#include "services/profile/GameHManager.h"
#include "tests/support/BannerStrip.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::SeaBattle;

namespace {

// Drives the loaded scene as people would, through taps, drags and button clicks, then reads the
// outcome from the manager m and from its ships and cells. A game runs in a fixed order: load,
// wait for play to begin, place and save the fleets, wait for the attack phase, then fire. The
// small helpers address ships by side and index and cells by side and coordinates, so a step in a
// test reads like a move. GameManager and the audio hooks are static and outlive a test, hence the
// resets around it. The derived fixture adds whole games and checks their results.
class BattleShipSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::Driver::worldToScreen = engine::Camera::MainWorldToScreen;
        engine::Physics2D::Install();
        engine::EventSystem::Install();
        GameManager::Reset();
        UICountDown::ResetCache();
        RegisterWidgetTemplates();
        RegisterBattleShip();
    }
    void TearDown() override {
        GameManager::Reset();
        Orvex::AudioAgent::Ops() = {};
    }
    // The mode and name are set before the load, so the scene finds them when it starts. m is read
    // again after the load, because the previous scene's manager is not the new one. A failed
    // ASSERT leaves only this helper, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void Load(LevelMode mode) {
        GameManager::levelMode = mode;
        GameManager::levelName = SceneValues::kSceneName;
        ASSERT_TRUE(driver.LoadScene(SceneValues::kSceneName));
        m = GridBattleship::Instances.get();
        ASSERT_NE(m, nullptr);
    }
    // With two people, blue's intro screen also has to be dismissed, and READY has no effect until
    // the game plays, so the wait must come before the click. Against the computer there is no
    // such click.
    void LoadAndStart(LevelMode mode) {
        ASSERT_NO_FATAL_FAILURE(Load(mode));
        ASSERT_TRUE(driver.WaitUntil([] { return GameManager::IsPlaying(); }, 400));
        if (mode == LevelMode::TWO_PLAYER) {
            ASSERT_TRUE(driver.ClickUI("BtnReady"));
        }
        driver.Step(1);
    }
    // Index order is the same for both sides: 0 is the five, 1 the four, 2 and 3 the threes, 4 the
    // two. Expected cells throughout the tests rely on it.
    engine::GameObject* Ship(bool blue, int i) { return (blue ? m->listShip : m->listShipRed)[static_cast<size_t>(i)].get(); }
    ShipShipBattle* State(bool blue, int i) { return Ship(blue, i)->GetComponent<ShipShipBattle>(); }
    engine::SpriteRenderer* Sprite(bool blue, int i) { return Ship(blue, i)->GetComponent<engine::SpriteRenderer>(); }
    CellShipBattle* CellOf(bool blue, Cell c) { return seabattletest::GridCell(*m, blue, c); }
    engine::Vector3 CellWorld(bool blue, Cell c) { return CellOf(blue, c)->transform()->position(); }
    // Drags a ship so that its pivot lands on the cell (the placing seat's grid).
    void DragShip(bool blue, int i, Cell to) {
        // Both ends are worked out at the call, so the ship may start in the tray or on the grid.
        // The drop cell is a request: a ship that would stick out ends on another pivot.
        driver.Drag(driver.WorldToScreen(Ship(blue, i)->transform()->position()), driver.WorldToScreen(CellWorld(blue, to)), 8);
    }
    void TapShip(bool blue, int i) { driver.TapWorld(Ship(blue, i)->transform()->position()); }
    // Takes the parents into account, so an active object under a hidden parent counts as not
    // shown. An empty reference gives false.
    bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
    bool SaveShown() { return Shown(m->btnSaveBlue) || Shown(m->btnSaveRed); }
    // The 2.6 s cover the shell's flight and the passing of the turn after a miss, yet end before
    // the computer's reply. Nothing here checks that the shot was accepted, so callers must know
    // whose turn it is.
    void Fire(bool atBlueGrid, Cell c) {
        driver.TapWorld(CellWorld(atBlueGrid, c));
        driver.StepSeconds(2.6);
    }
    // Cells come ship by ship in index order, 17 for a placed fleet. The result is a copy, so a
    // target list taken from it stays the same while the game goes on.
    std::vector<Cell> FleetCells(bool blue) {
        std::vector<Cell> out;
        for (int i = 0; i < 5; ++i)
            for (Cell c : State(blue, i)->listCell) out.push_back(c);
        return out;
    }
    std::vector<Cell> WaterCells(bool blue) { return seabattletest::WaterAround(FleetCells(blue)); }
    // x is bounded by kGridHeight and y by kGridWidth, that is 0 to 8 and 0 to 6; swapping the two
    // would leave the grid. A cell counts once however often it is tapped, so the number shows
    // accepted cells, not taps.
    int FiredCount(bool blue) {
        int n = 0;
        for (int x = 0; x < kGridHeight; ++x)
            for (int y = 0; y < kGridWidth; ++y) n += CellOf(blue, {x, y})->isClicked ? 1 : 0;
        return n;
    }
    // A hand-placed blue fleet: the five by drag, then the four turned by taps.
    void PlaceBlueByHand() {
        // Unturned, these pivots give (0, 0) to (4, 0), (5, 0) to (8, 0), (0, 2) to (2, 2), (4, 2)
        // to (6, 2) and (0, 4) to (1, 4). No cell is shared and nothing needs shifting, so the
        // fleet can be saved.
        DragShip(true, 0, {2, 0});
        DragShip(true, 1, {7, 0});
        DragShip(true, 2, {1, 2});
        DragShip(true, 3, {5, 2});
        DragShip(true, 4, {1, 4});
    }
    // The save button must be showing, so the blue fleet has to be complete and free of overlaps.
    // The computer takes about 2 s to place; the wait that follows absorbs the remaining steps
    // before the attack.
    void SaveBlueAgainstTheComputer() {
        ASSERT_TRUE(driver.ClickUI("BtnSaveBlue"));
        driver.StepSeconds(2.6);
        ASSERT_TRUE(driver.WaitUntil([this] { return m->isAttackPhase; }, 60));
    }

    testsupport::Driver driver;
    // Not owned here: it points into the loaded scene and is replaced by the next Load.
    GridBattleship* m = nullptr;
};

// The hand-over screen stands over the count-down; its READY counts only once the game plays.
TEST_F(BattleShipSceneTest, ReadyDuringTheCountDownDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::TWO_PLAYER));
    driver.Step(10);
    ASSERT_FALSE(GameManager::IsPlaying());
    const auto ready = driver.UIScreenCenter("BtnReady");
    ASSERT_TRUE(ready);
    // The press is sent both as a tap and as a UI click, at a point measured beforehand, so
    // neither way of input may dismiss the intro early.
    driver.Tap(*ready);
    driver.Click(*ready);
    EXPECT_TRUE(m->isIntroduce);
    EXPECT_TRUE(m->introBlue->activeSelf());
    ASSERT_TRUE(driver.WaitUntil([] { return GameManager::IsPlaying(); }, 400));
    ASSERT_TRUE(driver.ClickUI("BtnReady"));
    EXPECT_FALSE(m->isIntroduce);
    EXPECT_FALSE(m->introBlue->activeSelf());
}

TEST_F(BattleShipSceneTest, DraggedShipsLandOnTheGridAndAreShiftedBackInside) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::VS_COMPUTER));
    EXPECT_FALSE(SaveShown());
    // On pivot (8, 3) the five would cover (6, 3) to (10, 3), but 8 is the last x. It moves back
    // by two, to pivot (6, 3).
    DragShip(true, 0, {8, 3});
    EXPECT_EQ(State(true, 0)->listCell, (std::vector<Cell>{{4, 3}, {5, 3}, {6, 3}, {7, 3}, {8, 3}}));
    // The drawn ship has to follow the shift too, not just its list of cells.
    EXPECT_LT((Ship(true, 0)->transform()->position() - CellWorld(true, {6, 3})).magnitude(), 1e-3f);
    EXPECT_TRUE(State(true, 0)->IsDraged);
    EXPECT_TRUE(m->highlightingCells.empty());
    // the four turned a quarter and dropped on (2, 0) stands on (2, 2)
    DragShip(true, 1, {4, 5});
    TapShip(true, 1);
    EXPECT_EQ(State(true, 1)->listCell, (std::vector<Cell>{{4, 3}, {4, 4}, {4, 5}, {4, 6}}));
    DragShip(true, 1, {2, 0});
    // Turned, the four reaches two cells below its pivot, so (2, 0) would start at (2, -2).
    // Shifting by two makes (2, 0) the first cell.
    EXPECT_EQ(State(true, 1)->listCell, (std::vector<Cell>{{2, 0}, {2, 1}, {2, 2}, {2, 3}}));
    // Three ships are still in the tray, so the fleet cannot be saved yet.
    EXPECT_FALSE(SaveShown());
}

TEST_F(BattleShipSceneTest, TapsTurnAPlacedShipAndFourTapsBringItBack) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::VS_COMPUTER));
    // a tap on a ship still in the tray does nothing, and leaves nothing selected
    const engine::Vector3 inTray = Ship(true, 2)->transform()->position();
    TapShip(true, 2);
    EXPECT_EQ(Ship(true, 2)->transform()->position(), inTray);
    EXPECT_FALSE(State(true, 2)->IsDraged);
    EXPECT_FALSE(m->draggedObject);
    DragShip(true, 2, {4, 3});
    const std::vector<Cell> start = State(true, 2)->listCell;
    // The pivot (4, 3) stays put while the ends go round it. The comparison includes the order of
    // the cells, so the half turn, which covers the same cells as the start, still differs from it
    // by running from (5, 3) to (3, 3).
    const std::vector<std::vector<Cell>> turns{{{4, 2}, {4, 3}, {4, 4}}, {{5, 3}, {4, 3}, {3, 3}}, {{4, 4}, {4, 3}, {4, 2}}, start};
    for (const auto& expected : turns) {
        TapShip(true, 2);
        EXPECT_EQ(State(true, 2)->listCell, expected);
    }
}

TEST_F(BattleShipSceneTest, APressOfATenthOfASecondIsADrag) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::VS_COMPUTER));
    // held still for 0.1 s on a tray ship: it is moved (to the nearest cell), not tapped
    driver.Hold(driver.WorldToScreen(Ship(true, 4)->transform()->position()), 0.1);
    EXPECT_TRUE(State(true, 4)->IsDraged);
    // The landing cell depends on where the tray lies, so the test asks only that the two now
    // holds two cells.
    EXPECT_EQ(State(true, 4)->listCell.size(), 2u);
}

TEST_F(BattleShipSceneTest, OverlappingShipsTurnGreyUntilOneMovesAway) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::VS_COMPUTER));
    DragShip(true, 0, {2, 0});
    DragShip(true, 1, {7, 0});  // end to end with the five
    DragShip(true, 2, {1, 2});
    DragShip(true, 3, {5, 2});
    // The two covers (2, 2) and (3, 2). The first three ends on (2, 2), while the second starts on
    // (4, 2) and is merely touched.
    DragShip(true, 4, {3, 2});  // on the first three's last cell
    EXPECT_FALSE(State(true, 2)->IsValidPos);
    EXPECT_FALSE(State(true, 4)->IsValidPos);
    EXPECT_EQ(Sprite(true, 2)->color, ShipShipBattle::kInvalidColor);
    EXPECT_EQ(Sprite(true, 4)->color, ShipShipBattle::kInvalidColor);
    EXPECT_TRUE(State(true, 1)->IsValidPos);  // touching is fine
    EXPECT_TRUE(State(true, 3)->IsValidPos);
    // All five have been dragged by now, so the overlap alone keeps the save button away.
    EXPECT_FALSE(SaveShown());
    // Only the two moves, yet the three it lay on must turn valid and white again as well.
    // Validity therefore has to be worked out again for the ships left behind, not just for the
    // one dropped.
    DragShip(true, 4, {1, 4});
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(State(true, i)->IsValidPos) << i;
        EXPECT_EQ(Sprite(true, i)->color, engine::Color::white()) << i;
    }
    EXPECT_TRUE(Shown(m->btnSaveBlue));
}

TEST_F(BattleShipSceneTest, TheComputersFleetIsCompleteAndHidden2sAfterBlueSaves) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::VS_COMPUTER));
    ASSERT_TRUE(driver.ClickUI("BtnRandomBlue"));
    ASSERT_TRUE(Shown(m->btnSaveBlue));
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(State(true, i)->IsDraged && State(true, i)->IsValidPos);
    ASSERT_TRUE(driver.ClickUI("BtnSaveBlue"));
    // Red's ships go behind at once, before the computer has placed them, so the layout cannot be
    // glimpsed during the wait.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Sprite(false, i)->sortingOrder, GridBattleship::kHiddenOrder);
    EXPECT_FALSE(Shown(m->btnRandomRed));  // nobody places for the computer
    driver.StepSeconds(1.9);
    EXPECT_FALSE(m->isAttackPhase);
    // Brings the time since the save to 2.4 s, past the 2 s wait that was still running at 1.9 s.
    driver.StepSeconds(0.5);
    std::set<std::pair<int, int>> cells;
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(Ship(false, i)->activeSelf()) << i;
        // insert reports false for a cell already in the set, which would mean two ships overlap.
        // The total of 17 below is 5 + 4 + 3 + 3 + 2.
        for (Cell c : State(false, i)->listCell) EXPECT_TRUE(cells.insert({c.x, c.y}).second);
    }
    EXPECT_EQ(cells.size(), 17u);
    ASSERT_TRUE(driver.WaitUntil([this] { return m->isAttackPhase; }, 30));
    // the blue fleet stays in view, faint
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(Sprite(true, i)->color.a, GridBattleship::kFaintAlpha, 1e-3f);
}

TEST_F(BattleShipSceneTest, ShotsAreRefusedOnTheOwnGridOnAFiredCellAndWhileAShellFlies) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::VS_COMPUTER));
    ASSERT_TRUE(driver.ClickUI("BtnRandomBlue"));
    ASSERT_NO_FATAL_FAILURE(SaveBlueAgainstTheComputer());
    const std::vector<Cell> water = WaterCells(false);
    const std::vector<Cell> ships = FleetCells(false);
    driver.TapWorld(CellWorld(true, {0, 0}));  // own grid
    EXPECT_EQ(FiredCount(true), 0);
    driver.TapWorld(CellWorld(false, ships[0]));
    EXPECT_TRUE(m->bulletBlue->isFlying);
    // This cell has not been fired at and holds a ship, so the shell in flight is the only reason
    // for refusing it.
    driver.TapWorld(CellWorld(false, ships[1]));  // shell in flight
    EXPECT_EQ(FiredCount(false), 1);
    driver.StepSeconds(2.6);
    EXPECT_TRUE(CellOf(false, ships[0])->isHited);
    EXPECT_TRUE(Shown(CellOf(false, ships[0])->hitShot));
    EXPECT_TRUE(m->isBlueTurnAttack);  // a hit keeps the turn
    Fire(false, ships[0]);               // fired already
    EXPECT_EQ(FiredCount(false), 1);
    // a miss passes the turn; the person's taps during red's turn are refused
    driver.TapWorld(CellWorld(false, water[0]));
    // Long enough for the shell to land and the turn to pass, but short of the computer's own
    // shot, so the taps below fall inside red's turn.
    driver.StepSeconds(2.1);
    EXPECT_TRUE(Shown(CellOf(false, water[0])->missShot));
    EXPECT_EQ(CellOf(false, water[0])->mask->GetComponent<engine::SpriteRenderer>()->sprite, CellOf(false, water[0])->orangeSpr);
    EXPECT_FALSE(m->isBlueTurnAttack);
    driver.TapWorld(CellWorld(false, water[1]));
    driver.TapWorld(CellWorld(true, {3, 3}));
    // The two are the hit on ships[0] and the miss on water[0]; neither tap during red's turn
    // added one.
    EXPECT_EQ(FiredCount(false), 2);
    EXPECT_EQ(FiredCount(true), 0);
    // the computer's first shot comes 1.5 s after the turn passes
    driver.StepSeconds(1.0);
    // About 3.1 s after blue's shot, roughly 1.1 s into red's turn, which is still too early. The
    // next 0.4 s take it past 1.5 s.
    EXPECT_EQ(FiredCount(true), 0);
    driver.StepSeconds(0.4);
    EXPECT_EQ(FiredCount(true), 1);
}

TEST_F(BattleShipSceneTest, EachSeatsSkinIsWornOnItsAttackBannerAndPutBack) {
    engine::GameObject* holderGo = engine::GameObject::Create("Profile");
    // The profile object is made before the scene is loaded and has to survive that load.
    engine::DontDestroyOnLoad(holderGo);
    auto* holder = holderGo->AddComponent<GameHManager>();
    auto* shop = holderGo->AddComponent<ItemShop>();
    holder->itemShop = shop;
    engine::ShapeSpec star;
    star.kind = engine::ShapeKind::Star;
    auto skin = engine::Sprites::Shape(star, "Skin/Star");
    auto def = engine::Sprites::Shape(star, "Skin/Default");
    def->name = "default";
    ItemShop::GamePeopleItem game{SceneValues::kSceneName, {}};
    // The outer list goes by seat: entry 0 is blue's, entry 1 is red's.
    game.peopleItems.resize(2);
    game.peopleItems[0].subItems.push_back({"Default", def, true, true, 0, {}, {1, 1, 1}});
    game.peopleItems[1].subItems.push_back({"Star", skin, true, true, 10, {}, {1, 1, 1}});
    shop->gamePeopleItems.push_back(game);
    GameHManager::Instances = holder;
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::TWO_PLAYER));
    auto badge = [](engine::GameObject* banner) {
        return banner->transform()->GetChild(1)->gameObject()->GetComponent<engine::SpriteRenderer>();
    };
    EXPECT_EQ(badge(m->redAttackTurn.get())->sprite, skin);
    EXPECT_EQ(badge(m->blueAttackTurn.get())->sprite, m->defaultBlue);  // "default" keeps the game's own
    // Called directly, so the banners still exist and their restored sprites can be read.
    m->OnDestroy();
    EXPECT_EQ(badge(m->redAttackTurn.get())->sprite, m->defaultRed);
    // Cleared before the object goes, so the static does not point at a destroyed holder in later
    // tests.
    GameHManager::Instances = nullptr;
    engine::Destroy(holderGo);
}

// The hub's pause button at the right edge covers neither the top grid, blue's tray nor the
// ships waiting in it, while blue places and once the tray has stepped aside, on the window's
// shape and on narrower phones.
TEST_F(BattleShipSceneTest, ThePauseButtonCoversNeitherTheTopGridNorBluesTrayAndFleet) {
    // Looks its objects up on each call, because every pass of the loop loads a new scene. Passing
    // true includes inactive children, so the blue ships are measured even after the hand-over has
    // hidden them.
    const auto expectClear = [this] {
        std::vector<const engine::GameObject*> roots = {engine::GameObject::Find("RedBoard"), m->bgListShipBlue->gameObject()};
        for (int i = 0; i < 5; ++i) roots.push_back(Ship(true, i));
        for (const engine::GameObject* root : roots) {
            ASSERT_NE(root, nullptr);
            for (const engine::Renderer* r : root->GetComponentsInChildren<engine::Renderer>(true))
                EXPECT_TRUE(testsupport::ClearOfPauseButton(root->name() + "/" + r->gameObject()->name(), testsupport::ScreenBoxOf(r)));
        }
    };
    for (auto [w, h] : testsupport::kPauseScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        GameManager::Reset();
        // The size is set before the load, so the scene is laid out for this screen from the
        // start.
        driver.SetScreen(w, h);
        ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::TWO_PLAYER));
        expectClear();
        ASSERT_TRUE(driver.ClickUI("BtnRandomBlue"));
        ASSERT_TRUE(driver.ClickUI("BtnSaveBlue"));
        driver.StepSeconds(2);
        expectClear();
    }
}


// Adds the play from the first shot to the result. The fixture reads both fleets straight from the
// scene, so each side can be made to hit or miss at will; only the computer picks its own targets.
class BattleShipGameTest : public BattleShipSceneTest {
public:
    // The winner fires at the loser's ships, the loser at water; the computer fires on its own.
    void PlayToResult(bool blueWins) {
        // Both lists are taken before the first shot. A hit keeps the turn, so a person firing
        // along the loser's 17 ship cells wins in one run once the turn is theirs.
        std::vector<Cell> blueTargets = blueWins ? FleetCells(false) : WaterCells(false);
        std::vector<Cell> redTargets = blueWins ? WaterCells(true) : FleetCells(true);
        size_t b = 0, r = 0;
        int guard = 0;
        // The guard ends the loop if no result ever comes, and the check after it then fails
        // instead of the test hanging.
        while (!GameManager::lastResult() && guard++ < 400) {
            // Firing too early would be refused, yet the index would still move on. A ship cell
            // would be skipped and the game could not be won.
            ASSERT_TRUE(driver.WaitUntil([this] { return m->isAttackPhase && !m->FlyingShell(); }, 400));
            if (GameManager::lastResult()) break;
            if (m->isBlueTurnAttack) {
                ASSERT_LT(b, blueTargets.size());
                Fire(false, blueTargets[b++]);
            } else if (m->playWithBot) {
                // The computer's last hit ends the game without handing the turn back, so the
                // result must end this wait too.
                ASSERT_TRUE(driver.WaitUntil([this] { return m->isBlueTurnAttack || GameManager::lastResult(); }, 6000));
            } else {
                ASSERT_LT(r, redTargets.size());
                Fire(true, redTargets[r++]);
            }
        }
        ASSERT_TRUE(GameManager::lastResult());
    }
    void ExpectResult(bool blueWins) {
        // lastResult is dereferenced unchecked, so PlayToResult must have succeeded first.
        const GameResult& res = *GameManager::lastResult();
        EXPECT_FALSE(res.isDraw);
        EXPECT_EQ(res.winner, blueWins ? Player::PLAYER_1 : Player::PLAYER_2);
        EXPECT_EQ(res.scores, (blueWins ? std::array<int, 4>{1, 0, 0, 0} : std::array<int, 4>{0, 1, 0, 0}));
        EXPECT_EQ(res.delay, -1);
        // every ship of the loser is revealed with its panel mark
        engine::GameObject* panel = blueWins ? m->remainingRedShip.get() : m->remainingBlueShip.get();
        for (int i = 0; i < 5; ++i) {
            // The loser's side is !blueWins: when blue wins this is false, which selects red's
            // ships.
            EXPECT_TRUE(Ship(!blueWins, i)->activeSelf()) << i;
            EXPECT_EQ(Sprite(!blueWins, i)->sortingOrder, GridBattleship::kRevealedOrder);
            EXPECT_NEAR(Sprite(!blueWins, i)->color.a, 1, 1e-4f);
            // The slots on the panel are not in ship order, the four coming before the five, but
            // with all five marks expected the index need not match the ship.
            EXPECT_TRUE(panel->transform()->GetChild(i)->GetChild(0)->gameObject()->activeSelf()) << i;
        }
        for (Cell c : FleetCells(!blueWins)) {
            // On a revealed ship the hit effect has gone and only the cell's hit background
            // remains.
            EXPECT_FALSE(Shown(CellOf(!blueWins, c)->hitShot));
            EXPECT_TRUE(Shown(CellOf(!blueWins, c)->bgHit));
        }
        gameovertest::ExpectGameOverDialog(driver);
    }
    // Places red by hand: random, then the five moved and turned.
    void PlaceRed() {
        // Red's half begins behind its own READY, so blue must have saved before this is called.
        ASSERT_TRUE(driver.ClickUI("BtnReady"));
        driver.StepSeconds(1.8);
        ASSERT_TRUE(driver.ClickUI("BtnRandomRed"));
        ASSERT_TRUE(Shown(m->btnSaveRed));
        ASSERT_TRUE(driver.ClickUI("BtnSaveRed"));
        ASSERT_TRUE(driver.WaitUntil([this] { return m->isAttackPhase; }, 30));
    }
};

TEST_F(BattleShipGameTest, TwoPeoplePlaceByHandAndBlueWins) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::TWO_PLAYER));
    PlaceBlueByHand();
    TapShip(true, 1);  // the four turned upright on (7, 0) is pushed up to (7, 2)
    EXPECT_EQ(State(true, 1)->listCell, (std::vector<Cell>{{7, 0}, {7, 1}, {7, 2}, {7, 3}}));
    // Column 7 is clear of the second three, which ends on (6, 2), so turning the four causes no
    // overlap and the button stays.
    ASSERT_TRUE(Shown(m->btnSaveBlue));
    ASSERT_TRUE(driver.ClickUI("BtnSaveBlue"));
    // the hand-over: red's intro over the overlay, the blue fleet out of sight
    EXPECT_TRUE(Shown(m->introRed));
    EXPECT_TRUE(Shown(m->layerTran));
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Ship(true, i)->activeSelf());
    ASSERT_NO_FATAL_FAILURE(PlaceRed());
    ASSERT_NO_FATAL_FAILURE(PlayToResult(true));
    ExpectResult(true);
}

TEST_F(BattleShipGameTest, TwoPeoplePlayToARedWin) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::TWO_PLAYER));
    ASSERT_TRUE(driver.ClickUI("BtnRandomBlue"));
    ASSERT_TRUE(driver.ClickUI("BtnSaveBlue"));
    ASSERT_NO_FATAL_FAILURE(PlaceRed());
    ASSERT_NO_FATAL_FAILURE(PlayToResult(false));
    ExpectResult(false);
}

TEST_F(BattleShipGameTest, BlueBeatsTheComputer) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::VS_COMPUTER));
    PlaceBlueByHand();
    ASSERT_NO_FATAL_FAILURE(SaveBlueAgainstTheComputer());
    // Blue has the first shot here and fires only at ships, so the turn never passes to the
    // computer.
    ASSERT_NO_FATAL_FAILURE(PlayToResult(true));
    ExpectResult(true);
}

TEST_F(BattleShipGameTest, TheComputerWinsWithoutFiringAtACellTwice) {
    // Fixes the layouts and the computer's picks, so the game runs the same way each time.
    engine::Random::InitState(11);
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::VS_COMPUTER));
    ASSERT_TRUE(driver.ClickUI("BtnRandomBlue"));
    ASSERT_NO_FATAL_FAILURE(SaveBlueAgainstTheComputer());
    ASSERT_NO_FATAL_FAILURE(PlayToResult(false));
    ExpectResult(false);
    // each cell is fired at once at most: the count of fired cells is the count of shots
    int shown = 0;
    for (int x = 0; x < kGridHeight; ++x)
        for (int y = 0; y < kGridWidth; ++y) {
            CellShipBattle* c = CellOf(true, {x, y});
            // The hit background is used rather than the hit effect, since the effect is gone from
            // ships already sunk.
            shown += (Shown(c->bgHit) || Shown(c->missShot)) ? 1 : 0;
        }
    EXPECT_EQ(shown, FiredCount(true));
    // no shot after the result
    const int fired = FiredCount(true);
    // Far longer than the computer's 1.5 s pause, so a further shot would show in the count.
    driver.StepSeconds(5);
    EXPECT_EQ(FiredCount(true), fired);
}

}  // namespace
