// The rating prompt's schedule, the rating dialog's stars and buttons, and the daily notification.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Widgets.h"
#include "framework/resets/FrameworkResets.h"
#include "framework/sceneflow/SceneFlowTemplates.h"
#include "framework/sceneflow/UIManager.h"
#include "framework/settings/GameSettingManager.h"
#include "framework/settings/RatingRequestTracker.h"
#include "framework/settings/Statistics.h"
#include "framework/utils/Supporter.h"
#include "hub/rating/Rating.h"
#include "tests/support/Driver.h"

using namespace Orvex;

namespace {

// Checks when the rating prompt is due, what the dialog does with a rating, and what the notifier
// hands to the notification service. An app run is simulated by resetting the settings session,
// and elapsed time by moving the stored show time back, so the cool-down needs no waiting. The
// scheduler's answer depends on both and on whether a redirect was recorded, so a press of the
// rate button decides what later runs may offer. Components get their fields before the first
// step, as that step is what starts them.
class RatingTest : public ::testing::Test {
protected:
    void SetUp() override {
        driver = std::make_unique<testsupport::Driver>();
        RegisterFrameworkResets();
        // Clearing comes before RegisterSceneFlowTemplates and RegisterRating; the other way round
        // it would wipe the templates they register.
        engine::Templates::Clear();
        UIManager::Clear();
        GameSettingManager::ResetSession();
        RegisterSceneFlowTemplates();
        RegisterRating();
        engine::Platform::ResetRecord();
        engine::SceneRegistry::Register("HomeScreen", [](engine::Scene&) {});
        engine::SceneRegistry::Register("Other", [](engine::Scene&) {});
        ASSERT_TRUE(driver->LoadScene("Other"));
    }
    void TearDown() override { driver.reset(); }

    // A new app run: the settings store starts a session, which the statistics count.
    static int NewRun() {
        GameSettingManager::ResetSession();
        return Statistics::GetSessionCount();
    }
    static void LastShownSecondsAgo(int seconds) {
        RatingRequestTracker::GetLastRatingDialogShowTime();  // declares the key
        GameSettingManager::SetLogKeyInInt(std::string(RatingRequestTracker::ratingRequestTrackerLogKeyPrefix) + "LastRatingDialogShowTime",
                                           Supporter::GetCurrentUTCTimeInSeconds() - seconds);
    }
    // The scheduler lives outside any game object, so nothing starts it and ShouldSchedule runs
    // just when a test calls it.
    static RateUsScheduler Scheduler() {
        RateUsScheduler s;
        s.sceneNameToShowAt = "HomeScreen";
        return s;
    }
    // Returns null when the manager gives no object, which the callers assert on. The step lets
    // the new dialog start before its stars are read.
    RateUsDialog* OpenDialog() {
        engine::GameObject* g = UIManager::ShowRateUsDialog();
        driver->Step(1);
        return g ? g->GetComponent<RateUsDialog>() : nullptr;
    }
    static int Lit(const RateUsDialog& d) {
        int n = 0;
        for (auto& s : d.stars) n += s->GetComponent<engine::Image>()->sprite == d.starOnSprite;
        return n;
    }
    std::unique_ptr<testsupport::Driver> driver;
};

TEST_F(RatingTest, ThePromptComesOnEvenRunsAfterTheCoolDown) {
    struct Case {
        int run;
        int secondsSinceShow;
        bool prompt;
    };
    // The limit is 43200 seconds, twelve hours, and has to be exceeded: on run 4, 43201 gives a
    // prompt and 43200 does not. Runs 1 and 3 are refused although their cool-down is over. The
    // second case for run 4 starts no new run, since the loop below stops once the count is
    // reached.
    const Case cases[] = {{1, 50000, false}, {2, 50000, true}, {3, 43201, false}, {4, 43201, true}, {4, 43200, false}, {6, 100000, true}};
    int run = 0;
    for (const Case& c : cases) {
        while (run < c.run) run = NewRun();
        SCOPED_TRACE(run);
        LastShownSecondsAgo(c.secondsSinceShow);
        // A fresh scheduler for each case, because ShouldSchedule can write corrected values into
        // its own fields.
        RateUsScheduler s = Scheduler();
        EXPECT_EQ(s.ShouldSchedule(), c.prompt);
    }
    // a scene value of 1 or less starts at 2; an interval of 0 repeats every 2
    RateUsScheduler s = Scheduler();
    s.firstSessionShow = 0;
    s.repeatEveryNSessions = 0;
    // The run count is 6 here and the last show 100000 seconds back, so with both fields put right
    // to 2 the prompt is due; the corrected values stay in the scheduler.
    EXPECT_TRUE(s.ShouldSchedule());
    EXPECT_EQ(s.firstSessionShow, 2);
    EXPECT_EQ(s.repeatEveryNSessions, 2);
}

TEST_F(RatingTest, AScheduledPromptShowsTheDialogAtTheNextLoadOfItsScene) {
    while (NewRun() < 4) {
    }
    LastShownSecondsAgo(43201);
    auto* go = engine::GameObject::Create("Scheduler");
    go->AddComponent<RateUsScheduler>()->sceneNameToShowAt = "HomeScreen";
    driver->Step(1);
    EXPECT_EQ(UIManager::UIMaxSortOrder, UIManager::kBaseSortOrder);  // nothing shown yet
    ASSERT_TRUE(driver->LoadScene("HomeScreen"));
    driver->Step(1);
    ASSERT_NE(engine::GameObject::Find("RateUsDialog(Clone)") ? engine::GameObject::Find("RateUsDialog(Clone)")
                                                               : engine::GameObject::Find("RateUsDialog"),
              nullptr);
    EXPECT_EQ(RatingRequestTracker::GetRatingDialogShowCount(), 1);
    EXPECT_TRUE(RatingRequestTracker::shownOrRedirectedInSession());
    // launch requirements not met: no prompt
    NewRun();
    NewRun();
    LastShownSecondsAgo(50000);
    RateUsScheduler s = Scheduler();
    // The two new runs bring the count to 6 and 50000 seconds exceed the cool-down, which leaves
    // the requirement on Other as the reason for the refusal.
    s.sceneLaunchRequirements = {{"Other", 3}};
    EXPECT_FALSE(s.ShouldSchedule());
}

TEST_F(RatingTest, StarsLightByTheRatingAndAllAtFirst) {
    RateUsDialog* d = OpenDialog();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->stars.size(), 5u);
    // The starting value is the largest 32-bit int, which lights all five and also passes the
    // check for more than three stars.
    EXPECT_EQ(d->star, 2147483647);
    EXPECT_EQ(Lit(*d), 5);
    // star keeps the number as given while the lit count is held between 1 and 5: 9 lights five,
    // -4 lights one.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {3, 3}, {5, 5}, {9, 5}, {-4, 1}};
    for (const auto& [rate, lit] : cases) {
        d->ChangeRate(rate);
        EXPECT_EQ(d->star, rate);
        EXPECT_EQ(Lit(*d), lit) << rate;
    }
    d->stars[1]->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(d->star, 2);
    EXPECT_EQ(d->inputField->characterLimit, 100);
}

TEST_F(RatingTest, TheStorePageOpensOnlyAboveThreeStarsAndARedirectAlwaysCounts) {
    RateUsDialog* d = OpenDialog();
    ASSERT_NE(d, nullptr);
    auto* rate = engine::GameObject::Find("RateButton")->GetComponent<engine::Button>();
    rate->Press();  // all stars lit
    EXPECT_EQ(engine::Platform::OpenURLCount(), 1);
    EXPECT_EQ(engine::Platform::LastURL(), "market://details?id=" + StorePackageId());
    EXPECT_EQ(RatingRequestTracker::GetRatingPageRedirectCount(), 1);
    // Three stars open no page, yet the redirect is counted: after this press the URL count is
    // still 1 and the redirect count 2.
    d->ChangeRate(3);
    rate->Press();
    EXPECT_EQ(engine::Platform::OpenURLCount(), 1);
    EXPECT_EQ(RatingRequestTracker::GetRatingPageRedirectCount(), 2);
    d->ChangeRate(4);
    rate->Press();
    EXPECT_EQ(engine::Platform::OpenURLCount(), 2);
    // once redirected, the schedule never offers the dialog again
    NewRun();
    NewRun();
    LastShownSecondsAgo(100000);
    RateUsScheduler s = Scheduler();
    EXPECT_FALSE(s.ShouldSchedule());
}

TEST(RatingReport, ALongerThanThreeCharacterTextIsSentCountingCharactersNotBytes) {
    // The limit is three characters whatever their size in UTF-8: "añé" takes 5 bytes and the
    // three emoji take 12, and neither is sent, while "abcd" with 4 bytes is.
    const std::pair<const char*, bool> cases[] = {
        {"abc", false}, {"abcd", true}, {"añé", false}, {"t\u1ed1t", false}, {"t\u1ed1t!", true}, {"\U0001F600\U0001F600\U0001F600", false},
        {"", false},
    };
    for (const auto& [text, sent] : cases) EXPECT_EQ(RateUsDialog::LongEnoughToReport(text), sent) << text;
}

TEST_F(RatingTest, TheDailyNotificationIsSetForTodayAtItsTime) {
    auto& platform = engine::sdk::Sdk::Notifications();
    auto* go = engine::GameObject::Create("Notifier");
    auto* n = go->AddComponent<MobileNotificator>();
    n->notificationTitles = {"Come back!", "Your friends are waiting"};
    // With a single text the pick is known in advance; there are two titles, so the title is left
    // unchecked here.
    n->notificationTexts = {"A quick game before dinner?"};
    n->notificationID = 7;
    n->hourOfDay = 9;
    n->minuteOfHour = 30;
    driver->Step(1);
    ASSERT_TRUE(platform.GetChannel(MobileNotificator::kChannelId));
    EXPECT_EQ(platform.GetChannel(MobileNotificator::kChannelId)->name, "Game Notifications");
    EXPECT_EQ(platform.GetChannel(MobileNotificator::kChannelId)->lockScreenVisibility, engine::sdk::LockScreenVisibility::Private);
    auto scheduled = platform.Scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].id, 7);
    EXPECT_EQ(scheduled[0].channelId, MobileNotificator::kChannelId);
    EXPECT_EQ(scheduled[0].notification.text, "A quick game before dinner?");
    ASSERT_TRUE(scheduled[0].notification.repeatInterval);
    EXPECT_EQ(*scheduled[0].notification.repeatInterval, std::chrono::seconds(86400));
    const std::time_t fire = std::chrono::system_clock::to_time_t(scheduled[0].notification.fireTime);
    const std::time_t now = std::time(nullptr);
    std::tm f{}, t{};
    localtime_r(&fire, &f);
    localtime_r(&now, &t);
    EXPECT_EQ(f.tm_year, t.tm_year);
    // Year and day of the year together pin the date to today, even when 9:30 has already passed.
    EXPECT_EQ(f.tm_yday, t.tm_yday);
    EXPECT_EQ(f.tm_hour, 9);
    EXPECT_EQ(f.tm_min, 30);
    EXPECT_EQ(f.tm_sec, 0);
    // a second start replaces it: still one notification under the same id
    go->AddComponent<MobileNotificator>()->notificationTitles = {"x"};
    // The notifier added just before has a title but no text and schedules nothing; this one
    // shares id 7 with the first, so its entry takes that place in the list.
    auto* again = go->AddComponent<MobileNotificator>();
    again->notificationTitles = {"Again"};
    again->notificationTexts = {"Again"};
    again->notificationID = 7;
    driver->Step(1);
    ASSERT_EQ(platform.Scheduled().size(), 1u);
    EXPECT_EQ(platform.Scheduled()[0].notification.title, "Again");
}

TEST_F(RatingTest, NoTextsScheduleNothing) {
    auto& platform = engine::sdk::Sdk::Notifications();
    engine::GameObject::Create("Notifier")->AddComponent<MobileNotificator>()->notificationTitles = {"Only a title"};
    driver->Step(1);
    EXPECT_TRUE(platform.Scheduled().empty());
    // The channel is absent too, so the check for texts comes before the channel is created.
    EXPECT_FALSE(platform.GetChannel(MobileNotificator::kChannelId));
}

}  // namespace

// A picture of the dialog drawn headless (GAMEHUB_KEEP_SCREENSHOTS=<folder> keeps it).
#include <cstdlib>
#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/window/Window.h"

namespace {

TEST_F(RatingTest, TheDialogIsDrawn) {
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    RateUsDialog* d = OpenDialog();
    ASSERT_NE(d, nullptr);
    d->ChangeRate(3);
    auto file = std::filesystem::path(driver->DataDir()) / "rate_us.png";
    EXPECT_TRUE(engine::Window::RenderToPng(file.string(), 540, 960, 2));
    if (const char* keep = std::getenv("GAMEHUB_KEEP_SCREENSHOTS")) {
        std::error_code ec;
        std::filesystem::create_directories(keep, ec);
        // The overloads with an error code do not throw on a file error, so a folder that cannot
        // be written leaves the test's result alone; a picture from an earlier run is replaced.
        std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(), std::filesystem::copy_options::overwrite_existing, ec);
    }
}

}  // namespace
