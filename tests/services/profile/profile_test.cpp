// The player profile holder: coins, region step, play timer and music, rate-us keys, feedback
// cool-down, the dialogs and the main-thread queue.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <set>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "framework/settings/AudioAgent.h"
#include "framework/settings/GameSettingManager.h"
#include "services/profile/GameHManager.h"
#include "services/profile/ProfileDialogs.h"
#include "services/profile/ProfileHolder.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;

namespace {

// Runs the profile holder and its dialogs frame by frame, with callbacks in place of the online
// service, the screens and the audio. The holder keeps its instance, hooks, labels and main-thread
// queue in statics, so they are cleared here before and after each test. The fixture then installs
// hooks that record what is sent, and the tests compare those records with the stored preferences,
// the dialogs' state and the log.
void ResetProfileState() {
    GameHManager::Instances.reset();
    GameHManager::online = {};
    GameHManager::shopCoinLabel = nullptr;
    GameHManager::gameOverCoinLabel = nullptr;
    GameHManager::homeNameLabel = nullptr;
    GameHManager::homeFlagImage = nullptr;
    GameHManager::ClearMainThreadQueue();
    Orvex::AudioAgent::Ops() = {};
    Orvex::GameSettingManager::ResetSession();
}

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the hooks are assigned, because it replaces the whole online set with
        // an empty one.
        ResetProfileState();
        engine::Device::SetRegion("VN");
        // Reads the member at each call, so a test can hold the login back and release it later in
        // the same run.
        GameHManager::online.loginAttemptEnded = [this] { return loginEnded; };
        GameHManager::online.userId = [] { return std::string("1042"); };
        GameHManager::online.updateUser = [this](engine::Component* runner, const std::string& member, const std::string& value) {
            // The holder must pass itself as the component that runs the update.
            EXPECT_EQ(runner, GameHManager::Instances.get());
            updates.push_back(member + "=" + value);
        };
        GameHManager::online.sendReport = [this](const std::string& text) { reports.push_back(text); };
        engine::SceneRegistry::Register("HomeScreen", [](engine::Scene&) {});
        engine::SceneRegistry::Register("TournamentProgress", [](engine::Scene&) {});
        engine::SceneRegistry::Register("ConnectFour", [](engine::Scene&) {});
    }
    void TearDown() override {
        // Objects are destroyed while the hooks still exist. The hooks capture this fixture, so
        // the reset that follows must drop them before it goes away.
        engine::World::Get().DestroyAll();
        ResetProfileState();
    }

    // The holder as the boot scene places it, started.
    GameHManager* Start() {
        GameHManager* holder = CreateProfileHolder();
        driver.Step();
        return holder;
    }

    testsupport::Driver driver;
    engine::LogCapture log;
    // True by default, so the start's region step does not wait unless a test asks for it.
    bool loginEnded = true;
    // Entries have the form member=value, in the order sent, such as lang=JP.
    std::vector<std::string> updates;
    std::vector<std::string> reports;
};

}  // namespace

TEST_F(ProfileTest, Coins) {
    EXPECT_FALSE(engine::Prefs::HasKey(GameHManager::COIN_KEY));
    EXPECT_EQ(GameHManager::GetCoin(), 0);  // a missing key reads 0
    GameHManager* p = Start();
    EXPECT_TRUE(engine::Prefs::HasKey(GameHManager::COIN_KEY));
    // The default of -1 tells a stored 0 from a missing key, so this proves that the start wrote
    // the value.
    EXPECT_EQ(engine::Prefs::GetInt(GameHManager::IsShowDialogKey, -1), 0);
    EXPECT_EQ(engine::Prefs::GetInt(GameHManager::CountOpenRateUsKey, -1), 0);

    EXPECT_FALSE(p->SubtractCoin(1));
    EXPECT_TRUE(log.Contains("Không đủ coin để trừ."));
    EXPECT_EQ(GameHManager::GetCoin(), 0);

    std::vector<std::string> shop, gameOver;
    p->AddCoin(30);  // no screens: only stored
    GameHManager::shopCoinLabel = [&shop](const std::string& t) { shop.push_back(t); };
    GameHManager::gameOverCoinLabel = [&gameOver](const std::string& t) { gameOver.push_back(t); };
    p->AddCoin(20);
    EXPECT_EQ(GameHManager::GetCoin(), 50);
    EXPECT_FALSE(p->SubtractCoin(51));
    EXPECT_EQ(GameHManager::GetCoin(), 50);
    EXPECT_TRUE(p->SubtractCoin(50));  // the whole balance
    EXPECT_EQ(GameHManager::GetCoin(), 0);
    // The shop label follows both directions: 30 + 20 shows 50, then spending all of it shows 0.
    // The refused 51 shows nothing, and the game-over label hears only of the gain.
    EXPECT_EQ(shop, (std::vector<std::string>{"50", "0"}));
    EXPECT_EQ(gameOver, (std::vector<std::string>{"50"}));
    p->AddCoin(2147483000);
    // The sum would be 2147484000, which is 353 above the largest 32-bit int.
    p->AddCoin(1000);  // held at the top, never wrapped negative
    EXPECT_EQ(GameHManager::GetCoin(), 2147483647);
    p->ResetCoin();
    EXPECT_EQ(GameHManager::GetCoin(), 0);
}

// A stored balance that cannot be read (text, or out of range) is left in the file: the start, a
// reward, a purchase and a reset write nothing over it.
TEST_F(ProfileTest, AnUnreadableBalanceIsNeverWrittenOver) {
    const std::string path = engine::Prefs::FilePath();
    ASSERT_FALSE(path.empty());
    // One value is text and the other a number too large for a 32-bit int, so both ways of being
    // unreadable are covered.
    for (const char* stored : {"'a lot'", "9999999999"}) {
        SCOPED_TRACE(stored);
        // The second pass needs a new holder that reads the balance afresh, not the one left from
        // the first.
        engine::World::Get().DestroyAll();
        ResetProfileState();
        // The preferences are closed while a separate connection edits the file; opening them
        // again makes them read the planted row.
        engine::Prefs::Close();
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        // The value is spliced in as an SQL literal, quotes included, so the first is stored as
        // text and the second as a number. REPLACE is needed because the second pass finds the row
        // already there.
        const std::string sql = std::string("INSERT OR REPLACE INTO prefs(key, type, value) VALUES('Coin', 0, ") + stored + ")";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        ASSERT_TRUE(engine::Prefs::Open(path));
        // Without this, the error logged in the first pass would satisfy the check in the second.
        log.Clear();

        GameHManager* p = Start();
        EXPECT_TRUE(GameHManager::CoinUnknown());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "coin balance cannot be read"));
        p->AddCoin(50);
        EXPECT_FALSE(p->SubtractCoin(1));
        p->ResetCoin();
        // An unknown balance reads as 0, so callers that must tell it from an empty purse have to
        // ask CoinUnknown.
        EXPECT_EQ(GameHManager::GetCoin(), 0);
        // The row is read back from the file itself, since GetCoin gives 0 whether or not the row
        // survived.
        engine::Prefs::Close();
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'Coin'", -1, &st, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        // Copied at once, because SQLite frees the column text when the statement is finalized.
        const std::string kept = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
        sqlite3_close(db);
        // SQLite returns the text without its SQL quotes, so 'a lot' matches once they are put
        // back, while 9999999999 matches as it stands.
        EXPECT_EQ("'" + kept + "'" == stored || kept == stored, true) << "the row now holds " << kept;
        ASSERT_TRUE(engine::Prefs::Open(path));
    }
}

TEST_F(ProfileTest, ALaterHolderDestroysItself) {
    GameHManager* first = Start();
    // Held through a Ref, which reads false once its object is gone; a raw pointer would dangle
    // after the holder removes itself.
    engine::Ref<GameHManager> second = CreateProfileHolder();
    driver.Step(2);
    EXPECT_EQ(GameHManager::Instances.get(), first);
    EXPECT_FALSE(second);
}

TEST_F(ProfileTest, RegionStep) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;  // "RegionName" before the start
        std::string platform;
        bool flagFromLogin;
        std::vector<std::string> sent;
        std::string storedAfter;
        std::string flag;  // region of the flag shown
    };
    // On a first run the platform's code is stored as it is, but a code without a flag is sent as
    // Unknow: ZZ is stored and lang=Unknow goes out. A later start sends the stored ZZ unchanged.
    // When a flag is already set, the code is still stored, but nothing is sent and the flag
    // stays. An empty flag column means the flag is not checked.
    const std::vector<Case> cases = {
        {"first run, known region", std::nullopt, "JP", false, {"lang=JP"}, "JP", "JP"},
        {"first run, unknown region", std::nullopt, "ZZ", false, {"lang=Unknow"}, "ZZ", "Unknow"},
        {"first run, flag from the login", std::nullopt, "JP", true, {}, "JP", "VN"},
        {"a later start sends the stored code", std::string("ZZ"), "JP", false, {"lang=ZZ"}, "ZZ", ""},
        {"a stored empty region is replaced", std::string(""), "FR", false, {"lang=FR"}, "FR", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the code stored by the row before, so a first-run row really finds no key.
        engine::Prefs::DeleteAll();
        if (c.stored) engine::Prefs::SetString(GameHManager::RegionNameKey, *c.stored);
        engine::Device::SetRegion(c.platform);
        updates.clear();
        loginEnded = false;
        GameHManager* p = CreateProfileHolder();
        // Set before the first frame, as if the login had already supplied the player's flag.
        if (c.flagFromLogin) p->spriteBluePlayer = p->GetFlagSprite("VN");
        driver.Step(3);
        EXPECT_TRUE(updates.empty());  // waits for the login attempt
        loginEnded = true;
        driver.Step(2);
        EXPECT_EQ(updates, c.sent);
        EXPECT_EQ(engine::Prefs::GetString(GameHManager::RegionNameKey, "<none>"), c.storedAfter);
        if (!c.flag.empty()) {
            EXPECT_EQ(p->spriteBluePlayer, p->GetFlagSprite(c.flag));
        }
        // The holder must be gone and the instance cleared before the next row, or the next holder
        // would count as a later one and destroy itself.
        engine::DestroyImmediate(p->gameObject());
        GameHManager::Instances.reset();
    }
}

TEST_F(ProfileTest, FlagCatalogue) {
    GameHManager* p = Start();
    ASSERT_GE(p->quocKySprite.size(), 33u);
    // Slots 0 to 31 hold the countries' flags, and slot 32 holds the fallback for unknown regions.
    EXPECT_EQ(p->quocKySprite[32], p->GetFlagSprite("Unknow"));
    ASSERT_NE(p->GetFlagSprite("VN"), nullptr);
    EXPECT_NE(p->GetFlagSprite("VN"), p->GetFlagSprite("US"));
    // Sprites are compared by address, so two slots sharing one sprite would bring the count below
    // 32.
    std::set<engine::Sprite*> distinct;
    for (size_t i = 0; i < 32; ++i) distinct.insert(p->quocKySprite[i].get());
    EXPECT_EQ(distinct.size(), 32u);
    log.Clear();
    EXPECT_EQ(p->GetFlagSprite("vn"), nullptr);  // codes are case-sensitive
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Flag sprite not found for region code: vn"));
}

TEST_F(ProfileTest, SceneLoadsRestartThePlayTimerAndSetTheMusic) {
    // Loaded before the holder exists, so that its start already finds itself on the home screen.
    ASSERT_TRUE(driver.LoadScene("HomeScreen"));
    GameHManager* p = CreateProfileHolder();
    auto* theme = engine::GameObject::Create("Theme", p->transform())->AddComponent<engine::Image>();  // stands for the source
    p->themeAudio = theme;
    std::vector<bool> mutes;
    Orvex::AudioAgent::Ops().setMute = [&mutes](engine::Component*, bool mute) { mutes.push_back(mute); };
    driver.Step();  // the start: the home screen's music plays
    EXPECT_EQ(mutes, std::vector<bool>{false});

    ASSERT_TRUE(driver.LoadScene("ConnectFour"));
    EXPECT_TRUE(log.Contains("Scene ConnectFour đã được tải. Bộ đếm thời gian bắt đầu lại."));
    driver.Step(30);  // with the load's own frame, 31 frames of play
    EXPECT_NEAR(p->timerPlayGame, 31 * driver.frameSeconds, 1e-3);
    engine::Time::timeScale = 0;  // a paused game does not count
    driver.Step(10);
    EXPECT_NEAR(p->timerPlayGame, 31 * driver.frameSeconds, 1e-3);
    engine::Time::timeScale = 1;

    ASSERT_TRUE(driver.LoadScene("TournamentProgress"));
    // The 31 frames counted in the game before must be gone, leaving at most the frame of the load
    // itself.
    EXPECT_LT(p->timerPlayGame, 2 * driver.frameSeconds);
    ASSERT_TRUE(driver.LoadScene("HomeScreen"));
    ASSERT_TRUE(driver.LoadScene("ConnectFour"));
    // In order: the start on HomeScreen, ConnectFour, TournamentProgress, HomeScreen and
    // ConnectFour again. Only the game scene mutes the theme, and each load sets the state again
    // even when it does not change.
    EXPECT_EQ(mutes, (std::vector<bool>{false, true, false, false, true}));
    EXPECT_TRUE(engine::Ref<GameHManager>(p));  // kept across the loads
}

TEST_F(ProfileTest, RateUsKeys) {
    GameHManager* p = Start();
    EXPECT_FALSE(GameHManager::GetIsShowDialog());
    p->SetIsShowDialogTrue();
    EXPECT_TRUE(log.Contains("isShowDialog đã được chuyển thành true."));
    // Setting the flag a second time changes nothing, but it is logged with a different message.
    p->SetIsShowDialogTrue();
    EXPECT_TRUE(log.Contains("isShowDialog đã là true, không cần thay đổi."));
    EXPECT_TRUE(GameHManager::GetIsShowDialog());
    p->SetShowRateUsDialog(2);
    EXPECT_FALSE(GameHManager::GetIsShowDialog());
    p->OpenRateUsDialog();
    p->OpenRateUsDialog();
    // Each opening adds one to the stored count, and the log message carries the new total.
    EXPECT_EQ(GameHManager::GetOpenRateUsCount(), 2);
    EXPECT_TRUE(log.Contains("RateUsDialog đã mở 2 lần."));
}

TEST_F(ProfileTest, NameDialogCountsUtf16Units) {
    GameHManager* p = Start();
    p->nameBluePlayer = "Old";
    std::vector<std::string> homeLabel;
    GameHManager::homeNameLabel = [&homeLabel](const std::string& n) { homeLabel.push_back(n); };
    engine::GameObject* go = engine::GameObject::Create("ChangePlayerName");
    // Inactive while its fields are wired, because the dialog fills its labels when it is
    // activated.
    go->SetActive(false);
    auto* dialog = go->AddComponent<ChangePlayerName>();
    dialog->textInput = engine::GameObject::Create("Current", go->transform())->AddComponent<engine::Text>();
    dialog->errorMessagee = engine::GameObject::Create("Error", go->transform())->AddComponent<engine::Text>();
    dialog->userId = engine::GameObject::Create("Id", go->transform())->AddComponent<engine::Text>();
    dialog->inputField = engine::GameObject::Create("Input", go->transform())->AddComponent<engine::InputField>();

    struct Case {
        std::string name;
        bool accepted;
    };
    // A name must have 2 to 12 UTF-16 units: twelve letters pass and thirteen fail. Counting bytes
    // would reject the first Vietnamese name, and counting characters would reject the emoji,
    // which is a surrogate pair.
    const std::vector<Case> cases = {
        {"A", false},
        {"AB", true},
        {"abcdefghijkl", true},
        {"abcdefghijklm", false},
        {"Nguyễn Văn A", true},    // 12 units, more bytes
        {"Nguyễn Văn An", false},  // 13 units
        {"😀", true},              // one character, two units
        {"Ă", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Activation shows the id and the current name and clears the error, so a message from the
        // row before does not linger.
        go->SetActive(true);
        EXPECT_EQ(dialog->userId->text, "#1042");
        EXPECT_EQ(dialog->textInput->text, p->nameBluePlayer);
        EXPECT_EQ(dialog->errorMessagee->text, "");
        updates.clear();
        homeLabel.clear();
        const std::string before = p->nameBluePlayer;
        dialog->inputField->SetText(c.name);
        dialog->OnClickConfirm();
        if (c.accepted) {
            // An accepted name goes to the service, the home label and the holder, and then the
            // dialog closes. A refused one leaves all of these alone and keeps the dialog open
            // with the error.
            EXPECT_EQ(updates, std::vector<std::string>{"name=" + c.name});
            EXPECT_EQ(homeLabel, std::vector<std::string>{c.name});
            EXPECT_EQ(p->nameBluePlayer, c.name);
            EXPECT_FALSE(go->activeSelf());
        } else {
            EXPECT_TRUE(updates.empty());
            EXPECT_EQ(dialog->errorMessagee->text, ChangePlayerName::kLengthError);
            EXPECT_EQ(p->nameBluePlayer, before);
            EXPECT_TRUE(go->activeSelf());
        }
        // Closes the dialog after a refused name too, so that the next pass activates it anew.
        go->SetActive(false);
    }
}

TEST_F(ProfileTest, RegionDialog) {
    GameHManager* p = Start();
    engine::Prefs::SetString(GameHManager::RegionNameKey, "VN");
    p->spriteBluePlayer = p->GetFlagSprite("VN");
    // Drops whatever the start's own region step sent, so that only the dialog's updates are
    // counted.
    updates.clear();
    std::vector<engine::SpritePtr> shown;
    GameHManager::homeFlagImage = [&shown](const engine::SpritePtr& s) { shown.push_back(s); };

    engine::GameObject* go = engine::GameObject::Create("ChangeRegion");
    auto* dialog = go->AddComponent<ChangeRegion>();
    // The options are indexed in this order: JP is 0, FR is 1 and BR is 2. Each has a hidden Tick
    // as its first child, which the checks below look up with GetChild(0).
    for (const char* code : {"JP", "FR", "BR"}) {
        engine::GameObject* option = engine::GameObject::Create(code, go->transform());
        option->AddComponent<engine::Image>()->sprite = p->GetFlagSprite(code);
        engine::GameObject::Create("Tick", option->transform())->SetActive(false);
        dialog->flagOptionHomes.push_back(option->AddComponent<FlagOptionHome>());
    }
    driver.Step();

    // Closing with nothing ticked keeps the old region and sends nothing.
    dialog->OnClickClose();
    EXPECT_FALSE(go->activeSelf());
    EXPECT_TRUE(updates.empty());
    EXPECT_EQ(engine::Prefs::GetString(GameHManager::RegionNameKey), "VN");
    EXPECT_EQ(p->spriteBluePlayer, p->GetFlagSprite("VN"));

    go->SetActive(true);
    // Clicking only previews: the tick moves and the home flag changes at once, but nothing is
    // stored or sent until the dialog closes. Ticking BR clears JP, so one option stays ticked.
    dialog->OnClickFlag(0);
    dialog->OnClickFlag(2);
    dialog->OnClickFlag(7);  // no such option: nothing changes
    const std::vector<bool> ticks = {dialog->flagOptionHomes[0]->isTick, dialog->flagOptionHomes[1]->isTick,
                                     dialog->flagOptionHomes[2]->isTick};
    EXPECT_EQ(ticks, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(dialog->flagOptionHomes[2]->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(dialog->flagOptionHomes[0]->transform()->GetChild(0)->gameObject()->activeSelf());
    // One preview for each valid click; index 7 adds none.
    EXPECT_EQ(shown, (std::vector<engine::SpritePtr>{p->GetFlagSprite("JP"), p->GetFlagSprite("BR")}));
    dialog->OnClickClose();
    // Both clicks lead to a single update, for the option still ticked at closing.
    EXPECT_EQ(updates, std::vector<std::string>{"lang=BR"});
    EXPECT_EQ(engine::Prefs::GetString(GameHManager::RegionNameKey), "BR");
    EXPECT_EQ(p->spriteBluePlayer, p->GetFlagSprite("BR"));
}

TEST_F(ProfileTest, FeedbackAndItsCooldown) {
    GameHManager* p = Start();
    engine::GameObject* go = engine::GameObject::Create("Feedback");
    auto* dialog = go->AddComponent<Feedback>();
    dialog->inputField = engine::GameObject::Create("Input", go->transform())->AddComponent<engine::InputField>();

    dialog->inputField->SetText("abc");
    dialog->OnClickReport();
    // This word takes 5 bytes in UTF-8, so a byte count would let it past the minimum of 4.
    dialog->inputField->SetText("Tốt");  // 3 units
    dialog->OnClickReport();
    EXPECT_TRUE(reports.empty());
    // A long enough text is still held back until the login attempt has ended.
    loginEnded = false;
    dialog->inputField->SetText("abcd");
    dialog->OnClickReport();
    EXPECT_TRUE(reports.empty());
    loginEnded = true;
    // Sent without typing the text again, so the blocked try must have left the input as it was.
    dialog->OnClickReport();
    EXPECT_EQ(reports, std::vector<std::string>{"abcd"});

    EXPECT_EQ(p->timeSendFeedback, 0);
    driver.StepSeconds(0.9);
    EXPECT_EQ(p->timeSendFeedback, 0);  // untouched during the first second
    driver.StepSeconds(0.2);
    // After 1.1 seconds the counter shows 179: a cool-down of 180 that first appears after one
    // full second and then drops by one each second.
    EXPECT_EQ(p->timeSendFeedback, 179);
    // Brings the total to 180.1 seconds, just past the end of the cool-down.
    driver.StepSeconds(179.0);
    EXPECT_EQ(p->timeSendFeedback, 0);
}

TEST_F(ProfileTest, MainThreadQueueLosesAndDoublesNothing) {
    Start();
    constexpr int kThreads = 4, kEach = 2000;
    // One counter for each of the 8000 actions, so a lost one shows 0 and a doubled one shows 2 or
    // more. A single total could hide one of each.
    std::vector<std::atomic<int>> runs(kThreads * kEach);
    // Holds the threads until all of them exist, so that they add at the same time.
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            while (!go.load()) std::this_thread::yield();
            // The number is unique across threads: thread 1 starts at 2000 and thread 3 ends at
            // 7999.
            for (int i = 0; i < kEach; ++i) GameHManager::ExecuteOnMainThread([&runs, n = t * kEach + i] { runs[n].fetch_add(1); });
        });
    }
    go = true;
    // Frames run while the threads add.
    for (int frame = 0; frame < 200; ++frame) driver.Step();
    // All adding must be over before the last frame, which then has to drain whatever is left.
    for (auto& th : threads) th.join();
    driver.Step();
    for (size_t n = 0; n < runs.size(); ++n) ASSERT_EQ(runs[n].load(), 1) << n;

    // Queued by a running action: the same frame.
    std::vector<std::string> order;
    GameHManager::ExecuteOnMainThread([&order] {
        order.push_back("a");
        // Runs in the middle of a drain, so an action must be free to add to the very queue it was
        // taken from.
        GameHManager::ExecuteOnMainThread([&order] { order.push_back("b"); });
    });
    driver.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    // A failing action ends the frame's drain; the rest run next frame.
    GameHManager::ExecuteOnMainThread([] { throw std::runtime_error("boom"); });
    GameHManager::ExecuteOnMainThread([&order] { order.push_back("c"); });
    driver.Step();
    // The action queued behind the failing one has not run yet, but it must not be lost either.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    // The exception is caught and logged within the frame instead of escaping from the step.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "boom"));
    driver.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(ProfileTest, TheCoinKeyWorksOnlyInADevelopmentBuild) {
    Start();
    const bool saved = engine::Application::isDevelopmentBuild;
    engine::Application::isDevelopmentBuild = false;
    driver.PressKey(engine::KeyCode::M);
    // Outside a development build the key press leaves the balance at 0; inside one, the same key
    // adds 5000.
    EXPECT_EQ(GameHManager::GetCoin(), 0);
    engine::Application::isDevelopmentBuild = true;
    driver.PressKey(engine::KeyCode::M);
    EXPECT_EQ(GameHManager::GetCoin(), 5000);
    engine::Application::isDevelopmentBuild = saved;
}
