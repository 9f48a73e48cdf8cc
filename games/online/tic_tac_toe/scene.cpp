#include "games/online/tic_tac_toe/scene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "games/online/tic_tac_toe/SceneValues.h"
#include "games/online/tic_tac_toe/TTTLevelManager.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::TicTacToe {

namespace {

namespace SV = SceneValues;
using engine::Color;
using engine::Vector3;

// An X: two thick strokes corner to corner, with soft edges.
engine::SpritePtr XPicture() {
    const int n = SV::kMarkPixels;
    auto tex = std::make_shared<engine::Texture2D>(n, n);
    // All sizes are shares of the picture, so the shape stays the same at another kMarkPixels.
    // Each stroke reaches width to both sides of its diagonal, 18% of the picture in all.
    const float half = n / 2.0f, arm = n * 0.38f, width = n * 0.09f;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float px = x + 0.5f - half, py = y + 0.5f - half;
            // Distance from the pixel's centre to each diagonal; the nearer one decides the cover.
            const float d1 = std::fabs(px - py) / 1.41421356f, d2 = std::fabs(px + py) / 1.41421356f;
            const bool inside = std::fabs(px) < arm && std::fabs(py) < arm;
            // The edge fades over one pixel: with n = 100 the width is 9, so cover is 1 up to a
            // distance of 8.5, one half at 9 and 0 from 9.5 on.
            const float cover = inside ? std::clamp(width + 0.5f - std::min(d1, d2), 0.0f, 1.0f) : 0.0f;
            tex->SetPixel(x, y, Color(1, 1, 1, cover));
        }
    tex->Apply();
    auto sprite = engine::Sprite::Create(tex, engine::Rect(0, 0, static_cast<float>(n), static_cast<float>(n)), {0.5f, 0.5f},
                                         static_cast<float>(n) / SV::kMarkUnits);
    sprite->name = "TicTacToe/X";
    return sprite;
}

// The picture sits on a child, which leaves the root's scale free to size the whole mark. The root
// starts inactive and at scale zero, so showing a mark takes both activating it and scaling it up.
// The sprite should be white, as the colour given here tints it.
engine::GameObject* MarkTemplate(const std::string& name, engine::SpritePtr sprite, Color color) {
    engine::GameObject* root = engine::GameObject::Create(name);
    engine::GameObject* picture = engine::GameObject::Create("Picture", root->transform());
    SceneKit::AddSprite(picture, std::move(sprite), 2)->color = color;
    root->transform()->SetLocalScale(Vector3::zero());
    root->SetActive(false);
    return root;
}

engine::SpriteRenderer* Rect(engine::Transform* parent, const std::string& name, Vector3 at, float w, float h, Color c,
                             int order) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetPosition(at);
    // The shape is given by its height and its ratio of width to height, so neither side may be
    // zero. A bar 0.1 wide and 6 high gets 16 * 6 / 0.1 = 960 pixels of height; beyond a ratio of
    // 64 the cap of 1024 leaves the short side fewer than 16.
    engine::ShapeSpec s = SceneKit::WorldSpec(engine::ShapeKind::Rectangle, c, h, Color::clear(), w / h);
    // enough pixels across the short side for crisp edges
    s.pixels = static_cast<int>(std::clamp(16 * h / std::min(w, h), 16.0f, 1024.0f));
    return SceneKit::AddSprite(go, engine::Sprites::Shape(s, "TicTacToe/" + name), order);
}

}  // namespace

BoardParts BuildBoard() {
    BoardParts parts;
    SceneKit::MainCamera2D({.background = SV::kBackground, .orthographicSize = SV::kCameraOrthographicSize});

    engine::GameObject* board = engine::GameObject::Create("Board");
    const float span = 3 * SV::kCellStep;
    {
        engine::GameObject* plate = engine::GameObject::Create("Plate", board->transform());
        engine::ShapeSpec s;
        s.kind = engine::ShapeKind::RoundedRectangle;
        s.color = SV::kBoardFill;
        s.unitsHigh = span + 2 * SV::kBoardMargin;
        s.pixels = 512;  // a sharp rim at this size
        auto* sr = plate->AddComponent<engine::SpriteRenderer>();
        sr->sprite = engine::Sprites::Shape(s, "TicTacToe/Plate");
        sr->sortingOrder = -1;
    }
    for (int i = 1; i <= 2; ++i) {
        // The inner borders lie half a step from the middle: i = 1 gives -0.5 steps and i = 2
        // gives +0.5.
        const float o = (static_cast<float>(i) - 1.5f) * SV::kCellStep;
        Rect(board->transform(), "GridV" + std::to_string(i), {o, 0, 0}, SV::kGridLineWidth, span, SV::kGridColor, 0);
        // the same long bar turned a quarter: very wide pictures lose their length
        engine::SpriteRenderer* h = Rect(board->transform(), "GridH" + std::to_string(i), {0, o, 0}, SV::kGridLineWidth, span,
                                         SV::kGridColor, 0);
        h->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 90));
    }
    engine::GameObject* cells = engine::GameObject::Create("Colliders", board->transform());
    for (int k = 0; k < 9; ++k) {
        // Cells count row by row from the top left, the numbering ForEachFullLine reports. World y
        // grows upwards, so the row is subtracted: cell 0 lands at (-1, 1) steps and cell 5, row 1
        // and column 2, at (1, 0).
        const int row = k / 3, column = k % 3;
        engine::GameObject* cell = engine::GameObject::Create(std::to_string(k), cells->transform());
        cell->SetTag(TTTLevelManager::kCellTag);
        cell->transform()->SetPosition({(static_cast<float>(column) - 1) * SV::kCellStep, (1 - static_cast<float>(row)) * SV::kCellStep, 0});
        cell->AddComponent<engine::BoxCollider2D>()->SetSize({SV::kCellSize, SV::kCellSize});
    }
    parts.colliders = cells->transform();
    parts.assetContainer = engine::GameObject::Create("Marks", board->transform())->transform();
    parts.letterX = MarkTemplate("X", XPicture(), SV::kXColor);
    engine::ShapeSpec ring;
    ring.kind = engine::ShapeKind::Ring;
    // White, so that MarkTemplate's tint gives the O its colour, as with the X.
    ring.color = Color::white();
    ring.unitsHigh = SV::kMarkUnits;
    ring.pixels = SV::kMarkPixels;
    parts.letterO = MarkTemplate("O", engine::Sprites::Shape(ring, "TicTacToe/O"), SV::kOColor);
    return parts;
}

// Has no parent and stands upright at the origin; whoever shows it must place, turn and stretch
// it.
engine::GameObject* BuildLine(float width) {
    engine::SpriteRenderer* lineSr = Rect(nullptr, "Line", {}, width, SV::kLineUnits, SV::kLineColor, 3);
    lineSr->gameObject()->SetActive(false);
    return lineSr->gameObject();
}

namespace {

void BuildTicTacToeScene(engine::Scene&) {
    const BoardParts parts = BuildBoard();
    engine::GameObject* canvas = SceneKit::GameCanvas({.nextGameY = 820});
    WidgetScene::AddPlayersTurn(canvas->transform());

    // Comes last because the manager takes its references from the finished board parts.
    AddBoardManager<TTTLevelManager>("TTTLevelManager", parts, 0.18f);
}

}  // namespace

engine::GameObject* BuildManagerObject(const char* name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->AddComponent<engine::AudioSource>()->SetClip(engine::AudioClip::Load(SV::kPlaceSoundPath));
    return go;
}

// Only stores the builder under the scene's name; no object is made here.
void RegisterTicTacToe() { engine::SceneRegistry::Register(SV::kSceneName, BuildTicTacToeScene); }

}  // namespace MultiplayerGames::TicTacToe
