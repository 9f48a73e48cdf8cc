/*
 * Checks the pooler's rotation, refilling, refusals and key handling, and what becomes of copies
 * when scenes change. Pools are static state found by key: a pool call fills one, and
 * GetNextGameObject then hands out its copies in turn. Copies pooled within a scene end with that
 * scene, while always-alive ones outlast it. The fixture clears the pools around each test,
 * because otherwise a pool would leak into the next one.
 */
#include "framework/pooling/ObjectPooler.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "framework/pooling/PoolerClient.h"
#include "tests/support/Driver.h"

using Orvex::ObjectPooler;
using Orvex::PoolerClient;

namespace {

class PoolerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ObjectPooler::Clear();
        engine::SceneRegistry::Register("PoolA", [](engine::Scene&) {});
        engine::SceneRegistry::Register("PoolB", [](engine::Scene&) {});
        ASSERT_TRUE(driver.LoadScene("PoolA"));
        // Created after the load, so that the template belongs to the running scene.
        coin = engine::GameObject::Create("Coin");
    }
    // Runs while the Driver member still exists, since the fixture's members are destroyed only
    // after TearDown.
    void TearDown() override { ObjectPooler::Clear(); }
    testsupport::Driver driver;
    engine::GameObject* coin = nullptr;
};

TEST_F(PoolerTest, RotatesCopiesWithoutSwitchingThemOn) {
    ObjectPooler::PoolWithinScene(coin, "Coin", 3);
    engine::GameObject* a = ObjectPooler::GetNextGameObject("Coin");
    engine::GameObject* b = ObjectPooler::GetNextGameObject("Coin");
    engine::GameObject* c = ObjectPooler::GetNextGameObject("Coin");
    EXPECT_EQ(ObjectPooler::GetNextGameObject("Coin"), a);
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    for (auto* g : {a, b, c}) {
        // Copies are handed out switched off, so the caller has to activate them.
        EXPECT_FALSE(g->activeSelf());
        EXPECT_EQ(g->transform()->parent()->gameObject()->name(), "The Pooler");
    }
    // all switched on: the rotation goes on regardless
    a->SetActive(true);
    b->SetActive(true);
    c->SetActive(true);
    // The fourth call above returned a, so b is next. A copy in use is handed out again; the pool
    // neither skips it nor grows.
    EXPECT_EQ(ObjectPooler::GetNextGameObject("Coin"), b);
}

TEST_F(PoolerTest, RefillReplacesAndDestroysOldCopies) {
    ObjectPooler::PoolWithinScene(coin, "Coin", 2);
    // A Ref turns false once its object is destroyed, which a plain pointer could not show. Raw()
    // below serves only for comparing addresses.
    engine::Ref<engine::GameObject> old = ObjectPooler::GetNextGameObject("Coin");
    ObjectPooler::PoolWithinScene(coin, "Coin", 3);
    // The frame has to pass before the old copies are gone.
    driver.Step(1);
    EXPECT_FALSE(old);
    EXPECT_EQ(ObjectPooler::PoolSize("Coin"), 3u);
    // Six calls go twice round the three new copies.
    for (int i = 0; i < 6; ++i) EXPECT_NE(ObjectPooler::GetNextGameObject("Coin"), old.Raw());
}

TEST_F(PoolerTest, WrongParametersAreRefusedAndKeepThePool) {
    ObjectPooler::PoolWithinScene(coin, "Coin", 2);
    struct Case { Orvex::PoolTemplate t; std::string name; int count; };
    // Zero and negative counts, a blank name and a missing template are all refused the same way,
    // and the pool already under the key keeps its two copies.
    for (const Case& c : {Case{coin, "Coin", 0}, Case{coin, "Coin", -1}, Case{coin, "  ", 3}, Case{nullptr, "Coin", 3}}) {
        engine::LogCapture log;
        ObjectPooler::PoolWithinScene(c.t, c.name, c.count);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "ThePooler: Wrong pooling parameters. Service denied."));
        EXPECT_EQ(ObjectPooler::PoolSize("Coin"), 2u);
    }
}

TEST_F(PoolerTest, ManyFormsUseTheShorterArrayAndIgnoreAbsentOnes) {
    // Three templates meet two names, so x and y get pools and the third template is left out.
    std::vector<Orvex::PoolTemplate> ts{coin, coin, coin};
    std::vector<std::string> names{"x", "y"};
    ObjectPooler::PoolAlwaysAlive(&ts, &names, 1);
    EXPECT_TRUE(ObjectPooler::HasPool("x"));
    EXPECT_TRUE(ObjectPooler::HasPool("y"));
    engine::LogCapture log;
    ObjectPooler::PoolAlwaysAlive(nullptr, &names, 1);
    ObjectPooler::PoolAlwaysAlive(&ts, nullptr, 1);
    EXPECT_TRUE(log.Entries().empty());
    // The cast picks the overload without names, which a bare nullptr would not identify. An
    // absent array gives an empty result and not an empty list of keys.
    EXPECT_FALSE(ObjectPooler::PoolAlwaysAlive(static_cast<const std::vector<Orvex::PoolTemplate>*>(nullptr), 1));
    auto keys = ObjectPooler::PoolWithinScene(&ts, 1);
    ASSERT_TRUE(keys);
    EXPECT_EQ(keys->size(), 3u);
}

TEST_F(PoolerTest, RandomKeysHaveSixteenAllowedCharacters) {
    std::string key = ObjectPooler::PoolWithinScene(coin, 2);
    ASSERT_EQ(key.size(), 16u);
    // The cast matters because isalnum is undefined for negative char values.
    for (char ch : key) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(ch)) || ch == '_') << key;
    EXPECT_EQ(ObjectPooler::PoolSize(key), 2u);
    // A key comes back even without a template, but no pool stands behind it. The caller learns of
    // that only when asking for a copy.
    std::string noTemplate = ObjectPooler::PoolWithinScene(Orvex::PoolTemplate{}, 2);
    EXPECT_EQ(noTemplate.size(), 16u);
    engine::LogCapture log;
    EXPECT_EQ(ObjectPooler::GetNextGameObject(noTemplate), nullptr);
    EXPECT_TRUE(log.Contains("Non-existent key passed to the ObjectPooler."));
}

TEST_F(PoolerTest, BlankAndUnknownKeysWarn) {
    struct Case { std::string key; const char* warning; };
    for (const Case& c : {Case{"", "Null key passed"}, Case{" ", "Null key passed"}, Case{"nope", "Non-existent key"}}) {
        engine::LogCapture log;
        EXPECT_EQ(ObjectPooler::GetNextGameObject(c.key), nullptr);
        ObjectPooler::DisableAll(c.key);
        // Two warnings per key: one from GetNextGameObject and one from DisableAll.
        EXPECT_EQ(log.Count(c.warning), 2u) << c.key;
    }
}

TEST_F(PoolerTest, DisableAllKeepsTheRotation) {
    ObjectPooler::PoolWithinScene(coin, "Coin", 3);
    auto* a = ObjectPooler::GetNextGameObject("Coin");
    a->SetActive(true);
    auto* b = ObjectPooler::GetNextGameObject("Coin");
    b->SetActive(true);
    ObjectPooler::DisableAll("Coin");
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    // a and b were taken, so the third copy is next. Had DisableAll reset the rotation, a would
    // come back here.
    auto* c = ObjectPooler::GetNextGameObject("Coin");
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    EXPECT_EQ(ObjectPooler::GetNextGameObject("Coin"), a);
}

TEST_F(PoolerTest, SceneLoadEndsLocalCopiesNeverHandsOutDestroyedOnes) {
    ObjectPooler::PoolWithinScene(coin, "Local", 2);
    ObjectPooler::PoolAlwaysAlive(coin, "Global", 2);
    engine::Ref<engine::Transform> oldHolder = ObjectPooler::poolerWithinSceneTransform;
    ASSERT_TRUE(driver.LoadScene("PoolB"));
    EXPECT_FALSE(oldHolder);
    EXPECT_EQ(ObjectPooler::GetNextGameObject("Local"), nullptr);
    EXPECT_NE(ObjectPooler::GetNextGameObject("Global"), nullptr);
    // a copy destroyed by its user is skipped too
    auto* g = ObjectPooler::GetNextGameObject("Global");
    // One of the two copies is now gone, so the three calls below must keep returning the other
    // one.
    engine::Destroy(g);
    driver.Step(1);
    for (int i = 0; i < 3; ++i) EXPECT_NE(ObjectPooler::GetNextGameObject("Global"), g);
    // Coin was created in PoolA, so the new scene needs a template of its own.
    engine::GameObject* other = engine::GameObject::Create("Other");
    ObjectPooler::PoolWithinScene(other, "Local", 1);
    ASSERT_TRUE(ObjectPooler::poolerWithinSceneTransform);
    EXPECT_NE(ObjectPooler::poolerWithinSceneTransform.Raw(), oldHolder.Raw());
    EXPECT_NE(ObjectPooler::GetNextGameObject("Local"), nullptr);
}

TEST_F(PoolerTest, ClientPoolsByOrder) {
    struct Case { int order; int framesBefore; };
    // An order below zero pools as soon as the build scope closes; otherwise it takes order + 1
    // frames, so order 2 is ready after the third step.
    for (const Case& c : {Case{-1, 0}, Case{0, 1}, Case{2, 3}}) {
        // Without this, the pool from the previous round would satisfy HasPool at once.
        ObjectPooler::Clear();
        engine::GameObject* host;
        PoolerClient* client;
        {
            engine::BuildScope scope;
            host = engine::GameObject::Create("Host");
            client = host->AddComponent<PoolerClient>();
            client->templ = coin;
            client->itemCount = 2;
            // Has to be set while the scope is open, because with -1 the pooling is already done
            // when the scope ends.
            client->order = c.order;
        }
        if (c.order < 0) {
            EXPECT_TRUE(ObjectPooler::HasPool("Coin"));
        }
        for (int f = 0; f < c.framesBefore; ++f) {
            EXPECT_FALSE(ObjectPooler::HasPool("Coin")) << c.order << " frame " << f;
            driver.Step(1);
        }
        EXPECT_TRUE(ObjectPooler::HasPool("Coin")) << c.order;
        // No key was given, so the client has taken the template's name.
        EXPECT_EQ(client->poolingKey, "Coin");
        // A client's copies hang under its own object and not under the shared holder.
        EXPECT_EQ(ObjectPooler::GetNextGameObject("Coin")->transform()->parent(), host->transform());
        engine::Destroy(host);
        driver.Step(1);
    }
}

}  // namespace
