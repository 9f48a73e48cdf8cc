/*
 * Builds the Chinese chess scene from code: camera, turn display, table, board drawing and the
 * piece templates. `RegisterChineseChess` stores a builder for each piece and one for the scene,
 * so nothing is drawn at that point. When the scene is built, it draws the board around the
 * origin, adds the `Board` component and hands it the table's renderer and the templates.
 * `TemplatePath` makes the names for both registering and fetching, and `kGlyphs` decides which
 * kinds exist as templates, so the two sides stay in step as long as registration comes first.
 */
#include "games/chess/chinese/scene.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/effects/TextMesh.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "games/chess/chinese/Board.h"
#include "games/chess/chinese/SceneValues.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::ChineseChess {

namespace {

// The traditional characters: red's set and black's set (played here by blue).
struct Glyphs {
    Kind kind;
    const char* red;
    const char* blue;
};
// One row for each kind except None. `RegisterChineseChess` loops over this table too, so a kind
// left out here would have no template as well as no character.
constexpr Glyphs kGlyphs[] = {{Kind::Chariot, "俥", "車"},  {Kind::Horse, "傌", "馬"},   {Kind::Elephant, "相", "象"},
                              {Kind::Advisor, "仕", "士"},  {Kind::General, "帥", "將"}, {Kind::Cannon, "炮", "砲"},
                              {Kind::Soldier, "兵", "卒"}};

// A plain square one unit wide, tinted.
engine::SpriteRenderer* AddSquare(engine::GameObject* go, engine::Color color, int order) {
    auto* sr = SceneKit::AddSprite(go, engine::Sprites::White(), order);
    sr->color = color;
    return sr;
}

engine::TextMesh* AddText(engine::GameObject* go, const std::string& text, float height, engine::Color color, int order) {
    auto* t = go->AddComponent<engine::TextMesh>();
    t->text = text;
    t->fontSize = SceneValues::kGlyphFontSize;
    // Dividing by the font size keeps the height in board units apart from the sharpness: for 0.56
    // at 96 pixels this gives about 0.058, and 96 * 0.058 / 10 leads back to 0.56. Changing the
    // font size alone does not resize the text.
    t->characterSize = height * 10 / SceneValues::kGlyphFontSize;
    t->anchor = engine::TextAnchor::MiddleCenter;
    t->alignment = engine::TextAlignment::Center;
    t->color = color;
    // The text is shown as written, with no markup read from it.
    t->richText = false;
    t->sortingOrder = order;
    return t;
}

// A piece: disc in the seat's colour, a light ring, the character; red's face the top player.
engine::GameObject* BuildPiece(Kind kind, bool red) {
    // A kind missing from the table keeps the first row's character, so the pointer is never null.
    const Glyphs* g = &kGlyphs[0];
    for (const Glyphs& each : kGlyphs)
        if (each.kind == kind) g = &each;
    const std::string name = std::string(NameOf(kind)) + (red ? "Red" : "Blue");
    engine::GameObject* go = engine::GameObject::Create(name);
    SceneKit::AddSprite(go,
                        SceneKit::WorldShape(engine::ShapeKind::Circle,
                                             red ? SceneValues::kRedPieceColor : SceneValues::kBluePieceColor,
                                             SceneValues::kPieceDiameter, red ? "ChineseChess/RedDisc" : "ChineseChess/BlueDisc"),
                        SceneValues::kPieceOrder);
    // The ring, the inner disc and the glyph are children of the disc, so they move with the
    // piece.
    engine::GameObject* ring = engine::GameObject::Create("Ring", go->transform());
    SceneKit::AddSprite(ring,
                        SceneKit::WorldShape(engine::ShapeKind::Circle, SceneValues::kPieceRingColor, SceneValues::kRingDiameter,
                                             "ChineseChess/Ring"),
                        SceneValues::kPieceOrder + 1);
    // A second, smaller disc in the seat's colour covers the middle of the ring. With diameters
    // 0.76 and 0.68 a light band 0.04 wide is left, and the orders 3 to 6 keep the four layers
    // from hiding one another.
    engine::GameObject* inner = engine::GameObject::Create("Inner", go->transform());
    SceneKit::AddSprite(inner,
                        SceneKit::WorldShape(engine::ShapeKind::Circle,
                                             red ? SceneValues::kRedPieceColor : SceneValues::kBluePieceColor,
                                             SceneValues::kRingDiameter - 0.08f,
                                             red ? "ChineseChess/RedInner" : "ChineseChess/BlueInner"),
                        SceneValues::kPieceOrder + 2);
    engine::GameObject* glyph = engine::GameObject::Create("Glyph", go->transform());
    AddText(glyph, red ? g->red : g->blue, SceneValues::kGlyphHeight, SceneValues::kGlyphColor, SceneValues::kPieceOrder + 3);
    if (red) glyph->transform()->SetLocalEulerAngles({0, 0, 180});
    return go;
}

// Draws a straight line as a stretched square: placed at the midpoint of the two ends, turned to
// their direction and scaled to their distance. Depth does not count towards the length.
void Line(engine::Transform* board, engine::Vector3 a, engine::Vector3 b, float width) {
    engine::GameObject* go = engine::GameObject::Create("Line", board);
    const engine::Vector3 d = b - a;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    go->transform()->SetLocalPosition((a + b) * 0.5f);
    go->transform()->SetLocalEulerAngles({0, 0, std::atan2(d.y, d.x) * 180 / 3.14159265f});
    // The extra width lets each end reach half a width beyond its point, so the frame's corners
    // close without a notch: an edge 8 long and 0.1 wide is drawn 8.1 long.
    go->transform()->SetLocalScale({length + width, width, 1});
    AddSquare(go, SceneValues::kLineColor, SceneValues::kLineOrder);
}

// Board cell to local position, with the board's centre at the origin. Row 0 is at the bottom:
// P(0, 0) is (-4, -4.5) and P(9, 8) is (4, 4.5), which puts blue's side below and red's above.
engine::Vector3 P(int row, int column) { return {static_cast<float>(column) - 4, static_cast<float>(row) - 4.5f, 0}; }

void DrawBoard(engine::Transform* board) {
    engine::GameObject* wood = engine::GameObject::Create("Wood", board);
    // The lines span 8 by 9 units; with the margin on both sides the wood measures 9.2 by 10.2.
    wood->transform()->SetLocalScale({8 + 2 * SceneValues::kBoardMargin, 9 + 2 * SceneValues::kBoardMargin, 1});
    AddSquare(wood, SceneValues::kBoardColor, SceneValues::kBoardOrder);
    for (int row = 0; row < 10; ++row) Line(board, P(row, 0), P(row, 8),
                                            row == 0 || row == 9 ? SceneValues::kFrameWidth : SceneValues::kLineWidth);
    for (int column = 0; column < 9; ++column) {
        if (column == 0 || column == 8) {
            Line(board, P(0, column), P(9, column), SceneValues::kFrameWidth);
            continue;
        }
        // the river cuts the inner files
        Line(board, P(0, column), P(4, column), SceneValues::kLineWidth);
        Line(board, P(5, column), P(9, column), SceneValues::kLineWidth);
    }
    // The diagonals of the two palaces, over rows 0 to 2 and 7 to 9 and columns 3 to 5, the same
    // cells that `InPalace` accepts.
    for (int base : {0, 7}) {
        Line(board, P(base, 3), P(base + 2, 5), SceneValues::kLineWidth);
        Line(board, P(base, 5), P(base + 2, 3), SceneValues::kLineWidth);
    }
    engine::GameObject* blue = engine::GameObject::Create("RiverBlue", board);
    // Height 0 lies midway between rows 4 and 5, in the gap left by the cut files, so the words
    // can share the lines' draw order without crossing one.
    blue->transform()->SetLocalPosition({-2, 0, 0});
    AddText(blue, SceneValues::kRiverBlue, SceneValues::kRiverTextHeight, SceneValues::kRiverTextColor, SceneValues::kLineOrder);
    engine::GameObject* red = engine::GameObject::Create("RiverRed", board);
    red->transform()->SetLocalPosition({2, 0, 0});
    // Turned to be upright for the player at the top, like the characters on red's pieces.
    red->transform()->SetLocalEulerAngles({0, 0, 180});
    AddText(red, SceneValues::kRiverRed, SceneValues::kRiverTextHeight, SceneValues::kRiverTextColor, SceneValues::kLineOrder);
}

std::string TemplatePath(Kind kind, bool red) {
    return std::string(SceneValues::kTemplateFolder) + NameOf(kind) + (red ? "Red" : "Blue");
}

void BuildChineseChessScene(engine::Scene&) {
    // Camera and table both start in blue's tint because blue has the first move.
    SceneKit::MainCamera2D({.background = Board::kBlueTint,
                            .orthographicSize = SceneValues::kCameraOrthographicSize,
                            .position = SceneValues::kCameraPosition,
                            .farClipPlane = SceneValues::kCameraFarClip});

    engine::GameObject* canvas = SceneKit::GameCanvas({.nextGameY = 820});
    WidgetScene::AddPlayersTurn(canvas->transform());

    engine::GameObject* table = engine::GameObject::Create("Background");
    table->transform()->SetLocalScale({SceneValues::kBackgroundSize, SceneValues::kBackgroundSize, 1});
    auto* background = AddSquare(table, Board::kBlueTint, SceneValues::kBackgroundOrder);

    engine::GameObject* boardGo = engine::GameObject::Create("Board");
    DrawBoard(boardGo->transform());
    // Empty markers on two opposite corner points, equal to P(9, 0) and P(0, 8). They have to
    // agree with `P`, or the drawn lines and the marked corners would drift apart.
    engine::GameObject::Create("TopLeft", boardGo->transform())->transform()->SetLocalPosition(SceneValues::kTopLeft);
    engine::GameObject::Create("BottomRight", boardGo->transform())->transform()->SetLocalPosition(SceneValues::kBottomRight);

    auto* board = boardGo->AddComponent<Board>();
    // The table's renderer is handed over so that its tint can follow the side to move.
    board->background = background;
    // Fetches by the path used at registration; for the red general that is
    // "ChineseChess/generalRed".
    auto get = [](Kind k, bool red) { return engine::Templates::Get(TemplatePath(k, red)); };
    board->chariotRed = get(Kind::Chariot, true);
    board->horseRed = get(Kind::Horse, true);
    board->elephantRed = get(Kind::Elephant, true);
    board->advisorRed = get(Kind::Advisor, true);
    board->generalRed = get(Kind::General, true);
    board->cannonRed = get(Kind::Cannon, true);
    board->soldierRed = get(Kind::Soldier, true);
    board->chariotBlue = get(Kind::Chariot, false);
    board->horseBlue = get(Kind::Horse, false);
    board->elephantBlue = get(Kind::Elephant, false);
    board->advisorBlue = get(Kind::Advisor, false);
    board->generalBlue = get(Kind::General, false);
    board->cannonBlue = get(Kind::Cannon, false);
    board->soldierBlue = get(Kind::Soldier, false);
}

}  // namespace

void RegisterChineseChess() {
    // Seven kinds in two colours give fourteen templates. The kind and colour are captured by
    // value because the builder may run after the loop variables are gone.
    for (const Glyphs& g : kGlyphs)
        for (bool red : {true, false}) engine::Templates::Register(TemplatePath(g.kind, red),
                                                                   [k = g.kind, red] { return BuildPiece(k, red); });
    engine::SceneRegistry::Register(SceneValues::kSceneName, BuildChineseChessScene);
}

}  // namespace MultiplayerGames::ChineseChess
