#pragma once
// The rating prompt and the daily notification.
//
// RateUsScheduler, placed in a scene, decides each time that scene starts whether the rating
// dialog ("UI/RateUsPrefab", RateUsDialog) may be offered this session and, if so, asks the
// rating tracker to show it when a chosen scene next becomes active. MobileNotificator schedules
// one daily local notification with random texts on "game_notifications".
//
//   RegisterRating();  // the dialog template, once, from the module registry
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class GameObject;
class InputField;
}  // namespace engine

namespace Orvex {

class RateUsScheduler : public engine::Component {
public:
    struct SceneLaunchRequirement {
        std::string sceneName;
        int launchesRequired = 0;
    };
    int firstSessionShow = 2;
    int repeatEveryNSessions = 2;
    int dialogShowCoolDown = 43200;
    int maxShownTime = 2147483647;
    int maxRedirectTime = 1;
    std::vector<SceneLaunchRequirement> sceneLaunchRequirements;
    std::string sceneNameToShowAt;

    void Start() override;
    // Whether this start schedules the dialog (the checks of Start, without acting).
    bool ShouldSchedule();
};

class RateUsDialog : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> stars;
    engine::SpritePtr starOnSprite, starOffSprite;
    engine::Ref<engine::InputField> inputField;
    int maxCharacters = 100;
    int star = 0;

    void Start() override;
    void ChangeRate(int rate);
    void OnClickReport();
    // A report is sent when it is longer than 3 characters (not bytes: "é" is one).
    static bool LongEnoughToReport(const std::string& text);
};

// The store package identifier of the app: the setting "store_package_id".
std::string StorePackageId();

class RateUsButton : public engine::Component {
public:
    std::string googlePlayPackageName = StorePackageId();
    std::string appleStoreID;
    engine::Ref<RateUsDialog> rateUsDialog;

    void Start() override;
    void OnClick();
};

class MobileNotificator : public engine::Component {
public:
    static constexpr const char* kChannelId = "game_notifications";
    std::string channelID, channelName, channelDescription;  // not used: the channel is fixed
    std::vector<std::string> notificationTitles;
    std::vector<std::string> notificationTexts;
    int notificationID = 0;
    int minuteOfHour = 0;
    int hourOfDay = 0;
    int daysInterval = 1;

    void Start() override;
};

void RegisterRating();

}  // namespace Orvex

namespace MultiplayerGames {

// The home screen's plain rating button and its feedback button.
class RateUsButtonInHome : public engine::Component {
public:
    engine::Ref<Orvex::RateUsDialog> rateUsDialog;  // not used
    engine::Prefab feedback;
    std::string googlePlayPackageName = Orvex::StorePackageId();
    std::string appleStoreID;
    engine::Ref<engine::Button> btnFeedback;

    void OnEnable() override;
    void OnClickRateUsButton();
    void OnClickFeedbackButton();
};

}  // namespace MultiplayerGames
