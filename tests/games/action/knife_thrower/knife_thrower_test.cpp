// Knife thrower: whose press throws, the turn and round rules, then the scene played headless
// through the hub contract by two people and against the computer, with a long game that throws
// more knives of one colour than its pool holds, the skins, and the pause.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/GameHold.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Widgets.h"
#include "framework/pooling/ObjectPooler.h"
#include "framework/settings/AudioAgent.h"
#include "games/action/knife_thrower/FruitController.h"
#include "games/action/knife_thrower/Knife.h"
#include "games/action/knife_thrower/KnifeThrowerLevelController.h"
#include "games/action/knife_thrower/SceneValues.h"
#include "games/action/knife_thrower/rules/KnifeDuel.h"
#include "games/action/knife_thrower/scene.h"
#include "hub/game/GameManager.h"
#include "hub/shop/ItemShop.h"
#include "hub/shop/ItemShopResource.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/ShellButtons.h"
#include "hub/widgets/WidgetTemplates.h"
#include "services/profile/GameHManager.h"
#include "services/profile/ProfileHolder.h"
#include "tests/games/action/ActionSceneTest.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::KnifeThrower;

namespace {

TEST(KnifeThrowerRules, APressThrowsForTheSeatWhoseHalfAndTurnItIs) {
    struct Case {
        float y;
        int height;
        bool bluesTurn;
        bool twoPlayer;
        std::optional<Seat> thrower;
    };
    const Case cases[] = {
        {100, 960, true, true, Seat::Blue},    {479, 960, true, false, Seat::Blue},
        {480, 960, true, true, std::nullopt},  // the middle line throws for nobody
        {480, 960, false, true, std::nullopt}, {480, 961, false, true, std::nullopt},
        {481, 961, false, true, Seat::Red},    // 961 / 2 is 480 in whole numbers
        {700, 960, false, true, Seat::Red},    {700, 960, false, false, std::nullopt},  // the computer's half
        {700, 960, true, true, std::nullopt},  {100, 960, false, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.y) + " of " + std::to_string(c.height));
        EXPECT_EQ(ThrowerAt(c.y, c.height, c.bluesTurn, c.twoPlayer), c.thrower);
    }
}

TEST(KnifeThrowerRules, AHitPassesTheTurnAMissScoresForTheOtherSideAndThreeWins) {
    KnifeDuel duel;
    EXPECT_TRUE(duel.isPlayer1sTurn);
    duel.Hit();
    EXPECT_FALSE(duel.isPlayer1sTurn);
    EXPECT_EQ(duel.EndRound(false), std::nullopt);  // red missed: blue scores
    EXPECT_EQ(duel.player1Score, 1);
    duel.StartRound();
    EXPECT_TRUE(duel.isPlayer1sTurn) << "blue opens every round";
    EXPECT_EQ(duel.EndRound(true), std::nullopt);
    EXPECT_EQ(duel.EndRound(true), std::nullopt);
    EXPECT_EQ(duel.EndRound(true), Seat::Red);
    EXPECT_EQ(duel.player1Score, 1);
    EXPECT_EQ(duel.player2Score, 3);

    ThrowReport report;
    EXPECT_TRUE(report.First());
    EXPECT_FALSE(report.First()) << "a later contact or the miss timer counts for nothing";
    report.Reset();
    EXPECT_TRUE(report.First());
}

class KnifeThrowerScene : public ::testing::Test {
protected:
    void SetUp() override {
        actiontest::Boot(driver, 7);
        RegisterKnifeThrower();
        Orvex::AudioAgent::Ops().play = [this](engine::Component*) { ++sounds; };
    }
    void TearDown() override {
        Orvex::AudioAgent::Ops() = {};
        GameHManager::Instances = nullptr;
        GameManager::Reset();
    }
    void Start(LevelMode mode) {
        GameManager::ChangeLevelMode(mode);
        GameManager::levelName = kSceneName;
        ASSERT_TRUE(driver->LoadScene(kSceneName));
        m = KnifeThrowerLevelController::instance.get();
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(driver->WaitUntil([] { return GameManager::IsPlaying(); }, 30 * 6));
    }
    static engine::Vector2 Half(bool upper) {
        return {static_cast<float>(engine::Screen::width) / 2, static_cast<float>(engine::Screen::height) * (upper ? 0.75f : 0.25f)};
    }
    bool KnifeReady() const { return !m->turnEnded && m->currentKnife && m->currentFruit; }
    // Slow, steady turning, so a throw can be timed to land clear of the knives stuck so far.
    void SteadyFruit() {
        auto* f = m->currentFruit->GetComponent<FruitController>();
        f->StopCoroutine(f->c);
        f->rigidbody->SetAngularVelocity(kSlowTurn);
    }
    // The smallest angle between where the current knife lands and a knife stuck in the fruit,
    // where the fruit will have turned by the time the knife gets there.
    float Clearance(bool blue) const {
        engine::Transform* fruit = m->currentFruit->transform();
        auto* body = m->currentFruit->GetComponent<engine::Rigidbody2D>();
        const float ahead = body->angularVelocity() * 0.12f;
        const float landing = blue ? -90.f : 90.f;
        float best = 360;
        for (int i = 0; i < fruit->childCount(); ++i) {
            const engine::Vector3 d = fruit->GetChild(i)->position() - fruit->position();
            float a = std::atan2(d.y, d.x) * 57.29578f + ahead - landing;
            a = std::fmod(std::fmod(a, 360.f) + 540.f, 360.f) - 180.f;
            best = std::min(best, std::fabs(a));
        }
        return best;
    }
    // The seat's person taps its half once its knife is ready and, when `land`, once the knife
    // would land clear; else once it would strike a stuck knife (or at once on a bare fruit, which
    // then sticks). True for a knife that stuck.
    bool ThrowOnce(bool blue, bool land) {
        if (!driver->WaitUntil([&] { return KnifeReady() && m->isPlayer1sTurn == blue; }, 30 * 5)) return false;
        SteadyFruit();
        const int stuck = m->currentFruit->transform()->childCount();
        if (land || stuck > 0)
            driver->WaitUntil([&] { return land ? Clearance(blue) > 15 : Clearance(blue) < 3; }, 30 * 10);
        driver->Tap(Half(!blue));
        driver->Step(5);
        return m->currentFruit && m->currentFruit->transform()->childCount() > stuck;
    }

    std::optional<testsupport::Driver> driver;
    KnifeThrowerLevelController* m = nullptr;
    int sounds = 0;
};

TEST_F(KnifeThrowerScene, TheFirstFruitSlidesInAsTheFirstKnifeIsHandedOut) {
    Start(LevelMode::TWO_PLAYER);
    ASSERT_TRUE(m->currentFruit);
    EXPECT_GT(m->currentFruit->transform()->position().x, kFruitSlideX / 2);
    EXPECT_TRUE(m->turnEnded);
    ASSERT_TRUE(driver->WaitUntil([&] { return KnifeReady(); }, 30));
    EXPECT_NEAR(m->currentFruit->transform()->position().x, 0, 0.01f);
    EXPECT_NEAR(m->currentKnife->transform()->position().y, -kKnifeStartY, 0.01f);
    // a tap on red's half in blue's turn, and on the middle line, throw nothing
    driver->Tap(Half(true));
    driver->Tap({270, 480});
    EXPECT_FALSE(m->turnEnded);
    EXPECT_EQ(sounds, 0);
}

// Two people to 3: each knife timed to land clear, then one side strikes a stuck knife and
// loses the round (red three times, blue once), until blue has thrown more knives than its pool
// holds; a long game finds every knife ready.
TEST_F(KnifeThrowerScene, TwoPeoplePlayALongGameToThreeWithMoreKnivesThanThePoolHolds) {
    Start(LevelMode::TWO_PLAYER);
    for (int round = 0; round < 4; ++round) {
        const bool blueLoses = round == 1;
        for (int i = 0; i < 8; ++i) {
            ASSERT_TRUE(ThrowOnce(true, true)) << "blue's knife " << m->knivesHandedOut[0];
            if (i < 7 || blueLoses) {
                ASSERT_TRUE(ThrowOnce(false, true)) << "red's knife " << m->knivesHandedOut[1] << ", "
                                                    << m->currentFruit->transform()->childCount() << " in the fruit";
            }
        }
        const int p1 = m->player1Score, p2 = m->player2Score;
        EXPECT_FALSE(ThrowOnce(blueLoses, false)) << "a knife on a stuck knife bounces";
        ASSERT_TRUE(driver->WaitUntil([&] { return m->player1Score + m->player2Score == p1 + p2 + 1; }, 30 * 6));
        EXPECT_EQ(m->player2Score, p2 + (blueLoses ? 1 : 0));
        EXPECT_EQ(Orvex::ObjectPooler::PoolSize(kBluePool), static_cast<size_t>(kKnivesPerPool));
        if (round < 3) {
            EXPECT_FALSE(GameManager::lastResult());
            // the next fruit comes with every knife of the last one back in its pool
            ASSERT_TRUE(driver->WaitUntil([&] { return KnifeReady(); }, 30 * 4));
            EXPECT_EQ(m->currentFruit->transform()->childCount(), 0);
        }
    }
    ASSERT_TRUE(GameManager::lastResult());
    EXPECT_GT(m->knivesHandedOut[0], kKnivesPerPool);
    const GameResult r = *GameManager::lastResult();
    EXPECT_EQ(r.winner, Player::PLAYER_1);
    EXPECT_EQ(r.scores[0], 3);
    EXPECT_EQ(r.scores[1], 1);
    EXPECT_FLOAT_EQ(r.delay, kResultDelay);
    EXPECT_GT(sounds, 2 * kKnivesPerPool);
    EXPECT_EQ(engine::Vibration::Count(), 1) << "the win vibrates";
}

// A person holds a finger on the lower half for the whole game: blue throws every knife the
// moment it is ready; the computer throws red's after one to three seconds.
TEST_F(KnifeThrowerScene, AgainstTheComputerAHeldFingerThrowsEveryBlueKnifeAsItIsReady) {
    Start(LevelMode::VS_COMPUTER);
    EXPECT_FALSE(engine::SeatKeys::HasLayout(1)) << "the computer's seat has no keys";
    EXPECT_TRUE(engine::SeatKeys::HasLayout(0));
    driver->TouchDown(0, Half(false));
    int redWaits = 0;
    double longest = 0, shortest = 99;
    for (int guard = 0; guard < 3000 && !GameManager::lastResult(); ++guard) {
        driver->Step(1);
        if (KnifeReady() && m->isPlayer1sTurn) {
            // a held finger leaves no blue knife waiting: the next frame throws it
            driver->Step(1);
            EXPECT_TRUE(m->turnEnded || GameManager::lastResult());
        } else if (KnifeReady()) {
            const double from = engine::Time::time;
            driver->WaitUntil([&] { return m->turnEnded || GameManager::lastResult(); }, 30 * 4);
            const double waited = engine::Time::time - from;
            longest = std::max(longest, waited);
            shortest = std::min(shortest, waited);
            ++redWaits;
        }
    }
    driver->TouchUp(0, Half(false));
    ASSERT_TRUE(GameManager::lastResult());
    const GameResult r = *GameManager::lastResult();
    EXPECT_EQ(std::max(r.scores[0], r.scores[1]), 3);
    EXPECT_EQ(r.winner, r.scores[0] == 3 ? Player::PLAYER_1 : Player::PLAYER_2);
    ASSERT_GT(redWaits, 0);
    EXPECT_GE(shortest, 0.95);
    EXPECT_LE(longest, 3.05);
}

// A hit sticks the knife in the fruit, where it turns with it, and shakes the camera; the turn
// passes a second later. Both seats' keys throw, each on its own half.
TEST_F(KnifeThrowerScene, TheSeatsKeysThrowAndAHitShakesAndTurnsWithTheFruit) {
    Start(LevelMode::TWO_PLAYER);
    ASSERT_TRUE(driver->WaitUntil([&] { return KnifeReady(); }, 30));
    engine::Camera* cam = engine::Camera::main();
    driver->PressKey(engine::SeatKeys::KeyFor(1, engine::SeatKey::Action));
    EXPECT_FALSE(m->turnEnded) << "red's key in blue's turn";
    driver->PressKey(engine::SeatKeys::KeyFor(0, engine::SeatKey::Action));
    EXPECT_TRUE(m->turnEnded);
    EXPECT_EQ(sounds, 1);
    Knife* blue = m->currentKnife.get();
    ASSERT_TRUE(driver->WaitUntil([&] { return blue->resultNotified; }, 10));
    EXPECT_EQ(blue->transform()->parent(), m->currentFruit->transform());
    EXPECT_TRUE(engine::DOTween::IsTweening(cam->transform())) << "the hit shakes the camera";
    const engine::Vector3 at = blue->transform()->position();
    driver->Step(2);
    EXPECT_GT((blue->transform()->position() - at).magnitude(), 0.05f) << "the stuck knife turns with the fruit";
    EXPECT_TRUE(m->turnEnded);
    ASSERT_TRUE(driver->WaitUntil([&] { return KnifeReady(); }, 40));
    EXPECT_FALSE(m->isPlayer1sTurn);
    driver->PressKey(engine::SeatKeys::KeyFor(1, engine::SeatKey::Action));
    EXPECT_TRUE(m->turnEnded);
    EXPECT_EQ(sounds, 2);
}

// Paused with a knife in the air: nothing moves or scores until the dialog closes; then the game
// plays on to its result.
TEST_F(KnifeThrowerScene, PausedMidThrowNothingMovesAndThenThePlayGoesOnToTheEnd) {
    Start(LevelMode::TWO_PLAYER);
    ASSERT_TRUE(driver->WaitUntil([&] { return KnifeReady(); }, 30));
    driver->TouchDown(0, Half(false));
    driver->Step(1);
    driver->TouchUp(0, Half(false));
    ASSERT_NO_FATAL_FAILURE(actiontest::OpenPause(*driver));
    Knife* knife = m->currentKnife.get();
    const engine::Vector3 knifeAt = knife->transform()->position();
    const float turned = m->currentFruit->transform()->eulerAngles().z;
    driver->StepSeconds(3);
    EXPECT_EQ(knife->transform()->position(), knifeAt);
    EXPECT_EQ(m->currentFruit->transform()->eulerAngles().z, turned);
    EXPECT_FALSE(knife->resultNotified);
    driver->Tap(Half(true));
    driver->Tap(Half(false));
    EXPECT_EQ(sounds, 1) << "a tap under the dialog throws nothing";
    actiontest::ClosePause(*driver);
    ASSERT_TRUE(driver->WaitUntil([&] { return knife->resultNotified; }, 10));
    // both throw as soon as they may, to the end
    for (int guard = 0; guard < 3000 && !GameManager::lastResult(); ++guard) {
        if (KnifeReady()) driver->Tap(Half(!m->isPlayer1sTurn));
        else driver->Step(1);
    }
    ASSERT_TRUE(GameManager::lastResult());
    EXPECT_EQ(std::max(GameManager::lastResult()->scores[0], GameManager::lastResult()->scores[1]), 3);
}

// Skins bought in the shop: slot 0 on blue's knives, slot 1 on red's, a "default" picture leaving
// the knife's own; the templates get their own pictures back when the scene ends.
TEST_F(KnifeThrowerScene, EachSeatsKnifeWearsItsSkinAndAFreshInstallTheOwnLook) {
    engine::GameObject* holderGo = engine::GameObject::Create("Profile");
    engine::DontDestroyOnLoad(holderGo);
    auto* holder = holderGo->AddComponent<GameHManager>();
    auto* shop = holderGo->AddComponent<ItemShop>();
    holder->itemShop = shop;
    engine::ShapeSpec look;
    look.kind = engine::ShapeKind::Star;
    auto star = engine::Sprites::Shape(look, "Skin/Star");
    auto heart = engine::Sprites::Shape(look, "Skin/Heart");
    ItemShop::GamePeopleItem game{kSceneName, {}};
    game.peopleItems.resize(2);
    game.peopleItems[0].subItems.push_back({"Star", star, true, true, 10, {}, {1, 1, 1}});
    game.peopleItems[1].subItems.push_back({"Heart", heart, true, true, 10, {}, {1, 1, 1}});
    shop->gamePeopleItems.push_back(game);
    GameHManager::Instances = holder;
    Start(LevelMode::TWO_PLAYER);
    auto picture = [](engine::GameObject* g) { return g->GetComponentInChildren<engine::SpriteRenderer>(true)->sprite; };
    EXPECT_EQ(picture(m->blueKnifePrefab.get()), star);
    EXPECT_EQ(picture(m->redKnifePrefab.get()), heart);
    ASSERT_TRUE(driver->WaitUntil([&] { return KnifeReady(); }, 30));
    EXPECT_EQ(picture(m->currentKnife->gameObject()), star);
    driver->Tap(Half(false));
    ASSERT_TRUE(driver->WaitUntil([&] { return KnifeReady(); }, 60));
    EXPECT_EQ(picture(m->currentKnife->gameObject()), heart);
    engine::SpriteRenderer* blueTemplate = m->blueKnifePrefab->GetComponentInChildren<engine::SpriteRenderer>(true);
    const engine::SpritePtr own = m->defaultBlue;
    m->OnDestroy();
    EXPECT_EQ(blueTemplate->sprite, own);
    EXPECT_NE(own, star);
    GameHManager::Instances = nullptr;
    engine::Destroy(holderGo);
}

TEST_F(KnifeThrowerScene, OnAFreshInstallTheShippedCatalogueLeavesBothKnivesTheirOwnLook) {
    ResetAuthoredItemShop();
    GameHManager* holder = CreateProfileHolder();
    ASSERT_TRUE(PlaceItemShop(holder));
    driver->Step();
    Start(LevelMode::TWO_PLAYER);
    auto picture = [](engine::GameObject* g) { return g->GetComponentInChildren<engine::SpriteRenderer>(true)->sprite; };
    EXPECT_EQ(picture(m->blueKnifePrefab.get()), m->defaultBlue);
    EXPECT_EQ(picture(m->redKnifePrefab.get()), m->defaultRed);
    EXPECT_EQ(m->defaultBlue->name, "KnifeThrower/BlueKnife");
    GameHManager::Instances = nullptr;
}

}  // namespace
