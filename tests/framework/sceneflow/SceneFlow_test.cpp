/*
 * Covers the way from a scene request to the new active scene, directly behind the curtain or
 * through a loading indicator, along with the dialogs and configuration it uses. A direct load
 * holds the curtain lock "loading" until the scene has changed; with an indicator the lock is
 * given back as soon as the indicator takes over. The fixture clears the static state and
 * registers templates and scenes before loading the boot scene. The configuration tests need no
 * fixture: they load texts into the static settings and reset them at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/base/MessageQueue.h"
#include "framework/resets/FrameworkResets.h"
#include "framework/sceneflow/LoadingIndicator.h"
#include "framework/sceneflow/LoadingNewConcept.h"
#include "framework/sceneflow/SceneConfiguration.h"
#include "framework/sceneflow/SceneFlowTemplates.h"
#include "framework/sceneflow/SceneManager.h"
#include "framework/sceneflow/UIManager.h"
#include "framework/settings/Statistics.h"
#include "tests/support/Driver.h"

using Orvex::LoadingIndicator;
using Orvex::LoadingNewConcept;
using Orvex::SceneConfiguration;
using Orvex::UIManager;

namespace {

// Given to LoadScene as the delay before loading, this value is refused with an error; in the
// three arguments after it the indicator tests pass it and the load still goes through.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

class SceneFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Orvex::RegisterFrameworkResets();
        LoadingNewConcept::Clear();
        Orvex::MessageQueue::Clear();
        UIManager::Clear();
        // Drops values left by an earlier test, such as an indicator path pointing to a template
        // that lacks the component.
        SceneConfiguration::Reset();
        Orvex::RegisterSceneFlowTemplates();
        for (const char* n : {"FlowBoot", "FlowA", "FlowB"}) engine::SceneRegistry::Register(n, [](engine::Scene&) {});
        ASSERT_TRUE(driver.LoadScene("FlowBoot"));
        engine::BuildScope scope;
        engine::GameObject::Create("Curtain")->AddComponent<LoadingNewConcept>();
    }
    void TearDown() override { LoadingNewConcept::Clear(); }
    static std::string Active() { return Orvex::SceneManager::GetActiveSceneName(); }
    // Looks the indicator up anew at each call and gives null when none exists, so tests that
    // follow one over time keep a Ref instead.
    static LoadingIndicator* Indicator() { return engine::FindObjectOfType<LoadingIndicator>(); }
    testsupport::Driver driver;  // 30 frames per second
};

TEST_F(SceneFlowTest, SecondLoadInTheSameFrameLoadsOnceBehindTheCurtain) {
    // The counts run for the whole session and other tests load the same scenes, so only the
    // difference from here is compared.
    int a0 = Orvex::Statistics::GetSceneLoadCountInSession("FlowA");
    int b0 = Orvex::Statistics::GetSceneLoadCountInSession("FlowB");
    Orvex::SceneManager::LoadScene("FlowA", false);
    Orvex::SceneManager::LoadScene("FlowB", false);
    EXPECT_TRUE(LoadingNewConcept::IsLockingBy("loading"));
    int frames = 0;
    // The frame limit keeps a load that never happens from hanging the test; the assertion after
    // the loop then reports it.
    while (Active() != "FlowA" && frames < 200) {
        EXPECT_TRUE(LoadingNewConcept::IsLockingBy("loading")) << "frame " << frames;
        driver.Step();
        ++frames;
    }
    ASSERT_EQ(Active(), "FlowA");
    // The fade-in lasts 0.5 seconds, which is 15 frames at 30 per second.
    EXPECT_GE(frames, 15);  // not before the curtain is opaque
    EXPECT_FALSE(LoadingNewConcept::IsLockingBy("loading"));
    EXPECT_TRUE(LoadingNewConcept::IsLoading());
    driver.StepSeconds(1.2);
    EXPECT_FALSE(LoadingNewConcept::IsLoading());
    EXPECT_EQ(Active(), "FlowA");
    EXPECT_EQ(Orvex::Statistics::GetSceneLoadCountInSession("FlowA"), a0 + 1);
    // The second request was dropped, not queued: its scene is not loaded even after the curtain
    // has opened.
    EXPECT_EQ(Orvex::Statistics::GetSceneLoadCountInSession("FlowB"), b0);

    // A later change is accepted.
    Orvex::SceneManager::LoadScene("FlowB", false);
    ASSERT_TRUE(driver.WaitUntil([] { return Active() == "FlowB"; }, 200));
    EXPECT_EQ(Orvex::Statistics::GetSceneLoadCountInSession("FlowB"), b0 + 1);
}

TEST_F(SceneFlowTest, DirectLoadHonoursTheDelayBefore) {
    Orvex::SceneManager::LoadScene("FlowA", false, false, 1.0f);
    driver.StepSeconds(1.4);  // 0.5 s fade + 1 s delay not yet over
    EXPECT_EQ(Active(), "FlowBoot");
    ASSERT_TRUE(driver.WaitUntil([] { return Active() == "FlowA"; }, 100));
}

TEST_F(SceneFlowTest, UnknownSceneOrNaNDelayReleasesTheLockAtOnce) {
    struct Case { const char* scene; float delay; };
    for (Case c : {Case{"NoSuchScene", 0}, Case{"FlowA", NaN}}) {
        SCOPED_TRACE(c.scene);
        engine::LogCapture log;
        Orvex::SceneManager::LoadScene(c.scene, false, false, c.delay);
        // 0.6 seconds is just past the fade-in, when the load would begin. The lock must be gone
        // by then instead of waiting for the curtain's own 10 second limit.
        driver.StepSeconds(0.6);
        EXPECT_FALSE(LoadingNewConcept::IsLockingBy("loading"));
        EXPECT_EQ(Active(), "FlowBoot");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, ""));
        // Lets the curtain open fully, so that the next case starts from the same state as the
        // first.
        driver.StepSeconds(1.2);
    }
}

TEST_F(SceneFlowTest, IndicatorClimbsToItsCapThenDismissesItself) {
    // The third argument is true here and makes the indicator dismiss itself; the next test passes
    // false and has to dismiss it by hand.
    Orvex::SceneManager::LoadScene("FlowA", true, true, 0, NaN, NaN, NaN);
    driver.StepSeconds(0.5);
    ASSERT_TRUE(driver.WaitUntil([] { return Indicator() != nullptr; }, 10));
    EXPECT_FALSE(LoadingNewConcept::IsLockingBy("loading"));  // released as soon as the indicator took over
    // The indicator destroys itself later on. The Ref then turns false, where a plain pointer
    // would dangle.
    engine::Ref<LoadingIndicator> li(Indicator());
    ASSERT_TRUE(li->progress && li->text);
    double shown = engine::Time::time;
    float maxFill = 0;
    bool halfway = false;
    // At about 67 per cent per second even the highest cap of 99 is reached in under 1.5 seconds,
    // so the loop's 1.6 seconds are enough to see the climb end.
    while (li && engine::Time::time - shown < 1.6) {
        driver.Step();
        // The step may have destroyed the indicator, so it is tested again before its fill is
        // read.
        if (!li) break;
        float f = li->progress->fillAmount();
        EXPECT_GE(f + 1e-6f, maxFill);  // never goes back
        maxFill = std::max(maxFill, f);
        if (!halfway && engine::Time::time - shown >= 0.75) {
            halfway = true;
            EXPECT_NEAR(f, 0.5f, 0.05f);  // about 67 per cent per second
        }
    }
    ASSERT_TRUE(li);
    EXPECT_EQ(Active(), "FlowA");
    EXPECT_GE(li->cap(), 93.0f);
    EXPECT_LE(li->cap(), 99.0f);
    EXPECT_NEAR(maxFill * 100, li->cap(), 0.01f);
    // The label cuts the cap down to a whole number instead of rounding it: a cap of 95.7 shows as
    // 95%.
    EXPECT_EQ(li->text->text, std::to_string(static_cast<int>(li->cap())) + "%");
    driver.StepSeconds(0.9);  // the 1.25 s dismissal is still running
    EXPECT_TRUE(li);
    driver.StepSeconds(0.6);
    EXPECT_FALSE(li);
}

TEST_F(SceneFlowTest, IndicatorStaysUntilDismissed) {
    Orvex::SceneManager::LoadScene("FlowA", true, false, 0, NaN, 0.05f, 0);
    driver.StepSeconds(4);
    ASSERT_TRUE(Indicator());
    EXPECT_EQ(Active(), "FlowA");
    engine::Ref<LoadingIndicator> li(Indicator());
    Orvex::SceneManager::DismissLoadingIndicators();
    // The dismissal takes 1.25 seconds, so the indicator is still there after 1.1 and gone after
    // 1.4.
    driver.StepSeconds(1.1);
    EXPECT_TRUE(li);
    driver.StepSeconds(0.3);
    EXPECT_FALSE(li);
    // Nobody left: only the push is logged.
    engine::LogCapture log;
    Orvex::SceneManager::DismissLoadingIndicators();
    driver.Step(50);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, ""));
}

TEST_F(SceneFlowTest, NewerIndicatorReplacesTheOlder) {
    Orvex::SceneManager::LoadScene("FlowA", true, false, 0, NaN, NaN, 0);
    driver.StepSeconds(3);
    engine::Ref<LoadingIndicator> first(Indicator());
    ASSERT_TRUE(first);
    Orvex::SceneManager::LoadScene("FlowB", true, false, 0, NaN, NaN, 0);
    driver.StepSeconds(1);
    // The first indicator was told to stay and nobody dismissed it, so its removal comes from the
    // second request.
    EXPECT_FALSE(first);
    ASSERT_TRUE(Indicator());
    ASSERT_TRUE(driver.WaitUntil([] { return Active() == "FlowB"; }, 200));
}

TEST_F(SceneFlowTest, DialogOrdersRiseAndRestartOnSceneChange) {
    // Orders count up from the base of 24575, so each new dialog is sorted above the one before.
    for (int expected : {24576, 24577, 24578}) {
        engine::GameObject* g = UIManager::ShowMsgBox();
        ASSERT_TRUE(g);
        EXPECT_EQ(g->GetComponent<engine::Canvas>()->sortingOrder, expected);
    }
    ASSERT_TRUE(driver.LoadScene("FlowA"));
    // The scene change has put the counter back to its base; without that the orders would go on
    // from 24579.
    EXPECT_EQ(UIManager::GetNextSortingOrder(), 24576);
    EXPECT_EQ(UIManager::GetNextSortingOrder(), 24577);
}

TEST_F(SceneFlowTest, MissingTemplatesAreWarnedAndRemembered) {
    engine::LogCapture log;
    EXPECT_EQ(UIManager::ShowDialog("UI/NoSuchDialog"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Can't load UI/NoSuchDialog prefab."));
    // The miss is stored under its path too, so an entry exists although no template was found.
    // The failed dialog also takes no sorting order, which stays at its base of 24575.
    EXPECT_EQ(UIManager::prefabs.count("UI/NoSuchDialog"), 1u);
    EXPECT_EQ(UIManager::UIMaxSortOrder, 24575);

    // An indicator template without the component.
    engine::Templates::Register("UI/PlainIndicator", [] { return engine::GameObject::Create("Plain"); });
    // Points the configured indicator path at the template without the component. The setting is
    // static and stays until the configuration is next loaded or reset.
    SceneConfiguration::Load(std::string("<c><LoadingIndicatorResourcePath>UI/PlainIndicator</LoadingIndicatorResourcePath></c>"));
    EXPECT_EQ(UIManager::ShowLoadingIndicator(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Can't find LoadingIndicator component in prefab."));
    // The instance made from the unsuitable template must not stay in the scene. One step is given
    // for its removal before the search by its clone name.
    driver.Step();
    EXPECT_EQ(engine::GameObject::Find("Plain(Clone)"), nullptr);

    // The scene manager then loads directly.
    Orvex::SceneManager::LoadScene("FlowA", true);
    // With no usable indicator, the request made with one falls back to the curtain path and still
    // reaches its scene.
    ASSERT_TRUE(driver.WaitUntil([] { return Active() == "FlowA"; }, 200));
    EXPECT_EQ(Indicator(), nullptr);
}

struct ConfigCase {
    const char* name;
    const char* xml;  // null: the resource is missing
    const char* home;
    const char* shop;
    const char* indicator;
    bool warned;
};

TEST(SceneConfigurationTest, ParsesElementsOrKeepsDefaults) {
    // An element is found at any depth, the first in the document wins and its blanks are kept,
    // but a value of blanks alone counts as absent. In the malformed case Home is complete before
    // the error, yet its value is not used: a text that fails to parse changes nothing.
    const ConfigCase cases[] = {
        {"missing", nullptr, "HomeScreen", "ShopScene", "UI/LoadingIndicatorPrefab", true},
        {"malformed", "<c><Home>X</Home><Shop>", "HomeScreen", "ShopScene", "UI/LoadingIndicatorPrefab", true},
        {"not xml", "just text", "HomeScreen", "ShopScene", "UI/LoadingIndicatorPrefab", true},
        {"values", "<c><Home>H1</Home><Shop>S1</Shop></c>", "H1", "S1", "UI/LoadingIndicatorPrefab", false},
        {"blank keeps default", "<c><Home>  </Home><Shop></Shop></c>", "HomeScreen", "ShopScene", "UI/LoadingIndicatorPrefab", false},
        {"first anywhere, untrimmed", "<c><a><Home> H2 </Home></a><Home>H3</Home></c>", " H2 ", "ShopScene", "UI/LoadingIndicatorPrefab", false},
        {"indicator path", "<c><LoadingIndicatorResourcePath>UI/X</LoadingIndicatorResourcePath></c>", "HomeScreen", "ShopScene", "UI/X", false},
    };
    for (const ConfigCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        // A null text has to become an empty optional here, since a std::string must not be built
        // from a null pointer.
        SceneConfiguration::Load(c.xml ? std::optional<std::string>(c.xml) : std::nullopt);
        EXPECT_EQ(SceneConfiguration::Str_HomeSceneName(), c.home);
        EXPECT_EQ(SceneConfiguration::Str_ShopSceneName(), c.shop);
        EXPECT_EQ(SceneConfiguration::Str_LoadingIndicatorResourcePath(), c.indicator);
        EXPECT_EQ(SceneConfiguration::Str_MsgboxPrefabResourcePath(), "UI/MsgboxPrefab");
        EXPECT_EQ(log.Count("Orvex caught an error: "), c.warned ? 1u : 0u);
        // The resulting names are logged even when the text was missing or broken and the defaults
        // remain.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "HomeSceneName = "));
    }
    SceneConfiguration::Reset();
}

TEST(SceneConfigurationTest, DeepNestingIsReadWithoutRunningOutOfStack) {
    // Reading by recursion would need a stack frame for each of the 100000 levels. The values also
    // show that the text of nested elements is joined in document order: "Deep" and "-Home", or S,
    // h, o and p.
    constexpr int kDepth = 100000;
    std::string xml = "<c><Home>";
    for (int i = 0; i < kDepth; ++i) xml += "<a>";
    xml += "Deep";
    for (int i = 0; i < kDepth; ++i) xml += "</a>";
    xml += "-Home</Home><Shop>S<b>h<i>o</i></b>p</Shop></c>";
    SceneConfiguration::Load(xml);
    EXPECT_EQ(SceneConfiguration::Str_HomeSceneName(), "Deep-Home");
    EXPECT_EQ(SceneConfiguration::Str_ShopSceneName(), "Shop");
    SceneConfiguration::Reset();
}

TEST(SceneConfigurationTest, ShippedResourceNamesTheHubHomeScreen) {
    testsupport::Driver driver;
    SceneConfiguration::Reset();
    // The reset leaves the packaged resource to be read by the first getter below, so the capture
    // has to be in place before that call to see a warning from it.
    engine::LogCapture log;
    EXPECT_EQ(SceneConfiguration::Str_HomeSceneName(), "HomeScreen");
    EXPECT_EQ(SceneConfiguration::Str_RateUsPrefabResourcePath(), "UI/RateUsPrefab");
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "Orvex caught an error"));
    SceneConfiguration::Reset();
}

}  // namespace
