// Colour change: the rules tables, then the arena played headless through the hub contract in its
// four modes with bots and every person's keys held at once, the painting and scoring rules on a
// live floor, bullets and stuns, the clock, the end freeze and the pause.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Widgets.h"
#include "games/reflex/color_change/ColorChangeManager.h"
#include "games/reflex/color_change/GridColorChange.h"
#include "games/reflex/color_change/PickUps.h"
#include "games/reflex/color_change/Runners.h"
#include "games/reflex/color_change/SceneValues.h"
#include "games/reflex/color_change/rules/ColorChangeRules.h"
#include "games/reflex/color_change/scene.h"
#include "hub/game/GameManager.h"
#include "tests/games/reflex/ReflexScene.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::ColorChange;

namespace {

// ---- rules ----

TEST(ColorChangeRulesTest, TheLowestSeatWithTheHighestScoreWins) {
    struct Case {
        std::array<int, 4> scores;
        int winner;
    } cases[] = {{{0, 0, 0, 0}, 0}, {{0, 5, 5, 1}, 1}, {{3, 9, 2, 9}, 1}, {{0, 0, 0, 1}, 3}, {{7, 7, 7, 7}, 0}, {{2, 0, 8, 3}, 2}};
    // Ties go to the lowest seat: in {3, 9, 2, 9} seats 1 and 3 both hold 9 and seat 1 wins. All
    // zeros still give seat 0, so there is a winner for every score.
    for (const Case& c : cases) EXPECT_EQ(ColorChangeRules::Winner(c.scores), c.winner);
}

// The two lookups differ only for "BlueAI", which scores for seat 0 but paints nothing. A name
// outside the eight runners, the empty one included, gives no seat in either.
TEST(ColorChangeRulesTest, RunnerNamesGiveTheirSeatAndBlueHasNoBotColour) {
    struct Case {
        const char* name;
        std::optional<int> paints, scores;
    } cases[] = {{"BluePlayer", 0, 0}, {"BlueAI", std::nullopt, 0}, {"RedPlayer", 1, 1}, {"RedAI", 1, 1},
                 {"YellowPlayer", 2, 2}, {"YellowAI", 2, 2}, {"GreenPlayer", 3, 3}, {"GreenAI", 3, 3},
                 {"Player1", std::nullopt, std::nullopt}, {"", std::nullopt, std::nullopt}};
    for (const Case& c : cases) {
        EXPECT_EQ(ColorChangeRules::PaintingSeat(c.name), c.paints) << c.name;
        EXPECT_EQ(ColorChangeRules::ScoringSeat(c.name), c.scores) << c.name;
    }
}

// Three people do not sit side by side: they take seats 0, 1 and 3, which leaves seat 2 to the
// computer. The counts just outside one to four, 0 and 5, give empty lists.
TEST(ColorChangeRulesTest, PeopleTakeTheirSeatsAndTheComputerTheRest) {
    using V = std::vector<int>;
    EXPECT_EQ(ColorChangeRules::SeatsFor(1).humans, (V{0}));
    EXPECT_EQ(ColorChangeRules::SeatsFor(1).bots, (V{1, 2, 3}));
    EXPECT_EQ(ColorChangeRules::SeatsFor(2).bots, (V{2, 3}));
    EXPECT_EQ(ColorChangeRules::SeatsFor(3).humans, (V{0, 1, 3}));
    EXPECT_EQ(ColorChangeRules::SeatsFor(3).bots, (V{2}));
    EXPECT_EQ(ColorChangeRules::SeatsFor(4).bots, V{});
    EXPECT_TRUE(ColorChangeRules::SeatsFor(0).humans.empty());
    EXPECT_TRUE(ColorChangeRules::SeatsFor(5).bots.empty());
}

// ---- the scene ----

class ColorChangeScene : public ::testing::Test {
protected:
    // The scene has to be registered before Start loads it by name, and Boot comes first because
    // the other steps build on a booted driver. Resetting the physics settings keeps one test's
    // values out of the next.
    void SetUp() override {
        reflextest::Boot(driver);
        engine::Physics2D::Install();
        engine::Physics2D::ResetSettings();
        RegisterColorChange();
    }
    // The mode test holds keys down and never lets them go. Up and Right are the only keys pressed
    // in these tests, so releasing both for all four seats covers each mode without tracking what
    // was pressed.
    void TearDown() override {
        for (int seat = 0; seat < 4; ++seat)
            for (engine::SeatKey k : {engine::SeatKey::Up, engine::SeatKey::Right}) driver->KeyUp(engine::SeatKeys::KeyFor(seat, k));
    }

    // The mode is set before the load so that the scene comes up with the seating for that mode.
    // The null checks matter because the tests use Manager() and Grid() without checking again.
    void Start(LevelMode mode) {
        GameManager::ChangeLevelMode(mode);
        ASSERT_TRUE(driver->LoadScene(SceneValues::kSceneName));
        ASSERT_NE(Manager(), nullptr);
        ASSERT_NE(Grid(), nullptr);
    }
    static ColorChangeManager* Manager() { return ColorChangeManager::Instances.get(); }
    static GridColorChange* Grid() { return GridColorChange::Instances.get(); }
    static engine::GameObject* Runner(const char* name) { return engine::GameObject::Find(name); }
    // Counts the tiles that now show the seat's colour. This is separate from Manager()->score,
    // which painting alone does not change.
    static int Count(int seat) { return Grid()->CountAmountTile(kSeatNames[static_cast<size_t>(seat)].colorKey); }
    // Paints tile (c, r) in the seat's colour as a runner of that name would.
    static void Paint(int c, int r, const std::string& runner) { Grid()->ChangeColor(Grid()->TileAt(c, r)->idTile, runner); }
    // Takes `box` (a point box or bomb template) as `runner` standing at the box.
    static engine::GameObject* Drop(const char* path, engine::Vector3 at) {
        // The copy is only placed here; nothing happens to it until the test steps the driver and
        // the runner standing there meets it.
        engine::GameObject* go = engine::Instantiate(engine::Templates::Get(path));
        go->transform()->SetPosition(at);
        return go;
    }

    // Empty until SetUp passes it to Boot. The framework makes a new fixture for each test, so no
    // driver is carried over.
    std::optional<testsupport::Driver> driver;
};

// Pairs a mode with the number of people it seats. The expected humans and bots are worked out
// from that number, so the two must agree.
struct ModeCase {
    LevelMode mode;
    int people;
};

class ColorChangeModes : public ColorChangeScene, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ColorChangeModes, PlaysToTheClockWithEveryPersonsKeysAtOnce) {
    {
        const ModeCase c = GetParam();
        Start(c.mode);
        const ColorChangeRules::Seating seating = ColorChangeRules::SeatsFor(c.people);
        // the people's runners and the bots in the free seats, and nobody else
        for (int seat = 0; seat < 4; ++seat) {
            // Exactly one runner is expected for each seat: the person's when the seat is in the
            // humans list, otherwise the bot's.
            const bool person = std::find(seating.humans.begin(), seating.humans.end(), seat) != seating.humans.end();
            EXPECT_EQ(Manager()->players[static_cast<size_t>(seat)]->activeSelf(), person) << seat;
            // Seat 0 is left out because it belongs to a person in each of the four modes and has
            // no bot to check.
            if (seat > 0) {
                EXPECT_EQ(Manager()->bots[static_cast<size_t>(seat)]->activeSelf(), !person) << seat;
            }
        }
        // every person steers with their own key set from the start; the sticks only show after 3 s
        for (int k = 0; k < c.people; ++k) driver->KeyDown(engine::SeatKeys::KeyFor(k, k % 2 ? engine::SeatKey::Right : engine::SeatKey::Up));
        driver->StepSeconds(1);
        for (int seat : seating.humans) EXPECT_FALSE(Manager()->joysticks[static_cast<size_t>(seat)]->gameObject()->activeSelf());
        driver->StepSeconds(3);
        for (int seat : seating.humans) {
            EXPECT_TRUE(Manager()->joysticks[static_cast<size_t>(seat)]->gameObject()->activeSelf());
            // The keys went down before the sticks were visible and are not pressed again, so a
            // deflected stick shows that a held key still counts once play begins. A squared
            // length above 0.5 means a deflection of more than about 0.7.
            EXPECT_GT(Manager()->joysticks[static_cast<size_t>(seat)]->Direction().sqrMagnitude(), 0.5f) << "seat " << seat;
        }
        // Four seconds are already gone, so 70 more cover the rest of the count-down, the
        // sixty-second clock and the pause before the result.
        ASSERT_TRUE(driver->WaitUntilSeconds([] { return GameManager::lastResult().has_value(); }, 70));
        const GameResult r = *GameManager::lastResult();
        // Equal scores are no draw either, since the winner is then the lowest of the tied seats.
        EXPECT_FALSE(r.isDraw);
        EXPECT_EQ(r.scores, Manager()->score);
        EXPECT_EQ(static_cast<int>(r.winner), ColorChangeRules::Winner(Manager()->score));
        EXPECT_FLOAT_EQ(r.delay, 1);
        EXPECT_TRUE(r.force4Player);
        // each person's runner has painted with its keys
        for (int seat : seating.humans) EXPECT_GT(Count(seat), 0) << "seat " << seat;
        // Tiles are checked instead of scores because a runner paints by moving, while its score
        // also depends on reaching a point box.
        for (int seat : seating.bots) EXPECT_GT(Count(seat), 0) << "bot " << seat;
    }
}

INSTANTIATE_TEST_SUITE_P(AllModes, ColorChangeModes,
                         ::testing::Values(ModeCase{LevelMode::VS_COMPUTER, 1}, ModeCase{LevelMode::TWO_PLAYER, 2},
                                           ModeCase{LevelMode::THREE_PLAYER, 3}, ModeCase{LevelMode::FOUR_PLAYER, 4}));

TEST_F(ColorChangeScene, PickUpCellsLieOnTilesAndTheFloorIsCentred) {
    Start(LevelMode::FOUR_PLAYER);
    driver->Step(1);
    ASSERT_EQ(Grid()->_tiles.size(), static_cast<size_t>(SceneValues::kColumns * SceneValues::kRows));
    const engine::Vector3 first = Grid()->TileAt(0, 0)->transform()->position();
    const engine::Vector3 last = Grid()->TileAt(SceneValues::kColumns - 1, SceneValues::kRows - 1)->transform()->position();
    // The two tiles are opposite corners, so their coordinates cancel out only when the floor's
    // middle is at the origin.
    EXPECT_NEAR(first.x + last.x, 0, 1e-3f);
    EXPECT_NEAR(first.y + last.y, 0, 1e-3f);
    engine::Transform* spawner = Grid()->parentSpawner.get();
    for (int c = 0; c < SceneValues::kColumns; ++c)
        for (int r = 0; r < SceneValues::kRows; ++r) {
            // Pick-up cells are one unit apart in the spawner's own space, starting at (-2.25,
            // -5.5) for c = 0, r = 0. TransformPoint brings them into world space, where the tile
            // bounds are.
            const engine::Vector3 at = spawner->TransformPoint({static_cast<float>(c) - 2.25f, static_cast<float>(r) - 5.5f, 0});
            bool onTile = false;
            for (auto& [cell, tile] : Grid()->_tiles) {
                const engine::Bounds b = tile->_renderer->bounds();
                // Half the extents is a stricter test than being inside the tile: a cell near a
                // tile's edge fails, so a small shift between the spawner and the floor is
                // noticed.
                if (std::abs(at.x - b.center.x) < b.extents.x * 0.5f && std::abs(at.y - b.center.y) < b.extents.y * 0.5f) onTile = true;
            }
            EXPECT_TRUE(onTile) << c << " " << r;
        }
    // the four colours are four different pictures, none of them the bare floor
    std::set<const engine::Sprite*> pictures{Grid()->TileAt(0, 0)->_renderer->sprite.get()};
    for (auto& [key, picture] : Grid()->listColor) pictures.insert(picture.get());
    // The set drops repeats, so five entries mean the bare floor plus four colours that differ
    // from it and from each other.
    EXPECT_EQ(pictures.size(), 5u);
}

TEST_F(ColorChangeScene, ScoresComeOnlyFromPointBoxesAndRepaintingTakesTiles) {
    Start(LevelMode::FOUR_PLAYER);
    driver->Step(1);
    Paint(0, 0, "BluePlayer");
    Paint(1, 0, "BluePlayer");
    Paint(2, 0, "BluePlayer");
    Paint(2, 0, "BluePlayer");  // the same colour again changes nothing
    EXPECT_EQ(Count(0), 3);
    Paint(1, 0, "RedPlayer");
    // Blue had three tiles and red took (1, 0), so one repaint moves both counts: blue falls to 2
    // and red rises to 1.
    EXPECT_EQ(Count(0), 2);
    EXPECT_EQ(Count(1), 1);
    Paint(3, 0, "BlueAI");  // no bot plays blue
    Paint(3, 0, "Nobody");
    EXPECT_EQ(Count(0), 2);
    EXPECT_EQ(Manager()->score, (std::array<int, 4>{0, 0, 0, 0}));

    // a point box adds the picker's tiles and shows them over the box; a colour without tiles
    // adds and shows 0
    Grid()->HandleIncreaseScore("BluePlayer", true);
    // The score was 0 and blue holds two tiles, (0, 0) and (2, 0), so the box adds 2.
    EXPECT_EQ(Manager()->score[0], 2);
    EXPECT_EQ(Manager()->scoreText[0]->text, "2");
    Grid()->HandleIncreaseScore("GreenPlayer", true);
    EXPECT_EQ(Manager()->score[3], 0);
}

TEST_F(ColorChangeScene, APointBoxTakenShowsPlusTheTilesAndReaimsTheOtherBots) {
    Start(LevelMode::VS_COMPUTER);
    driver->Step(2);
    // green has no tiles yet: its box shows "+0"
    engine::GameObject* green = Runner("GreenAI");
    // The reference turns false once the box is destroyed, which is how the test sees that it was
    // taken.
    engine::Ref<engine::GameObject> box = Drop(SceneValues::kPointBoxPath, green->transform()->position());
    auto* red = Runner("RedAI")->GetComponent<AIColorChange>();
    // A target is set by hand so that its clearing can be seen after green, not red, takes the
    // box.
    red->target = engine::Vector2{1, 1};
    // Giving the whole floor to yellow wipes out whatever green painted in the first steps, so its
    // box is worth 0.
    for (auto& [cell, tile] : Grid()->_tiles) Grid()->ChangeColor(tile->idTile, "YellowAI");
    driver->Step(2);
    EXPECT_FALSE(box);
    ASSERT_TRUE(txtScoreCollerChange::Instances);
    EXPECT_EQ(txtScoreCollerChange::Instances->scoreTxt->text, "+0");
    EXPECT_EQ(Manager()->score[3], 0);
    EXPECT_FALSE(red->target.has_value());
}

TEST_F(ColorChangeScene, ABombSparesItsTakerAndStunsTheOthersForThreeSecondsFromTheFirstHit) {
    Start(LevelMode::FOUR_PLAYER);
    ASSERT_TRUE(driver->WaitUntil([] { return GameManager::IsPlaying(); }, 300));
    auto* blue = Runner("BluePlayer")->GetComponent<PlayerColorChange>();
    auto* red = Runner("RedPlayer")->GetComponent<PlayerColorChange>();
    // red stands one unit right of blue, on the bomb's +x bullet line
    Runner("RedPlayer")->GetComponent<engine::Rigidbody2D>()->SetPosition({0, 0});
    Runner("BluePlayer")->GetComponent<engine::Rigidbody2D>()->SetPosition({-1.5f, 0});
    driver->Step(1);
    Drop(SceneValues::kBombPath, {-1.5f, 0, 0});
    const double hit0 = engine::Time::gameRealtime;
    ASSERT_TRUE(driver->WaitUntil([&] { return red->isStun; }, 60));
    EXPECT_FALSE(blue->isStun);
    const double firstHit = engine::Time::gameRealtime;
    // The stun mark is found as the runner's second child, so the order of the children matters
    // here.
    EXPECT_TRUE(red->transform()->GetChild(1)->gameObject()->activeSelf());
    // a second hit a second later does not extend the first
    driver->StepSeconds(1);
    red->SetStun();
    ASSERT_TRUE(driver->WaitUntil([&] { return !red->isStun; }, 200));
    // The second hit comes at one second. Had it restarted the timer, the stun would last about 4
    // seconds instead of 3.
    EXPECT_NEAR(engine::Time::gameRealtime - firstHit, 3, 0.1);
    EXPECT_FALSE(red->transform()->GetChild(1)->gameObject()->activeSelf());
    (void)hit0;
}

TEST_F(ColorChangeScene, ClockRunsSixtyToZeroEndsASecondLaterAndFreezesEveryRunner) {
    Start(LevelMode::VS_COMPUTER);
    driver->StepSeconds(2);
    EXPECT_EQ(Manager()->remainTimeLabel->text, "60");
    EXPECT_TRUE(Runner("RedAI")->GetComponent<engine::Rigidbody2D>()->velocity().sqrMagnitude() > 0);  // bots roam in the count-down
    driver->StepSeconds(2.5);
    EXPECT_EQ(Manager()->remainTimeLabel->text, "59");
    const engine::SpritePtr green = Manager()->fillCountClock->sprite;
    ASSERT_TRUE(driver->WaitUntilSeconds([] { return Manager()->remainTimeLabel->text == "15"; }, 60));
    EXPECT_NE(Manager()->fillCountClock->sprite, green);
    // The dial runs one second ahead of the label: at "15" it stands at 16/60, about 0.267. The
    // tolerance of 0.03 is 1.8 seconds of the clock.
    EXPECT_NEAR(Manager()->fillCountClock->fillAmount(), 16.f / 60, 0.03f);
    ASSERT_TRUE(driver->WaitUntilSeconds([] { return Manager()->remainTimeLabel->text == "0"; }, 20));
    // A label of "0" is not yet the end; hasEnded follows within the next 1.2 seconds.
    EXPECT_FALSE(Manager()->hasEnded);
    ASSERT_TRUE(driver->WaitUntilSeconds([] { return Manager()->hasEnded; }, 1.2));
    EXPECT_FALSE(GameManager::IsPlaying());
    // the bots stand for good, also when a stun's timer runs out
    auto* bot = Runner("YellowAI")->GetComponent<AIColorChange>();
    // Asking for a new direction after the end must not set the bot moving again. The four seconds
    // that follow outlast a three-second stun, so a timer that freed the bot would show.
    bot->SetRandomDirection();
    driver->StepSeconds(4);
    EXPECT_TRUE(bot->isStun);
    EXPECT_LT(bot->rb->velocity().sqrMagnitude(), 1e-6f);
    // People's runners are held by isStop, whereas the bots are held by isStun.
    EXPECT_TRUE(Runner("BluePlayer")->GetComponent<PlayerColorChange>()->isStop);
}

TEST_F(ColorChangeScene, AStunnedBotDoesNotSeekAPickUpNearIt) {
    Start(LevelMode::VS_COMPUTER);
    driver->Step(2);
    auto* bot = Runner("RedAI")->GetComponent<AIColorChange>();
    bot->SetStun();
    const engine::Vector2 at = bot->rb->position();
    // The target lies one unit away, so a bot that ignored its stun would leave the 0.05 allowed
    // within the second.
    bot->target = at + engine::Vector2{1, 0};
    driver->StepSeconds(1);
    EXPECT_LT((bot->rb->position() - at).magnitude(), 0.05f);
    ASSERT_TRUE(driver->WaitUntilSeconds([&] { return !bot->isStun; }, 3));
    driver->StepSeconds(0.5);
    // The same bot must move once the stun is over, which shows that the stun held it and not some
    // obstacle. Only the distance is checked, not the direction.
    EXPECT_GT((bot->rb->position() - at).magnitude(), 0.3f);
}

TEST_F(ColorChangeScene, PausedAndResumedTheGamePlaysOnToItsResult) {
    Start(LevelMode::TWO_PLAYER);
    ASSERT_TRUE(driver->WaitUntil([] { return GameManager::IsPlaying(); }, 300));
    driver->StepSeconds(5);
    // Copied as text, so it keeps the value from before the pause. Three paused seconds are longer
    // than one tick of the clock, so a clock still running would change the label.
    const std::string shown = Manager()->remainTimeLabel->text;
    reflextest::OpenPause(*driver);
    driver->StepSeconds(3);
    EXPECT_EQ(Manager()->remainTimeLabel->text, shown);
    reflextest::ClosePause(*driver);
    ASSERT_TRUE(driver->WaitUntilSeconds([] { return GameManager::lastResult().has_value(); }, 70));
    EXPECT_TRUE(GameManager::lastResult()->force4Player);
}

}  // namespace
