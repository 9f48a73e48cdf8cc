/*
 * Checks when objects wake, start, update, go inactive and die, and how scene loads, lookups,
 * cloning and parenting behave around that. Probes append their hook calls to one shared event
 * list, and the scene listeners of one test write to the same list, so order can be compared
 * across objects and scenes. Tests build objects, let the driver run frames and then read the list
 * or a component's counters. Loads and destruction are only requested by their calls and take
 * effect while a frame runs, so a step has to come between the request and the check.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "tests/support/Driver.h"

using namespace engine;

namespace {
// One list for all probes, since separate lists could not show how the events of two objects
// interleave.
std::vector<std::string> g_events;

// The tag is read when a hook fires, not when the probe is added. A hook that ran inside
// AddComponent would therefore log an empty tag, which is how the tests notice a wake that comes
// too early.
struct Probe : Component {
    std::string tag;
    int starts = 0, enables = 0, disables = 0;
    void Awake() override { g_events.push_back("Awake " + tag); }
    void OnEnable() override { ++enables; g_events.push_back("OnEnable " + tag); }
    void Start() override { ++starts; g_events.push_back("Start " + tag); }
    void Update() override { g_events.push_back("Update " + tag); }
    void OnDisable() override { ++disables; g_events.push_back("OnDisable " + tag); }
    void OnDestroy() override { g_events.push_back("OnDestroy " + tag); }
};

// Throws in each of its updates, so a test over several frames also shows that the error does not
// stop later frames.
struct Thrower : Component {
    void Update() override { throw std::runtime_error("boom"); }
};

struct Counter : Component {
    int updates = 0;
    void Update() override { ++updates; }
};
}  // namespace

class Lifecycle : public ::testing::Test {
protected:
    // The driver member is built before SetUp runs, so anything logged during its construction is
    // dropped here as well.
    void SetUp() override { g_events.clear(); }
    testsupport::Driver driver;
};

TEST_F(Lifecycle, StartRunsAfterEveryAwakeOfTheSameBuild) {
    SceneRegistry::Register("TwoObjects", [](Scene&) {
        auto* a = GameObject::Create("a")->AddComponent<Probe>();
        a->tag = "a";  // set after AddComponent: Awake must not have run yet
        auto* b = GameObject::Create("b")->AddComponent<Probe>();
        b->tag = "b";
    });
    ASSERT_TRUE(driver.LoadScene("TwoObjects"));
    // Awake and OnEnable come as a pair for each object in creation order. Start waits until both
    // pairs are done, and the first updates follow in the same frame, after both Starts.
    std::vector<std::string> expected = {"Awake a", "OnEnable a", "Awake b", "OnEnable b", "Start a", "Start b", "Update a", "Update b"};
    EXPECT_EQ(g_events, expected);
}

TEST_F(Lifecycle, InactiveObjectWakesOnFirstActivationAndStartsOnce) {
    auto* go = GameObject::Create("pooled");
    // Switched off before the probe is added, so the probe has never been on an active object and
    // even Awake must wait.
    go->SetActive(false);
    auto* p = go->AddComponent<Probe>();
    p->tag = "p";
    driver.Step(2);
    EXPECT_TRUE(g_events.empty());
    // Three rounds as a pool would do them: enable and disable count each round, while Awake and
    // Start happen in the first round only.
    for (int i = 0; i < 3; ++i) {
        go->SetActive(true);
        driver.Step(1);
        go->SetActive(false);
        driver.Step(1);
    }
    EXPECT_EQ(p->starts, 1);
    EXPECT_EQ(p->enables, 3);
    EXPECT_EQ(p->disables, 3);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "Awake p"), 1);
}

TEST_F(Lifecycle, DestroyTakesEffectAtEndOfFrameAndHandlesTestFalse) {
    auto* go = GameObject::Create("victim");
    auto* c = go->AddComponent<Counter>();
    Ref<GameObject> ref(go);
    // The component gets its own handle because it dies with its object, and both handles have to
    // notice.
    Ref<Counter> cref(c);
    driver.Step(1);
    Destroy(go);
    EXPECT_TRUE(ref) << "destruction waits for the end of the frame";
    // The frame that runs here carries out the destruction at its end.
    driver.Step(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(cref);
    EXPECT_EQ(cref.get(), nullptr);
    // Going through a dead handle throws and does not reach the component's old memory; get() is
    // the way to ask without an exception.
    EXPECT_THROW(cref->updates++, MissingReferenceError);
    EXPECT_EQ(GameObject::Find("victim"), nullptr);
}

TEST_F(Lifecycle, DelayedDestroyAndChildrenGoWithTheParent) {
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child", parent->transform());
    // Only the child's handle is watched: the child was never passed to Destroy, so its end shows
    // that the parent took it along.
    Ref<GameObject> cref(child);
    Destroy(parent, 1.0f);
    driver.StepSeconds(0.5);
    EXPECT_TRUE(cref);
    // 0.5 + 0.6 = 1.1 s, just past the delay of one second.
    driver.StepSeconds(0.6);
    EXPECT_FALSE(cref);
}

TEST_F(Lifecycle, ExceptionInUpdateIsLoggedAndOthersGoOn) {
    LogCapture log;
    // Created before the counter so that it updates first; were the exception to end the pass, the
    // counter would stay at 0.
    GameObject::Create("t")->AddComponent<Thrower>();
    auto* c = GameObject::Create("c")->AddComponent<Counter>();
    driver.Step(3);
    EXPECT_EQ(c->updates, 3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
}

// The passes call only the hooks a component's type overrides: an override inherited from a
// base class counts, and one added at run time to an object that had none (or put back after
// its last one went) joins the passes.
TEST_F(Lifecycle, FramePassesFindInheritedAndLateAddedHooks) {
    struct AllHooks : Component {
        int fixed = 0, updates = 0, lates = 0;
        void FixedUpdate() override { ++fixed; }
        void Update() override { ++updates; }
        void LateUpdate() override { ++lates; }
    };
    // Declares no hook itself, so a check that looked only at the most derived class would miss
    // all three.
    struct Inherits : AllHooks {};
    auto* g = GameObject::Create("bare");
    // These frames run while the object has no hooks, so the component added next joins an object
    // the passes have already gone by.
    driver.Step(2);
    auto* first = g->AddComponent<Inherits>();
    driver.Step(3);
    EXPECT_EQ(first->updates, 3);
    EXPECT_EQ(first->lates, 3);
    // FixedUpdate follows its own time step and may run more than once in a frame, hence a lower
    // bound where the others have an exact count.
    EXPECT_GE(first->fixed, 3);
    // Removes the object's last component with hooks at once; the frame after it runs with none
    // before Counter is added.
    DestroyImmediate(first);
    driver.Step(1);
    auto* again = g->AddComponent<Counter>();
    driver.Step(2);
    EXPECT_EQ(again->updates, 2);
}

TEST_F(Lifecycle, SceneUnloadedFiresBeforeTheNewSceneStarts) {
    // The tag can be set after AddComponent because nothing wakes until the scene's build function
    // has returned.
    SceneRegistry::Register("First", [](Scene&) { GameObject::Create("old")->AddComponent<Probe>()->tag = "old"; });
    SceneRegistry::Register("Second", [](Scene&) { GameObject::Create("new")->AddComponent<Probe>()->tag = "new"; });
    int id = SceneManager::AddSceneUnloaded([](Scene& s) { g_events.push_back("Unloaded " + s.name()); });
    int id2 = SceneManager::AddSceneLoaded([](Scene& s, LoadSceneMode) { g_events.push_back("Loaded " + s.name()); });
    ASSERT_TRUE(driver.LoadScene("First"));
    // Drops what the first load logged, so the positions below concern only the switch from First
    // to Second.
    g_events.clear();
    // Only asks for the load; the steps below carry it out.
    SceneManager::LoadScene("Second");
    driver.Step(2);
    // Listeners are registered statically and would go on writing to the event list in later
    // tests.
    SceneManager::RemoveListener(id);
    SceneManager::RemoveListener(id2);
    // An event that is not in the list gets the position size(), beyond all real ones, so a
    // comparison with the absent event on its left fails.
    auto pos = [&](const std::string& e) { return std::find(g_events.begin(), g_events.end(), e) - g_events.begin(); };
    EXPECT_LT(pos("OnDestroy old"), pos("Unloaded First"));
    EXPECT_LT(pos("Unloaded First"), pos("Awake new"));
    EXPECT_LT(pos("Awake new"), pos("Loaded Second"));
    EXPECT_LT(pos("Loaded Second"), pos("Start new"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
}

TEST_F(Lifecycle, KeptObjectsSurviveSceneLoads) {
    SceneRegistry::Register("Empty", [](Scene&) {});
    auto* kept = GameObject::Create("kept");
    DontDestroyOnLoad(kept);
    auto* gone = GameObject::Create("gone");
    Ref<GameObject> k(kept), g(gone);
    SceneManager::LoadScene("Empty");
    driver.Step(1);
    EXPECT_TRUE(k);
    EXPECT_FALSE(g);
}

TEST_F(Lifecycle, UnknownSceneAndTemplateAreReportedClearly) {
    LogCapture log;
    SceneManager::LoadScene("NoSuchScene");
    // A refused load must leave nothing pending, or later frames would try to switch to a scene
    // that does not exist.
    EXPECT_FALSE(SceneManager::HasPending());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'NoSuchScene' couldn't be loaded"));
    EXPECT_EQ(Instantiate("No/Such/Template"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'No/Such/Template' could not be found"));
}

TEST_F(Lifecycle, LookupsFollowHierarchyOrder) {
    auto* root = GameObject::Create("root");
    auto* a = GameObject::Create("a", root->transform());
    auto* a1 = GameObject::Create("a1", a->transform());
    auto* b = GameObject::Create("b", root->transform());
    a1->SetTag("Player");
    b->SetTag("Player");
    auto* ca = a1->AddComponent<Counter>();
    b->AddComponent<Counter>();
    EXPECT_EQ(root->GetComponentInChildren<Counter>(), ca);  // depth-first pre-order
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player"), (std::vector<GameObject*>{a1, b}));
    // The path from GameObject::Find starts with the root object's name, while Transform::Find
    // starts below the transform it is called on.
    EXPECT_EQ(GameObject::Find("root/a/a1"), a1);
    EXPECT_EQ(root->transform()->Find("a/a1"), a1->transform());
    // a1 itself stays switched on but lies under an inactive parent. The search passes over it and
    // finds b's counter, unless it is told to include inactive objects.
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Counter>(), b->GetComponent<Counter>());
    EXPECT_EQ(root->GetComponentInChildren<Counter>(true), ca);
    EXPECT_EQ(root->tag(), "Untagged");
}

TEST_F(Lifecycle, CloneCopiesComponentsAndNamesTheCopy) {
    auto* orig = GameObject::Create("Piece");
    orig->AddComponent<Probe>()->tag = "x";
    GameObject::Create("Child", orig->transform());
    orig->transform()->SetPosition({1, 2, 3});
    GameObject* copy = Instantiate(orig);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Piece(Clone)");
    ASSERT_NE(copy->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Probe>()->tag, "x");
    // The tag is copied but the component is not shared, so a change to the copy leaves the
    // original alone.
    EXPECT_NE(copy->GetComponent<Probe>(), orig->GetComponent<Probe>());
    EXPECT_EQ(copy->transform()->childCount(), 1);
    EXPECT_EQ(copy->transform()->position(), Vector3(1, 2, 3));
    EXPECT_NE(copy->GetInstanceID(), orig->GetInstanceID());
}

TEST_F(Lifecycle, TemplatesWakeAfterTheFactoryFilledThem) {
    Templates::Register("Test/Piece", [] {
        auto* g = GameObject::Create("Piece");
        g->AddComponent<Probe>()->tag = "filled";
        return g;
    });
    GameObject* g = Instantiate("Test/Piece");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->name(), "Piece(Clone)");
    // A wake inside the factory would have logged "Awake " with an empty tag first.
    EXPECT_EQ(g_events.front(), "Awake filled");
}

TEST_F(Lifecycle, TransformHierarchyKeepsWorldPose) {
    auto* p = GameObject::Create("p");
    p->transform()->SetPosition({10, 0, 0});
    p->transform()->SetLocalEulerAngles({0, 0, 90});
    p->transform()->SetLocalScale({2, 2, 2});
    auto* c = GameObject::Create("c");
    c->transform()->SetPosition({10, 2, 0});
    // Keeping the world pose means undoing the parent's. The offset (0, 2, 0) turned back by 90
    // degrees about z is (2, 0, 0), and divided by the scale 2 it is (1, 0, 0).
    c->transform()->SetParent(p->transform(), true);
    EXPECT_EQ(c->transform()->position(), Vector3(10, 2, 0));
    EXPECT_NEAR(c->transform()->localPosition().x, 1, 1e-5);
    EXPECT_NEAR(c->transform()->localPosition().y, 0, 1e-5);
    EXPECT_EQ(p->transform()->localEulerAngles(), Vector3(0, 0, 90));
    // With false the local values stay and the world pose changes: local x 1 becomes world x 1,
    // where it was 10.
    c->transform()->SetParent(nullptr, false);
    EXPECT_NEAR(c->transform()->position().x, 1, 1e-5);
}
