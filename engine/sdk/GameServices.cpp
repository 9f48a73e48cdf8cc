/*
 * Keeps a game service's sign-in state, best scores and achievement progress in memory, in one
 * shared State. Authenticate copies the scripted outcome into signedIn, and both report methods
 * refuse to store anything until that flag is set. Their results go through State::Answer, which
 * posts the callback to the main thread instead of calling it directly.
 */
#include "engine/sdk/GameServices.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace engine::sdk {

struct GameServicesStandIn::State : std::enable_shared_from_this<State> {
    bool signInSucceeds = false;
    bool signedIn = false;
    std::map<std::string, int64_t> scores;
    std::map<std::string, double> achievements;

    void Answer(std::function<void(bool)> done, bool value) {
        if (!done) return;
        // Holds only a weak reference, so a callback still queued when the service is destroyed is
        // dropped. This needs State to be owned by a shared_ptr. The value is fixed here and does
        // not follow later state changes.
        MainThread::Post([weak = weak_from_this(), done = std::move(done), value] {
            if (weak.lock()) done(value);
        });
    }
};

GameServicesStandIn::GameServicesStandIn() : state_(std::make_shared<State>()) {}
GameServicesStandIn::~GameServicesStandIn() = default;

void GameServicesStandIn::Authenticate(std::function<void(bool)> done) {
    // SetSignInSucceeds alone does not alter the current session; the scripted value takes effect
    // here, so a later failing sign-in also signs out.
    state_->signedIn = state_->signInSucceeds;
    if (!state_->signedIn) Log::Info("Game services: no platform game service on this device; not signed in");
    state_->Answer(std::move(done), state_->signedIn);
}

bool GameServicesStandIn::IsAuthenticated() const { return state_->signedIn; }

void GameServicesStandIn::ReportScore(int64_t score, const std::string& leaderboard, std::function<void(bool)> done) {
    if (!state_->signedIn || leaderboard.empty()) {
        state_->Answer(std::move(done), false);
        return;
    }
    auto it = state_->scores.find(leaderboard);
    // A first score is stored as it is, since comparing with a default of 0 would lose a negative
    // one: -5 stays -5, then 3 replaces it, then 1 leaves 3.
    if (it == state_->scores.end()) state_->scores[leaderboard] = score;
    else it->second = std::max(it->second, score);
    state_->Answer(std::move(done), true);
}

void GameServicesStandIn::ReportProgress(const std::string& achievement, double percent, std::function<void(bool)> done) {
    if (!state_->signedIn || achievement.empty()) {
        state_->Answer(std::move(done), false);
        return;
    }
    double& p = state_->achievements[achievement];
    // A new entry starts at 0 and progress never goes back: 40 followed by 25 stays 40, and 130 is
    // stored as 100.
    p = std::clamp(std::max(p, percent), 0.0, 100.0);
    state_->Answer(std::move(done), true);
}

void GameServicesStandIn::ShowLeaderboardUI() {
    if (!state_->signedIn) Log::Info("Game services: not signed in; no leaderboard to show");
}

void GameServicesStandIn::ShowAchievementsUI() {
    if (!state_->signedIn) Log::Info("Game services: not signed in; no achievements to show");
}

void GameServicesStandIn::SetSignInSucceeds(bool succeeds) { state_->signInSucceeds = succeeds; }
std::map<std::string, int64_t> GameServicesStandIn::Scores() const { return state_->scores; }
std::map<std::string, double> GameServicesStandIn::Achievements() const { return state_->achievements; }

}  // namespace engine::sdk
