// The 3D walking prototype in a small scene: a camera, a wall and the walker.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics3d/CharacterController.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "framework/quality/QualityAdaptation.h"
#include "games/arcade/common/PlayerMove.h"
#include "tests/support/Driver.h"

using namespace BriskoGames;

namespace {

class PlayerMoveTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Physics::Install();
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>()->orthographic = false;
        // a wall across the way ahead of the walker (the camera looks along -z at it)
        engine::GameObject* wall = engine::GameObject::Create("Wall");
        wall->transform()->SetPosition({0, 0, -4});
        wall->AddComponent<engine::BoxCollider>()->SetSize({20, 4, 1});
        walker = engine::GameObject::Create("Walker");
        controller = walker->AddComponent<engine::CharacterController>();
        move = walker->AddComponent<PlayerMove>();
        move->Speed = 4;
        driver.Step(1);
    }
    engine::Vector3 Flat(engine::Vector3 v) { return engine::Vector3{v.x, 0, v.z}.normalized(); }

    testsupport::Driver driver;
    engine::GameObject* walker = nullptr;
    engine::CharacterController* controller = nullptr;
    PlayerMove* move = nullptr;
};

TEST_F(PlayerMoveTest, WalksRelativeToTheCameraAndTurnsOnlyWhileWalking) {
    ASSERT_TRUE(move->Cam);
    ASSERT_TRUE(move->Controller);
    auto* orbit = move->Cam->gameObject()->GetComponent<Orvex::CameraMove>();
    ASSERT_NE(orbit, nullptr);
    EXPECT_EQ(orbit->lookAt.get(), walker->transform());

    // standing still, a mouse sweep turns the camera but not the walker
    driver.MouseMove({500, 900});
    driver.Step(1);
    driver.MouseMove({560, 900});
    driver.Step(5);
    EXPECT_NEAR(engine::Quaternion::Angle(walker->transform()->rotation(), engine::Quaternion::identity()), 0, 1e-3f);

    // right: along the camera's right, on the ground
    const engine::Vector3 right = Flat(move->Cam->right());
    const engine::Vector3 from = walker->transform()->position();
    driver.KeyDown(engine::KeyCode::D);
    driver.StepSeconds(0.5);
    driver.KeyUp(engine::KeyCode::D);
    driver.Step(1);
    const engine::Vector3 moved = walker->transform()->position() - from;
    EXPECT_NEAR(moved.y, 0, 1e-4f);
    EXPECT_GT(engine::Vector3::Dot(moved.normalized(), right), 0.95f);
    EXPECT_NEAR(moved.magnitude(), 2, 0.3f);
    // it turned towards the camera's heading while it walked
    const engine::Quaternion cam = move->Cam->rotation();
    const engine::Quaternion heading = engine::Quaternion::Normalize({0, cam.y, 0, cam.w});
    const engine::Quaternion turned = walker->transform()->rotation();
    EXPECT_LT(engine::Quaternion::Angle(turned, heading), engine::Quaternion::Angle(engine::Quaternion::identity(), heading));
    driver.Step(10);
    EXPECT_NEAR(engine::Quaternion::Angle(walker->transform()->rotation(), turned), 0, 1e-3f) << "standing: no turn";
}

TEST_F(PlayerMoveTest, TheCapsuleStopsAtAWallAndSlidesAlongIt) {
    // straight at the wall: it stops short of it
    controller->Move({0, 0, -10});
    const float stop = walker->transform()->position().z;
    EXPECT_NEAR(stop, -4 + 0.5f + controller->radius, 0.05f);
    EXPECT_TRUE(controller->collisionFlags() & engine::CharacterController::Sides);
    // slanting into it: the part along the wall goes on
    controller->Move({3, 0, -3});
    EXPECT_NEAR(walker->transform()->position().z, stop, 0.05f);
    EXPECT_NEAR(walker->transform()->position().x, 3, 0.05f);
    // away from it: free
    const float slid = walker->transform()->position().z;
    controller->Move({0, 0, 2});
    EXPECT_EQ(controller->collisionFlags(), engine::CharacterController::None);
    EXPECT_NEAR(walker->transform()->position().z, slid + 2, 1e-4f);
}

}  // namespace
