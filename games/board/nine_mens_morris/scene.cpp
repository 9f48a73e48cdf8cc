/*
 * Builds the whole scene in code and registers the builder under the scene's name. The builder
 * sets up the camera, the turn banners, the table and board, the waiting stones, and then the
 * components that run the game, handing each the references it needs. Heights share one
 * convention: the top of the board is y = 0, lines and marks rise from it, and the table lies one
 * board thickness below. Sizes, colours and draw orders come from SceneValues.
 */
#include "games/board/nine_mens_morris/scene.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "games/board/nine_mens_morris/AIBehaviour.h"
#include "games/board/nine_mens_morris/Board.h"
#include "games/board/nine_mens_morris/GameManagerNineMen.h"
#include "games/board/nine_mens_morris/GameOverUI.h"
#include "games/board/nine_mens_morris/SceneValues.h"
#include "games/board/nine_mens_morris/Stone.h"
#include "games/board/nine_mens_morris/TurnHint.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/UiBuild.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::NineMensMorris {

namespace {

using engine::Vector3;
namespace SV = SceneValues;

// Runs at registration and again at the start of each build, so the names stand before the slab
// and the table are put on these layers.
void NameLayers() {
    engine::LayerMask::SetLayerName(SV::kBoardLayer, SV::kBoardLayerName);
    engine::LayerMask::SetLayerName(SV::kTableLayer, SV::kTableLayerName);
}

// A lit primitive of one colour, scaled to `size`, drawn at `order`.
engine::GameObject* Shape(engine::PrimitiveType type, const std::string& name, engine::Transform* parent, Vector3 at,
                          Vector3 size, engine::Color color, int order) {
    // Position and scale are local to `parent`. The table passes no parent, and its values are
    // then world values.
    engine::GameObject* go = engine::CreatePrimitive(type, parent);
    go->SetName(name);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalScale(size);
    auto* r = go->GetComponent<engine::MeshRenderer>();
    r->sharedMaterial = engine::Material::Create(color, true, name);
    r->sortingOrder = order;
    return go;
}

// A flat box whose collider is the one the drop ray hits.
engine::GameObject* Slab(const std::string& name, engine::Transform* parent, Vector3 at, Vector3 size, engine::Color color,
                         int order, int layer) {
    // The collider sits on the scaled cube itself and is given no size of its own, unlike those of
    // the stones and the table.
    engine::GameObject* go = Shape(engine::PrimitiveType::Cube, name, parent, at, size, color, order);
    go->SetLayer(layer);
    go->AddComponent<engine::BoxCollider>();
    return go;
}

// Works for lines along x or z only, since the box spans the difference on both axes. From x = -3
// to x = 3 at one z it is 6 + w long and w wide; the extra half width at each end fills the corner
// where two lines meet. Raised by half its height, it lies on the board's top.
void Line(engine::Transform* board, Vector3 from, Vector3 to) {
    const Vector3 mid = (from + to) * 0.5f;
    const float w = SV::kLineWidth;
    const Vector3 size{std::fabs(to.x - from.x) + w, SV::kLineHeight, std::fabs(to.z - from.z) + w};
    Shape(engine::PrimitiveType::Cube, "Line", board, {mid.x, SV::kLineHeight / 2, mid.z}, size, SV::kLineColor,
          SV::kLineOrder);
}

// The three squares with their joining lines and a mark on every point.
void DrawBoard(engine::Transform* board) {
    for (int ring = 0; ring < 3; ++ring) {
        const auto p = Board::RingPositions(SV::kRingCorners[ring]);
        // Joins corner to corner past the middle between them; at k = 6 the remainder leads back
        // to point 0 and closes the square.
        for (int k = 0; k < 8; k += 2) Line(board, p[static_cast<size_t>(k)], p[static_cast<size_t>((k + 2) % 8)]);
        // The cylinder is two units high, so this scale makes a mark twice as high as a line.
        // Centred at one line height, it starts on the board and ends one line height above the
        // lines.
        for (const Vector3& at : p)
            Shape(engine::PrimitiveType::Cylinder, "Point", board, {at.x, SV::kLineHeight, at.z},
                  {SV::kPointMarkDiameter, SV::kLineHeight, SV::kPointMarkDiameter}, SV::kLineColor, SV::kMarkOrder);
    }
    const auto outer = Board::RingPositions(SV::kRingCorners[0]);
    const auto inner = Board::RingPositions(SV::kRingCorners[2]);
    // The odd places are the middles of the sides. One line from the outer to the inner ring also
    // crosses the middle ring, so four lines draw all the joins, such as 1-9-17.
    for (int k = 1; k < 8; k += 2) Line(board, outer[static_cast<size_t>(k)], inner[static_cast<size_t>(k)]);
}

// Builds a stone whose origin is at the centre of its underside: collider, body and border are
// each raised by half their height. Setting the stone's position to a surface therefore rests it
// there. The root keeps its scale of one and only the visible children are scaled, so the
// collider's size is given in full units.
void AddStone(const std::string& name, int owner, Vector3 at, engine::Color color) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* collider = go->AddComponent<engine::BoxCollider>();
    collider->SetSize({SV::kStoneDiameter, SV::kStoneHeight, SV::kStoneDiameter});
    collider->SetCenter({0, SV::kStoneHeight / 2, 0});
    // the cylinder is two units high: half the height as its scale
    Shape(engine::PrimitiveType::Cylinder, "Body", go->transform(), {0, SV::kStoneHeight / 2, 0},
          {SV::kStoneDiameter, SV::kStoneHeight / 2, SV::kStoneDiameter}, color, SV::kStoneOrder);
    engine::GameObject* border =
        Shape(engine::PrimitiveType::Cylinder, "Border", go->transform(), {0, SV::kBorderHeight / 2, 0},
              {SV::kBorderDiameter, SV::kBorderHeight / 2, SV::kBorderDiameter}, SV::kBorderColor, SV::kBorderOrder);
    // Hidden from the start; the stone keeps the reference below, through which the border can be
    // shown.
    border->SetActive(false);
    auto* stone = go->AddComponent<Stone>();
    // The same numbering as in Game::Board, 1 or 2, and not the zero-based index of the stone
    // counts.
    stone->owner = owner;
    stone->border = border;
}

engine::AudioSource* Sound(const std::string& name, const std::string& clip) {
    engine::GameObject* go = engine::GameObject::Create(name);
    auto* source = go->AddComponent<engine::AudioSource>();
    source->SetClip(engine::AudioClip::Load(clip));
    return source;
}

// Makes the panel and its text, then a separate object that holds the GameOverUI component and
// refers to both.
void AddGameOverUI(engine::Transform* canvas) {
    engine::GameObject* panel = engine::GameObject::CreateWith<engine::RectTransform>("GameOverPanel", canvas);
    auto* rt = static_cast<engine::RectTransform*>(panel->transform());
    // With both anchors at the centre, the size delta is the panel's actual size and the position
    // is an offset from the middle of the canvas.
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetSizeDelta(SV::kResultPanelSize);
    rt->SetAnchoredPosition({0, SV::kResultPanelY});
    engine::ShapeSpec plate;
    plate.kind = engine::ShapeKind::RoundedRectangle;
    plate.color = SV::kResultPanelColor;
    // The plate is drawn in the panel's own proportions, so its round corners are not stretched: a
    // panel of 600 x 200 would give an aspect of 3 and 200 pixels.
    plate.aspect = SV::kResultPanelSize.x / SV::kResultPanelSize.y;
    plate.pixels = static_cast<int>(SV::kResultPanelSize.y);
    auto* image = panel->AddComponent<engine::Image>();
    image->sprite = engine::Sprites::Shape(plate, "NineMensMorris/ResultPanel");
    // Neither the plate nor the text takes pointer events, so the panel does not block taps meant
    // for what lies beneath it.
    image->raycastTarget = false;

    engine::GameObject* label = engine::GameObject::CreateWith<engine::RectTransform>("Text", panel->transform());
    auto* lrt = static_cast<engine::RectTransform*>(label->transform());
    // Anchors on opposite corners with a zero size delta make the label fill the panel, whatever
    // the panel's size.
    lrt->SetAnchors({0, 0}, {1, 1});
    lrt->SetSizeDelta({0, 0});
    auto* text = label->AddComponent<engine::Text>();
    text->fontSize = SV::kResultFont;
    text->color = engine::Color::white();
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    text->supportRichText = false;
    text->raycastTarget = false;
    // Only the panel is switched off. The component goes on the holder made next, which stays
    // active while the panel is hidden.
    panel->SetActive(false);

    engine::GameObject* holder = engine::GameObject::Create("GameOverUI");
    auto* ui = holder->AddComponent<GameOverUI>();
    ui->canvasGameobject = panel;
    ui->winLooseText = text;
}

void BuildNineMensMorrisScene(engine::Scene&) {
    NameLayers();

    // The camera sits on a circle around the board's centre and is pitched by the same angle, so
    // its view passes through the origin. At 90 degrees it would be straight above; at 60 it is
    // 0.87 of the distance up and half of it back. The sine and cosine need radians, while the
    // rotation takes degrees.
    const float tilt = SV::kCameraTilt * engine::Mathf::Deg2Rad;
    // looking at the board's centre from above, leaning back towards player 1's edge
    engine::Camera* cam = SceneKit::MainCamera3D({.background = GameManagerNineMen::HexToColor(GameManagerNineMen::kPlayerOneColorHex),
                                                  .position = {0, SV::kCameraDistance * std::sin(tilt), -SV::kCameraDistance * std::cos(tilt)},
                                                  .rotation = {SV::kCameraTilt, 0, 0},
                                                  .fieldOfView = SV::kCameraFieldOfView});

    // the hub's turn banners: player 1's at the bottom, player 2's at the top
    engine::GameObject* canvas = SceneKit::GameCanvas({.nextGameY = 900, .nextGameScale = 0.45f});
    // Has to come before the loop below, which finds the banners by their path under the canvas.
    WidgetScene::AddPlayersTurn(canvas->transform());
    for (const auto& [name, y] : {std::pair{"PlayersTurn/player1Turn", -SV::kTurnBannerY}, std::pair{"PlayersTurn/player2Turn", SV::kTurnBannerY}}) {
        auto* banner = dynamic_cast<engine::RectTransform*>(canvas->transform()->Find(name));
        // A path that is not found, or that is no RectTransform, leaves that banner where it was.
        if (!banner) continue;
        banner->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        banner->SetAnchoredPosition({0, y});
    }

    // the table is a flat top (the plane primitive is 10 x 10) over a box collider of its depth
    const float tableTop = -SV::kBoardThickness;
    engine::GameObject* table = Shape(engine::PrimitiveType::Plane, "Table", nullptr, {0, tableTop, 0},
                                      {SV::kTableSize.x / 10, 1, SV::kTableSize.z / 10}, SV::kTableColor, SV::kTableOrder);
    table->SetLayer(SV::kTableLayer);
    auto* tableCollider = table->AddComponent<engine::BoxCollider>();
    // The size is in the table's local units and is multiplied by its scale. For a table 20 wide
    // the scale is 2, and 10 * 2 gives 20 again; the y scale is 1, so the depth is used as it is.
    // The centre half a depth down puts the top of the box level with the plane.
    tableCollider->SetSize({10, SV::kTableSize.y, 10});
    tableCollider->SetCenter({0, -SV::kTableSize.y / 2, 0});

    engine::GameObject* boardGo = engine::GameObject::Create("Board");
    const float side = 2 * SV::kBoardHalfSize;
    Slab("BoardSlab", boardGo->transform(), {0, -SV::kBoardThickness / 2, 0}, {side, SV::kBoardThickness, side},
         SV::kBoardColor, SV::kBoardOrder, SV::kBoardLayer);
    // The markers are made before the Board component is added, so they already exist by then.
    // Each stands on the same ring corner from which DrawBoard works out its eight points.
    for (int ring = 0; ring < 3; ++ring) {
        engine::GameObject* marker = engine::GameObject::Create(Board::kRingMarkerNames[ring]);
        marker->transform()->SetPosition(SV::kRingCorners[ring]);
    }
    DrawBoard(boardGo->transform());
    auto* board = boardGo->AddComponent<Board>();

    // nine stones a side wait on the table: player 1 at the bottom, player 2 (the computer's
    // "StoneBlack" stones) at the top
    for (int i = 0; i < Game::kStonesPerPlayer; ++i) {
        // Centres the row on x = 0: with nine stones, i = 0 gives -4 spacings, i = 4 gives 0 and i
        // = 8 gives 4.
        const float x = (static_cast<float>(i) - (Game::kStonesPerPlayer - 1) / 2.f) * SV::kHandSpacing;
        AddStone("StoneWhite" + std::to_string(i + 1), 1, {x, tableTop, -SV::kHandRowZ}, SV::kWhiteStoneColor);
    }
    for (int i = 0; i < Game::kStonesPerPlayer; ++i) {
        const float x = (static_cast<float>(i) - (Game::kStonesPerPlayer - 1) / 2.f) * SV::kHandSpacing;
        // The same x positions as the first row, mirrored across the board by the sign of z.
        AddStone("StoneBlack" + std::to_string(i + 1), 2, {x, tableTop, SV::kHandRowZ}, SV::kBlackStoneColor);
    }

    engine::GameObject* managerGo = engine::GameObject::Create("GameManager");
    // The camera and the sounds are assigned after AddComponent returns, so the manager does not
    // have them while it is being added.
    auto* manager = managerGo->AddComponent<GameManagerNineMen>();
    manager->camera = cam;
    manager->move = Sound("MoveSound", SV::kMoveSoundPath);
    manager->eat = Sound("EatSound", SV::kEatSoundPath);

    engine::GameObject* aiGo = engine::GameObject::Create("AI");
    // Added in both modes; nothing here depends on levelMode.
    auto* ai = aiGo->AddComponent<AIBehaviour>();
    ai->player = SV::kComputerPlayer;
    ai->board = board;

    // whose turn and what to tap, for the whole game: at the bottom, and with two people also
    // at the top facing the second
    engine::GameObject* hintGo = engine::GameObject::Create("TurnHint");
    auto* hint = hintGo->AddComponent<TurnHint>();
    for (bool top : {false, true}) {
        // Against the computer hint->top stays null, which TurnHint checks for before it chooses
        // or updates a label.
        if (top && GameManager::levelMode == LevelMode::VS_COMPUTER) break;
        engine::RectTransform* rt = UiBuild::Child(top ? "TurnHintTop" : "TurnHintBottom", canvas->transform(), {0.5f, 0.5f},
                                                   SV::kHintSize, {0, top ? SV::kHintY : -SV::kHintY});
        if (top) WidgetScene::FaceTopSeat(rt);
        // The text starts empty and is filled by TurnHint::LateUpdate.
        engine::Text* label = UiBuild::AddText(rt, "", SV::kHintFont, SV::kHintColor);
        // Long advice breaks into further lines within the hint's width instead of running past
        // it.
        label->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
        (top ? hint->top : hint->bottom) = label;
    }

    // the result panel speaks to the one person playing the computer
    if (GameManager::levelMode == LevelMode::VS_COMPUTER) AddGameOverUI(canvas->transform());
}

}  // namespace

// Only hands over the builder function; no object is made until the builder is called.
void RegisterNineMensMorris() {
    NameLayers();
    engine::SceneRegistry::Register(SV::kSceneName, BuildNineMensMorrisScene);
}

}  // namespace MultiplayerGames::NineMensMorris
