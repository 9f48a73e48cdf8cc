/*
 * Checks what a collider gets when it is moved through its transform alone. Slide takes a bar step
 * by step through a goal trigger and into a wall, and Hits on the bar logs the enter events. One
 * test runs that slide without and with the body from AddKinematicBody; the other counts logged
 * warnings with the development flag off and on. Gravity is zero, so the slide is the only motion.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics2d/Physics2D.h"
#include "tests/support/Driver.h"

using namespace engine;

namespace {
struct Hits : Component {
    std::vector<std::string> log;
    void OnCollisionEnter2D(const Collision2D& c) override { log.push_back("CE " + c.gameObject->name()); }
    void OnTriggerEnter2D(Collider2D* o) override { log.push_back("TE " + o->gameObject()->name()); }
};

class MovedColliders : public ::testing::Test {
protected:
    void SetUp() override {
        Physics2D::Install();
        Physics2D::ResetSettings();
        Physics2D::gravity = {0, 0};
    }
    void TearDown() override {
        Physics2D::ResetSettings();
        Application::isDevelopmentBuild = wasDev;
    }
    static GameObject* Box(const char* name, Vector2 at, bool trigger = false) {
        auto* g = GameObject::Create(name);
        g->transform()->SetPosition(at);
        auto* b = g->AddComponent<BoxCollider2D>();
        b->SetIsTrigger(trigger);
        return g;
    }
    // A bar slid by its transform into a wall and through a goal trigger.
    static void Slide(GameObject* bar) {
        // x runs from -3 to 0.9. With unit boxes the bar reaches the goal's edge at x = -1 and the
        // wall's at x = 0, so the trigger event has to come first in the log.
        for (int i = 0; i < 40; ++i) {
            bar->transform()->SetPosition({-3 + 0.1f * static_cast<float>(i), 0, 0});
            Physics2D::Simulate(0.02f);
        }
    }
    // Read when the fixture is built, before a test body sets the flag, so TearDown can put it
    // back.
    bool wasDev = Application::isDevelopmentBuild;
    testsupport::Driver driver;
};
}  // namespace

TEST_F(MovedColliders, ABarWithoutABodyTouchesNothingAndTheHelperMakesItTouch) {
    for (bool helper : {false, true}) {
        GameObject* wall = Box("wall", {1.5f, 0});
        GameObject* goal = Box("goal", {0, 0}, true);
        GameObject* bar = Box("bar", {-3, 0});
        auto* hits = bar->AddComponent<Hits>();
        if (helper) {
            Rigidbody2D* rb = Physics2D::AddKinematicBody(bar);
            ASSERT_NE(rb, nullptr);
            EXPECT_EQ(rb->bodyType(), RigidbodyType2D::Kinematic);
            EXPECT_TRUE(rb->useFullKinematicContacts);
            EXPECT_EQ(Physics2D::AddKinematicBody(bar), rb) << "kept, not doubled";
        }
        Slide(bar);
        if (helper) {
            EXPECT_EQ(hits->log, (std::vector<std::string>{"TE goal", "CE wall"}));
        } else {
            EXPECT_TRUE(hits->log.empty()) << "two colliders without a body never touch";
        }
        for (GameObject* g : {wall, goal, bar}) DestroyImmediate(g);
    }
}

TEST_F(MovedColliders, DevelopmentBuildsWarnOnceAboutAColliderMovedWithoutABody) {
    for (bool dev : {false, true}) {
        Application::isDevelopmentBuild = dev;
        std::vector<std::string> warnings;
        Log::Sink old = Log::SetSink([&](LogLevel l, const std::string& m) {
            if (l == LogLevel::Warning) warnings.push_back(m);
        });
        // Stays put, so the count of one warning also shows that a resting collider without a body
        // is not reported.
        GameObject* still = Box("still", {5, 5});
        GameObject* bar = Box("bar", {-3, 0});
        Slide(bar);
        // The sink writes to a vector local to this pass and an ASSERT below can leave the test
        // early, so the old sink goes back first.
        Log::SetSink(old);
        if (dev) {
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_NE(warnings[0].find("'bar'"), std::string::npos);
            EXPECT_NE(warnings[0].find("AddKinematicBody"), std::string::npos);
        } else {
            EXPECT_TRUE(warnings.empty());
        }
        DestroyImmediate(still);
        DestroyImmediate(bar);
    }
}
