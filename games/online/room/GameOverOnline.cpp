/*
 * Builds and drives the overlays of an online match: the result panel, the players' name chips,
 * the pause popup and the connecting screen. The functions in OnlineWidgets create the objects and
 * store references to them in the components, and the component methods later fill or toggle those
 * objects. Names and flags are read from the shared GameHManager profile, while title, scores and
 * crowns come from the RoomResult given to Show. Blue is player one and red is player two
 * throughout. The result panel and the pause popup are built hidden.
 */
#include "games/online/room/GameOverOnline.h"


#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "framework/base/Contemplator.h"
#include "games/online/room/OnlineRoom.h"
#include "hub/game/types/GameTypes.h"
#include "hub/theme/Theme.h"
#include "hub/modescreen/ReloadScenceOnline.h"
#include "hub/widgets/Buttons.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/UiBuild.h"
#include "services/profile/GameHManager.h"

namespace MultiplayerGames {

using engine::Color;
using engine::Vector2;

namespace {

const Color kCardFill{0.1f, 0.11f, 0.16f, 1};
const Color kDim{0, 0, 0, 0.6f};
const Color kScoreFill{0.2f, 0.22f, 0.3f, 1};
const Color kGold{1, 0.8f, 0.2f, 1};
const Color kButtonFill{0.2f, 0.55f, 0.35f, 1};
const Color kHomeFill{0.3f, 0.33f, 0.42f, 1};
constexpr Vector2 kCardSize{920, 1100};
constexpr Vector2 kLogoSize{170, 170};
constexpr Vector2 kFlagSize{120, 80};
constexpr Vector2 kNameSize{400, 70};
constexpr Vector2 kScoreSize{220, 130};
constexpr Vector2 kCrownSize{120, 90};
constexpr Vector2 kButtonSize{360, 130};
constexpr Vector2 kPlayerNameSize{600, 76};
// between the bottom banner strip and the turn banners
constexpr float kPlayerNameInset = 178;
// nearer the top edge than the bottom one has to be: clear of the top seat's die beside a board
constexpr float kTopPlayerNameInset = 110;

engine::SpritePtr Shape(engine::ShapeKind kind, Color color, int sides = 5) {
    return SceneKit::Shape(kind, color, Color::clear(), {128, 128},
                           "Online/Shape" + std::to_string(static_cast<int>(kind)) + std::to_string(sides), "", sides);
}

// Passes null through, and SetFlag accepts a null image, so Show can chain the two without testing
// whether a flag object exists.
engine::Image* Picture(engine::GameObject* go) { return go ? go->GetComponent<engine::Image>() : nullptr; }

// A flag without a picture shows nothing rather than a blank box.
void SetFlag(engine::Image* image, engine::SpritePtr sprite) {
    if (!image) return;
    // The colour has to be chosen before the sprite is moved. After the move the local pointer is
    // empty, and each flag would turn out clear.
    image->color = sprite ? Color::white() : Color::clear();
    image->sprite = std::move(sprite);
}

// A player's column on the card: crown, badge, flag, name and score, blue left and red right.
void BuildSide(GameOverOnline* panel, engine::RectTransform* card, bool blue) {
    // The two columns mirror each other around the card's middle, blue 220 units to the left and
    // red 220 to the right.
    const float x = blue ? -220.f : 220.f;
    const Color seat = Theme::GetColor(blue ? Player::PLAYER_1 : Player::PLAYER_2);
    const std::string side = blue ? "Blue" : "Red";
    auto* crown = UiBuild::Child(side + "Crown", card, {0.5f, 0.5f}, kCrownSize, {x, 300});
    UiBuild::AddImage(crown, Shape(engine::ShapeKind::Star, kGold));
    auto* logo = UiBuild::Child(side + "Logo", card, {0.5f, 0.5f}, kLogoSize, {x, 150});
    // The circle is drawn white and gets the seat colour from the image's tint. Fill can then turn
    // the badge grey or white by setting the colour alone, without a new picture.
    auto* logoImage = UiBuild::AddImage(logo, Shape(engine::ShapeKind::Circle, Color::white()), seat);
    // Placed at the same point as the badge and created after it. With both centred there, the
    // flag's corners lie about 72 units from the middle (half of 120 by 80), inside the badge's
    // radius of 85.
    auto* flag = UiBuild::Child(side + "Flag", card, {0.5f, 0.5f}, kFlagSize, {x, 150});
    UiBuild::AddImage(flag, nullptr, Color::white());
    auto* name = UiBuild::Child(side + "Name", card, {0.5f, 0.5f}, kNameSize, {x, 10});
    engine::Text* nameText = UiBuild::AddText(name, "", 46, Color::white());
    // With rich text off, markup in a name appears as ordinary characters and cannot change the
    // label's size or colour.
    nameText->supportRichText = false;  // the other player typed it
    auto* scoreBg = UiBuild::Child(side + "ScoreBg", card, {0.5f, 0.5f}, kScoreSize, {x, -130});
    // White plate with a seat tint, for the same reason as the badge: the loser's plate is greyed
    // through its colour.
    engine::Image* bg = UiBuild::AddImage(scoreBg, UiBuild::Plate(Color::white(), kScoreSize, "", Color::clear()), seat);
    engine::Text* score = UiBuild::AddText(UiBuild::Stretch("Score", scoreBg), "0", 80, Color::white());
    // Hands the parts to the panel's fields for this side. Show and Fill reach the parts only
    // through these fields and skip any that are null.
    if (blue) {
        panel->blueCrown = crown->gameObject();
        panel->blueLogo = logoImage;
        panel->blueFlag = flag->gameObject();
        panel->blueName = nameText;
        panel->p1ScoreBg = bg;
        panel->blueScore = score;
    } else {
        panel->redCrown = crown->gameObject();
        panel->redLogo = logoImage;
        panel->redFlag = flag->gameObject();
        panel->redName = nameText;
        panel->p2ScoreBg = bg;
        panel->redScore = score;
    }
}

// Makes only the plate with its label. The caller still has to attach the click with
// UiBuild::AddButton, using the rect returned here.
engine::RectTransform* Button(engine::Transform* parent, const std::string& name, const std::string& label, Color fill,
                              Vector2 anchor, Vector2 size, Vector2 pos) {
    auto* rt = UiBuild::Child(name, parent, anchor, size, pos);
    UiBuild::AddImage(rt, UiBuild::Plate(fill, size, label));
    return rt;
}

}  // namespace

// Text that is empty or lacks the leading "#" gives white, so "ff0000" is white and not red. White
// is also the fallback passed on to the parser.
Color GameOverOnline::HexToColor(const std::string& hex) {
    // the panel's colour texts are "#" and six digits
    if (hex.empty() || hex[0] != '#') return Color::white();
    return SceneKit::HexColor(hex, Color::white(), "GameOverOnline");
}

void GameOverOnline::Show(const Online::RoomResult& result) {
    // The panel was built inactive, so it is switched on before anything else is done with it.
    gameObject()->SetActive(true);
    GameHManager* profile = GameHManager::Instances.get();
    if (blueName) blueName->SetText(profile ? profile->nameBluePlayer : "");
    if (redName) redName->SetText(profile ? profile->nameRedPlayer : "");
    SetFlag(Picture(blueFlag.get()), profile ? profile->spriteBluePlayer : nullptr);
    SetFlag(Picture(redFlag.get()), profile ? profile->spriteRedPlayer : nullptr);
    // The card is expected as child 1, behind the dim at child 0. A panel without that second
    // child is filled at once, with no animation.
    if (transform()->childCount() < 2) {
        Fill(result);
        return;
    }
    engine::Transform* card = transform()->GetChild(1);
    engine::Ref<GameOverOnline> self(this);
    // The card is first shrunk to nothing in zero time, then filled and popped up to full size, so
    // the new texts and colours are not seen changing. The callback keeps its own copy of the
    // result, because the caller's reference may be gone by then. It tests self before touching
    // the card, which is a child of this panel.
    engine::DOScale(card, 0.f, 0)->OnComplete([self, result, card] {
        if (!self) return;
        self->Fill(result);
        engine::DOScale(card, 1.f, kPopTime)->SetEase(engine::Ease::OutBack);
    });
}

// Writes texts and crowns in every case, then styles the two sides by the winner. If neither crown
// is set, as for a draw, colours and badge sizes stay as they are. If both were set, the red
// branch would win because it is tested first.
void GameOverOnline::Fill(const Online::RoomResult& result) {
    if (winnerTitle) winnerTitle->SetText(result.title);
    if (blueScore) blueScore->SetText(result.blueScore);
    if (redScore) redScore->SetText(result.redScore);
    if (blueCrown) blueCrown->SetActive(result.blueCrown);
    if (redCrown) redCrown->SetActive(result.redCrown);
    const Color grey = HexToColor(kLoserGrey);
    if (result.redCrown) {
        // Only a red win recolours the title; a blue win leaves its colour untouched.
        if (winnerTitle) winnerTitle->color = HexToColor(kRedTitle);
        if (p1ScoreBg) p1ScoreBg->color = grey;
        if (blueName) blueName->color = grey;
        if (blueLogo) {
            blueLogo->color = grey;
            blueLogo->transform()->SetLocalScale(engine::Vector3::one() * kSmallLogo);
        }
        if (redLogo) {
            redLogo->transform()->SetLocalScale(engine::Vector3::one() * kLargeLogo);
            // White here is the tint, so the winner's badge shows as the plain white circle
            // instead of the seat colour.
            if (whiteWinnerBadge) redLogo->color = Color::white();
        }
    } else if (result.blueCrown) {
        if (p2ScoreBg) p2ScoreBg->color = grey;
        if (redName) redName->color = grey;
        if (redLogo) {
            redLogo->color = grey;
            redLogo->transform()->SetLocalScale(engine::Vector3::one() * kSmallLogo);
        }
        if (blueLogo) {
            blueLogo->transform()->SetLocalScale(engine::Vector3::one() * kLargeLogo);
            if (whiteWinnerBadge) blueLogo->color = Color::white();
        }
    }
}

// The chips are filled when the component starts, from whatever the profile holds then. Later
// changes to the profile need another call to HandleOnlineInfoPlayer.
void PlayerOnlineName::Start() { HandleOnlineInfoPlayer(); }

void PlayerOnlineName::HandleOnlineInfoPlayer() {
    GameHManager* profile = GameHManager::Instances.get();
    // Picks a flag in three steps: the player's own, then the "no flag" picture at kNoFlagIndex,
    // then null. The size test keeps a short or empty list from being read past its end, and
    // SetFlag turns null into an invisible image.
    auto flagOr = [profile](const engine::SpritePtr& own) -> engine::SpritePtr {
        if (own) return own;
        if (profile && profile->quocKySprite.size() > static_cast<size_t>(kNoFlagIndex))
            return profile->quocKySprite[static_cast<size_t>(kNoFlagIndex)];
        return nullptr;
    };
    // An empty name, or a missing profile, gives the fixed fallback, so a chip is never left
    // without text.
    auto nameOr = [](const std::string& own, const char* fallback) { return own.empty() ? std::string(fallback) : own; };
    SetFlag(imgBlueFlag.get(), flagOr(profile ? profile->spriteBluePlayer : nullptr));
    SetFlag(imgRedFlag.get(), flagOr(profile ? profile->spriteRedPlayer : nullptr));
    if (txtBlueName) txtBlueName->SetText(nameOr(profile ? profile->nameBluePlayer : "", "BluePlayer"));
    if (txtRedName) txtRedName->SetText(nameOr(profile ? profile->nameRedPlayer : "", "RedPlayer"));
}

// Only shows the popup; nothing here stops the match, which goes on behind it.
void PauseOnline::OnClickPause() {
    if (popupSetting) popupSetting->SetActive(true);
}

// Counterpart of OnClickPause: BuildPauseOnline gives both components the same popup object, one
// to show it and the other to hide it.
void ResumeOnlineButton::OnResume() {
    if (popUpPause) popUpPause->SetActive(false);
}

namespace OnlineWidgets {

GameOverOnline* BuildGameOverOnline(engine::Transform* canvas) {
    engine::RectTransform* root = UiBuild::Stretch("GameOverOnline", canvas);
    auto* panel = root->gameObject()->AddComponent<GameOverOnline>();
    // child 0 dims the game and takes the taps meant for the board
    auto* dim = UiBuild::AddImage(UiBuild::Stretch("Dim", root), nullptr, kDim);
    dim->raycastTarget = true;
    // Must remain the second child of the root, because Show finds the card by index 1. Anything
    // inserted before it would be scaled in its place.
    engine::RectTransform* card = UiBuild::Child("Card", root, {0.5f, 0.5f}, kCardSize, {0, 40});
    UiBuild::AddImage(card, UiBuild::Plate(kCardFill, kCardSize));
    auto* title = UiBuild::Child("WinnerTitle", card, {0.5f, 1}, {860, 180}, {0, -120});
    panel->winnerTitle = UiBuild::AddText(title, "", 64, Color::white());
    BuildSide(panel, card, true);
    BuildSide(panel, card, false);
    // Rematch and Home sit 400 units apart and are 360 wide, which leaves a gap of 40 between
    // them.
    auto* rematch = Button(card, "Rematch", "REMATCH", kButtonFill, {0.5f, 0}, kButtonSize, {-200, 130});
    // Held as an engine::Ref so that the click handler can test whether the component still
    // exists.
    engine::Ref<ReloadScenceOnline> reload = rematch->gameObject()->AddComponent<ReloadScenceOnline>();
    UiBuild::AddButton(rematch, [reload] {
        if (reload) reload->OnClickReloadScence();
    });
    auto* home = Button(card, "Home", "HOME", kHomeFill, {0.5f, 0}, kButtonSize, {200, 130});
    // The button gets an empty callback; the GoHomeButton component is put on the same object.
    UiBuild::AddButton(home, {});
    auto* go = home->gameObject()->AddComponent<GoHomeButton>();
    go->destroyLowestAncestor = false;
    // Hidden only once all parts are in place; Show switches it on again.
    root->gameObject()->SetActive(false);
    return panel;
}

PlayerOnlineName* BuildPlayerOnlineName(engine::Transform* canvas) {
    engine::RectTransform* root = UiBuild::Stretch("PlayerOnlineName", canvas);
    auto* names = root->gameObject()->AddComponent<PlayerOnlineName>();
    for (int side = 0; side < 2; ++side) {
        const bool top = side == 1;
        const Color seat = Theme::GetColor(top ? Player::PLAYER_2 : Player::PLAYER_1);
        // Anchored to the bottom edge for blue and the top edge for red. The inset changes sign so
        // that both chips move inwards: 178 up from the bottom, 110 down from the top.
        auto* chip = UiBuild::Child(top ? "RedPlayer" : "BluePlayer", root, {0.5f, top ? 1.f : 0.f}, kPlayerNameSize,
                                    {0, top ? -kTopPlayerNameInset : kPlayerNameInset});
        // dark with the seat's rim, so the name reads on a background of its own colour
        UiBuild::AddImage(UiBuild::Stretch("Plate", chip), UiBuild::Plate(kCardFill, kPlayerNameSize, "", seat));
        auto* flag = UiBuild::Child("Flag", chip, {0, 0.5f}, {90, 60}, {50, 0});
        engine::Image* flagImage = UiBuild::AddImage(flag, nullptr, Color::white());
        auto* label = UiBuild::Child("Name", chip, {0.5f, 0.5f}, {480, 70}, {50, 0});
        engine::Text* text = UiBuild::AddText(label, "", 44, Color::white());
        text->supportRichText = false;  // the other player typed it
        (top ? names->imgRedFlag : names->imgBlueFlag) = flagImage;
        (top ? names->txtRedName : names->txtBlueName) = text;
    }
    return names;
}

engine::GameObject* BuildConnectOverlay(engine::Transform* canvas) {
    engine::RectTransform* root = UiBuild::Stretch("ConnectSever", canvas);
    // The dim sits on the root itself, so it stretches over the canvas, catches taps everywhere
    // and disappears together with the label when the returned object is hidden. Unlike the other
    // two overlays, this one is returned active.
    auto* dim = UiBuild::AddImage(root, nullptr, kDim);
    dim->raycastTarget = true;
    // above the board, clear of the count-down in the middle
    auto* label = UiBuild::Child("Label", root, {0.5f, 0.5f}, {800, 140}, {0, 450});
    UiBuild::AddImage(label, UiBuild::Plate(kCardFill, {800, 140}, "CONNECTING..."));
    return root->gameObject();
}

PauseOnline* BuildPauseOnline(engine::Transform* canvas) {
    // above the opponent's turn banner
    auto* button = Button(canvas, "PauseOnline", "II", kCardFill, {1, 0.5f}, {120, 120}, {-90, 830});
    auto* pause = button->gameObject()->AddComponent<PauseOnline>();
    engine::Ref<PauseOnline> self = pause;
    UiBuild::AddButton(button, [self] {
        if (self) self->OnClickPause();
    });
    // A child of the canvas and not of the button, so that its dim can cover the whole screen. It
    // is created after the pause button and therefore follows it in sibling order.
    engine::RectTransform* popup = UiBuild::Stretch("PopupSetting", canvas);
    auto* dim = UiBuild::AddImage(popup, nullptr, kDim);
    dim->raycastTarget = true;
    auto* card = UiBuild::Child("Card", popup, {0.5f, 0.5f}, {700, 520}, {0, 0});
    UiBuild::AddImage(card, UiBuild::Plate(kCardFill, {700, 520}));
    auto* title = UiBuild::Child("Title", card, {0.5f, 1}, {600, 120}, {0, -100});
    UiBuild::AddText(title, "PAUSE", 70, Color::white());
    auto* resume = Button(card, "Resume", "RESUME", kButtonFill, {0.5f, 0.5f}, kButtonSize, {0, -10});
    auto* resumeButton = resume->gameObject()->AddComponent<ResumeOnlineButton>();
    resumeButton->popUpPause = popup->gameObject();
    engine::Ref<ResumeOnlineButton> r = resumeButton;
    UiBuild::AddButton(resume, [r] {
        if (r) r->OnResume();
    });
    auto* home = Button(card, "Home", "HOME", kHomeFill, {0.5f, 0.5f}, kButtonSize, {0, -170});
    UiBuild::AddButton(home, {});
    home->gameObject()->AddComponent<GoHomeButton>()->destroyLowestAncestor = false;
    // Without this link OnClickPause would do nothing, as it skips a null popup.
    pause->popupSetting = popup->gameObject();
    popup->gameObject()->SetActive(false);
    return pause;
}

}  // namespace OnlineWidgets

}  // namespace MultiplayerGames
