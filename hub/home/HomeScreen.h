#pragma once
// The home screen "HomeScreen": the games as tiles on three tabs (all, new, online), the open tab
// and the scroll positions kept in the profile across visits, favourites on top, native-ad cards
// in place of a logo once loaded, the shop panel, the player's name and flag on the online tab,
// a tablet layout, and the rating prompt when the player comes back from a game.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Scrollbar;
class Text;
}  // namespace engine

namespace Orvex {
class ResponsiveGridLayout;
}

namespace MultiplayerGames {

class NativeAds;

class HomeManager : public engine::Component {
public:
    static inline engine::Ref<HomeManager> Instances;

    std::string rateUsDialog;  // the rating dialog's template path
    std::vector<engine::Ref<engine::GameObject>> nativeAds;
    std::vector<engine::Ref<engine::GameObject>> logoGame;
    engine::Ref<engine::GameObject> editName;
    engine::Ref<engine::GameObject> logoGameOnline;
    engine::Ref<engine::GameObject> shop;
    engine::Ref<engine::Component> tapButtonAudio;
    std::vector<engine::Ref<Orvex::ResponsiveGridLayout>> listLevel;
    engine::Ref<engine::RectTransform> middlePane, BottomPane, topPane, maskOnline, viewPortOnline, bottomPaneTablet;
    std::vector<engine::Ref<engine::GameObject>> listGameLogo, listMask, listViewport;
    engine::Ease ease = engine::Ease::OutBack;

    void Awake() override;
    void OnDestroy() override;

    void OnClickShopIcon();
    void OnBackHome();
    void HandleVibrateShop();
    void HandleListNativeAdsActiving(const std::vector<engine::Ref<NativeAds>>& list, bool show);
    void HandleListLevelsGame();

private:
    void OfferRating();
};

class TabHomeController : public engine::Component {
public:
    static inline engine::Ref<TabHomeController> Instances;

    engine::Ref<engine::Button> tabAll, tabNew, tabOnline;
    std::vector<engine::Ref<engine::GameObject>> listGameAll, listGameNew, listGameOnline;
    engine::Ref<engine::Image> quocKy;
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::GameObject> popupChangePlayerName, popupChangeRegion;
    engine::Ref<engine::Scrollbar> scrollTabNew, scrollTabAll, scrollTabOnline;
    float timeSinceLastChange = 0;
    bool isChanging = false;
    float changeThreshold = 0.05f;

    enum class Tab { All, New, Online };

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void ShowTabAll();
    void ShowTabNew();
    void ShowTabGameOnline();
    void OnClickOpenPopupChangePlayerName();
    void OnClickOpenPopupChangeRegion();
    void HandleShowNativeAds(int slot);
    void HandleNameAndFlag();
    void HandleLogoOnline();
    void OnScrollbarValueChanged(engine::Scrollbar* s);
    // The tab the profile's flags name (all games without a profile).
    static Tab TabFromProfile();

private:
    void ShowTab(Tab tab);
    void OnTabButton(Tab tab);
    void ShowNameAndFlag();
    void RestoreScroll(bool storeBack);
    void StoreScroll();
};

class HomeLevelButton : public engine::Component {
public:
    enum class LabelType { NONE = 0, HOT = 1, NEW = 2 };
    static constexpr const char* kNewTemplate = "UI/HomeScreen/newcontainer";
    static constexpr const char* kHotTemplate = "UI/HomeScreen/hotcontainer";
    LabelType label = LabelType::NONE;
    static constexpr float kCaptionFill = 0.92f;  // of the band's width, a margin either side
    // Loaded once per run by the first tile that needs a badge.
    static inline bool badgesLoaded = false;
    static inline bool newcontainer = false, hotcontainer = false;

    void Start() override;
    void LateUpdate() override;
    void OnClick();

private:
    engine::Ref<engine::Text> caption_;
    int captionFont_ = 0;
    float fittedWidth_ = -1;
};

class ScrollingContentResizer : public engine::Component {
public:
    static constexpr float kRowHeight = 560, kExtra = 320;
    static float HeightFor(int tiles) { return static_cast<float>((tiles + tiles % 2) / 2) * kRowHeight + kExtra; }
    void Start() override;
};

}  // namespace MultiplayerGames

// One on each tile's favourite mark.
class FavoriteGameManager : public engine::Component {
public:
    engine::Ref<engine::Image> favouriteImg;
    void Start() override;
};
