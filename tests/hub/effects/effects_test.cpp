// The effect helpers: the direction helpers, waypoints, pooled effects with their delays and
// rotation, the shared effect set, and the once-only variances.
#include "hub/effects/Effects.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/pooling/ObjectPooler.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;

namespace {

// Templates and pools are static and outlive a test, so the fixture empties them on both sides of
// it. The driver is a member, so it exists before SetUp runs and is still there while TearDown
// destroys the world's objects.
class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Templates::Clear();
        Orvex::ObjectPooler::Clear();
    }
    void TearDown() override {
        // Objects go first, while the pools and templates they came from are still filled.
        engine::World::Get().DestroyAll();
        Orvex::ObjectPooler::Clear();
        engine::Templates::Clear();
    }
    // A randomiser over `n` plain templates that stay on once shown.
    CommonEffectRandomizer* Randomizer(int n) {
        // The list is filled before the caller steps the driver, because starting the component is
        // what turns its entries into pooling keys.
        auto* fx = engine::GameObject::Create("Randomizer")->AddComponent<CommonEffectRandomizer>();
        for (int i = 0; i < n; ++i) {
            engine::GameObject* t = engine::GameObject::Create("Effect" + std::to_string(i));
            // An inactive template is skipped by Shown, so what Shown counts under "Effect" is
            // only the copies that were switched on.
            t->SetActive(false);
            fx->effects.emplace_back(t);
        }
        return fx;
    }
    // Matching is by name prefix: "Effect" gathers copies of every template, "Effect1" those of a
    // single one. "Effect1" would also match "Effect10", so a test that tells templates apart
    // needs ten of them or fewer.
    static std::vector<engine::GameObject*> Shown(const std::string& key) {
        std::vector<engine::GameObject*> out;
        for (const auto& g : engine::World::Get().objects())
            if (engine::IsAlive(g.get()) && g->activeSelf() && g->name().starts_with(key)) out.push_back(g.get());
        return out;
    }
    testsupport::Driver driver;
};

// The second argument of ZRotate, -7 here, comes back when the direction is too short to have an
// angle, and a length of 0.00001 already counts as too short. Angles are measured from up, with
// left at 90 and right at 270, and are not wrapped into one turn. Just below left gives about 90
// and just above it 450, which is the same heading one full turn apart. The 0.0001 tilt amounts to
// about 0.006 degrees, inside the 0.01 tolerance.
TEST_F(EffectsTest, DirectionHelpers) {
    struct Case {
        engine::Vector3 dir;
        float degrees;
    };
    for (const Case& c : {Case{{1, 0, 0}, 270}, Case{{0, 1, 0}, 360}, Case{{0, -1, 0}, 180}, Case{{-1, 0, 0}, 90},
                          Case{{1, 1, 0}, 315}, Case{{0, 0, 1}, 180}, Case{{0, 0, 0}, -7}, Case{{0.00001f, 0, 0}, -7},
                          Case{{-1, -0.0001f, 0}, 90}, Case{{-1, 0.0001f, 0}, 450}})
        EXPECT_NEAR(GameSupporter::ZRotate(c.dir, -7), c.degrees, 0.01f) << c.dir.x << "," << c.dir.y << "," << c.dir.z;
    // A quarter turn counterclockwise in the XY plane: (2, 3) becomes (-3, 2), and z passes
    // through unchanged.
    EXPECT_EQ(GameSupporter::Perpendicular({2, 3, 5}), (engine::Vector3{-3, 2, 5}));
}

TEST_F(EffectsTest, TheNearestWaypointTakesTheLowerIndexOnATie) {
    auto* nav = engine::GameObject::Create("Path")->AddComponent<Navigator>();
    for (engine::Vector3 p : {engine::Vector3{5, 0, 0}, engine::Vector3{-1, 0, 0}, engine::Vector3{1, 0, 0}})
        engine::GameObject::Create("Point", nav->transform())->transform()->SetPosition(p);
    auto* empty = engine::GameObject::Create("NoPath")->AddComponent<Navigator>();
    // The child markers must exist before this step, in which the Navigator copies their positions
    // into vertex in child order and removes them.
    driver.Step();
    EXPECT_EQ(nav->vertex, (std::vector<engine::Vector3>{{5, 0, 0}, {-1, 0, 0}, {1, 0, 0}}));
    EXPECT_EQ(nav->transform()->childCount(), 0);  // the markers are gone
    // Points 1 and 2 both lie at distance 1 from the origin, so a later point has to be strictly
    // nearer to replace an earlier one.
    EXPECT_EQ(nav->GetNearestVertexByEuclidean({0, 0, 0}), 1);
    EXPECT_EQ(nav->GetNearestVertexByEuclidean({0.9f, 0, 0}), 2);
    // The squared distances are 178, 262 and 226, so index 0 wins even though it is the farthest
    // from the origin.
    EXPECT_EQ(nav->GetNearestVertexByEuclidean({9, 9, 9}), 0);
    // With no waypoints there is no valid index, so callers must check for -1 before indexing
    // vertex.
    EXPECT_EQ(empty->GetNearestVertexByEuclidean({0, 0, 0}), -1);
}

TEST_F(EffectsTest, RequestsThatCannotBeServedShowNothingAndLogNothing) {
    CommonEffectRandomizer* fx = Randomizer(3);
    // The capture starts ahead of the first request, so a complaint about the unstarted component
    // would be caught too.
    engine::LogCapture log;
    // This request is dropped, not kept for later: index 0 is valid, and still nothing appears
    // after the steps that follow.
    fx->ShowEffectAt({1, 1, 0}, 0, -1);  // before it started
    driver.Step();
    ASSERT_TRUE(fx->initialized);
    fx->ShowEffectAt({1, 1, 0}, 3, -1);
    fx->ShowEffectAt({1, 1, 0}, -1, -1);
    fx->ShowEffectAt({1, 1, 0}, 5, 9, -1);   // clamped to [3, 3)
    fx->ShowEffectAt({1, 1, 0}, -4, 0, -1);  // clamped to [0, 0)
    // Both bounds are inside the list of three, but the start is above the end, so the range holds
    // nothing to draw from.
    fx->ShowEffectAt({1, 1, 0}, {0, 1, 0}, 2, 1, -1);
    // One more frame would bring out a request that had merely been postponed.
    driver.Step();
    EXPECT_TRUE(Shown("Effect").empty());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(EffectsTest, DelaysAndDirections) {
    CommonEffectRandomizer* fx = Randomizer(2);
    driver.Step();
    // Zero and a negative delay behave alike: the effect is on before the call returns, with no
    // step in between.
    for (float delay : {0.f, -1.f}) {
        fx->ShowEffectAt({2, 3, 0}, {1, 0, 0}, 1, delay);
        // shown before the call returned
        const auto shown = Shown("Effect1");
        ASSERT_EQ(shown.size(), 1u) << delay;
        EXPECT_EQ(shown[0]->transform()->position(), (engine::Vector3{2, 3, 0}));
        // The direction (1, 0, 0) becomes the copy's z rotation, the same 270 that ZRotate gives
        // for right.
        EXPECT_NEAR(shown[0]->transform()->eulerAngles().z, 270, 0.01f);
        // Switched off so that the next delay again finds exactly one copy. These templates do not
        // switch themselves off.
        shown[0]->SetActive(false);
    }
    fx->ShowEffectAt({0, 0, 0}, 0, 0.5f);
    // The two waits sit on either side of the 0.5 second delay: nothing at 0.4, shown by 0.6.
    driver.StepSeconds(0.4);
    EXPECT_TRUE(Shown("Effect0").empty());
    driver.StepSeconds(0.2);
    EXPECT_EQ(Shown("Effect0").size(), 1u);
    // the ranged form draws only inside its range
    for (int i = 0; i < 10; ++i) fx->ShowEffectAt({0, 0, 0}, 1, 2, -1);
    // The ten draws came from [1, 2), which holds index 1 alone. The one Effect0 copy is still the
    // delayed one from above, so a second would mean a draw outside the range.
    EXPECT_EQ(Shown("Effect0").size(), 1u);
}

TEST_F(EffectsTest, TheTwentyFirstQuickRequestReusesTheOldestCopy) {
    CommonEffectRandomizer* fx = Randomizer(1);
    driver.Step();
    // The pool size fixes the numbers below: 20 requests use up every copy, and the next one has
    // to take a copy already on show.
    ASSERT_EQ(Orvex::ObjectPooler::PoolSize(fx->poolingKeys[0]), 20u);
    for (int i = 0; i < 20; ++i) fx->ShowEffectAt({static_cast<float>(i), 0, 0}, 0, -1);
    auto first = Shown("Effect0");
    ASSERT_EQ(first.size(), 20u);
    // Each request used its own x from 0 to 19, so position tells the copies apart, and the one at
    // x = 0 was shown first. Small whole numbers are exact in a float, so comparing with == works.
    engine::GameObject* oldest = nullptr;
    for (auto* g : first)
        if (g->transform()->position().x == 0) oldest = g;
    ASSERT_TRUE(oldest);
    fx->ShowEffectAt({20, 0, 0}, 0, -1);
    // The count stays at 20 and the first copy moves from x = 0 to x = 20, so the pool neither
    // grows nor refuses the request.
    EXPECT_EQ(Shown("Effect0").size(), 20u);
    EXPECT_EQ(oldest->transform()->position().x, 20);
}

TEST_F(EffectsTest, ARandomizerWithoutItsOwnListShowsTheSharedEffects) {
    auto* fx = engine::GameObject::Create("Randomizer")->AddComponent<CommonEffectRandomizer>();
    driver.Step();
    ASSERT_TRUE(fx->initialized);
    // The effects list was left empty, so these three keys come from the shared set. The count is
    // asserted because the requests below use indices 0 to 2.
    ASSERT_EQ(fx->poolingKeys.size(), 3u);
    for (const auto& key : fx->poolingKeys) EXPECT_EQ(Orvex::ObjectPooler::PoolSize(key), 20u);
    // each one switches itself off once played, back to its pool
    for (int i = 0; i < 3; ++i) fx->ShowEffectAt({0, 0, 0}, i, -1);
    EXPECT_EQ(Shown("Burst").size() + Shown("StarPop").size() + Shown("Ring").size(), 3u);
    ASSERT_EQ(Shown("Burst").size(), 1u);
    EXPECT_TRUE(Shown("Burst")[0]->GetComponent<engine::ParticleSystem>()->isPlaying());
    // One second is long enough for all three effects to finish and switch off.
    driver.StepSeconds(1);
    EXPECT_EQ(Shown("Burst").size() + Shown("StarPop").size() + Shown("Ring").size(), 0u);
    // a scene that brings its own list keeps it
    CommonEffectRandomizer* own = Randomizer(1);
    driver.Step();
    // One key, not three or four: the shared set neither replaces the component's own list nor is
    // added to it.
    EXPECT_EQ(own->poolingKeys.size(), 1u);
}

TEST_F(EffectsTest, ExistenceAtZeroAlwaysGoesAndAboveOneAlwaysStays) {
    struct Case {
        float probability;
        bool stays;
    };
    // The upper case is 1.5 rather than 1, so it does not settle what exactly 1 does. Fifty
    // objects per case give a stray random draw a chance to show up.
    for (const Case& c : {Case{0, false}, Case{1.5f, true}}) {
        std::vector<engine::Ref<engine::GameObject>> objects;
        for (int i = 0; i < 50; ++i) {
            engine::GameObject* g = engine::GameObject::Create("Maybe");
            g->AddComponent<ExistenceVariance>()->appearProbability = c.probability;
            objects.emplace_back(g);
        }
        driver.Step(2);
        // A Ref turns false once its object has been destroyed, which makes it usable here where a
        // raw pointer would dangle.
        for (auto& g : objects) EXPECT_EQ(static_cast<bool>(g), c.stays) << c.probability;
    }
}

TEST_F(EffectsTest, ASpriteIsPlacedAgainstTheScreenEdges) {
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>()->orthographic = true;  // 5 units half-height on a 1080 x 1920 screen
    // The visible area is 10 units high and 10 * 1080 / 1920 = 5.625 wide, centred on the origin.
    const float H = 10, W = 10 * 1080.f / 1920.f;
    struct Case {
        engine::Vector2 screenAnchor, spriteAnchor, variance;
        bool percentage;
        engine::Vector2 centre;  // of the 1 x 1 sprite
    };
    // The sprite's anchor point is laid on the screen's anchor point, then moved by variance,
    // which is a percentage of the screen or a number of pixels. Second row: the left edge at
    // -2.8125, plus half a sprite, plus 10 percent of the width, gives x = -1.75. Third row: the
    // sprite's bottom edge sits on the screen's top at 5, and 108 pixels down is 0.5625 units, so
    // the centre is at 4.9375.
    for (const Case& c : {Case{{1, 1}, {1, 1}, {0, 0}, false, {W / 2 - 0.5f, H / 2 - 0.5f}},
                          Case{{0, 0}, {0, 0}, {10, 0}, true, {-W / 2 + 0.5f + W / 10, -H / 2 + 0.5f}},
                          Case{{0.5f, 1}, {0.5f, 0}, {0, -108}, false, {0, H / 2 + 0.5f - H * 108 / 1920}}}) {
        engine::GameObject* g = engine::GameObject::Create("Sprite");
        g->AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprites::Shape(engine::ShapeKind::Rectangle, engine::Color::white());
        auto* setter = g->AddComponent<SpriteFloatSetter>();
        setter->screenAnchor = c.screenAnchor;
        setter->spriteAnchor = c.spriteAnchor;
        setter->variance = c.variance;
        setter->percentage = c.percentage;
        driver.Step(2);
        EXPECT_NEAR(g->transform()->position().x, c.centre.x, 1e-3f) << c.screenAnchor.x << "," << c.screenAnchor.y;
        EXPECT_NEAR(g->transform()->position().y, c.centre.y, 1e-3f) << c.screenAnchor.x << "," << c.screenAnchor.y;
        engine::Destroy(g);
    }
}

TEST_F(EffectsTest, RandomParametersAndVariancesStayInTheirRanges) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter("randomFloat", engine::AnimatorControllerParameterType::Float);
    controller->AddParameter("randomInt", engine::AnimatorControllerParameterType::Int);
    controller->AddParameter("randomBool", engine::AnimatorControllerParameterType::Bool);
    controller->AddState("Idle");
    engine::GameObject* g = engine::GameObject::Create("Animated");
    auto* animator = g->AddComponent<engine::Animator>();
    animator->SetController(controller);
    g->AddComponent<AnimationParameterRandomizer>();
    driver.Step();
    std::vector<float> floats;
    // Each frame sets one of the two flags according to the bool it read, so both end up true only
    // if both values occurred.
    bool sawTrue = false, sawFalse = false;
    for (int i = 0; i < 20; ++i) {
        driver.Step();
        floats.push_back(animator->GetFloat("randomFloat"));
        EXPECT_GE(floats.back(), 0);
        EXPECT_LE(floats.back(), 1000);
        EXPECT_GE(animator->GetInteger("randomInt"), 0);
        EXPECT_LE(animator->GetInteger("randomInt"), 999);
        (animator->GetBool("randomBool") ? sawTrue : sawFalse) = true;
    }
    EXPECT_NE(floats.front(), floats.back());  // fresh values every frame
    EXPECT_TRUE(sawTrue && sawFalse);

    for (int i = 0; i < 20; ++i) {
        engine::GameObject* o = engine::GameObject::Create("Varied");
        o->transform()->SetPosition({1, 2, 3});
        o->transform()->SetLocalScale({2, 2, 2});
        // Delta is the largest offset to either side, so x may land between 0.5 and 1.5 and z
        // between 2 and 4, while a zero delta leaves y exactly at 2.
        o->AddComponent<PositionVariance>()->delta = {0.5f, 0, 1};
        o->AddComponent<ScaleVariance>()->delta = 0.25f;
        o->AddComponent<RotationVariance>()->delta = {0, 0, 30};
        driver.Step();
        const engine::Vector3 p = o->transform()->position(), s = o->transform()->localScale();
        EXPECT_LE(std::abs(p.x - 1), 0.5f);
        EXPECT_EQ(p.y, 2);
        EXPECT_LE(std::abs(p.z - 3), 1);
        EXPECT_EQ(s.x, s.y);  // one factor for all axes
        // The delta is relative to the existing scale: 2 * (1 - 0.25) = 1.5 and 2 * (1 + 0.25) =
        // 2.5.
        EXPECT_GE(s.x, 1.5f);
        EXPECT_LE(s.x, 2.5f);
        const float z = o->transform()->eulerAngles().z;
        // A turn below zero can read back from the far end of the circle, -20 as 340, so both ends
        // are accepted, with 0.01 to spare for rounding.
        EXPECT_TRUE(z <= 30.01f || z >= 329.99f) << z;
    }
}

}  // namespace
