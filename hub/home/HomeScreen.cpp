/*
 * Runs the home screen once it is built. HomeManager fits the layout to tablets, offers the rating
 * dialog and animates the shop, while TabHomeController switches the lists and replaces logos with
 * ads or the player's name. The two find each other through their static Instances, and the open
 * tab and scroll positions are kept in the profile so that they outlast the scene. Several steps
 * wait for the end of the frame, a login or a loaded ad, so their callbacks check again that
 * objects exist. The tile components take the game from the name of the tile object.
 */
#include "hub/home/HomeScreen.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Widgets.h"
#include "framework/base/Contemplator.h"
#include "framework/layout/LayoutComponents.h"
#include "framework/scheduling/Commons.h"
#include "framework/sceneflow/SceneManager.h"
#include "framework/settings/AudioAgent.h"
#include "framework/utils/RectTransformUtility.h"
#include "framework/utils/Supporter.h"
#include "framework/utils/TransformUtility.h"
#include "hub/catalogue/GameInfo.h"
#include "hub/game/GameManager.h"
#include "hub/modescreen/ChooseModeScreen.h"
#include "hub/widgets/Buttons.h"
#include "services/ads/AnalyticsLogger.h"
#include "services/ads/NativeAds.h"
#include "services/online/ApiConnector.h"
#include "services/online/SocketManagerVexa.h"
#include "services/profile/GameHManager.h"

namespace MultiplayerGames {

namespace {

using Orvex::Contemplator;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr size_t kFallbackFlag = 32;
// Pure white is also the sign of an open tab that OnTabButton tests for; the closed colour is
// fully transparent, so the bar shows through.
const engine::Color kOpenTab{1, 1, 1, 1};
const engine::Color kClosedTab{0, 0, 0, 0};

bool IsTablet() { return Orvex::DeviceTypeChecker::GetDeviceType() == Orvex::ENUM_Device_Type::Tablet; }

// The player's own flag comes first, then entry 32 of the flag list, then null. The entry exists
// only if the list holds at least 33 sprites.
engine::SpritePtr FlagOrFallback(const GameHManager& p) {
    if (p.spriteBluePlayer) return p.spriteBluePlayer;
    return p.quocKySprite.size() > kFallbackFlag ? p.quocKySprite[kFallbackFlag] : nullptr;
}

void SetScaleNow(engine::GameObject* g, float s) {
    if (g) g->transform()->SetLocalScale({s, s, s});
}

}  // namespace

// ---- home controller -------------------------------------------------------------------------

void HomeManager::Awake() {
    Instances = this;
    HandleListLevelsGame();
    Orvex::Commons::WaitEndFrame(this, [this] { OfferRating(); });
    // a loaded large card takes the place of the logo of its tab
    NativeAds::onLargeCardShown = [](int index) {
        // The hook is static and can be called at any time, so it looks the tab controller up on
        // each call. OnDestroy removes it.
        if (TabHomeController::Instances) TabHomeController::Instances->HandleShowNativeAds(index);
    };
}

void HomeManager::HandleListLevelsGame() {
    Contemplator::Log("Vibrate");
    const bool tablet = IsTablet();
    // Set on every device, so both column counts are decided here and not by the builder.
    for (auto& grid : listLevel)
        if (grid) grid->columns = tablet ? 3 : 2;
    // Phones keep the positions given by the scene builder; everything after this line adjusts
    // them for tablets.
    if (!tablet) return;
    for (auto& g : listGameLogo) SetScaleNow(g.get(), 0.7f);
    for (auto& g : listViewport)
        if (auto* rt = g ? dynamic_cast<engine::RectTransform*>(g->transform()) : nullptr) rt->SetOffsetMax({rt->offsetMax().x, -135});
    for (auto& g : listMask)
        if (auto* rt = g ? dynamic_cast<engine::RectTransform*>(g->transform()) : nullptr)
            rt->SetAnchoredPosition({rt->anchoredPosition().x, -135});
    if (bottomPaneTablet) bottomPaneTablet->gameObject()->SetActive(true);
    if (BottomPane) BottomPane->gameObject()->SetActive(false);
    if (topPane) topPane->SetLocalScale({0.7f, 0.7f, 0.7f});
    if (middlePane) {
        // The smaller tablet bars leave more room, so the pane's margins shrink from the builder's
        // 200 on both sides to 99 below and 114 above.
        middlePane->SetOffsetMin({middlePane->offsetMin().x, 99});
        middlePane->SetOffsetMax({middlePane->offsetMax().x, -114});
    }
    SetScaleNow(editName.get(), 0.7f);
    if (maskOnline) maskOnline->SetAnchoredPosition({maskOnline->anchoredPosition().x, -125});
    if (editName)
        if (auto* rt = dynamic_cast<engine::RectTransform*>(editName->transform())) rt->SetAnchoredPosition({rt->anchoredPosition().x, -30});
    if (viewPortOnline) viewPortOnline->SetOffsetMax({viewPortOnline->offsetMax().x, -165});
}

// Any single condition is enough to skip the offer, and a count of 3 still passes while 4 does
// not. The null test has to stand before the tests that read p.
void HomeManager::OfferRating() {
    GameHManager* p = GameHManager::Instances.get();
    if (GameHManager::GetIsShowDialog() || !p || p->isShowedInter || p->isShowedInterWhenGameStart || !p->isSceneGame ||
        GameHManager::GetOpenRateUsCount() > 3)
        return;
    if (engine::Templates::Has(rateUsDialog)) {
        engine::GameObject* dialog = engine::Instantiate(rateUsDialog);
        dialog->transform()->SetLocalScale({0, 0, 0});
        engine::DOScale(dialog->transform(), 1.f, 1)->SetEase(engine::Ease::Linear);
    } else {
        Contemplator::Log("No rating dialog template at " + rateUsDialog, Orvex::LogTypes::WARNING);
    }
    p->OpenRateUsDialog();
    // Set even when no template was found, so a later visit to the home screen doesn't try again
    // while the flag stays set.
    p->isShowedInterWhenGameStart = true;
}

// Puts the heads back to their state before any ad or login: ad slots and name panel at scale 0,
// logos opaque, the online logo at its size for the device.
void HomeManager::OnDestroy() {
    for (auto& slot : nativeAds) SetScaleNow(slot.get(), 0);
    for (auto& logo : logoGame)
        if (logo)
            if (auto* image = logo->GetComponent<engine::Image>()) image->color.a = 1;
    SetScaleNow(editName.get(), 0);
    SetScaleNow(logoGameOnline.get(), IsTablet() ? 0.7f : 1);
    // Only the current instance clears the hook; if a newer home screen has already woken and set
    // its own, that one stays.
    if (Instances.get() == this) NativeAds::onLargeCardShown = nullptr;
}

void HomeManager::OnClickShopIcon() {
    PlayTapSound();
    if (!shop) return;
    shop->SetActive(true);
    // The panel is activated first and starts from 0, so it grows into view. The icon is tinted
    // only when the animation has finished.
    shop->transform()->SetLocalScale({0, 0, 0});
    engine::Ref<HomeManager> self = this;
    engine::DOScale(shop->transform(), 1.f, 0.3f)->SetEase(ease)->OnComplete([self] {
        if (!self) return;
        if (auto* image = self->GetComponent<engine::Image>()) image->color = engine::Color(0.9764706f, 0.8392157f, 0.8901961f, 1);
    });
    Orvex::AnalyticsLogger::FireBaseLogEvent("Shop");
}

void HomeManager::OnBackHome() {
    PlayTapSound();
    if (auto* image = GetComponent<engine::Image>()) image->color = engine::Color::white();
    if (!shop) return;
    // The panel is switched off only after it has shrunk, as doing so at once would cut the
    // animation. The callback refers to the panel alone and needs nothing from this component.
    engine::Ref<engine::GameObject> panel = shop;
    engine::DOScale(shop->transform(), 0.f, 0.3f)->SetEase(ease)->OnComplete([panel] {
        if (panel) panel->SetActive(false);
    });
}

// Ten swings of 0.1 seconds make one second of wiggling, followed by one second of rest, and then
// the method starts itself again. The cycle ends when the component is gone, because both
// callbacks test self.
void HomeManager::HandleVibrateShop() {
    engine::Transform* icon = transform();
    icon->SetLocalRotation(engine::Quaternion::Euler(0, 0, -10));
    engine::Ref<HomeManager> self = this;
    engine::DOLocalRotate(icon, {0, 0, 10}, 0.1f)
        ->SetEase(engine::Ease::InOutSine)
        ->SetLoops(10, engine::LoopType::Yoyo)
        ->OnComplete([self] {
            if (!self) return;
            // An even number of yoyo loops ends back at the starting angle of -10, so the icon has
            // to be straightened by hand.
            self->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, 0));
            Orvex::Commons::SetTimeout(self.get(), [self] {
                if (self) self->HandleVibrateShop();
            }, 1);
        });
}

void HomeManager::HandleListNativeAdsActiving(const std::vector<engine::Ref<NativeAds>>& list, bool show) {
    for (auto& card : list) {
        if (!card) continue;
        // A card whose ad can't be loaded stays hidden even when show is true.
        const bool on = show && !card->isCannotLoadNativeAds;
        SetScaleNow(card->gameObject(), on ? 1.f : 0.f);
    }
}

// ---- tabs -------------------------------------------------------------------------------------

TabHomeController::Tab TabHomeController::TabFromProfile() {
    // Two flags encode three tabs: only the first set means All, only the second means Online, and
    // any other pair, both set or both clear, means New. Without a profile the All tab opens.
    GameHManager* p = GameHManager::Instances.get();
    if (!p) return Tab::All;
    if (p->isTabAllActive && !p->isTabOnlineActive) return Tab::All;
    if (!p->isTabAllActive && p->isTabOnlineActive) return Tab::Online;
    return Tab::New;
}

void TabHomeController::Awake() {
    Instances = this;
    for (engine::Scrollbar* s : {scrollTabAll.get(), scrollTabNew.get(), scrollTabOnline.get()}) {
        if (!s) continue;
        engine::Ref<engine::Scrollbar> bar = s;
        // Every scrollbar shares one handler, so the listener passes along which bar moved.
        s->onValueChanged.AddListener([this, bar](float) {
            if (bar) OnScrollbarValueChanged(bar.get());
        });
    }
    // The name and flag are filled in when the socket connects. HandleNameAndFlag does the same
    // after the login on the online tab, and whichever comes later simply writes the current
    // values again.
    StartCoroutine([this]() -> engine::Routine {
        co_await engine::WaitUntil{[] {
            SocketManagerVexa* s = SocketManagerVexa::_instance.get();
            return s && s->isConnected.load();
        }};
        ShowNameAndFlag();
    });
    // These hooks let the profile push a new name or flag straight to the screen. They hold a
    // checked reference, so a call after the screen is gone changes nothing.
    GameHManager::homeNameLabel = [self = engine::Ref<TabHomeController>(this)](const std::string& name) {
        if (self && self->textName) self->textName->text = name;
    };
    GameHManager::homeFlagImage = [self = engine::Ref<TabHomeController>(this)](const engine::SpritePtr& flag) {
        if (self && self->quocKy) self->quocKy->sprite = flag;
    };
    const Tab tab = TabFromProfile();
    // Calls ShowTab and not OnTabButton, so opening the screen makes no tap sound and leaves the
    // profile's flags as they were.
    ShowTab(tab);
    if (tab == Tab::Online) {
        HandleNameAndFlag();
        HandleLogoOnline();
    } else {
        HandleShowNativeAds(tab == Tab::All ? 0 : 1);
        // Restoring waits for the end of the frame, so that it comes after the work this frame
        // still does on the lists.
        Orvex::Commons::WaitEndFrame(this, [this] { RestoreScroll(false); });
    }
}

void TabHomeController::ShowNameAndFlag() {
    GameHManager* p = GameHManager::Instances.get();
    if (!p) return;
    if (quocKy) quocKy->sprite = FlagOrFallback(*p);
    if (textName) textName->text = p->nameBluePlayer;
}

// Changes only the look of the buttons and which lists are active. Recording the choice in the
// profile is left to OnTabButton.
void TabHomeController::ShowTab(Tab tab) {
    const std::pair<engine::Button*, Tab> buttons[] = {{tabAll.get(), Tab::All}, {tabNew.get(), Tab::New}, {tabOnline.get(), Tab::Online}};
    for (auto [button, which] : buttons) {
        if (!button) continue;
        if (auto* image = button->gameObject()->GetComponent<engine::Image>()) image->color = which == tab ? kOpenTab : kClosedTab;
    }
    for (auto& g : listGameAll)
        if (g) g->SetActive(tab == Tab::All);
    for (auto& g : listGameNew)
        if (g) g->SetActive(tab == Tab::New);
    for (auto& g : listGameOnline)
        if (g) g->SetActive(tab == Tab::Online);
}

// Moves the All and New bars to the positions kept in the profile; the online bar has none. With
// storeBack the bars are read again afterwards, so the profile ends up with the values they really
// took.
void TabHomeController::RestoreScroll(bool storeBack) {
    GameHManager* p = GameHManager::Instances.get();
    if (!p) return;
    if (scrollTabAll) scrollTabAll->SetValue(p->valueScrollTabAll);
    if (scrollTabNew) scrollTabNew->SetValue(p->valueScrollTabNew);
    if (storeBack) StoreScroll();
}

void TabHomeController::StoreScroll() {
    GameHManager* p = GameHManager::Instances.get();
    if (!p) return;
    if (scrollTabAll) p->valueScrollTabAll = scrollTabAll->value();
    if (scrollTabNew) p->valueScrollTabNew = scrollTabNew->value();
}

void TabHomeController::OnTabButton(Tab tab) {
    PlayTapSound();
    engine::Button* button = tab == Tab::All ? tabAll.get() : tab == Tab::New ? tabNew.get() : tabOnline.get();
    if (button)
        if (auto* image = button->gameObject()->GetComponent<engine::Image>()) {
            const engine::Color c = image->color;
            // Squared distance of the button's colour from opaque white over four channels. An
            // open tab gives 0 and returns here, a closed one gives 4 and goes on. Tapping the
            // open tab therefore plays the sound but starts no new waits.
            const float d = (c.r - 1) * (c.r - 1) + (c.g - 1) * (c.g - 1) + (c.b - 1) * (c.b - 1) + (c.a - 1) * (c.a - 1);
            if (d < 1e-10f) return;
        }
    ShowTab(tab);
    GameHManager* p = GameHManager::Instances.get();
    if (p) {
        // The New tab leaves both flags false, which TabFromProfile turns back into New.
        p->isTabAllActive = tab == Tab::All;
        p->isTabOnlineActive = tab == Tab::Online;
    }
    if (tab == Tab::Online) {
        // The online tab has no position to restore, so the other two bars are only saved here.
        Orvex::Commons::WaitEndFrame(this, [this] { StoreScroll(); });
        HandleNameAndFlag();
        HandleLogoOnline();
    } else {
        HandleShowNativeAds(tab == Tab::All ? 0 : 1);
        Orvex::Commons::WaitEndFrame(this, [this] { RestoreScroll(true); });
    }
}

void TabHomeController::ShowTabAll() { OnTabButton(Tab::All); }
void TabHomeController::ShowTabNew() { OnTabButton(Tab::New); }
void TabHomeController::ShowTabGameOnline() { OnTabButton(Tab::Online); }

void TabHomeController::OnClickOpenPopupChangePlayerName() {
    PlayTapSound();
    if (popupChangePlayerName) popupChangePlayerName->SetActive(true);
}

void TabHomeController::OnClickOpenPopupChangeRegion() {
    PlayTapSound();
    if (popupChangeRegion) popupChangeRegion->SetActive(true);
}

// Waits until the ad of this slot has loaded, then replaces the tab's logo with it. A slot outside
// the list, such as a negative index, or a missing HomeManager ends the call without effect.
void TabHomeController::HandleShowNativeAds(int slot) {
    HomeManager* home = HomeManager::Instances.get();
    if (!home || slot < 0 || slot >= static_cast<int>(home->nativeAds.size())) return;
    engine::Ref<engine::GameObject> slotObject = home->nativeAds[static_cast<size_t>(slot)];
    engine::Ref<engine::GameObject> logo =
        slot < static_cast<int>(home->logoGame.size()) ? home->logoGame[static_cast<size_t>(slot)] : engine::Ref<engine::GameObject>();
    Orvex::Commons::WaitEndFrame(this, [this, slotObject, logo] {
        auto loaded = [slotObject] {
            // A slot that is gone or has no child counts as not loaded, so the swap is not made
            // for it.
            if (!slotObject || slotObject->transform()->childCount() == 0) return false;
            auto* card = slotObject->transform()->GetChild(0)->gameObject()->GetComponent<NativeAds>();
            return card && card->isNativeAdLoaded;
        };
        Orvex::Commons::WaitUntil(
            this,
            [slotObject, logo] {
                auto* image = logo ? logo->GetComponent<engine::Image>() : nullptr;
                if (!image) {
                    SetScaleNow(slotObject.get(), 1);
                    return;
                }
                // The fade takes no time; the card is shown from its completion, so the logo is
                // already invisible when the ad appears. Without a logo image the card is shown
                // directly.
                engine::DOFade(image, 0, 0)->OnComplete([slotObject] { SetScaleNow(slotObject.get(), 1); });
            },
            loaded);
    });
}

void TabHomeController::HandleNameAndFlag() {
    // Until the login attempt has ended the label keeps what it had; the profile is read when the
    // wait is over, so it shows the values of that moment.
    Orvex::Commons::WaitUntil(this, [this] { ShowNameAndFlag(); }, [] { return ApiConnector::Instance()->isConnectedApi; });
}

void TabHomeController::HandleLogoOnline() {
    HomeManager* home = HomeManager::Instances.get();
    if (!home) return;
    engine::Ref<HomeManager> h = home;
    // The home reference is copied into both waits and tested at the end, since the login may
    // finish long after this call.
    Orvex::Commons::WaitEndFrame(this, [this, h] {
        Orvex::Commons::WaitUntil(
            this,
            [h] {
                if (!h) return;
                SetScaleNow(h->logoGameOnline.get(), 0);
                // The name panel takes over the logo's place, at the same 0.7 that tablets use for
                // the other heads.
                SetScaleNow(h->editName.get(), IsTablet() ? 0.7f : 1);
            },
            [] { return ApiConnector::Instance()->isConnectedApi; });
    });
}

void TabHomeController::OnScrollbarValueChanged(engine::Scrollbar* s) {
    // Every movement restarts the timer, so the knob stays large during a drag and Update shrinks
    // it only once the bar has been still for changeThreshold.
    isChanging = true;
    timeSinceLastChange = 0;
    engine::Transform* handle = s->transform();
    // Three steps down from the bar lead through the sliding area and the handle to the knob. If a
    // level has no child the walk ends with null and nothing is scaled.
    for (int i = 0; i < 3 && handle; ++i) handle = handle->childCount() > 0 ? handle->GetChild(0) : nullptr;
    if (!handle) return;
    const bool online = s == scrollTabOnline.get();
    engine::DOScale(handle, engine::Vector3(online ? 1.4f : 2.6f, 2.2f, 1), 0.25f);
}

void TabHomeController::Update() {
    if (!isChanging) return;
    timeSinceLastChange += engine::Time::deltaTime;
    if (timeSinceLastChange < changeThreshold) return;
    // Cleared before the knobs shrink, so the animations start once for each pause and not on
    // every frame.
    isChanging = false;
    for (engine::Scrollbar* s : {scrollTabNew.get(), scrollTabAll.get(), scrollTabOnline.get()}) {
        engine::Transform* handle = s->transform();
        for (int i = 0; i < 3 && handle; ++i) handle = handle->childCount() > 0 ? handle->GetChild(0) : nullptr;
        // The resting size is 0.5 on the online tab and 1 on the others, matching the smaller
        // enlarged size the online knob gets while it moves.
        if (handle) engine::DOScale(handle, s == scrollTabOnline.get() ? 0.5f : 1.f, 0.25f);
    }
}

void TabHomeController::OnDestroy() {
    // The scrollbars go with the scene, so this is the last chance to save their positions for the
    // next visit.
    StoreScroll();
    if (Instances.get() == this) {
        GameHManager::homeNameLabel = nullptr;
        GameHManager::homeFlagImage = nullptr;
    }
}

// ---- tiles ------------------------------------------------------------------------------------

void HomeLevelButton::Start() {
    const std::string name = gameObject()->name();
    // Hands the tile's picture to the catalogue under the game's name, so other screens can use it
    // as the game's icon.
    if (auto* image = GetComponent<engine::Image>()) GameInfo::SetSprite(name, image->sprite);
    if (auto* caption = gameObject()->GetComponentInChildren<engine::Text>(true)) {
        std::string upper = GameInfo::GetGameDisplayName(name);
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which bytes above 127 can be.
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        caption->text = upper;
        caption_ = caption;
        // The full size is kept so that LateUpdate can start each fit from it and not from an
        // already reduced size.
        captionFont_ = caption->fontSize;
        if (!caption->gameObject()->GetComponent<engine::Outline>()) {
            auto* outline = caption->gameObject()->AddComponent<engine::Outline>();
            outline->effectColor = engine::Color(0, 0, 0, 1);
            outline->effectDistance = {0.1f, -0.1f};
        }
    }
    if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener([this] { OnClick(); });
    // The templates are looked up only while badgesLoaded is unset, and a missing one just means
    // that the tile gets no badge.
    if (label != LabelType::NONE && !badgesLoaded) {
        newcontainer = engine::Templates::Has(kNewTemplate);
        hotcontainer = engine::Templates::Has(kHotTemplate);
        badgesLoaded = true;
    }
    if (label == LabelType::NEW && newcontainer) engine::Instantiate(kNewTemplate, transform());
    if (label == LabelType::HOT && hotcontainer) engine::Instantiate(kHotTemplate, transform());
}

// The grid sizes the tiles to the screen: a long name shrinks to its band's width rather than run
// over the neighbouring tiles.
void HomeLevelButton::LateUpdate() {
    engine::Text* caption = caption_.get();
    if (!caption) return;
    auto* rt = dynamic_cast<engine::RectTransform*>(caption->transform());
    if (!rt) return;
    const float width = rt->rect().width * kCaptionFill;
    // Measuring text on every frame is avoided: the caption is fitted again only when the width
    // has changed.
    if (width == fittedWidth_) return;
    fittedWidth_ = width;
    // Back to the full size before measuring, otherwise a tile that became wider would keep its
    // small caption.
    caption->fontSize = captionFont_;
    const float needed = caption->preferredWidth();
    // The font shrinks in proportion to the lack of room: size 40 with 400 units available and 500
    // needed becomes 32. The result is rounded down but never below 1, and a width of 0, as before
    // the first layout, leaves the size alone.
    if (needed > width && width > 0) caption->fontSize = std::max(1, static_cast<int>(captionFont_ * width / needed));
}

void HomeLevelButton::OnClick() {
    if (GameHManager::Instances) PlayTapSound();
    // The chosen game is recorded before the scene change, since the tile opens the mode choice
    // and not the game itself.
    GameManager::ChangeLevelName(gameObject()->name());
    Orvex::SceneManager::LoadScene(ChooseModeScreen::kSceneName, false, true, 0, kNaN, kNaN, kNaN);
}

void ScrollingContentResizer::Start() {
    // Counts the tiles that really exist under "Levels" and sets the content's height from that.
    // Without such a child the height from the builder remains.
    engine::Transform* levels = Orvex::TransformUtility::FindFirstChildWithName(transform(), "Levels", true);
    if (!levels) return;
    if (auto* rt = dynamic_cast<engine::RectTransform*>(transform())) Orvex::RectTransformUtility::SetHeight(rt, HeightFor(levels->childCount()));
}

}  // namespace MultiplayerGames

void FavoriteGameManager::Start() {
    using MultiplayerGames::ChooseModeScreen;
    // Makes sure the key exists, with an empty list, before the favourites are read.
    if (!engine::Prefs::HasKey(ChooseModeScreen::kFavouritesKey)) engine::Prefs::SetString(ChooseModeScreen::kFavouritesKey, "");
    engine::Transform* tile = transform()->parent();
    if (!tile) return;
    // Both names pass through NormalizeString, so a stored entry matches even if it is written in
    // another form that normalizes to the same text.
    const std::string mine = ChooseModeScreen::NormalizeString(tile->gameObject()->name());
    const auto list = ChooseModeScreen::ReadFavourites();
    const bool favourite = std::any_of(list.begin(), list.end(), [&](const std::string& e) { return ChooseModeScreen::NormalizeString(e) == mine; });
    if (favouriteImg) favouriteImg->color.a = favourite ? 1.f : 0.f;
    // Sibling order decides the place in the grid, so a favourite moves to the front. With several
    // favourites the one whose Start runs last ends up first: A and then B gives B, A.
    if (favourite) tile->SetSiblingIndex(0);
}
