/*
 * Builds the rock paper scissors scene in code and registers its builder, together with the round
 * count-down's, under their names. The scene builder lays out the table, then a button panel for
 * each seat, then the level manager, and hands that manager the panels, hands, sounds and
 * count-down template through its fields. One sign index runs through it all: the picture table,
 * each seat's button list and the off pictures share the same order. GameManager::levelMode is
 * read while the scene is being built, so the mode must be set before then.
 */
#include "games/reflex/rock_paper_scissors/scene.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/reflex/rock_paper_scissors/HandController.h"
#include "games/reflex/rock_paper_scissors/RockPaperScissorsLM.h"
#include "games/reflex/rock_paper_scissors/SceneValues.h"
#include "games/reflex/rock_paper_scissors/UISection.h"
#include "games/reflex/rock_paper_scissors/rules/RoundRules.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/UiBuild.h"
#include "hub/widgets/WidgetTemplates.h"

namespace MultiplayerGames::RockPaperScissors {

namespace {

namespace SV = SceneValues;

// The name both ends the sprite paths and names the button objects, so changing a letter changes
// which path is loaded. The label is the text given to the shape.
struct Sign {
    const char* name;
    const char* label;
    engine::ShapeKind kind;
};
// Indexed directly by kRock, kPaper and kScissors, so the entries must keep the order of those
// constants.
constexpr Sign kSignsLook[kSigns] = {{"R", "ROCK", engine::ShapeKind::Circle},
                                     {"P", "PAPER", engine::ShapeKind::RoundedRectangle},
                                     {"S", "SCISSORS", engine::ShapeKind::Polygon}};

// The path is put together from the look and the sign's letter: look "Red" with the first sign
// gives RockPaperScissors/RedR. The sign is used as an index without a check, so it must lie
// between 0 and kSigns - 1.
engine::SpritePtr SignPicture(int sign, engine::Color fill, engine::Color edge, const std::string& look) {
    const Sign& s = kSignsLook[sign];
    return SceneKit::Shape(s.kind, fill, edge, {SV::kSignSize, SV::kSignSize}, "RockPaperScissors/" + look + s.name, s.label, 8);
}

// The word Hand in the path keeps these pictures apart from the buttons' ones,
// RockPaperScissors/HandRedR against RockPaperScissors/RedR. The label and sides go into the spec
// before Load, which takes the finished description.
engine::SpritePtr HandPicture(int sign, engine::Color fill, const std::string& seat) {
    const Sign& s = kSignsLook[sign];
    engine::ShapeSpec picture = SceneKit::WorldSpec(s.kind, fill, SV::kHandHeight, SV::kOutline);
    picture.label = s.label;
    picture.sides = 8;
    return engine::Sprites::Load("RockPaperScissors/Hand" + seat + s.name, picture);
}

// A seat's half, its panel slot and its panel with the three sign buttons, left to right for
// the seat (red's half is turned to face red).
UISection* BuildPanel(engine::Transform* board, bool red, std::vector<engine::RectTransform*>& buttons) {
    engine::RectTransform* half = SceneKit::Span(red ? "RedHalf" : "BlueHalf", board, {0, red ? 0.5f : 0}, {1, red ? 1.f : 0.5f});
    // The whole half is turned, so the slot, panel and buttons placed beneath it can use the same
    // coordinates for both seats.
    if (red) SceneKit::FaceTop(half);
    engine::RectTransform* slot = SceneKit::Rect("PanelSlot", half, {0, 0}, {0, SV::kPanelSlotY}, {0.5f, 0});
    // The panel starts at kHiddenY, the same height the section gets as hiddenY, so the scene
    // opens with it in its hidden place.
    engine::RectTransform* panel = SceneKit::Rect(red ? "RedSection" : "BlueSection", slot, SV::kPanelSize, {0, SV::kHiddenY});
    SceneKit::AddImage(panel, SceneKit::Shape(engine::ShapeKind::RoundedRectangle, engine::Color(1, 1, 1, 0.85f), SV::kOutline,
                                              SV::kPanelSize, "RockPaperScissors/Panel"));
    auto* section = panel->gameObject()->AddComponent<UISection>();
    section->hiddenY = SV::kHiddenY;
    const engine::Color seat = red ? SV::kRed : SV::kBlue;
    const std::string look = red ? "Red" : "Blue";
    // Pointers to the section's three fields let the loop fill them by sign index, so this order
    // must match kSignsLook.
    engine::SpritePtr* off[kSigns] = {&section->offR, &section->offP, &section->offS};
    for (int i = 0; i < kSigns; ++i) {
        // Centres the row on the panel: i = 0, 1, 2 gives -kSignSpacing, 0 and +kSignSpacing.
        const float x = (static_cast<float>(i) - 1) * SV::kSignSpacing;
        engine::RectTransform* b = SceneKit::Rect(kSignsLook[i].name, panel, {SV::kSignSize, SV::kSignSize}, {x, 0});
        UiBuild::AddButton(b, nullptr);
        // The result of GetComponent is used unchecked, so the button's object must carry an Image
        // by now. The off picture below has the same colours for both seats, so its look is "Off"
        // with no seat in it.
        b->gameObject()->GetComponent<engine::Image>()->sprite = SignPicture(i, seat, SV::kOutline, look);
        *off[i] = SignPicture(i, SV::kOffSign, SV::kOffOutline, "Off");
        // Pushed in sign order, so buttons[i] is the button of sign i; the seat pad's key mapping
        // depends on that.
        buttons.push_back(b);
    }
    return section;
}

HandController* BuildHand(bool red) {
    engine::GameObject* go = engine::GameObject::Create(red ? "RedHand" : "BlueHand");
    go->transform()->SetPosition({0, red ? SV::kHandY : -SV::kHandY, 0});
    // red's hand reaches down, and its sign reads from red's side
    if (red) go->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 180));
    const engine::Color seat = red ? SV::kRed : SV::kBlue;
    const std::string look = red ? "Red" : "Blue";
    engine::GameObject* picture = engine::GameObject::Create("Hand", go->transform());
    // The hand shows rock until another of its three pictures is put on this sprite.
    SceneKit::AddSprite(picture, HandPicture(kRock, seat, look), SV::kHandOrder);
    engine::GameObject* sparks = engine::GameObject::Create("Cheer", go->transform());
    // With playOnAwake off the burst waits until it is played. Like the picture it is a child of
    // the hand, so it shares the hand's place and turn.
    engine::AddOneShotBurst(sparks, {.color = seat, .count = SV::kParticleCount, .speed = SV::kParticleSpeed,
                                     .size = SV::kParticleSize, .life = SV::kParticleLife, .radius = SV::kHandHeight / 2,
                                     .playOnAwake = false, .order = SV::kParticleOrder});
    auto* hand = go->AddComponent<HandController>();
    hand->R = HandPicture(kRock, seat, look);
    hand->P = HandPicture(kPaper, seat, look);
    hand->S = HandPicture(kScissors, seat, look);
    return hand;
}

engine::GameObject* BuildRoundCountDown() {
    engine::GameObject* root = UiBuild::ScreenCanvas("RoundCountDown", SV::kRoundCounterOrder)->gameObject();
    engine::RectTransform* counter =
        UiBuild::Child("counter", root->transform(), {0.5f, 0.5f}, {SV::kRoundCounterSize, SV::kRoundCounterSize});
    // Fully transparent at first, so that no blank square shows before the count begins.
    auto* image = UiBuild::AddImage(counter, nullptr, engine::Color(1, 1, 1, 0));
    image->preserveAspect = true;
    auto* cd = root->AddComponent<UICountDown>();
    // The digit ends the sprite path and is also the label, so "3" gives RockPaperScissors/Count3
    // with a 3 on it. The steps are stored in the order they are counted, highest first.
    for (const char* n : {"3", "2", "1"}) {
        engine::SpritePtr s = SceneKit::Shape(engine::ShapeKind::Circle, SV::kRoundCounterColor, SV::kOutline,
                                              {SV::kRoundCounterSize, SV::kRoundCounterSize}, std::string("RockPaperScissors/Count") + n, n);
        cd->counterDefinitions.push_back({s, SV::kRoundStepSeconds, SV::kRoundStepVisible});
    }
    return root;
}

void BuildRockPaperScissorsScene(engine::Scene&) {
    SceneKit::MainCamera2D({.background = SV::kBackground});
    // each seat's half of the table, under the hands
    for (bool red : {false, true}) {
        engine::GameObject* ground = engine::GameObject::Create(red ? "RedGround" : "BlueGround");
        // Each ground is centred half its own height from the middle, so the two meet exactly at y
        // = 0.
        ground->transform()->SetPosition({0, red ? SV::kGroundHeight / 2 : -SV::kGroundHeight / 2, 0});
        SceneKit::AddSprite(ground, SceneKit::WorldShape(engine::ShapeKind::Rectangle, red ? SV::kRedHalf : SV::kBlueHalf, SV::kGroundHeight,
                                                         red ? "RockPaperScissors/RedGround" : "RockPaperScissors/BlueGround",
                                                         engine::Color::clear(), SV::kGroundAspect),
                            SV::kGroundOrder);
    }
    engine::GameObject* canvas = SceneKit::GameCanvas({.pauseY = SV::kPauseY, .nextGameY = SV::kNextGameY});
    engine::RectTransform* board = SceneKit::Stretch("Board", canvas->transform());
    // As first sibling the board comes before the canvas's other children, which are then drawn
    // over it.
    board->SetAsFirstSibling();
    std::vector<engine::RectTransform*> blueButtons, redButtons;
    UISection* blue = BuildPanel(board, false, blueButtons);
    UISection* red = BuildPanel(board, true, redButtons);
    WidgetScene::AddScoreboard(canvas->transform(), 2);
    const bool computer = GameManager::levelMode == LevelMode::VS_COMPUTER;
    // the computer's panel picks by itself
    if (computer)
        for (engine::RectTransform* b : redButtons) b->gameObject()->GetComponent<engine::Button>()->SetInteractable(false);

    engine::GameObject* go = engine::GameObject::Create("RockPaperScissorsLM");
    auto* lm = go->AddComponent<RockPaperScissorsLM>();
    // Fetched by the same path that RegisterRockPaperScissors registers, so registration must come
    // before the scene is built.
    lm->counter = engine::Templates::Get(SV::kRoundCountDownPath);
    lm->blueSection = blue;
    lm->redSection = red;
    lm->blueHand = BuildHand(false);
    lm->redHand = BuildHand(true);
    lm->tickSound = engine::CreateAudioSource("TickSound", go->transform(), SV::kTickSoundPath);
    lm->cheeringSound = engine::CreateAudioSource("CheerSound", go->transform(), SV::kCheerSoundPath);

    // each seat's direction keys press its signs as they stand on the screen from the left:
    // rock paper scissors for blue, and the other way round on red's turned panel
    SceneKit::SeatPad* pad = SceneKit::AddSeatPad(SceneKit::Rect("SeatPad", canvas->transform(), {0, 0})->gameObject());
    const engine::SeatKey keys[kSigns] = {engine::SeatKey::Left, engine::SeatKey::Up, engine::SeatKey::Right};
    const char* labels[kSigns] = {"rock", "paper", "scissors"};
    for (int i = 0; i < kSigns; ++i) {
        pad->AddButton(0, blueButtons[static_cast<size_t>(i)], keys[i], labels[i]);
        // Red's list is read backwards because its panel is turned: for i = 0 the Left key gets
        // index kSigns - 1, scissors, which stands leftmost on the screen. The label uses the same
        // reversed index so that it names the button pressed. Against the computer red gets no
        // keys, in line with its disabled buttons.
        if (!computer) pad->AddButton(1, redButtons[static_cast<size_t>(kSigns - 1 - i)], keys[i], labels[kSigns - 1 - i]);
    }
}

}  // namespace

void RegisterRockPaperScissors() {
    engine::Templates::Register(SV::kRoundCountDownPath, BuildRoundCountDown);
    engine::SceneRegistry::Register(SV::kSceneName, BuildRockPaperScissorsScene);
}

}  // namespace MultiplayerGames::RockPaperScissors
