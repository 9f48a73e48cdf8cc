#pragma once
// The platform's leaderboard and achievements for the voice runner, over the game services
// (engine/sdk): one instance for the app's run. Nothing in the game calls it.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::sdk {
class IGameServices;
}

namespace VoiceRunner {

class LeaderBoard : public engine::Component {
public:
    static inline engine::Ref<LeaderBoard> mInstance;
    std::string leaderBoardIdLocal;
    // The service; the desktop's stand-in unless a test gives its own.
    std::shared_ptr<engine::sdk::IGameServices> services;
    // Rank to score, from the last scores received.
    std::map<int, int> scoresByRank;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool playerIsLoggedIn() const;
    std::string playerName() const;
    void LoginIn();
    void GetUserScores();
    void UnlockAchievement(const std::string& id);
    void PostScore(int score);
    void ShowLeaderUI();
    void ShowAchievement();
    void IncrementEvent(const std::string&) {}
    void ViewQuests();

private:
    void SignIn();
};

}  // namespace VoiceRunner
