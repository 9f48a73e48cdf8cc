#include "services/profile/GameHManager.h"

#include <exception>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "framework/base/Contemplator.h"
#include "framework/settings/AudioAgent.h"

namespace MultiplayerGames {

using Orvex::Contemplator;
using Orvex::LogTypes;

// ---- main-thread queue --------------------------------------------------------------------------

void GameHManager::ExecuteOnMainThread(std::function<void()> action) {
    if (!action) return;
    std::lock_guard<std::mutex> guard(queueLock_);
    executeQueue_.push_back(std::move(action));
}

void GameHManager::DrainMainThreadQueue() {
    for (;;) {
        std::function<void()> action;
        {
            // Lock only to take one action out, so a running action can queue more.
            std::lock_guard<std::mutex> guard(queueLock_);
            if (executeQueue_.empty()) return;
            action = std::move(executeQueue_.front());
            executeQueue_.pop_front();
        }
        try {
            action();
        } catch (const std::exception& e) {
            Contemplator::Log(std::string("GameHManager: a main-thread action failed: ") + e.what(), LogTypes::ERROR);
            return;
        } catch (...) {
            Contemplator::Log("GameHManager: a main-thread action failed", LogTypes::ERROR);
            return;
        }
    }
}

void GameHManager::ClearMainThreadQueue() {
    std::lock_guard<std::mutex> guard(queueLock_);
    executeQueue_.clear();
}

// ---- life ---------------------------------------------------------------------------------------

void GameHManager::Start() {
    if (GameHManager* live = Instances.get(); live && live != this) {
        engine::Destroy(gameObject());
        return;
    }
    Instances = this;
    engine::DontDestroyOnLoad(gameObject());
    sceneLoadedListener_ = engine::SceneManager::AddSceneLoaded(
        [this](engine::Scene& scene, engine::LoadSceneMode) { OnSceneLoaded(scene.name()); });
    ClearMainThreadQueue();
    // The scene the holder starts in gets the music rule too (its timer starts with the next load).
    ApplyThemeMusic(engine::SceneManager::GetActiveScene().name());
    {
        engine::Prefs::Group defaults;  // the first start's keys together
        if (CoinUnknown()) {
            engine::Log::Error("GameHManager: the stored coin balance cannot be read; it is left as it is, and no coin "
                               "is added or spent in this run");
        } else if (!engine::Prefs::HasKey(COIN_KEY)) {
            engine::Prefs::SetInt(COIN_KEY, 0);
        }
        InitializeDefaults();
    }
    engine::Prefs::Save();
    StartCoroutine([this]() -> engine::Routine {
        co_await engine::WaitUntil{[] { return !online.loginAttemptEnded || online.loginAttemptEnded(); }};
        RegionStep();
    });
}

void GameHManager::OnDestroy() {
    if (sceneLoadedListener_ >= 0) engine::SceneManager::RemoveListener(sceneLoadedListener_);
    sceneLoadedListener_ = -1;
}

void GameHManager::Update() {
    DrainMainThreadQueue();
    // Scaffolding: free coins for trying the shop.
    if (engine::Application::isDevelopmentBuild && engine::Input::GetKeyDown(engine::KeyCode::M)) AddCoin(5000);
}

bool GameHManager::IsMenuScene(const std::string& sceneName) {
    static const char* const kMenus[] = {"HomeScreen", "ChooseModeScreen", "TournamentDifficulty",
                                         "TournamentEnd", "TournamentIntroduction", "TournamentProgress"};
    for (const char* m : kMenus)
        if (sceneName == m) return true;
    return false;
}

void GameHManager::OnSceneLoaded(const std::string& sceneName) {
    timerPlayGame = 0;
    if (timerRoutine_) StopCoroutine(timerRoutine_);
    timerRoutine_ = StartCoroutine([this]() -> engine::Routine {
        for (;;) {
            co_await engine::NextFrame{};
            timerPlayGame += engine::Time::deltaTime;
        }
    });
    Contemplator::Log("Scene " + sceneName + " đã được tải. Bộ đếm thời gian bắt đầu lại.");
    ApplyThemeMusic(sceneName);
}

void GameHManager::ApplyThemeMusic(const std::string& sceneName) {
    if (IsMenuScene(sceneName)) Orvex::AudioAgent::UnmuteMusicIfAllowed(themeAudio);
    else Orvex::AudioAgent::MuteSound(themeAudio);
}

// ---- region -------------------------------------------------------------------------------------

void GameHManager::RegionStep() {
    std::string region = engine::Device::RegionName();
    if (engine::Prefs::HasKey(RegionNameKey)) {
        region = engine::Prefs::GetString(RegionNameKey, "");
        if (region.empty()) {
            region = engine::Device::RegionName();
            engine::Prefs::SetString(RegionNameKey, region);
            engine::Prefs::Save();
        }
        UpdateRegionUser(region);
        return;
    }
    engine::Prefs::SetString(RegionNameKey, region);
    engine::Prefs::Save();
    if (spriteBluePlayer) return;  // the login reply gave the service's region
    spriteBluePlayer = GetFlagSprite(region);
    if (spriteBluePlayer) {
        UpdateRegionUser(region);
    } else {
        spriteBluePlayer = GetFlagSprite("Unknow");
        UpdateRegionUser("Unknow");
    }
}

engine::SpritePtr GameHManager::GetFlagSprite(const std::string& regionCode) const {
    for (const auto& c : dataFlag.countries)
        if (c.regionCode == regionCode) return c.flagSprite;
    Contemplator::Log("Flag sprite not found for region code: " + regionCode, LogTypes::WARNING);
    return nullptr;
}

void GameHManager::UpdateRegionUser(const std::string& region) {
    if (online.updateUser) online.updateUser(this, "lang", region);
}

void GameHManager::UpdatePlayerNameUser(const std::string& name) {
    if (online.updateUser) online.updateUser(this, "name", name);
}

// ---- coins --------------------------------------------------------------------------------------

int GameHManager::GetCoin() { return engine::Prefs::GetInt(COIN_KEY, 0); }

bool GameHManager::CoinUnknown() { return engine::Prefs::IsUnreadable(COIN_KEY); }

namespace {
// A balance that could not be read is never written over: the stored row may still be right.
bool RefusedForUnknownBalance(const char* what) {
    if (!GameHManager::CoinUnknown()) return false;
    engine::Log::Error(std::string("GameHManager: the coin balance is unknown (its stored row cannot be read); ") + what +
                       " is refused and the row left as it is");
    return true;
}
}  // namespace

void GameHManager::AddCoin(int amount) {
    if (RefusedForUnknownBalance("adding coins")) return;
    // Clamped rather than wrapped: a huge reward must not turn the balance negative.
    const long long sum = static_cast<long long>(GetCoin()) + amount;
    const int balance = static_cast<int>(std::min<long long>(std::max<long long>(sum, std::numeric_limits<int>::min()),
                                                            std::numeric_limits<int>::max()));
    engine::Prefs::SetInt(COIN_KEY, balance);
    engine::Prefs::Save();
    const std::string text = std::to_string(balance);
    if (shopCoinLabel) shopCoinLabel(text);
    if (gameOverCoinLabel) gameOverCoinLabel(text);
}

bool GameHManager::SubtractCoin(int amount) {
    if (RefusedForUnknownBalance("spending coins")) return false;
    const int balance = GetCoin();
    if (balance < amount) {
        Contemplator::Log("Không đủ coin để trừ.");
        return false;
    }
    const long long rest = static_cast<long long>(balance) - amount;
    const int left = static_cast<int>(std::min<long long>(rest, std::numeric_limits<int>::max()));
    engine::Prefs::SetInt(COIN_KEY, left);
    engine::Prefs::Save();
    if (shopCoinLabel) shopCoinLabel(std::to_string(left));
    return true;
}

void GameHManager::ResetCoin() {
    if (RefusedForUnknownBalance("resetting the balance")) return;
    engine::Prefs::SetInt(COIN_KEY, 0);
    engine::Prefs::Save();
}

// ---- rate-us keys -------------------------------------------------------------------------------

void GameHManager::OpenRateUsDialog() {
    const int count = engine::Prefs::GetInt(CountOpenRateUsKey, 0) + 1;
    engine::Prefs::SetInt(CountOpenRateUsKey, count);
    engine::Prefs::Save();
    Contemplator::Log("RateUsDialog đã mở " + std::to_string(count) + " lần.");
}

int GameHManager::GetOpenRateUsCount() { return engine::Prefs::GetInt(CountOpenRateUsKey, 0); }

bool GameHManager::GetIsShowDialog() { return engine::Prefs::GetInt(IsShowDialogKey, 0) == 1; }

void GameHManager::SetIsShowDialogTrue() {
    if (engine::Prefs::GetInt(IsShowDialogKey, 0) != 0) {
        Contemplator::Log("isShowDialog đã là true, không cần thay đổi.");
        return;
    }
    engine::Prefs::SetInt(IsShowDialogKey, 1);
    engine::Prefs::Save();
    Contemplator::Log("isShowDialog đã được chuyển thành true.");
}

void GameHManager::SetShowRateUsDialog(int value) {
    engine::Prefs::SetInt(IsShowDialogKey, value);
    engine::Prefs::Save();
}

void GameHManager::InitializeDefaults() {
    engine::Prefs::Group both;
    if (!engine::Prefs::HasKey(IsShowDialogKey)) engine::Prefs::SetInt(IsShowDialogKey, 0);
    if (!engine::Prefs::HasKey(CountOpenRateUsKey)) engine::Prefs::SetInt(CountOpenRateUsKey, 0);
}

// ---- feedback cool-down -------------------------------------------------------------------------

void GameHManager::ResetCooldown(int seconds) {
    StartCoroutine([this, seconds]() -> engine::Routine {
        int remaining = seconds;
        while (remaining > 0) {
            co_await engine::WaitForSeconds{1.0f};
            remaining -= 1;
            timeSendFeedback = remaining;
        }
    });
}

}  // namespace MultiplayerGames
