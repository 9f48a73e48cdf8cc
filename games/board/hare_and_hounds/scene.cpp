/*
 * Builds the scene in code and registers the builder under the scene's name. BuildScene lays out
 * the board plate and its lines, then the controller, then eleven tappable points that are linked
 * to the controller and to each other. After that it fills the controller's sprites, camera,
 * labels and sounds, and finally adds the hidden side-choice panel. Positions and lines both
 * derive from the rules' layer function and neighbour table, so the drawn board matches the legal
 * moves. Creation order matters, since later objects draw above earlier ones and the points need
 * the controller to exist.
 */
#include "games/board/hare_and_hounds/scene.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/board/hare_and_hounds/HareHoundsController.h"
#include "games/board/hare_and_hounds/PosHareHound.h"
#include "games/board/hare_and_hounds/SceneValues.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::HareAndHounds {

namespace {

using engine::Color;
using engine::Vector2;
namespace V = SceneValues;

// The hare is a star, a hound a six-sided token: told apart from either end of the table.
engine::SpritePtr Piece(bool hare, bool blue, bool selected) {
    const std::string name = std::string(hare ? "Rabbit" : "Hound") + (blue ? " Blue" : " Red") + (selected ? " Selected" : "");
    const Color fill = blue ? (selected ? V::kBlueSelected : V::kBlue) : (selected ? V::kRedSelected : V::kRed);
    const Color edge = selected ? V::kSelectedEdge : V::kPieceEdge;
    return SceneKit::Shape(hare ? engine::ShapeKind::Star : engine::ShapeKind::Polygon, fill, edge, {V::kPointSize, V::kPointSize},
                           name, "", hare ? 5 : 6);
}

// Maps a point index to its place relative to the board's centre, with y growing upwards. Point 1
// is layer 1, row 0, which gives (-195, 200); point 9 is layer 3, row 2, which gives (195, -200).
// The end points 0 and 10 are alone in their columns and take the middle row directly, because the
// remainder formula would not give row 1 for them.
Vector2 PointPosition(int index) {
    const int layer = GetLayerFromIndex(index);
    const int row = layer == 0 || layer == 4 ? 1 : (index - 1) % 3;
    return {(layer - 2) * V::kColumnSpacing, (1 - row) * V::kRowSpacing};
}

// Makes one seat's move counter, anchored to the middle of the top or bottom edge. The inset is
// negative at the top and positive at the bottom, so both labels move inwards from their edge. The
// top one is turned to face the player sitting there.
engine::Text* TurnLabel(engine::Transform* canvas, const std::string& name, bool top) {
    engine::RectTransform* rt = SceneKit::Rect(name, canvas, V::kTurnLabelSize, {0, top ? -V::kTurnLabelInset : V::kBottomTurnLabelInset},
                                        {0.5f, top ? 1.f : 0.f});
    if (top) WidgetScene::FaceTopSeat(rt);
    return SceneKit::AddText(rt, HareHoundsController::kTurnPrefix + std::string("0"), V::kTurnLabelFont, V::kTurnLabelColor);
}

void BuildScene(engine::Scene&) {
    // The same colour as the controller's kPlayerOneColorHex, 6DB6F0, written as separate
    // channels; change the two together.
    engine::Camera* cam = SceneKit::MainCamera2D({.background = Color(0x6D / 255.f, 0xB6 / 255.f, 0xF0 / 255.f, 1)});

    engine::GameObject* canvas = SceneKit::GameCanvas({.nextGameY = -520});
    engine::Transform* root = canvas->transform();

    // the board first, so the turn banners and the panel draw above it
    engine::RectTransform* board = SceneKit::Rect("Board", root, V::kBoardSize, V::kBoardPosition);
    SceneKit::AddImage(board, SceneKit::Shape(engine::ShapeKind::RoundedRectangle, V::kBoardColor, V::kBoardEdge, V::kBoardSize, "HareAndHounds/Board"));
    const MovableList& lines = ClassicMovableList();
    for (int a = 0; a < kPoints; ++a) {
        for (int b : lines[static_cast<size_t>(a)]) {
            // The table names each line from both ends, so skipping the lower neighbour draws it
            // once: 1-5 is drawn at a = 1 and skipped at a = 5.
            if (b < a) continue;
            const Vector2 pa = PointPosition(a), pb = PointPosition(b);
            const Vector2 d{pb.x - pa.x, pb.y - pa.y};
            const float length = std::sqrt(d.x * d.x + d.y * d.y);
            // A line is a thin bar centred on the midpoint, as long as the gap between its points,
            // then rotated into place. For 1-5 the offset is (195, -200), so the bar is about 279
            // long, centred on (-97.5, 100) and turned about -45.7 degrees; the factor on the
            // angle converts radians to degrees.
            engine::RectTransform* bar = SceneKit::Rect("Line " + std::to_string(a) + "-" + std::to_string(b), board,
                                                 {length, V::kLineWidth}, {(pa.x + pb.x) / 2, (pa.y + pb.y) / 2});
            bar->SetLocalRotation(engine::Quaternion::Euler(0, 0, std::atan2(d.y, d.x) * 57.2957795f));
            SceneKit::AddImage(bar, nullptr, V::kLineColor);
        }
    }

    engine::GameObject* controllerGo = engine::GameObject::Create("HareHoundsController", root);
    auto* controller = controllerGo->AddComponent<HareHoundsController>();
    for (int i = 0; i < kPoints; ++i) {
        engine::RectTransform* pointRt = SceneKit::Rect("Point " + std::to_string(i), board, {V::kPointSize, V::kPointSize}, PointPosition(i));
        engine::RectTransform* dot = SceneKit::Rect("Dot", pointRt, {V::kPointSize * V::kPointDotShare, V::kPointSize * V::kPointDotShare}, {0, 0});
        SceneKit::AddImage(dot, SceneKit::Shape(engine::ShapeKind::Circle, V::kPointColor, Color::clear(), {64, 64}, "HareAndHounds/Dot"));
        // the whole point takes the tap, not only the dot
        auto* hit = SceneKit::AddImage(pointRt, nullptr, Color::clear(), true);
        auto* button = pointRt->gameObject()->AddComponent<engine::Button>();
        button->targetGraphic = hit;
        button->transition = engine::Selectable::Transition::None;
        // Fills the whole point and comes after the dot, so a shown piece covers it. It has no
        // sprite yet and stays disabled until one is to be shown.
        auto* piece = SceneKit::AddImage(SceneKit::Stretch("Piece", pointRt), nullptr);
        piece->SetEnabled(false);
        auto* pos = pointRt->gameObject()->AddComponent<PosHareHound>();
        pos->img = piece;
        pos->controller = controller;
        // Appended in index order, so that position i in posVisualizer is point i; the neighbour
        // links below depend on this.
        controller->posVisualizer.emplace_back(pos);
    }
    // Needs its own pass, because a point's neighbours may have higher indices: point 0 joins 1, 2
    // and 3, which do not exist while point 0 is being made.
    for (int i = 0; i < kPoints; ++i)
        for (int j : lines[static_cast<size_t>(i)]) controller->posVisualizer[static_cast<size_t>(i)]->listPos.push_back(controller->posVisualizer[static_cast<size_t>(j)]);
    for (int type = 0; type < 2; ++type) {
        // type 0: the first player (blue) has the hounds; type 1: the hare
        const bool blueHare = type == 1;
        for (int state = 0; state < 2; ++state) {
            // The middle index is 0 for the hare and 1 for a hound, and the two always get
            // opposite colours. Type 0 gives a red hare and blue hounds, type 1 a blue hare and
            // red hounds.
            controller->characterStates[static_cast<size_t>(type)][0][static_cast<size_t>(state)] = Piece(true, blueHare, state == 1);
            controller->characterStates[static_cast<size_t>(type)][1][static_cast<size_t>(state)] = Piece(false, !blueHare, state == 1);
        }
    }
    controller->camera = cam;
    // turnCountTxt is the bottom seat's counter and turnCountTxt1 the top seat's.
    controller->turnCountTxt = TurnLabel(root, "turnCountTxt", false);
    controller->turnCountTxt1 = TurnLabel(root, "turnCountTxt1", true);
    controller->move = engine::CreateAudioSource("move", controllerGo->transform(), V::kMoveSoundPath);
    controller->hareWin = engine::CreateAudioSource("hareWin", controllerGo->transform(), V::kHareWinSoundPath);
    controller->houndsWin = engine::CreateAudioSource("houndsWin", controllerGo->transform(), V::kHoundsWinSoundPath);

    WidgetScene::AddPlayersTurn(root);

    // the side-choice panel, for the first player; shown when the count-down ends
    engine::RectTransform* panel = SceneKit::Rect("tabSelect", root, V::kPanelSize, {0, 0});
    auto* panelImage = SceneKit::AddImage(panel, SceneKit::Shape(engine::ShapeKind::RoundedRectangle, V::kPanelColor, Color::clear(), V::kPanelSize, "HareAndHounds/Panel"),
                                Color::white(), true);
    panel->gameObject()->AddComponent<engine::CanvasGroup>();
    SceneKit::AddText(SceneKit::Rect("Title", panel, {V::kPanelSize.x, 100}, {0, V::kPanelTitleY}), "BLUE, CHOOSE YOUR SIDE", V::kPanelFont, Color::white());
    const char* tabNames[2] = {"HOUNDS", "HARE"};
    for (int id = 0; id < 2; ++id) {
        // The id is both the position and the choice sent to OnClickTab, so the order of tabNames
        // must keep hounds at 0 and the hare at 1. The tabs span -360 to -20 and 20 to 360,
        // leaving a gap of 40 between them.
        engine::RectTransform* tab = SceneKit::Rect(tabNames[id], panel, V::kTabSize, {id == 0 ? -V::kTabOffset : V::kTabOffset, V::kTabsY});
        auto* image = SceneKit::AddImage(tab, SceneKit::Shape(engine::ShapeKind::RoundedRectangle, V::kBlue, V::kSelectedEdge, V::kTabSize, "HareAndHounds/Tab"),
                               Color::white(), true);
        SceneKit::AddText(SceneKit::Stretch("Label", tab), tabNames[id], V::kTabFont, Color::white());
        auto* button = tab->gameObject()->AddComponent<engine::Button>();
        button->targetGraphic = image;
        engine::Ref<HareHoundsController> c(controller);
        // Captures id by value, so each button keeps its own number after the loop has moved on.
        button->onClick.AddListener([c, id] {
            if (c) c->OnClickTab(id);
        });
    }
    panel->gameObject()->SetActive(false);
    // The controller's field is an Image, so it holds the panel's background image and not the
    // panel object itself.
    controller->tabSelect = panelImage;
}

}  // namespace

// BuildScene is local to this file, so this registration is how the rest of the program reaches
// it.
void RegisterHareAndHounds() { engine::SceneRegistry::Register(SceneValues::kSceneName, BuildScene); }

}  // namespace MultiplayerGames::HareAndHounds
