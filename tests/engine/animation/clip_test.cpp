/*
 * Checks the data side of animation without a player: curves turn a time into a number, and clips
 * write such numbers to objects. The curve tests call Evaluate directly. The sampling tests build
 * a small object tree, call SampleAnimation with a time and read back the transform, sprite
 * renderer and collider, so no step of the driver is needed. The last test covers how a clip gets
 * its length and which wrap modes count as looping.
 */
#include <limits>

#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "tests/engine/animation/AnimationTestSupport.h"

namespace {

using namespace engine;
using namespace animtest;

// ---------------------------------------------------------------- curves

TEST(AnimationCurveTest, EvaluatesBetweenAndBeyondKeys) {
    struct Case { const char* what; AnimationCurve curve; float t, expected; };
    const float inf = std::numeric_limits<float>::infinity();
    // A key is time, value, slope in, slope out. Flat slopes give the smooth curve 3t² - 2t³, at
    // 0.25 0.1875 - 0.03125 = 0.15625, where a straight line would give 0.25. An infinite slope
    // out holds the key's value until the next key. Beyond its ends a curve keeps the nearest
    // key's value.
    const Case cases[] = {
        {"linear start", AnimationCurve::Linear(0, 0, 2, 4), 0, 0},
        {"linear middle", AnimationCurve::Linear(0, 0, 2, 4), 0.5f, 1},
        {"linear end", AnimationCurve::Linear(0, 0, 2, 4), 2, 4},
        {"before the first key", AnimationCurve::Linear(1, 3, 2, 5), -1, 3},
        {"after the last key", AnimationCurve::Linear(1, 3, 2, 5), 9, 5},
        {"polyline second leg", AnimationCurve::Linear({{0, 0}, {1, 10}, {3, 0}}), 2, 5},
        {"steps hold", AnimationCurve::Steps({{0, 1}, {1, 2}, {2, 3}}), 1.99f, 2},
        {"steps at a key", AnimationCurve::Steps({{0, 1}, {1, 2}, {2, 3}}), 1, 2},
        {"flat tangents ease", AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}}), 0.25f, 0.15625f},
        {"infinite tangent holds", AnimationCurve({{0, 7, 0, inf}, {1, 9, 0, 0}}), 0.9f, 7},
        {"no keys", AnimationCurve(), 1, 0},
        {"keys sorted", AnimationCurve({{1, 10, 10, 10}, {0, 0, 10, 10}}), 0.5f, 5},
    };
    for (const auto& k : cases) EXPECT_NEAR(k.curve.Evaluate(k.t), k.expected, 1e-5f) << k.what;
}

TEST(AnimationCurveTest, AddKeyKeepsTimeOrder) {
    AnimationCurve c;
    // The keys are added out of order on purpose: finding the pair around a time relies on sorted
    // keys, and lastTime on the latest one being last.
    c.AddKey({2, 20});
    c.AddKey({0, 0});
    c.AddKey({1, 10});
    ASSERT_EQ(c.keys().size(), 3u);
    EXPECT_EQ(c.keys()[1].time, 1);
    EXPECT_EQ(c.lastTime(), 2);
}

// ---------------------------------------------------------------- sampling onto objects

TEST_F(AnimTest, SampleAnimationDrivesTransformSpriteAndColliders) {
    auto* root = GameObject::Create("Keeper");
    auto* body = GameObject::Create("Body", root->transform());
    auto* box = body->AddComponent<BoxCollider2D>();
    auto* sr = root->AddComponent<SpriteRenderer>();
    auto a = Sprites::White();
    // The second sprite must be a different object from the first, since the check below compares
    // the sprites themselves.
    auto b = Sprites::Shape(ShapeKind::Circle, Color::red());

    auto clip = AnimationClip::Create("Dive");
    clip->SetLocalPosition("", {{0, {0, 0, 0}}, {1, {2, -4, 0}}});
    clip->SetLocalEulerAngles("", {{0, {0, 0, 0}}, {1, {0, 0, 90}}});
    clip->SetLocalScale("", {{0, {1, 1, 1}}, {1, {3, 1, 1}}});
    clip->SetColor("", {{0, Color::white()}, {1, Color(0, 0, 0, 0)}});
    // Sprites and the collider's enabled flag cannot be blended, so they switch at their key and
    // hold until the next one. The other curves here run in straight lines between keys.
    clip->SetSpriteCurve("", {{0, a}, {0.5f, b}});
    clip->SetBoxSize("Body", {{0, {1, 1}}, {1, {3, 0.5f}}});
    clip->SetColliderOffset("Body", {{0, {0, 0}}, {1, {1, 2}}});
    clip->SetColliderEnabled("Body", {{0, true}, {0.75f, false}});
    EXPECT_FLOAT_EQ(clip->length(), 1);

    struct Case { float t; Vector3 pos; float z, sx, alpha; bool secondSprite; Vector2 size, offset; bool enabled; };
    // At 0.8 each blended value has gone 80 % of its way: the angle is 0.8 * 90 = 72, the x scale
    // 1 + 0.8 * 2 = 2.6 and the box height 1 - 0.8 * 0.5 = 0.6. The last row goes back in time and
    // must bring back the first sprite and the enabled collider, as a sample depends on its time
    // alone.
    const Case cases[] = {
        {0, {0, 0, 0}, 0, 1, 1, false, {1, 1}, {0, 0}, true},
        {0.5f, {1, -2, 0}, 45, 2, 0.5f, true, {2, 0.75f}, {0.5f, 1}, true},
        {0.8f, {1.6f, -3.2f, 0}, 72, 2.6f, 0.2f, true, {2.6f, 0.6f}, {0.8f, 1.6f}, false},
        {1, {2, -4, 0}, 90, 3, 0, true, {3, 0.5f}, {1, 2}, false},
        {0.25f, {0.5f, -1, 0}, 22.5f, 1.5f, 0.75f, false, {1.5f, 0.875f}, {0.25f, 0.5f}, true},  // and back
    };
    for (const auto& k : cases) {
        clip->SampleAnimation(root, k.t);
        Transform* t = root->transform();
        EXPECT_NEAR((t->localPosition() - k.pos).magnitude(), 0, 1e-5f) << k.t;
        EXPECT_NEAR(t->localEulerAngles().z, k.z, 1e-3f) << k.t;
        EXPECT_NEAR(t->localScale().x, k.sx, 1e-5f) << k.t;
        EXPECT_NEAR(sr->color.a, k.alpha, 1e-5f) << k.t;
        EXPECT_EQ(sr->sprite, k.secondSprite ? b : a) << k.t;
        EXPECT_TRUE(box->size() == k.size) << k.t;
        EXPECT_TRUE(box->offset() == k.offset) << k.t;
        EXPECT_EQ(box->enabled(), k.enabled) << k.t;
    }
}

TEST_F(AnimTest, UnboundValuesAndMissingTargetsAreLeftAlone) {
    auto* root = GameObject::Create("Root");
    // Three different non-zero values show that only x is written; y and z have no curve and must
    // keep 6 and 7.
    root->transform()->SetLocalPosition({5, 6, 7});
    auto clip = AnimationClip::Create("OnlyX");
    clip->SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0, 0, 1, 1));
    // A path without an object, like a colour without a renderer, is skipped, and the other curves
    // of the clip still apply.
    clip->SetBoxSize("Nowhere", {{0, {2, 2}}, {1, {3, 3}}});
    clip->SetColor("", {{0, Color::red()}, {1, Color::blue()}});  // no sprite renderer
    clip->SampleAnimation(root, 0.5f);
    EXPECT_TRUE(root->transform()->localPosition() == Vector3(0.5f, 6, 7));
}

TEST(AnimationClipTest, LengthComesFromKeysEventsOrIsSet) {
    auto c = AnimationClip::Create("c");
    EXPECT_EQ(c->length(), 0);
    c->SetCurve("", AnimatedProperty::LocalScaleX, AnimationCurve::Linear(0, 1, 0.5f, 2));
    EXPECT_FLOAT_EQ(c->length(), 0.5f);
    // The length is the latest time found in keys and events, so an event after the last key makes
    // the clip longer, from 0.5 to 0.8.
    c->AddEvent({0.8f, "Late"});
    EXPECT_FLOAT_EQ(c->length(), 0.8f);
    c->SetLength(2);
    EXPECT_FLOAT_EQ(c->length(), 2);
    EXPECT_FALSE(c->isLooping());
    // Ping-pong repeats without end, so it counts as looping just as Loop does.
    c->wrapMode = WrapMode::PingPong;
    EXPECT_TRUE(c->isLooping());
}

}  // namespace
