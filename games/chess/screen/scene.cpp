/*
 * Builds the chess-against-engine scene in code and registers it with the scene registry. When the
 * registry runs BuildChessAIScene, it makes the camera, then the canvas, then the board view,
 * arrows and GameManager; clocks and labels come last because they hang under the canvas and are
 * handed to the manager. Components are created first and configured through their fields straight
 * afterwards, which relies on Awake running after the build. The camera and board builders stand
 * outside the anonymous namespace, so other scenes can use them without the manager.
 */
#include "games/chess/screen/scene.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "games/chess/screen/BoardUI.h"
#include "games/chess/screen/GameManager.h"
#include "games/chess/screen/SceneValues.h"
#include "hub/widgets/PlayersTurn.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/UiBuild.h"
#include "hub/widgets/WidgetTemplates.h"

namespace Chess::Game {
namespace {

namespace V = SceneValues;
namespace SceneKit = MultiplayerGames::SceneKit;

// Keeps the board's width in view on a tall screen, and its height on a wide one.
class BoardCamera : public engine::Component {
public:
    // Recomputed each frame, so a resized or rotated window is followed without any resize event.
    void LateUpdate() override {
        auto* cam = GetComponent<engine::Camera>();
        if (!cam) return;
        // The floor keeps the division below finite when the window reports a zero width.
        const float aspect = std::max(0.01f, cam->aspect());
        // orthographicSize is half the visible height, hence the final division by two. For
        // instance, with a view width of 9 and a minimum height of 10, aspect 0.5 gives max(18,
        // 10) / 2 = 9, and aspect 2 gives max(4.5, 10) / 2 = 5.
        cam->orthographicSize = std::max(V::kViewWidthUnits / aspect, V::kMinViewHeightUnits) / 2;
    }
};

// A chess glyph of the bundled font, filled and outlined; a lettered disc when the font is missing.
engine::SpritePtr GlyphSprite(char32_t glyph, engine::Color fill, engine::Color outline, const std::string& name) {
    // Rendered in white because only the alpha is read later, as coverage; fill and outline are
    // mixed in per pixel.
    engine::TexturePtr mask = engine::Fonts::RenderLine(engine::EncodeUtf8(std::u32string(1, glyph)), V::kGlyphPixels,
                                                        engine::Color::white());
    if (!mask) {
        engine::ShapeSpec s;
        s.kind = engine::ShapeKind::Circle;
        s.color = fill;
        s.outline = outline;
        // The label is the last letter of the name, so "WhiteK" shows "K". The name must not be
        // empty.
        s.label = name.substr(name.size() - 1);
        s.unitsHigh = V::kGlyphBoxUnits * 0.8f;
        return engine::Sprites::Shape(s, "Chess/" + name);
    }
    // The texture gets a margin of r pixels on each side, otherwise the outline would be cut off
    // where the glyph touches the mask's edge.
    const int r = V::kGlyphOutlinePixels;
    const int w = mask->width() + 2 * r;
    const int h = mask->height() + 2 * r;
    // Takes coordinates of the enlarged texture and shifts them into the mask. Anything outside
    // reads as zero coverage, so the rim search may step past the edges freely.
    auto alphaAt = [&](int x, int y) -> float {
        x -= r;
        y -= r;
        if (x < 0 || y < 0 || x >= mask->width() || y >= mask->height()) return 0.f;
        return mask->GetPixel32(x, y).a / 255.f;
    };
    auto texture = std::make_shared<engine::Texture2D>(w, h);
    texture->name = "Chess/" + name;
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            float rim = 0;
            // The rim is the strongest coverage within r pixels, which grows the glyph's shape
            // outwards by r. Once full coverage is found no further row can raise it, so the row
            // loop ends early.
            for (int dy = -r; dy <= r && rim < 1; dy++) {
                for (int dx = -r; dx <= r; dx++) {
                    // Limits the search to a disc, so that corners grow round instead of square.
                    // With r = 2, offset (0, 2) gives 4 and counts, while (2, 2) gives 8 and is
                    // skipped.
                    if (dx * dx + dy * dy > r * r) continue;
                    rim = std::max(rim, alphaAt(x + dx, y + dy));
                }
            }
            const float a = alphaAt(x, y);
            engine::Color c = engine::Color::Lerp(outline, fill, a);
            // Colour follows the glyph's coverage, while alpha takes the stronger of fill and rim.
            // With opaque colours, an edge pixel of coverage 0.5 beside a solid one becomes an
            // even mix at alpha 1, so no see-through seam appears between glyph and outline.
            c.a = std::max(a * fill.a, rim * outline.a);
            texture->SetPixel(x, y, c);
        }
    }
    texture->Apply();
    // Pixels per unit come from the mask's height without the margin, so the glyph's line box
    // spans kGlyphBoxUnits and the outline reaches beyond it. A mask 200 pixels high in a box of
    // 0.8 units would give 250 pixels per unit.
    auto sprite = engine::Sprite::Create(texture, {0, 0, static_cast<float>(w), static_cast<float>(h)}, {0.5f, 0.5f},
                                         static_cast<float>(mask->height()) / V::kGlyphBoxUnits);
    sprite->name = name;
    return sprite;
}

// The solid glyphs, king to pawn (U+265A..U+265F).
PieceSprites PieceSet(engine::Color fill, engine::Color outline, const std::string& colour) {
    // The sets live until the program ends, so rebuilding the scene doesn't draw the glyphs again.
    // Any colour name other than "White" shares the black slot.
    static PieceSprites white, black;
    PieceSprites& set = colour == "White" ? white : black;
    // The king marks a finished set. From then on the fill and outline arguments are ignored, so
    // new colours don't change a set already made.
    if (set.king) return set;
    set.king = GlyphSprite(U'\u265A', fill, outline, colour + "K");
    set.queen = GlyphSprite(U'\u265B', fill, outline, colour + "Q");
    set.rook = GlyphSprite(U'\u265C', fill, outline, colour + "R");
    set.bishop = GlyphSprite(U'\u265D', fill, outline, colour + "B");
    set.knight = GlyphSprite(U'\u265E', fill, outline, colour + "N");
    set.pawn = GlyphSprite(U'\u265F', fill, outline, colour + "P");
    return set;
}

BoardTheme ClassicTheme() {
    BoardTheme t;
    // The five colours are matched by position: normal, legal, selected, move from, move to. Both
    // lists must keep this order.
    t.lightSquares = {V::kLightNormal, V::kLightLegal, V::kLightSelected, V::kLightMoveFrom, V::kLightMoveTo};
    t.darkSquares = {V::kDarkNormal, V::kDarkLegal, V::kDarkSelected, V::kDarkMoveFrom, V::kDarkMoveTo};
    return t;
}

// The label starts empty, and the caller keeps the pointer to fill it. Rich text is on so that
// markup in the text can colour parts of it.
engine::Text* AddLabel(engine::Transform* parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 size,
                       engine::Vector2 pos, int font, engine::TextAnchor alignment) {
    engine::RectTransform* rt = MultiplayerGames::UiBuild::Child(name, parent, anchor, size, pos);
    engine::Text* text = MultiplayerGames::UiBuild::AddText(rt, "", font, engine::Color::white());
    text->alignment = alignment;
    text->supportRichText = true;
    return text;
}

Clock* AddClock(engine::GameObject* host, engine::Transform* canvas, const std::string& name, bool top) {
    // Measured from the canvas centre: board edge, gap, then half the plate. With a half board of
    // 500, a gap of 20 and a plate 80 high, the centre lies at 560 or -560.
    const float y = (V::kBoardHalfPixels + V::kClockGap + V::kClockSize.y / 2) * (top ? 1.f : -1.f);
    // Puts the plate's right edge kClockSideInset to the left of x = 540.
    const float x = 540 - V::kClockSideInset - V::kClockSize.x / 2;
    engine::RectTransform* plate = MultiplayerGames::UiBuild::Child(name, canvas, {0.5f, 0.5f}, V::kClockSize, {x, y});
    MultiplayerGames::UiBuild::AddImage(plate, MultiplayerGames::UiBuild::Plate(V::kClockPlate, V::kClockSize, "",
                                                                                engine::Color::clear()));
    engine::Text* label = AddLabel(plate, "Time", {0.5f, 0.5f}, V::kClockSize, {0, 0}, V::kClockFont,
                                   engine::TextAnchor::MiddleCenter);
    // The Clock component sits under the host, apart from its label on the canvas; timerUI is the
    // link between the two.
    auto* clock = engine::GameObject::Create(name + "Clock", host->transform())->AddComponent<Clock>();
    clock->timerUI = label;
    clock->startSeconds = V::kClockSeconds;
    clock->lowTimeThreshold = V::kLowTimeThreshold;
    clock->lowTimeCol = V::kLowTimeColour;
    return clock;
}

// The hub's banners sit nearer the middle than this board leaves room for: move them to the edges.
void MoveBannersOut(MultiplayerGames::UIPlayersTurn* turn) {
    if (!turn) return;
    for (const char* name : {"player1Turn", "player2Turn"}) {
        engine::Transform* banner = turn->transform()->Find(name);
        if (auto* rt = banner ? dynamic_cast<engine::RectTransform*>(banner) : nullptr) {
            const bool top = std::string(name) == "player2Turn";
            // Each banner moves inwards from its own anchor, down for the top one and up for the
            // bottom one, so the signs differ. A banner that isn't found is skipped.
            rt->SetAnchoredPosition({0, top ? -V::kBannerInset : V::kBottomBannerInset});
        }
    }
}

void BuildChessAIScene(engine::Scene&) {
    BuildBoardCamera();
    engine::GameObject* canvas =
        SceneKit::GameCanvas({.pauseY = V::kPauseY, .nextGameY = V::kNextGameY, .nextGameScale = V::kNextGameScale});
    MoveBannersOut(MultiplayerGames::WidgetScene::AddPlayersTurn(canvas->transform()));
    BoardUI* boardUI = BuildBoardView();
    // Set after BuildBoardView returns but still ahead of the board's Awake. It follows the same
    // constant as the player types below, so the human's pieces are at the bottom.
    boardUI->whiteIsBottom = V::kHumanPlaysWhite;

    engine::GameObject* arrowsGo = engine::GameObject::Create("Arrows");
    auto* arrows = arrowsGo->AddComponent<ArrowDrawer>();
    arrows->arrowColA = V::kArrowColA;
    arrows->arrowColB = V::kArrowColB;
    arrows->lineWidth = V::kArrowLineWidth;
    arrows->headSize = V::kArrowHeadSize;
    arrows->material = std::make_shared<engine::Material>("Unlit/Color");

    engine::GameObject* managerGo = engine::GameObject::Create("GameManager");
    auto* manager = managerGo->AddComponent<GameManager>();
    // The two choices mirror each other, so there is one human and one AI whichever way the
    // constant is set.
    manager->whitePlayerType = V::kHumanPlaysWhite ? GameManager::PlayerType::Human : GameManager::PlayerType::AI;
    manager->blackPlayerType = V::kHumanPlaysWhite ? GameManager::PlayerType::AI : GameManager::PlayerType::Human;
    AISettings& s = manager->aiSettings;
    // Iterative deepening without a fixed depth is what VersusPlayer::IsUnbounded calls unbounded.
    // Such a search must not run on the main loop, so threading stays on with these settings.
    s.useIterativeDeepening = true;
    s.useTranspositionTable = true;
    s.clearTTEachMove = false;
    s.useThreading = true;
    s.useFixedDepthSearch = false;
    s.endlessSearchMode = false;
    s.searchTimeMillis = V::kSearchTimeMillis;
    s.useBook = true;
    s.maxBookPly = V::kMaxBookPly;
    s.promotionsToSearch = V::kPromotions;
    manager->colors = {V::kDepthColour, V::kEvalColour, V::kMoveColour, V::kVersionColour};
    manager->useClocks = true;
    manager->whiteClock = AddClock(managerGo, canvas->transform(), "WhiteTime", false);
    manager->blackClock = AddClock(managerGo, canvas->transform(), "BlackTime", true);
    // Same gap above the board as the clocks. The text is aligned to the lower left, so it grows
    // upwards, away from the board.
    const float diagY = V::kBoardHalfPixels + V::kClockGap + V::kDiagnosticsSize.y / 2;
    const float diagX = -540 + V::kDiagnosticsSideInset + V::kDiagnosticsSize.x / 2;
    manager->aiDiagnosticsUI = AddLabel(canvas->transform(), "AIDiagnostics", {0.5f, 0.5f}, V::kDiagnosticsSize,
                                        {diagX, diagY}, V::kDiagnosticsFont, engine::TextAnchor::LowerLeft);
    // The mirror image below the board: with the upper left alignment the text starts near the
    // board and grows downwards.
    manager->resultUI = AddLabel(canvas->transform(), "Result", {0.5f, 0.5f}, V::kDiagnosticsSize, {diagX, -diagY},
                                 V::kDiagnosticsFont, engine::TextAnchor::UpperLeft);
}

}  // namespace

engine::Camera* BuildBoardCamera() {
    engine::Camera* cam = SceneKit::MainCamera2D({.background = GameManager::HexToColor(GameManager::kWhiteToMoveColour),
                                                  .position = {0, 0, V::kCameraZ},
                                                  .fitReferenceWidth = false});
    // BoardCamera looks up the Camera on its own object, so it must be added to this one. The
    // direct call sizes the view at once instead of waiting for the first frame's LateUpdate.
    cam->gameObject()->AddComponent<BoardCamera>()->LateUpdate();
    return cam;
}

BoardUI* BuildBoardView() {
    engine::GameObject* boardGo = engine::GameObject::Create("Board");
    // Awake runs after the build, so the squares are made with this theme
    auto* boardUI = boardGo->AddComponent<BoardUI>();
    boardUI->boardTheme = ClassicTheme();
    boardUI->pieceTheme.whitePieces = PieceSet(V::kWhitePieceFill, V::kWhitePieceOutline, "White");
    boardUI->pieceTheme.blackPieces = PieceSet(V::kBlackPieceFill, V::kBlackPieceOutline, "Black");
    boardUI->showLegalMoves = V::kShowLegalMoves;
    return boardUI;
}

void RegisterChessAI() {
    // The first registration stays; a repeated call changes nothing.
    if (!engine::SceneRegistry::Has(V::kSceneName)) engine::SceneRegistry::Register(V::kSceneName, BuildChessAIScene);
}

}  // namespace Chess::Game
