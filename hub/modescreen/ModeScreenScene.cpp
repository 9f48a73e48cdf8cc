/*
 * Lays out the mode screen, the help dialog and the retry popup in code. Each builder creates a
 * canvas and hangs widgets under it by anchor, size and offset, while behaviour sits in the
 * components it attaches. The mode screen and the popup also store the objects that change later
 * in fields of a component on their canvas root, so a widget left out here leaves such a field
 * empty. RegisterModeScreen is the way in: it hands the builders over as functions, so a screen
 * takes the values current when its builder runs.
 */
#include "hub/modescreen/ModeScreenScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "hub/catalogue/GameInfo.h"
#include "hub/game/GameManager.h"
#include "hub/modescreen/ChooseModeScreen.h"
#include "hub/modescreen/ReloadScenceOnline.h"
#include "hub/widgets/Buttons.h"
#include "hub/widgets/UiBuild.h"
#include "services/ads/Placements.h"
#include "services/online/ApiConnector.h"

namespace MultiplayerGames {

namespace {

using engine::Color;
using engine::Vector2;
namespace ui = UiBuild;

// Scene values of the mode screen (1080 x 1920 reference screen).
constexpr Vector2 kReference{1080, 1920};
// The canvas carries no full-screen picture, so this camera colour is what shows between the
// widgets.
const Color kBackground{0.16f, 0.2f, 0.32f, 1};
const Color kPanel{0.23f, 0.29f, 0.45f, 1};
const Color kInk{0.09f, 0.1f, 0.14f, 1};
const Color kModeFill{0.98f, 0.77f, 0.25f, 1};   // warm buttons read as "play"
const Color kOnlineFill{0.45f, 0.85f, 0.55f, 1};
// All five buttons just fit above the rectangle at the reference size. The lower band is 0.66 x
// 1920 = 1267 units, less kAdRoom leaves 707, and 10 of padding, five buttons of 128 and four gaps
// of 12 take 698. Only about 9 units are spare, so raising the height, the spacing or kSplit means
// redoing this sum.
constexpr Vector2 kModeSize{760, 128};
constexpr float kModeSpacing = 12;
constexpr int kModeFont = 60;
// The screen's split between the game (above) and its modes (below): four mode buttons must stay
// clear of the medium rectangle drawn at the bottom centre.
constexpr float kSplit = 0.66f;
constexpr float kPreviewSize = 360;
// Leaves the bottom of the screen to the medium rectangle (drawn bottom centre).
constexpr float kAdRoom = 560;
// Copied one by one into the screen's fakeName list when the scene is built.
const char* const kFakeNames[] = {"Minh Anh", "Lucas", "Sofia", "Yuki", "Ahmed", "Emma", "Kenji", "Olivia", "Mateo", "Linh"};

// The help card's height and its raise above the middle: its bottom stays above the rectangle.
constexpr float kGuideCardHeight = 1160, kGuideCardRaise = 360;

// All three canvases share this scaling, which weighs width and height equally against the
// reference screen, so sizes in this code are reference units and not pixels. `order` decides what
// covers what: 0 for the mode screen, 100 for the help dialog, 30000 for the disconnect popup.
engine::GameObject* ScreenCanvas(const std::string& name, int order) {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>(name);
    root->AddComponent<engine::Canvas>()->sortingOrder = order;
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = kReference;
    scaler->matchWidthOrHeight = 0.5f;
    return root;
}

// A full-width strip between two fractions of the parent's height. The two bands meet at kSplit,
// so moving that one constant resizes both without a gap or an overlap.
engine::RectTransform* Band(const std::string& name, engine::Transform* parent, float yMin, float yMax) {
    engine::RectTransform* rt = ui::Stretch(name, parent);
    rt->SetAnchors({0, yMin}, {1, yMax});
    return rt;
}

// The button is made without a click callback; the ChooseModeButton next to it holds the mode and
// the screen it belongs to. Both are set here because the component's own default mode is
// VS_COMPUTER, which would otherwise apply to every button.
engine::GameObject* ModeButton(const std::string& name, const std::string& label, Color fill, engine::Transform* parent,
                               LevelMode mode, ChooseModeScreen* screen) {
    engine::RectTransform* rt = ui::Child(name, parent, {0.5f, 0.5f}, kModeSize);
    ui::AddImage(rt, ui::Plate(fill, kModeSize));
    ui::AddText(ui::Stretch("Label", rt), label, kModeFont, kInk);
    ui::AddButton(rt, nullptr);
    auto* b = rt->gameObject()->AddComponent<ChooseModeButton>();
    b->levelMode = mode;
    b->chooseModeScreen = screen;
    return rt->gameObject();
}

// The ChooseModeScreen goes onto the canvas before any widget, since the mode buttons and the
// star's callback need its pointer. Its fields are then filled in as the objects come into being.
// Siblings created later draw over earlier ones, so the order of the calls is also the order of
// the layers.
void BuildModeScreen(engine::Scene&) {
    engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->AddComponent<engine::Camera>()->backgroundColor = kBackground;

    engine::GameObject* canvas = ScreenCanvas("Canvas", 0);
    engine::Transform* root = canvas->transform();
    auto* screen = canvas->AddComponent<ChooseModeScreen>();
    canvas->AddComponent<LevelInformation>();
    auto* banner = canvas->AddComponent<Orvex::BannerAdTrigger>();
    banner->action = Orvex::BannerAdTrigger::BannerAdTriggerAction::HIDE;
    screen->bannerAdTrigger = banner;
    for (const char* n : kFakeNames) screen->fakeName.emplace_back(n);

    // upper half: home, preview, name, help and the favourite star
    engine::RectTransform* top = Band("ContainerTop", root, kSplit, 1);
    screen->containerTop = top;
    engine::RectTransform* home = ui::Child("HomeButton", top, {0, 1}, {150, 150}, {110, -110});
    ui::AddImage(home, ui::Plate(kPanel, {150, 150}, "HOME", Color::white()));
    ui::AddButton(home, nullptr);
    home->gameObject()->AddComponent<GoHomeButton>();

    // At the reference height the top band is 0.34 x 1920 = 653 units tall. Sitting 40 above its
    // middle, the preview spans about 186 to 546 from the band's lower edge, clear of the title,
    // which spans 5 to 115.
    engine::RectTransform* preview = ui::Child("Preview", top, {0.5f, 0.5f}, {kPreviewSize, kPreviewSize}, {0, 40});
    // Read once, at build time: a later change of the level name does not alter the picture. A
    // game without an icon gets a plain plate bearing its display name instead.
    const std::string level = GameManager::levelName;
    // the tile's picture stands in for a shipped preview
    ui::AddImage(preview, GameInfo::GetIcon(level) ? GameInfo::GetIcon(level)
                                                   : ui::Plate(kPanel, {kPreviewSize, kPreviewSize}, GameInfo::GetGameDisplayName(level)));
    engine::RectTransform* name = ui::Child("GameName", top, {0.5f, 0}, {1000, 110}, {0, 60});
    ui::AddText(ui::Stretch("Text", name), GameManager::levelDisplayName, 78, Color::white());
    screen->gameName = name->gameObject();

    engine::RectTransform* help = ui::Child("HowToPlay", top, {1, 1}, {150, 150}, {-110, -110});
    ui::AddImage(help, ui::Plate(kPanel, {150, 150}, "?", Color::white()));
    ui::AddButton(help, nullptr);
    help->gameObject()->AddComponent<HowToPlay>();

    // The burst shares the star's anchor and offset and is created first, so it lies behind it.
    // Its zero scale keeps it invisible until something scales it up.
    engine::RectTransform* burst = ui::Child("BgFavourite", top, {1, 0.5f}, {260, 260}, {-130, 40});
    ui::AddImage(burst, engine::Sprites::Shape(engine::ShapeKind::Star, Color(1, 0.9f, 0.4f, 0.6f)));
    burst->SetLocalScale({0, 0, 0});
    screen->bgFavourite = burst->gameObject();
    engine::RectTransform* star = ui::Child("Favourite", top, {1, 0.5f}, {150, 150}, {-130, 40});
    // Both looks are kept on the screen so that the star can change by swapping sprites. It starts
    // out unselected, whatever the stored favourites say.
    screen->spriteSelect = engine::Sprites::Shape(engine::ShapeKind::Star, Color(1, 0.82f, 0.2f, 1));
    screen->spriteUnselect = engine::Sprites::Shape(engine::ShapeKind::Star, Color(0.55f, 0.58f, 0.66f, 1));
    screen->favouriteImg = ui::AddImage(star, screen->spriteUnselect);
    // The callback holds a Ref and tests it, so a click that arrives after the screen is gone does
    // nothing.
    engine::Ref<ChooseModeScreen> self = screen;
    ui::AddButton(star, [self] {
        if (self) self->OnClickFavouriteGame();
    });

    // lower half: the offline panel with the mode buttons, or the online search panel
    engine::RectTransform* bottom = Band("ContainerBottom", root, 0, kSplit);
    screen->containerBottom = bottom;
    engine::RectTransform* offline = ui::Stretch("Container", bottom);
    // Lifts only the panel's lower edge. The online panel below gets the same offset, so the two
    // cover the same area and are meant to be shown one at a time.
    offline->SetOffsetMin({0, kAdRoom});
    screen->container = offline->gameObject();
    engine::RectTransform* modes = ui::Stretch("Modes", offline);
    // Two nested columns: the outer one stacks the box of offline modes above the ONLINE button,
    // the inner one stacks the offline modes. Neither controls or stretches its children, so
    // buttons keep kModeSize, and the shared spacing makes the gap above ONLINE equal to the
    // others.
    auto* outer = modes->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    outer->childAlignment = engine::TextAnchor::UpperCenter;
    outer->childControlHeight = outer->childControlWidth = false;
    outer->childForceExpandHeight = outer->childForceExpandWidth = false;
    outer->spacing = kModeSpacing;
    outer->padding.top = 10;
    // Sized for all four offline buttons: 4 x 128 + 3 x 12 = 548 units. The outer column does not
    // resize it, so the box itself does not shrink when a button is hidden.
    engine::RectTransform* content = ui::Child("Content", modes, {0.5f, 0.5f}, {kModeSize.x, 4 * kModeSize.y + 3 * kModeSpacing});
    auto* inner = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    inner->childAlignment = engine::TextAnchor::UpperCenter;
    inner->childControlHeight = inner->childControlWidth = false;
    inner->childForceExpandHeight = inner->childForceExpandWidth = false;
    inner->spacing = kModeSpacing;
    screen->content = content->gameObject();
    ModeButton("VS_COMPUTER", "VS COMPUTER", kModeFill, content, LevelMode::VS_COMPUTER, screen);
    ModeButton("TWO_PLAYER", "2 PLAYERS", kModeFill, content, LevelMode::TWO_PLAYER, screen);
    ModeButton("THREE_PLAYER", "3 PLAYERS", kModeFill, content, LevelMode::THREE_PLAYER, screen);
    ModeButton("FOUR_PLAYER", "4 PLAYERS", kModeFill, content, LevelMode::FOUR_PLAYER, screen);
    // Parented to the outer column and not to `content`, so code that walks the children of
    // `content` does not meet it.
    ModeButton("ONLINE_PLAYER", "ONLINE", kOnlineFill, modes, LevelMode::ONLINE_PLAYER, screen);

    engine::RectTransform* online = ui::Stretch("ContainerOnline", bottom);
    online->SetOffsetMin({0, kAdRoom});
    screen->containerOnline = online->gameObject();
    // the small flag leads the caption, left of its first letter
    engine::RectTransform* caption = ui::Child("Searching", online, {0.5f, 1}, {900, 100}, {30, -80});
    screen->searching = ui::AddText(caption, "Searching for a player...", 60, Color::white());
    // The two players stand at a quarter and three quarters of the width, 270 and 810 on the
    // reference screen. Names of 420 units then span 60 to 480 and 600 to 1020. They sit 110 below
    // the middle, which puts their top edge 10 units under the flags.
    const Vector2 flag{200, 140};
    engine::RectTransform* world = ui::Child("QuocKyWorld", online, {0.5f, 1}, {90, 64}, {-430, -80});
    screen->quocKyWorld = ui::AddImage(world, nullptr);
    engine::RectTransform* blue = ui::Child("QuocKyBlue", online, {0.25f, 0.5f}, flag, {0, 10});
    screen->quocKyBlue = ui::AddImage(blue, nullptr);
    screen->nameBlue = ui::AddText(ui::Child("NameBlue", online, {0.25f, 0.5f}, {420, 80}, {0, -110}), "", 48, Color::white());
    ui::AddText(ui::Child("Versus", online, {0.5f, 0.5f}, {160, 100}, {0, 10}), "VS", 70, Color(1, 0.82f, 0.2f, 1));
    engine::RectTransform* red = ui::Child("QuocKy", online, {0.75f, 0.5f}, flag, {0, 10});
    screen->quocKy = ui::AddImage(red, nullptr);
    screen->nameRed = ui::AddText(ui::Child("NameRed", online, {0.75f, 0.5f}, {420, 80}, {0, -110}), "?", 48, Color::white());
    // Starts hidden so that the offline panel is the one shown first; the field set above still
    // reaches it while inactive.
    online->gameObject()->SetActive(false);
}

// The help dialog: picture, text and a close button over a dimmed screen; a tap on the dimmed
// screen closes it too. The card keeps above the medium rectangle the mode screen shows at the
// bottom (about a third of a phone's height).
engine::GameObject* BuildGuideDialog() {
    engine::GameObject* root = ScreenCanvas("GuideDialog", 100);
    engine::Transform* t = root->transform();
    auto* dim = ui::Stretch("Dim", t);
    ui::AddImage(dim, nullptr, Color(0, 0, 0, 0.7f))->raycastTarget = true;  // blocks the screen below
    ui::AddButton(dim, nullptr)->gameObject()->AddComponent<CloseButton>();
    // On the reference screen the card's centre is at 960 + 360 = 1320, so it reaches from 740 to
    // 1900: above the 560 units kept for the rectangle and just inside the top edge.
    engine::RectTransform* card = ui::Child("Card", t, {0.5f, 0.5f}, {940, kGuideCardHeight}, {0, kGuideCardRaise});
    // The card catches taps itself; otherwise one on the picture or text would fall through to the
    // dimmed area and close the dialog.
    ui::AddImage(card, ui::Plate(Color(0.97f, 0.97f, 0.97f, 1), {940, kGuideCardHeight}))->raycastTarget = true;
    ui::AddImage(ui::Child("Illustration", card, {0.5f, 1}, {340, 340}, {0, -210}), nullptr);
    // Measured from the card's bottom, the text box spans 190 to 750, between the close button,
    // which ends at 155, and the picture, which begins at 780. A larger kTextHeight needs a taller
    // card.
    engine::RectTransform* text = ui::Child("Text", card, {0.5f, 0}, {860, GuideDialog::kTextHeight}, {0, 190 + GuideDialog::kTextHeight / 2});
    auto* label = ui::AddText(text, "", GuideDialog::kTextFont, kInk);
    label->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
    label->alignment = engine::TextAnchor::UpperLeft;
    engine::RectTransform* close = ui::Child("CloseButton", card, {0.5f, 0}, {420, 120}, {0, 95});
    ui::AddImage(close, ui::Plate(kModeFill, {420, 120}, "CLOSE"));
    ui::AddButton(close, nullptr);
    close->gameObject()->AddComponent<CloseButton>();
    root->AddComponent<GuideDialog>();
    return root;
}

// The disconnect popup with its retry button and the sign shown while it logs in again.
engine::GameObject* BuildRetryPopup() {
    engine::GameObject* root = ScreenCanvas("DisConnectPopup", 30000);
    engine::Transform* t = root->transform();
    ui::AddImage(ui::Stretch("Background", t), nullptr, Color(0, 0, 0, 0.8f))->raycastTarget = true;
    engine::RectTransform* panel = ui::Child("Panel", t, {0.5f, 0.5f}, {820, 520});
    ui::AddImage(panel, ui::Plate(Color(0.95f, 0.95f, 0.95f, 1), {820, 520}));
    ui::AddText(ui::Child("Message", panel, {0.5f, 1}, {760, 200}, {0, -130}), "Connection lost.", 52, kInk);
    auto* reload = root->AddComponent<ReloadScenceOnline>();
    // Parented to the canvas root, not to the panel, and created after it so that it draws on top.
    engine::RectTransform* buttons = ui::Child("Container", t, {0.5f, 0.5f}, {420, 140}, {-0, -120});
    engine::RectTransform* retry = ui::Stretch("RetryButton", buttons);
    ui::AddImage(retry, ui::Plate(kModeFill, {420, 140}, "RETRY"));
    engine::Ref<ReloadScenceOnline> self = reload;
    ui::AddButton(retry, [self] {
        PlayTapSound();
        if (self) self->OnClickReloadScenceDisConnect();
    });
    // Takes the same place as the retry button, and the two are swapped while a login runs. It
    // must stay a direct child of the root: on success ReloadScenceOnline destroys this object's
    // parent, and under the panel that would leave the dark background blocking the screen.
    engine::RectTransform* wait = ui::Child("Wait", t, {0.5f, 0.5f}, {420, 140}, {0, -120});
    ui::AddText(wait, "Connecting...", 50, kInk);
    wait->gameObject()->SetActive(false);
    reload->container = buttons->gameObject();
    reload->wait = wait->gameObject();
    return root;
}

}  // namespace

// The hooks look up ChooseModeScreen::Instances at each call instead of capturing a screen, so
// they follow whichever one is live. With none, both answer false; the second tests the reference
// before reading its flag.
void RegisterModeScreen() {
    engine::SceneRegistry::Register(ChooseModeScreen::kSceneName, BuildModeScreen);
    engine::Templates::Register(GuideDialog::kTemplatePath, BuildGuideDialog);
    engine::Templates::Register(kRetryPopupPath, BuildRetryPopup);
    ApiConnector::modeScreenExists = [] { return static_cast<bool>(ChooseModeScreen::Instances); };
    Orvex::BannerAdTrigger::modeScreenShowedMrec = [] {
        return ChooseModeScreen::Instances && ChooseModeScreen::Instances->isShowedMrec;
    };
}

}  // namespace MultiplayerGames
