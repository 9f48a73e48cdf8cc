// Racing cars played headless through the hub contract at 30 frames a second: two people driving
// their joysticks to three laps for either side, against the computer's path both ways, the
// environments, the crash stun, skins from the shop, both seats' keys and the mouse at once, and
// the pause mid-race.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/EventSystem.h"
#include "games/sports/racing_cars/CarController.h"
#include "games/sports/racing_cars/RacingCarsLM.h"
#include "games/sports/racing_cars/SceneValues.h"
#include "games/sports/racing_cars/scene.h"
#include "hub/game/GameManager.h"
#include "hub/shop/ItemShop.h"
#include "hub/shop/ItemShopResource.h"
#include "services/profile/GameHManager.h"
#include "services/profile/ProfileHolder.h"
#include "tests/games/sports/SceneTestSupport.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::RacingCars;
namespace SV = MultiplayerGames::RacingCars::SceneValues;

namespace {

// Fixture for races run through the real scene. A test calls Start, then usually WaitPlaying, and
// moves the cars with touches, keys or the mouse rather than by setting their state. The checks
// read the cars and the scores back through Car, At and LM, which look things up on each call, so
// nothing stale is held when a test boots or loads again.
class RacingCarsScene : public ::testing::Test {
protected:
    void SetUp() override {
        // Boot comes first: it fills the optional driver, which the other helpers dereference
        // without a check.
        sportstest::Boot(driver, RegisterRacingCars);
        engine::EventSystem::Install();  // the joysticks take pointers through it
        // the smoothing is per frame: the boot's frame rate
        engine::Time::targetFrameRate = 30;
    }
    // The static pointer is cleared before the object is destroyed, so nothing can reach the
    // holder through it while it goes. The profile is marked to outlive scene loads, so it has to
    // be destroyed here by hand or it would carry over into the next test.
    void TearDown() override {
        GameHManager::Instances = nullptr;
        if (profile) engine::Destroy(profile);
    }

    // The mode is set before the load so that the scene is built for it, and one frame runs before
    // the test looks at anything. The ASSERT lines leave only this helper when they fail; the test
    // that called it carries on.
    void Start(LevelMode mode) {
        GameManager::ChangeLevelMode(mode);
        ASSERT_TRUE(driver->LoadScene(SV::kSceneName));
        ASSERT_NE(LM(), nullptr);
        driver->Step(1);
        startFrame = engine::Time::frameCount;
    }
    int startFrame = 0;
    static RacingCarsLM* LM() { return RacingCarsLM::instance.get(); }
    // Gives null when the object or its component is absent. At and Picture dereference the result
    // directly, so they need a loaded scene.
    static CarController* Car(bool red) {
        engine::GameObject* go = engine::GameObject::Find(red ? "RedCar" : "BlueCar");
        return go ? go->GetComponent<CarController>() : nullptr;
    }
    static engine::Vector2 At(bool red) { return Car(red)->rigidbody2D->position(); }
    static bool Over() { return GameManager::lastResult().has_value(); }
    // Six seconds is a limit for the count-down to end, not a fixed wait; running out of time
    // fails the check.
    void WaitPlaying() { ASSERT_TRUE(driver->WaitUntilSeconds([] { return GameManager::IsPlaying(); }, 6)); }

    // Joystick0 is blue's and Joystick1 is red's. The optional is dereferenced unchecked, so the
    // joystick must be on screen.
    static engine::Vector2 StickCentre(bool red) { return *testsupport::Driver::UIScreenCenter(red ? "Joystick1" : "Joystick0"); }
    // A finger on a car's joystick pushed `push` of the way toward `dir`.
    void Push(bool red, engine::Vector2 dir, float push = 1) {
        const engine::Vector2 c = StickCentre(red);
        // Finger travel for a full push. The mouse test relies on the same figure: it moves 22.5,
        // half of 45, and expects a magnitude of 0.5.
        const float radius = 45;
        // Each car has its own finger number, so both joysticks can be held in the same frame.
        const int finger = red ? 1 : 0;
        // The finger goes down once, at the centre, and later calls only move it. Repeated calls
        // are therefore one long drag, until Release clears the flag.
        if (!held[red]) {
            driver->TouchDown(finger, c);
            held[red] = true;
        }
        // The direction is normalised, so its length has no effect and `push` alone sets the
        // strength: {-1, 0} with a push of 1 ends 45 to the left of the centre.
        driver->TouchMove(finger, c + dir.normalized() * radius * push);
    }
    // Does nothing for a finger that is not down, which lets DriveToResult release both sides
    // whichever of them drove.
    void Release(bool red) {
        if (!held[red]) return;
        driver->TouchUp(red ? 1 : 0, StickCentre(red));
        held[red] = false;
    }
    // The driver's line round the loop: inside the computer's, so it overtakes.
    struct Pilot {
        size_t next = 0;
        // Moves a path point toward the middle of the track, on each axis by itself. An x of 2
        // becomes 1.55 and an x of -2 becomes -1.55, since copysign keeps the side; a y of 3
        // becomes 2.7. Values within 1.2 and 2.5 stay as they are.
        static engine::Vector2 Point(size_t i) {
            engine::Vector2 p{SV::kPath[i].x, SV::kPath[i].y};
            if (std::fabs(p.x) > 1.2f) p.x -= std::copysign(0.45f, p.x);
            if (std::fabs(p.y) > 2.5f) p.y -= std::copysign(0.3f, p.y);
            return p;
        }
        // Returns the vector from the car to its target. Push normalises it, so the distance does
        // not change how hard the car is driven.
        engine::Vector2 Aim(engine::Vector2 at) {
            // Moves on by at most one point a call, once the car is within 0.7 of the target. The
            // remainder brings the last point back to the first, so laps go on without end.
            if (engine::Vector2::Distance(at, Point(next)) < 0.7f) next = (next + 1) % SV::kPath.size();
            return Point(next) - at;
        }
    };
    // Drives the people's cars (`blue`, `red`) round their line until the game is over.
    void DriveToResult(bool blue, bool red, int frames = 30 * 90) {
        // Each side keeps its own place on the line, so two driven cars do not disturb each
        // other's targets.
        Pilot pilots[2];
        // The default limit is 2700 frames, 90 seconds at 30 a second. Running out is not reported
        // here; the first check in ExpectResult catches it.
        for (int f = 0; f < frames && !Over(); ++f) {
            for (bool side : {false, true}) {
                // A side that is not driven gets no touch at all, so its car is left to itself.
                if (!(side ? red : blue)) continue;
                Push(side, pilots[side].Aim(At(side)));
            }
            driver->Step(1);
        }
        Release(false);
        Release(true);
        driver->Step(2);
    }
    void ExpectResult(Player winner) {
        ASSERT_TRUE(Over());
        sportstest::ExpectTwoSeatResult(*driver, winner, LM()->player1Score, LM()->player2Score, -1);
        // Equality rather than at least: the winner's count must stand at exactly the winning
        // number once the game is over.
        EXPECT_EQ(winner == Player::PLAYER_1 ? LM()->player1Score : LM()->player2Score, kLapsToWin);
    }
    // Builds a holder with a one-game shop in which each pair puts a sprite into slot 0 (blue) or
    // slot 1 (red). Other slot numbers would index past the two entries made here. Call it before
    // Start, so the profile exists when the cars are created.
    void Profile(const std::vector<std::pair<int, engine::SpritePtr>>& worn) {
        profile = engine::GameObject::Create("Profile");
        engine::DontDestroyOnLoad(profile);
        auto* holder = profile->AddComponent<GameHManager>();
        auto* shop = profile->AddComponent<ItemShop>();
        holder->itemShop = shop;
        ItemShop::GamePeopleItem game{SV::kSceneName, {}};
        game.peopleItems.resize(2);
        for (const auto& [slot, sprite] : worn)
            game.peopleItems[static_cast<size_t>(slot)].subItems.push_back({"Skin", sprite, true, true, 10, {}, {1, 1, 1}});
        shop->gamePeopleItems.push_back(game);
        // Published last, when the shop is already filled.
        GameHManager::Instances = holder;
    }
    static engine::SpritePtr Picture(bool red) { return Car(red)->GetComponent<engine::SpriteRenderer>()->sprite; }

    // Optional so that Boot can fill it again within one test, as the environments test does for
    // each seed.
    std::optional<testsupport::Driver> driver;
    // Whether each car's finger is down, indexed by the `red` flag: 0 for blue, 1 for red.
    bool held[2] = {false, false};
    // Stays null unless Profile ran, and TearDown destroys it only then.
    engine::GameObject* profile = nullptr;
};

TEST_F(RacingCarsScene, TwoPeopleDriveTheirJoysticksAndBlueWinsAtThreeLaps) {
    Start(LevelMode::TWO_PLAYER);
    WaitPlaying();
    DriveToResult(true, false);
    ExpectResult(Player::PLAYER_1);
    // Red got no touch, so it must not have gained a lap.
    EXPECT_EQ(LM()->player2Score, 0);
}

TEST_F(RacingCarsScene, TwoPeopleAndRedDrivesToThreeLapsFirst) {
    Start(LevelMode::TWO_PLAYER);
    WaitPlaying();
    DriveToResult(false, true);
    ExpectResult(Player::PLAYER_2);
}

TEST_F(RacingCarsScene, AgainstTheComputerItsPathWinsOverACarThatIsNotDriven) {
    Start(LevelMode::VS_COMPUTER);
    EXPECT_TRUE(Car(true)->IsMachineControlled());
    EXPECT_FALSE(Car(true)->joystick->gameObject()->activeSelf()) << "the computer's joystick is hidden";
    EXPECT_FALSE(engine::SeatKeys::HasLayout(1));
    const engine::Vector2 start = At(true);
    // Two seconds still fall inside the count-down, so the computer's car must not have moved at
    // all, hence the exact comparison.
    driver->StepSeconds(2);
    EXPECT_EQ(At(true), start) << "held through the count-down";
    WaitPlaying();
    // The limit is three circuits of the computer's path plus five seconds of slack.
    ASSERT_TRUE(driver->WaitUntilSeconds([] { return Over(); }, 3 * SV::kMachineCirclingTime + 5));
    ExpectResult(Player::PLAYER_2);
    EXPECT_EQ(LM()->player1Score, 0);
    // the race over, the path stops
    const engine::Vector2 end = At(true);
    driver->StepSeconds(1);
    EXPECT_LT(engine::Vector2::Distance(At(true), end), 0.05f);
}

TEST_F(RacingCarsScene, AgainstTheComputerADriverNearTopSpeedBeatsItsPath) {
    Start(LevelMode::VS_COMPUTER);
    WaitPlaying();
    // Blue follows the Pilot's tighter line, and the computer must still be short of its last lap
    // when blue finishes.
    DriveToResult(true, false);
    ExpectResult(Player::PLAYER_1);
    EXPECT_LT(LM()->player2Score, kLapsToWin);
}

TEST_F(RacingCarsScene, EachEnvironmentFitsTheLoopTheGatesAndTheComputersPath) {
    // every environment is drawn in turn: the computer laps each one without a crash
    std::vector<std::string> seen;
    // The seed decides which environment is drawn, and several seeds can give the same one. The
    // loop ends when each look has been seen, or after seed 39.
    for (unsigned seed = 1; seen.size() < SV::kLooks.size() && seed < 40; ++seed) {
        sportstest::Boot(driver, RegisterRacingCars);
        // Seeded after the boot and before Start, so the draw made while the scene loads follows
        // from this seed.
        engine::Random::InitState(seed);
        Start(LevelMode::VS_COMPUTER);
        const std::string name = LM()->environment->name();
        // A look that was already checked is skipped before its lap is run, which saves the time
        // of driving it again.
        if (std::find(seen.begin(), seen.end(), name) != seen.end()) continue;
        seen.push_back(name);
        SCOPED_TRACE(name);
        ASSERT_NE(engine::GameObject::Find("FinishLine"), nullptr);
        ASSERT_NE(engine::GameObject::Find("MiddleLine"), nullptr);
        WaitPlaying();
        ASSERT_TRUE(driver->WaitUntilSeconds([] { return LM()->player2Score == 1; }, SV::kMachineCirclingTime + 2));
        // The time of the last hit is negative until a first crash, so a negative value after a
        // full lap means there was none.
        EXPECT_LT(Car(true)->crash.lastHit, 0) << "its line is clear of every obstacle";
    }
    // Fails if the seeds ran out before each look had come up.
    EXPECT_EQ(seen.size(), SV::kLooks.size());
}

TEST_F(RacingCarsScene, ACrashStunsTheCarWhichCoastsOnInItsLastDirection) {
    Start(LevelMode::TWO_PLAYER);
    WaitPlaying();
    // blue drives straight left into the infield
    for (int i = 0; i < 60 && Car(false)->crash.lastHit < 0; ++i) {
        // Pushed anew each frame for at most 60 frames; the loop stops on the frame in which a hit
        // is recorded.
        Push(false, {-1, 0});
        driver->Step(1);
    }
    ASSERT_TRUE(Car(false)->crash.Stunned()) << "it met the infield";
    const float hit = Car(false)->crash.lastHit;
    // pushed the other way while stunned, it does not turn
    const float heading = Car(false)->zR;
    Push(false, {0, 1});
    // Three frames are a tenth of a second, well inside the quarter-second stun.
    driver->Step(3);
    EXPECT_EQ(Car(false)->zR, heading);
    // With the three frames before it, about 0.4 seconds have passed since the hit. That is beyond
    // the stun but within the half second in which a further contact is not counted, so the hit
    // time checked below must be unchanged.
    driver->StepSeconds(0.3);
    EXPECT_FALSE(Car(false)->crash.Stunned());
    EXPECT_NE(Car(false)->zR, heading) << "it steers again";
    EXPECT_EQ(Car(false)->crash.lastHit, hit) << "one crash counted";
    Release(false);
}

TEST_F(RacingCarsScene, BothSeatsKeysPushTheirJoysticksAtOnceFullyAndTheMouseAsFarAsItIsMoved) {
    Start(LevelMode::TWO_PLAYER);
    WaitPlaying();
    using engine::SeatKey;
    using engine::SeatKeys;
    driver->KeyDown(SeatKeys::KeyFor(0, SeatKey::Up));
    driver->KeyDown(SeatKeys::KeyFor(1, SeatKey::Up));
    // A few frames for the key presses to reach the joysticks before they are read.
    driver->Step(3);
    EXPECT_NEAR(Car(false)->joystick->Direction().magnitude(), 1, 0.02f);
    EXPECT_NEAR(Car(true)->joystick->Direction().magnitude(), 1, 0.02f);
    const engine::Vector2 b0 = At(false), r0 = At(true);
    driver->StepSeconds(0.5);
    driver->KeyUp(SeatKeys::KeyFor(0, SeatKey::Up));
    driver->KeyUp(SeatKeys::KeyFor(1, SeatKey::Up));
    EXPECT_GT(At(false).y, b0.y + 0.3f);
    EXPECT_GT(At(true).y, r0.y + 0.3f);
    // Time to slow down before the mouse takes over: at a loss of a fifteenth a frame, 60 frames
    // leave under 2 % of the speed.
    driver->StepSeconds(2);
    // the mouse pushes blue's joystick half way: half the driving speed once it settles
    const engine::Vector2 c = StickCentre(false);
    driver->MouseMove(c);
    driver->MouseButton(0, true);
    driver->Step(1);
    driver->MouseMove(c + engine::Vector2{0, -22.5f});
    // The speed closes a fifteenth of its gap a frame, so after 45 frames about 4 % of it is left,
    // which the tolerance of 0.4 below allows for.
    driver->StepSeconds(1.5);
    const float half = Car(false)->joystick->Direction().magnitude();
    EXPECT_NEAR(half, 0.5f, 0.05f);
    EXPECT_NEAR(Car(false)->rigidbody2D->velocity().magnitude(), Car(false)->maxVelocity * half, 0.4f);
    EXPECT_LT(Car(false)->rigidbody2D->velocity().y, 0) << "down the lane";
    driver->MouseButton(0, false);
}

TEST_F(RacingCarsScene, PausedMidRaceItHoldsThenPlaysOnToTheResult) {
    Start(LevelMode::VS_COMPUTER);
    WaitPlaying();
    driver->StepSeconds(2);
    sportstest::OpenPause(*driver);
    // Read after the pause has opened, so that frames spent opening it do not count as movement.
    const engine::Vector2 red = At(true);
    driver->StepSeconds(3);
    EXPECT_EQ(At(true), red);
    sportstest::ClosePause(*driver);
    // The whole race limit is allowed again, although part of the race was run before the pause.
    ASSERT_TRUE(driver->WaitUntilSeconds([] { return Over(); }, 3 * SV::kMachineCirclingTime + 5));
    ExpectResult(Player::PLAYER_2);
}

// The shop's skins: slot 0 dresses blue's car, slot 1 red's, a fresh install leaves both.
TEST_F(RacingCarsScene, TheScenesNameIsItsShopEntryAndASkinForRedDressesRedsCarOnly) {
    ResetAuthoredItemShop();
    bool listed = false;
    for (const auto& g : AuthoredItemShop()) listed = listed || g.gameName == SV::kSceneName;
    EXPECT_TRUE(listed) << "the shop names the game as its scene is named";

    engine::ShapeSpec look;
    look.kind = engine::ShapeKind::Star;
    const engine::SpritePtr star = engine::Sprites::Shape(look, "Skin/RedStar");
    // Only slot 1 is filled, so any change to blue's picture would mean the slots were mixed up.
    Profile({{1, star}});
    Start(LevelMode::TWO_PLAYER);
    // Sprites are compared by pointer: the car must show this very sprite, not one that looks like
    // it.
    EXPECT_EQ(Picture(true), star);
    EXPECT_NE(Picture(false), star);
    EXPECT_EQ(Picture(false)->name, "RacingCars/BlueCar");
}

TEST_F(RacingCarsScene, OnAFreshInstallTheShippedCatalogueLeavesBothCarsTheirOwnLook) {
    ResetAuthoredItemShop();
    profile = nullptr;
    GameHManager* holder = CreateProfileHolder();
    // Uses the shipped catalogue in place of the one-game shop that Profile builds.
    ASSERT_TRUE(PlaceItemShop(holder));
    driver->Step();
    Start(LevelMode::TWO_PLAYER);
    EXPECT_EQ(Picture(false)->name, "RacingCars/BlueCar");
    EXPECT_EQ(Picture(true)->name, "RacingCars/RedCar");
}

// Needs no scene: WornSkinFor works on a plain list of worn entries.
TEST(RacingSkins, EachCarWearsItsOwnSlotsSkin) {
    engine::ShapeSpec look;
    const engine::SpritePtr a = engine::Sprites::Shape(look, "Skin/A"), b = engine::Sprites::Shape(look, "Skin/B");
    using Worn = std::vector<ItemShop::EquippedEntry>;
    // `blue` and `red` are the sprites expected for each car; null means that no skin is worn and
    // the car keeps its own look.
    struct Case {
        const char* what;
        Worn worn;
        engine::SpritePtr blue, red;
    };
    const Case cases[] = {
        {"none worn", {}, nullptr, nullptr},
        {"one for blue", {{"RacingCars", 0, 1, "A", a}}, a, nullptr},
        {"one for red", {{"RacingCars", 1, 1, "B", b}}, nullptr, b},
        {"one each", {{"RacingCars", 0, 1, "A", a}, {"RacingCars", 1, 2, "B", b}}, a, b},
    };
    // Both cars are asked in each case, so a skin that leaked into the other slot would show.
    for (const Case& c : cases) {
        EXPECT_EQ(CarController::WornSkinFor(c.worn, false), c.blue) << c.what;
        EXPECT_EQ(CarController::WornSkinFor(c.worn, true), c.red) << c.what;
    }
}

}  // namespace
