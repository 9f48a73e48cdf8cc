/*
 * Turns a picture path into a sprite and keeps the result for the rest of the run. The path is
 * split into a piece name and a side; a picture file then wins over a drawn glyph, and a name with
 * neither goes to the sprite loader. Drawing renders two glyphs as textures and blends the second
 * into the pixels of the first.
 */
#include "games/chess/flat/PiecePictures.h"

#include <algorithm>
#include <map>

#include "engine/platform/Resources.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"
#include "games/chess/flat/SceneValues.h"

namespace MultiplayerGames::FlatChess {

namespace {

struct Glyph {
    const char* name;
    const char* filled;
    const char* outline;
};
constexpr Glyph kGlyphs[] = {{"king", "♚", "♔"},   {"queen", "♛", "♕"},  {"rook", "♜", "♖"},
                             {"bishop", "♝", "♗"}, {"knight", "♞", "♘"}, {"pawn", "♟", "♙"}};

// The filled glyph in `fill` with the outline glyph drawn over it, centred.
engine::SpritePtr Draw(const Glyph& g, engine::Color fill, const std::string& name) {
    const int px = SceneValues::kPiecePixels;
    engine::TexturePtr body = engine::Fonts::RenderLine(g.filled, px, fill);
    engine::TexturePtr edge = engine::Fonts::RenderLine(g.outline, px, SceneValues::kPieceOutline);
    // With no rendered body there is nothing to blend onto, so a circle in the fill colour is
    // used; a missing outline just leaves the filled glyph.
    if (!body) return engine::Sprites::Shape(engine::ShapeKind::Circle, fill, name);
    if (edge) {
        const int ox = (body->width() - edge->width()) / 2, oy = (body->height() - edge->height()) / 2;
        for (int y = 0; y < edge->height(); ++y)
            for (int x = 0; x < edge->width(); ++x) {
                const int bx = x + ox, by = y + oy;
                // The outline can be larger than the body, which makes the offset negative: with
                // widths 100 and 104, ox is -2, so edge columns 0, 1, 102 and 103 fall outside and
                // are skipped.
                if (bx < 0 || by < 0 || bx >= body->width() || by >= body->height()) continue;
                const engine::Color32 e = edge->pixels()[static_cast<size_t>(y) * edge->width() + x];
                engine::Color32& d = body->pixels()[static_cast<size_t>(by) * body->width() + bx];
                const float a = e.a / 255.f;
                d.r = static_cast<uint8_t>(e.r * a + d.r * (1 - a));
                d.g = static_cast<uint8_t>(e.g * a + d.g * (1 - a));
                d.b = static_cast<uint8_t>(e.b * a + d.b * (1 - a));
                d.a = std::max(d.a, e.a);
            }
    }
    auto sprite = engine::Sprite::Create(body, {}, {0.5f, 0.5f}, static_cast<float>(body->height()));
    sprite->name = name;
    return sprite;
}

}  // namespace

engine::SpritePtr LoadPiecePicture(const std::string& path) {
    static std::map<std::string, engine::SpritePtr> cache;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    const std::string file = path.substr(path.rfind('/') + 1);
    // The length test keeps a bare "Red" from becoming an empty name; "kingRed" gives "king" with
    // red set.
    const bool red = file.size() > 3 && file.compare(file.size() - 3, 3, "Red") == 0;
    const std::string name = red ? file.substr(0, file.size() - 3) : file;
    const bool basic = path.rfind("Images/basic/", 0) == 0;
    const Glyph* glyph = nullptr;
    for (const Glyph& g : kGlyphs)
        if (name == g.name) glyph = &g;
    engine::SpritePtr sprite;
    if (engine::Resources::PathOf(path + ".png")) sprite = engine::Sprites::Load(path);
    else if (glyph)
        sprite = Draw(*glyph, !basic ? engine::Color::white() : red ? SceneValues::kRedPiece : SceneValues::kBluePiece, path);
    else
        sprite = engine::Sprites::Load(path);
    // Stored whatever the result, so a file added later is not picked up for a path already asked
    // for.
    cache[path] = sprite;
    return sprite;
}

}  // namespace MultiplayerGames::FlatChess
