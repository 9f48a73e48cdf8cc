/*
 * Builds the home screen in code and registers it together with the boot scene and the badge
 * templates. BuildHomeScreen lays out three tile lists, the bars, the shop and the dialogs, then
 * hands references to them to HomeManager and TabHomeController, which run the screen from there.
 * Object names and child positions are part of the contract, because those components find some of
 * their parts by name or by child index. Creation order matters too: later siblings are drawn over
 * earlier ones. Click handlers hold an engine::Ref and test it before use.
 */
#include "hub/home/HomeScene.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Widgets.h"
#include "framework/layout/LayoutComponents.h"
#include "framework/sceneflow/SceneConfiguration.h"
#include "framework/sceneflow/UIManager.h"
#include "framework/utils/Supporter.h"
#include "hub/catalogue/GameInfo.h"
#include "hub/home/FirstScene.h"
#include "hub/home/HomeScreen.h"
#include "hub/tournament/screens/TournamentScreens.h"
#include "hub/shop/ShopPanel.h"
#include "hub/widgets/Buttons.h"
#include "hub/widgets/UiBuild.h"
#include "services/ads/NativeAds.h"
#include "services/profile/GameHManager.h"
#include "services/profile/ProfileDialogs.h"
#include "services/profile/ProfileHolder.h"

namespace MultiplayerGames {

// Defined in FirstScene.cpp but not declared in FirstScene.h, so this declaration has to match
// that definition.
void RegisterBootScene();

namespace {

using engine::Color;
using engine::Vector2;
namespace ui = UiBuild;

// Scene values of the home screen (1080 x 1920 reference screen).
constexpr Vector2 kReference{1080, 1920};
const Color kBackground{0.16f, 0.2f, 0.32f, 1};
const Color kPanel{0.23f, 0.29f, 0.45f, 1};
const Color kBar{0.11f, 0.14f, 0.23f, 1};
const Color kInk{0.09f, 0.1f, 0.14f, 1};
const Color kAccent{0.98f, 0.77f, 0.25f, 1};
constexpr float kTopHeight = 200, kBottomHeight = 200;
constexpr float kTileSpacing = 40, kSidePadding = 40;
constexpr int kTileFont = 40;
// Index of the bit in a game's mode mask that puts the game on the online tab.
constexpr int kOnlineBit = 11;

// A tile colour per game, spread around the colour wheel by its name.
Color TileColor(const std::string& name) {
    // This is the 32-bit FNV-1a hash. It relies on unsigned wraparound, and a given name gets the
    // same colour on every run.
    unsigned h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    const float hue = static_cast<float>(h % 360) / 360.f;
    // One channel of a fully saturated hue: x wraps into 0..1, rises over the first sixth, stays
    // at 1 up to one half and falls to 0 at two thirds. The result is squeezed into 0.45..0.9, so
    // no channel gets very dark. Hue 0 gives v = 1, 0, 0 for red, green and blue, hence the colour
    // 0.9, 0.45, 0.45.
    auto channel = [hue](float shift) {
        float x = hue + shift;
        x -= static_cast<float>(static_cast<int>(x));
        const float v = x < 1 / 6.f ? 6 * x : x < 0.5f ? 1 : x < 2 / 3.f ? (2 / 3.f - x) * 6 : 0;
        return 0.45f + 0.45f * v;
    };
    return {channel(1 / 3.f), channel(0), channel(2 / 3.f), 1};
}

engine::GameObject* ScreenCanvas(const std::string& name, int order) {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>(name);
    root->AddComponent<engine::Canvas>()->sortingOrder = order;
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = kReference;
    // Width and height weigh equally in the scale, so a screen with another shape than the
    // reference is fitted halfway between the two.
    scaler->matchWidthOrHeight = 0.5f;
    return root;
}

// A rectangle given by its anchors and the distance of its lower-left and upper-right corners from
// them, so insets from the right or top edge are negative. The scrollbar, anchored at x = 1 with
// offsets -22 and -8, is a strip 14 wide that ends 8 units before the edge. The offsets are set
// last because they are measured from the anchors.
engine::RectTransform* Band(const std::string& name, engine::Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                            Vector2 offsetMin = {}, Vector2 offsetMax = {}, Vector2 pivot = {0.5f, 0.5f}) {
    engine::RectTransform* rt = ui::Stretch(name, parent);
    rt->SetPivot(pivot);
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetOffsetMin(offsetMin);
    rt->SetOffsetMax(offsetMax);
    return rt;
}

// The label is passed to the plate and not added as a Text child, so it can't be changed later
// through a Text component.
engine::Button* LabelButton(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 size, Vector2 pos,
                            const std::string& label, Color fill, std::function<void()> onClick) {
    engine::RectTransform* rt = ui::Child(name, parent, anchor, size, pos);
    ui::AddImage(rt, ui::Plate(fill, size, label, Color::clear()));
    return ui::AddButton(rt, std::move(onClick));
}

// Names for one tab in catalogue order: 0 takes every game, 1 those labelled "NEW", 2 those with
// the online bit. A name without a registered scene is dropped, since its tile would lead nowhere,
// and a repeated name keeps its first place. The registry is asked at this moment, so a scene
// registered later shows up only when the screen is built again.
std::vector<std::string> GamesWithScenes(int tab) {
    std::vector<std::string> out;
    for (const std::string& name : GameInfo::gameNames()) {
        if (!engine::SceneRegistry::Has(name) || std::find(out.begin(), out.end(), name) != out.end()) continue;
        if (tab == 1 && GameInfo::GetLabel(name) != "NEW") continue;
        if (tab == 2 && !Orvex::Supporter::GetBit(GameInfo::GetModeMask(name), kOnlineBit)) continue;
        out.push_back(name);
    }
    return out;
}

// The tile object carries the game's catalogue name, and HomeLevelButton and FavoriteGameManager
// read it back from there. Renaming the object would break the caption, the favourite star and the
// choice of game. The size is a starting value, as the grid sizes the tiles.
void AddTile(const std::string& name, engine::Transform* levels) {
    const Vector2 size{480, 480};
    engine::RectTransform* tile = ui::Child(name, levels, {0, 1}, size);
    // the tile's picture, also the game's icon in the help dialog
    engine::ShapeSpec spec;
    spec.kind = engine::ShapeKind::RoundedRectangle;
    spec.color = TileColor(name);
    spec.pixels = 256;
    spec.label = GameInfo::GetGameDisplayName(name);
    spec.outline = kInk;
    ui::AddImage(tile, engine::Sprites::Shape(spec));
    // No handler is given here because HomeLevelButton::Start adds its own listener to this
    // button.
    ui::AddButton(tile, nullptr);
    engine::RectTransform* band = Band("Band", tile, {0, 0}, {1, 0}, {12, 12}, {-12, 112});
    ui::AddImage(band, ui::Plate(Color(0, 0, 0, 0.35f), {456, 100}, "", Color::clear()));
    // Left empty for HomeLevelButton::Start, which fills the first Text it finds beneath the tile.
    // Another Text created ahead of this one would get the caption instead.
    ui::AddText(ui::Stretch("Label", band), "", kTileFont, Color::white());
    auto* button = tile->gameObject()->AddComponent<HomeLevelButton>();
    const std::string mark = GameInfo::GetLabel(name);
    button->label = mark == "NEW" ? HomeLevelButton::LabelType::NEW : mark == "HOT" ? HomeLevelButton::LabelType::HOT
                                                                                   : HomeLevelButton::LabelType::NONE;
    // The star has to be a direct child of the tile, since FavoriteGameManager takes its own
    // parent as the tile. It sets the star's alpha to show or hide it.
    engine::RectTransform* fav = ui::Child("Favourite", tile, {1, 1}, {90, 90}, {-60, -60});
    auto* mark_ = ui::AddImage(fav, engine::Sprites::Shape(engine::ShapeKind::Star, Color(1, 0.82f, 0.2f, 1)));
    fav->gameObject()->AddComponent<FavoriteGameManager>()->favouriteImg = mark_;
}

// Pointers to the parts of one built list that BuildHomeScreen passes on to the controllers; the
// struct itself lives only while the screen is being built.
struct List {
    engine::GameObject* root = nullptr;
    engine::Scrollbar* bar = nullptr;
    Orvex::ResponsiveGridLayout* grid = nullptr;
    engine::RectTransform* head = nullptr;  // the 320 units above the tiles
    engine::RectTransform* viewport = nullptr;
};

// A vertical list of tiles with its scrollbar; the top of its content holds `head`.
List BuildList(const std::string& name, engine::Transform* parent, const std::vector<std::string>& games) {
    List l;
    engine::RectTransform* root = ui::Stretch(name, parent);
    l.root = root->gameObject();
    engine::RectTransform* view = ui::Stretch("Viewport", root);
    view->gameObject()->AddComponent<engine::RectMask2D>();
    ui::AddImage(view, nullptr, Color(0, 0, 0, 0.001f))->raycastTarget = true;  // takes drags and the wheel
    l.viewport = view;
    // The pivot sits on the top edge, so a change of height makes the content grow downwards and
    // leaves the first tiles where they are.
    engine::RectTransform* content = Band("Content", view, {0, 1}, {1, 1}, {}, {}, {0.5f, 1});
    // The height comes from the number of games for now; ScrollingContentResizer::Start sets it
    // again from the tiles that exist, using the same HeightFor.
    content->SetSizeDelta({0, ScrollingContentResizer::HeightFor(static_cast<int>(games.size()))});
    content->SetAnchoredPosition({0, 0});
    content->gameObject()->AddComponent<ScrollingContentResizer>();
    l.head = Band("Head", content, {0, 1}, {1, 1}, {0, -ScrollingContentResizer::kExtra}, {0, 0});
    // ScrollingContentResizer finds this object by the name "Levels". Its top inset equals the
    // height of the head, so tiles begin exactly where the head ends.
    engine::RectTransform* levels = Band("Levels", content, {0, 1}, {1, 1}, {kSidePadding, -400},
                                         {-kSidePadding, -ScrollingContentResizer::kExtra}, {0.5f, 1});
    auto* grid = levels->gameObject()->AddComponent<Orvex::ResponsiveGridLayout>();
    // The phone value; HomeManager::HandleListLevelsGame raises it to 3 on tablets.
    grid->columns = 2;
    grid->cellRatio = 1;
    grid->hSpacing = grid->vSpacing = kTileSpacing;
    grid->autoFitHeight = true;
    l.grid = grid;
    for (const std::string& game : games) AddTile(game, levels);

    auto* scroll = root->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->viewport = view;
    scroll->horizontal = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    scroll->scrollSensitivity = 60;
    engine::RectTransform* bar = Band("Scrollbar", root, {1, 0}, {1, 1}, {-22, 20}, {-8, -20});
    // TabHomeController goes down three first children from the bar, through SlidingArea and
    // Handle to Knob, and scales what it finds there. A level added or removed here would make it
    // scale the wrong object or none. The picture sits on the knob, so enlarging it leaves the
    // handle's own rectangle to the scrollbar.
    engine::RectTransform* area = ui::Stretch("SlidingArea", bar);
    engine::RectTransform* handle = ui::Stretch("Handle", area);
    engine::RectTransform* knob = ui::Stretch("Knob", handle);
    ui::AddImage(knob, nullptr, Color(1, 1, 1, 0.45f));
    auto* sb = bar->gameObject()->AddComponent<engine::Scrollbar>();
    sb->direction = engine::Scrollbar::Direction::BottomToTop;
    sb->handleRect = handle;
    // With this direction 1 is the top, so a list opens at its first tiles.
    sb->SetValueWithoutNotify(1);
    scroll->verticalScrollbar = sb;
    l.bar = sb;
    return l;
}

// The slot of a native-ad card in a list's head, scaled to 0 until an ad has loaded.
engine::GameObject* NativeSlot(int id, engine::Transform* head) {
    engine::RectTransform* slot = ui::Child("NativeAds" + std::to_string(id), head, {0.5f, 0.5f}, {1000, 280});
    // The card must stay the slot's first child: HandleShowNativeAds reads the loaded flag from
    // child 0.
    engine::RectTransform* card = ui::Stretch("Card", slot);
    ui::AddImage(card, ui::Plate(Color(0.97f, 0.97f, 0.97f, 1), {1000, 280}));
    auto* ads = card->gameObject()->AddComponent<NativeAds>();
    // The id is also the slot's index in HomeManager::nativeAds, 0 for the All tab and 1 for the
    // New tab.
    ads->idNativeAds = id;
    ads->nativeAdIcon = ui::Child("Icon", card, {0, 0.5f}, {220, 220}, {140, 0})->gameObject()->AddComponent<engine::RawImage>();
    ads->adHeadline = ui::AddText(ui::Child("Headline", card, {0, 1}, {700, 80}, {600, -70}), "", 44, kInk);
    ads->adDescription = ui::AddText(ui::Child("Body", card, {0, 0.5f}, {700, 80}, {600, 0}), "", 34, kInk);
    ads->adCallToAction = ui::AddText(ui::Child("CallToAction", card, {0, 0}, {700, 70}, {600, 60}), "", 36, Color(0.1f, 0.4f, 0.9f, 1));
    // Zero scale hides the slot but keeps it active, so the component on the card can go on
    // working while nothing is visible.
    slot->SetLocalScale({0, 0, 0});
    return slot->gameObject();
}

// The logo shares the centre of the head with the ad slot and is smaller, 900 x 240 against 1000 x
// 280. Its Image is what HandleShowNativeAds fades out before the card appears, so the picture
// must stay on this object.
engine::GameObject* Logo(const std::string& name, engine::Transform* parent, const std::string& text) {
    engine::RectTransform* logo = ui::Child(name, parent, {0.5f, 0.5f}, {900, 240});
    ui::AddImage(logo, ui::Plate(kPanel, {900, 240}, text, Color::clear()));
    return logo->gameObject();
}

// A dimmed backdrop over the whole screen with a card in the middle; the backdrop takes the taps,
// so nothing beneath it reacts. Callers fetch the card as child 0, therefore nothing may be added
// to the root ahead of it. The dialog is returned inactive.
engine::GameObject* Dialog(const std::string& name, engine::Transform* parent, Vector2 size, const std::string& title) {
    engine::RectTransform* root = ui::Stretch(name, parent);
    ui::AddImage(root, nullptr, Color(0, 0, 0, 0.7f))->raycastTarget = true;
    engine::RectTransform* card = ui::Child("Card", root, {0.5f, 0.5f}, size);
    ui::AddImage(card, ui::Plate(Color(0.97f, 0.97f, 0.97f, 1), size));
    ui::AddText(ui::Child("Title", card, {0.5f, 1}, {size.x - 60, 100}, {0, -80}), title, 56, kInk);
    root->gameObject()->SetActive(false);
    return root->gameObject();
}

// The typed text and the hint fill the same box, and the field is given both so that it can switch
// between them.
engine::InputField* Input(engine::Transform* card, Vector2 pos, const std::string& hint, int limit) {
    engine::RectTransform* box = ui::Child("InputField", card, {0.5f, 0.5f}, {760, 120}, pos);
    ui::AddImage(box, ui::Plate(Color::white(), {760, 120}));
    auto* field = box->gameObject()->AddComponent<engine::InputField>();
    field->characterLimit = limit;
    field->textComponent = ui::AddText(ui::Stretch("Text", box), "", 48, kInk);
    field->placeholder = ui::AddText(ui::Stretch("Placeholder", box), hint, 44, Color(0.5f, 0.5f, 0.5f, 1));
    return field;
}

engine::GameObject* NameDialog(engine::Transform* parent) {
    engine::GameObject* root = Dialog("PopupChangePlayerName", parent, {900, 760}, "YOUR NAME");
    engine::Transform* card = root->transform()->GetChild(0);
    auto* dialog = root->AddComponent<ChangePlayerName>();
    dialog->inputField = Input(card, {0, 60}, "2 to 12 characters", 0);
    // The same Text object as the field's own, so both members refer to what is typed.
    dialog->textInput = dialog->inputField->textComponent;
    dialog->errorMessagee = ui::AddText(ui::Child("Error", card, {0.5f, 0.5f}, {800, 70}, {0, -50}), "", 34, Color(0.85f, 0.15f, 0.15f, 1));
    dialog->userId = ui::AddText(ui::Child("UserId", card, {0.5f, 0.5f}, {800, 60}, {0, -120}), "", 32, Color(0.4f, 0.4f, 0.4f, 1));
    // Each button handler copies this reference and tests it, so a tap that arrives after the
    // dialog is gone does nothing.
    engine::Ref<ChangePlayerName> self = dialog;
    LabelButton("Confirm", card, {0.5f, 0}, {340, 120}, {190, 100}, "OK", kAccent, [self] {
        PlayTapSound();
        if (self) self->OnClickConfirm();
    });
    LabelButton("Close", card, {0.5f, 0}, {340, 120}, {-190, 100}, "CLOSE", Color(0.8f, 0.8f, 0.82f, 1), [self] {
        PlayTapSound();
        if (self) self->OnClickClose();
    });
    return root;
}

engine::GameObject* RegionDialog(engine::Transform* parent) {
    engine::GameObject* root = Dialog("PopupChangeRegion", parent, {1000, 1500}, "YOUR REGION");
    engine::Transform* card = root->transform()->GetChild(0);
    auto* dialog = root->AddComponent<ChangeRegion>();
    engine::Ref<ChangeRegion> self = dialog;
    const auto& codes = FlagRegionCodes();
    constexpr int kColumns = 5;
    const Vector2 cell{170, 120};
    for (size_t i = 0; i < codes.size(); ++i) {
        // Cells fill row by row, and subtracting 2 centres the five columns on the card. Index 7
        // gives column 2 and row 1, so x = 0 and y = -230 - 140 = -370.
        const int col = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        engine::RectTransform* option =
            ui::Child(codes[i], card, {0.5f, 1}, cell, {(static_cast<float>(col) - 2) * 185, -230 - static_cast<float>(row) * 140});
        // The tick is 16 units larger than the flag in both directions, which leaves its accent
        // outline showing 8 units beyond each side.
        engine::RectTransform* tick = ui::Child("Tick", option, {0.5f, 0.5f}, cell + Vector2{16, 16});
        ui::AddImage(tick, ui::Plate(Color::clear(), cell + Vector2{16, 16}, "", kAccent));
        tick->gameObject()->SetActive(false);
        ui::AddImage(option, MakeFlagSprite(codes[i]));
        auto* flag = option->gameObject()->AddComponent<FlagOptionHome>();
        // The id, the position in flagOptionHomes and the index sent to OnClickFlag are all the
        // position in FlagRegionCodes(), so the three must stay in step.
        flag->id = static_cast<int>(i);
        dialog->flagOptionHomes.push_back(flag);
        const int index = static_cast<int>(i);
        ui::AddButton(option, [self, index] {
            PlayTapSound();
            if (self) self->OnClickFlag(index);
        });
    }
    LabelButton("Close", card, {0.5f, 0}, {400, 120}, {0, 100}, "DONE", kAccent, [self] {
        PlayTapSound();
        if (self) self->OnClickClose();
    });
    return root;
}

engine::GameObject* FeedbackDialog(engine::Transform* parent) {
    engine::GameObject* root = Dialog("PopupFeedback", parent, {900, 700}, "FEEDBACK");
    engine::Transform* card = root->transform()->GetChild(0);
    auto* dialog = root->AddComponent<Feedback>();
    dialog->inputField = Input(card, {0, 40}, "Tell us what you think", 0);
    engine::Ref<Feedback> self = dialog;
    // Closing needs just the object, so that handler refers to the popup itself and not to its
    // Feedback component.
    engine::Ref<engine::GameObject> popup = root;
    LabelButton("Send", card, {0.5f, 0}, {340, 120}, {190, 100}, "SEND", kAccent, [self] {
        PlayTapSound();
        if (self) self->OnClickReport();
    });
    LabelButton("Close", card, {0.5f, 0}, {340, 120}, {-190, 100}, "CLOSE", Color(0.8f, 0.8f, 0.82f, 1), [popup] {
        PlayTapSound();
        if (popup) popup->SetActive(false);
    });
    return root;
}

// Any text other than "NEW" yields the name "hotcontainer". The badge is returned without a
// parent; HomeLevelButton passes the tile when it instantiates the template.
engine::GameObject* BuildBadge(const std::string& text, Color fill) {
    engine::GameObject* g = engine::GameObject::CreateWith<engine::RectTransform>(text == "NEW" ? "newcontainer" : "hotcontainer");
    auto* rt = static_cast<engine::RectTransform*>(g->transform());
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetSizeDelta({150, 70});
    // From the tile's upper-left corner, with the pivot in the middle, this leaves a margin of 10
    // units: 85 - 75 on the left and 45 - 35 at the top.
    rt->SetAnchoredPosition({85, -45});
    ui::AddImage(rt, ui::Plate(fill, {150, 70}, text, Color::clear()));
    return g;
}

// Components are added first and their fields filled in further down, up to the last lines.
// HomeManager::Awake already reads listLevel and the panes, so the builder depends on Awake
// running after it has returned.
void BuildHomeScreen(engine::Scene&) {
    engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->AddComponent<engine::Camera>()->backgroundColor = kBackground;
    engine::GameObject* canvas = ScreenCanvas("Canvas", 0);
    engine::Transform* root = canvas->transform();

    // the lists between the top and the tab bar
    engine::RectTransform* middle = Band("MiddlePane", root, {0, 0}, {1, 1}, {0, kBottomHeight}, {0, -kTopHeight});
    // The three lists lie over each other in one pane, and ShowTab leaves one of them active. A
    // game that belongs to several tabs gets a tile in each of those lists.
    List all = BuildList("ScrollAll", middle, GamesWithScenes(0));
    List fresh = BuildList("ScrollNew", middle, GamesWithScenes(1));
    List online = BuildList("ScrollOnline", middle, GamesWithScenes(2));

    engine::GameObject* logo0 = Logo("LogoAll", all.head, "ALL GAMES");
    engine::GameObject* logo1 = Logo("LogoNew", fresh.head, "NEW GAMES");
    // The online tab has no ad slot; its head switches between a logo and the player's name
    // instead.
    engine::GameObject* slot0 = NativeSlot(0, all.head);
    engine::GameObject* slot1 = NativeSlot(1, fresh.head);

    // the online tab's head: the player's flag and name, shown once the login attempt has ended
    engine::GameObject* logoOnline = Logo("LogoOnline", online.head, "ONLINE");
    // Same place and size as the online logo. It starts at scale 0, and HandleLogoOnline swaps the
    // two by scale.
    engine::RectTransform* edit = ui::Child("EditName", online.head, {0.5f, 0.5f}, {900, 240});
    ui::AddImage(edit, ui::Plate(kPanel, {900, 240}, "", Color::clear()));
    engine::RectTransform* flag = ui::Child("QuocKy", edit, {0, 0.5f}, {210, 150}, {150, 0});
    auto* flagImage = ui::AddImage(flag, nullptr);
    auto* nameText = ui::AddText(ui::Child("TextName", edit, {0.5f, 0.5f}, {460, 100}, {40, 0}), "", 54, Color::white());
    edit->SetLocalScale({0, 0, 0});
    // The notice belongs to the viewport and not to the scrolling content, so it stays centred.
    if (GamesWithScenes(2).empty())
        ui::AddText(ui::Child("NoOnlineGames", online.viewport, {0.5f, 0.5f}, {900, 100}), "No online games yet", 48,
                    Color(1, 1, 1, 0.7f));

    // top: settings, rating, feedback, title and the shop icon with the balance
    engine::RectTransform* top = Band("TopPane", root, {0, 1}, {1, 1}, {0, -kTopHeight}, {0, 0}, {0.5f, 1});
    ui::AddImage(top, nullptr, kBar);
    // On a 1080-wide canvas the title spans 379 to 669. The feedback button ends at 370 and the
    // cup begins at 680, so a wider title would run into them.
    ui::AddText(ui::Child("Title", top, {0.5f, 0.5f}, {290, 120}, {-16, 0}), "GAME HUB", 48, Color::white());
    // the tournament opens between the title and the shop
    engine::RectTransform* cup = ui::Child("TournamentButton", top, {1, 0.5f}, {160, 130}, {-320, 0});
    ui::AddImage(cup, ui::Plate(Color(0.42f, 0.71f, 0.94f, 1), {160, 130}, "CUP", Color::clear()));
    ui::AddButton(cup, nullptr);
    cup->gameObject()->AddComponent<UI::TournamentButton>();
    engine::RectTransform* shopIcon = ui::Child("ShopIcon", top, {1, 0.5f}, {200, 130}, {-120, 0});
    ui::AddImage(shopIcon, ui::Plate(kAccent, {200, 130}, "SHOP", Color::clear()));
    // HomeManager sits on the shop icon because it rotates its own transform for the wiggle and
    // tints its own Image when the shop opens. It is also added before TabHomeController, whose
    // Awake needs HomeManager::Instances to start the ad or logo swap.
    auto* home = shopIcon->gameObject()->AddComponent<HomeManager>();
    engine::Ref<HomeManager> homeRef = home;
    ui::AddButton(shopIcon, [homeRef] {
        if (homeRef) homeRef->OnClickShopIcon();
    });
    // the icon starts wiggling a moment after the screen is up, and keeps on
    engine::DOVirtual::DelayedCall(2, [homeRef] {
        // The screen may have been left within the two seconds, hence the test.
        if (homeRef) homeRef->HandleVibrateShop();
    });

    engine::RectTransform* bottom = Band("BottomPane", root, {0, 0}, {1, 0}, {0, 0}, {0, kBottomHeight});
    ui::AddImage(bottom, nullptr, kBar);
    // The lower bar for tablets, 140 units high. It stays inactive until HandleListLevelsGame
    // swaps it with BottomPane.
    engine::RectTransform* bottomTablet = Band("BottomPaneTablet", root, {0, 0}, {1, 0}, {0, 0}, {0, kBottomHeight * 0.7f});
    ui::AddImage(bottomTablet, nullptr, kBar);
    bottomTablet->gameObject()->SetActive(false);
    // The tabs hang from the root and not from a bar, so they remain when the phone bar is swapped
    // for the tablet one.
    engine::RectTransform* tabs = Band("Tabs", root, {0, 0}, {1, 0}, {20, 20}, {-20, kBottomHeight - 20});

    // panels and dialogs above everything
    engine::RectTransform* shop = ui::Stretch("Shop", root);
    ui::AddImage(shop, nullptr, Color(0.1f, 0.12f, 0.2f, 1))->raycastTarget = true;
    ui::AddText(ui::Child("ShopTitle", shop, {0.5f, 1}, {800, 120}, {0, -100}), "COIN SHOP", 80, Color::white());
    BuildShopPanel(shop);
    LabelButton("Close", shop, {0.5f, 0}, {420, 140}, {0, 260}, "CLOSE", kAccent, [homeRef] {
        if (homeRef) homeRef->OnBackHome();
    });
    // OnClickShopIcon activates the panel and scales it up from 0; OnBackHome deactivates it again
    // after shrinking it.
    shop->gameObject()->SetActive(false);

    engine::GameObject* nameDialog = NameDialog(root);
    engine::GameObject* regionDialog = RegionDialog(root);
    engine::GameObject* feedback = FeedbackDialog(root);

    auto* tab = canvas->AddComponent<TabHomeController>();
    engine::Ref<TabHomeController> tabRef = tab;
    // A third of the 1040 units left between the side margins, about 346.7. The buttons are
    // centred at 0.5, 1.5 and 2.5 times that, and being 20 narrower they leave gaps of 20.
    const float w = (1080 - 40) / 3.f;
    // The outer lambda captures by reference because it is used only inside this function. The
    // click handler outlives the function, so it copies the reference and the member pointer.
    auto tabButton = [&](const std::string& name, const std::string& label, float x, void (TabHomeController::*on)()) {
        engine::RectTransform* rt = ui::Child(name, tabs, {0, 0.5f}, {w - 20, kBottomHeight - 50}, {x, 0});
        // The plate is white so that the Image colour alone decides the look. ShowTab sets that
        // colour, and OnTabButton reads it to tell whether the tab is already open.
        ui::AddImage(rt, ui::Plate(Color::white(), {w - 20, kBottomHeight - 50}, "", Color::clear()));
        ui::AddText(ui::Stretch("Label", rt), label, 50, Color(0.93f, 0.45f, 0.1f, 1));  // reads on the open tab's white and on the bar
        return ui::AddButton(rt, [tabRef, on] {
            if (tabRef) (tabRef.get()->*on)();
        });
    };
    tab->tabAll = tabButton("TabAll", "ALL", w / 2, &TabHomeController::ShowTabAll);
    tab->tabNew = tabButton("TabNew", "NEW", w * 1.5f, &TabHomeController::ShowTabNew);
    tab->tabOnline = tabButton("TabOnline", "ONLINE", w * 2.5f, &TabHomeController::ShowTabGameOnline);
    tab->listGameAll = {all.root};
    tab->listGameNew = {fresh.root};
    tab->listGameOnline = {online.root};
    tab->quocKy = flagImage;
    tab->textName = nameText;
    tab->popupChangePlayerName = nameDialog;
    tab->popupChangeRegion = regionDialog;
    tab->scrollTabAll = all.bar;
    tab->scrollTabNew = fresh.bar;
    tab->scrollTabOnline = online.bar;
    ui::AddButton(edit, [tabRef] {
        if (tabRef) tabRef->OnClickOpenPopupChangePlayerName();
    });
    // The flag lies over the name panel and has its own button, so a tap on it opens the region
    // dialog and a tap beside it the name dialog.
    ui::AddButton(flag, [tabRef] {
        if (tabRef) tabRef->OnClickOpenPopupChangeRegion();
    });

    auto dialogButton = [&](const std::string& name, const std::string& label, float x, std::function<void()> onClick) {
        LabelButton(name, top, {0, 0.5f}, {110, 110}, {x, 0}, label, kPanel, std::move(onClick));
    };
    dialogButton("SettingButton", "SET", 75, [] {
        PlayTapSound();
        Orvex::UIManager::ShowDialog(Orvex::SceneConfiguration::Str_SettingPrefabResourcePath());
    });
    dialogButton("RateButton", "RATE", 195, [] {
        PlayTapSound();
        Orvex::UIManager::ShowRateUsDialog();
    });
    engine::Ref<engine::GameObject> feedbackRef = feedback;
    dialogButton("FeedbackButton", "MAIL", 315, [feedbackRef] {
        PlayTapSound();
        if (feedbackRef) feedbackRef->SetActive(true);
    });

    // A template path, not an object; OfferRating creates the dialog from it when it is needed.
    home->rateUsDialog = Orvex::SceneConfiguration::Str_RateUsPrefabResourcePath();
    // Both lists are indexed by the same slot number, so the logo at a position must belong to the
    // ad at that position.
    home->nativeAds = {slot0, slot1};
    home->logoGame = {logo0, logo1};
    home->editName = edit->gameObject();
    home->logoGameOnline = logoOnline;
    home->shop = shop->gameObject();
    if (GameHManager::Instances) home->tapButtonAudio = GameHManager::Instances->tapButtonAudio;
    home->listLevel = {all.grid, fresh.grid, online.grid};
    home->middlePane = middle;
    home->BottomPane = bottom;
    home->topPane = top;
    home->maskOnline = online.head;
    home->viewPortOnline = online.viewport;
    home->bottomPaneTablet = bottomTablet;
    home->listGameLogo = {logo0, logo1, logoOnline};
    // Left empty, so the tablet pass over the masks has nothing to move.
    home->listMask = {};
    // The online viewport is handed over separately as viewPortOnline, because tablets give it a
    // larger top inset, 165 instead of 135.
    home->listViewport = {all.viewport->gameObject(), fresh.viewport->gameObject()};
    // Used for both opening and closing the shop; this ease goes a little past its target before
    // it settles.
    home->ease = engine::Ease::OutBack;
}

}  // namespace

// Only stores builders; the screen is made when its scene is loaded. The game scenes have to be
// registered before that load, since the tiles are chosen from the registry.
void RegisterHomeScreen() {
    RegisterBootScene();
    engine::SceneRegistry::Register(Orvex::SceneConfiguration::kDefaultHomeSceneName, BuildHomeScreen);
    engine::Templates::Register(HomeLevelButton::kNewTemplate, [] { return BuildBadge("NEW", Color(0.9f, 0.2f, 0.25f, 1)); });
    engine::Templates::Register(HomeLevelButton::kHotTemplate, [] { return BuildBadge("HOT", Color(1, 0.5f, 0.1f, 1)); });
}

}  // namespace MultiplayerGames
