// Tank battle played headless through its joysticks, the seats' keys and the mouse, and observed
// through the hub's game contract.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Widgets.h"
#include "framework/pooling/ObjectPooler.h"
#include "games/action/common/SeatStick.h"
#include "games/action/tank_battle/SceneValues.h"
#include "games/action/tank_battle/TankBattleLM.h"
#include "games/action/tank_battle/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/Labels.h"
#include "hub/widgets/ShellButtons.h"
#include "tests/games/action/ActionSceneTest.h"
#include "tests/hub/widgets/GameOverCheck.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames::TankBattle;
using MultiplayerGames::AIDifficulty;
using MultiplayerGames::GameManager;
using MultiplayerGames::LevelMode;
using MultiplayerGames::Player;
using engine::Vector2;
using engine::Vector3;
namespace SV = MultiplayerGames::TankBattle::SceneValues;

namespace {


// Each test calls Open, which loads the scene and finds both tanks and their guns, then drives
// frames through the base fixture's driver. Seat 0 is blue and player 1, seat 1 is red and player
// 2. Push and Lift steer by touch and share held, while ActiveBullets reads the pools to see what
// is flying.
class TankBattleSceneTest : public actiontest::DuelScene {
protected:
    TankBattleSceneTest() : DuelScene(3) {}
    // The base SetUp has to come first, since the lines after it use driver. The scene is
    // registered here once, before a test's first Open.
    void SetUp() override {
        DuelScene::SetUp();
        driver->SetAdsFill(false);
        RegisterTankBattle();
    }
    // Can be called again within one test: it clears the last result and the held fingers, then
    // looks the objects up anew, because the pointers of the previous scene no longer apply. The
    // difficulty is set before the load so that the scene starts with it. A failed ASSERT leaves
    // just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    void Open(LevelMode mode, AIDifficulty difficulty = AIDifficulty::HARD) {
        GameManager::Reset();
        held = {};
        GameManager::ChangeAIDifficulty(difficulty);
        ASSERT_NO_FATAL_FAILURE(Load(SV::kSceneName, mode));
        lm = TankBattleLM::instance.get();
        ASSERT_NE(lm, nullptr);
        blue = engine::GameObject::Find("BlueTank")->GetComponent<TankController>();
        red = engine::GameObject::Find("RedTank")->GetComponent<TankController>();
        blueGun = Gun(blue);
        redGun = Gun(red);
        ASSERT_NE(blueGun, nullptr);
        ASSERT_NE(redGun, nullptr);
    }
    // Looks at the tank's direct children and takes the first one with a gun. It gives null when
    // there is none, which Open turns into a failure.
    static GunController* Gun(TankController* tank) {
        for (engine::Transform* t : tank->transform()->children())
            if (auto* g = t->gameObject()->GetComponent<GunController>()) return g;
        return nullptr;
    }
    Vector2 StickCentre(int seat) const {
        auto p = testsupport::Driver::UIScreenCenter("Joystick" + std::to_string(seat));
        return p ? *p : Vector2{};
    }
    // The seat number doubles as the finger id, so both seats can be held at once. The first push
    // costs one extra frame and later ones just move the finger. The length of way does not
    // matter: it is normalized, and the finger goes half a stick's size from the middle.
    void Push(int seat, Vector2 way) {
        const Vector2 c = StickCentre(seat);
        if (!held[static_cast<size_t>(seat)]) {
            // the finger lands on the stick's middle before it pulls
            driver->TouchDown(seat, c);
            driver->Step(1);
            held[static_cast<size_t>(seat)] = true;
        }
        driver->TouchMove(seat, c + way.normalized() * (MultiplayerGames::RunnerControls::kJoystickSize / 2));
    }
    // Does nothing for a seat that is not held, so it may be called on each frame and for the
    // computer's seat.
    void Lift(int seat) {
        if (!held[static_cast<size_t>(seat)]) return;
        driver->TouchUp(seat, StickCentre(seat));
        held[static_cast<size_t>(seat)] = false;
    }
    // Asks the pool for its next object as many times as the pool is large. The count relies on
    // successive calls handing out the objects in turn, so that one full round meets each of them
    // once.
    static int ActiveBullets(const char* pool) {
        int n = 0;
        for (size_t i = 0; i < Orvex::ObjectPooler::PoolSize(pool); ++i) {
            engine::GameObject* b = Orvex::ObjectPooler::GetNextGameObject(pool);
            n += b && b->activeSelf() ? 1 : 0;
        }
        return n;
    }
    std::string Label(const engine::Ref<engine::Text>& t) const { return t ? t->text : ""; }

    // These pointers own nothing and hold until the next Open or until the test destroys the
    // object.
    TankBattleLM* lm = nullptr;
    TankController* blue = nullptr;
    TankController* red = nullptr;
    GunController* blueGun = nullptr;
    GunController* redGun = nullptr;
    // Whether each seat's finger is down. Push and Lift keep it in step with the driver's touches,
    // and Open clears it.
    std::array<bool, 2> held{};
};

TEST_F(TankBattleSceneTest, FriendAndComputerAtEachDifficultyPlayToZeroHealth) {
    struct Case {
        LevelMode mode;
        AIDifficulty difficulty;
    };
    const Case cases[] = {{LevelMode::TWO_PLAYER, AIDifficulty::HARD},
                          {LevelMode::VS_COMPUTER, AIDifficulty::EASY},
                          {LevelMode::VS_COMPUTER, AIDifficulty::MEDIUM},
                          {LevelMode::VS_COMPUTER, AIDifficulty::HARD}};
    for (const Case& k : cases) {
        // Folds mode and difficulty into one number, printed with a failure to tell which pass of
        // the loop it came from.
        SCOPED_TRACE(static_cast<int>(k.mode) * 10 + static_cast<int>(k.difficulty));
        ASSERT_NO_FATAL_FAILURE(Open(k.mode, k.difficulty));
        const bool computer = k.mode == LevelMode::VS_COMPUTER;
        EXPECT_EQ(redGun->IsMachineControlled(), computer);
        EXPECT_EQ(red->IsMachineControlled(), computer);
        EXPECT_FALSE(blue->IsMachineControlled());
        driver->Step(2);
        EXPECT_EQ(red->joystick->gameObject()->activeSelf(), !computer) << "the computer hides its stick";
        EXPECT_EQ(Label(MultiplayerGames::UIScoreboard::instance->player1Score), "10");
        EXPECT_EQ(Label(MultiplayerGames::UIScoreboard::instance->player2Score), "10");
        EXPECT_FLOAT_EQ(blueGun->fireInterval, kHumanFireInterval);
        // The computer's interval may lie anywhere in its range, so the bounds are checked and not
        // a value: on EASY anything from 0.4 to 0.6 passes.
        if (computer) {
            const Interval r = ComputerFireInterval(k.difficulty);
            EXPECT_GE(redGun->fireInterval, r.min);
            EXPECT_LE(redGun->fireInterval, r.max);
        }
        EXPECT_GE(blue->orgVelocity, 1.f);
        EXPECT_LE(blue->orgVelocity, 2.f);
        // both turrets fire from the scene's start, during the count-down
        int blueShots = 0, redShots = 0;
        for (int f = 0; f < 45; ++f) {
            // Keeps the highest count seen over 45 frames, a second and a half, since a bullet may
            // be gone again by the last of them.
            driver->Step(1);
            blueShots = std::max(blueShots, ActiveBullets(SV::kBlueBullet));
            redShots = std::max(redShots, ActiveBullets(SV::kRedBullet));
        }
        EXPECT_FALSE(GameManager::IsPlaying());
        EXPECT_GE(blueShots, 1);
        EXPECT_GE(redShots, 1);
        ASSERT_TRUE(driver->WaitUntilSeconds([] { return GameManager::IsPlaying(); }, 5));
        // Taken once play has begun, so that the comparison after the game is about hits in play
        // and not those of the count-down.
        const int vibrations = engine::Vibration::Count();
        // the people dodge a second and stand two, left and right in turn: the streams break
        // off while they drive, and the next hit after the gap costs a point
        for (int frame = 0; frame < 30 * 240 && !GameManager::lastResult(); ++frame) {
            // A cycle is 90 frames: frames 0 to 29 drive blue right and red left, 30 to 89 stand
            // still, and frame 90 starts the same with the sides swapped. The loop gives up after
            // 240 seconds' worth of frames.
            const int phase = frame % 90;
            const bool right = (frame / 90) % 2 == 0;
            if (phase < 30) {
                Push(0, {right ? 1.f : -1.f, 0});
                if (!computer) Push(1, {right ? -1.f : 1.f, 0});
            } else {
                Lift(0);
                Lift(1);
            }
            driver->Step(1);
        }
        Lift(0);
        Lift(1);
        ASSERT_TRUE(GameManager::lastResult()) << lm->player1Health << " " << lm->player2Health;
        const auto& r = *GameManager::lastResult();
        EXPECT_FALSE(r.force4Player);
        EXPECT_FLOAT_EQ(r.delay, -1);
        // The scores are the health each side has left, and the two unused seats stay at 0.
        EXPECT_EQ(r.scores, (std::array<int, 4>{lm->player1Health, lm->player2Health, 0, 0}));
        EXPECT_EQ(r.winner, lm->player2Health <= 0 ? Player::PLAYER_1 : Player::PLAYER_2);
        // The loop stops on the first frame with a result, so the loser is at exactly 0 here.
        // Later hits could take it lower.
        EXPECT_EQ(std::min(lm->player1Health, lm->player2Health), 0);
        EXPECT_GT(engine::Vibration::Count(), vibrations) << "hits in play buzz";
        // Which tank was hit depends on the run, so the plays of both explosion sounds are added
        // up.
        EXPECT_GT(plays[static_cast<const engine::Component*>(lm->explosion1Audio.get())] +
                      plays[static_cast<const engine::Component*>(lm->explosion2Audio.get())],
                  0);
        ASSERT_NO_FATAL_FAILURE(gameovertest::ExpectGameOverDialog(*driver));
        // the guns go on behind the result; the tanks stand
        const Vector3 at = blue->transform()->position();
        Push(0, {1, 0});
        int flying = 0;
        for (int f = 0; f < 30; ++f) {
            driver->Step(1);
            // Adds up bullets frame by frame, so one bullet in the air for ten frames counts ten
            // times. The sum only has to show that something flew.
            flying += ActiveBullets(SV::kBlueBullet) + ActiveBullets(SV::kRedBullet);
        }
        Lift(0);
        EXPECT_GT(flying, 0);
        // At 1 unit a second or more, a tank that still obeyed the stick would cover about a whole
        // unit in these 30 frames. The 0.6 leaves room for coasting.
        EXPECT_LT((blue->transform()->position() - at).magnitude(), 0.6f);
    }
}

TEST_F(TankBattleSceneTest, HitsInsideTheWindowCostNothingAndTheCameraShakesOnce) {
    ASSERT_NO_FATAL_FAILURE(Open(LevelMode::TWO_PLAYER));
    // the turrets' own streams would restart the windows: only these hits here
    engine::Destroy(blueGun);
    engine::Destroy(redGun);
    // The guns go first and the bullets are hidden after this frame. The other way round, a gun
    // could fire once more and its hit would restart a window.
    driver->Step(1);
    for (const char* pool : {SV::kBlueBullet, SV::kRedBullet})
        for (size_t i = 0; i < Orvex::ObjectPooler::PoolSize(pool); ++i) Orvex::ObjectPooler::GetNextGameObject(pool)->SetActive(false);
    // a hit during the count-down costs health but does not buzz
    driver->Step(1);
    const int vibrations = engine::Vibration::Count();
    // True means red was hit and costs player 2 health, false means blue and player 1.
    lm->Hit(true);
    EXPECT_EQ(lm->player2Health, 9);
    EXPECT_EQ(engine::Vibration::Count(), vibrations);
    EXPECT_TRUE(lm->shakeTween);
    lm->Hit(true);
    EXPECT_EQ(lm->player2Health, 9) << "inside the window";
    driver->StepSeconds(0.4);
    EXPECT_FALSE(lm->shakeTween) << "the shake ends after 0.3 s";
    EXPECT_EQ(Label(MultiplayerGames::UIScoreboard::instance->player2Score), "9");
    EXPECT_EQ(Label(MultiplayerGames::UIScoreboard::instance->player1Score), "10");
    ASSERT_TRUE(driver->WaitUntilSeconds([] { return GameManager::IsPlaying(); }, 5));
    // Each side has its own window, so blue's first hit counts whatever happened to red before.
    lm->Hit(false);
    EXPECT_EQ(lm->player1Health, 9);
    EXPECT_EQ(engine::Vibration::Count(), vibrations + 1);
    EXPECT_EQ(plays[static_cast<const engine::Component*>(lm->explosion1Audio.get())], 1);
    // Red's explosion has sounded twice for one lost point: a hit inside the window costs nothing
    // but is still heard.
    EXPECT_EQ(plays[static_cast<const engine::Component*>(lm->explosion2Audio.get())], 2);
    // one lost point per gap: red down to 0, the declaration repeated on, only the first counts
    for (int i = 0; i < 9; ++i) {
        // Waiting 1.1 s puts each hit just past the one-second window. Red stands at 9 after the
        // count-down hit, so the ninth pass brings it to 0, and the result must be there at once,
        // without another frame.
        driver->StepSeconds(1.1);
        lm->Hit(true);
    }
    ASSERT_TRUE(GameManager::lastResult());
    EXPECT_EQ(GameManager::lastResult()->winner, Player::PLAYER_1);
    EXPECT_EQ(GameManager::lastResult()->scores, (std::array<int, 4>{9, 0, 0, 0}));
    driver->StepSeconds(1.1);
    lm->Hit(true);
    EXPECT_EQ(lm->player2Health, -1) << "health may show below 0 after the end";
    // The extra hit lowers the health but leaves the result as first declared, with 9 for blue
    // after its single loss.
    EXPECT_EQ(GameManager::lastResult()->scores, (std::array<int, 4>{9, 0, 0, 0}));
}

TEST_F(TankBattleSceneTest, WaterSlowsATankUntilItsNextChangeOfCourseAndTheEngineSoundsOnlyWhileDriven) {
    ASSERT_NO_FATAL_FAILURE(Open(LevelMode::TWO_PLAYER));
    ASSERT_TRUE(driver->WaitUntilSeconds([] { return GameManager::IsPlaying(); }, 5));
    ASSERT_TRUE(blue->tankEngineAudio);
    EXPECT_TRUE(blue->tankEngineAudio->mute);
    // blue drives up into the patch beside it
    const SV::Box patch = SV::kWaterPatches[1];
    // Half a unit below the patch's lower edge, so the first frames are driven on dry ground and
    // show the full speed.
    blue->rigidbody2D->SetPosition({patch.at.x, patch.at.y - patch.size.y / 2 - 0.5f});
    Push(0, {0, 1});
    driver->Step(2);
    EXPECT_FALSE(blue->tankEngineAudio->mute);
    EXPECT_NEAR(blue->rigidbody2D->velocity().magnitude(), blue->orgVelocity, 1e-3f);
    // velocity is the speed the tank drives at now and orgVelocity its speed on dry ground. Water
    // changes the first and leaves the second alone.
    ASSERT_TRUE(driver->WaitUntilSeconds([this] { return blue->velocity < blue->orgVelocity; }, 2));
    EXPECT_NEAR(blue->velocity, blue->orgVelocity * kWaterShare, 1e-4f);
    // The field changes first, so the body gets two frames to take on the slower speed before it
    // is measured.
    driver->Step(2);
    EXPECT_NEAR(blue->rigidbody2D->velocity().magnitude(), blue->orgVelocity * kWaterShare, 1e-3f);
    // released in the water it coasts out on the slow speed, which stays until the next push
    Lift(0);
    driver->Step(1);
    EXPECT_TRUE(blue->tankEngineAudio->mute);
    // Sets the tank down 0.4 above the patch's upper edge, out of the water, and gives it the slow
    // speed again as if it had coasted there.
    blue->rigidbody2D->SetPosition({patch.at.x, patch.at.y + patch.size.y / 2 + 0.4f});
    blue->rigidbody2D->SetVelocity({0, blue->orgVelocity * kWaterShare});
    driver->Step(2);
    EXPECT_FLOAT_EQ(blue->velocity, blue->orgVelocity);
    // Leaving the water restores the field, but the body is not sped up by that. It may only be
    // slower than before, until the push below applies the full speed.
    EXPECT_LT(blue->rigidbody2D->velocity().magnitude(), blue->orgVelocity * kWaterShare + 1e-3f);
    Push(0, {1, 0});
    driver->Step(2);
    EXPECT_NEAR(blue->rigidbody2D->velocity().magnitude(), blue->orgVelocity, 1e-2f);
    Lift(0);
}

TEST_F(TankBattleSceneTest, TwoBulletsThatMeetBothVanishWithOneEffectAndObstaclesStopBullets) {
    ASSERT_NO_FATAL_FAILURE(Open(LevelMode::TWO_PLAYER));
    // only these bullets fly
    const engine::Prefab blueShot = blueGun->bullet, redShot = redGun->bullet;
    // The prefabs had to be copied out of the guns above, because the guns cannot be read once
    // they are destroyed.
    engine::Destroy(blueGun);
    engine::Destroy(redGun);
    driver->Step(2);
    // a bullet of one's own side passes one's own tank
    engine::GameObject* own = engine::Instantiate(blueShot, blue->transform()->position() + Vector3{0, -0.35f, 0},
                                                  engine::Quaternion::identity());
    // The bullet starts 0.35 below blue's middle and is sent up through the tank. The direction is
    // set before any frame runs, so it flies this way from the start.
    own->GetComponent<BulletController>()->direction = {0, 1, 0};
    const int health = lm->player1Health;
    driver->StepSeconds(0.25);
    EXPECT_TRUE(own->activeSelf());
    EXPECT_EQ(lm->player1Health, health);
    // aside from the turrets' streams: a blue and a red bullet meeting in the upper left
    engine::GameObject* b = engine::Instantiate(blueShot, {-1.8f, 1.9f, 0}, engine::Quaternion::identity());
    engine::GameObject* r = engine::Instantiate(redShot, {-1.0f, 1.9f, 0}, engine::Quaternion::identity());
    // The two start 0.8 apart at the same height and fly straight at each other.
    b->GetComponent<BulletController>()->direction = {1, 0, 0};
    r->GetComponent<BulletController>()->direction = {-1, 0, 0};
    const int effects = actiontest::ShownEffects();
    driver->StepSeconds(0.3);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_FALSE(r->activeSelf());
    // Both bullets take part in the contact, yet the count may rise by one and not by two.
    EXPECT_EQ(actiontest::ShownEffects(), effects + 1);
    // a rock ("Neither") stops a bullet of either side
    const SV::Box rock = SV::kObstacles[0];
    engine::GameObject* s = engine::Instantiate(blueShot, {rock.at.x, rock.at.y - 0.6f, 0}, engine::Quaternion::identity());
    s->GetComponent<BulletController>()->direction = {0, 1, 0};
    driver->StepSeconds(0.3);
    EXPECT_FALSE(s->activeSelf());
}

TEST_F(TankBattleSceneTest, BothSeatsDriveWithTheirKeysAtOnceAndOneWithTheMouse) {
    ASSERT_NO_FATAL_FAILURE(Open(LevelMode::TWO_PLAYER));
    ASSERT_TRUE(driver->WaitUntilSeconds([] { return GameManager::IsPlaying(); }, 5));
    EXPECT_EQ(engine::SeatKeys::HelpLines().size(), 3u);
    driver->KeyDown(engine::SeatKeys::KeyFor(0, engine::SeatKey::Right));
    // Both keys go down before a frame runs, so the two seats are driven within the same frames.
    driver->KeyDown(engine::SeatKeys::KeyFor(1, engine::SeatKey::Left));
    driver->Step(3);
    // A tank's full speed is at least 1, so 0.9 shows it driving at full speed with a little room
    // for the physics.
    EXPECT_GT(blue->rigidbody2D->velocity().x, 0.9f);
    EXPECT_LT(red->rigidbody2D->velocity().x, -0.9f);
    EXPECT_NEAR(blue->transform()->eulerAngles().z, 90, 1) << "its down axis along the motion";
    driver->KeyUp(engine::SeatKeys::KeyFor(0, engine::SeatKey::Right));
    driver->KeyUp(engine::SeatKeys::KeyFor(1, engine::SeatKey::Left));
    // A second without keys lets both tanks slow down, so that the speed measured below comes from
    // the mouse.
    driver->StepSeconds(1);
    const Vector2 c = StickCentre(1);
    driver->MouseMove(c);
    driver->MouseButton(0, true);
    // As with a finger, the button goes down on the stick's middle and is held for a frame before
    // the drag.
    driver->Step(1);
    driver->MouseMove(c + Vector2{0, -MultiplayerGames::RunnerControls::kJoystickSize / 2});
    driver->Step(3);
    EXPECT_LT(red->rigidbody2D->velocity().y, -0.9f);
    driver->MouseButton(0, false);
    driver->Step(1);
    driver->PressKey(engine::KeyCode::F1);
    EXPECT_TRUE(engine::SeatKeys::helpShown);
}

TEST_F(TankBattleSceneTest, ThePauseDialogHoldsTanksBulletsAndHealthAndTheGamePlaysOnToItsResult) {
    ASSERT_NO_FATAL_FAILURE(Open(LevelMode::VS_COMPUTER));
    ASSERT_TRUE(driver->WaitUntilSeconds([] { return GameManager::IsPlaying(); }, 5));
    // Three seconds of play put bullets in the air before the pause, so there is something to hold
    // still.
    driver->StepSeconds(3);
    ASSERT_NO_FATAL_FAILURE(actiontest::OpenPause(*driver));
    const Vector3 bluePos = blue->transform()->position(), redPos = red->transform()->position();
    std::vector<std::pair<engine::GameObject*, Vector3>> bullets;
    for (const char* pool : {SV::kBlueBullet, SV::kRedBullet})
        for (size_t i = 0; i < Orvex::ObjectPooler::PoolSize(pool); ++i) {
            engine::GameObject* g = Orvex::ObjectPooler::GetNextGameObject(pool);
            if (g->activeSelf()) bullets.emplace_back(g, g->transform()->position());
        }
    // Without this the position check below could pass over an empty list and prove nothing.
    ASSERT_FALSE(bullets.empty());
    const int health1 = lm->player1Health, health2 = lm->player2Health;
    const int shots = ActiveBullets(SV::kBlueBullet) + ActiveBullets(SV::kRedBullet);
    // On HARD, the default here, the computer waits at most 0.4 s between shots, so a gun that
    // kept running would fire about twenty times in these 8 s.
    driver->StepSeconds(8);
    EXPECT_LT((blue->transform()->position() - bluePos).magnitude(), 1e-4f);
    EXPECT_LT((red->transform()->position() - redPos).magnitude(), 1e-4f);
    for (const auto& [g, at] : bullets) EXPECT_LT((g->transform()->position() - at).magnitude(), 1e-4f);
    // An equal count also shows that no bullet in flight vanished during the pause.
    EXPECT_EQ(ActiveBullets(SV::kBlueBullet) + ActiveBullets(SV::kRedBullet), shots) << "no gun fires";
    EXPECT_EQ(lm->player1Health, health1);
    EXPECT_EQ(lm->player2Health, health2);
    ASSERT_NO_FATAL_FAILURE(actiontest::ClosePause(*driver));
    // Nobody steers blue from here on, so the guns and the computer have to bring the game to its
    // end within 240 s. Either side may win.
    ASSERT_TRUE(driver->WaitUntilSeconds([] { return GameManager::lastResult().has_value(); }, 240));
    EXPECT_FALSE(GameManager::lastResult()->force4Player);
}

}  // namespace
