#pragma once
// The ad handlers bound to the ad mediation SDK (engine::sdk::Sdk::Mediation()), and the one place
// that starts that SDK.
#include <functional>
#include <string>

#include "engine/sdk/AdMediation.h"
#include "services/ads/AdsHandler.h"

namespace Orvex {

class MaxMediation {
public:
    MaxMediation() = delete;

    // Starts the SDK on first use (key, then start) and queues work until it reports itself ready.
    class SDKInitializer {
    public:
        // Runs the action now when the SDK is ready, else queues it (in order) until it is.
        static void RunOrWaitForInit(std::function<void()> action);
        static bool IsInitialized();
        // Forgets the queue and the start (runtime reset between tests).
        static void Reset();

    private:
        static void EnsureStarted();
        static inline std::function<void()> initCompleteAction;
        static inline bool started_ = false;
        static inline int generation_ = 0;
    };

    // The four adapters: each subscribes to its kind's SDK events once the SDK is ready, then
    // loads every unit.
    class Interstitial : public AdsHandler {
    public:
        Interstitial();
        bool IsAdWithIDReady(const std::string& unitID) override;
        void LoadAdWithID(const std::string& unitID) override;
        void ShowAdWithID(const std::string& unitID) override;
        void HideAdWithID(const std::string& unitID) override;
    };

    // Every unit counts as ready: a banner request never waits for a load.
    class Banner : public AdsHandler {
    public:
        Banner();
        bool IsAdWithIDReady(const std::string& unitID) override;
        void LoadAdWithID(const std::string& unitID) override;
        void ShowAdWithID(const std::string& unitID) override;
        void HideAdWithID(const std::string& unitID) override;
    };

    class OpenAds : public AdsHandler {
    public:
        OpenAds();
        bool IsAdWithIDReady(const std::string& unitID) override;
        void LoadAdWithID(const std::string& unitID) override;
        void ShowAdWithID(const std::string& unitID) override;
        void HideAdWithID(const std::string& unitID) override;
    };

    // Complete, though the ad manager does not create it.
    class Rewarded : public AdsHandler {
    public:
        Rewarded();
        bool IsAdWithIDReady(const std::string& unitID) override;
        void LoadAdWithID(const std::string& unitID) override;
        void ShowAdWithID(const std::string& unitID) override;
        void HideAdWithID(const std::string& unitID) override;
    };

    // The handler's record of a paid impression: the event's unit id and the info's placement.
    static AdInfo RevenueRecord(const std::string& unitID, const engine::sdk::AdInfo& info);

private:
    // The full-screen event subscription shared by the adapters; `withReward` adds the reward event.
    static engine::sdk::FullScreenAdEvents FullScreenEvents(AdsHandler* handler, const std::shared_ptr<bool>& alive,
                                                            bool withReward, bool withClick);
};

}  // namespace Orvex
