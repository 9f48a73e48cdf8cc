#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/sdk/AdMediation.h"

using namespace engine;
using namespace engine::sdk;

namespace {

// Everything the subscribers heard, as "event unit detail".
struct Heard {
    std::vector<std::string> lines;
    // Builds a set of callbacks that append to this object's lines; the tag is a prefix that tells
    // two subscribers apart. The callbacks hold a bare this, so the Heard must stay in place and
    // outlive any delivery to it.
    FullScreenAdEvents Events(const std::string& tag = "") {
        FullScreenAdEvents e;
        e.onLoaded = [this, tag](const std::string& u, const AdInfo&) { lines.push_back(tag + "loaded " + u); };
        e.onLoadFailed = [this, tag](const std::string& u, const AdError& err) {
            lines.push_back(tag + "load-failed " + u + " " + std::to_string(err.code) + " " + err.message);
        };
        e.onDisplayed = [this, tag](const std::string& u, const AdInfo& i) { lines.push_back(tag + "displayed " + u + " " + i.placement); };
        e.onDisplayFailed = [this, tag](const std::string& u, const AdError& err, const AdInfo&) {
            lines.push_back(tag + "display-failed " + u + " " + std::to_string(err.code));
        };
        e.onClicked = [this, tag](const std::string& u, const AdInfo&) { lines.push_back(tag + "clicked " + u); };
        e.onHidden = [this, tag](const std::string& u, const AdInfo&) { lines.push_back(tag + "hidden " + u); };
        e.onRevenuePaid = [this, tag](const std::string& u, const AdInfo& i) {
            lines.push_back(tag + "revenue " + u + " " + i.adFormat + " " + std::to_string(i.revenue));
            revenues.push_back(i);
        };
        e.onRewardReceived = [this, tag](const std::string& u, const AdReward& r, const AdInfo&) {
            lines.push_back(tag + "reward " + u + " " + r.label + " " + std::to_string(r.amount));
        };
        return e;
    }
    // Whole AdInfo records, kept because a revenue line holds only unit, format and amount, while
    // a test also checks placement and network name.
    std::vector<AdInfo> revenues;
};

class AdMediationTest : public ::testing::Test {
protected:
    // The queue is shared between tests, so it is drained first; a task left by an earlier test
    // would otherwise run inside this one.
    void SetUp() override {
        MainThread::BindToCurrentThread();
        MainThread::Drain();
    }
    void Ready() {
        ads.SetSdkKey("k");
        ads.Initialize();
        MainThread::Drain();
        ASSERT_TRUE(ads.IsInitialized());
    }
    AdMediationStandIn ads;
    Heard heard;
};

}  // namespace

TEST_F(AdMediationTest, InitialisesAtTheNextDrainOrWhenReleased) {
    int reports = 0;
    ads.OnInitialized([&] { ++reports; });
    ads.SetSdkKey("a-secret-sdk-key");
    ads.Initialize();
    EXPECT_FALSE(ads.IsInitialized()) << "reported inside the call";
    MainThread::Drain();
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_EQ(reports, 1);
    // The record of calls must not contain the key that was passed to SetSdkKey.
    for (const auto& c : ads.Calls()) EXPECT_EQ(c.find("a-secret-sdk-key"), std::string::npos);

    AdMediationStandIn held;
    held.HoldInitialization(true);
    held.OnInitialized([&] { ++reports; });
    held.Initialize();
    MainThread::Drain();
    EXPECT_FALSE(held.IsInitialized());
    held.CompleteInitialization();
    MainThread::Drain();
    EXPECT_TRUE(held.IsInitialized());
    EXPECT_EQ(reports, 2);
}

TEST_F(AdMediationTest, ScriptedLoadFailureThenSuccess) {
    Ready();
    ads.Subscribe(AdKind::Interstitial, heard.Events());
    // Two failures are scripted for three loads, so passes 0 and 1 fail and pass 2 loads.
    ads.ScriptLoadFailure("inter-1", {204, "No Fill"}, 2);
    for (int i = 0; i < 3; ++i) {
        ads.Load(AdKind::Interstitial, "inter-1");
        // Holds on the third pass too: a load that will succeed makes the ad ready only at the
        // drain.
        EXPECT_FALSE(ads.IsReady(AdKind::Interstitial, "inter-1"));
        MainThread::Drain();
    }
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"load-failed inter-1 204 No Fill", "load-failed inter-1 204 No Fill",
                                                      "loaded inter-1"}));
    EXPECT_TRUE(ads.IsReady(AdKind::Interstitial, "inter-1"));
    EXPECT_FALSE(ads.IsReady(AdKind::Rewarded, "inter-1")) << "readiness is per kind";

    // Before the SDK is initialised a load fails, as it does for real.
    AdMediationStandIn cold;
    Heard coldHeard;
    cold.Subscribe(AdKind::AppOpen, coldHeard.Events());
    cold.Load(AdKind::AppOpen, "open-1");
    MainThread::Drain();
    ASSERT_EQ(coldHeard.lines.size(), 1u);
    // rfind with position 0 is a prefix test: unit and code are fixed, the message after them is
    // free.
    EXPECT_EQ(coldHeard.lines[0].rfind("load-failed open-1 -1", 0), 0u);
}

TEST_F(AdMediationTest, RewardedShowPaysItsReward) {
    Ready();
    ads.Subscribe(AdKind::Rewarded, heard.Events());
    ads.SetReward({"coins", 3});
    ads.SetRevenue("rv-1", 0.012);
    ads.Load(AdKind::Rewarded, "rv-1");
    MainThread::Drain();
    ads.Show(AdKind::Rewarded, "rv-1", "game_over");
    // The card is up as soon as Show returns, while the displayed and revenue events wait for the
    // drain.
    ASSERT_TRUE(ads.ShowingCard());
    EXPECT_EQ(ads.ShowingCard()->kind, AdKind::Rewarded);
    EXPECT_EQ(ads.ShowingCard()->placement, "game_over");
    MainThread::Drain();
    ads.CompleteCard();
    MainThread::Drain();
    ASSERT_TRUE(ads.ShowingCard()) << "the card stays until a person closes it";
    ads.CloseCard();
    MainThread::Drain();
    EXPECT_FALSE(ads.ShowingCard());
    // Revenue is reported with the display, before the reward is earned. std::to_string prints six
    // decimals, so 0.012 reads 0.012000.
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"loaded rv-1", "displayed rv-1 game_over", "revenue rv-1 REWARDED 0.012000",
                                                      "reward rv-1 coins 3", "hidden rv-1"}));
    ASSERT_EQ(heard.revenues.size(), 1u);
    EXPECT_EQ(heard.revenues[0].adUnitIdentifier, "rv-1");
    EXPECT_EQ(heard.revenues[0].placement, "game_over");
    EXPECT_FALSE(heard.revenues[0].networkName.empty());
    EXPECT_FALSE(ads.IsReady(AdKind::Rewarded, "rv-1")) << "a shown ad is used up";
}

TEST_F(AdMediationTest, RewardTimingAndEarlyClose) {
    struct Case {
        const char* name;
        AdMediationStandIn::RewardTiming timing;
        bool watch;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"late reward", AdMediationStandIn::RewardTiming::AfterClose, true, {"hidden rv", "reward rv coins 1"}},
        {"closed early", AdMediationStandIn::RewardTiming::OnComplete, false, {"hidden rv"}},
        {"closed early, late timing", AdMediationStandIn::RewardTiming::AfterClose, false, {"hidden rv"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AdMediationStandIn rv;
        Heard h;
        rv.SetSdkKey("k");
        rv.Initialize();
        MainThread::Drain();
        rv.Subscribe(AdKind::Rewarded, h.Events());
        rv.SetRewardTiming(c.timing);
        rv.Load(AdKind::Rewarded, "rv");
        MainThread::Drain();
        rv.Show(AdKind::Rewarded, "rv");
        MainThread::Drain();
        // Drops the loaded, displayed and revenue lines, leaving only what completing and closing
        // the card cause.
        h.lines.clear();
        if (c.watch) rv.CompleteCard();
        MainThread::Drain();
        rv.CloseCard();
        MainThread::Drain();
        EXPECT_EQ(h.lines, c.want);
    }
}

TEST_F(AdMediationTest, DisplayFailures) {
    Ready();
    ads.Subscribe(AdKind::Interstitial, heard.Events());
    ads.Show(AdKind::Interstitial, "none");  // never loaded
    ads.Load(AdKind::Interstitial, "i1");
    ads.Load(AdKind::Interstitial, "i2");
    MainThread::Drain();
    ads.ScriptShowFailure("i2");
    ads.Show(AdKind::Interstitial, "i2");
    ads.Show(AdKind::Interstitial, "i1");
    ads.Show(AdKind::Interstitial, "i1");  // a card is already up
    MainThread::Drain();
    // Events arrive in the order of the calls, so the failure of "none" precedes both loads. A
    // unit never loaded gives -24; a scripted failure and a show over an open card both give -23.
    // "displayed i1 " ends in a space because no placement was passed.
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"display-failed none -24", "loaded i1", "loaded i2", "display-failed i2 -23",
                                                      "displayed i1 ", "revenue i1 INTER 0.001500", "display-failed i1 -23"}));
    EXPECT_FALSE(ads.IsReady(AdKind::Interstitial, "i2")) << "a failed display uses the ad up";
    ads.ClickCard();
    ads.CloseCard();
    MainThread::Drain();
    EXPECT_EQ(heard.lines.back(), "hidden i1");
}

TEST_F(AdMediationTest, BannerAndMediumRectangleViews) {
    Ready();
    std::vector<std::string> lines;
    AdViewEvents e;
    e.onLoaded = [&](const std::string& u, const AdInfo& i) { lines.push_back("loaded " + u + " " + i.adFormat); };
    e.onLoadFailed = [&](const std::string& u, const AdError&) { lines.push_back("failed " + u); };
    e.onRevenuePaid = [&](const std::string& u, const AdInfo&) { lines.push_back("revenue " + u); };
    // Both kinds write to one list, so the order between the two views is checked as well.
    ads.SubscribeView(AdKind::Banner, e);
    ads.SubscribeView(AdKind::MRec, e);

    ads.CreateView(AdKind::Banner, "banner-1", AdViewPosition::BottomCenter);
    ads.SetViewBackgroundColor("banner-1", Color(0, 0, 0, 1));
    // Must come before CreateView, which starts a load by itself. It covers one load, so the
    // LoadView further down succeeds.
    ads.ScriptLoadFailure("mrec-1");
    ads.CreateView(AdKind::MRec, "mrec-1", AdViewPosition::BottomCenter);
    ads.ShowView("banner-1");  // shown before it has loaded: the impression comes with the load
    MainThread::Drain();
    // The banner's revenue comes before the MRec's failure although ShowView was called last,
    // since it is tied to the banner's load.
    EXPECT_EQ(lines, (std::vector<std::string>{"loaded banner-1 BANNER", "revenue banner-1", "failed mrec-1"}));

    auto banner = ads.ViewState("banner-1");
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->visible);
    EXPECT_EQ(banner->position, AdViewPosition::BottomCenter);
    EXPECT_EQ(banner->background, Color(0, 0, 0, 1));
    ASSERT_EQ(ads.VisibleViews().size(), 1u);

    // Hiding keeps the view: ViewState still finds it, with visible false, but VisibleViews leaves
    // it out.
    ads.HideView("banner-1");
    ads.LoadView("mrec-1");
    ads.ShowView("mrec-1");
    MainThread::Drain();
    EXPECT_FALSE(ads.ViewState("banner-1")->visible);
    EXPECT_EQ(lines.back(), "revenue mrec-1");
    ASSERT_EQ(ads.VisibleViews().size(), 1u);
    EXPECT_EQ(ads.VisibleViews()[0].kind, AdKind::MRec);

    // Destroying takes effect without a drain: ViewState is empty at once, and a later ShowView
    // only logs an error.
    ads.DestroyView("mrec-1");
    EXPECT_FALSE(ads.ViewState("mrec-1"));
    LogCapture logs;
    ads.ShowView("mrec-1");
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "no view was created"));
}

TEST_F(AdMediationTest, EverySubscriberHearsAndNothingAfterTheStandInIsGone) {
    Heard other;
    SubscriptionId a, b;
    {
        AdMediationStandIn local;
        local.SetSdkKey("k");
        local.Initialize();
        MainThread::Drain();
        a = local.Subscribe(AdKind::Rewarded, heard.Events("a:"));
        b = local.Subscribe(AdKind::Rewarded, other.Events("b:"));
        local.Load(AdKind::Rewarded, "u");
        MainThread::Drain();
        // From here only the first subscriber hears loads, so it ends with two lines and the other
        // with one.
        local.Unsubscribe(b);
        local.Load(AdKind::Rewarded, "u");
        MainThread::Drain();
        local.Load(AdKind::Rewarded, "u");  // posted, then the stand-in goes
    }
    MainThread::Drain();
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"a:loaded u", "a:loaded u"}));
    EXPECT_EQ(other.lines, (std::vector<std::string>{"b:loaded u"}));
    EXPECT_NE(a, b);
}
