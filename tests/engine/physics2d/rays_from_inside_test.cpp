#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Physics2D.h"
#include "tests/support/Driver.h"

using namespace engine;

// Rays that start inside a collider skip it; the games that cast from inside one rely on it.
namespace {
class RaysFromInside : public ::testing::Test {
protected:
    void SetUp() override {
        Physics2D::Install();
        Physics2D::ResetSettings();
        LayerMask::SetLayerName(8, "Hint");
        LayerMask::SetLayerName(9, "Characters");
    }
    void TearDown() override {
        Physics2D::ResetSettings();
        LayerMask::ResetNames();
    }
    static GameObject* Circle(const char* name, Vector2 at, float r, int layer) {
        auto* g = GameObject::Create(name);
        g->transform()->SetPosition(at);
        g->SetLayer(layer);
        g->AddComponent<CircleCollider2D>()->SetRadius(r);
        return g;
    }
    testsupport::Driver driver;
};
}  // namespace

// The aim line from the cue ball's centre to the first hint collider.
TEST_F(RaysFromInside, AimRayFromTheCueBallCentreFindsTheRailBehindIt) {
    int hint = LayerMask::NameToLayer("Hint");
    // the cue ball itself on the hint layer too: the ray starts inside it and must pass it
    GameObject* cue = Circle("cue", {0, 0}, 0.3f, hint);
    cue->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    auto* rail = GameObject::Create("rail");
    rail->SetLayer(hint);
    rail->transform()->SetPosition({0, 4});
    rail->AddComponent<BoxCollider2D>()->SetSize({10, 0.5f});
    Circle("other ball", {0, 2}, 0.3f, 0);  // not on the layer
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {0, 1}, Mathf::Infinity, LayerMask::GetMask({"Hint"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject(), rail);
    EXPECT_NEAR(hit.distance, 3.75f, 1e-3f);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, -1}, Mathf::Infinity, LayerMask::GetMask({"Hint"})));
}

// The next pad along a jump: every hit on the characters' layer, from a frog on its pad.
TEST_F(RaysFromInside, JumpRayFromAPadCollectsThePadsAheadOnly) {
    int characters = LayerMask::NameToLayer("Characters");
    Circle("pad0", {0, 0}, 1, characters);
    GameObject* pad1 = Circle("pad1", {4, 0}, 1, characters);
    GameObject* pad2 = Circle("pad2", {9, 0}, 1, characters);
    Circle("behind", {-4, 0}, 1, characters);
    Circle("elsewhere", {6, 0}, 1, 0);
    auto hits = Physics2D::RaycastAll({0.3f, 0}, {1, 0}, 2147483648.f, LayerMask::GetMask({"Characters"}));
    std::vector<GameObject*> got;
    for (const RaycastHit2D& h : hits) got.push_back(h.collider->gameObject());
    EXPECT_EQ(got, (std::vector<GameObject*>{pad1, pad2})) << "the pad it starts on is not among them";
}
