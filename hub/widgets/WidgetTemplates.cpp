#include "hub/widgets/WidgetTemplates.h"

#include <algorithm>
#include <string>

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "hub/theme/Theme.h"
#include "hub/widgets/UiBuild.h"
#include "hub/tournament/TournamentManager.h"
#include "hub/widgets/DialogTemplates.h"
#include "hub/widgets/GameOverDialog.h"
#include "hub/widgets/SelectRandomGame.h"
#include "hub/widgets/ShellButtons.h"
#include "hub/widgets/Widgets.h"
#include "services/ads/AdsValtor.h"
#include "services/ads/Placements.h"
#include "services/ads/ServiceManager.h"
#include "services/profile/GameHManager.h"

namespace MultiplayerGames {
namespace {

using engine::Color;
using engine::Vector2;

// The phone portrait screen the layout was made for; half width, half height matching keeps
// the widgets' size on wider and taller windows alike.
constexpr Vector2 kReferenceResolution{1080, 1920};
constexpr float kMatchWidthOrHeight = 0.5f;
// Above the game's own canvases, below every dialog (those start at 24575).
constexpr int kPlayingCanvasOrder = 10;
constexpr int kCountDownOrder = 100;
// The pause button and the next-game panel stay reachable above any canvas of the game's own,
// below the game-over dialog (99).
constexpr int kShellLayerOrder = 90;

// Dark ink and outlines: readable on the light seat colours and on any tinted background.
constexpr Color kInk{0.09f, 0.1f, 0.14f, 1};
constexpr Color kPanel{0.08f, 0.09f, 0.13f, 0.85f};
// The count-down pictures: a warm disc for the numbers, a green one for the start.
constexpr Color kCountColor{1, 0.76f, 0.22f, 1};
constexpr Color kGoColor{0.45f, 0.86f, 0.4f, 1};
// Half the short side of the reference screen: large enough to read from either end.
constexpr float kCounterSize = 520;
// The numbers one second each, as a count-down is read; "GO" fades out as play begins.
constexpr float kStepTime = 1;
constexpr float kStepVisible = 0.7f;
constexpr float kGoTime = 0.5f;
constexpr float kGoVisible = 0.5f;

// Seat widgets keep clear of the screen edges and of each other.
constexpr Vector2 kScoreSize{210, 140};
constexpr Vector2 kScoreInset{150, 120};
constexpr int kScoreFont = 96;
// The bottom edge carries the banner ad strip (about a fifteenth of the height): the bottom seats'
// chips and turn banners sit higher than the top seats'.
constexpr float kBottomScoreInset = 215;
// A dark banner stands out on the background tinted in the seat's colour; its rim is the seat's.
constexpr Color kBannerFill{0.09f, 0.1f, 0.14f, 1};
// Banners sit between the score chips at the screen edge and the board (which leaves a quarter of
// the height free at each end, a hovering piece included), so they never cover what a player aims.
// Narrow enough that the top one ends before the pause button, on the window's shape and on phones
// as tall as 9:19.5, where the button rises to the banner's height.
constexpr Vector2 kBannerSize{660, 160};
constexpr float kBannerInset = 300;
constexpr float kBottomBannerInset = 385;
// The size the banner pictures draw their own text at, so all four banners read alike.
constexpr int kBannerFont = 64;
constexpr Vector2 kTimeSize{170, 100};
constexpr float kTimeInset = 110;
constexpr int kTimeFont = 64;
constexpr Vector2 kShootoutSize{460, 100};
constexpr float kShootoutInset = 120;
// blue's counter sits above the banner ad strip, level with the bottom score chip
constexpr float kBottomShootoutInset = kBottomScoreInset;
constexpr int kShootoutFont = 56;
constexpr Vector2 kPauseSize{120, 120};
constexpr float kPauseInset = 90;
// Above the middle, where the games' boards end and the top seat's widgets have not begun.
constexpr float kPauseHeight = 620;

engine::RectTransform* UiChild(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 size,
                               Vector2 pos = {}) {
    return UiBuild::Child(name, parent, anchor, size, pos);
}

engine::RectTransform* Stretch(const std::string& name, engine::Transform* parent) {
    return UiBuild::Stretch(name, parent);
}

engine::GameObject* ScreenCanvas(const std::string& name, int order) {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>(name);
    root->AddComponent<engine::Canvas>()->sortingOrder = order;
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = kReferenceResolution;
    scaler->matchWidthOrHeight = kMatchWidthOrHeight;
    return root;
}

// A rounded plate of `size` with an edge (none when clear); `label` drawn into the picture when given.
engine::SpritePtr Plate(Color fill, Vector2 size, const std::string& label = "", Color outline = kInk) {
    return UiBuild::Plate(fill, size, label, outline);
}

engine::Image* AddImage(engine::RectTransform* rt, engine::SpritePtr sprite, Color color = Color::white()) {
    return UiBuild::AddImage(rt, std::move(sprite), color);
}

engine::Text* AddText(engine::RectTransform* rt, const std::string& text, int size, Color color) {
    return UiBuild::AddText(rt, text, size, color);
}

engine::SpritePtr CounterPicture(const std::string& label, Color color) {
    engine::ShapeSpec s;
    s.kind = engine::ShapeKind::Circle;
    s.color = color;
    s.label = label;
    s.pixels = 256;
    s.outline = kInk;
    return engine::Sprites::Load(std::string(UICountDown::kTemplatePath) + "/" + label, s);
}

engine::GameObject* BuildCountDown() {
    engine::GameObject* root = ScreenCanvas("CountDown", kCountDownOrder);
    engine::RectTransform* counter = UiChild("counter", root->transform(), {0.5f, 0.5f}, {kCounterSize, kCounterSize});
    auto* image = AddImage(counter, nullptr, Color(1, 1, 1, 0));  // shows nothing before its first step
    image->preserveAspect = true;
    auto* cd = root->AddComponent<UICountDown>();
    for (const char* n : {"3", "2", "1"}) cd->counterDefinitions.push_back({CounterPicture(n, kCountColor), kStepTime, kStepVisible});
    cd->counterDefinitions.push_back({CounterPicture("GO", kGoColor), kGoTime, kGoVisible});
    return root;
}

engine::GameObject* BuildViewFader() {
    // the canvas order is set when the tint starts, above the dialogs opened before it
    engine::GameObject* root = ScreenCanvas("ViewFader", 0);
    AddImage(Stretch("Tint", root->transform()), nullptr, Color(0, 0, 0, 0));
    root->AddComponent<UIViewFader>();
    return root;
}

const char* TurnText(int seat) {
    static const char* texts[] = {"BLUE'S TURN", "RED'S TURN", "YELLOW'S TURN", "GREEN'S TURN"};
    return texts[seat];
}

}  // namespace

void RegisterWidgetTemplates() {
    engine::Templates::Register(UICountDown::kTemplatePath, BuildCountDown);
    engine::Templates::Register(UIViewFader::path, BuildViewFader);
    RegisterDialogTemplates();
    // every accepted result ends in the game-over dialog (or, in a tournament, its banner)
    GameManager::showGameOverDialog = GameOverDialog::Present;
    GameManager::inTournamentMode = [] { return TournamentManager::inTournamentMode; };
    ServiceManager::onUnavailableAds = [] {
        if (GameOverDialog* d = GameOverDialog::Instance.get()) d->HandleWhenUnavailableAds();
    };
    Orvex::AdsValtor::recordShowedInter = [](bool shown) {
        if (GameHManager* holder = GameHManager::Instances.get()) holder->isShowedInter = shown;
    };
}

namespace WidgetScene {

void FaceTopSeat(engine::Transform* t) {
    if (GameManager::levelMode == LevelMode::VS_COMPUTER) return;
    t->SetLocalRotation(engine::Quaternion::Euler(0, 0, 180));
}

void KeepReferenceWidth(engine::GameObject* canvas) {
    auto* scaler = canvas ? canvas->GetComponent<engine::CanvasScaler>() : nullptr;
    if (!scaler) {
        engine::Log::Warning("KeepReferenceWidth: no canvas scaler");
        return;
    }
    scaler->keepReferenceWidth = true;
}

engine::GameObject* CreatePlayingCanvas() {
    engine::GameObject* root = ScreenCanvas("PlayingCanvas", kPlayingCanvasOrder);
    root->AddComponent<PlayingCanvas>();
    // every game scene: the collapsible bottom banner and the in-game interstitial count-down
    auto* banner = root->AddComponent<CollapBanner>();
    banner->isLoadBanner = true;
    banner->isLoadInter = true;
    AdsInGame::Create(root->transform());
    // the pause button opens the pause dialog too, and the next-game panel slides in now and then
    engine::RectTransform* shell = Stretch("ShellLayer", root->transform());
    auto* shellCanvas = shell->gameObject()->AddComponent<engine::Canvas>();
    shellCanvas->overrideSorting = true;
    shellCanvas->sortingOrder = kShellLayerOrder;
    UIPauseButton* pause = AddPauseButton(shell);
    pause->gameObject()->AddComponent<OpenPauseDialogButton>();
    SelectRandomGame* next = DialogBuild::AddNextGamePanel(shell, false);
    root->GetComponent<PlayingCanvas>()->selectRandomGame = next->gameObject();
    return root;
}

UIScoreboard* AddScoreboard(engine::Transform* canvas, int seats) {
    seats = std::clamp(seats, 2, 4);
    engine::RectTransform* board = Stretch("Scoreboard", canvas);
    for (int seat = 0; seat < seats; ++seat) {
        const bool top = seat % 2 == 1;
        // two seats face each other from opposite corners; four take a corner each
        const bool right = seats == 2 ? top : seat >= 2;
        Vector2 anchor{right ? 1.f : 0.f, top ? 1.f : 0.f};
        Vector2 pos{right ? -kScoreInset.x : kScoreInset.x, top ? -kScoreInset.y : kBottomScoreInset};
        engine::RectTransform* chip = UiChild("player" + std::to_string(seat + 1) + "Score", board, anchor, kScoreSize, pos);
        if (top) FaceTopSeat(chip);
        // dark with the seat's rim and number, so the chip shows on a background of its own colour
        const Color seatColor = Theme::GetColor(static_cast<Player>(seat));
        AddImage(chip, Plate(kBannerFill, kScoreSize, "", seatColor));
        AddText(Stretch("Text", chip), "0", kScoreFont, seatColor);
    }
    return board->gameObject()->AddComponent<UIScoreboard>();
}

UIPlayersTurn* AddPlayersTurn(engine::Transform* canvas) {
    engine::RectTransform* root = Stretch("PlayersTurn", canvas);
    for (int seat = 0; seat < 4; ++seat) {
        const bool top = seat % 2 == 1;
        Vector2 anchor{0.5f, top ? 1.f : 0.f};
        engine::RectTransform* banner =
            UiChild("player" + std::to_string(seat + 1) + "Turn", root, anchor, kBannerSize, {0, top ? -kBannerInset : kBottomBannerInset});
        if (top) FaceTopSeat(banner);
        const Color rim = Theme::GetColor(static_cast<Player>(seat));
        if (seat < 2) {
            // seats 1 and 2 fade a label of their own with the banner
            AddImage(banner, Plate(kBannerFill, kBannerSize, "", rim));
            AddText(Stretch("Label", banner), TurnText(seat), kBannerFont, Color::white());
        } else {
            // the others' labels do not fade, so their text is part of the picture
            AddImage(banner, Plate(kBannerFill, kBannerSize, TurnText(seat), rim));
        }
    }
    return root->gameObject()->AddComponent<UIPlayersTurn>();
}

UITime* AddTime(engine::Transform* canvas) {
    engine::RectTransform* chip = UiChild("Time", canvas, {0, 0.5f}, kTimeSize, {kTimeInset, 0});
    AddImage(chip, Plate(kPanel, kTimeSize, "", Color::clear()));
    auto* label = AddText(Stretch("time", chip), "0", kTimeFont, Color::white());
    auto* time = chip->gameObject()->AddComponent<UITime>();
    time->time = label;
    return time;
}

UIShootout* AddShootout(engine::Transform* canvas) {
    engine::RectTransform* root = Stretch("Shootout", canvas);
    auto* shootout = root->gameObject()->AddComponent<UIShootout>();
    for (int side = 0; side < 2; ++side) {
        const bool top = side == 1;
        engine::RectTransform* plate = UiChild(top ? "ShootoutRed" : "ShootoutBlue", root, {0.5f, top ? 1.f : 0.f}, kShootoutSize,
                                               {0, top ? -kShootoutInset : kBottomShootoutInset});
        if (top) FaceTopSeat(plate);
        AddImage(plate, Plate(kPanel, kShootoutSize, "", Color::clear()));
        auto* label = AddText(Stretch(top ? "shootoutTxtRed" : "shootoutTxtBlue", plate),
                              std::string(UIShootout::kPrefix) + std::to_string(UIShootout::kKicks), kShootoutFont,
                              Theme::GetColor(top ? Player::PLAYER_2 : Player::PLAYER_1));
        (top ? shootout->shootoutTxtRed : shootout->shootoutTxtBlue) = label;
    }
    return shootout;
}

UIPauseButton* AddPauseButton(engine::Transform* canvas) {
    engine::RectTransform* rt = UiChild("PauseButton", canvas, {1, 0.5f}, kPauseSize, {-kPauseInset, kPauseHeight});
    auto* image = AddImage(rt, Plate(kPanel, kPauseSize, "II", Color::clear()));
    image->raycastTarget = true;
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = image;
    return rt->gameObject()->AddComponent<UIPauseButton>();
}

}  // namespace WidgetScene
}  // namespace MultiplayerGames
