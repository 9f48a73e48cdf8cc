// Traffic jam: the steer's angle, the crash costs and their 0.4 s window, the points, the stripes'
// pool and the commuters' height as rules; then the scene played headless through the hub
// contract: a "Boundary" ends it at once, crashes wear a car down against the computer, both
// seats' keys and the mouse steer, the shop's skins dress each seat's car, and the pause.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Widgets.h"
#include "games/action/traffic_jam/CarController.h"
#include "games/action/traffic_jam/Road.h"
#include "games/action/traffic_jam/SceneValues.h"
#include "games/action/traffic_jam/TrafficJamLM.h"
#include "games/action/traffic_jam/rules/TrafficJamRules.h"
#include "games/action/traffic_jam/scene.h"
#include "hub/game/GameManager.h"
#include "hub/shop/ItemShop.h"
#include "hub/shop/ItemShopResource.h"
#include "hub/widgets/Labels.h"
#include "services/profile/GameHManager.h"
#include "services/profile/ProfileHolder.h"
#include "tests/games/action/ActionSceneTest.h"
#include "tests/support/BannerStrip.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::TrafficJam;

namespace {

float Wrapped(float a) { return std::fmod(std::fmod(a, 360.f) + 360.f, 360.f); }

TEST(TrafficJamRules, TheCarRestsAtNinetyAndTiltsUpToFifteenTowardItsSteer) {
    struct Case {
        engine::Vector2 d;
        float angle, exhaust;
    };
    const float s = kSinFifteen;
    const Case cases[] = {
        {{0, 0}, 90, 30},        {{0.000001f, 0}, 90, 30},  // too short to be a steer
        {{-1, 0}, 90, 250},      {{1, 0}, 90, 250},         // left or right: straight down the road
        {{0, 1}, 75, 250},       {{0, -1}, 105, 250},
        {{-1, 0.2f}, 90 - std::atan2(0.2f, 1.f) * 57.29578f, 250},
        {{1, -0.2f}, 90 + std::atan2(0.2f, 1.f) * 57.29578f, 250},
        {{std::sqrt(1 - s * s), s}, 75, 250},               // exactly sin 15 counts as a full tilt
    };
    for (const Case& c : cases) {
        const Steer st = SteerFor(c.d);
        EXPECT_NEAR(Wrapped(st.angle), c.angle, 0.01f) << c.d.x << ", " << c.d.y;
        EXPECT_FLOAT_EQ(st.exhaust, c.exhaust);
    }
}

TEST(TrafficJamRules, CrashesCostOneTwoOrAllWithTheirStunsAndCountOnlyPointFourApart) {
    struct Case {
        const char* tag;
        int cost;
        float stun, push;
    };
    const Case cases[] = {{"Collider", 1, 0.3f, 15.9f}, {"Neither", 2, 0.1f, 0.5f}};
    for (const Case& c : cases) {
        const auto crash = CrashWith(c.tag);
        ASSERT_TRUE(crash) << c.tag;
        EXPECT_EQ(crash->cost, c.cost);
        EXPECT_FLOAT_EQ(crash->stun, c.stun);
        EXPECT_NEAR(crash->push, c.push, 1e-4f);
    }
    EXPECT_FALSE(CrashWith("Boundary")) << "a trigger, not a crash";
    EXPECT_FALSE(CrashWith("Untagged"));
    EXPECT_FALSE(CrashWith(nullptr));
    EXPECT_TRUE(CrashCounts(0, -100));
    EXPECT_FALSE(CrashCounts(5.375f, 5));
    EXPECT_TRUE(CrashCounts(5.4375f, 5));
    EXPECT_EQ(Deduce(20, 1), 19);
    EXPECT_EQ(Deduce(1, 2), 0) << "never below 0";
    EXPECT_EQ(Deduce(20, kBoundaryCost), 0);
    EXPECT_FALSE(WinnerOf(1, 1));
    EXPECT_EQ(WinnerOf(0, 20), Player::PLAYER_2);
    EXPECT_EQ(WinnerOf(20, 0), Player::PLAYER_1);
    EXPECT_EQ(WinnerOf(0, 0), Player::PLAYER_2);
}

TEST(TrafficJamRules, TheStripesPoolCoversTheRoadAndCommutersEnterHigherAgainstTheComputer) {
    EXPECT_EQ(StripePool(5.625f, 1.2f), 9);
    EXPECT_EQ(StripePool(10, 1), 15);
    EXPECT_EQ(StripePool(5, 0), 5) << "a spacing of 0 takes no division by it";
    EXPECT_FLOAT_EQ(CommuterTop(false, 10, 3), 2.5f);
    EXPECT_FLOAT_EQ(CommuterTop(true, 10, 1.5f), 10 / 1.5f) << "above the top of the view";
    EXPECT_FLOAT_EQ(CommuterTop(true, 10, 4), 2.5f);
}

class TrafficJamScene : public actiontest::DuelScene {
protected:
    TrafficJamScene() : DuelScene(29) {}
    void SetUp() override {
        DuelScene::SetUp();
        RegisterTrafficJam();
    }
    void TearDown() override {
        GameHManager::Instances = nullptr;
        if (profile) engine::Destroy(profile);
        DuelScene::TearDown();
    }
    void Start(LevelMode mode) {
        Load(kSceneName, mode);
        m = TrafficJamLM::instance.get();
        ASSERT_NE(m, nullptr);
        blue = engine::GameObject::Find("BlueCar")->GetComponent<CarController>();
        red = engine::GameObject::Find("RedCar")->GetComponent<CarController>();
    }
    void WaitPlaying() { ASSERT_TRUE(driver->WaitUntil([] { return GameManager::IsPlaying(); }, 30 * 6)); }
    // The declaration the first side at 0 made, with the points as they stood then.
    void ExpectResult(Player winner, int p1, int p2) {
        ASSERT_TRUE(GameManager::lastResult());
        const GameResult r = *GameManager::lastResult();
        EXPECT_EQ(r.winner, winner);
        EXPECT_EQ(r.scores[0], p1);
        EXPECT_EQ(r.scores[1], p2);
        EXPECT_EQ(r.scores[2], 0);
        EXPECT_EQ(r.scores[3], 0);
        EXPECT_FLOAT_EQ(r.delay, -1);
        EXPECT_FALSE(r.force4Player);
    }
    // A profile whose shop wears `worn` (slot, picture) in this game.
    void Profile(const std::vector<std::pair<int, engine::SpritePtr>>& worn) {
        ItemShop::GamePeopleItem entry{kSceneName, std::vector<ItemShop::PeopleItem>(2)};
        for (const auto& [slot, picture] : worn) entry.peopleItems[static_cast<size_t>(slot)].subItems.push_back({"Skin", picture, true, true, 10, {}, {1, 1, 1}});
        profile = engine::GameObject::Create("Profile");
        engine::DontDestroyOnLoad(profile);
        auto* shop = profile->AddComponent<ItemShop>();
        shop->gamePeopleItems = {entry};
        auto* holder = profile->AddComponent<GameHManager>();
        holder->itemShop = shop;
        GameHManager::Instances = holder;
    }
    static engine::SpritePtr Picture(const CarController* car) { return car->sprite->sprite; }

    TrafficJamLM* m = nullptr;
    CarController *blue = nullptr, *red = nullptr;
    engine::GameObject* profile = nullptr;
};

// The road scrolls and the scoreboard shows 20 each from the first frames; the cars wait for
// the count-down.
TEST_F(TrafficJamScene, TheRoadScrollsFromTheStartAndTheCarsWaitForTheCountDown) {
    Start(LevelMode::TWO_PLAYER);
    auto* stripes = engine::GameObject::Find("StripeGenerator")->GetComponent<StripeGenerator>();
    EXPECT_EQ(stripes->pooled, StripePool(stripes->cw, kStripeDistance));
    driver->Step(2);
    EXPECT_EQ(UIScoreboard::instance->player1Score->text, "20");
    EXPECT_EQ(UIScoreboard::instance->player2Score->text, "20");
    EXPECT_GT(stripes->transform()->position().x, 0) << "the road scrolls right";
    EXPECT_TRUE(stripes->generating);
    const engine::Vector3 at = blue->transform()->position();
    driver->KeyDown(engine::SeatKeys::KeyFor(0, engine::SeatKey::Up));
    driver->Step(20);
    EXPECT_FALSE(GameManager::IsPlaying());
    EXPECT_EQ(blue->transform()->position(), at) << "no push before play";
    driver->KeyUp(engine::SeatKeys::KeyFor(0, engine::SeatKey::Up));
    ASSERT_NO_FATAL_FAILURE(WaitPlaying());
    driver->StepSeconds(10);
    EXPECT_TRUE(stripes->generating) << "the first fills stay far below 50 a frame";
    EXPECT_GT(engine::GameObject::Find("CommuterManager")->GetComponent<CommuterManager>()->entered, 1);
}

// Both seats' keys at once push both cars; the mouse takes blue's stick and steers blue off the
// road: the "Boundary" costs all its points at once, and red wins with its 20.
TEST_F(TrafficJamScene, TwoPeopleSteerWithTheirKeysAndTheMouseAndABoundaryEndsItAtOnce) {
    Start(LevelMode::TWO_PLAYER);
    ASSERT_NO_FATAL_FAILURE(WaitPlaying());
    const engine::Vector3 b0 = blue->transform()->position(), r0 = red->transform()->position();
    driver->KeyDown(engine::SeatKeys::KeyFor(0, engine::SeatKey::Left));
    driver->KeyDown(engine::SeatKeys::KeyFor(1, engine::SeatKey::Right));
    driver->Step(10);
    driver->KeyUp(engine::SeatKeys::KeyFor(0, engine::SeatKey::Left));
    driver->KeyUp(engine::SeatKeys::KeyFor(1, engine::SeatKey::Right));
    driver->Step(2);
    EXPECT_LT(blue->transform()->position().x, b0.x - 0.2f);
    EXPECT_FALSE(blue->carEngineSound->mute) << "the engine loop is unmuted with sound on";
    EXPECT_NEAR(blue->carEngineSound->volume(), 0.5f * std::min(blue->rigidbody2D->velocity().magnitude() / 10, 1.f), 0.05f);
    EXPECT_GT(blue->carEngineSound->volume(), 0.05f) << "a moving car's engine is heard";
    EXPECT_GT(red->transform()->position().x, r0.x + 0.2f);
    EXPECT_FLOAT_EQ(red->emmision->emission.rateOverTime.constant(), 30) << "let go, the exhaust idles";

    const engine::Vector2 stick = *testsupport::Driver::UIScreenCenter("Joystick0");
    driver->MouseMove(stick);
    driver->MouseButton(0, true);
    driver->Step(1);
    driver->MouseMove(stick + engine::Vector2{0, -80});
    ASSERT_TRUE(driver->WaitUntil([] { return GameManager::lastResult().has_value(); }, 30 * 6));
    driver->MouseButton(0, false);
    ASSERT_NO_FATAL_FAILURE(ExpectResult(Player::PLAYER_2, 0, 20));
    EXPECT_EQ(UIScoreboard::instance->player1Score->text, "0");
}

// Blue drives into the left barrier again and again: each knock at least 0.4 s after the last
// costs a point, stuns, sounds and shows an effect, until blue has none.
TEST_F(TrafficJamScene, TwoPeopleCrashesWearBlueDownToZero) {
    Start(LevelMode::TWO_PLAYER);
    ASSERT_NO_FATAL_FAILURE(WaitPlaying());
    driver->KeyDown(engine::SeatKeys::KeyFor(0, engine::SeatKey::Left));
    bool stunned = false, shown = false;
    float lastCount = -1;
    int lastCrashes = 0;
    for (int guard = 0; guard < 30 * 90 && !GameManager::lastResult(); ++guard) {
        driver->Step(1);
        stunned = stunned || blue->stuntCountdown > 0;
        shown = shown || actiontest::ShownEffects() > 0;
        if (blue->crashes != lastCrashes) {
            const float now = engine::Time::timeF();
            if (lastCount >= 0) {
                EXPECT_GT(now - lastCount, kCrashWindow - 1e-3f);
            }
            lastCount = now;
            lastCrashes = blue->crashes;
        }
    }
    driver->KeyUp(engine::SeatKeys::KeyFor(0, engine::SeatKey::Left));
    ASSERT_NO_FATAL_FAILURE(ExpectResult(Player::PLAYER_2, 0, GameManager::lastResult()->scores[1]));
    EXPECT_EQ(m->p1Score, 0);
    EXPECT_GT(GameManager::lastResult()->scores[1], 0);
    EXPECT_TRUE(stunned);
    EXPECT_TRUE(shown);
    EXPECT_GE(blue->crashes, 10) << "worn down by crashes, not by a boundary";
    EXPECT_EQ(plays[blue->carCrashSound.get()], blue->crashes);
}

// Against the computer, which wanders and rams from the scene's start on: the person holds its
// stick toward the left barrier and the game ends when a car is out of points.
TEST_F(TrafficJamScene, AgainstTheComputerTheGamePlaysToAResult) {
    Start(LevelMode::VS_COMPUTER);
    EXPECT_FALSE(engine::SeatKeys::HasLayout(1));
    EXPECT_FALSE(red->joystick->gameObject()->activeSelf()) << "the computer's stick is hidden";
    EXPECT_TRUE(red->isMachineControlled());
    ASSERT_NO_FATAL_FAILURE(WaitPlaying());
    driver->KeyDown(engine::SeatKeys::KeyFor(0, engine::SeatKey::Left));
    float redTravel = 0;
    engine::Vector3 redAt = red->transform()->position();
    for (int guard = 0; guard < 30 * 120 && !GameManager::lastResult(); ++guard) {
        driver->Step(1);
        redTravel += (red->transform()->position() - redAt).magnitude();
        redAt = red->transform()->position();
    }
    driver->KeyUp(engine::SeatKeys::KeyFor(0, engine::SeatKey::Left));
    ASSERT_TRUE(GameManager::lastResult());
    const GameResult r = *GameManager::lastResult();
    ASSERT_NO_FATAL_FAILURE(ExpectResult(r.scores[0] <= 0 ? Player::PLAYER_2 : Player::PLAYER_1, r.scores[0], r.scores[1]));
    EXPECT_TRUE(r.scores[0] == 0 || r.scores[1] == 0);
    EXPECT_GT(redTravel, 1) << "the computer drives";
}

// A crash within 0.4 s of the last counted one costs nothing, whatever the tag; a commuter
// ("Neither") costs two and stuns a tenth of a second.
TEST_F(TrafficJamScene, ACrashSoonAfterTheLastCostsNothingAndACommuterCostsTwo) {
    Start(LevelMode::TWO_PLAYER);
    ASSERT_NO_FATAL_FAILURE(WaitPlaying());
    engine::GameObject* commuter = engine::GameObject::Find("CommuterManager")->transform()->GetChild(0)->gameObject();
    engine::Collision2D hit;
    hit.gameObject = commuter;
    hit.collider = commuter->GetComponent<engine::Collider2D>();
    blue->OnCollisionEnter2D(hit);
    EXPECT_EQ(m->p1Score, 18);
    EXPECT_FLOAT_EQ(blue->stuntCountdown, 0.1f);
    driver->StepSeconds(0.3);
    hit.gameObject = engine::GameObject::Find("LeftBarrier");
    blue->OnCollisionEnter2D(hit);
    EXPECT_EQ(m->p1Score, 18) << "within 0.4 s";
    driver->StepSeconds(0.2);
    blue->OnCollisionEnter2D(hit);
    EXPECT_EQ(m->p1Score, 17);
    EXPECT_FLOAT_EQ(blue->stuntCountdown, 0.3f);
}

// The shop's skins: slot 0 dresses blue's car, slot 1 red's.
TEST_F(TrafficJamScene, ABoughtSkinDressesEachSeatsCar) {
    engine::ShapeSpec look;
    look.kind = engine::ShapeKind::Star;
    const engine::SpritePtr star = engine::Sprites::Shape(look, "Skin/BlueStar");
    look.kind = engine::ShapeKind::Heart;
    const engine::SpritePtr heart = engine::Sprites::Shape(look, "Skin/RedHeart");
    Profile({{0, star}, {1, heart}});
    Start(LevelMode::TWO_PLAYER);
    EXPECT_EQ(Picture(blue), star);
    EXPECT_EQ(Picture(red), heart);
    EXPECT_EQ(blue->defaultBlue->name, "TrafficJam/BlueCar") << "the car's own look is kept";
}

// The shipped catalogue names the game as its scene and wears its "Default" pictures, which the
// cars leave out: each keeps its own look.
TEST_F(TrafficJamScene, OnAFreshInstallTheShippedCatalogueLeavesBothCarsTheirOwnLook) {
    ResetAuthoredItemShop();
    const auto& authored = AuthoredItemShop();
    EXPECT_TRUE(std::any_of(authored.begin(), authored.end(), [](const auto& g) { return g.gameName == kSceneName; }));
    ASSERT_TRUE(PlaceItemShop(CreateProfileHolder()));
    driver->Step();
    Start(LevelMode::TWO_PLAYER);
    EXPECT_TRUE(WornSkinsOfActiveScene().empty());
    for (const CarController* car : {blue, red}) EXPECT_EQ(Picture(car)->name, car->isPlayer2 ? "TrafficJam/RedCar" : "TrafficJam/BlueCar");
}

// Paused mid-play: no car, commuter or stripe moves and no point is lost; resumed, the game
// plays on to its result.
TEST_F(TrafficJamScene, PausedMidPlayNothingMovesOrScoresAndThenItPlaysOnToTheEnd) {
    Start(LevelMode::VS_COMPUTER);
    ASSERT_NO_FATAL_FAILURE(WaitPlaying());
    driver->KeyDown(engine::SeatKeys::KeyFor(0, engine::SeatKey::Left));
    driver->Step(10);
    ASSERT_FALSE(GameManager::lastResult());
    ASSERT_NO_FATAL_FAILURE(actiontest::OpenPause(*driver));
    const int p1 = m->p1Score, p2 = m->p2Score;
    engine::Transform* road = engine::GameObject::Find("StripeGenerator")->transform();
    engine::Transform* traffic = engine::GameObject::Find("CommuterManager")->transform();
    const engine::Vector3 roadAt = road->position(), trafficAt = traffic->position(), blueAt = blue->transform()->position(),
                          redAt = red->transform()->position();
    const int entered = traffic->GetComponent<CommuterManager>()->entered;
    driver->StepSeconds(6);
    EXPECT_EQ(m->p1Score, p1);
    EXPECT_EQ(m->p2Score, p2);
    EXPECT_EQ(road->position(), roadAt);
    EXPECT_EQ(traffic->position(), trafficAt);
    EXPECT_EQ(blue->transform()->position(), blueAt);
    EXPECT_EQ(red->transform()->position(), redAt);
    EXPECT_EQ(traffic->GetComponent<CommuterManager>()->entered, entered);
    actiontest::ClosePause(*driver);
    ASSERT_TRUE(driver->WaitUntil([] { return GameManager::lastResult().has_value(); }, 30 * 120));
    driver->KeyUp(engine::SeatKeys::KeyFor(0, engine::SeatKey::Left));
    const GameResult r = *GameManager::lastResult();
    ASSERT_NO_FATAL_FAILURE(ExpectResult(r.scores[0] <= 0 ? Player::PLAYER_2 : Player::PLAYER_1, r.scores[0], r.scores[1]));
}

// The pause button stands on the verge above the road: off the road the cars drive on, its
// barriers, both sticks and both scores, on the window's shape and on phones, in either mode.
TEST_F(TrafficJamScene, ThePauseButtonStandsClearOfTheRoadTheSticksAndTheScores) {
    for (LevelMode mode : {LevelMode::TWO_PLAYER, LevelMode::VS_COMPUTER})
        for (auto [w, h] : {std::pair{540, 960}, std::pair{720, 1600}, std::pair{1080, 2340}}) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + (mode == LevelMode::VS_COMPUTER ? " computer" : " two"));
            GameManager::Reset();
            driver->SetScreen(w, h);
            Start(mode);
            driver->Step(1);
            const engine::GameObject* pauseGo = engine::GameObject::Find("PauseButton");
            ASSERT_NE(pauseGo, nullptr);
            const engine::Rect pause = testsupport::ScreenBoxOf(static_cast<const engine::RectTransform*>(pauseGo->transform()));
            EXPECT_TRUE(testsupport::InsideScreen("PauseButton", pause));
            for (const char* name : {"Road", "LeftBarrier", "RightBarrier"}) {
                const engine::GameObject* go = engine::GameObject::Find(name);
                ASSERT_NE(go, nullptr) << name;
                EXPECT_FALSE(pause.Overlaps(testsupport::ScreenBoxOf(go->GetComponent<engine::Renderer>())))
                    << "the pause button lies on " << name;
            }
            for (const char* name : {"Joystick0", "Joystick1", "player1Score", "player2Score"}) {
                const engine::GameObject* go = engine::GameObject::Find(name);
                // against the computer its stick is put away
                if (!go && mode == LevelMode::VS_COMPUTER && std::string(name) == "Joystick1") continue;
                ASSERT_NE(go, nullptr) << name;
                EXPECT_FALSE(pause.Overlaps(testsupport::ScreenBoxOf(static_cast<const engine::RectTransform*>(go->transform()))))
                    << "the pause button lies on " << name;
            }
        }
    driver->SetScreen(540, 960);
}

}  // namespace
