#include "hub/shop/ShopPanel.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Widgets.h"
#include "hub/catalogue/GameInfo.h"
#include "hub/shop/ItemShopResource.h"
#include "hub/shop/ShopManager.h"
#include "hub/theme/Theme.h"
#include "hub/widgets/Buttons.h"
#include "hub/widgets/UiBuild.h"
#include "services/profile/GameHManager.h"

namespace MultiplayerGames {

namespace {

using engine::Color;
using engine::Vector2;
namespace ui = UiBuild;

// Scene values of the shop (1080 x 1920 reference screen): from the top, the title, the balance,
// the selector, the game's name, the tabs and the cards; the close button and the banner strip
// stay below the cards.
const Color kInk{0.09f, 0.1f, 0.14f, 1};
const Color kGold{0.98f, 0.77f, 0.25f, 1};
const Color kCard{0.95f, 0.95f, 0.97f, 1};
const Color kFrame{0.2f, 0.24f, 0.36f, 1};
// a chosen picture grows to 1.2 and its neighbours shrink to 0.8: both neighbours stay whole in the view
constexpr float kTileSize = 260, kTileStep = 285, kViewportWidth = 800, kSelectorHeight = 330;
constexpr float kTabWidth = 235, kTabSpacing = 20;
constexpr Vector2 kCardSize{235, 320};
constexpr int kCardColumns = 4;

engine::SpritePtr GamePicture(const std::string& game) {
    engine::ShapeSpec spec;
    spec.kind = engine::ShapeKind::RoundedRectangle;
    spec.color = ColorFromName(game);
    spec.pixels = 256;
    spec.label = GameInfo::GetGameDisplayName(game);
    spec.outline = kInk;
    // named after its game: the endless selector reads the centred game from the picture
    return engine::Sprites::Load("ShopGames/" + game, spec);
}

engine::SpritePtr CoinPicture() { return engine::Sprites::Shape(engine::ShapeKind::Circle, kGold, "C"); }

// The card template; the shop makes one per item.
engine::GameObject* BuildCard() {
    engine::RectTransform* card = ui::Child("ItemCard", nullptr, {0.5f, 0.5f}, kCardSize);
    ui::AddImage(card, ui::Plate(kCard, kCardSize));
    ui::AddButton(card, nullptr);
    auto* c = card->gameObject()->AddComponent<ItemShopController>();
    c->iconItem = ui::AddImage(ui::Child("Icon", card, {0.5f, 1}, {170, 170}, {0, -110}), nullptr);
    c->iconItem->preserveAspect = true;
    engine::RectTransform* badge = ui::Child("Badge", card, {0.5f, 0}, {205, 76}, {0, 56});
    c->defautSprite = ui::Plate(kGold, {205, 76});
    c->disableSprite = ui::Plate(Color(0.55f, 0.58f, 0.64f, 1), {205, 76});
    ui::AddImage(badge, c->defautSprite);
    c->txtUsedOrSold = ui::AddText(ui::Stretch("Status", badge), "", 40, kInk);
    c->txtUsedOrSold->gameObject()->SetActive(false);
    c->txtPrice = ui::AddText(ui::Child("Price", badge, {0.5f, 0.5f}, {130, 70}, {22, 0}), "0", 40, kInk);
    engine::RectTransform* coin = ui::Child("IconPrice", badge, {0.5f, 0.5f}, {48, 48}, {-66, 0});
    ui::AddImage(coin, CoinPicture());
    c->IconPrice = coin->gameObject();
    engine::RectTransform* tick = ui::Child("Tick", card, {1, 1}, {64, 64}, {-34, -34});
    ui::AddImage(tick, engine::Sprites::Shape(engine::ShapeKind::Circle, Color(0.25f, 0.75f, 0.35f, 1), "OK"));
    tick->gameObject()->SetActive(false);
    c->tick = tick->gameObject();
    if (GameHManager* holder = GameHManager::Instances.get()) c->clickAudio = holder->tapButtonAudio;
    return card->gameObject();
}

ListPInShop* BuildTabs(engine::RectTransform* panel, engine::Image* border) {
    const float rowWidth = 4 * kTabWidth + 3 * kTabSpacing;
    engine::RectTransform* row = ui::Child("Tabs", panel, {0.5f, 1}, {rowWidth, 150}, {0, -790});
    auto* tabs = row->gameObject()->AddComponent<ListPInShop>();
    tabs->border = border;
    engine::Ref<ListPInShop> tabsRef = tabs;
    static const char* const kSeat[] = {"BLUE", "RED", "YELLOW", "GREEN"};
    for (int i = 0; i < 4; ++i) {
        const Color seat = Theme::GetColor(static_cast<Player>(i));
        // pivot at the bottom, so a chosen tab grows up from the frame
        engine::RectTransform* tab = ui::Child("Tab" + std::to_string(i), row, {0, 0}, {kTabWidth, 105});
        tab->SetPivot({0.5f, 0});
        tab->SetAnchoredPosition({kTabWidth / 2 + static_cast<float>(i) * (kTabWidth + kTabSpacing), 0});
        ui::AddImage(tab, ui::Plate(seat, {kTabWidth, 150}));
        ui::AddText(ui::Child("Label", tab, {0.5f, 0}, {kTabWidth, 70}, {0, 52}), kSeat[i], 40, kInk);
        ui::AddButton(tab, [tabsRef, i] {
            PlayTapSound();
            if (tabsRef) tabsRef->HandleListP(i);
        });
        tabs->listBorder.push_back(ui::Plate(kFrame, {1000, 700}, "", seat));
    }
    return tabs;
}

swipe* BuildSelector(engine::RectTransform* panel, const std::vector<std::string>& games, engine::Text* label) {
    engine::RectTransform* root = ui::Child("Selector", panel, {0.5f, 1}, {kViewportWidth, kSelectorHeight}, {0, -455});
    engine::RectTransform* view = ui::Stretch("Viewport", root);
    view->gameObject()->AddComponent<engine::RectMask2D>();
    ui::AddImage(view, nullptr, Color(0, 0, 0, 0.001f))->raycastTarget = true;  // takes drags
    const float n = static_cast<float>(games.size());
    const float contentWidth = kViewportWidth + (n > 1 ? (n - 1) * kTileStep : 0);
    engine::RectTransform* content = ui::Child("Content", view, {0, 0.5f}, {contentWidth, kSelectorHeight});
    content->SetPivot({0, 0.5f});
    content->SetAnchoredPosition({0, 0});
    engine::RectTransform* pictures = ui::Stretch("Pictures", content);
    engine::RectTransform* tiles = ui::Stretch("Tiles", content);
    auto* selector = tiles->gameObject()->AddComponent<swipe>();
    engine::Ref<swipe> selectorRef = selector;
    for (size_t i = 0; i < games.size(); ++i) {
        const Vector2 at{kViewportWidth / 2 + static_cast<float>(i) * kTileStep, 0};
        engine::RectTransform* picture = ui::Child(games[i], pictures, {0, 0.5f}, {kTileSize, kTileSize}, at);
        ui::AddImage(picture, GamePicture(games[i]));
        engine::RectTransform* tile = ui::Child(games[i], tiles, {0, 0.5f}, {kTileSize, kTileSize}, at);
        ui::AddImage(tile, nullptr, Color::clear());
        engine::Button* button = ui::AddButton(tile, nullptr);
        engine::Ref<engine::Button> buttonRef = button;
        button->onClick.AddListener([selectorRef, buttonRef] {
            PlayTapSound();
            if (selectorRef) selectorRef->WhichBtnClicked(buttonRef.get());
        });
    }
    auto* scroll = root->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->viewport = view;
    scroll->vertical = false;
    scroll->inertia = false;  // the selector does its own snapping
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    engine::RectTransform* bar = ui::Child("Scrollbar", panel, {0.5f, 1}, {kViewportWidth - 80, 14}, {0, -632});
    ui::AddImage(bar, nullptr, Color(1, 1, 1, 0.12f));
    engine::RectTransform* area = ui::Stretch("SlidingArea", bar);
    engine::RectTransform* handle = ui::Stretch("Handle", area);
    ui::AddImage(handle, nullptr, Color(1, 1, 1, 0.5f));
    auto* sb = bar->gameObject()->AddComponent<engine::Scrollbar>();
    sb->direction = engine::Scrollbar::Direction::LeftToRight;
    sb->handleRect = handle;
    sb->SetValueWithoutNotify(0);
    scroll->horizontalScrollbar = sb;
    selector->scrollbar = sb;
    selector->imageContent = pictures->gameObject();
    selector->txtGameName = label;
    // previous and next, either side of the view
    auto arrow = [&](const std::string& name, float x, bool next) {
        engine::RectTransform* rt = ui::Child(name, panel, {0.5f, 1}, {110, 160}, {x, -455});
        ui::AddImage(rt, ui::Plate(kGold, {110, 160}, next ? ">" : "<", Color::clear()));
        ui::AddButton(rt, [selectorRef, next] {
            PlayTapSound();
            if (!selectorRef) return;
            if (next) selectorRef->NextItem();
            else selectorRef->PreviousItem();
        });
    };
    arrow("PreviousItem", -kViewportWidth / 2 - 70, false);
    arrow("NextItem", kViewportWidth / 2 + 70, true);
    return selector;
}

}  // namespace

std::vector<std::string> ShopGames() {
    std::vector<std::string> out;
    for (const auto& game : AuthoredItemShop()) out.push_back(game.gameName);
    return out;
}

ShopManager* BuildShopPanel(engine::RectTransform* panel) {
    GameHManager* holder = GameHManager::Instances.get();
    ItemShop* catalogue = PlaceItemShop(holder);
    std::vector<std::string> games;
    if (!catalogue) {
        // no profile (a bare test scene): the shop keeps a catalogue of its own over the same store
        catalogue = panel->gameObject()->AddComponent<ItemShop>();
        catalogue->gamePeopleItems = AuthoredItemShop();
    }
    for (const auto& game : catalogue->gamePeopleItems) games.push_back(game.gameName);

    // the balance under the title
    engine::RectTransform* balance = ui::Child("Balance", panel, {0.5f, 1}, {420, 90}, {0, -215});
    ui::AddImage(balance, ui::Plate(Color(0, 0, 0, 0.35f), {420, 90}, "", Color::clear()));
    ui::AddImage(ui::Child("Coin", balance, {0, 0.5f}, {64, 64}, {60, 0}), CoinPicture());
    engine::Text* coins = ui::AddText(ui::Child("Coins", balance, {0.5f, 0.5f}, {280, 80}, {30, 0}), "", 56, kGold);
    // in the balance's place for a moment when a tap asks more than it holds
    engine::Text* short_ = ui::AddText(ui::Child("NotEnoughCoins", balance, {0.5f, 0.5f}, {400, 80}), ShopManager::kNotEnough, 44,
                                       Color(1, 0.45f, 0.4f, 1));
    short_->gameObject()->SetActive(false);

    engine::Text* name = ui::AddText(ui::Child("GameName", panel, {0.5f, 1}, {900, 80}, {0, -680}), "", 54, Color::white());

    // the frame behind the cards takes the chosen tab's colour
    // from under the tabs down to above the close button, however tall the screen is
    engine::RectTransform* frame = ui::Stretch("Frame", panel);
    frame->SetAnchors({0.5f, 0}, {0.5f, 1});
    frame->SetOffsetMin({-520, 350});
    frame->SetOffsetMax({520, -865});
    engine::Image* border = ui::AddImage(frame, ui::Plate(kFrame, {1000, 700}));
    ListPInShop* tabs = BuildTabs(panel, border);
    engine::RectTransform* cards = ui::Stretch("Cards", frame);
    cards->SetOffsetMin({20, 20});
    cards->SetOffsetMax({-20, -20});
    auto* grid = cards->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = kCardSize;
    grid->spacing = {20, 20};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = kCardColumns;
    grid->childAlignment = engine::TextAnchor::UpperCenter;

    engine::Templates::Register(ItemShopController::kTemplate, BuildCard);

    auto* manager = panel->gameObject()->AddComponent<ShopManager>();
    manager->itemShop = catalogue;
    manager->listPInShop = tabs;
    manager->container = cards;
    manager->itemShopController = engine::Templates::Get(ItemShopController::kTemplate);
    manager->txtCoin = coins;
    manager->notEnoughCoins = short_;
    if (!games.empty()) manager->nameTabChoosing = games[0];
    coins->text = std::to_string(GameHManager::GetCoin());

    BuildSelector(panel, games, name);
    // the tabs run after the controller when the panel opens
    tabs->transform()->SetAsLastSibling();
    return manager;
}

InfiniteScrollView* BuildInfiniteSelector(engine::RectTransform* parent, const std::vector<std::string>& games, engine::Text* label) {
    engine::RectTransform* root = ui::Child("InfiniteSelector", parent, {0.5f, 0.5f}, {kViewportWidth, kSelectorHeight});
    engine::RectTransform* view = ui::Stretch("Viewport", root);
    view->gameObject()->AddComponent<engine::RectMask2D>();
    ui::AddImage(view, nullptr, Color(0, 0, 0, 0.001f))->raycastTarget = true;
    engine::RectTransform* content = ui::Child("Content", view, {0, 0.5f}, {0, kSelectorHeight});
    content->SetPivot({0, 0.5f});
    auto* layout = content->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childAlignment = engine::TextAnchor::MiddleLeft;
    auto* fitter = content->gameObject()->AddComponent<engine::ContentSizeFitter>();
    fitter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    auto* view_ = root->gameObject()->AddComponent<InfiniteScrollView>();
    for (const std::string& game : games) {
        engine::RectTransform* tile = ui::Child(game, content, {0, 0.5f}, {kTileSize, kTileSize});
        ui::AddImage(tile, GamePicture(game));
        view_->itemList.push_back(tile);
    }
    auto* scroll = root->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->viewport = view;
    scroll->vertical = false;
    scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
    view_->scrollRect = scroll;
    view_->viewPortTransform = view;
    view_->contentPanelTransform = content;
    view_->horizontalLayoutGroup = layout;
    view_->txtGameName = label;
    return view_;
}

}  // namespace MultiplayerGames
