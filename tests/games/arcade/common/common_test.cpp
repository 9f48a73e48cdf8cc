// The arcade set's shared pieces: the value animations' own ways, the shared sound player, the
// scene singleton, the seat table and the small scene components.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/settings/AudioSetting.h"
#include "games/arcade/common/AudioManager.h"
#include "games/arcade/common/AudioManagerBattleSea.h"
#include "games/arcade/common/Seats.h"
#include "games/arcade/common/SmallComponents.h"
#include "hub/effects/TweenStore.h"
#include "tests/support/Driver.h"

using namespace BriskoGames;

namespace {

// Compares each axis on its own, so a failure names the axis that is off.
void ExpectNear(engine::Vector3 a, engine::Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Exercises the shared pieces on bare objects, with no game scene loaded. Tweens and the sound
// setting are global, so the fixture clears the tweens on both sides of a test and turns the sound
// back on. Time moves only through driver.Step, at 30 frames a second, which is what the frame
// counts in the tests are chosen against.
class ArcadeCommonTest : public ::testing::Test {
protected:
    void SetUp() override { engine::tween::Reset(); }
    void TearDown() override {
        engine::tween::Reset();
        // Covers the tests that switch the sound off, including one that stops early at a failed
        // assertion.
        if (!Orvex::AudioSetting::IsSoundOn()) Orvex::AudioSetting::ToggleSound();
    }
    engine::Transform* NewTransform(const char* name = "T") { return engine::GameObject::Create(name)->transform(); }

    testsupport::Driver driver;
};

TEST_F(ArcadeCommonTest, ShakePositionNeverSnapsAlwaysSettlesAndDropsItsAction) {
    engine::Transform* t = NewTransform();
    // A whole-number start matters: a snapped shake would then stay on whole units and leave
    // offGrid false.
    t->SetPosition({1, 2, 0});
    int called = 0;
    bool offGrid = false;
    // snapping asked, fade-out refused, an action given: none of the three is taken
    TweenStore::DShakePosition(t, 0.5f, 1, 30, 40, true, false, [&called] { ++called; });
    // Twenty frames are about 0.67 s, longer than the 0.5 s shake, so the loop also sees it end.
    for (int i = 0; i < 20; ++i) {
        driver.Step(1);
        const engine::Vector3 p = t->position();
        // One coordinate off the grid in one frame is enough. An x of 1.25 lies 0.25 from the
        // nearest whole number and sets the flag.
        if (std::fabs(p.x - std::round(p.x)) > 1e-3f || std::fabs(p.y - std::round(p.y)) > 1e-3f) offGrid = true;
    }
    EXPECT_TRUE(offGrid) << "a snapped shake stays on whole units";
    EXPECT_FALSE(engine::DOTween::IsTweening(t));
    ExpectNear(t->position(), {1, 2, 0}, 1e-3f);  // faded out back to where it was
    EXPECT_EQ(called, 0);
}

// Both numbers are floats, so a swapped order would compile. Read the other way, this would be a
// shake of strength 0.2 lasting 3 s, which would fail both checks.
TEST_F(ArcadeCommonTest, ShakeCameraTakesStrengthBeforeDuration) {
    engine::Transform* t = NewTransform("Main Camera");
    TweenStore::ShakeCamera(t, 3, 0.2f, 30, 40, engine::Ease::OutQuad);
    float furthest = 0;
    for (int i = 0; i < 4; ++i) {
        driver.Step(1);
        // The transform starts at the origin, so its distance from there is the size of the shake.
        furthest = std::max(furthest, t->position().magnitude());
    }
    EXPECT_GT(furthest, 1.0f) << "the strength is the first number";
    driver.Step(3);  // 0.23 s: the duration was the second number
    EXPECT_FALSE(engine::DOTween::IsTweening(t));
}

// The start values include an image that is already empty. The tween then has nothing to change,
// yet it must still run its action exactly once.
TEST_F(ArcadeCommonTest, FillAmountEndsEmptyWhateverItStartsAt) {
    for (float start : {1.f, 0.3f, 0.f}) {
        SCOPED_TRACE(start);
        auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Fill");
        auto* image = go->AddComponent<engine::Image>();
        image->SetFillAmount(start);
        int done = 0;
        TweenStore::DFillAmount(image, 0.2f, engine::Ease::Linear, [&done] { ++done; });
        // Ten frames are about 0.33 s, enough for the 0.2 s tween to finish.
        driver.Step(10);
        EXPECT_FLOAT_EQ(image->fillAmount(), 0);
        EXPECT_EQ(done, 1);
    }
}

TEST_F(ArcadeCommonTest, KillStopsWithoutCompleting) {
    engine::Transform* t = NewTransform();
    int done = 0;
    TweenStore::DMove(t, {10, 0, 0}, 1, engine::Ease::Linear, [&done] { ++done; });
    // Half of the one-second flight, so x should be near 5. The loose bounds of 1 and 9 only
    // establish that the kill comes in mid-flight.
    driver.Step(15);
    const engine::Vector3 at = t->position();
    EXPECT_GT(at.x, 1);
    EXPECT_LT(at.x, 9);
    TweenStore::DKill(t);
    // Another full second. A tween that had survived would reach x = 10 and raise done.
    driver.Step(30);
    ExpectNear(t->position(), at);
    EXPECT_EQ(done, 0);
}

// One counter serves three tweens, so a total of 3 needs the actions of the move, the scale and
// the delayed fade together.
TEST_F(ArcadeCommonTest, MovesScalesAndFadesCompleteWithTheirAction) {
    engine::Transform* t = NewTransform();
    auto* textGo = engine::GameObject::CreateWith<engine::RectTransform>("Label");
    auto* text = textGo->AddComponent<engine::Text>();
    int done = 0;
    TweenStore::DLocalMove(t, {0, 3, 0}, 0.2f, engine::Ease::Linear, [&done] { ++done; });
    TweenStore::DScale(t, {2, 2, 2}, 0.2f, engine::Ease::Linear, [&done] { ++done; });
    TweenStore::DFadeText(text, 0, 0.2f, 0.3f, engine::Ease::InSine, [&done] { ++done; });
    // Eight frames are about 0.27 s. The move and scale of 0.2 s are over, while the fade's delay
    // of 0.3 s is not.
    driver.Step(8);
    EXPECT_FLOAT_EQ(text->color.a, 1) << "the fade waits its delay";
    // Twenty frames in all, about 0.67 s, which is past the fade's end at 0.3 + 0.2 = 0.5 s.
    driver.Step(12);
    ExpectNear(t->localPosition(), {0, 3, 0});
    ExpectNear(t->localScale(), {2, 2, 2});
    EXPECT_FLOAT_EQ(text->color.a, 0);
    EXPECT_EQ(done, 3);
}

TEST_F(ArcadeCommonTest, SecondSoundPlayerRemovesItselfAndTheFirstHoldsToTheSoundSetting) {
    // Builds a complete player, with its own source and clip, so a later silence can only come
    // from the setting and not from missing parts.
    auto make = [](const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        auto* source = go->AddComponent<engine::AudioSource>();
        auto* player = go->AddComponent<Ridozir::AudioManager>();
        player->Source = source;
        player->pick = engine::AudioClip::Generate("pick");
        return player;
    };
    Ridozir::AudioManager* first = make("Sounds");
    ASSERT_EQ(Ridozir::AudioManager::instance.get(), first);
    // Held by Ref and not by a raw pointer, because this player is destroyed during the next step
    // and the Ref then tests false.
    engine::Ref<Ridozir::AudioManager> second = make("Sounds again");
    driver.Step(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(Ridozir::AudioManager::instance.get(), first);

    first->Play(first->pick);
    EXPECT_TRUE(first->Source->isPlaying());
    // Without this stop the first sound could still be playing, and the check with sound off would
    // fail for the wrong reason.
    first->Source->Stop();
    Orvex::AudioSetting::ToggleSound();
    ASSERT_FALSE(Orvex::AudioSetting::IsSoundOn());
    first->Play(first->pick);
    EXPECT_FALSE(first->Source->isPlaying()) << "sound off means silence, for the shared player too";
}

// Same contract as the other sound player, but reached through a static call. The caller names a
// clip member and does not hold the player.
TEST_F(ArcadeCommonTest, TheSeaBattlesSoundPlayerIsOnePerSceneAndHoldsToTheSoundSetting) {
    using BriskoGames::BattleSea::AudioManagerBattleSea;
    auto make = [](const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        auto* player = go->AddComponent<AudioManagerBattleSea>();
        player->Source = go->AddComponent<engine::AudioSource>();
        player->hitShip = engine::AudioClip::Generate("hitShip");
        return player;
    };
    AudioManagerBattleSea* first = make("Sounds");
    engine::Ref<AudioManagerBattleSea> second = make("Sounds again");
    driver.Step(1);
    EXPECT_FALSE(second);
    ASSERT_EQ(AudioManagerBattleSea::instance.get(), first);
    // The sound must come out of the first player's source, which shows that the removed duplicate
    // did not take over the shared instance.
    AudioManagerBattleSea::PlayShared(&AudioManagerBattleSea::hitShip);
    EXPECT_TRUE(first->Source->isPlaying());
    first->Source->Stop();
    Orvex::AudioSetting::ToggleSound();
    AudioManagerBattleSea::PlayShared(&AudioManagerBattleSea::hitShip);
    EXPECT_FALSE(first->Source->isPlaying());
    AudioManagerBattleSea::PlayShared(&AudioManagerBattleSea::pullString);  // no clip: nothing
}

// Counts outside one to four seat nobody, neither a person nor the computer, so 0 and 5 expect
// both arrays all false.
TEST(ArcadeSeats, PeopleTakeTheirSeatsAndTheComputerTheRest) {
    struct Case { int people; std::array<bool, 4> person, computer; };
    const Case cases[] = {
        {1, {true, false, false, false}, {false, true, true, true}},
        {2, {true, true, false, false}, {false, false, true, true}},
        {3, {true, true, false, true}, {false, false, true, false}},  // the computer plays seat 2
        {4, {true, true, true, true}, {false, false, false, false}},
        {0, {}, {}},
        {5, {}, {}},
    };
    for (const Case& c : cases) {
        const SeatLayout l = PeopleAndComputers(c.people);
        // The whole array is compared, so a person in the wrong seat fails even when the number of
        // people is right. For three people seat 3 is taken and seat 2 is not.
        EXPECT_EQ(l.person, c.person) << c.people;
        EXPECT_EQ(l.computer, c.computer) << c.people;
    }
}

// Leaving a scene must free the shared slot. If it still held the old player, the next scene's
// player would count as a duplicate and remove itself.
TEST_F(ArcadeCommonTest, SingletonRegistersAnewOnReplay) {
    engine::GameObject* a = engine::GameObject::Create("Sounds");
    a->AddComponent<Ridozir::AudioManager>();
    engine::Ref<Ridozir::AudioManager> firstPlay = Ridozir::AudioManager::instance;
    ASSERT_TRUE(firstPlay);
    engine::Destroy(a);  // the scene ends
    // The destruction takes effect with the step, so the instance is checked only after it.
    driver.Step(1);
    EXPECT_FALSE(Ridozir::AudioManager::instance);
    engine::GameObject* b = engine::GameObject::Create("Sounds");
    auto* replay = b->AddComponent<Ridozir::AudioManager>();
    driver.Step(1);
    EXPECT_EQ(Ridozir::AudioManager::instance.get(), replay);
    replay->Play(engine::AudioClip::Generate("coin"));  // no source: nothing, no crash
}

// The follower has two duties: it places the shadow at a fixed offset from the bomb, and when
// disabled it ends the bomb's running tween.
TEST_F(ArcadeCommonTest, ShadowTrailsAfterMovementAndADisabledFollowerStopsItsFlight) {
    engine::Transform* bomb = NewTransform("Bomb");
    engine::Transform* shadow = NewTransform("Shadow");
    auto* follower = bomb->gameObject()->AddComponent<BombBattleSea>();
    follower->shadow = shadow;
    follower->shadowAddPos = {0.3f, -0.4f, 0};
    int landed = 0;
    TweenStore::DMove(bomb, {6, 0, 0}, 1, engine::Ease::Linear, [&landed] { ++landed; });
    for (int i = 0; i < 10; ++i) {
        driver.Step(1);
        // Both positions are read after the same frame. The bomb covers 6 units a second, or 0.2 a
        // frame, so a shadow placed before the move would trail by 0.2 and fail the 0.0001
        // tolerance.
        ExpectNear(shadow->position(), bomb->position() + engine::Vector3{0.3f, -0.4f, 0});
    }
    const engine::Vector3 at = bomb->position();
    EXPECT_GT(at.x, 0.5f);
    follower->SetEnabled(false);
    // With the ten frames before, this makes 50, well over the 30 the flight needs. The bomb would
    // have landed and run its action if the tween were still alive.
    driver.Step(40);
    ExpectNear(bomb->position(), at);
    EXPECT_EQ(landed, 0);
}

// The child takes the inverse of the parent's scale: 1 / 2 = 0.5 on x and y, and 1 on z.
// Multiplied by the parent's scale, the result in the world is 1 on each axis.
TEST_F(ArcadeCommonTest, ResetLocalScaleCancelsTheParentsScale) {
    engine::Transform* parent = NewTransform("Parent");
    parent->SetLocalScale({2, 2, 1});
    engine::Transform* child = engine::GameObject::Create("Child", parent)->transform();
    child->gameObject()->AddComponent<ResetLocalScale>();
    // The component does its work during a frame, so the scales are read after one step.
    driver.Step(1);
    ExpectNear(child->localScale(), {0.5f, 0.5f, 1});
    ExpectNear(child->lossyScale(), {1, 1, 1});
}

// The second argument is the head count for online play. Passing 7, which no fixed mode uses,
// shows that those modes ignore it and that the online mode returns it.
TEST(ArcadeSeatsTest, ModeGivesThePeople) {
    using MultiplayerGames::LevelMode;
    struct Case { LevelMode mode; int people; };
    const Case cases[] = {{LevelMode::VS_COMPUTER, 1}, {LevelMode::TWO_PLAYER, 2}, {LevelMode::THREE_PLAYER, 3},
                          {LevelMode::FOUR_PLAYER, 4}, {LevelMode::ONLINE_PLAYER, 7}};
    for (const Case& c : cases) EXPECT_EQ(HumanSeats(c.mode, 7), c.people) << static_cast<int>(c.mode);
}

// The factor is the share of the current rotation that is kept, not the share of the turn that is
// made. From 0 towards 90 degrees, 0 gives 90, 0.5 gives 45 and 1 gives 0.
TEST(ArcadeSeatsTest, TurningFactorBlendsTheAimAndTheCurrentRotation) {
    const engine::Quaternion current = engine::Quaternion::Euler(0, 0, 0);
    const engine::Quaternion aim = AimRotation({0, 1});
    EXPECT_NEAR(TurnTowards(current, aim, 0).eulerAngles().z, 90, 1e-3f);
    EXPECT_NEAR(TurnTowards(current, aim, -2).eulerAngles().z, 90, 1e-3f);  // clamped: snaps
    EXPECT_NEAR(TurnTowards(current, aim, 1).eulerAngles().z, 0, 1e-3f);
    EXPECT_NEAR(TurnTowards(current, aim, 0.5f).eulerAngles().z, 45, 1e-3f);
    // The aim angle is measured from the positive x axis, so pointing left is 180 degrees and
    // pointing up, as above, is 90.
    EXPECT_NEAR(AimRotation({-1, 0}).eulerAngles().z, 180, 1e-3f);
}

}  // namespace
