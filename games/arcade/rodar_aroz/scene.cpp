/*
 * Builds the scene in code and wires it into the manager. The quadrant tints go into the world,
 * while the seats and the middle are laid out on a canvas by helpers that write the pieces they
 * make into the manager's fields, so the manager has to exist before they run. A seat's layout is
 * written once, for seat 0, and mirrored or turned for the others. Registration only hands the
 * builder to the scene registry under the scene's name.
 */
#include "games/arcade/rodar_aroz/scene.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "games/arcade/common/Seats.h"
#include "games/arcade/rodar_aroz/RodarArozManager.h"
#include "games/arcade/rodar_aroz/SceneValues.h"
#include "hub/game/GameManager.h"
#include "hub/theme/Theme.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"

namespace BriskoGames::RodarAroz {

namespace {

namespace Kit = MultiplayerGames::SceneKit;
using engine::Color;
using engine::ShapeKind;
using engine::Vector2;

// The seat index is cast straight to the hub's player value, so both must number the seats in the
// same order.
Color SeatColor(int seat) { return MultiplayerGames::Theme::GetColor(static_cast<MultiplayerGames::Player>(seat)); }

// Blends from a (t = 0) to b (t = 1) channel by channel. The result is opaque whatever alpha the
// inputs have.
Color Mix(Color a, Color b, float t) {
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1);
}

// Seats 0 and 2 sit at the bottom, 1 and 3 at the top; 0 and 1 on the left.
bool IsTop(int seat) { return seat == 1 || seat == 3; }
bool IsLeft(int seat) { return seat == 0 || seat == 1; }

// The quadrant's tint in the world, behind everything.
void Quadrant(int seat) {
    engine::GameObject* go = engine::GameObject::Create("Quadrant" + std::to_string(seat));
    // The shape is placed by its centre, so half the size brings its inner edges onto the world's
    // axes: seat 0 is centred at -6.75, -20 and spans -13.5 to 0 across.
    const float x = (IsLeft(seat) ? -1.f : 1.f) * SceneValues::kQuadrantSize.x / 2;
    const float y = (IsTop(seat) ? 1.f : -1.f) * SceneValues::kQuadrantSize.y / 2;
    go->transform()->SetPosition({x, y, 0});
    auto* sr = Kit::AddShape(go, ShapeKind::Rectangle, Color::white(), 1, 0, "RodarAroz/Quadrant");
    go->transform()->SetLocalScale({SceneValues::kQuadrantSize.x, SceneValues::kQuadrantSize.y, 1});
    // The shape is made white and coloured here, so the tint is the seat's colour alone: 35 % of
    // it over the background.
    sr->color = Mix(SceneValues::kBackground, SeatColor(seat), SceneValues::kQuadrantTint);
}

// One seat's hand, knock button, stun ring and labels, laid out as seat 0's and turned half
// round for the top seats, so every seat reads its own.
void Seat(RodarArozManager* manager, engine::Transform* canvas, int seat) {
    // The root has no size and sits at the canvas centre, so the positions below are offsets from
    // the centre and the half turn swings a top seat's pieces to the opposite side.
    engine::RectTransform* root = Kit::Rect("Seat" + std::to_string(seat), canvas, {0, 0});
    if (IsTop(seat)) Kit::FaceTop(root);
    // the top seats are turned half round, so their own left is the screen's right
    const float sx = IsLeft(seat) != IsTop(seat) ? 1.f : -1.f;
    // Only x is mirrored here; the root's half turn flips both axes for the top seats. Seat 1 has
    // sx = -1, so its button is placed at 270, -570 and the turn brings it to -270, 570, the top
    // left. Seat 3 has sx = 1 and ends at 270, 570.
    auto at = [sx](Vector2 p) { return Vector2{p.x * sx, p.y}; };
    const Color color = SeatColor(seat);
    const std::string n = std::to_string(seat);

    engine::RectTransform* button = Kit::Rect("KnockButton" + n, root, {SceneValues::kButtonSize, SceneValues::kButtonSize},
                                              at(SceneValues::kButtonPos));
    // The picture is a child of the button, so a knock can throw it, label included, while the
    // button's own rectangle stays in place. The key pad is later given that parent, not the
    // picture.
    engine::RectTransform* picture = Kit::Rect("KnockPicture" + n, button, {SceneValues::kButtonSize, SceneValues::kButtonSize});
    Kit::AddImage(picture, Kit::Shape(ShapeKind::Circle, color, Color(1, 1, 1, 0.9f),
                                      {SceneValues::kButtonSize, SceneValues::kButtonSize}, "RodarAroz/Knock" + n));
    Kit::AddText(Kit::Rect("Label", picture, {SceneValues::kButtonSize, 80}), "KNOCK", SceneValues::kKnockFontSize,
                 Color(0.08f, 0.08f, 0.1f, 1));
    manager->buttonsSprite[seat] = picture;

    engine::RectTransform* hand = Kit::Rect("Hand" + n, root, SceneValues::kHandSize, at(SceneValues::kHandPos));
    Kit::AddImage(hand, Kit::Shape(ShapeKind::RoundedRectangle, Mix(color, Color::white(), 0.45f), Color(0, 0, 0, 0.6f),
                                   SceneValues::kHandSize, "RodarAroz/Hand" + n));
    manager->hands[seat] = hand;
    // As a child of the hand the ring moves with it. It starts hidden, since no seat begins
    // stunned.
    engine::RectTransform* ring = Kit::Rect("StunRing" + n, hand, {SceneValues::kStunRingSize, SceneValues::kStunRingSize});
    Kit::AddImage(ring, Kit::Shape(ShapeKind::Star, Color(1, 0.95f, 0.4f, 0.85f), Color::clear(),
                                   {SceneValues::kStunRingSize, SceneValues::kStunRingSize}, "RodarAroz/Stun", "", 8));
    ring->gameObject()->SetActive(false);
    manager->stunCircle[seat] = ring;

    engine::RectTransform* score = Kit::Rect("Score" + n, root, SceneValues::kLabelSize, at(SceneValues::kScorePos));
    manager->scoreText[seat] = Kit::AddText(score, "0", SceneValues::kScoreFontSize, SceneValues::kTextColor);
    // An empty holder 110 above the score's centre, at y = -290 for seat 0. The pop-up sits at its
    // origin, so its rise is counted from 0 in the holder's units, and in a top seat it rises
    // towards that seat's reader.
    engine::RectTransform* popUps = Kit::Rect("PopUps" + n, root, {0, 0}, at(SceneValues::kScorePos + Vector2{0, 110}));
    engine::RectTransform* popUp = Kit::Rect("PopUp" + n, popUps, SceneValues::kLabelSize);
    manager->scoreEffectText[seat] = Kit::AddText(popUp, "", SceneValues::kPopUpFontSize, Mix(color, Color::white(), 0.6f));
    popUp->gameObject()->SetActive(false);
}

// The coins under the roll and the clock ring around them.
void Middle(RodarArozManager* manager, engine::Transform* canvas) {
    const Vector2 clock{SceneValues::kClockSize, SceneValues::kClockSize};
    engine::RectTransform* back = Kit::Rect("ClockBack", canvas, clock);
    Kit::AddImage(back, Kit::Shape(ShapeKind::Ring, SceneValues::kClockBack, Color::clear(), clock, "RodarAroz/ClockBack"));
    engine::RectTransform* ring = Kit::Rect("Clock", canvas, clock);
    engine::Image* fill = Kit::AddImage(ring, Kit::Shape(ShapeKind::Ring, SceneValues::kClockColor, Color::clear(), clock, "RodarAroz/Clock"));
    // The filled type lets the ring be drawn in part; it begins empty.
    fill->type = engine::ImageType::Filled;
    fill->SetFillAmount(0);
    // Both fields point at the same image, so giving it the red ring's sprite recolours the clock
    // without touching a second object.
    manager->clockFillImage = fill;
    manager->clockColorImage = fill;
    manager->redCircle = Kit::Shape(ShapeKind::Ring, SceneValues::kClockRedColor, Color::clear(), clock, "RodarAroz/ClockRed");
    engine::RectTransform* time = Kit::Rect("TimeText", canvas, {200, 70}, SceneValues::kTimePos);
    // The manager's remainTime is set from the same constant, so the first number shown agrees
    // with the clock.
    manager->timeText = Kit::AddText(time, std::to_string(SceneValues::kRemainTime), SceneValues::kTimeFontSize, SceneValues::kTextColor);

    const Vector2 coin{SceneValues::kCoinSize, SceneValues::kCoinSize};
    // The coins are added in reward order, so one index picks a coin's picture, its reward in
    // rewardScore and, for 3, the bomb. Changing the order in one place only would pay the wrong
    // reward.
    for (size_t i = 0; i < SceneValues::kRewards.size(); ++i) {
        engine::RectTransform* rt = Kit::Rect(std::string("Coin") + SceneValues::kCoinLabels[i], canvas, coin, SceneValues::kCoinPos);
        const bool bomb = static_cast<int>(i) == SceneValues::kBombIndex;
        Kit::AddImage(rt, Kit::Shape(bomb ? ShapeKind::Star : ShapeKind::Circle, SceneValues::kCoinColors[i],
                                     bomb ? Color(0.95f, 0.2f, 0.15f, 1) : Color(0.25f, 0.2f, 0.1f, 1), coin,
                                     std::string("RodarAroz/Coin") + SceneValues::kCoinLabels[i], SceneValues::kCoinLabels[i],
                                     bomb ? 10 : 6));
        // The coins are stacked on one spot, so they start hidden and a roll can show them one at
        // a time.
        rt->gameObject()->SetActive(false);
        manager->totalRewardHolder.push_back(rt);
    }
}

void BuildRodarArozScene(engine::Scene&) {
    // The size given here is a starting value. Fitting to the reference width is off because the
    // manager sets the size from the screen.
    Kit::MainCamera2D({.background = SceneValues::kBackground,
                       .orthographicSize = SceneValues::kCameraOrthographicSize,
                       .fitReferenceWidth = false});
    for (int seat = 0; seat < kSeats; ++seat) Quadrant(seat);

    engine::GameObject* canvas = Kit::GameCanvas({.nextGameY = 820});
    engine::GameObject* game = engine::GameObject::Create("RodarArozManager");
    auto* sounds = engine::GameObject::Create("Sounds")->AddComponent<AudioManagerRodarAroz>();
    sounds->audioSource = engine::CreateAudioSource("Knock", sounds->transform(), SceneValues::kClickSound);
    sounds->audioSource2 = engine::CreateAudioSource("Coin", sounds->transform(), SceneValues::kCoinSound);
    // The knock and coin clips come from the sources just created with them. The bomb and roll
    // clips are loaded by themselves because they share the second source.
    sounds->clickButton = sounds->audioSource->clip();
    sounds->coin = sounds->audioSource2->clip();
    sounds->bomb = engine::AudioClip::Load(SceneValues::kBombSound);
    sounds->randomCoin = engine::AudioClip::Load(SceneValues::kRollSound);

    auto* manager = game->AddComponent<RodarArozManager>();
    // Copies the scene's values over the component's defaults, so tuning belongs in the constants
    // and not in the manager's header.
    manager->rewardScore.assign(SceneValues::kRewards.begin(), SceneValues::kRewards.end());
    manager->bombIndex = SceneValues::kBombIndex;
    manager->randomTime = SceneValues::kRandomTime;
    manager->randomDelayTime = SceneValues::kRandomDelayTime;
    manager->turnTime = SceneValues::kTurnTime;
    manager->reloadTimeButton = SceneValues::kReloadTimeButton;
    manager->remainTime = SceneValues::kRemainTime;
    // These replace the defaults of 5 and 2: the hands and buttons are laid out here in canvas
    // pixels, where such small jumps would hardly show.
    manager->handJumpPower = 40;
    manager->buttonJumpPower = 16;
    Middle(manager, canvas->transform());
    // the people's keys press their knock buttons
    Kit::SeatPad* pad = Kit::AddSeatPad(canvas);
    const int people = HumanSeats(MultiplayerGames::GameManager::levelMode, 0);
    for (int seat = 0; seat < kSeats; ++seat) {
        Seat(manager, canvas->transform(), seat);
        // Seat must have run first, as it fills buttonsSprite. The cast holds because the
        // picture's parent is the button rectangle made there. With two people, seats 0 and 1 get
        // a key and the computer's seats get none.
        if (seat < people) pad->AddButton(seat, static_cast<engine::RectTransform*>(manager->buttonsSprite[seat]->parent()));
    }
}

}  // namespace

void RegisterRodarAroz() { engine::SceneRegistry::Register(SceneValues::kSceneName, BuildRodarArozScene); }

}  // namespace BriskoGames::RodarAroz
