// The four tournament scenes and the result banner template, built in code.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "framework/base/Contemplator.h"
#include "framework/sceneflow/UIManager.h"
#include "hub/game/GameManager.h"
#include "hub/theme/Theme.h"
#include "hub/tournament/TournamentManager.h"
#include "hub/tournament/screens/TournamentScreens.h"
#include "hub/widgets/Buttons.h"
#include "hub/widgets/UiBuild.h"

namespace MultiplayerGames {
namespace {

using engine::Color;
using engine::Vector2;
using namespace UiBuild;

// Scene values (1080 x 1920 reference screen, as every hub screen).
constexpr Color kBackground{0.14f, 0.17f, 0.29f, 1};
constexpr Color kPanel{0.22f, 0.27f, 0.43f, 1};
constexpr Color kInk{0.09f, 0.1f, 0.14f, 1};
constexpr Color kLight{0.95f, 0.96f, 1, 1};
constexpr Color kAccent{0.98f, 0.77f, 0.25f, 1};
constexpr Color kGrey{0.45f, 0.47f, 0.53f, 1};
constexpr Color kGreen{0.3f, 0.75f, 0.35f, 1};
// The banner's dark strip keeps every seat colour readable over any game.
constexpr Color kStrip{0.06f, 0.07f, 0.1f, 0.9f};
constexpr int kTitleFont = 96;
// Spacing runs from centre to centre, which leaves a gap of 170 - 120 = 50 between dots. Five dots
// span 4 * 170 + 120 = 800.
constexpr float kDotSize = 120, kDotSpacing = 170;

// Camera, canvas, title and the home button every tournament screen has.
engine::RectTransform* Screen(const std::string& title) {
    // These scenes are built from nothing, so the camera has to be made here too. Each of the four
    // scene builders calls this first and hangs its own widgets under the returned canvas.
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>()->backgroundColor = kBackground;
    engine::RectTransform* canvas = ScreenCanvas("Canvas");
    AddText(Child("Title", canvas, {0.5f, 1}, {760, 140}, {0, -130}), title, kTitleFont, kLight);
    // a scene's own home button: nothing to close, it asks first while a tournament runs
    engine::Button* home = PlateButton("HomeButton", canvas, {0, 1}, {150, 130}, {110, -130}, "HOME", kGrey);
    home->gameObject()->AddComponent<GoHomeButton>()->destroyLowestAncestor = false;
    return canvas;
}

// Adds the ink outline that sets a white disc off from a white or light ground. The end screen
// asks for 256 pixels because its picture is 560 units wide, against 120 for a timeline dot.
engine::SpritePtr Disc(Color color, const std::string& label = "", int pixels = 128) {
    engine::ShapeSpec s;
    s.kind = engine::ShapeKind::Circle;
    s.color = color;
    s.label = label;
    s.pixels = pixels;
    s.outline = kInk;
    return engine::Sprites::Shape(s);
}

void BuildIntroduction(engine::Scene&) {
    engine::RectTransform* canvas = Screen("TOURNAMENT");
    AddText(Child("Subtitle", canvas, {0.5f, 1}, {900, 90}, {0, -260}), "Best of five games", 56, kAccent);
    AddImage(Child("Cup", canvas, {0.5f, 0.5f}, {360, 360}, {0, 430}),
             engine::Sprites::Shape(engine::ShapeKind::Star, kAccent));
    // The seat colours are read while the scene is being built, so a Theme that appears afterwards
    // does not recolour these buttons.
    PlateButton("1p", canvas, {0.5f, 0.5f}, {720, 220}, {0, 20}, "1 PLAYER", Theme::GetPlayer1Color());
    PlateButton("2p", canvas, {0.5f, 0.5f}, {720, 220}, {0, -280}, "2 PLAYERS", Theme::GetPlayer2Color());
    // Added last, so the whole canvas already exists when the component comes to life; the other
    // three builders keep the same order.
    canvas->gameObject()->AddComponent<UI::TournamentIntroduction>();
}

// The face above the slider: horns, eyes with their lids and a mouth that turns over at hard.
void BuildFace(engine::Transform* canvas) {
    // All parts of the face are children of this rect, so their positions count from its centre
    // and they move with it as one.
    engine::RectTransform* faceRect = Child("Face", canvas, {0.5f, 0.5f}, {460, 460}, {0, 360});
    AddImage(faceRect, engine::Sprites::Shape(engine::ShapeKind::Circle, Color::white()));
    for (int side : {-1, 1}) {
        // The sign mirrors the two halves: the horns stand at -156 and 156, the eyes at -90 and
        // 90, which leaves 70 units between eyes 110 wide.
        const float x = 120.f * static_cast<float>(side);
        const std::string prefix = side < 0 ? "left" : "right";
        engine::RectTransform* horn = Child(prefix + "Horn", faceRect, {0.5f, 0.5f}, {120, 150}, {x * 1.3f, 240});
        AddImage(horn, engine::Sprites::Shape(engine::ShapeKind::Triangle, Color(0.25f, 0.12f, 0.1f, 1)));
        engine::RectTransform* eye = Child(prefix + "eye", faceRect, {0.5f, 0.5f}, {110, 110}, {x * 0.75f, 50});
        // The eye is white on a white face, so only the outline of Disc makes it visible.
        AddImage(eye, Disc(Color::white()));
        AddImage(Child("Pupil", eye, {0.5f, 0.5f}, {50, 50}), engine::Sprites::Shape(engine::ShapeKind::Circle, kInk));
        // the lid: the face's colour drawn over the eye's top half as the face gets angry
        engine::RectTransform* mask = Child(prefix + "eyemask", eye, {0.5f, 1}, {120, 60}, {0, -25});
        // The eye's top edge is 55 above its centre, so the lid's centre lies at 30 and its 60
        // units of height cover 0 to 60. At 120 wide it also hides the outline of the 110-wide
        // eye. It is made after the pupil so that it is drawn over it.
        AddImage(mask, engine::Sprites::Shape(engine::ShapeKind::Rectangle, Color::white()));
    }
    // a straight mouth shows where the wedge has shrunk away, at medium
    AddImage(Child("MouthLine", faceRect, {0.5f, 0.5f}, {150, 18}, {0, -110}), engine::Sprites::Shape(engine::ShapeKind::Capsule, kInk));
    engine::RectTransform* mouth = Child("Mouth", faceRect, {0.5f, 0.5f}, {200, 90}, {0, -110});
    // a wedge pointing down is a grin; turned over by the slider it is a frown
    mouth->SetLocalRotation(engine::Quaternion::Euler(0, 0, 180));
    AddImage(mouth, engine::Sprites::Shape(engine::ShapeKind::Triangle, kInk));
}

void BuildDifficulty(engine::Scene&) {
    engine::RectTransform* canvas = Screen("DIFFICULTY");
    BuildFace(canvas);
    engine::RectTransform* graph = Child("Graph", canvas, {0.5f, 0.5f}, {820, 90}, {0, -200});
    AddImage(graph, Plate(kPanel, {820, 90}, "", Color::clear()))->raycastTarget = true;  // the slider takes the press
    // Narrower than the graph by 50 on each side, so the handle's track ends before the plate
    // does.
    engine::RectTransform* area = Child("HandleArea", graph, {0.5f, 0.5f}, {720, 90});
    engine::RectTransform* handle = Child("difficultyhandle", area, {0.5f, 0.5f}, {130, 40});  // the slider stretches it over the area's height
    AddImage(handle, engine::Sprites::Shape(engine::ShapeKind::Circle, Color::white()));
    // The slider sits on the wide graph, whose image takes the press, while the part it moves is
    // the handle inside the narrower area.
    auto* slider = graph->gameObject()->AddComponent<UI::DifficultySlider>();
    slider->handleRect = handle;
    slider->targetGraphic = handle->gameObject()->GetComponent<engine::Image>();
    // the level names under the slider; only the chosen one shows
    const char* names[] = {"Easy", "Medium", "Hard"};
    // Runs in step with names: the same index gives the object's name there and the text shown
    // here, so both need the same order and length.
    const char* labels[] = {"EASY", "MEDIUM", "HARD"};
    for (int i = 0; i < 3; ++i) {
        // The offsets -360, 0 and 360 are the two ends and the middle of the 720-wide handle area,
        // so each name stands below its own place on the track.
        engine::RectTransform* level = Child(names[i], graph, {0.5f, 0.5f}, {320, 100}, {-360.f + 360.f * static_cast<float>(i), -130});
        AddText(Stretch("Text", level), labels[i], 64, kLight);
    }
    PlateButton("PlayButton", canvas, {0.5f, 0.5f}, {600, 200}, {0, -560}, "PLAY", kGreen);
    canvas->gameObject()->AddComponent<UI::TournamentDifficulty>();
}

engine::RectTransform* SideScore(const std::string& name, engine::Transform* canvas, float x, Color color, const std::string& label) {
    // Called with x at -260 and 260, so the two 300-wide panels leave 220 free between them. The
    // label hangs from the top edge and the number stands on the bottom edge, so they do not
    // overlap.
    engine::RectTransform* side = Child(name, canvas, {0.5f, 0.5f}, {300, 240}, {x, 560});
    AddImage(side, Plate(color, {300, 240}, "", kInk));
    AddText(Child("Label", side, {0.5f, 1}, {280, 70}, {0, -50}), label, 48, kInk);
    AddText(Child("Text", side, {0.5f, 0}, {280, 130}, {0, 80}), "0", 110, kInk);
    return side;
}

void BuildProgress(engine::Scene&) {
    engine::RectTransform* canvas = Screen("TOURNAMENT");
    SideScore("Blues", canvas, -260, Theme::GetPlayer1Color(), "BLUE");
    SideScore("Reds", canvas, 260, Theme::GetPlayer2Color(), "RED");
    engine::RectTransform* timeline = Child("Timeline", canvas, {0.5f, 0.5f}, {5 * kDotSpacing, 160}, {0, 320});
    // Dots are named "0" to "4" by position and centred on the timeline: k = 0 lies at -340, k = 2
    // at 0 and k = 4 at 340. The 2 here and the 5 in the timeline's width fit a gameCount of five
    // and must change with it.
    for (int k = 0; k < TournamentManager::gameCount; ++k)
        AddImage(Child(std::to_string(k), timeline, {0.5f, 0.5f}, {kDotSize, kDotSize}, {(static_cast<float>(k) - 2) * kDotSpacing, 0}),
                 nullptr);
    auto* line = timeline->gameObject()->AddComponent<UI::TournamentTimeline>();
    // The dots above start without a picture; the component receives one ready disc for each look
    // a dot can take.
    line->blue = Disc(Theme::GetPlayer1Color());
    line->red = Disc(Theme::GetPlayer2Color());
    line->white = Disc(Color::white());
    AddText(Child("NextLabel", canvas, {0.5f, 0.5f}, {900, 80}, {0, 190}), "NEXT GAME", 52, kAccent);
    engine::RectTransform* picture = Child("Illustration", canvas, {0.5f, 0.5f}, {460, 460}, {0, -100});
    // The frame is square, so preserveAspect keeps a picture of another shape from being
    // stretched.
    AddImage(picture, nullptr)->preserveAspect = true;
    AddText(Child("gameName", canvas, {0.5f, 0.5f}, {960, 120}, {0, -410}), "", 80, kLight);
    PlateButton("NextGame", canvas, {0.5f, 0.5f}, {600, 200}, {0, -620}, "PLAY", kGreen);
    canvas->gameObject()->AddComponent<UI::TournamentProgress>();
}

void BuildEnd(engine::Scene&) {
    engine::RectTransform* canvas = Screen("CHAMPION");
    AddImage(Child("Avatar", canvas, {0.5f, 0.5f}, {560, 560}, {0, 250}), nullptr)->preserveAspect = true;
    AddText(Child("scoreText", canvas, {0.5f, 0.5f}, {700, 200}, {0, -170}), "", 150, kAccent);
    // A second way home besides the corner button from Screen. It is set up the same way, since
    // this scene has no dialog to close either.
    engine::Button* home = PlateButton("EndHomeButton", canvas, {0.5f, 0.5f}, {600, 200}, {0, -560}, "HOME", kGreen);
    home->gameObject()->AddComponent<GoHomeButton>()->destroyLowestAncestor = false;
    auto* end = canvas->gameObject()->AddComponent<UI::TournamentEnd>();
    // Both discs are made without looking at the scores; nothing here decides which side is shown.
    end->blueGlow = Disc(Theme::GetPlayer1Color(), "BLUE", 256);
    end->redGlow = Disc(Theme::GetPlayer2Color(), "RED", 256);
}

engine::GameObject* BuildLiteGameOver() {
    // Uses ScreenCanvas directly instead of Screen, because the banner opens over a running scene
    // and must not bring a second camera, title or home button.
    engine::RectTransform* root = ScreenCanvas("LiteGameOver");
    engine::RectTransform* strip = Child("Strip", root, {0.5f, 0.5f}, {1080, 300});
    // As a raycast target the strip takes presses that land on it, so they do not reach widgets
    // beneath.
    AddImage(strip, nullptr, kStrip)->raycastTarget = true;
    // Starts empty and with zero alpha; the text and colour arrive through Initialize in
    // ShowBanner.
    AddText(Child("text", strip, {0.5f, 0.5f}, {900, 200}), "", 110, Color(1, 1, 1, 0));
    root->gameObject()->AddComponent<LiteGameOver>();
    return root->gameObject();
}

void ShowBanner(const TournamentBanner& banner) {
    engine::GameObject* dialog = Orvex::UIManager::ShowDialog(LiteGameOver::kTemplatePath);
    // A missing dialog and a dialog without the component both end in the error below, which
    // leaves the tournament state untouched.
    LiteGameOver* lite = dialog ? dialog->GetComponentInChildren<LiteGameOver>(true) : nullptr;
    if (!lite) {
        Orvex::Contemplator::E("Tournament: no result banner could be opened from", LiteGameOver::kTemplatePath);
        return;
    }
    // Copied out so that the callback owns its value; the banner reference may no longer be valid
    // when it runs.
    const Player handOn = banner.handOn;
    lite->Initialize(banner.text, banner.color, [handOn] { TournamentManager::EndTournamentGame(handOn); }, 0);
}

}  // namespace

// Has to run before any tournament scene is loaded or the banner is shown. TournamentManager loads
// the progress and end scenes by name, so those strings must match its constants exactly.
void RegisterTournament() {
    engine::SceneRegistry::Register("TournamentIntroduction", BuildIntroduction);
    engine::SceneRegistry::Register("TournamentDifficulty", BuildDifficulty);
    engine::SceneRegistry::Register("TournamentProgress", BuildProgress);
    engine::SceneRegistry::Register("TournamentEnd", BuildEnd);
    engine::Templates::Register(LiteGameOver::kTemplatePath, BuildLiteGameOver);
    // This pointer is the only way into ShowBanner from outside, as the function is local to this
    // file. It closes the loop: the game shows the banner, and the banner's callback reports to
    // EndTournamentGame.
    GameManager::showTournamentBanner = ShowBanner;
}

}  // namespace MultiplayerGames
