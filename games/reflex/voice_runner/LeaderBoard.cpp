/*
 * Puts one game-services object behind a component that survives scene loads. Awake settles which
 * copy stays registered, and Start supplies a service if none was given and then signs in. Calls
 * that reach the service check it, or the login, first and otherwise do nothing. Outcomes arrive
 * in callbacks, which log or play a sound.
 */
#include "games/reflex/voice_runner/LeaderBoard.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/sdk/GameServices.h"
#include "games/reflex/voice_runner/VoiceJump.h"

namespace VoiceRunner {

void LeaderBoard::Awake() {
    // A later copy destroys its own object, so the first one keeps its service and its login.
    if (mInstance && mInstance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    mInstance = this;
}

void LeaderBoard::OnDestroy() {
    // A destroyed duplicate passes through here too, and must not clear the pointer to the copy
    // that stays.
    if (mInstance.get() == this) mInstance = nullptr;
}

void LeaderBoard::Start() {
    engine::DontDestroyOnLoad(gameObject());
    if (!services) services = std::make_shared<engine::sdk::GameServicesStandIn>();
    if (!playerIsLoggedIn()) SignIn();
}

void LeaderBoard::SignIn() {
    if (!services) return;
    services->Authenticate([](bool ok) { engine::Log::Info(ok ? "You have successfully logged in" : "Login failed.."); });
}

bool LeaderBoard::playerIsLoggedIn() const { return services && services->IsAuthenticated(); }

// The service keeps no names here: a signed-in player is "Player".
std::string LeaderBoard::playerName() const { return playerIsLoggedIn() ? std::string("Player") : std::string(); }

void LeaderBoard::LoginIn() {
    if (!playerIsLoggedIn()) SignIn();
}

void LeaderBoard::GetUserScores() {
    scoresByRank.clear();
    auto* standIn = dynamic_cast<engine::sdk::GameServicesStandIn*>(services.get());
    if (!standIn) return;
    const auto scores = standIn->Scores();
    const auto it = scores.find(leaderBoardIdLocal);
    // The lookup finds one score at most, so the map ends with rank 1 or nothing.
    const int count = it == scores.end() ? 0 : 1;
    engine::Log::Info("Received " + std::to_string(count) + " scores");
    if (it != scores.end()) scoresByRank[1] = static_cast<int>(it->second);
}

void LeaderBoard::UnlockAchievement(const std::string& id) {
    if (!playerIsLoggedIn()) return;
    services->ReportProgress(id, 100, [](bool ok) {
        if (ok) {
            if (AudioManager::_instance) AudioManager::_instance->PlayRecrod();
        } else {
            engine::Log::Info("achievement failed..");
        }
    });
}

void LeaderBoard::PostScore(int score) {
    if (!services) return;
    services->ReportScore(score, leaderBoardIdLocal, [](bool ok) {
        if (ok) engine::Log::Info("Score Posted..");
    });
}

void LeaderBoard::ShowLeaderUI() {
    engine::Log::Info("Show Leaderboard..");
    LoginIn();
}

void LeaderBoard::ShowAchievement() {
    if (services) services->ShowAchievementsUI();
}

void LeaderBoard::ViewQuests() { engine::Log::Info("clicked:ViewQuests"); }

}  // namespace VoiceRunner
