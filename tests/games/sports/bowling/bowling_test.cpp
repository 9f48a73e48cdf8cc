// Bowling played headless through the hub contract.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "games/sports/bowling/BallController.h"
#include "games/sports/bowling/SceneValues.h"
#include "games/sports/bowling/scene.h"
#include "engine/ui/Graphic.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/Labels.h"
#include "tests/games/sports/PictureDump.h"
#include "tests/games/sports/SceneTestSupport.h"
#include "tests/support/BannerStrip.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::Bowling;
namespace SV = MultiplayerGames::Bowling::SceneValues;
using engine::Vector2;
using engine::Vector3;

namespace {

class BowlingScene : public ::testing::Test {
protected:
    void SetUp() override {
        sportstest::Boot(driver, RegisterBowling);
        engine::Physics::Install();
        engine::Physics::ResetSettings();
    }
    void Start(LevelMode mode) {
        GameManager::ChangeLevelMode(mode);
        ASSERT_TRUE(driver->LoadScene(SV::kSceneName));
        ASSERT_NE(Ball(), nullptr);
        ASSERT_TRUE(GameManager::IsPlaying());
    }
    static BallController* Ball() {
        engine::GameObject* go = engine::GameObject::Find("Ball");
        return go ? go->GetComponent<BallController>() : nullptr;
    }
    static PinsManager* Pins() { return PinsManager::instance.get(); }
    static float W() { return static_cast<float>(engine::Screen::width); }
    static float H() { return static_cast<float>(engine::Screen::height); }
    // The next ball swings on its spot.
    void WaitSwinging() {
        ASSERT_TRUE(driver->WaitUntil([] { return Ball()->t && !Ball()->thrown; }, 30 * 8));
    }
    // The swinging ball held still `x` from its spot, for throws at a known place.
    static void HoldAt(float x) {
        if (Ball()->t) Ball()->t->Kill();
        Ball()->t = nullptr;
        Ball()->transform()->SetPosition(Ball()->pos + Vector3{x, 0, 0});
    }
    // Waits until the swing passes `x` (within a swing step), so a swipe throws from there.
    void WaitSwingAt(float x) {
        ASSERT_TRUE(driver->WaitUntil([x] { return std::fabs(Ball()->transform()->position().x - Ball()->pos.x - x) < 0.1f; }, 30 * 4));
    }
    // A finger's swipe by (dx, dy) pixels from the lower middle, in two frames.
    void Swipe(float dx, float dy) {
        const Vector2 from{W() / 2, H() * 0.3f};
        driver->TouchDown(0, from);
        driver->Step(1);
        driver->TouchMove(0, from + Vector2{dx, dy});
        driver->Step(1);
        driver->TouchUp(0, from + Vector2{dx, dy});
        driver->Step(1);
    }
    // The thrower's pins once the 6 s roll is counted.
    int Roll() {
        const bool red = Ball()->turns.isPlayer2sTurn;
        const int before = red ? Ball()->turns.redScore : Ball()->turns.blueScore;
        EXPECT_TRUE(Ball()->thrown);
        EXPECT_TRUE(driver->WaitUntilSeconds([] { return !Ball()->thrown || Ball()->turns.over; }, 6.5));
        return (red ? Ball()->turns.redScore : Ball()->turns.blueScore) - before;
    }

    static void DumpPicture(const char* name) { sportstest::DumpPicture("GH_BOWLING_PICTURES", name); }

    std::optional<testsupport::Driver> driver;
};


// The lane both ways (looked at with GH_BOWLING_PICTURES set): blue's view and red's turned one,
// and the pins at the moment of impact.
TEST_F(BowlingScene, TheLaneBothWays) {
    Start(LevelMode::TWO_PLAYER);
    WaitSwinging();
    DumpPicture("lane");
    engine::Camera* cam = engine::Camera::main();
    const float ballY = cam->WorldToScreenPoint(Ball()->pos).y;
    const float pinY = cam->WorldToScreenPoint(Pins()->transform()->GetChild(0)->position()).y;
    EXPECT_LT(ballY, H() / 2);
    EXPECT_GT(pinY, H() / 2);
    EXPECT_LT(pinY, H());
    HoldAt(0);
    Ball()->Throw(0);
    driver->StepSeconds(3.6);
    DumpPicture("impact");
    WaitSwinging();
    ASSERT_TRUE(Ball()->turns.isPlayer2sTurn);
    driver->StepSeconds(0.5);
    EXPECT_NEAR(cam->transform()->eulerAngles().z, 180, 0.5f);
    EXPECT_GT(cam->WorldToScreenPoint(Ball()->pos).y, H() / 2);
    DumpPicture("red");
}

// Every pin shows whole on the screen, clear of both score chips and the pause button, in blue's
// view and in red's turned one, on the window's shape, the reference screen and a tall phone.
TEST_F(BowlingScene, ThePinsLieClearOfTheScoresAndThePauseButton) {
    for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}, std::pair{1080, 2340}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        driver->SetScreen(w, h);
        Start(LevelMode::TWO_PLAYER);
        const auto expectClear = [](const char* view) {
            SCOPED_TRACE(view);
            std::vector<std::pair<std::string, engine::Rect>> shell;
            for (const char* name : {"PauseButton", "player1Score", "player2Score"}) {
                engine::GameObject* go = engine::GameObject::Find(name);
                ASSERT_NE(go, nullptr) << name;
                shell.emplace_back(name, testsupport::ScreenBoxOf(static_cast<engine::RectTransform*>(go->transform())));
            }
            int pins = 0;
            for (const engine::Renderer* r : Pins()->GetComponentsInChildren<engine::Renderer>()) {
                ++pins;
                const engine::Rect box = testsupport::ScreenBoxOf(r);
                EXPECT_TRUE(testsupport::InsideScreen(r->gameObject()->name(), box));
                for (const auto& [name, over] : shell) EXPECT_FALSE(box.Overlaps(over)) << r->gameObject()->name() << " lies under " << name;
            }
            EXPECT_GE(pins, 10);
        };
        WaitSwinging();
        expectClear("blue's view");
        HoldAt(0);
        Ball()->Throw(0);
        driver->StepSeconds(3.6);
        WaitSwinging();
        ASSERT_TRUE(Ball()->turns.isPlayer2sTurn);
        driver->StepSeconds(0.5);
        expectClear("red's view");
    }
    driver->SetScreen(540, 960);
}

// At the game's scale: a straight ball at the head pin fells seven or more, a gutter ball none,
// and pins nobody touches still count none after the six seconds.
TEST_F(BowlingScene, StraightBallGutterBallAndUntouchedPins) {
    Start(LevelMode::TWO_PLAYER);
    WaitSwinging();
    driver->StepSeconds(5.5);
    EXPECT_EQ(Pins()->CountFallen(), 0) << "standing still untouched";
    HoldAt(0);
    Ball()->Throw(0);
    EXPECT_GE(Roll(), 7);
    WaitSwinging();
    HoldAt(SV::kLaneHalfWidth + SV::kGutterWidth / 2);
    Ball()->Throw(0);
    driver->StepSeconds(5.9);
    EXPECT_EQ(Pins()->CountFallen(), 0);
    EXPECT_EQ(Roll(), 0);
}

// Two people by turns, B R B R B R B: blue throws straight from the middle of the swing (its
// finger, its keys, the mouse), red slants out from the swing's end into the gutter with its
// view turned; blue wins after its fourth throw, red getting no fourth, the result 1 s later.
TEST_F(BowlingScene, TwoPeopleByTurnsToBluesWin) {
    Start(LevelMode::TWO_PLAYER);
    using engine::SeatKey;
    using engine::SeatKeys;
    std::string order;
    int blue = 0;
    for (int throwNo = 0; throwNo < 7; ++throwNo) {
        WaitSwinging();
        const bool red = Ball()->turns.isPlayer2sTurn;
        order += red ? 'R' : 'B';
        if (red) {
            EXPECT_TRUE(Ball()->reverse);
            WaitSwingAt(SV::kSwingWidth);
            if (throwNo == 3) {
                // red's keys: down the screen and to its left, which is the lane's right
                driver->KeyDown(SeatKeys::KeyFor(1, SeatKey::Action));
                driver->Step(1);
                driver->KeyDown(SeatKeys::KeyFor(1, SeatKey::Down));
                driver->KeyDown(SeatKeys::KeyFor(1, SeatKey::Left));
                driver->Step(4);
                driver->KeyUp(SeatKeys::KeyFor(1, SeatKey::Action));
                driver->KeyUp(SeatKeys::KeyFor(1, SeatKey::Down));
                driver->KeyUp(SeatKeys::KeyFor(1, SeatKey::Left));
                driver->Step(2);
            } else {
                Swipe(-100, -150);
            }
            ASSERT_TRUE(Ball()->thrown) << "red's throw " << throwNo;
            EXPECT_GT(Ball()->rigidbody->velocity().x, 0);
            EXPECT_EQ(Roll(), 0);
            continue;
        }
        EXPECT_FALSE(Ball()->reverse);
        WaitSwingAt(0);
        if (throwNo == 2) {
            driver->KeyDown(SeatKeys::KeyFor(0, SeatKey::Action));
            driver->Step(1);
            driver->KeyDown(SeatKeys::KeyFor(0, SeatKey::Up));
            driver->Step(4);
            driver->KeyUp(SeatKeys::KeyFor(0, SeatKey::Action));
            driver->KeyUp(SeatKeys::KeyFor(0, SeatKey::Up));
            driver->Step(2);  // the key's finger lifts in the next frame
        } else if (throwNo == 4) {
            driver->MouseMove({W() / 2, 200});
            driver->MouseButton(0, true);
            driver->Step(1);
            driver->MouseMove({W() / 2, 400});
            driver->Step(1);
            driver->MouseButton(0, false);
            driver->Step(1);
        } else {
            Swipe(0, 200);
        }
        ASSERT_TRUE(Ball()->thrown) << "blue's throw " << throwNo;
        EXPECT_NEAR(Ball()->rigidbody->velocity().x, 0, 0.01f);
        const int pins = Roll();
        EXPECT_GE(pins, 1);
        blue += pins;
    }
    EXPECT_EQ(order, "BRBRBRB");
    ASSERT_TRUE(Ball()->turns.over);
    EXPECT_EQ(UIScoreboard::instance->player1Score->text, std::to_string(blue));
    EXPECT_EQ(UIScoreboard::instance->player2Score->text, "0");
    sportstest::ExpectTwoSeatResult(*driver, Player::PLAYER_1, blue, 0, 1.0f);
    // no fifth throw is prepared
    driver->StepSeconds(3);
    EXPECT_FALSE(Ball()->rigidbody->isKinematic());
    EXPECT_EQ(Ball()->turns.blueScore, blue);
}

// Against the computer: a person's swipe on the computer's turn throws nothing (it would throw
// the computer's ball), the computer throws within 1.5 s from its own swing, the view never
// turns and no page shows for its throws; every ball into the gutter is a 0-0 draw after 1 s.
TEST_F(BowlingScene, AgainstTheComputerAllGutterBallsDraw) {
    Start(LevelMode::VS_COMPUTER);
    engine::Camera* cam = engine::Camera::main();
    for (int throwNo = 0; throwNo < 7; ++throwNo) {
        WaitSwinging();
        const bool red = Ball()->turns.isPlayer2sTurn;
        EXPECT_NEAR(cam->transform()->eulerAngles().z, 0, 0.5f);
        if (red) {
            EXPECT_FALSE(engine::SeatKeys::HasLayout(1));
            Swipe(0, 200);
            EXPECT_FALSE(Ball()->thrown) << "the person threw the computer's ball";
            ASSERT_TRUE(driver->WaitUntilSeconds([] { return Ball()->thrown; }, 1.6));
            const float v = Ball()->rigidbody->velocity().x;
            EXPECT_LE(std::fabs(v), 10 * std::sin(25 * 3.14159265f / 180) + 1e-3f);
            // the computer's throws are not looked at: put its ball in the gutter
            Ball()->rigidbody->SetPosition(Ball()->pos + Vector3{SV::kLaneHalfWidth + SV::kGutterWidth / 2, 0, 0});
            Ball()->rigidbody->SetVelocity({0, 0, 10});
        } else {
            HoldAt(SV::kLaneHalfWidth + SV::kGutterWidth / 2);
            Swipe(0, 200);
            ASSERT_TRUE(Ball()->thrown);
        }
        EXPECT_EQ(Roll(), 0);
    }
    ASSERT_TRUE(GameManager::lastResult().has_value());
    const GameResult r = *GameManager::lastResult();
    EXPECT_TRUE(r.isDraw);
    EXPECT_EQ(r.scores[0], 0);
    EXPECT_EQ(r.scores[1], 0);
    EXPECT_FLOAT_EQ(r.delay, 1.0f);
    EXPECT_FALSE(r.force4Player);
}
// The pause dialog holds the roll: its six seconds are game time, and the count waits for them.
TEST_F(BowlingScene, PauseHoldsTheRoll) {
    Start(LevelMode::TWO_PLAYER);
    WaitSwinging();
    HoldAt(0);
    Ball()->Throw(0);
    driver->StepSeconds(1);
    sportstest::OpenPause(*driver);
    driver->StepSeconds(8);
    EXPECT_TRUE(Ball()->thrown);
    EXPECT_FALSE(Ball()->turns.isPlayer2sTurn);
    sportstest::ClosePause(*driver);
    EXPECT_TRUE(driver->WaitUntilSeconds([] { return Ball()->turns.isPlayer2sTurn; }, 5.5));
    EXPECT_GE(Ball()->turns.blueScore, 7);
}

}  // namespace
