// The quality level that follows the frame rate, and the orbiting camera's tilt.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "framework/quality/QualityAdaptation.h"
#include "tests/support/Driver.h"

using namespace Orvex;

namespace {

class QualityTest : public ::testing::Test {
protected:
    void SetUp() override {
        driver = std::make_unique<testsupport::Driver>();
        engine::SceneRegistry::Register("Empty", [](engine::Scene&) {});
        ASSERT_TRUE(driver->LoadScene("Empty"));
        engine::QualitySettings::SetQualityLevel(3);
    }
    void TearDown() override {
        driver.reset();
        // The quality level is static and outlives the driver, so it is put back to 3 for whatever
        // test runs next.
        engine::QualitySettings::SetQualityLevel(3);
    }
    std::unique_ptr<testsupport::Driver> driver;
};

TEST_F(QualityTest, ASteadyThirtyFramesKeepsTheLevelAndEndsAfterTheFourthCheck) {
    driver->frameSeconds = 1.0 / 30;
    auto* go = engine::GameObject::Create("Quality");
    // The Ref turns false once the component is destroyed, which is how the tests see that the
    // adaptation has ended itself.
    engine::Ref<QualityAdaptation> q(go->AddComponent<QualityAdaptation>());
    // Checks come about every 10 seconds. After 35 seconds three have passed and each raised the
    // stability by one; the further 5.5 seconds bring the fourth, at which the component goes.
    driver->StepSeconds(35);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->stability, 3);
    EXPECT_NEAR(q->currentAverageFps, 30, 0.01);
    driver->StepSeconds(5.5);
    EXPECT_FALSE(q);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 3);
}

TEST_F(QualityTest, EachCheckStepsByTheMeanAndTheBandIncludesItsEnds) {
    struct Case {
        float fps;
        int level;
        int stability;
    };
    // A mean from 25 to 40 keeps the level and raises the stability to 1. Just below, 24.9 steps
    // down from 3 to 2, and just above, 40.1 steps up to 4; both leave the stability at -1.
    const Case cases[] = {{25, 3, 1}, {40, 3, 1}, {24.9f, 2, -1}, {40.1f, 4, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fps);
        engine::QualitySettings::SetQualityLevel(3);
        // The component is used without a game object or a driver, so one call supplies the mean
        // and the next runs the check, with no waiting.
        QualityAdaptation q;
        q.UpdateCumulativeAverageFPS(c.fps);
        EXPECT_FALSE(q.AdaptQuality());
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.level);
        EXPECT_EQ(q.stability, c.stability);
        EXPECT_EQ(q.numberOfDataPoints, 0);  // a new mean starts
    }
    QualityAdaptation q;
    // The average is cumulative: the first sample gives 20, and the second gives (20 + 40) / 2 =
    // 30.
    EXPECT_FLOAT_EQ(q.UpdateCumulativeAverageFPS(20), 20);
    EXPECT_FLOAT_EQ(q.UpdateCumulativeAverageFPS(40), 30);
}

TEST_F(QualityTest, DownUpDownIsFlickeringAndStopsAtTheSecondStepDown) {
    auto* go = engine::GameObject::Create("Quality");
    engine::Ref<QualityAdaptation> q(go->AddComponent<QualityAdaptation>());
    // Each stretch of roughly 10 seconds holds one check: 20 fps steps from 3 to 2, 60 fps back to
    // 3, and 20 fps down to 2 again. The component must survive the first two and end itself at
    // the third, keeping the lower level.
    driver->frameSeconds = 1.0 / 20;
    driver->StepSeconds(10.2);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    driver->frameSeconds = 1.0 / 60;
    driver->StepSeconds(10);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 3);
    ASSERT_TRUE(q);
    driver->frameSeconds = 1.0 / 20;
    driver->StepSeconds(10.2);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    EXPECT_FALSE(q);
}

TEST_F(QualityTest, TheOrbitingCameraNeverTiltsOutsideItsRange) {
    auto* target = engine::GameObject::Create("Target");
    auto* cam = engine::GameObject::Create("Camera")->AddComponent<CameraMove>();
    cam->lookAt = target->transform();
    driver->Step(1);
    // The pointer moves 200 units further each frame, far more than the range needs, so the tilt
    // has to stop at its upper end of 10. The second loop moves back past the start to reach the
    // lower end of -50.
    for (int i = 0; i < 20; ++i) {
        driver->MouseMove({500, static_cast<float>(100 + 200 * i)});
        driver->Step(1);
        EXPECT_GE(cam->currentY, -50);
        EXPECT_LE(cam->currentY, 10);
    }
    EXPECT_FLOAT_EQ(cam->currentY, 10);
    for (int i = 20; i > -20; --i) {
        driver->MouseMove({500, static_cast<float>(100 + 200 * i)});
        driver->Step(1);
        EXPECT_GE(cam->currentY, -50);
    }
    EXPECT_FLOAT_EQ(cam->currentY, -50);
    // 5 units away from the target, looking at it
    EXPECT_NEAR((cam->transform()->position() - target->transform()->position()).magnitude(), 5, 1e-3);
}

}  // namespace
