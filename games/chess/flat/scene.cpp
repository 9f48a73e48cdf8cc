/*
 * Builds the flat chess scene in code and links its parts. RegisterFlatChess hands over the
 * builders for a cell, a piece and the whole scene. BuildChessScene creates the canvas from back
 * to front, then joins the components through their fields: the game manager holds the board and
 * the piece manager, the piece manager holds the clocks, and each theme holds the game manager.
 * Buttons reach the game through handles that they test on each press.
 */
#include "games/chess/flat/scene.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/chess/flat/BoardChess.h"
#include "games/chess/flat/Clocks.h"
#include "games/chess/flat/IA.h"
#include "games/chess/flat/PieceManager.h"
#include "games/chess/flat/SceneValues.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/UiBuild.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::FlatChess {

namespace {

using engine::Vector2;

// Labels are no raycast target, so a press goes to the image beneath them, which for a button is
// the one it reacts with.
engine::Text* AddText(engine::RectTransform* rt, const std::string& text, int size, engine::Color color) {
    auto* t = rt->gameObject()->AddComponent<engine::Text>();
    t->text = text;
    t->fontSize = size;
    t->color = color;
    t->alignment = engine::TextAnchor::MiddleCenter;
    t->raycastTarget = false;
    return t;
}

// A board square's picture: a flat tile the cell tints.
engine::SpritePtr CellPicture(const std::string& name, engine::Color color) {
    return SceneKit::Shape(engine::ShapeKind::Rectangle, color, engine::Color::clear(), {96, 96}, name);
}

// Template for one board square. Both anchors sit in the parent's lower left corner, so positions
// given to a cell count from there.
engine::GameObject* BuildCell() {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Cell");
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    rt->SetAnchors({0, 0}, {0, 0});
    SceneKit::AddImage(rt, CellPicture("Chess/LightCell", SceneValues::kLightCell), engine::Color::white(), true);
    auto* cell = go->AddComponent<Cell>();
    // The half-transparent green outline covers the whole cell and starts switched off; the Cell
    // keeps the image so that it can be shown later.
    cell->outlineImage = SceneKit::AddImage(SceneKit::Stretch("Outline", rt), nullptr, engine::Color(0, 1, 0, 0.5f));
    cell->outlineImage->gameObject()->SetActive(false);
    return go;
}

// Template for a piece, anchored at its parent's centre. The picture is a child without a sprite,
// and preserveAspect keeps the one set later from being distorted by the square it fills.
engine::GameObject* BuildPiece() {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Piece");
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    auto* picture = SceneKit::AddImage(SceneKit::Stretch("Picture", rt), nullptr, engine::Color::white(), true);
    picture->preserveAspect = true;
    return go;
}

// `pos` is measured from the parent's lower left corner, as the anchor is {0, 0}. The handler is
// moved into the listener, so the button owns what it captured.
void Button(engine::Transform* parent, const std::string& name, const std::string& label, Vector2 pos, float width,
            std::function<void()> onClick) {
    engine::RectTransform* rt = SceneKit::Rect(name, parent, {width, SceneValues::kButtonHeight}, pos, {0, 0});
    auto* image = SceneKit::AddImage(rt, nullptr, SceneValues::kButtonColor, true);
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = image;
    button->onClick.AddListener(std::move(onClick));
    AddText(SceneKit::Stretch("Text", rt), label, SceneValues::kButtonFont, SceneValues::kButtonText);
}

// Returns the text so that the caller can give it to the ClockManager; it is empty until something
// writes to it. The lower clock hangs on the lower left corner, the top one on the upper right,
// where the inset is negated so that it still points inwards.
engine::Text* Clock(engine::Transform* parent, const std::string& name, bool top) {
    const Vector2 anchor{top ? 1.f : 0.f, top ? 1.f : 0.f};
    const Vector2 pos = top ? -SceneValues::kTopClockInset : SceneValues::kClockInset;
    engine::RectTransform* rt = SceneKit::Rect(name, parent, SceneValues::kClockSize, pos, anchor);
    // Turning the plate by 180 degrees turns its text child too, so the top clock reads upright
    // from the opposite side of the screen.
    if (top) rt->SetLocalEulerAngles({0, 0, 180});
    SceneKit::AddImage(rt, nullptr, SceneValues::kClockPlate);
    return AddText(SceneKit::Stretch("Text", rt), "", SceneValues::kClockFont, engine::Color::black());
}

void BuildChessScene(engine::Scene&) {
    SceneKit::MainCamera2D({.background = PieceManager::HexToColor(PieceManager::kWhiteTurnHex), .fitReferenceWidth = false});

    engine::GameObject* canvasGo = UiBuild::ScreenCanvas("ChessCanvas", SceneValues::kCanvasOrder)->gameObject();
    WidgetScene::KeepReferenceWidth(canvasGo);
    engine::Transform* canvas = canvasGo->transform();

    // the first child is the backdrop the turn tints
    SceneKit::AddImage(SceneKit::Stretch("Backdrop", canvas), nullptr, PieceManager::HexToColor(PieceManager::kWhiteTurnHex));
    // The frame is wider than the board by kFrameWidth on each side and is made first, so the
    // board covers its middle and leaves only a border.
    const float frame = SceneValues::kBoardSize + 2 * SceneValues::kFrameWidth;
    SceneKit::AddImage(SceneKit::Rect("Frame", canvas, {frame, frame}), nullptr, SceneValues::kBoardFrame);
    engine::RectTransform* boardRt = SceneKit::Rect("Board", canvas, {SceneValues::kBoardSize, SceneValues::kBoardSize});
    auto* board = boardRt->gameObject()->AddComponent<BoardChess>();
    board->CellObject = engine::Templates::Get(SceneValues::kCellTemplatePath);
    board->whiteCellSprite = CellPicture("Chess/LightCell", SceneValues::kLightCell);
    board->blackCellSprite = CellPicture("Chess/DarkCell", SceneValues::kDarkCell);

    // Made after the board, so that it lies above it on the canvas.
    engine::RectTransform* managerRt = SceneKit::Stretch("PieceManager", canvas);
    auto* manager = managerRt->gameObject()->AddComponent<PieceManager>();
    manager->piecePrefab = engine::Templates::Get(SceneValues::kPieceTemplatePath);
    manager->stockfish = managerRt->gameObject()->AddComponent<IA>();

    auto* clocks = canvasGo->AddComponent<ClockManager>();
    clocks->displayWhite = Clock(canvas, "ClockWhite", false);
    clocks->displayBlack = Clock(canvas, "ClockBlack", true);
    manager->clockManager = clocks;

    auto* gm = canvasGo->AddComponent<GameManagerChess>();
    gm->board = board;
    gm->pieceManager = manager;
    canvasGo->AddComponent<MainMenuChess>();

    // The handlers may outlive the manager, so they capture this handle by value and test it
    // before each use.
    engine::Ref<GameManagerChess> game(gm);
    const float w = 230, row1 = SceneValues::kButtonRow1, row2 = SceneValues::kButtonRow2;
    Button(canvas, "PlayGame", "Two players", {430, row1}, w, [game] {
        // The mode call comes before Reload, so what it sets is already in place when the game
        // reloads.
        MainMenuChess::PlayGame();
        if (game) game->Reload();
    });
    Button(canvas, "PlayIA", "Computer", {680, row1}, w, [game] {
        MainMenuChess::PlayIA();
        if (game) game->Reload();
    });
    Button(canvas, "Restart", "Restart", {930, row1}, w, [game] {
        if (game) game->Reload();
    });
    Button(canvas, "Reverse", "Turn board", {150, row2}, w, [game] {
        if (game) game->Reverse();
    });
    // With buttons 230 wide and a step of 260, the gap is 30. Between "Turn board" at 150 and
    // "Home" at 930 there is room for two themes, at 410 and 670; a third would land on 930, so
    // adding one means moving the row.
    float x = 410;
    for (const auto& values : SceneValues::kThemes) {
        // Each theme is a component on its own empty object, filled from the table entry. Its
        // button captures only the theme's handle, not the entry.
        engine::GameObject* holder = engine::GameObject::Create(values.name, canvas);
        auto* theme = holder->AddComponent<Theme>();
        theme->whiteCell = values.whiteCell;
        theme->blackCell = values.blackCell;
        theme->whitePiece = values.whitePiece;
        theme->blackPiece = values.blackPiece;
        theme->textureSprite = CellPicture("Chess/ThemeCell", engine::Color::white());
        theme->gm = gm;
        theme->spriteFolder = values.spriteFolder;
        engine::Ref<Theme> t(theme);
        Button(canvas, std::string(values.name) + "Button", values.label, {x, row2}, w, [t] {
            if (t) t->ChangeTheme();
        });
        x += 260;
    }
    Button(canvas, "Home", "Home", {930, row2}, w, [game] {
        if (game) game->BackMenu();
    });

    engine::GameObject* hud = SceneKit::GameCanvas({.nextGameY = 820});
    WidgetScene::AddPlayersTurn(hud->transform());
}

}  // namespace

// Only stores the builder functions; nothing is built yet. It has to run before the scene is
// built, because BuildChessScene asks for the cell and piece templates by these same paths.
void RegisterFlatChess() {
    engine::Templates::Register(SceneValues::kCellTemplatePath, BuildCell);
    engine::Templates::Register(SceneValues::kPieceTemplatePath, BuildPiece);
    engine::SceneRegistry::Register(SceneValues::kSceneName, BuildChessScene);
}

}  // namespace MultiplayerGames::FlatChess
