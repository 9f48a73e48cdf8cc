/*
 * Builds the whole scene in code and hands its parts to one TicTacStackManager through public
 * members: camera, cells, piece buttons, count labels, sprites, winning line and sound source.
 * BuildScene makes the manager before the board and the piece rows, because cell markers and
 * button listeners keep a reference to it. The lists are filled in loop order, so a position in
 * them stands for a cell or a size, and reordering a loop changes what the manager finds there.
 * RegisterTicTacStack only files BuildScene under the scene's name; the objects come into being
 * when the registry runs it.
 */
#include "games/board/tic_tac_stack/scene.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/board/tic_tac_stack/CellTicTacStack.h"
#include "games/board/tic_tac_stack/SceneValues.h"
#include "games/board/tic_tac_stack/TicTacStackManager.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"

namespace MultiplayerGames::TicTacStack {

namespace {

using namespace SceneValues;

using engine::Color;
using engine::Vector2;

// A piece: a cup seen from above, the larger sizes drawn larger by the game's scale.
engine::SpritePtr PiecePicture(bool positive, int size) {
    // The size goes only into the sprite's name: the shape has the same 256 pixels for 1, 2 and 3,
    // and whoever shows it must scale it.
    engine::ShapeSpec s;
    s.kind = engine::ShapeKind::Circle;
    s.color = positive ? kRedPiece : kBluePiece;
    s.outline = kPieceEdge;
    s.pixels = 256;
    return engine::Sprites::Shape(s, std::string(positive ? "Red" : "Blue") + " piece " + std::to_string(size));
}

// One side's row of piece buttons; the positive (red) side's faces the top seat.
void PieceRow(engine::Transform* canvas, TicTacStackManager* manager, bool positive) {
    // The positive row uses (0.5, 1) and a negated inset, the other row (0.5, 0) and the plain
    // inset, so the two mirror each other across the screen.
    engine::RectTransform* row = SceneKit::Rect(positive ? "PiecesRed" : "PiecesBlue", canvas, {3 * kPieceButtonSpacing, kPieceButtonSize},
                                         {0, positive ? -kPieceRowInset : kPieceRowInset}, {0.5f, positive ? 1.f : 0.f});
    if (positive) SceneKit::FaceTop(row);
    const Vector2 traySize{3 * kPieceButtonSpacing + kTrayMargin, kPieceButtonSize + kTrayMargin};
    SceneKit::AddImage(SceneKit::Rect("Tray", row, traySize, {0, 0}), SceneKit::Shape(engine::ShapeKind::RoundedRectangle, kTrayColor, Color::clear(), traySize, "TicTacStack/Tray"));
    // White, so that kHighlightColor alone decides the tint; the three buttons of the row share
    // this one sprite.
    const engine::SpritePtr backdrop = SceneKit::Shape(engine::ShapeKind::RoundedRectangle, Color::white(), Color::clear(),
                                             {kPieceButtonSize, kPieceButtonSize}, "TicTacStack/Highlight");
    const engine::SpritePtr badge = SceneKit::Shape(engine::ShapeKind::Circle, kCountBadge, Color::clear(), kCountSize, "TicTacStack/Badge");
    for (int size = 1; size <= 3; ++size) {
        // The sign carries the side, giving 1 to 3 or -1 to -3, the same keys that Stock uses.
        const int signedSize = positive ? size : -size;
        // Subtracting 2 centres the row: sizes 1, 2 and 3 land at minus one spacing, 0 and plus
        // one spacing.
        engine::RectTransform* b = SceneKit::Rect("Piece " + std::to_string(signedSize), row, {kPieceButtonSize, kPieceButtonSize},
                                           {(size - 2) * kPieceButtonSpacing, 0});
        auto* highlight = SceneKit::AddImage(b, backdrop, kHighlightColor, true);
        engine::RectTransform* picture = SceneKit::Stretch("Picture", b);
        SceneKit::AddImage(picture, PiecePicture(positive, size));
        // Sizes 1, 2 and 3 become scales 0.5, 0.7 and 0.9, so even the largest cup leaves a rim of
        // the highlight visible.
        const float scale = 0.5f + 0.2f * static_cast<float>(size - 1);
        picture->SetLocalScale({scale, scale, 1});
        engine::RectTransform* count = SceneKit::Rect("Count", b, kCountSize, {kPieceButtonSize / 2 - 20, kPieceButtonSize / 2 - 20});
        SceneKit::AddImage(count, badge);
        // The starting text equals kPiecesPerSize but is written out, so the two have to change
        // together.
        auto* label = SceneKit::AddText(SceneKit::Stretch("Text", count), "2", kCountFont, Color::white());
        auto* button = b->gameObject()->AddComponent<engine::Button>();
        button->targetGraphic = highlight;
        // With no transition the button does not recolour the highlight itself, which leaves its
        // colour to the manager that receives it below.
        button->transition = engine::Selectable::Transition::None;
        // The listener holds a Ref and tests it, so a tap after the manager is gone does nothing.
        // The signed size is copied because the loop variable ends with its pass.
        engine::Ref<TicTacStackManager> m(manager);
        button->onClick.AddListener([m, signedSize] {
            if (m) m->OnPersonSetType(signedSize);
        });
        // the game reads its lists crosswise: the positive side's buttons are typeBtnNegative
        (positive ? manager->typeBtnNegative : manager->typeBtnPositive).emplace_back(highlight);
        (positive ? manager->posTypeCount : manager->negativeTypeCount).emplace_back(label);
    }
}

void BuildScene(engine::Scene&) {
    engine::Camera* cam = SceneKit::MainCamera2D({.background = TicTacStackManager::HexToColor(TicTacStackManager::kNegativeColorHex)});

    engine::GameObject* canvas = SceneKit::GameCanvas({.nextGameY = -460});
    engine::Transform* root = canvas->transform();
    engine::GameObject* managerGo = engine::GameObject::Create("TicTacStackManager", root);
    auto* manager = managerGo->AddComponent<TicTacStackManager>();
    manager->camera = cam;

    engine::RectTransform* board = SceneKit::Rect("Board", root, {kPlateSize, kPlateSize}, {0, 0});
    SceneKit::AddImage(SceneKit::Rect("Plate", board, {kPlateSize, kPlateSize}, kPlateCentre),
             SceneKit::Shape(engine::ShapeKind::RoundedRectangle, kPlateColor, kPlateEdge, {kPlateSize, kPlateSize}, "TicTacStack/Plate"));
    // grid lines halfway between the cells
    for (int i = 0; i < 2; ++i) {
        const float x = (kCellX[i] + kCellX[i + 1]) / 2;
        const float y = (kCellY[i] + kCellY[i + 1]) / 2;
        SceneKit::AddImage(SceneKit::Rect("GridV" + std::to_string(i), board, {kGridLineWidth, kGridLineLength}, {x, kPlateCentre.y}), nullptr, kGridColor);
        SceneKit::AddImage(SceneKit::Rect("GridH" + std::to_string(i), board, {kGridLineLength, kGridLineWidth}, {kPlateCentre.x, y}), nullptr, kGridColor);
    }
    for (int i = 0; i < 9; ++i) {
        // Cells run row by row, as in kLines: i = 5 gives column 5 % 3 = 2 and row 5 / 3 = 1.
        engine::RectTransform* cellRt = SceneKit::Rect("Cell " + std::to_string(i), board, {kCellSize, kCellSize}, {kCellX[i % 3], kCellY[i / 3]});
        // A transparent image the size of the cell serves as the button's graphic, so an empty
        // cell can be tapped too.
        auto* hit = SceneKit::AddImage(cellRt, nullptr, Color::clear(), true);
        auto* button = cellRt->gameObject()->AddComponent<engine::Button>();
        button->targetGraphic = hit;
        button->transition = engine::Selectable::Transition::None;
        // Starts without a sprite and fully transparent, which is how an empty cell looks.
        SceneKit::AddImage(SceneKit::Stretch("Piece", cellRt), nullptr, Color::clear());
        auto* marker = cellRt->gameObject()->AddComponent<CellTicTacStack>();
        // The id must equal the cell's position in manager->cells and in Board, which holds
        // because both follow i.
        marker->id = i;
        marker->ticTacStackManager = manager;
        manager->cells.emplace_back(button);
    }
    engine::RectTransform* lineRt = SceneKit::Rect("Line", board, kLineSize, {0, 40});
    manager->line = SceneKit::AddImage(lineRt, SceneKit::Shape(engine::ShapeKind::Capsule, kLineColor, Color::clear(), {100, 400}, "TicTacStack/Line"));
    // Hidden only after the manager has its reference, so the line can be switched on later
    // without searching for it.
    lineRt->gameObject()->SetActive(false);

    // Each call fills its own pair of lists, so the order of the two does not affect what the
    // manager reads.
    PieceRow(root, manager, false);
    PieceRow(root, manager, true);
    for (int size = 1; size <= 3; ++size) {
        // crosswise as the game reads them: a positive piece takes negativeSprite
        manager->negativeSprite.push_back(PiecePicture(true, size));
        // Both sprite lists grow from size 1 upwards, so a piece of size n has its picture at
        // index n - 1.
        manager->posSprite.push_back(PiecePicture(false, size));
    }
    auto* source = managerGo->AddComponent<engine::AudioSource>();
    source->SetClip(engine::AudioClip::Load(kPlaceSoundPath));
    manager->audioSource = source;
}

}  // namespace

void RegisterTicTacStack() { engine::SceneRegistry::Register(SceneValues::kSceneName, BuildScene); }

}  // namespace MultiplayerGames::TicTacStack
