#pragma once
// The platform's leaderboard and achievements service.
//
// This desktop has no such service: the stand-in reports that nobody is signed in (unless a test
// scripts a sign-in), refuses scores and achievements while signed out, and keeps what it was
// given while signed in. Callbacks are delivered on the main thread, posted through
// MainThread::Post.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine::sdk {

class IGameServices {
public:
    virtual ~IGameServices() = default;
    virtual void Authenticate(std::function<void(bool signedIn)> done) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void ReportScore(int64_t score, const std::string& leaderboard, std::function<void(bool)> done) = 0;
    // 100 unlocks the achievement.
    virtual void ReportProgress(const std::string& achievement, double percent, std::function<void(bool)> done) = 0;
    virtual void ShowLeaderboardUI() = 0;
    virtual void ShowAchievementsUI() = 0;
};

class GameServicesStandIn : public IGameServices {
public:
    GameServicesStandIn();
    ~GameServicesStandIn() override;

    void Authenticate(std::function<void(bool signedIn)> done) override;
    bool IsAuthenticated() const override;
    void ReportScore(int64_t score, const std::string& leaderboard, std::function<void(bool)> done) override;
    void ReportProgress(const std::string& achievement, double percent, std::function<void(bool)> done) override;
    void ShowLeaderboardUI() override;
    void ShowAchievementsUI() override;

    // Script: whether the next sign-ins succeed (default false: no service here).
    void SetSignInSucceeds(bool succeeds);
    // Best score per leaderboard, progress per achievement.
    std::map<std::string, int64_t> Scores() const;
    std::map<std::string, double> Achievements() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace engine::sdk
