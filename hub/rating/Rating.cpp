/*
 * Offers the rating dialog, reacts to its stars and buttons, opens the store page and queues a
 * repeating local notification. RateUsScheduler asks RatingRequestTracker for the dialog, and
 * RateUsDialog reports its showing to the same tracker, whose counts and times limit later offers.
 * The dialog keeps the chosen star count, which RateUsButton reads to decide whether the store
 * opens. BuildRateUs assembles these parts and fills the fields that their Start methods read.
 * RegisterRating makes that builder known under the template name. The home screen buttons work
 * apart from the tracker.
 */
#include "hub/rating/Rating.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Font.h"
#include "engine/platform/Settings.h"
#include "engine/sdk/Sdk.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "framework/base/Contemplator.h"
#include "framework/settings/RatingRequestTracker.h"
#include "framework/settings/Statistics.h"
#include "framework/utils/CommonExtension.h"
#include "framework/utils/Supporter.h"
#include "hub/widgets/Buttons.h"
#include "hub/widgets/UiBuild.h"
#include "services/ads/AdsValtor.h"
#include "services/online/ApiConnector.h"
#include "services/profile/GameHManager.h"

namespace Orvex {

// The second argument is the value used when the setting is absent. Button components copy the
// result when they are constructed, so a later change of the setting doesn't reach existing ones.
std::string StorePackageId() { return engine::Settings::Get("store_package_id", "com.gamehub.app"); }

namespace {
// Called both when the dialog is scheduled and when it starts, so that neither an interstitial nor
// an open-app ad is requested on top of it.
void SkipNextFullScreenAds() {
    AdsValtor::ForceSkipTheNextNInterstitials(1);
    AdsValtor::ForceSkipTheNextNOpenAppAds(1);
}
}  // namespace

// --- RateUsScheduler ---

bool RateUsScheduler::ShouldSchedule() {
    // Out-of-range settings are corrected in the fields themselves before use. With a minimum of
    // 2, session 1 never qualifies, and a positive repeat keeps the modulo below from dividing by
    // zero.
    if (firstSessionShow <= 1) firstSessionShow = 2;
    if (repeatEveryNSessions <= 0) repeatEveryNSessions = 2;
    if (RatingRequestTracker::GetRatingPageRedirectCount() >= maxRedirectTime) return false;
    if (RatingRequestTracker::GetRatingDialogShowCount() >= maxShownTime) return false;
    // The difference is taken as long long and compared in seconds. The default cooldown of 43200
    // is 12 hours, and a gap of exactly 43200 still refuses.
    const long long gap = static_cast<long long>(Supporter::GetCurrentUTCTimeInSeconds()) - RatingRequestTracker::GetLastRatingDialogShowTime();
    if (gap <= dialogShowCoolDown) return false;
    const int session = Statistics::GetSessionCount();
    if (session < firstSessionShow) return false;
    // Sessions qualify when they leave the same remainder as the first one. With a first session
    // of 3 and a repeat of 5, sessions 3, 8 and 13 pass, while 5 and 10 don't.
    if (session % repeatEveryNSessions != firstSessionShow % repeatEveryNSessions) return false;
    if (RatingRequestTracker::shownOrRedirectedInSession()) return false;
    if (Supporter::IsStrNull(sceneNameToShowAt)) return false;
    for (const auto& r : sceneLaunchRequirements) {
        // Entries without a scene name or with a count of zero or less are ignored. The remaining
        // ones must all be met, counted within the current session.
        if (Supporter::IsStrNull(r.sceneName) || r.launchesRequired <= 0) continue;
        if (Statistics::GetSceneLoadCountInSession(r.sceneName) < r.launchesRequired) return false;
    }
    return true;
}

void RateUsScheduler::Start() {
    if (!ShouldSchedule()) return;
    Contemplator::I("RateUsDialog is about to show in the next scene load");
    SkipNextFullScreenAds();
    RatingRequestTracker::ShowRatingDialogAtNextSceneLoad(sceneNameToShowAt);
}

// --- RateUsDialog ---

void RateUsDialog::Start() {
    // A missing input field is tolerated here and in OnClickReport, so a dialog without feedback
    // still works for rating.
    if (engine::InputField* field = inputField.get()) field->characterLimit = maxCharacters;
    if (!stars.empty() && starOnSprite && starOffSprite) {
        // Starts with the stars lit: the huge value is clamped for drawing, but star keeps it
        // unclamped. A player who presses RATE without touching a star therefore passes the "more
        // than 3" test in RateUsButton. Without stars or sprites this call is skipped and star
        // stays at its initial value.
        ChangeRate(2147483647);
        engine::Ref<RateUsDialog> self(this);
        for (size_t i = 0; i < stars.size(); ++i) {
            engine::GameObject* s = stars[i].get();
            auto* button = s ? s->GetComponent<engine::Button>() : nullptr;
            if (!button) continue;
            // Ratings count from 1 while the list counts from 0, so the third star gives 3. The
            // listener captures this copy, as the loop index keeps changing.
            const int rate = static_cast<int>(i) + 1;
            button->onClick.AddListener([self, rate] {
                if (self) self->ChangeRate(rate);
            });
        }
    }
    // Reported when the dialog really starts, not when it was scheduled, so a request that never
    // led to a dialog isn't counted here.
    RatingRequestTracker::ReportRatingDialogShow();
    SkipNextFullScreenAds();
}

void RateUsDialog::ChangeRate(int rate) {
    engine::Log::Info("Rate");
    // Stored before the early return, so the choice counts even when there are no pictures to
    // update.
    star = rate;
    if (stars.empty() || !starOnSprite || !starOffSprite) return;
    // With five stars, a rate of 3 lights indices 0 to 2, a rate of 0 lights one star and the
    // starting value lights five. The list must not be empty here, because clamp needs its upper
    // bound to be at least 1.
    const int lit = std::clamp(rate, 1, static_cast<int>(stars.size()));
    for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
        engine::GameObject* s = stars[static_cast<size_t>(i)].get();
        auto* image = s ? s->GetComponent<engine::Image>() : nullptr;
        if (image) image->sprite = i < lit ? starOnSprite : starOffSprite;
    }
}

void RateUsDialog::OnClickReport() {
    engine::InputField* field = inputField.get();
    MultiplayerGames::ApiConnector* api = MultiplayerGames::ApiConnector::Instance();
    // The field is tested first because its text is read in the next condition. If any condition
    // fails, the press does nothing: no message appears and the text stays in the field.
    if (!field || !LongEnoughToReport(field->text()) || !api || !api->isConnectedApi) return;
    api->HandleGetServerApi(field->text());
}

// Counts decoded characters, spaces included: "abc" is refused and "abcd" passes.
bool RateUsDialog::LongEnoughToReport(const std::string& text) { return engine::DecodeUtf8(text).size() > 3; }

// --- RateUsButton ---

void RateUsButton::Start() {
    // The component must sit on the same object as its button; otherwise no listener is added and
    // OnClick is never wired here.
    auto* button = GetComponent<engine::Button>();
    if (!button) return;
    engine::Ref<RateUsButton> self(this);
    button->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
}

void RateUsButton::OnClick() {
    // The store opens for 4 or 5 stars, or for the untouched starting value. Without a linked
    // dialog it stays closed.
    if (RateUsDialog* dialog = rateUsDialog.get(); dialog && dialog->star > 3) {
        // A missing profile holder only skips the flag; the store page opens regardless.
        if (MultiplayerGames::GameHManager* holder = MultiplayerGames::GameHManager::Instances.get()) holder->SetIsShowDialogTrue();
        engine::Platform::OpenURL("market://details?id=" + googlePlayPackageName);
    }
    // Runs for low ratings as well. The scheduler compares the redirect count with
    // maxRedirectTime, so a press on RATE can end later offers whatever the stars were.
    RatingRequestTracker::ReportRatingPageRedirect();
    AdsValtor::ForceSkipTheNextNInterstitials(1);
}

// --- MobileNotificator ---

void MobileNotificator::Start() {
    // Both lists need at least one entry, since a random title and a random text are drawn
    // independently below.
    if (notificationTitles.empty() || notificationTexts.empty()) return;
    engine::sdk::Notification n;
    n.title = CommonExtension::RandomItem(notificationTitles);
    n.text = CommonExtension::RandomItem(notificationTexts);
    auto& platform = engine::sdk::Sdk::Notifications();
    // The channel is registered once, before a notification is sent to it; later starts find it
    // and leave its settings alone.
    if (!platform.GetChannel(kChannelId)) {
        engine::sdk::NotificationChannel c;
        c.id = kChannelId;
        c.name = "Game Notifications";
        c.description = "Notifications for game";
        c.importance = engine::sdk::NotificationImportance::Default;
        c.lockScreenVisibility = engine::sdk::LockScreenVisibility::Private;
        platform.RegisterChannel(c);
    }
    // today's local date at the chosen time, even when that time has passed
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    local.tm_hour = hourOfDay;
    local.tm_min = minuteOfHour;
    local.tm_sec = 0;
    // A negative value lets mktime work out daylight saving for the chosen time. Keeping the flag
    // of the current moment could shift the result by an hour on a day when the clocks change.
    local.tm_isdst = -1;
    n.fireTime = std::chrono::system_clock::from_time_t(std::mktime(&local));
    // The cast comes before the multiplication so that it isn't done in int, which would overflow
    // from 24856 days on. One day gives 86400 seconds.
    n.repeatInterval = std::chrono::seconds(static_cast<long long>(daysInterval) * 24 * 3600);
    // Reusing one id keeps a single notification pending: each start replaces its texts and time
    // instead of adding another. In any other state the old one is cancelled before a new one is
    // sent under the same id.
    if (platform.Status(notificationID) == engine::sdk::NotificationStatus::Scheduled) {
        platform.Update(notificationID, n, kChannelId);
    } else {
        platform.Cancel(notificationID);
        platform.SendWithId(n, kChannelId, notificationID);
    }
}

// --- the dialog's template ---

namespace {

using engine::Color;
using engine::Vector2;
using namespace MultiplayerGames::UiBuild;

engine::SpritePtr StarPicture(bool on) {
    engine::ShapeSpec s;
    s.kind = engine::ShapeKind::Star;
    s.color = on ? Color(0.99f, 0.78f, 0.2f, 1) : Color(0.35f, 0.37f, 0.43f, 1);
    s.outline = Color(0.09f, 0.1f, 0.14f, 1);
    s.pixels = 128;
    return engine::Sprites::Shape(s, on ? "StarOn" : "StarOff");
}

// Builds the dialog in code and returns its root. Most parts hang from the panel's top centre, so
// their negative y values run downwards.
engine::GameObject* BuildRateUs() {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("RateUsDialog");
    root->AddComponent<engine::Canvas>();
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    scaler->matchWidthOrHeight = 0.5f;
    AddImage(Stretch("Shade", root->transform()), nullptr, Color(0, 0, 0, 0.6f))->raycastTarget = true;
    const Color card(0.12f, 0.13f, 0.19f, 1), light(0.95f, 0.96f, 1, 1);
    engine::RectTransform* panel = Child("Panel", root->transform(), {0.5f, 0.5f}, {860, 1000});
    AddImage(panel, Plate(card, {860, 1000}, "", Color::clear()));
    AddText(Child("Title", panel, {0.5f, 1}, {800, 120}, {0, -100}), "ENJOYING THE GAMES?", 62, light);
    AddText(Child("Text", panel, {0.5f, 1}, {800, 80}, {0, -190}), "Tap a star to rate us", 48, light);

    auto* dialog = root->AddComponent<RateUsDialog>();
    // RateUsDialog::Start needs both sprites and the star list, so they must be set before it
    // runs.
    dialog->starOnSprite = StarPicture(true);
    dialog->starOffSprite = StarPicture(false);
    for (int i = 0; i < 5; ++i) {
        // Centres fall at x = -300, -150, 0, 150 and 300, which leaves 20 units between stars 130
        // wide.
        engine::RectTransform* s = Child("Star" + std::to_string(i + 1), panel, {0.5f, 1}, {130, 130},
                                         {-300 + 150.f * static_cast<float>(i), -320});
        AddImage(s, dialog->starOnSprite);
        // Start looks for a Button on each star and skips those without one, so this is what makes
        // a star tappable.
        AddButton(s, nullptr);
        // The order matters: a star's place in this list becomes its rating.
        dialog->stars.push_back(s->gameObject());
    }

    engine::RectTransform* fieldRect = Child("Feedback", panel, {0.5f, 1}, {760, 220}, {0, -540});
    AddImage(fieldRect, Plate(light, {760, 220}, "", Color::clear()));
    auto* field = fieldRect->gameObject()->AddComponent<engine::InputField>();
    engine::Text* fieldText = AddText(Child("Text", fieldRect, {0.5f, 0.5f}, {720, 200}), "", 44, Color(0.09f, 0.1f, 0.14f, 1));
    fieldText->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
    field->textComponent = fieldText;
    engine::Text* hint = AddText(Child("Placeholder", fieldRect, {0.5f, 0.5f}, {720, 200}), "Tell us what to improve",
                                 44, Color(0.45f, 0.47f, 0.53f, 1));
    field->placeholder = hint;
    dialog->inputField = field;

    // Each button is 240 wide, so centres at -260, 0 and 260 leave gaps of 20 and fit the 860 wide
    // panel.
    auto plateButton = [&](const std::string& name, float x, float y, Color fill, const std::string& label) {
        engine::RectTransform* rt = Child(name, panel, {0.5f, 1}, {240, 130}, {x, y});
        AddImage(rt, Plate(fill, {240, 130}, label));
        return AddButton(rt, nullptr);
    };
    engine::Button* send = plateButton("SendButton", -260, -780, Color(0.26f, 0.52f, 0.96f, 1), "SEND");
    send->onClick.AddListener([d = engine::Ref<RateUsDialog>(dialog)] {
        MultiplayerGames::PlayTapSound();
        if (d) d->OnClickReport();
    });
    // RateUsButton goes on the button's own object because its Start finds the button there and
    // adds the click listener itself.
    auto* rate = plateButton("RateButton", 0, -780, Color(0.3f, 0.75f, 0.35f, 1), "RATE")->gameObject()->AddComponent<RateUsButton>();
    rate->rateUsDialog = dialog;
    plateButton("CloseButton", 260, -780, Color(0.45f, 0.47f, 0.53f, 1), "CLOSE")
        ->gameObject()->AddComponent<MultiplayerGames::CloseButton>();
    return root;
}

}  // namespace

void RegisterRating() { engine::Templates::Register("UI/RateUsPrefab", BuildRateUs); }

}  // namespace Orvex

namespace MultiplayerGames {

void RateUsButtonInHome::OnEnable() {
    GameHManager* holder = GameHManager::Instances.get();
    // The state is evaluated when the object is enabled, so a wait that runs out while the screen
    // stays open shows at the next enable. Without a holder the button is left as it was.
    if (engine::Button* b = btnFeedback.get(); b && holder) b->SetInteractable(holder->timeSendFeedback <= 0);
}

void RateUsButtonInHome::OnClickRateUsButton() {
    PlayTapSound();
    // Opens the store directly, without a star check and without reporting a redirect to the
    // tracker.
    engine::Platform::OpenURL("market://details?id=" + googlePlayPackageName);
}

void RateUsButtonInHome::OnClickFeedbackButton() {
    PlayTapSound();
    if (!feedback) return;
    engine::GameObject* copy = engine::Instantiate(feedback);
    if (!copy) return;
    // Grows or shrinks the copy at constant speed to scale 1 over one second, starting from the
    // scale it was created with.
    engine::DOScale(copy->transform(), 1.f, 1)->SetEase(engine::Ease::Linear);
}

}  // namespace MultiplayerGames
