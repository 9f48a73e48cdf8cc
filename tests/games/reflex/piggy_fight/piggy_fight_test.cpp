// Piggy fight played headless through the hub contract: two people with their fingers and with
// their keys' cursors, a person on the mouse against the computer's three arms, the tear, the
// bank lines, the arms' fingers and the pause.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "framework/pooling/ObjectPooler.h"
#include "games/reflex/piggy_fight/ArmController.h"
#include "games/reflex/piggy_fight/CoinController.h"
#include "games/reflex/piggy_fight/CoinGenerator.h"
#include "games/reflex/piggy_fight/PiggyFightLM.h"
#include "games/reflex/piggy_fight/SceneValues.h"
#include "games/reflex/piggy_fight/scene.h"
#include "hub/game/GameManager.h"
#include "tests/games/reflex/ReflexScene.h"
#include "tests/hub/widgets/GameOverCheck.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::PiggyFight;

namespace {

class PiggyFightScene : public ::testing::Test {
protected:
    void SetUp() override {
        reflextest::Boot(driver);
        engine::Physics2D::Install();
        engine::Physics2D::ResetSettings();
        RegisterPiggyFight();
    }

    void Start(LevelMode mode) {
        GameManager::ChangeLevelMode(mode);
        ASSERT_TRUE(driver->LoadScene(SceneValues::kSceneName));
        ASSERT_NE(PiggyFightLM::instance.get(), nullptr);
        ASSERT_TRUE(driver->WaitUntil([] { return GameManager::IsPlaying(); }, 300));
    }
    static PiggyFightLM* LM() { return PiggyFightLM::instance.get(); }
    static CoinGenerator* Gen() { return CoinGenerator::instance.get(); }
    static engine::Vector2 Screen(engine::Vector3 w) { return engine::Camera::MainWorldToScreen(w); }
    static bool Over() { return GameManager::lastResult().has_value(); }

    // No more coins of the generator's: the tests place their own.
    void Quiet() {
        Gen()->keys.clear();
        for (CoinController* c : std::set<CoinController*>(Gen()->coins)) c->gameObject()->SetActive(false);
        Gen()->coins.clear();
    }
    // The next coin of a kind (0 gold 5, 1 silver 3, 2 bronze 2, 3 rusty -2) put still at `at`.
    CoinController* Place(int kind, engine::Vector3 at) {
        engine::GameObject* go = Orvex::ObjectPooler::GetNextGameObject("Coin" + std::to_string(kind));
        go->transform()->SetPosition(at);
        go->SetActive(true);
        auto* c = go->GetComponent<CoinController>();
        Gen()->coins.insert(c);
        return c;
    }
    // A finger grabs the coin and drags it towards its bank until it falls in.
    bool DragHome(int finger, CoinController* coin, bool top) {
        engine::Vector3 p = coin->transform()->position();
        driver->TouchDown(finger, Screen(p));
        driver->Step(1);
        for (int i = 0; i < 120 && !coin->dead; ++i) {
            p.y += top ? 0.15f : -0.15f;
            if (std::abs(p.y) > 3) p.y = top ? 3.f : -3.f;
            driver->TouchMove(finger, Screen(p));
            driver->Step(1);
        }
        driver->TouchUp(finger, Screen(p));
        driver->Step(1);
        return coin->dead;
    }

    std::optional<testsupport::Driver> driver;
};

TEST_F(PiggyFightScene, TwoPeopleDragCoinsHomeToThirtyAndAPauseHoldsEverything) {
    Start(LevelMode::TWO_PLAYER);
    int turn = 0;
    for (int guard = 0; guard < 200 && !Over(); ++guard) {
        if (!driver->WaitUntil([] { return !Gen()->coins.empty(); }, 200)) break;
        CoinController* coin = *Gen()->coins.begin();
        // red takes every third coin, blue the rest
        const bool red = ++turn % 3 == 0;
        EXPECT_TRUE(DragHome(red ? 1 : 0, coin, red));
        driver->StepSeconds(0.6);
        if (turn == 4) {
            // a pause mid-drag: the coin, the arm and the scores stand still, the drag goes on after
            ASSERT_TRUE(driver->WaitUntil([] { return !Gen()->coins.empty(); }, 200));
            CoinController* held = *Gen()->coins.begin();
            driver->TouchDown(0, Screen(held->transform()->position()));
            driver->Step(2);
            driver->TouchMove(0, Screen(held->transform()->position() + engine::Vector3{0, -3.5f, 0}));
            driver->Step(2);
            reflextest::OpenPause(*driver);
            const engine::Vector3 at = held->transform()->position();
            const int p1 = LM()->p1Score, p2 = LM()->p2Score;
            const size_t coins = Gen()->coins.size();
            driver->StepSeconds(3);
            EXPECT_EQ(held->transform()->position(), at);
            EXPECT_EQ(LM()->p1Score, p1);
            EXPECT_EQ(LM()->p2Score, p2);
            EXPECT_EQ(Gen()->coins.size(), coins) << "no coin placed during the pause";
            reflextest::ClosePause(*driver);
            // the resume button's press takes the frame's pointers, so the finger grabs the coin again
            driver->TouchUp(0, Screen(held->transform()->position()));
            driver->Step(1);
            EXPECT_TRUE(DragHome(0, held, false));
        }
    }
    ASSERT_TRUE(Over());
    const GameResult r = *GameManager::lastResult();
    EXPECT_EQ(r.winner, Player::PLAYER_1);
    EXPECT_GE(r.scores[0], PiggyFightLM::kWinScore);
    EXPECT_EQ(r.scores[1], LM()->p2Score);
    EXPECT_EQ(r.delay, -1);
    gameovertest::ExpectGameOverDialog(*driver);
}

TEST_F(PiggyFightScene, AgainstTheComputerThreeArmsBankOnTopWhileThePersonUsesTheMouse) {
    Start(LevelMode::VS_COMPUTER);
    int machines = 0, fingers = 0;
    for (engine::Transform* t : engine::GameObject::Find("Arms")->transform()->children()) {
        auto* a = t->gameObject()->GetComponent<ArmController>();
        (a->IsMachine() ? machines : fingers) += 1;
        if (a->IsMachine()) {
            EXPECT_GT(a->delta.y, 0) << "the point it pulls to lies in the top bank";
        }
    }
    EXPECT_EQ(machines, PiggyFightLM::kMachineArms);
    EXPECT_EQ(fingers, PiggyFightLM::kFingerArms);
    // the mouse drags arm 0: one coin into the person's bank
    ASSERT_TRUE(driver->WaitUntil([] { return !Gen()->coins.empty(); }, 200));
    CoinController* coin = *Gen()->coins.begin();
    engine::Vector3 p = coin->transform()->position();
    driver->MouseMove(Screen(p));
    driver->MouseButton(0, true);
    driver->Step(1);
    for (int i = 0; i < 90 && !coin->dead; ++i) {
        p.y = std::max(p.y - 0.15f, -3.f);
        driver->MouseMove(Screen(p));
        driver->Step(1);
    }
    driver->MouseButton(0, false);
    EXPECT_TRUE(coin->dead);
    ASSERT_TRUE(driver->WaitUntil([] { return LM()->p1Score != 0; }, 60));
    // then the computer's arms bank on top until red has 30
    ASSERT_TRUE(driver->WaitUntil(Over, 30 * 400));
    const GameResult r = *GameManager::lastResult();
    EXPECT_EQ(r.winner, Player::PLAYER_2);
    EXPECT_GE(r.scores[1], PiggyFightLM::kWinScore);
    EXPECT_EQ(r.scores[0], LM()->p1Score);
    gameovertest::ExpectGameOverDialog(*driver);
}

// Two people on one keyboard at once: each seat's marker starts on its own side, its action key
// grabs the coin there and its direction keys drag it home.
TEST_F(PiggyFightScene, BothSeatsCursorsGrabAndBankAtOnce) {
    Start(LevelMode::TWO_PLAYER);
    Quiet();
    driver->Step(2);
    ASSERT_TRUE(engine::SeatKeys::CursorOf(0) && engine::SeatKeys::CursorOf(1));
    auto world = [](engine::Vector2 s) {
        return engine::Camera::main()->ScreenToWorldPoint({s.x, s.y, ArmController::kTouchDepth});
    };
    CoinController* blue = Place(1, world(*engine::SeatKeys::CursorOf(0)));
    CoinController* red = Place(2, world(*engine::SeatKeys::CursorOf(1)));
    ASSERT_LT(blue->transform()->position().y, 0);
    ASSERT_GT(red->transform()->position().y, 0);
    driver->KeyDown(engine::KeyCode::Space);
    driver->KeyDown(engine::KeyCode::Return);
    driver->Step(3);
    EXPECT_EQ(blue->pullers.size() + blue->children[0]->pullers.size() + blue->children[1]->pullers.size(), 1u);
    driver->KeyDown(engine::KeyCode::S);
    driver->KeyDown(engine::KeyCode::UpArrow);
    EXPECT_TRUE(driver->WaitUntil([&] { return blue->dead && red->dead; }, 90));
    for (auto k : {engine::KeyCode::Space, engine::KeyCode::Return, engine::KeyCode::S, engine::KeyCode::UpArrow}) driver->KeyUp(k);
    driver->StepSeconds(1);
    EXPECT_EQ(LM()->p1Score, 3);
    EXPECT_EQ(LM()->p2Score, 2);
}

TEST_F(PiggyFightScene, ACoinBanksPastTheLinesWithItsValue) {
    Start(LevelMode::TWO_PLAYER);
    Quiet();
    struct Case {
        int kind;
        float y;
        int p1, p2;  // the scores after
    } cases[] = {{0, 1.49f, 0, 0}, {0, 1.51f, 0, 5}, {1, -1.51f, 3, 5}, {3, -1.6f, 1, 5}, {3, -1.6f, -1, 5}, {3, 2, -1, 3}};
    for (const Case& c : cases) {
        CoinController* coin = Place(c.kind, {0, c.y, 0});
        driver->StepSeconds(0.7);
        EXPECT_EQ(LM()->p1Score, c.p1) << "kind " << c.kind << " at " << c.y;
        EXPECT_EQ(LM()->p2Score, c.p2) << "kind " << c.kind << " at " << c.y;
        EXPECT_EQ(coin->gameObject()->activeSelf(), std::abs(c.y) <= CoinController::kBankLine) << "a banked coin goes back to its pool";
        coin->gameObject()->SetActive(false);
        Gen()->coins.erase(coin);
    }
}

// Holders more than half the view apart for a full second tear the coin; one frame closer starts
// the second again. A still finger on its grip does not redraw its arm.
TEST_F(PiggyFightScene, SpreadFingersTearACoinAfterOneSecondAndADipRestartsIt) {
    Start(LevelMode::TWO_PLAYER);
    Quiet();
    CoinController* coin = Place(0, {0, 0, 0});
    driver->TouchDown(0, Screen({-0.2f, 0, 0}));
    driver->TouchDown(1, Screen({0.2f, 0, 0}));
    driver->Step(2);
    ASSERT_EQ(coin->children[0]->pullers.size(), 1u);
    ASSERT_EQ(coin->children[1]->pullers.size(), 1u);
    driver->TouchMove(0, Screen({-0.1f, 0, 0}));
    driver->Step(2);
    EXPECT_EQ(coin->transform()->position(), engine::Vector3(0, 0, 0)) << "within 0.2 of the grip nothing changes";
    driver->TouchMove(0, Screen({-0.2f, 2.7f, 0}));
    driver->TouchMove(1, Screen({0.2f, -2.7f, 0}));
    driver->StepSeconds(0.8);
    EXPECT_GT(coin->tearTime, 0.6f);
    driver->TouchMove(0, Screen({-0.2f, 1.5f, 0}));  // 4.2 apart: not enough
    driver->Step(1);
    EXPECT_EQ(coin->tearTime, 0);
    driver->TouchMove(0, Screen({-0.2f, 2.7f, 0}));
    driver->StepSeconds(0.9);
    EXPECT_FALSE(coin->dead);
    driver->StepSeconds(0.2);
    EXPECT_TRUE(coin->dead) << "torn";
    EXPECT_EQ(coin->children[0]->manager.get(), nullptr);
    driver->TouchUp(0, Screen({-0.2f, 2.7f, 0}));
    driver->TouchUp(1, Screen({0.2f, -2.7f, 0}));
    EXPECT_TRUE(driver->WaitUntil([&] { return !coin->gameObject()->activeSelf(); }, 40)) << "the halves fade and the coin is gone";
    EXPECT_EQ(Gen()->coins.count(coin), 0u);
}

// Fifteen fingers have arms; a sixteenth grabs nothing.
TEST_F(PiggyFightScene, ASixteenthFingerHasNoArm) {
    Start(LevelMode::TWO_PLAYER);
    Quiet();
    CoinController* coin = Place(0, {0, 0, 0});
    for (int f = 0; f < 15; ++f) driver->TouchDown(f, Screen({-2.5f + 0.3f * static_cast<float>(f % 8), f < 8 ? -4.f : 4.f, 0}));
    driver->Step(2);
    driver->TouchDown(15, Screen({0.2f, 0, 0}));
    driver->Step(3);
    EXPECT_TRUE(coin->children[1]->pullers.empty());
    driver->TouchUp(3, Screen({-2.5f + 0.9f, -4, 0}));
    driver->Step(1);
    driver->TouchDown(16, Screen({-0.2f, 0, 0}));  // takes the freed id 3
    driver->Step(3);
    EXPECT_EQ(coin->children[0]->pullers.size(), 1u);
}

}  // namespace
