// The rewarded wrapper and the ad facade.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "services/ads/ServiceManager.h"
#include "services/profile/GameHManager.h"
#include "tests/services/ads/AdsTestUtil.h"

namespace {

using MultiplayerGames::GameHManager;
using MultiplayerGames::ServiceManager;

// Checks how ServiceManager turns the outcome of a rewarded ad into answers for its caller, and
// how it holds back analytics events until the service is ready. SetUp creates the GameHManager
// holder, MakeFacade brings the ads up, and Answers shows a reward and collects what the callback
// says. The tests then complete, close or withhold the card and step the driver before reading the
// answers. Ready time, event queue and the unavailable hook are static on ServiceManager, so they
// do not belong to one facade object.
class FacadeTest : public adstest::AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        engine::GameObject::Create("Profile")->AddComponent<GameHManager>();
        driver->Step(1);  // the holder starts with an empty queue: before anything is handed to it
    }
    ServiceManager* MakeFacade(bool staging = false) {
        auto* f = engine::GameObject::Create("ServiceManager")->AddComponent<ServiceManager>();
        // Set before the first step, so no frame of the facade runs with the other mode.
        f->isStaging = staging;
        driver->Step(4);  // start, SDK start, first load
        return f;
    }
    void Answers(ServiceManager* f) {
        // The callback can run long after this helper has returned, so it writes to a member of
        // the fixture; a local vector would be gone by then.
        ASSERT_TRUE(f->ShowReward([this](bool ok) { answers.push_back(ok); }));
        driver->Step(1);
        ASSERT_TRUE(adstest::Med().ShowingCard());
    }
    std::vector<bool> answers;
};

TEST_F(FacadeTest, WatchedVideoAnswersTrueOnce) {
    ServiceManager* f = MakeFacade();
    Answers(f);
    adstest::Med().CompleteCard();
    driver->Step(1);
    adstest::Med().CloseCard();
    driver->Step(2);
    EXPECT_EQ(answers, (std::vector<bool>{true}));
}

TEST_F(FacadeTest, ClosedBeforeTheRewardAnswersFalse) {
    ServiceManager* f = MakeFacade();
    Answers(f);
    // Closed without CompleteCard, so no reward was earned.
    adstest::Med().CloseCard();
    driver->Step(2);
    EXPECT_EQ(answers, (std::vector<bool>{false}));
}

TEST_F(FacadeTest, LateRewardAnswersFalseThenTrue) {
    // With this timing the reward arrives after the close event: the close answers false, then the
    // reward answers true. A caller must be ready for a second answer.
    adstest::Med().SetRewardTiming(engine::sdk::AdMediationStandIn::RewardTiming::AfterClose);
    ServiceManager* f = MakeFacade();
    Answers(f);
    adstest::Med().CompleteCard();
    adstest::Med().CloseCard();
    driver->Step(2);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

TEST_F(FacadeTest, StagingGrantsAfterOneSecondWithoutAnAd) {
    ServiceManager* f = MakeFacade(true);
    EXPECT_TRUE(f->ShowReward([this](bool ok) { answers.push_back(ok); }));
    // 0.9 seconds is still too early; with the 0.2 below it makes 1.1, past the one second wait.
    driver->StepSeconds(0.9);
    EXPECT_TRUE(answers.empty());
    driver->StepSeconds(0.2);
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    EXPECT_FALSE(adstest::Med().ShowingCard());
    for (const auto& e : adstest::Analytics().Events()) EXPECT_NE(e.name, "reward_shown");
    // Together with the loop above this shows that reward_shown was neither sent nor left waiting
    // in the queue.
    EXPECT_TRUE(ServiceManager::waitingEvents.empty());
}

TEST_F(FacadeTest, InterstitialTimeNeverMovesBack) {
    ServiceManager* f = MakeFacade();
    const float now = engine::Time::unscaledTimeF();
    // This is further off than the wait a reward sets for itself, so showing one must leave it
    // alone: the later of the two times wins.
    ServiceManager::interReadyTime = now + 100;
    Answers(f);
    EXPECT_FLOAT_EQ(ServiceManager::interReadyTime, now + 100);
    adstest::Med().CloseCard();
    driver->Step(3);
    // With the old time cleared, the next reward sets its own, at least 30 seconds after the show.
    // The first card had to be closed and a new ad loaded before this second show.
    ServiceManager::interReadyTime = 0;
    const float t = engine::Time::unscaledTimeF();
    Answers(f);
    EXPECT_GE(ServiceManager::interReadyTime, t + 30);
    EXPECT_FALSE(ServiceManager::IsTimerInterReady());
}

TEST_F(FacadeTest, NotReadyTellsTheDialogAndAnswersFalse) {
    // Must come before MakeFacade, whose frames already make the first load.
    driver->SetAdsFill(false);
    ServiceManager* f = MakeFacade();
    int told = 0;
    ServiceManager::onUnavailableAds = [&] { ++told; };
    engine::LogCapture log;
    EXPECT_FALSE(f->ShowReward([this](bool ok) { answers.push_back(ok); }));
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Not Readyy"));
    // The hook is static and captures a local by reference, so it is cleared before that local
    // goes away.
    ServiceManager::onUnavailableAds = nullptr;
}

TEST_F(FacadeTest, SecondFacadeDestroysItself) {
    ServiceManager* first = MakeFacade();
    auto* second = engine::GameObject::Create("ServiceManager2")->AddComponent<ServiceManager>();
    // The Ref turns false once its object is destroyed, where a raw pointer would be left
    // dangling.
    engine::Ref<engine::GameObject> secondObject(second->gameObject());
    driver->Step(2);
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(ServiceManager::Instance.get(), first);
}

TEST_F(FacadeTest, QueuedEventsGoOutInOrderAfterReadiness) {
    ServiceManager::TryLog("first");
    ServiceManager::TryLog("second", "k", int64_t{2});
    ServiceManager::TryLog("third", "k", std::string("v"));
    EXPECT_TRUE(adstest::Analytics().Events().empty());
    ServiceManager::FirebaseInit();
    // Waits for the dependency check to end; the steps after it let its result be taken up, which
    // is when the queue is emptied.
    adstest::Analytics().JoinChecks();
    driver->Step(2);
    const auto events = adstest::Analytics().Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "first");
    EXPECT_EQ(events[1].name, "second");
    EXPECT_EQ(events[2].name, "third");
    // Once ready, an event goes out within the call: 3 queued and 1 direct make 4, with no step
    // between.
    ServiceManager::TryLog("now");
    EXPECT_EQ(adstest::Analytics().Events().size(), 4u);
}

TEST_F(FacadeTest, FailedCheckDropsEveryEvent) {
    // The status must be in place before FirebaseInit starts the check that reads it.
    adstest::Analytics().SetDependencyStatus(engine::sdk::DependencyStatus::UnavailableMissing);
    engine::LogCapture log;
    ServiceManager::TryLog("waiting");
    ServiceManager::FirebaseInit();
    adstest::Analytics().JoinChecks();
    driver->Step(2);
    // A failed check is final for both kinds of event: the one that was waiting and the one logged
    // afterwards.
    ServiceManager::TryLog("later");
    EXPECT_TRUE(adstest::Analytics().Events().empty());
    EXPECT_TRUE(ServiceManager::failedInitFirebase);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Could not resolve all Firebase dependencies: "));
}

}  // namespace
