/*
 * Builds the game-over, pause, settings and tournament-exit dialogs in code and registers their
 * build functions under template paths. The builders share a few helpers: a dimmed canvas, a
 * centred card and plate buttons, to which they add behaviour as components or click listeners.
 * Object names and child order form a contract with the dialog components, which find boards,
 * seats, crowns and labels by name and a few objects by index. Positions are in units of a 1080 by
 * 1920 reference screen, mostly measured down from the card's top edge.
 */
#include "hub/widgets/DialogTemplates.h"

#include <string>

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "hub/theme/Theme.h"
#include "hub/widgets/Buttons.h"
#include "hub/widgets/GameOverDialog.h"
#include "hub/widgets/SelectRandomGame.h"
#include "hub/widgets/ShellButtons.h"
#include "hub/widgets/UiBuild.h"

namespace MultiplayerGames {
namespace {

using engine::Color;
using engine::Vector2;
using namespace UiBuild;

// The layout's reference screen, as the playing canvas.
constexpr Vector2 kReference{1080, 1920};
// Dialog colours: a dark card on a dimmed game, light text, one warm accent for coins.
constexpr Color kShade{0, 0, 0, 0.6f};
constexpr Color kCard{0.12f, 0.13f, 0.19f, 1};
constexpr Color kInk{0.09f, 0.1f, 0.14f, 1};
constexpr Color kLight{0.95f, 0.96f, 1, 1};
constexpr Color kGold{0.99f, 0.78f, 0.2f, 1};
constexpr Color kGreen{0.3f, 0.75f, 0.35f, 1};
constexpr Color kGrey{0.45f, 0.47f, 0.53f, 1};
constexpr Color kButton{0.26f, 0.52f, 0.96f, 1};
constexpr Color kWarn{0.78f, 0.2f, 0.18f, 1};
// Coins in each pile: as many as fly to the balance.
constexpr int kPileCoins = 13;

engine::GameObject* DialogCanvas(const std::string& name) {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>(name);
    root->AddComponent<engine::Canvas>();
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = kReference;
    // Half way between the two, so width and height weigh equally when the screen's shape differs
    // from the reference.
    scaler->matchWidthOrHeight = 0.5f;
    // the dimmed game behind takes no touches
    AddImage(Stretch("Shade", root->transform()), nullptr, kShade)->raycastTarget = true;
    return root;
}

// The card hangs in the middle of the root, and `pos` moves its centre from there. The builders
// place their content relative to the returned rectangle, so moving the card moves its content
// too.
engine::RectTransform* Card(engine::GameObject* root, Vector2 size, Vector2 pos = {}) {
    engine::RectTransform* card = Child("Panel", root->transform(), {0.5f, 0.5f}, size, pos);
    AddImage(card, Plate(kCard, size, "", Color::clear()));
    return card;
}

// A plate button with its text in the picture; no action bound (components bind themselves).
engine::Button* PlateButton(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 size, Vector2 pos,
                            Color fill, const std::string& label) {
    // The button gets no action here. A caller adds either a component that binds itself or a
    // listener on onClick.
    engine::RectTransform* rt = Child(name, parent, anchor, size, pos);
    AddImage(rt, Plate(fill, size, label));
    return AddButton(rt, nullptr);
}

engine::SpritePtr CoinPicture(int pixels) {
    engine::ShapeSpec s;
    s.kind = engine::ShapeKind::Circle;
    s.color = kGold;
    s.outline = Color(0.6f, 0.42f, 0.05f, 1);
    s.label = "$";
    s.pixels = pixels;
    return engine::Sprites::Shape(s, "Coin");
}

engine::SpritePtr CrownPicture() {
    engine::ShapeSpec s;
    s.kind = engine::ShapeKind::Star;
    s.color = kGold;
    s.outline = kInk;
    s.pixels = 128;
    return engine::Sprites::Shape(s, "Crown");
}

// One seat of a result board: its coloured plate with "p<n>Score" and its crown "p<n>Crown" above.
void Seat(engine::Transform* board, int seat, Vector2 size, float x) {
    // Seats count from 0 in code and from 1 in names: seat 0 gives "p1Seat", "p1Score" and
    // "p1Crown". GameOverDialog::SetUpBoard searches for the score and crown by these names, so a
    // rename has to be made in both places.
    const std::string p = "p" + std::to_string(seat + 1);
    engine::RectTransform* plate = Child(p + "Seat", board, {0.5f, 0.5f}, size, {x, -30});
    AddImage(plate, Plate(Theme::GetColor(static_cast<Player>(seat)), size));
    AddText(Stretch(p + "Score", plate), "0", 96, kInk);
    AddImage(Child(p + "Crown", plate, {0.5f, 1}, {120, 110}, {0, 50}), CrownPicture());
}

// The pile of coins over a board, shown only while they fly.
CoinReward* CoinPile(engine::Transform* board, engine::GameObject* icon, engine::Text* counter) {
    // The component sits on the board and not on the pile, because the pile is switched off below
    // until CountCoins shows it.
    auto* reward = board->gameObject()->AddComponent<CoinReward>();
    engine::RectTransform* pile = Child("pileOfCoins", board, {0.5f, 0.5f}, {10, 10});
    for (int i = 0; i < kPileCoins; ++i) {
        // a loose ring of coins around the board's middle
        const float a = static_cast<float>(i) * 2.4f;
        // Neighbouring coins are 2.4 radians apart and the radius grows by 12 units a coin, from
        // 60 for the first to 204 for the thirteenth. Halving the height flattens the spiral into
        // an oval.
        const float r = 60 + 12.f * static_cast<float>(i);
        engine::RectTransform* c = Child("coin" + std::to_string(i), pile, {0.5f, 0.5f}, {64, 64},
                                         {r * std::cos(a), r * std::sin(a) * 0.5f});
        // The tilt runs through -45 to 44 degrees: coin 3 gets 81 - 45 = 36, and coin 4 gets 108 %
        // 90 - 45 = -27. CountCoins later turns the coins upright in flight.
        c->SetLocalRotation(engine::Quaternion::Euler(0, 0, static_cast<float>(i * 27 % 90) - 45));
        // Coins start at zero size, since CountCoins grows them one after another from nothing.
        c->SetLocalScale(engine::Vector3(0, 0, 0));
        AddImage(c, CoinPicture(64));
    }
    pile->gameObject()->SetActive(false);
    reward->pileOfCoins = pile->gameObject();
    reward->iconCoin = icon;
    reward->counter = counter;
    // The amount equals the number of children, so CoinReward::Start has a slot for the resting
    // place of every coin made above.
    reward->coinsAmount = kPileCoins;
    return reward;
}

// The card keeps to the screen's upper part: the medium rectangle takes the bottom third of a
// phone (250 of 411 points across, about 660 reference units up on the window's shape), and
// the next-game panel rests at the right edge between the two, under the card. The card's top
// is 15 units under the screen's top and its bottom 15 above the panel.
constexpr float kCardHeight = 1000, kCardRaise = 445;

// Both boards are built here, as the result is not known yet; GameOverDialog::SetUpBoard later
// keeps one and destroys the other. The texts are placeholders that the dialog overwrites.
engine::GameObject* BuildGameOver() {
    engine::GameObject* root = DialogCanvas("GameOverDialog");
    // With its centre raised 445 and a height of 1000, the card reaches from -55 to 945 around the
    // middle of the screen. The reference screen's top is at 960, which leaves the 15 units.
    engine::RectTransform* card = Card(root, {860, kCardHeight}, {0, kCardRaise});

    AddText(Child("winnerTitle", card, {0.5f, 1}, {800, 120}, {0, -75}), "", 96, kLight);

    // the balance, its coin icon first (it pulses as coins land)
    engine::RectTransform* bar = Child("CoinBar", card, {0.5f, 1}, {560, 100}, {0, -495});
    AddImage(bar, Plate(Color(0.07f, 0.08f, 0.12f, 1), {560, 100}, "", Color::clear()));
    // CoinReward::CountCoins pulses child 0 of the balance text's parent. Anything added to the
    // bar before this icon would pulse in its place.
    engine::RectTransform* icon = Child("iconCoin", bar, {0, 0.5f}, {84, 84}, {70, 0});
    AddImage(icon, CoinPicture(90));
    engine::Text* coin = AddText(Child("txtCoin", bar, {0.5f, 0.5f}, {380, 92}, {40, 0}), "0", 68, kGold);

    engine::RectTransform* boards[2];
    CoinReward* piles[2];
    for (int b = 0; b < 2; ++b) {
        // The two boards take the same place on the card, which works because one of them is
        // removed before the result shows.
        boards[b] = Child(b == 0 ? "2pBoard" : "4pBoard", card, {0.5f, 1}, {800, 320}, {0, -305});
        if (b == 0) {
            Seat(boards[b], 0, {300, 200}, -190);
            Seat(boards[b], 1, {300, 200}, 190);
        } else {
            // Four seats are centred at -285, -95, 95 and 285. At 170 units wide they leave gaps
            // of 20 and end at 370, inside the board's half width of 400.
            for (int s = 0; s < 4; ++s) Seat(boards[b], s, {170, 180}, -285 + 190.f * static_cast<float>(s));
        }
        // Both piles fly to the same icon and share the one balance text, so it makes no
        // difference to them which board survives.
        piles[b] = CoinPile(boards[b], icon->gameObject(), coin);
    }

    AddText(Child("RewardCaption", card, {0.5f, 1}, {300, 90}, {-150, -600}), "REWARD", 56, kLight);
    // The label doubles as data: the claim code reads the reward back from this text. A new
    // wording must still parse as a whole number with an optional leading plus.
    engine::Text* reward = AddText(Child("txtRewardCoin", card, {0.5f, 1}, {300, 90}, {150, -600}), "+15", 72, kGold);

    engine::Button* video = PlateButton("VideoButton", card, {0.5f, 1}, {600, 110}, {0, -715}, kGreen, "WATCH VIDEO  x3");
    engine::Button* replay = PlateButton("ReplayButton", card, {0.5f, 1}, {240, 110}, {-130, -835}, kButton, "REPLAY");
    engine::Button* home = PlateButton("HomeButton", card, {0.5f, 1}, {240, 110}, {130, -835}, kGrey, "HOME");
    auto* reload = replay->gameObject()->AddComponent<SceneReloadButton>();
    reload->showInterstitalAd = true;
    home->gameObject()->AddComponent<GoHomeButton>()->showInterstitial = true;

    engine::RectTransform* scores = Child("PublicScoreboard", card, {0.5f, 1}, {600, 80}, {0, -945});
    // "Blues" and "Reds" are the names PublicScoreboard::Start looks for, and both sides name
    // their label "Text". The colours are those of seats 0 and 1.
    for (int s = 0; s < 2; ++s) {
        engine::RectTransform* side = Child(s == 0 ? "Blues" : "Reds", scores, {0.5f, 0.5f}, {240, 76}, {s == 0 ? -130.f : 130.f, 0});
        AddImage(side, Plate(Theme::GetColor(static_cast<Player>(s)), {240, 76}));
        AddText(Stretch("Text", side), "0", 56, kInk);
    }
    scores->gameObject()->AddComponent<PublicScoreboard>();

    // The notice takes the height of the reward line. GameOverDialog::Start hides it, and it
    // returns for a while when no video can be shown.
    engine::RectTransform* notice = Child("unavailableAds", card, {0.5f, 1}, {760, 100}, {0, -600});
    AddImage(notice, Plate(kWarn, {760, 100}, "NO VIDEO AVAILABLE NOW", Color::clear()));

    // The panel is a child of the root and not of the card, so it is anchored to the edge of the
    // screen and ignores the card's raise.
    SelectRandomGame* next = DialogBuild::AddNextGamePanel(root->transform(), true);

    // The component gets its references here by hand. The board's crowns, scores and title are
    // missing from this list because SetUpBoard finds them once the board is chosen.
    auto* dialog = root->AddComponent<GameOverDialog>();
    dialog->selectRandomGame = next;
    dialog->txtCoin = coin;
    dialog->txtRewardCoin = {reward};
    dialog->coinReward2P = piles[0];
    dialog->coinReward4P = piles[1];
    // The same button goes into two lists with different uses: viewReward is locked and unlocked
    // with the ways out, while listButtonReward takes the "taken" look after a claim.
    dialog->viewReward = {video};
    dialog->listButtonReward = {video};
    dialog->reloadScence = {replay};
    dialog->backHomeScence = {home};
    dialog->unavailableAds = notice->gameObject();
    dialog->spriteBorder = Plate(kGrey, {600, 140}, "REWARD TAKEN");
    // The listener holds a weak reference, so a click that arrives after the dialog is gone does
    // nothing.
    video->onClick.AddListener([d = engine::Ref<GameOverDialog>(dialog)] {
        if (d) d->OnClickViewReward();
    });
    return root;
}

// Music, sound and vibration toggles in a row; each shows its on or off picture.
void AudioToggles(engine::Transform* parent, float y) {
    // The position in these arrays is cast to AudioType below, so their order has to follow that
    // enum. Reordering the names alone would leave a button labelled for one setting and switching
    // another.
    const char* names[] = {"MusicToggle", "SoundToggle", "VibrationToggle"};
    const char* labels[] = {"MUSIC", "SOUND", "VIBRATE"};
    for (int i = 0; i < 3; ++i) {
        const Vector2 size{200, 150};
        // The centres are at -220, 0 and 220; with plates 200 wide this leaves 20 units between
        // neighbours. The button starts with the ON picture, and the updater carries both pictures
        // to swap.
        engine::Button* b = PlateButton(names[i], parent, {0.5f, 1}, size, {-220 + 220.f * static_cast<float>(i), y}, kGreen,
                                        std::string(labels[i]) + " ON");
        b->gameObject()->AddComponent<AudioToggleButton>()->audioType = static_cast<AudioType>(i);
        auto* updater = b->gameObject()->AddComponent<AudioSettingUpdater>();
        updater->audioType = static_cast<AudioType>(i);
        updater->onSprite = Plate(kGreen, size, std::string(labels[i]) + " ON");
        updater->offSprite = Plate(kGrey, size, std::string(labels[i]) + " OFF");
    }
}

// Replay and home get components that bind themselves. Resume has no such component, so it is
// given a listener that plays the tap sound itself before it calls the dialog.
engine::GameObject* BuildPause() {
    engine::GameObject* root = DialogCanvas("PauseDialog");
    engine::RectTransform* card = Card(root, {760, 1000});
    AddText(Child("Title", card, {0.5f, 1}, {700, 130}, {0, -100}), "PAUSED", 96, kLight);
    engine::Button* resume = PlateButton("ResumeButton", card, {0.5f, 1}, {520, 140}, {0, -270}, kGreen, "RESUME");
    engine::Button* replay = PlateButton("ReplayButton", card, {0.5f, 1}, {520, 140}, {0, -440}, kButton, "REPLAY");
    engine::Button* home = PlateButton("HomeButton", card, {0.5f, 1}, {520, 140}, {0, -610}, kGrey, "HOME");
    replay->gameObject()->AddComponent<SceneReloadButton>();
    home->gameObject()->AddComponent<GoHomeButton>();
    AudioToggles(card, -820);
    auto* pause = root->AddComponent<PauseDialog>();
    resume->onClick.AddListener([p = engine::Ref<PauseDialog>(pause)] {
        PlayTapSound();
        if (p) p->Resume();
    });
    return root;
}

engine::GameObject* BuildSetting() {
    engine::GameObject* root = DialogCanvas("SettingDialog");
    engine::RectTransform* card = Card(root, {760, 560});
    AddText(Child("Title", card, {0.5f, 1}, {700, 130}, {0, -100}), "SETTINGS", 88, kLight);
    AudioToggles(card, -260);
    PlateButton("CloseButton", card, {0.5f, 1}, {360, 120}, {0, -450}, kGrey, "CLOSE")->gameObject()->AddComponent<CloseButton>();
    return root;
}

engine::GameObject* BuildTournamentExitConfirm() {
    engine::GameObject* root = DialogCanvas("TournamentExitConfirm");
    engine::RectTransform* card = Card(root, {800, 520});
    AddText(Child("Title", card, {0.5f, 1}, {740, 120}, {0, -110}), "LEAVE THE TOURNAMENT?", 64, kLight);
    AddText(Child("Text", card, {0.5f, 1}, {740, 90}, {0, -210}), "Your progress will be lost.", 48, kLight);
    auto* leave = PlateButton("LeaveButton", card, {0.5f, 1}, {300, 130}, {-170, -390}, kWarn, "LEAVE")
                      ->gameObject()->AddComponent<GoHomeButton>();
    // This dialog is the confirmation, so its own home button goes without the tournament check.
    leave->checkTournamentMode = false;
    PlateButton("StayButton", card, {0.5f, 1}, {300, 130}, {170, -390}, kGreen, "STAY")->gameObject()->AddComponent<CloseButton>();
    return root;
}

}  // namespace

namespace DialogBuild {

// Builds the panel with its icon and label inside a single clickable face, wires the component and
// fills its candidates. The returned component belongs to an object under `canvas`; the game-over
// builder keeps it to lock the panel along with the other ways out.
SelectRandomGame* AddNextGamePanel(engine::Transform* canvas, bool onDialog) {
    // on the dialog it is smaller, so the card above it keeps its room
    const Vector2 size = onDialog ? Vector2{220, 220} : Vector2{250, 250};
    // The starting places come from SelectRandomGame's own constants, so the layout here and the
    // panel's code agree on them.
    const Vector2 start = onDialog ? Vector2{SelectRandomGame::kEndOutX, SelectRandomGame::kEndY}
                                   : Vector2{SelectRandomGame::kPlayOutX, SelectRandomGame::kPlayY};
    // On the dialog the pivot set next is 40 / 220, about 0.18 of the height: 40 units of the
    // panel lie below its anchored position and 180 above it.
    engine::RectTransform* rt = Child("SelectRandomGame", canvas, {1, 0.5f}, size, start);
    // on the dialog it stands 40 units under its place, just above the medium rectangle
    if (onDialog) rt->SetPivot({0.5f, 40 / size.y});
    // The face must stay the first child of the panel. GameOverDialog::SetButtonsInteractable
    // finds the button through GetChild(0).
    engine::RectTransform* face = Stretch("Button", rt);
    AddImage(face, Plate(kCard, size, "", kGold));
    // Inner sizes are drawn up for a panel of 250 and scaled from there. At 220, k is 0.88, so the
    // icon area is about 167 by 132 and the font size 28.16 is cut to 28.
    const float k = size.x / 250;
    engine::RectTransform* iconRect = Child("Icon", face, {0.5f, 0.5f}, {190 * k, 150 * k}, {0, 20 * k});
    auto* icon = AddImage(iconRect, nullptr);
    icon->preserveAspect = true;
    AddText(Child("Label", face, {0.5f, 0}, {240 * k, 60 * k}, {0, 36 * k}), "NEXT GAME", static_cast<int>(32 * k), kGold);
    auto* panel = rt->gameObject()->AddComponent<SelectRandomGame>();
    panel->rectTransform = rt;
    panel->imgIcon = icon;
    panel->showInterstitalAd = true;
    SelectRandomGame::FillCandidates(*panel);
    AddButton(face, [p = engine::Ref<SelectRandomGame>(panel)] {
        if (p) p->OnClickRandomGame();
    });
    return panel;
}

}  // namespace DialogBuild

// Each path is paired with a build function instead of a finished object. It has to run before a
// dialog is asked for by path. The last path is GoHomeButton's own constant, which keeps the two
// in step.
void RegisterDialogTemplates() {
    engine::Templates::Register("UI/GameOverPrefab", BuildGameOver);
    engine::Templates::Register("UI/PausePrefab", BuildPause);
    engine::Templates::Register("UI/SettingPrefab", BuildSetting);
    engine::Templates::Register(GoHomeButton::kTournamentExitConfirm, BuildTournamentExitConfirm);
}

}  // namespace MultiplayerGames
