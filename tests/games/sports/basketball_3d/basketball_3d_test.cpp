// The shooting race played headless through the hub contract: the clock to a winner and to a
// draw, by two people (both seats' keys at once, the mouse) and against the computer; throws at
// the game's own scale (a person's and the computer's straight throw score, a rim shot does not,
// thrown balls roll back to the rack); and the pause holding the clock.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "games/sports/basketball_3d/BasketBall3DLM.h"
#include "games/sports/basketball_3d/SceneValues.h"
#include "games/sports/basketball_3d/scene.h"
#include "hub/game/GameManager.h"
#include "tests/games/sports/PictureDump.h"
#include "tests/games/sports/SceneTestSupport.h"
#include "tests/support/BannerStrip.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::_3dBasketball;
namespace SV = MultiplayerGames::_3dBasketball::SceneValues;
using engine::Vector2;
using engine::Vector3;
using Swipe = Orvex::TouchSupporter::TouchResultInfo;

namespace {

class BasketballScene : public ::testing::Test {
protected:
    void SetUp() override {
        sportstest::Boot(driver, RegisterBasketBall3D);
        engine::Physics::Install();
        engine::Physics::ResetSettings();
    }

    // The scene loaded in `mode` and played from the end of the count-down.
    void Start(LevelMode mode) {
        GameManager::ChangeLevelMode(mode);
        ASSERT_TRUE(driver->LoadScene(SV::kSceneName));
        ASSERT_NE(LM(), nullptr);
        ASSERT_TRUE(driver->WaitUntil([] { return GameManager::IsPlaying(); }, 30 * 6));
        driver->Step(1);
    }
    static BasketBall3DLM* LM() { return BasketBall3DLM::instance.get(); }
    static CourtController* Court(bool red) {
        engine::GameObject* go = engine::GameObject::Find(red ? "TopCourt" : "BottomCourt");
        return go ? go->GetComponent<CourtController>() : nullptr;
    }
    static engine::Transform* Basket(bool red) {
        for (engine::Transform* t : Court(red)->transform()->children())
            if (t->gameObject()->name() == "Basket") return t;
        return nullptr;
    }
    // The basket held still at the middle of its court.
    static void StillBasket(bool red) {
        engine::Transform* b = Basket(red);
        if (auto* c = b->gameObject()->GetComponent<BasketController>(); c && c->tween) c->tween->Kill();
        b->SetLocalPosition(SV::kHoopCentre);
    }
    static int Waiting(bool red) {
        int n = 0;
        for (const auto& b : Court(red)->balls) n += Court(red)->IsWaiting(b.get()) ? 1 : 0;
        return n;
    }
    static engine::GameObject* MiddleBall(bool red) { return Court(red)->balls[SV::kBallsPerCourt / 2].get(); }
    static Vector2 ScreenOf(bool red, Vector3 world) {
        const Vector3 s = Court(red)->camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // A person's swipe from the ball to the point, as the recogniser reports it.
    static Swipe SwipeFromTo(bool red, Vector3 ball, Vector3 to) {
        const Vector2 a = ScreenOf(red, ball), b = ScreenOf(red, to);
        return Swipe({a.x, a.y, 0}, {b.x, b.y, 0}, 0, 0.2f);
    }
    static Vector3 HoopWorld(bool red) { return Basket(red)->position(); }
    static int ScoreOf(bool red) { return red ? LM()->p2Score : LM()->p1Score; }

    static void DumpPicture(const char* name) { sportstest::DumpPicture("GH_BASKETBALL_PICTURES", name); }

    std::optional<testsupport::Driver> driver;
};

// Both courts in depth order, red's turned (looked at with GH_BASKETBALL_PICTURES set): blue's
// rack shows at the bottom of the screen, red's at the top.
TEST_F(BasketballScene, EachCourtShowsInItsHalfRedsTurned) {
    Start(LevelMode::TWO_PLAYER);
    driver->Step(5);
    DumpPicture("courts");
    const float h = static_cast<float>(engine::Screen::height);
    EXPECT_LT(ScreenOf(false, MiddleBall(false)->transform()->position()).y, h * 0.25f);
    EXPECT_GT(ScreenOf(false, HoopWorld(false)).y, ScreenOf(false, MiddleBall(false)->transform()->position()).y);
    EXPECT_GT(ScreenOf(true, MiddleBall(true)->transform()->position()).y, h * 0.75f);
    EXPECT_LT(ScreenOf(true, HoopWorld(true)).y, ScreenOf(true, MiddleBall(true)->transform()->position()).y);
    EXPECT_NEAR(engine::Physics::gravity.y, -SV::kGravity, 1e-3f);
}

// Each side's clock and score boxes stay off the balls of its rack, the end balls included, on
// the window's shape and on phones (where the racks spread wider across the screen).
TEST_F(BasketballScene, TheClockAndScoreBoxesStayOffTheRacks) {
    for (auto [w, h] : {std::pair{540, 960}, std::pair{720, 1600}, std::pair{1080, 2340}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        GameManager::Reset();
        driver->SetScreen(w, h);
        Start(LevelMode::TWO_PLAYER);
        for (bool red : {false, true}) {
            const char* labels[] = {red ? "TopTime" : "BottomTime", red ? "TopScore" : "BottomScore"};
            for (const auto& ball : Court(red)->balls) {
                // the ball's box as its court's camera shows it
                const engine::Bounds b = ball->GetComponent<engine::Renderer>()->bounds();
                Vector2 corners[8];
                for (int i = 0; i < 8; ++i)
                    corners[i] = ScreenOf(red, {i & 1 ? b.max().x : b.min().x, i & 2 ? b.max().y : b.min().y,
                                                i & 4 ? b.max().z : b.min().z});
                const engine::Rect ballBox = testsupport::BoxOfPoints(corners, 8);
                for (const char* label : labels) {
                    const engine::GameObject* go = engine::GameObject::Find(label);
                    ASSERT_NE(go, nullptr) << label;
                    EXPECT_FALSE(testsupport::ScreenBoxOf(static_cast<const engine::RectTransform*>(go->transform())).Overlaps(ballBox))
                        << label << " reaches over " << ball->name();
                }
            }
        }
    }
    driver->SetScreen(540, 960);
}

// A person's straight throw and the computer's straight throw at a still basket both score,
// once each, on each court; the balls then roll back to the rack.
TEST_F(BasketballScene, StraightThrowsScoreAndRollBack) {
    Start(LevelMode::TWO_PLAYER);
    for (bool red : {false, true}) {
        StillBasket(red);
        driver->Step(2);
        const Vector3 ball = MiddleBall(red)->transform()->position();
        Court(red)->Shoot(SwipeFromTo(red, ball, HoopWorld(red)), false);
        EXPECT_TRUE(driver->WaitUntilSeconds([red] { return ScoreOf(red) == 1; }, 2.0)) << "person, red " << red;
        driver->StepSeconds(1);
        // the computer's straight swipe, in world axes on either court
        const MachineSwipe m = MakeMachineSwipe(0, static_cast<float>(engine::Screen::height));
        Court(red)->Shoot(Swipe({m.start.x, m.start.y, 0}, {m.end.x, m.end.y, 0}, 0, m.duration), true);
        EXPECT_TRUE(driver->WaitUntilSeconds([red] { return ScoreOf(red) == 2; }, 2.5)) << "computer, red " << red;
    }
    EXPECT_EQ(LM()->p1Score, 2);
    EXPECT_EQ(LM()->p2Score, 2);
    EXPECT_TRUE(driver->WaitUntilSeconds([] { return Waiting(false) == SV::kBallsPerCourt && Waiting(true) == SV::kBallsPerCourt; }, 12.0));
}

// Aimed at the rim's side, a throw bounces off it and scores nothing; a swipe from no ball, a
// backward swipe and one whose end ray misses the wall through the hoop throw nothing.
TEST_F(BasketballScene, RimShotsAndStraySwipesScoreNothing) {
    Start(LevelMode::TWO_PLAYER);
    StillBasket(false);
    driver->Step(2);
    engine::GameObject* ball = MiddleBall(false);
    auto* rb = ball->GetComponent<engine::Rigidbody>();
    const Vector3 at = ball->transform()->position();
    // the straight throw that scores, with the basket moved aside by its radius: over the rim
    const Vector3 aim = HoopWorld(false);
    Basket(false)->SetLocalPosition(SV::kHoopCentre - Vector3{SV::kHoopRadius, 0, 0});
    Court(false)->Shoot(SwipeFromTo(false, at, aim), false);
    ASSERT_GT(rb->velocity().magnitude(), 1000);
    ASSERT_NEAR(rb->velocity().x, 0, 1);
    // nothing else on its way turns it sideways
    bool rang = false;
    for (int i = 0; i < 60; ++i) {
        driver->Step(1);
        rang = rang || std::fabs(rb->velocity().x) > 20;
    }
    EXPECT_TRUE(rang);
    driver->StepSeconds(2);
    EXPECT_EQ(LM()->p1Score, 0);
    const auto moving = [] {
        for (const auto& b : Court(false)->balls)
            if (b->GetComponent<engine::Rigidbody>()->velocity().magnitude() > 200) return true;
        return false;
    };
    // the ball back on its spot, at rest
    rb->SetPosition(at);
    rb->SetVelocity({});
    rb->SetAngularVelocity({});
    driver->Step(2);
    ASSERT_FALSE(moving());
    const Vector3 rest = MiddleBall(false)->transform()->position();
    const Vector2 s = ScreenOf(false, rest);
    const float w = static_cast<float>(engine::Screen::width);
    // from an empty corner of blue's half; backwards; ending in the sky above the wall
    Court(false)->Shoot(Swipe({w - 5, 5, 0}, {w - 5, 300, 0}, 0, 0.2f), false);
    Court(false)->Swipe(Swipe({s.x, s.y, 0}, {s.x, s.y - 200, 0}, 0, 0.2f));
    driver->Step(2);
    EXPECT_FALSE(moving());
    // with no wall for the end ray to stop at, a good swipe throws nothing either
    for (engine::Transform* t : Court(false)->transform()->children())
        if (t->gameObject()->name() == "Hint") t->gameObject()->SetActive(false);
    driver->Step(1);
    Court(false)->Shoot(Swipe({s.x, s.y, 0}, {s.x, s.y + 200, 0}, 0, 0.2f), false);
    driver->Step(2);
    EXPECT_FALSE(moving());
}

// Two people: both seats' keys throw at once (each from its nearest waiting ball), the mouse
// throws on blue's court, a finger's swipe scores on blue's still basket; the clock then runs out
// to blue's win, declared at once.
TEST_F(BasketballScene, TwoPeopleKeysMouseAndFingerToBluesWin) {
    Start(LevelMode::TWO_PLAYER);
    driver->Step(2);
    ASSERT_TRUE(engine::SeatKeys::HasLayout(0));
    ASSERT_TRUE(engine::SeatKeys::HasLayout(1));
    using engine::SeatKey;
    using engine::SeatKeys;
    driver->KeyDown(SeatKeys::KeyFor(0, SeatKey::Action));
    driver->KeyDown(SeatKeys::KeyFor(1, SeatKey::Action));
    driver->Step(1);
    driver->KeyDown(SeatKeys::KeyFor(0, SeatKey::Up));
    driver->KeyDown(SeatKeys::KeyFor(1, SeatKey::Down));
    driver->Step(7);
    driver->KeyUp(SeatKeys::KeyFor(0, SeatKey::Action));
    driver->KeyUp(SeatKeys::KeyFor(1, SeatKey::Action));
    driver->Step(1);
    driver->KeyUp(SeatKeys::KeyFor(0, SeatKey::Up));
    driver->KeyUp(SeatKeys::KeyFor(1, SeatKey::Down));
    driver->Step(2);
    EXPECT_EQ(Waiting(false), SV::kBallsPerCourt - 1) << "blue's keys threw";
    EXPECT_EQ(Waiting(true), SV::kBallsPerCourt - 1) << "red's keys threw";

    // the mouse on blue's court, from a waiting ball up the screen, once the thrown ones are off
    // the rack
    driver->StepSeconds(0.5);
    engine::GameObject* ball = Court(false)->NearestWaitingBall();
    ASSERT_NE(ball, nullptr);
    const Vector2 from = ScreenOf(false, ball->transform()->position());
    driver->MouseMove(from);
    driver->MouseButton(0, true);
    driver->Step(1);
    driver->MouseMove(from + Vector2{0, 200});
    driver->Step(1);
    driver->MouseButton(0, false);
    driver->StepSeconds(0.3);  // off the rack
    EXPECT_EQ(Waiting(false), SV::kBallsPerCourt - 2) << "the mouse threw";

    // the key throws may score by chance; then a finger's straight swipe at the still basket
    driver->StepSeconds(3);
    StillBasket(false);
    driver->Step(1);
    const int before = LM()->p1Score;
    engine::GameObject* next = Court(false)->NearestWaitingBall();
    ASSERT_NE(next, nullptr);
    const Vector2 a = ScreenOf(false, next->transform()->position());
    // up the screen to the middle column, where the wall through the hoop is straight ahead: the
    // recogniser takes the swipe in the frame it has gone far enough
    const Vector2 b{static_cast<float>(engine::Screen::width) / 2, a.y + 200};
    driver->Drag(a, b, 1);
    EXPECT_TRUE(driver->WaitUntilSeconds([before] { return LM()->p1Score > before; }, 2.5));
    EXPECT_EQ(LM()->bottomscore->text, std::to_string(LM()->p1Score));
    EXPECT_EQ(LM()->toptime->text, LM()->bottomtime->text);

    ASSERT_TRUE(driver->WaitUntilSeconds([] { return GameManager::lastResult().has_value(); }, 91));
    EXPECT_EQ(LM()->timeLeft, 0);
    EXPECT_EQ(LM()->bottomtime->text, "00:00");
    const int p1 = LM()->p1Score, p2 = LM()->p2Score;
    ASSERT_GT(p1, p2);
    sportstest::ExpectTwoSeatResult(*driver, Player::PLAYER_1, p1, p2, -1);
    // the clock stays at zero after the result
    driver->StepSeconds(2);
    EXPECT_EQ(LM()->timeLeft, 0);
}

// Against the computer: it throws red's balls on its own, red's seat has no keys, the pause
// holds the clock; nobody scoring on moving baskets by chance is not needed: the result follows
// the scores, a draw (0-0 too) declared at once.
TEST_F(BasketballScene, ComputerThrowsPauseHoldsClockToTheResult) {
    Start(LevelMode::VS_COMPUTER);
    driver->Step(2);
    EXPECT_TRUE(engine::SeatKeys::HasLayout(0));
    EXPECT_FALSE(engine::SeatKeys::HasLayout(1));
    EXPECT_TRUE(driver->WaitUntilSeconds([] { return Waiting(true) < SV::kBallsPerCourt; }, 2.0)) << "the computer threw";

    sportstest::OpenPause(*driver);
    const int held = LM()->timeLeft;
    driver->StepSeconds(3);
    EXPECT_EQ(LM()->timeLeft, held);
    sportstest::ClosePause(*driver);
    driver->StepSeconds(2.5);
    EXPECT_LT(LM()->timeLeft, held);

    ASSERT_TRUE(driver->WaitUntilSeconds([] { return GameManager::lastResult().has_value(); }, 91));
    const int p1 = LM()->p1Score, p2 = LM()->p2Score;
    const std::optional<int> w = Winner(p1, p2);
    if (w) {
        sportstest::ExpectTwoSeatResult(*driver, *w == 0 ? Player::PLAYER_1 : Player::PLAYER_2, p1, p2, -1);
    } else {
        ASSERT_TRUE(GameManager::lastResult()->isDraw);
    }
}

// Nobody throws: 0-0 is a draw, declared at once when the clock reaches zero.
TEST_F(BasketballScene, NoBasketsIsADrawAtOnce) {
    Start(LevelMode::TWO_PLAYER);
    ASSERT_TRUE(driver->WaitUntilSeconds([] { return GameManager::lastResult().has_value(); }, 91));
    const GameResult r = *GameManager::lastResult();
    EXPECT_TRUE(r.isDraw);
    EXPECT_EQ(r.scores[0], 0);
    EXPECT_EQ(r.scores[1], 0);
    EXPECT_FLOAT_EQ(r.delay, -1);
    EXPECT_FALSE(r.force4Player);
}

}  // namespace
