/*
 * Builds the game's objects in code and registers the builder under the scene's name.
 * BuildDontLookScene lays out a turned board, fills DontLookController's fields and lists, and
 * calls BuildSeat once per seat. The controller finds several objects by list index or child
 * position, so the order in which things are created here is part of how the game works. The lists
 * must be complete by the time the controller's Start runs.
 */
#include "games/reflex/dont_look/scene.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/reflex/dont_look/DirectionDontLook.h"
#include "games/reflex/dont_look/DontLookController.h"
#include "games/reflex/dont_look/SceneValues.h"
#include "games/reflex/dont_look/UiControlDontLook.h"
#include "hub/game/GameManager.h"
#include "hub/theme/Theme.h"
#include "hub/widgets/Labels.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/UiBuild.h"
#include "hub/widgets/WidgetTemplates.h"

namespace MultiplayerGames::DontLook {

namespace {

namespace SV = SceneValues;

// The four directions in the order of the seat's buttons, with their glyphs and keys.
struct Dir {
    const char* name;
    const char* glyph;
    engine::SeatKey key;
    // In button steps from the centre of the cross, so {-1, 0} lies one step to the left.
    engine::Vector2 at;  // place in the cross
    float turn;          // degrees from the right-pointing arrow
};
// The order must match ButtonIndex, because BuildSeat fills stateButtonControl from this table.
// The names must match the strings that UiControlDontLook stores for a pick, since they also name
// the arrow pictures.
constexpr Dir kDirs[4] = {{"Left", "\u2190", engine::SeatKey::Left, {-1, 0}, 180},
                          {"Right", "\u2192", engine::SeatKey::Right, {1, 0}, 0},
                          {"Up", "\u2191", engine::SeatKey::Up, {0, 1}, 90},
                          {"Down", "\u2193", engine::SeatKey::Down, {0, -1}, -90}};

// `label` is the text on the shape, while `name` names the sprite; for the arrow pictures that
// name is the direction used in scoring.
engine::SpritePtr Picture(engine::ShapeKind kind, engine::Color fill, engine::Color outline, float size, const std::string& label,
                          const std::string& name) {
    engine::ShapeSpec spec;
    spec.kind = kind;
    spec.color = fill;
    spec.outline = outline;
    spec.label = label;
    spec.pixels = static_cast<int>(size);
    return engine::Sprites::Shape(spec, name);
}

struct Seat {
    engine::GameObject* figure;
    UiControlDontLook* control;
    // In kDirs order, so that index i finds the matching key.
    std::vector<engine::RectTransform*> buttons;
};

// Spreads the seats evenly about the middle and shifts them by kColumnsX, giving x = -585, -155,
// 275 and 705.
float SeatX(int seat) { return (static_cast<float>(seat) - 1.5f) * SV::kColumnSpacing + SV::kColumnsX; }

// Builds one seat's figure and button cross at the same x. The nesting under the figure is fixed,
// because the controller reaches the glow and the particles by child index.
Seat BuildSeat(engine::Transform* board, int seat) {
    const engine::Color color = Theme::GetColor(static_cast<Player>(seat));
    const float x = SeatX(seat);
    const std::string tag = "DontLook/Seat" + std::to_string(seat + 1);

    engine::RectTransform* fig = SceneKit::Rect("Player" + std::to_string(seat + 1), board, {SV::kFigureSize, SV::kFigureSize},
                                                {x, SV::kFigureY});
    // child 0: the glow that shows a correct pick, its sparkle holding the particles
    engine::RectTransform* correct = SceneKit::Rect("Correct", fig, {SV::kCorrectSize, SV::kCorrectSize});
    engine::RectTransform* glow = SceneKit::Stretch("Glow", correct);
    SceneKit::AddImage(glow, Picture(engine::ShapeKind::Star, SV::kCorrectColor, engine::Color::clear(), SV::kCorrectSize, "", "DontLook/Correct"));
    // Carries no picture, but makes Sparkle the second child of Glow, where HandleScorePlayer
    // looks for the particles.
    SceneKit::Stretch("Ring", glow);
    engine::RectTransform* sparkle = SceneKit::Stretch("Sparkle", glow);
    auto* ps = sparkle->gameObject()->AddComponent<engine::ParticleSystem>();
    // One burst per Play; the controller sets the start size just before each one.
    ps->main.loop = false;
    ps->main.duration = 0.5f;
    ps->main.startLifetime = 0.6f;
    ps->main.startColor = color;
    // Stays off until HandleEffectCorrect shows it for a right pick.
    correct->gameObject()->SetActive(false);
    // Added after Correct, which must remain the figure's first child.
    auto* body = SceneKit::AddImage(SceneKit::Stretch("Body", fig), nullptr);

    // Three steps of 112 make a 336-pixel square, enough for a cross of 104-pixel buttons with 8
    // pixels between neighbouring centres' faces.
    auto* control = SceneKit::Rect("Control" + std::to_string(seat + 1), board, {3 * SV::kButtonStep, 3 * SV::kButtonStep}, {x, SV::kPadY})
                        ->gameObject()
                        ->AddComponent<UiControlDontLook>();
    control->playerTarget = body;
    // In the order of the Pose enum, not that of the buttons: up, right, left, down, standing.
    static const char* kPoseGlyphs[5] = {"\u2191", "\u2192", "\u2190", "\u2193", "\u263A"};
    for (int p = 0; p < 5; ++p)
        control->statePlayer.push_back(Picture(engine::ShapeKind::Circle, color, SV::kInk, SV::kFigureSize, kPoseGlyphs[p],
                                               tag + "/Pose" + std::to_string(p)));
    body->sprite = control->statePlayer[UiControlDontLook::kPoseStand];
    // The three faces a button switches between: at rest or open, chosen, and not chosen after a
    // pick. Only the chosen face is filled with the seat's colour.
    control->defaultSprite = Picture(engine::ShapeKind::RoundedRectangle, SV::kRestButton, color, SV::kButtonSize, "", "DontLook/Rest");
    control->chooseSprite = Picture(engine::ShapeKind::RoundedRectangle, color, SV::kInk, SV::kButtonSize, "", tag + "/Chosen");
    control->disableSprite = Picture(engine::ShapeKind::RoundedRectangle, SV::kOffButton, color, SV::kButtonSize, "", "DontLook/Off");
    Seat s{fig->gameObject(), control, {}};
    for (const Dir& d : kDirs) {
        engine::RectTransform* b = SceneKit::Rect(d.name, control->transform(), {SV::kButtonSize, SV::kButtonSize},
                                                  {d.at.x * SV::kButtonStep, d.at.y * SV::kButtonStep});
        engine::Button* button = UiBuild::AddButton(b, nullptr);
        b->gameObject()->GetComponent<engine::Image>()->sprite = control->defaultSprite;
        // the button's own picture changes with its state; its arrow is a picture above it
        engine::RectTransform* arrow = SceneKit::Rect("Arrow", b, {SV::kButtonArrow, SV::kButtonArrow});
        // The arrow picture points right, so the Up button turns it by 90 degrees and Left by 180.
        arrow->SetLocalRotation(engine::Quaternion::Euler(0, 0, d.turn));
        SceneKit::AddImage(arrow, Picture(engine::ShapeKind::Arrow, SV::kButtonInk, engine::Color::clear(), SV::kButtonArrow, "",
                                          std::string("DontLook/ButtonArrow") + d.name));
        // Appended in kDirs order, which gives each button the index its click handler expects.
        control->stateButtonControl.emplace_back(button);
        s.buttons.push_back(b);
    }
    return s;
}

void BuildDontLookScene(engine::Scene&) {
    SceneKit::MainCamera2D({.background = SV::kBackground});
    engine::GameObject* canvas = SceneKit::GameCanvas({.pauseY = SV::kPauseY, .nextGameY = SV::kNextGameY, .nextGameScale = SV::kNextGameScale});
    // Everything placed under the board uses its unturned 1920 x 1080 coordinates; the single
    // rotation below turns it all together.
    engine::RectTransform* board = SceneKit::Rect("Board", canvas->transform(), SV::kBoardSize);
    board->SetLocalRotation(engine::Quaternion::Euler(0, 0, SV::kBoardTurn));
    // Puts the board before the canvas's other children, such as those GameCanvas has already
    // made.
    board->SetAsFirstSibling();
    // the scoreboard lies on the board, each seat's label over its figure
    UIScoreboard* scoreboard = WidgetScene::AddScoreboard(board, 4);

    engine::GameObject* go = engine::GameObject::Create("DontLookController");
    auto* c = go->AddComponent<DontLookController>();
    // Pointers to the fields let one loop fill them; tickFields[0] is tik1, which TickSound
    // returns for tick 1.
    engine::Ref<engine::AudioSource>* tickFields[5] = {&c->tik1, &c->tik2, &c->tik3, &c->tik4, &c->tik5};
    for (int i = 0; i < 5; ++i)
        *tickFields[i] = engine::CreateAudioSource("tik" + std::to_string(i + 1), go->transform(), SV::kTickSoundPaths[i]);
    c->startMove = engine::CreateAudioSource("startMove", go->transform(), SV::kStartMoveSoundPath);
    c->turnStart = engine::CreateAudioSource("turnStart", go->transform(), SV::kTurnStartSoundPath);
    c->ting = engine::CreateAudioSource("ting", go->transform(), SV::kTingSoundPath);

    // the arrows' slots across the top, the count over them, the round banner below
    auto* dir = board->gameObject()->AddComponent<DirectionDontLook>();
    // All four pictures are made once here; a reveal shows some of them and the names of the rest
    // score.
    for (const Dir& d : kDirs)
        dir->listDir.push_back(Picture(engine::ShapeKind::RoundedRectangle, SV::kArrowFill, SV::kArrowInk, SV::kSlotSize, d.glyph, d.name));
    for (int i = 0; i < SV::kSlots; ++i) {
        // The middle slot stands at x = 0 and the outer two at -260 and 260. Three slots are
        // enough, as ArrowsFor never asks for more.
        engine::RectTransform* slot = SceneKit::Rect("Slot" + std::to_string(i + 1), board, {SV::kSlotSize, SV::kSlotSize},
                                                     {(static_cast<float>(i) - 1) * SV::kSlotSpacing, SV::kSlotY});
        engine::Image* img = SceneKit::AddImage(slot, nullptr);
        // Replaces the component's own default of 12 pixels.
        slot->gameObject()->AddComponent<DirAnimDontLook>()->distance = SV::kBobDistance;
        slot->gameObject()->SetActive(false);
        dir->posDir.emplace_back(img);
    }
    c->directionDontLook = dir;
    // The text gets a holder of its own because the controller shows and hides the text's parent.
    // The banner below is built the same way, and there the plate goes with it.
    engine::RectTransform* count = SceneKit::Rect("Countdown", board, SV::kCountSize, {0, SV::kCountY});
    c->txtCountdownEachTurn = SceneKit::AddText(SceneKit::Stretch("Text", count), "3", SV::kCountFont, SV::kInk);
    engine::RectTransform* banner = SceneKit::Rect("RoundBanner", board, SV::kBannerSize, {0, SV::kBannerY});
    SceneKit::AddImage(banner, UiBuild::Plate(SV::kBannerFill, SV::kBannerSize, "", SV::kInk));
    c->txtCountRound = SceneKit::AddText(SceneKit::Stretch("Text", banner), SV::kFirstBannerText, SV::kBannerFont, SV::kInk);

    // the seats, each with its score display over its figure
    SceneKit::SeatPad* pad = SceneKit::AddSeatPad(SceneKit::Rect("SeatPad", canvas->transform(), {0, 0})->gameObject());
    const LevelMode mode = GameManager::levelMode;
    // Counts the seats played by people, so the computer's seat is left out here although the
    // controller counts it as in play.
    const int people = mode == LevelMode::VS_COMPUTER ? 1 : mode == LevelMode::TWO_PLAYER ? 2 : mode == LevelMode::THREE_PLAYER ? 3 : 4;
    // All four seats are built in every mode, which keeps list index and seat number equal; the
    // controller's Start hides those not in play.
    for (int seat = 0; seat < 4; ++seat) {
        Seat s = BuildSeat(board, seat);
        c->listPlayers.emplace_back(s.figure);
        c->listControl.emplace_back(s.control);
        // The scoreboard's labels are found by name, player1Score to player4Score.
        engine::Transform* chip = scoreboard->transform()->Find("player" + std::to_string(seat + 1) + "Score");
        if (auto* rt = dynamic_cast<engine::RectTransform*>(chip)) {
            // Anchored to the centre, the label can use the same board coordinates as the figure
            // below it.
            rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rt->SetAnchoredPosition({SeatX(seat), SV::kScoreY});
            rt->SetLocalRotation(engine::Quaternion::identity());
        }
        // A missing label still adds a null entry, so later seats keep their index; SetSeatShown
        // skips nulls.
        c->listScore.emplace_back(chip ? chip->gameObject() : nullptr);
        // Only people's buttons are tied to keys; the computer's seat is played through
        // RandomAction.
        if (seat < people)
            for (size_t i = 0; i < s.buttons.size(); ++i) pad->AddButton(seat, s.buttons[i], kDirs[i].key, kDirs[i].name);
    }
}

}  // namespace

void RegisterDontLook() { engine::SceneRegistry::Register(SV::kSceneName, BuildDontLookScene); }

}  // namespace MultiplayerGames::DontLook
