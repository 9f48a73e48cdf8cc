// Rotations, scales, punches, shakes, jumps, paths and look-ats of transforms.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace tweentest {
namespace {

using namespace engine;

using TransformTweens = TweenTest;

// Compares rotations instead of Euler numbers, so that 350 and -10 degrees count as the same pose.
float AngleTo(Quaternion q, Vector3 euler) { return Quaternion::Angle(q, Quaternion::Euler(euler)); }

// From 350 to 10 the short way is +20 degrees. Frame 6 is a fifth of the way, 350 + 4 = 354, and
// frame 15 is half way, exactly at 0.
TEST_F(TransformTweens, RotateFastTakesTheShortWay) {
    Transform* t = NewTransform();
    t->SetLocalEulerAngles({0, 0, 350});
    DOLocalRotate(t, {0, 0, 10}, 1)->SetEase(Ease::Linear);
    float worst = 0;
    for (int f = 1; f <= 30; ++f) {
        Step(1);
        // the long way would pass 180 degrees away from 0
        worst = std::max(worst, AngleTo(t->localRotation(), {0, 0, 0}));
        if (f == 15) {
            EXPECT_LT(AngleTo(t->localRotation(), {0, 0, 0}), 0.01f);
        }
        if (f == 6) {
            EXPECT_NEAR(t->localEulerAngles().z, 354, 1e-3f);
        }
    }
    // Both ends are 10 degrees away from 0, so the short way never gets further than that. The
    // extra 0.01 is for rounding.
    EXPECT_LE(worst, 10.01f);
    EXPECT_LT(AngleTo(t->localRotation(), {0, 0, 10}), 0.01f);
}

// The half way pose is checked because the end pose cannot tell the directions apart: +270 and -90
// end alike, but are at 135 and -45 half way. Fast wraps the difference to the short side, so 10
// to 350 becomes -20 and passes 0. FastBeyond360 uses the plain difference.
TEST_F(TransformTweens, RotateModesTable) {
    const struct {
        const char* name;
        Vector3 start, to;
        RotateMode mode;
        bool relative;
        Vector3 atHalf;
    } cases[] = {
        {"fast 10 -> 350 goes back through 0", {0, 0, 10}, {0, 0, 350}, RotateMode::Fast, false, {0, 0, 0}},
        {"fast 0 -> 270 goes -90", {0, 0, 0}, {0, 0, 270}, RotateMode::Fast, false, {0, 0, -45}},
        {"beyond 360: 0 -> 360 is a full turn", {0, 0, 0}, {0, 0, 360}, RotateMode::FastBeyond360, false, {0, 0, 180}},
        {"beyond 360: 0 -> 270 goes +270", {0, 0, 0}, {0, 0, 270}, RotateMode::FastBeyond360, false, {0, 0, 135}},
        {"beyond 360 relative +360 from 90", {0, 0, 90}, {0, 0, 360}, RotateMode::FastBeyond360, true, {0, 0, 270}},
        {"world axis add 180 about y", {0, 0, 0}, {0, 180, 0}, RotateMode::WorldAxisAdd, false, {0, 90, 0}},
        {"local axis add 90 about z of a turned object", {0, 90, 0}, {0, 0, 90}, RotateMode::LocalAxisAdd, false, {0, 90, 45}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        tween::Reset();
        Transform* t = NewTransform();
        t->SetLocalEulerAngles(c.start);
        DORotate(t, c.to, 1, c.mode)->SetEase(Ease::Linear)->SetRelative(c.relative);
        Step(15);
        EXPECT_LT(AngleTo(t->rotation(), c.atHalf), 0.05f);
    }
}

// One and a half loops of 360 degrees add up to 540. The angle is read back unwrapped, so a loop
// that started over from 0 would show 180 instead.
TEST_F(TransformTweens, IncrementalTurnsAddUp) {
    Transform* t = NewTransform();
    DOLocalRotate(t, {0, 0, 360}, 1, RotateMode::FastBeyond360)
        ->SetRelative()
        ->SetEase(Ease::Linear)
        ->SetLoops(-1, LoopType::Incremental);
    Step(45);
    EXPECT_NEAR(t->localEulerAngles().z, 540, 1e-2f);
}

TEST_F(TransformTweens, RotateFrom) {
    Transform* t = NewTransform();
    DOLocalRotate(t, {0, 0, 90}, 1)->From()->SetEase(Ease::Linear);
    // From puts the given rotation on the transform at once, before any frame has run. The
    // rotation it had before becomes the end.
    EXPECT_LT(AngleTo(t->localRotation(), {0, 0, 90}), 0.01f);
    Step(30);
    EXPECT_LT(AngleTo(t->localRotation(), {0, 0, 0}), 0.01f);
}

TEST_F(TransformTweens, LookAtEndsFacingThePoint) {
    Transform* t = NewTransform();
    t->SetPosition({1, 0, 0});
    DOLookAt(t, {1, 0, 5}, 0.5f);
    Step(15);
    EXPECT_LT(Vector3::Angle(t->forward(), {0, 0, 1}), 0.01f);
    // The direction to the point is (5, 3, 0). With the constraint its height is dropped, which
    // leaves (5, 0, 0) and so a forward of +x.
    DOLookAt(t, {6, 3, 0}, 0.5f, AxisConstraint::Y);  // turns about y only
    Step(15);
    EXPECT_LT(Vector3::Angle(t->forward(), {1, 0, 0}), 0.01f);
}

TEST_F(TransformTweens, ScalesTable) {
    Transform* t = NewTransform();
    DOScale(t, 2, 0.5f);
    Step(15);
    EXPECT_EQ(t->localScale(), Vector3(2, 2, 2));
    DOScale(t, Vector3(1, 3, 1), 0.5f);
    Step(15);
    EXPECT_EQ(t->localScale(), Vector3(1, 3, 1));
    // Two tweens write the same scale in the same frames. Each may change only its own axis, or
    // the later one would undo the earlier. The z of 1 comes from the tween before.
    DOScaleX(t, 4, 0.5f);
    DOScaleY(t, 5, 0.5f);
    Step(15);
    EXPECT_EQ(t->localScale(), Vector3(4, 5, 1));
}

TEST_F(TransformTweens, LocalMovesFollowTheParent) {
    Transform* parent = NewTransform("parent");
    parent->SetPosition({10, 0, 0});
    Transform* child = GameObject::Create("child", parent)->transform();
    DOLocalMove(child, {1, 2, 3}, 0.5f);
    // The delay ends just as the first move does, so this one reads its start there and leaves x
    // and y at 1 and 2.
    DOLocalMoveZ(child, 4, 0.5f)->SetDelay(0.5f);
    Step(15);
    EXPECT_EQ(child->position(), Vector3(11, 2, 3));
    Step(15);
    EXPECT_EQ(child->localPosition(), Vector3(1, 2, 4));
    // This move is in world space, while the parent stays at (10, 0, 0).
    DOMoveY(child, -1, 0.5f);
    Step(15);
    EXPECT_EQ(child->position(), Vector3(11, -1, 4));
}

// Snapping applies to each value written and not only to the last: at frame 4 the unsnapped x
// would be 1.333.
TEST_F(TransformTweens, SnappingRoundsEveryStep) {
    Transform* t = NewTransform();
    DOMoveX(t, 10, 1, true)->SetEase(Ease::Linear);
    for (int f = 0; f < 30; ++f) {
        Step(1);
        EXPECT_EQ(t->position().x, std::round(t->position().x));
    }
    EXPECT_EQ(t->position().x, 10);
}

// Records the local position after each frame of one shake. The seed must be set before the shake
// is created, and nothing else may draw random numbers during the run, or two runs with one seed
// would differ. The callers ask for 15 frames, the full 0.5 s, so that no shake is left over when
// the next run resets the position.
std::vector<Vector3> RunShake(testsupport::Driver& driver, Transform* t, uint32_t seed, int frames) {
    t->SetLocalPosition({1, 2, 3});
    Random::InitState(seed);
    DOShakePosition(t, 0.5f, 1, 10, 90);
    std::vector<Vector3> path;
    for (int f = 0; f < frames; ++f) {
        driver.Step(1);
        path.push_back(t->localPosition());
    }
    return path;
}

TEST_F(TransformTweens, ShakeIsReproducibleWithASeedAndEndsAtTheStart) {
    Transform* t = NewTransform();
    std::vector<Vector3> first = RunShake(driver, t, 7, 15);
    std::vector<Vector3> again = RunShake(driver, t, 7, 15);
    std::vector<Vector3> other = RunShake(driver, t, 8, 15);
    ASSERT_EQ(first.size(), again.size());
    bool moved = false, differs = false;
    for (size_t i = 0; i < first.size(); ++i) {
        // Compared exactly, because the same seed has to give the same numbers and not just
        // similar ones.
        EXPECT_EQ(first[i].x, again[i].x);
        EXPECT_EQ(first[i].y, again[i].y);
        EXPECT_EQ(first[i].z, 3);  // a number strength shakes x and y only
        moved = moved || Vector3::Distance(first[i], {1, 2, 3}) > 0.1f;
        differs = differs || first[i] != other[i];
        // The strength of 1 limits how far the position may stray from the start, with a little
        // room for rounding.
        EXPECT_LE(Vector3::Distance(first[i], {1, 2, 3}), 1.0001f);
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(differs);
    EXPECT_EQ(first.back().x, 1);
    EXPECT_EQ(first.back().y, 2);
}

TEST_F(TransformTweens, ShakesOfEveryKindEndOnTheStart) {
    const struct {
        const char* name;
        int kind;  // 0 position vector, 1 rotation, 2 scale, 3 punch position, 4 punch scale, 5 punch rotation
    } cases[] = {{"position x only", 0}, {"rotation", 1}, {"scale", 2}, {"punch position", 3}, {"punch scale", 4}, {"punch rotation", 5}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        tween::Reset();
        Transform* t = NewTransform();
        t->SetLocalPosition({1, 1, 1});
        t->SetLocalEulerAngles({0, 0, 30});
        t->SetLocalScale({2, 2, 2});
        float maxOff = 0;
        // Adds up the distance of position, angles and scale from their starting values, so one
        // check serves all six kinds. A tween that disturbed a property it does not own would show
        // up here too.
        auto offset = [&] {
            return Vector3::Distance(t->localPosition(), {1, 1, 1}) + Vector3::Distance(t->localEulerAngles(), {0, 0, 30}) +
                   Vector3::Distance(t->localScale(), {2, 2, 2});
        };
        switch (c.kind) {
            case 0: DOShakePosition(t, 0.6f, Vector3(0.5f, 0, 0), 20, 0); break;
            case 1: DOShakeRotation(t, 0.6f, 20); break;
            case 2: DOShakeScale(t, 0.6f, 0.5f); break;
            case 3: DOPunchPosition(t, {0, 1, 0}, 0.6f); break;
            case 4: DOPunchScale(t, {1, 1, 1}, 0.6f); break;
            case 5: DOPunchRotation(t, {0, 0, 45}, 0.6f); break;
        }
        // 18 frames are the whole 0.6 s, so the offset after the loop is that of a finished tween.
        for (int f = 0; f < 18; ++f) {
            Step(1);
            maxOff = std::max(maxOff, offset());
            // The strength of this shake has only an x part, so y has to stay exactly where it
            // was.
            if (c.kind == 0) {
                EXPECT_EQ(t->localPosition().y, 1);
            }
        }
        // Without this check a tween that never moves anything would pass the one below.
        EXPECT_GT(maxOff, 0.1f);
        EXPECT_LT(offset(), 1e-3f);
    }
}

// Each hop follows height * 4 * u * (1 - u), where u is the fraction of that hop. With two hops in
// 30 frames, frame 8 is at u = 8/15, so y is 2 * 4 * 8/15 * 7/15 = 1.99. x moves evenly over the
// whole jump, here to 4 * 8/30 = 1.067.
TEST_F(TransformTweens, JumpArcs) {
    const struct {
        int jumps;
        int frame;
        Vector3 expected;
    } cases[] = {
        {1, 15, {2, 2, 0}},    // half way along, at the top of the one hop
        {1, 30, {4, 0, 0}},
        {2, 8, {16 / 15.f, 2 * 4 * (8 / 15.f) * (7 / 15.f), 0}},
        {2, 15, {2, 0, 0}},    // between the two hops
        {0, 15, {2, 2, 0}},    // counts as one
    };
    for (auto& c : cases) {
        // Packs both numbers into one label: 208 means two jumps at frame 8.
        SCOPED_TRACE(c.jumps * 100 + c.frame);
        tween::Reset();
        Transform* t = NewTransform();
        DOJump(t, {4, 0, 0}, 2, c.jumps, 1)->SetEase(Ease::Linear);
        Step(c.frame);
        EXPECT_NEAR(t->position().x, c.expected.x, 1e-3f);
        EXPECT_NEAR(t->position().y, c.expected.y, 1e-3f);
    }
}

// The current position is the first point of the path, so it has two legs of length 1. At 2 units
// a second, frame 6 is 0.4 along the first leg, frame 15 is at the corner and frame 21 is 0.4 up
// the second.
TEST_F(TransformTweens, LinearPathRunsAtConstantSpeed) {
    Transform* t = NewTransform();
    DOPath(t, {{1, 0, 0}, {1, 1, 0}}, 1)->SetEase(Ease::Linear);
    Step(6);
    EXPECT_NEAR(Vector3::Distance(t->position(), {0.4f, 0, 0}), 0, 1e-3f);
    Step(9);
    EXPECT_NEAR(Vector3::Distance(t->position(), {1, 0, 0}), 0, 1e-3f);
    Step(6);
    EXPECT_NEAR(Vector3::Distance(t->position(), {1, 0.4f, 0}), 0, 1e-3f);
    Step(9);
    EXPECT_EQ(t->position(), Vector3(1, 1, 0));
}

TEST_F(TransformTweens, CatmullRomPathCurvesThroughItsPoints) {
    Transform* t = NewTransform();
    t->SetLocalPosition({0, 0, 5});
    DOLocalPath(t, {{2, 2, 0}, {4, 0, 0}}, 1, PathType::CatmullRom, PathMode::TopDown2D, 10)
        ->SetEase(Ease::Linear)
        ->SetRelative();
    // The frames only sample the curve, in steps of about 0.2, so the nearest sample need not hit
    // the middle point exactly. The bounds on the height leave room for a slight bulge above 2.
    float nearest = 1e9f, highest = 0;
    for (int f = 0; f < 30; ++f) {
        Step(1);
        nearest = std::min(nearest, Vector3::Distance(t->localPosition(), {2, 2, 5}));
        highest = std::max(highest, t->localPosition().y);
        // The relative points are added to the start at z = 5, and their own z is 0, so the whole
        // curve stays in that plane.
        EXPECT_EQ(t->localPosition().z, 5);
    }
    EXPECT_LT(nearest, 0.15f);
    EXPECT_GT(highest, 1.9f);
    EXPECT_LT(highest, 2.3f);
    EXPECT_EQ(t->localPosition(), Vector3(4, 0, 5));
}

TEST_F(TransformTweens, PathWithRestartLoopsReturnsToItsStart) {
    Transform* t = NewTransform();
    int updates = 0;
    TweenPtr tw = DOPath(t, {{2, 0, 0}}, 1)->SetEase(Ease::Linear)->SetLoops(-1)->OnUpdate([&updates] { ++updates; });
    // 36 frames are 1.2 s. The second loop is 0.2 s old and has begun again at 0, which gives 2 *
    // 0.2 = 0.4.
    Step(36);
    EXPECT_NEAR(t->position().x, 0.4f, 1e-3f);
    tw->Pause();
    Step(10);
    EXPECT_NEAR(t->position().x, 0.4f, 1e-3f);
    tw->Play();
    Step(1);
    // The ten paused frames must not call OnUpdate: 36 before the pause and one after it make 37.
    EXPECT_EQ(updates, 37);
}

}  // namespace
}  // namespace tweentest
