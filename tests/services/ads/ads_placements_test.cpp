// The banner trigger, the medium rectangle, the collapsible banner and the in-game count-down.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "services/ads/Placements.h"
#include "services/profile/GameHManager.h"
#include "tests/services/ads/AdsTestUtil.h"

namespace {

using MultiplayerGames::AdsInGame;
using MultiplayerGames::CollapBanner;
using MultiplayerGames::MrecAdManager;
using Orvex::AdsValtor;
using Orvex::BannerAdTrigger;

class PlacementsTest : public adstest::AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        engine::GameObject::Create("Profile")->AddComponent<MultiplayerGames::GameHManager>();
        driver->Step(1);  // the holder starts with an empty queue: before anything is handed to it
    }
    // A game scene's canvas: the collapsible banner and the count-down panel.
    CollapBanner* GameCanvas(bool loadBanner = true, bool loadInter = true) {
        auto* root = engine::GameObject::CreateWith<engine::RectTransform>("PlayingCanvas");
        root->AddComponent<engine::Canvas>();
        auto* banner = root->AddComponent<CollapBanner>();
        banner->isLoadBanner = loadBanner;
        banner->isLoadInter = loadInter;
        AdsInGame::Create(root->transform());
        return banner;
    }
};

TEST_F(PlacementsTest, FrameworkBannerIsHiddenAgainWithinATenthOfASecond) {
    StartAds();
    GameCanvas();
    // the game starts after its count-down
    driver->StepSeconds(3);
    AdsValtor::ShowBanner();
    const double t2 = engine::Time::time;
    ASSERT_TRUE(driver->WaitUntil([] { return AdsValtor::showedBanner == 0; }, 10));
    EXPECT_LE(engine::Time::time - t2, 0.1 + driver->frameSeconds);
}

TEST_F(PlacementsTest, CollapsibleBannerAsksForTheBottomAndReportsItsRevenue) {
    adstest::Net().SetPaidValueMicros(2500);
    StartAds();
    GameCanvas();
    driver->StepSeconds(0.5);
    ASSERT_NE(CollapBanner::bannerView, 0u);
    auto b = adstest::Net().BannerState(CollapBanner::bannerView);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->extras.at("collapsible"), "bottom");
    EXPECT_EQ(b->position, engine::sdk::AdPosition::Bottom);
    EXPECT_EQ(b->size.width, 320);
    EXPECT_EQ(b->size.height, 50);
    ASSERT_FALSE(adstest::Analytics().Events().empty());
    const auto e = adstest::Analytics().Events().back();
    EXPECT_EQ(std::get<std::string>(e.parameters[0].value), "GoogleAdMobSDK");
    EXPECT_EQ(std::get<std::string>(e.parameters[1].value), "Google AdMob");
    EXPECT_EQ(std::get<std::string>(e.parameters[3].value), "collapsible banner");
    EXPECT_NEAR(std::get<double>(e.parameters[4].value), 0.0025, 1e-9);
    CollapBanner::Instances->HideBanner();
    CollapBanner::Instances->HideBanner();  // twice: harmless
    EXPECT_EQ(CollapBanner::bannerView, 0u);
    CollapBanner::Instances->ShowBanner();  // nothing to show until the next load
    EXPECT_TRUE(adstest::Net().VisibleBanners().empty());
}

TEST_F(PlacementsTest, CountDownsStartAt115And235SecondsAndReadTheirFirstFrame) {
    driver->SetAdsFill(false);  // interstitials are declined: the panel closes at once
    GameCanvas();
    driver->Step(1);
    ASSERT_TRUE(AdsInGame::Instances);
    engine::GameObject* panel = AdsInGame::Instances->gameObject();
    EXPECT_FALSE(panel->activeSelf());
    const double start = engine::Time::realtimeSinceStartup;
    while (engine::Time::realtimeSinceStartup - start < 114.9) driver->Step(1);
    EXPECT_FALSE(panel->activeSelf());
    ASSERT_TRUE(driver->WaitUntil([&] { return panel->activeSelf(); }, 10));
    EXPECT_TRUE(AdsInGame::Instances->isStartCountdown);
    driver->Step(1);
    EXPECT_EQ(AdsInGame::Instances->countdown->text, "00:04");
    EXPECT_EQ(AdsInGame::Instances->title->text, "ADS will show after 5s");
    engine::LogCapture log;
    ASSERT_TRUE(driver->WaitUntil([&] { return !panel->activeSelf(); }, 30 * 6));
    EXPECT_EQ(AdsInGame::Instances->countdown->text, "00:00");
    EXPECT_EQ(AdsInGame::Instances->title->text, "ADS will show after 0s");
    EXPECT_TRUE(log.Contains("Loading completed."));

    // a paused game stops the count-down itself, not the timer that starts it
    engine::Time::timeScale = 0;
    while (engine::Time::realtimeSinceStartup - start < 236) driver->Step(1);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(AdsInGame::Instances->isStartCountdown);
    EXPECT_FLOAT_EQ(AdsInGame::Instances->currentTime, 5);
    engine::Time::timeScale = 1;
    driver->StepSeconds(5.5);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(PlacementsTest, WithoutInterstitialsTheCountDownNeverStarts) {
    GameCanvas(false, false);
    driver->StepSeconds(0.5);
    EXPECT_EQ(CollapBanner::bannerView, 0u);
    driver->StepSeconds(120);
    EXPECT_FALSE(AdsInGame::Instances->gameObject()->activeSelf());
}

TEST_F(PlacementsTest, MediumRectangleHolderIsKeptOnceAndReportsRevenue) {
    StartAds();
    auto* first = engine::GameObject::Create("Mrec")->AddComponent<MrecAdManager>();
    driver->Step(3);
    EXPECT_EQ(MrecAdManager::Instances.get(), first);
    auto* second = engine::GameObject::Create("Mrec2")->AddComponent<MrecAdManager>();
    engine::Ref<engine::GameObject> secondObject(second->gameObject());
    driver->Step(2);
    EXPECT_FALSE(secondObject);
    auto view = adstest::Med().ViewState(first->mrecAdUnitId);
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->visible);
    first->OnClickShowTest();
    driver->Step(2);
    EXPECT_TRUE(adstest::Med().ViewState(first->mrecAdUnitId)->visible);
    ASSERT_FALSE(adstest::Analytics().Events().empty());
    EXPECT_EQ(std::get<std::string>(adstest::Analytics().Events().back().parameters[0].value), "applovin_max_sdk");
    first->HideMrecAd();
    EXPECT_FALSE(adstest::Med().ViewState(first->mrecAdUnitId)->visible);
}

TEST_F(PlacementsTest, TriggerAfterTheModeScreensMediumRectangleHidesTheBanner) {
    StartAds();
    AdsValtor::ShowBanner();
    ASSERT_EQ(AdsValtor::showedBanner, 1);
    BannerAdTrigger::modeScreenShowedMrec = [] { return true; };
    auto* trigger = engine::GameObject::Create("Trigger")->AddComponent<BannerAdTrigger>();
    trigger->action = BannerAdTrigger::BannerAdTriggerAction::SHOW;
    trigger->unitID = {"banner_play_bottom"};
    driver->Step(2);
    EXPECT_EQ(trigger->action, BannerAdTrigger::BannerAdTriggerAction::HIDE);
    EXPECT_EQ(AdsValtor::showedBanner, 0);
    BannerAdTrigger::modeScreenShowedMrec = nullptr;

    // without the medium rectangle a SHOW trigger shows the banner and removes the collapsible one
    CollapBanner* collap = nullptr;
    {
        auto* g = engine::GameObject::Create("Both");
        collap = g->AddComponent<CollapBanner>();
        collap->isLoadBanner = true;
        driver->StepSeconds(0.3);
        ASSERT_NE(CollapBanner::bannerView, 0u);
        auto* t = g->AddComponent<BannerAdTrigger>();
        t->unitID = {"banner_play_bottom"};
    }
    driver->Step(2);
    EXPECT_EQ(CollapBanner::bannerView, 0u);
}

}  // namespace
