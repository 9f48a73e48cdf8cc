// What the sports duels share: the pointers a bat or mallet follows (every touch in order, the
// mouse only with no touch and only while its button is held) and the plain world rectangle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "games/sports/common/SportsScene.h"
#include "tests/support/Driver.h"

namespace {

// Runs the shared sports helpers on a scripted Driver and reads back what they produced: pointer
// positions, sprite bounds and colliders. Pointers() gathers the positions ForEachPointer hands to
// its callback, in call order, so a test can check how many there are and which comes first. Input
// given to the Driver is looked at after a Step. The block and goal tests compare world sizes and
// places with the numbers passed in.
std::vector<engine::Vector2> Pointers() {
    std::vector<engine::Vector2> out;
    MultiplayerGames::Sports::ForEachPointer([&out](engine::Vector2 p) { out.push_back(p); });
    return out;
}

TEST(SportsCommonTest, PointersAreTheTouchesElseTheHeldMouse) {
    testsupport::Driver driver;
    driver.MouseMove({100, 200});
    driver.Step(1);
    EXPECT_TRUE(Pointers().empty()) << "a mouse not held moves nothing";
    // The return value is a second answer beside the callback: false here with no pointer, true
    // further down with two touches.
    EXPECT_FALSE(MultiplayerGames::Sports::ForEachPointer([](engine::Vector2) {})) << "and there was no pointer";
    driver.MouseButton(0, true);
    driver.Step(1);
    ASSERT_EQ(Pointers().size(), 1u);
    EXPECT_FLOAT_EQ(Pointers()[0].x, 100);
    EXPECT_FLOAT_EQ(Pointers()[0].y, 200);
    driver.MouseButton(0, false);
    driver.TouchDown(1, {10, 20});
    driver.TouchDown(2, {30, 40});
    driver.Step(1);
    // One pass is kept, so the count and both entries come from the same call; touch 1 went down
    // first and its x of 10 must come first.
    const std::vector<engine::Vector2> touches = Pointers();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_TRUE(MultiplayerGames::Sports::ForEachPointer([](engine::Vector2) {}));
    EXPECT_FLOAT_EQ(touches[0].x, 10);
    EXPECT_FLOAT_EQ(touches[1].x, 30);
}

TEST(SportsCommonTest, ABlockIsARectangleOfItsSizeWhereItWasPut) {
    testsupport::Driver driver;
    engine::GameObject* parent = engine::GameObject::Create("Table");
    engine::GameObject* b = MultiplayerGames::Sports::Block("Cushion", parent->transform(), {1, 2, 0}, {4, 0.5f},
                                                           engine::Color(0, 0.5f, 0, 1), 3, "Sports/Cushion");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->transform()->parent(), parent->transform());
    EXPECT_FLOAT_EQ(b->transform()->position().x, 1);
    EXPECT_FLOAT_EQ(b->transform()->position().y, 2);
    auto* sr = b->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sr, nullptr);
    EXPECT_EQ(sr->sortingOrder, 3);
    ASSERT_NE(sr->sprite, nullptr);
    const engine::Vector3 size = sr->sprite->bounds().size();
    // The size is compared with some slack: a width from 3.95 to 4.05 passes.
    EXPECT_NEAR(size.x, 4, 0.05);
    EXPECT_NEAR(size.y, 0.5, 0.05);
}

TEST(SportsCommonTest, ALongThinLineKeepsItsWholeLength) {
    testsupport::Driver driver;
    // Two lines are long in x and one in y, so both axes get to be the long one; the first is 200
    // times as long as it is thick.
    const engine::Vector2 sizes[] = {{12, 0.06f}, {4.4f, 0.05f}, {0.05f, 6}};
    for (const engine::Vector2 s : sizes) {
        // The picture's name carries the size, so the three lines do not share one: the first is
        // called Sports/Line12.000000x0.060000.
        engine::GameObject* b = MultiplayerGames::Sports::Block("Line", nullptr, {}, s, engine::Color::white(), 1,
                                                               "Sports/Line" + std::to_string(s.x) + "x" + std::to_string(s.y));
        const engine::Vector3 size = b->GetComponent<engine::SpriteRenderer>()->sprite->bounds().size();
        // The slack goes by axis, not by which side is long: 12 x 0.06 may be off by 0.24 and
        // 0.006, while 0.05 x 6 may be off by 0.001 and 0.6.
        EXPECT_NEAR(size.x, s.x, s.x * 0.02f) << s.x << " x " << s.y;
        EXPECT_NEAR(size.y, s.y, s.y * 0.1f) << s.x << " x " << s.y;
    }
}

TEST(SportsCommonTest, AGoalEndIsAMouthInTheEndWallWithAWalledSlotAndItsTrigger) {
    testsupport::Driver driver;
    engine::GameObject* field = engine::GameObject::Create("Field");
    const MultiplayerGames::Sports::GoalEndSpec spec{.halfWidth = 2, .halfHeight = 3, .wallThickness = 0.2f, .goalHalfWidth = 0.5f,
                                                     .slotDepth = 0.4f, .wallBounce = 0.8f, .wallColor = engine::Color::white(),
                                                     .slotColor = engine::Color::black(), .wallOrder = 2, .slotOrder = 1,
                                                     .picturePrefix = "Sports/"};
    engine::GameObject* goal = MultiplayerGames::Sports::GoalEnd(field->transform(), true, "TopGoal", spec);
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->name(), "TopGoal");
    EXPECT_TRUE(goal->CompareTag("Goal"));
    // The field's edge is at 3 and the goal sits 0.2 beyond it, which is half the slot's depth of
    // 0.4.
    EXPECT_FLOAT_EQ(goal->transform()->position().y, 3.2f);
    auto* trigger = goal->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(trigger, nullptr);
    // A trigger reports what enters it without pushing it back, so the ball can run on into the
    // slot.
    EXPECT_TRUE(trigger->isTrigger());
    // the end wall bounces, the slot's walls keep what went in
    struct Piece {
        const char* name;
        float bounce;
    };
    for (const Piece& p : {Piece{"TopWallLeft", 0.8f}, Piece{"TopWallRight", 0.8f}, Piece{"TopSlotLeft", 0}, Piece{"TopSlotRight", 0},
                           Piece{"TopSlotBack", 0}}) {
        engine::GameObject* go = engine::GameObject::Find(p.name);
        ASSERT_NE(go, nullptr) << p.name;
        auto* box = go->GetComponent<engine::BoxCollider2D>();
        ASSERT_NE(box, nullptr) << p.name;
        EXPECT_FLOAT_EQ(box->bounciness(), p.bounce) << p.name;
    }
    // the mouth between the end walls is the goal's width
    const float left = engine::GameObject::Find("TopWallLeft")->transform()->position().x +
                       engine::GameObject::Find("TopWallLeft")->GetComponent<engine::BoxCollider2D>()->size().x / 2;
    // The left wall's inner edge is its centre plus half its width: a piece centred at -1.25 and
    // 1.5 wide would end at -0.5, the goal's half width left of the middle.
    EXPECT_NEAR(left, -0.5f, 1e-4f);
}

}  // namespace
