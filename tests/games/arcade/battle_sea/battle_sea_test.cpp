// The tower sea battle played headless through its joysticks, the seats' keys and the mouse, and
// observed through the hub's game contract.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "games/arcade/battle_sea/BattleSeaPieces.h"
#include "games/arcade/battle_sea/SceneValues.h"
#include "games/arcade/battle_sea/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/ShellButtons.h"
#include "hub/widgets/Widgets.h"
#include "tests/games/arcade/ArcadeSceneTest.h"
#include "tests/support/Driver.h"

using namespace BriskoGames::BattleSea;
using MultiplayerGames::GameManager;
using MultiplayerGames::LevelMode;

namespace {

// Plays rounds of the tower sea battle frame by frame, feeding it touches, keys and mouse moves
// through a driver and then checking towers, bullets, ships, scores and the declared result. Load
// comes first in the tests: it starts the scene in one mode and caches the manager, the lanes and
// the load time that the helpers and checks read. Towers ignore pulls during the first three
// seconds, so tests that need a shot step 3.2 seconds before pulling. Tests that need a bullet to
// miss, or ships placed by hand, call EmptySea first. Time runs at 30 frames a second.
engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

class BattleSeaSceneTest : public arcadetest::ArcadeSceneTest {
protected:
    void SetUp() override {
        ArcadeSceneTest::SetUp();
        RegisterBattleSea();
    }

    // Callers wrap this in ASSERT_NO_FATAL_FAILURE because a failed ASSERT in here returns from
    // the helper alone, and the test would carry on with a null manager or lanes of the last
    // scene.
    void Load(LevelMode mode) {
        ASSERT_NO_FATAL_FAILURE(LoadScene(SceneValues::kSceneName, mode));
        manager = ScoreManagerBattleSea::instance.get();
        ASSERT_NE(manager, nullptr);
        // Taken before the test steps any frame, so the length of the round can be measured from
        // the load, lead-in included.
        loadedAt = engine::Time::time;
        for (int i = 0; i < 4; ++i) lanes[i] = engine::GameObject::Find("Lane" + std::to_string(i))->GetComponent<SpawnLaneBattleSea>();
    }
    // Each seat has both a person's tower and a computer's ship, and the mode decides which is
    // active, so this can be asked for a seat the computer plays.
    TowerControl* Person(int seat) { return manager->players[seat]->GetComponent<TowerControl>(); }
    BotBattleShip* Computer(int seat) { return manager->bots[seat]->GetComponent<BotBattleShip>(); }
    // A seat has one bullet object, switched on by a shot and off at its end, so activeSelf tells
    // whether its shot is in flight.
    engine::GameObject* Bullet(int seat) { return manager->bullets[seat].get(); }
    // Every ship off the sea and out of the pools: nothing for a bullet to hit.
    void EmptySea() {
        // Both steps are needed: an empty store gives the lane nothing to launch later, and
        // switching the ships off removes those already at sea.
        for (SpawnLaneBattleSea* lane : lanes) {
            lane->shipsStore.clear();
            for (auto& ship : lane->Ships()) ship->gameObject()->SetActive(false);
        }
    }
    // The pull that fires seat's bullet along `aim` (the string goes the other way).
    void Pull(int seat, engine::Vector2 aim, int finger = 0) {
        // The finger is held for twelve frames, 0.4 s, so the tower has been drawn before the
        // release fires it. An aim of {0, 1} moves the finger to centre + {0, -80}; the length of
        // aim does not matter, as it is normalized.
        const engine::Vector2 centre = StickCentre(seat);
        driver.TouchDown(finger, centre);
        for (int i = 0; i < 12; ++i) {
            driver.TouchMove(finger, centre - aim.normalized() * 80.f);
            driver.Step(1);
        }
        driver.TouchUp(finger, centre);
        driver.Step(1);
    }

    // Seat's person sinks a ship of its own colour (own) or a rival's, leading it by the bullet's
    // flight; false when none was sunk in `seconds`.
    bool Sink(int seat, bool own, double seconds = 40) {
        // Each attempt picks a ship, pulls while aiming ahead of it, lets go and then reads the
        // score to learn what was hit. It needs play to be running, and f counts the frames used,
        // so the default 40 seconds allow about 1200.
        TowerControl* tower = Person(seat);
        const engine::Vector2 at = Flat(tower->transform()->position());
        int before = manager->score[seat];
        const int frames = static_cast<int>(seconds * 30);
        for (int f = 0; f < frames; f += 1) {
            ShipBattleSea* target = nullptr;
            for (SpawnLaneBattleSea* lane : lanes)
                for (auto& ship : lane->Ships()) {
                    const engine::Vector2 p = Flat(ship->transform()->position());
                    // A ship sails along its right() axis, so the product is negative while it
                    // nears the middle: at x = -3 sailing right it is -3, and past the middle at x
                    // = 3 it is 3.
                    const bool heading = ship->transform()->right().x * p.x < 0;  // still coming in
                    // Sinking ships stay active while they fade, hence the isMove test. Comparing
                    // the colour test with own picks either kind with one condition, and the
                    // limits on x and y leave the ship time to be hit before it sails away. A
                    // later match replaces an earlier one.
                    if (ship->gameObject()->activeSelf() && ship->isMove && (ship->myIndex == seat) == own &&
                        std::fabs(p.x) < 3.5f && heading && std::fabs(p.y - at.y) < 9)
                        target = ship.get();
                }
            // While the tower reloads or no ship suits, one frame passes and the search starts
            // again, because a target picked now would be stale later.
            if (!target || !tower->fireReady) {
                driver.Step(1);
                continue;
            }
            const engine::Vector2 centre = StickCentre(seat);
            driver.TouchDown(0, centre);
            engine::Vector2 aim;
            for (int i = 0; i < 12; ++i) {
                // The meeting point depends on the flight time and the flight time on the meeting
                // point, so it is found by repetition: start from where the ship is, work out the
                // flight there, move the guess along v by that time, and repeat. Six rounds settle
                // it as long as the ship is slower than the bullet.
                const engine::Vector2 v = Flat(target->transform()->right()) * target->speed;
                engine::Vector2 hit = Flat(target->transform()->position());
                for (int k = 0; k < 6; ++k) {
                    // The bullet starts away from the tower's centre along the aim, so the flight
                    // is measured from that point and not from the tower.
                    const engine::Vector2 from = at + (hit - at).normalized() * -SceneValues::kBulletSpawnX;
                    // The extra thirtieth of a second is the frame that passes at the release.
                    const float t = (hit - from).magnitude() / SceneValues::kBulletSpeed + 1.f / 30;
                    hit = Flat(target->transform()->position()) + v * t;
                }
                aim = (hit - at).normalized();
                // The aim is worked out anew in each of the twelve frames because the ship keeps
                // moving during the pull; the last one is what the shot uses.
                driver.TouchMove(0, centre - aim * 80.f);
                driver.Step(1);
            }
            driver.TouchUp(0, centre);
            // Frames spent pulling and waiting are charged to f, so the time limit covers them
            // too. The wait ends early when the ship is hit, since a hit clears isMove, and
            // otherwise after 40 frames.
            f += 13;
            for (int i = 0; i < 40 && target->isMove; ++i, ++f) driver.Step(1);
            // a ship of the other kind in the bullet's way: try again
            if (manager->score[seat] == before + (own ? -1 : 1)) return true;
            // The next attempt is measured from the new score. With own set and a score of 2,
            // sinking a rival's ship by accident gives 3, and from then on success means 2.
            before = manager->score[seat];
        }
        return false;
    }

    // Belongs to the scene that Load started last; a further Load replaces it.
    ScoreManagerBattleSea* manager = nullptr;
    std::array<SpawnLaneBattleSea*, 4> lanes{};
    double loadedAt = 0;
};

TEST_F(BattleSeaSceneTest, EveryModePlaysToTheLeadersWinAtThreeSecondsPlusTheLength) {
    for (const arcadetest::SeatMode& k : arcadetest::FourSeatModes()) {
        SCOPED_TRACE(static_cast<int>(k.mode));
        // Clears the previous mode's result, which would otherwise end the wait for this mode's
        // result at once.
        GameManager::Reset();
        ASSERT_NO_FATAL_FAILURE(Load(k.mode));
        driver.Step(1);
        for (int seat = 0; seat < kSeats; ++seat) {
            const bool person = k.Person(seat);
            EXPECT_EQ(manager->players[seat]->activeSelf(), person) << seat;
            EXPECT_EQ(manager->bots[seat]->activeSelf(), !person) << seat;
            EXPECT_EQ(Person(seat)->joystick->gameObject()->activeSelf(), person) << seat;
        }
        EXPECT_EQ(engine::SeatKeys::HelpLines().size(), k.people.size() + 1) << "a title and the people's keys";
        driver.StepSeconds(3.2);
        EXPECT_TRUE(manager->isInGame());
        EXPECT_TRUE(Sink(0, false)) << "a rival's ship";
        EXPECT_TRUE(Sink(0, true)) << "one of its own colour";
        // The limit is in frames: 2400 are 80 seconds.
        ASSERT_TRUE(driver.WaitUntil([] { return GameManager::lastResult().has_value(); }, 2400));
        const auto& r = *GameManager::lastResult();
        // The end is noticed on a whole frame, 0.033 s apart, so the tolerance leaves room for one
        // frame.
        EXPECT_NEAR(engine::Time::time - loadedAt, 3 + SceneValues::kTimeInAWave, 0.05);
        EXPECT_EQ(static_cast<int>(r.winner), manager->highestScoreIndex);
        // Scores are compared and not seats, because a draw at the top leaves several seats with
        // the highest score: with 2, 3, 3, 1 and seat 2 leading, max_element stops at seat 1, yet
        // both hold 3.
        EXPECT_EQ(manager->score[manager->highestScoreIndex], *std::max_element(manager->score.begin(), manager->score.end()));
        EXPECT_EQ(r.scores, manager->score);
        EXPECT_FLOAT_EQ(r.delay, -1);
        EXPECT_TRUE(r.force4Player);
        EXPECT_FALSE(manager->isInGame());
        EXPECT_EQ(manager->timeText->text, "0");
    }
}

TEST_F(BattleSeaSceneTest, EachShotFliesItsFullLifeAndAMissSplashesAtItsEnd) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER));
    driver.StepSeconds(3.2);
    // With no ship to hit, the bullet can end only by running out its life.
    EmptySea();
    Pull(0, {0, 1});
    const double first = engine::Time::time;
    ASSERT_TRUE(Bullet(0)->activeSelf());
    EXPECT_GT(Bullet(0)->GetComponent<engine::Rigidbody2D>()->velocity().y, 10) << "opposite the pull";
    // the second pull starts while reloading and lets go 1.1 s after the first shot
    driver.WaitUntil([&] { return engine::Time::time - first >= 0.6; });
    // Touching down at 0.6 s falls inside the one-second reload, so this also checks that a pull
    // begun too early is taken up once the tower is ready.
    const engine::Vector2 centre = StickCentre(0);
    driver.TouchDown(0, centre);
    driver.TouchMove(0, centre - engine::Vector2{0.3f, 1}.normalized() * 80.f);
    // The small allowance absorbs rounding in the summed frame times, which could otherwise cost
    // one more frame.
    driver.WaitUntil([&] { return engine::Time::time - first >= 1.1 - 1e-6; });
    ASSERT_TRUE(Person(0)->fireReady) << "reloaded after a second";
    ASSERT_TRUE(Person(0)->dragTowerInLastFrame) << "drawn once reloaded";
    driver.TouchUp(0, centre);
    driver.Step(1);
    ASSERT_FALSE(Person(0)->fireReady) << "fired";
    const double second = engine::Time::time;
    // The second shot has to leave while the first one's life, about 1.2 s, is still running. A
    // timer left over from the first would then switch the bullet off some 0.1 s into the second
    // flight, long before the check at 1.15 s.
    ASSERT_LT(second - first, 1.2);
    driver.WaitUntil([&] { return engine::Time::time - second >= 1.15; });
    EXPECT_TRUE(Bullet(0)->activeSelf()) << "the first shot's timer ended the second";
    EXPECT_EQ(engine::GameObject::Find("Splash(Clone)"), nullptr);
    driver.WaitUntil([&] { return engine::Time::time - second >= 1.25; });
    EXPECT_FALSE(Bullet(0)->activeSelf());
    EXPECT_NE(engine::GameObject::Find("Splash(Clone)"), nullptr);
}

TEST_F(BattleSeaSceneTest, TheComputerFiresAtAFadingShipButNotAtOneThatSailedOff) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::VS_COMPUTER));
    driver.StepSeconds(3.2);
    EmptySea();
    // The computers' own firing loops are stopped so that the one ShootProcess started below
    // accounts for what bot does. Seat 0 is the person and has none to stop.
    for (int seat = 1; seat < kSeats; ++seat) Computer(seat)->StopAllCoroutines();
    BotBattleShip* bot = Computer(1);
    ShipBattleSea* ship = lanes[2]->Ships()[0].get();
    // Turned by 180 degrees, the ship's right() axis points to the left, so from x = 3 it sails in
    // towards the middle.
    auto launch = [ship] {
        ship->transform()->SetPosition({3, 1.1f, 0});
        ship->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 180));
        ship->gameObject()->SetActive(true);
    };
    struct Case { const char* what; double after; bool sink; bool fires; };
    // The shot is decided shortly before 4.15 s. A ship returned at 2 s is inactive by then, while
    // one sunk at 2.5 s is at most 1.65 s into a fade of about two seconds and still active.
    for (const Case& c : {Case{"sailed off", 2, false, false}, Case{"still fading", 2.5, true, true}}) {
        SCOPED_TRACE(c.what);
        launch();
        engine::Ref<engine::Transform> target = ship->transform();
        const double start = engine::Time::time;
        bot->StartCoroutine(bot->ShootProcess(target));
        driver.WaitUntil([&] { return engine::Time::time - start >= c.after; });
        if (c.sink) ship->ShipWreck(Bullet(2));
        else ship->ReturnShip();
        driver.WaitUntil([&] { return engine::Time::time - start >= 4.15; });
        EXPECT_EQ(Bullet(1)->activeSelf(), c.fires);
        EXPECT_EQ(bot->fireReady, !c.fires);
        driver.StepSeconds(2);
        // By now the shot, the reload and the fade are over and the ship is back in its pool.
        // Taking it out again keeps the lane from launching it during the next case.
        lanes[2]->shipsStore.clear();
    }
}

TEST_F(BattleSeaSceneTest, AnEmptyPoolSkipsItsLaunchesUntilAShipComesBack) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER));
    EmptySea();
    // Ten seconds are three of lead-in and seven of play, enough for the lanes to have tried
    // launches with nothing in store.
    driver.StepSeconds(10);
    for (SpawnLaneBattleSea* lane : lanes)
        for (auto& ship : lane->Ships()) EXPECT_FALSE(ship->gameObject()->activeSelf());
    lanes[1]->ReturnShipToList(lanes[1]->Ships()[2].get());
    // The upper end of the spawn delay plus a margin, so the lane's next try has come round
    // wherever it was in its wait.
    driver.StepSeconds(SceneValues::kSpawnDelay.y + 0.1);
    EXPECT_TRUE(lanes[1]->Ships()[2]->gameObject()->activeSelf());
    EXPECT_TRUE(lanes[1]->shipsStore.empty());
}

// Nobody touches a stick in this round, so the scores are still zero at its end and any change
// must come from the ship sunk by hand afterwards.
TEST_F(BattleSeaSceneTest, AShipSunkAfterPlayChangesNoScoreAndShowsNoLabel) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER));
    ASSERT_TRUE(driver.WaitUntil([] { return GameManager::lastResult().has_value(); }, 2400));
    ShipBattleSea* ship = lanes[0]->Ships()[1].get();
    ship->gameObject()->SetActive(true);
    ship->ShipWreck(Bullet(0));
    driver.Step(2);
    EXPECT_EQ(manager->score, (std::array<int, 4>{}));
    for (int seat = 0; seat < kSeats; ++seat) EXPECT_FLOAT_EQ(manager->effectScoreText[seat]->color.a, 0);
    EXPECT_FALSE(ship->isMove);
    driver.StepSeconds(2.1);
    EXPECT_FALSE(ship->gameObject()->activeSelf()) << "faded out and back in its pool";
}

TEST_F(BattleSeaSceneTest, EverySeatPullsWithItsOwnKeysAtOnce) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER));
    driver.StepSeconds(3.2);
    EmptySea();
    // the bottom seats pull down and the top seats up: every shot goes out over the sea
    auto key = [](int seat) { return seat == 1 || seat == 3 ? engine::SeatKey::Up : engine::SeatKey::Down; };
    // All keys go down before the next frame, so the four pulls overlap and one seat's keys cannot
    // pass by taking turns.
    for (int k = 0; k < 4; ++k) driver.KeyDown(engine::SeatKeys::KeyFor(k, key(k)));
    driver.StepSeconds(0.4);
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(Person(k)->dragTowerInLastFrame) << k;
    for (int k = 0; k < 4; ++k) driver.KeyUp(engine::SeatKeys::KeyFor(k, key(k)));
    driver.Step(2);
    for (int seat = 0; seat < kSeats; ++seat) {
        ASSERT_TRUE(Bullet(seat)->activeSelf()) << seat;
        const float vy = Bullet(seat)->GetComponent<engine::Rigidbody2D>()->velocity().y;
        // Top seats fire downwards, so their sign is turned: a vy of -12 counts as 12.
        EXPECT_GT(seat == 1 || seat == 3 ? -vy : vy, 10) << seat;
    }
}

TEST_F(BattleSeaSceneTest, OnePersonPullsWithTheMouse) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::VS_COMPUTER));
    driver.StepSeconds(3.2);
    EmptySea();
    const engine::Vector2 centre = StickCentre(0);
    driver.MouseMove(centre);
    driver.MouseButton(0, true);
    // One frame with the button down at the centre lets the press land on the stick before the
    // mouse moves away.
    driver.Step(1);
    driver.MouseMove(centre + engine::Vector2{-40, -80});
    driver.StepSeconds(0.4);
    EXPECT_TRUE(Person(0)->dragTowerInLastFrame);
    driver.MouseButton(0, false);
    driver.Step(2);
    ASSERT_TRUE(Bullet(0)->activeSelf());
    const engine::Vector2 v = Bullet(0)->GetComponent<engine::Rigidbody2D>()->velocity();
    // The pull of {-40, -80} gives an aim of about {0.45, 0.89}, so the upward part is smaller
    // than in a straight shot and the bound is 9 instead of 10.
    EXPECT_GT(v.y, 9);
    EXPECT_GT(v.x, 0);
}

TEST_F(BattleSeaSceneTest, BeforePlayAPullDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::VS_COMPUTER));
    driver.Step(2);
    // The pull takes 13 frames after the two above, half a second in all, and so ends well inside
    // the three-second lead-in.
    Pull(0, {0, 1});
    EXPECT_FALSE(Bullet(0)->activeSelf());
    EXPECT_TRUE(Person(0)->fireReady);
}

TEST_F(BattleSeaSceneTest, ThePauseDialogHoldsTheClockTheComputersAndTheShips) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::VS_COMPUTER));
    driver.StepSeconds(8);
    ASSERT_TRUE(driver.ClickUI("PauseButton"));
    driver.Step(1);
    ASSERT_TRUE(MultiplayerGames::PauseDialog::IsOpen());
    const int clock = manager->remaining();
    std::vector<std::pair<engine::Transform*, engine::Vector3>> moving;
    for (SpawnLaneBattleSea* lane : lanes)
        for (auto& ship : lane->Ships())
            if (ship->gameObject()->activeSelf()) moving.emplace_back(ship->transform(), ship->transform()->position());
    // With no ship at sea the comparison of positions below would pass without checking anything,
    // and moving[0] would not exist.
    ASSERT_FALSE(moving.empty());
    const engine::Quaternion aim = Computer(1)->towerAxis->rotation();
    driver.StepSeconds(10);
    EXPECT_EQ(manager->remaining(), clock);
    for (auto& [t, p] : moving) EXPECT_LT(engine::Vector3::Distance(t->position(), p), 1e-4f);
    // The dot product of two unit quaternions is 1 when they are the same rotation.
    EXPECT_NEAR(engine::Quaternion::Dot(Computer(1)->towerAxis->rotation(), aim), 1, 1e-6);
    MultiplayerGames::PauseDialog::Instance->Resume();
    driver.Step(3);
    EXPECT_GT(engine::Vector3::Distance(moving[0].first->position(), moving[0].second), 1e-3f);
    ASSERT_TRUE(driver.WaitUntil([] { return GameManager::lastResult().has_value(); }, 2400));
}

TEST_F(BattleSeaSceneTest, TheControlsKeepClearOfTheBannerStripAndInsideTheScreen) {
    // The scene is loaded through a callback, so the helper decides when that happens. The seats
    // named are the two at the bottom.
    ExpectControlsClearOfTheStrip([this] { ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER)); },
                                  {"Joystick0", "Joystick2", "Score0", "Score2", "Time"});
}

}  // namespace
