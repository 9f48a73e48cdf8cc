/*
 * Covers the simpler player that runs clips by name, with no states or conditions. A test
 * registers clips on an Animation component, calls Play, steps the driver and reads the playing
 * flag, the state's time and the object's x, which equals the clip time shown. Play and Stop
 * change the flags at once, while the pose follows in the next step. The later tests go through
 * wrap modes, events, and starting or pausing along with the object.
 */
#include "engine/core/Log.h"
#include "tests/engine/animation/AnimationTestSupport.h"

namespace {

using namespace engine;
using namespace animtest;

class LegacyAnimationTest : public AnimTest {
protected:
    Animation* NewPlayer(const std::string& name = "Katana") {
        return GameObject::Create(name)->AddComponent<Animation>();
    }
    float X(Component* c) { return c->transform()->localPosition().x; }
};

TEST_F(LegacyAnimationTest, PlayByNameRunsToTheEndAndStops) {
    auto* p = NewPlayer();
    p->AddClip(TimeClip("swing", 0.5f), "swing");
    EXPECT_FALSE(p->isPlaying());
    EXPECT_TRUE(p->Play("swing"));
    EXPECT_TRUE(p->isPlaying());
    EXPECT_TRUE(p->IsPlaying("swing"));
    // The first step after Play already moves the clip, so six steps give 6/30 = 0.2 s.
    driver.Step(6);
    EXPECT_NEAR(X(p), 0.2f, 1e-4f);
    EXPECT_TRUE(p->isPlaying());
    driver.Step(9);  // 0.5 s
    EXPECT_FALSE(p->isPlaying());
    EXPECT_NEAR(X(p), 0.5f, 1e-5f);  // holds the last pose
}

TEST_F(LegacyAnimationTest, StopEndsAtOnceAndRewinds) {
    auto* p = NewPlayer();
    p->AddClip(TimeClip("swing", 1), "swing");
    p->Play("swing");
    driver.Step(6);
    // Stop sets the state's time to 0 but does not sample the clip, so the object stays where the
    // sixth step left it.
    p->Stop();
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(p->GetState("swing")->time, 0);
    const float x = X(p);
    driver.Step(3);
    EXPECT_EQ(X(p), x);  // the pose stays
    p->Play("swing");
    driver.Step();
    EXPECT_NEAR(X(p), 1 / 30.f, 1e-4f);  // from the start again
}

TEST_F(LegacyAnimationTest, SettingTheClipThenPlayPlaysIt) {
    auto* p = NewPlayer();
    auto fruit = TimeClip("katanaBlue", 0.3f);
    auto bomb = TimeClip("katanaBlueBomb", 0.3f);
    // A clip given through this field needs no AddClip: Play registers it under its own name.
    // Replacing the field later keeps the earlier clip, which is why the count ends at 2.
    p->clip = fruit;
    EXPECT_TRUE(p->Play());
    EXPECT_TRUE(p->IsPlaying("katanaBlue"));
    // Ten steps are 0.333 s, just past the 0.3 s clip, so the second Play starts from a stopped
    // player.
    driver.Step(10);
    EXPECT_FALSE(p->isPlaying());
    p->clip = bomb;
    EXPECT_TRUE(p->Play());
    EXPECT_TRUE(p->IsPlaying("katanaBlueBomb"));
    EXPECT_EQ(p->GetClipCount(), 2);
}

TEST_F(LegacyAnimationTest, PlayWhilePlayingGoesOnAndStopsTheOthers) {
    auto* p = NewPlayer();
    p->AddClip(TimeClip("a", 1), "a");
    p->AddClip(TimeClip("b", 1), "b");
    p->Play("a");
    driver.Step(6);
    // Play on a running clip does not rewind it, so one more step brings the time to 7/30 s and
    // not to 1/30.
    p->Play("a");
    driver.Step();
    EXPECT_NEAR(p->GetState("a")->time, 7 / 30.f, 1e-4f);
    // Starting another clip by name stops the one that was running, without a call to Stop.
    p->Play("b");
    EXPECT_FALSE(p->IsPlaying("a"));
    EXPECT_TRUE(p->IsPlaying("b"));
    p->Stop("b");
    EXPECT_FALSE(p->isPlaying());
}

TEST_F(LegacyAnimationTest, UnknownNameOrNoClipIsRefused) {
    auto* p = NewPlayer();
    LogCapture log;
    EXPECT_FALSE(p->Play("ghost"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "ghost could not be played"));
    // With no name, Play falls back on the clip field, which is null here, and the refusal is
    // again a plain false.
    EXPECT_FALSE(p->Play());
    EXPECT_FALSE(p->isPlaying());
}

// One row pairs the clip's wrap mode with the player's and gives the flag and the x expected after
// that many steps.
struct WrapCase {
    WrapMode clipMode;
    WrapMode playerMode;
    int frames;     // 1/30 s steps through a 1 s clip
    bool playing;
    float x;        // clip time shown
};

TEST_F(LegacyAnimationTest, WrapModes) {
    // Past the end, Once rests on the last pose and stops, while ClampForever shows the same pose
    // and still counts as playing. Loop shows 1.5 s as 1.5 - 1 = 0.5, and PingPong mirrors 1.2 s
    // to 2 - 1.2 = 0.8. The player's mode matters only to a clip set to Default.
    const WrapCase cases[] = {
        {WrapMode::Once, WrapMode::Default, 15, true, 0.5f},
        {WrapMode::Once, WrapMode::Default, 45, false, 1},
        {WrapMode::Default, WrapMode::Default, 45, false, 1},        // Default everywhere is Once
        {WrapMode::Loop, WrapMode::Default, 45, true, 0.5f},
        {WrapMode::Default, WrapMode::Loop, 45, true, 0.5f},         // the player's mode for a Default clip
        {WrapMode::Once, WrapMode::Loop, 45, false, 1},              // the clip's own mode wins
        {WrapMode::PingPong, WrapMode::Default, 36, true, 0.8f},     // 1.2 s: on the way back
        {WrapMode::PingPong, WrapMode::Default, 66, true, 0.2f},     // 2.2 s: forwards again
        {WrapMode::ClampForever, WrapMode::Default, 90, true, 1},
    };
    for (const auto& k : cases) {
        auto* p = NewPlayer();
        p->wrapMode = k.playerMode;
        p->AddClip(TimeClip("c", 1, k.clipMode), "c");
        p->Play("c");
        driver.Step(k.frames);
        EXPECT_EQ(p->isPlaying(), k.playing) << static_cast<int>(k.clipMode) << " " << k.frames;
        EXPECT_NEAR(X(p), k.x, 1e-3f) << static_cast<int>(k.clipMode) << " " << k.frames;
        Destroy(p->gameObject());
    }
}

TEST_F(LegacyAnimationTest, EventsFireOncePerLoop) {
    auto* p = NewPlayer();
    auto clip = TimeClip("spin", 1, WrapMode::Loop);
    std::vector<int> frames;
    // The point 0.5 s is reached in the 15th step, which is first + 14. Each loop adds 30 steps,
    // and 80 steps take in three of them.
    clip->AddEvent({0.5f, "", [&] { frames.push_back(Time::frameCount); }});
    p->AddClip(clip, "spin");
    p->Play("spin");
    const int first = Time::frameCount + 1;
    driver.Step(80);
    EXPECT_EQ(frames, (std::vector<int>{first + 14, first + 44, first + 74}));
}

TEST_F(LegacyAnimationTest, PingPongFiresOnTheWayBackToo) {
    auto* p = NewPlayer();
    auto clip = TimeClip("swing", 1, WrapMode::PingPong);
    int n = 0;
    clip->AddEvent({0.25f, "", [&] { ++n; }});
    p->AddClip(clip, "swing");
    p->Play("swing");
    // Sixty steps are 2 s, one way there and back, so the event point is crossed once in each
    // direction.
    driver.Step(60);  // 0.25 forwards, 1.75 = 0.25 backwards
    EXPECT_EQ(n, 2);
}

TEST_F(LegacyAnimationTest, PlayAutomaticallyWhenEnabled) {
    auto* go = GameObject::Create("Auto");
    // The object is off while the clip and the flag are set, so that both are ready when it is
    // switched on. Playing then starts inside SetActive, before any step.
    go->SetActive(false);
    auto* p = go->AddComponent<Animation>();
    p->clip = TimeClip("idle", 1, WrapMode::Loop);
    p->playAutomatically = true;
    EXPECT_FALSE(p->isPlaying());
    go->SetActive(true);
    EXPECT_TRUE(p->isPlaying());
}

TEST_F(LegacyAnimationTest, InactivePlayerDoesNotAdvance) {
    auto* p = NewPlayer();
    p->AddClip(TimeClip("a", 1), "a");
    p->Play("a");
    driver.Step(3);
    p->SetEnabled(false);
    driver.Step(10);
    // The time stays at 3/30 = 0.1 s; had the ten steps counted, it would be 0.433.
    EXPECT_NEAR(p->GetState("a")->time, 0.1f, 1e-4f);
}

}  // namespace
