#pragma once
// Text drawing support shared by UI text and world text: the DejaVu font at any pixel size (the
// WenQuanYi font, when installed, for the characters it lacks), glyph pictures, the rich-text
// subset (<color>, <size>, <mspace>, <b>/<i> ignored) and line layout.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

std::u32string DecodeUtf8(const std::string& s);
std::string EncodeUtf8(const std::u32string& s);

struct GlyphPicture {
    TexturePtr texture;  // white glyph on transparent; tinted when drawn
    float advance = 0;
    float height = 0;    // the font's line box height at that size
};

class Fonts {
public:
    // The font file: $GAMEHUB_FONT, else the Debian DejaVu Sans path. Logs once when missing.
    static std::string Path();
    static bool Available();
    // Opaque TTF_Font* at a pixel size (cached); null when the font is missing.
    static void* Get(int pixelSize);
    static float Ascent(int pixelSize);
    static float LineHeight(int pixelSize);
    static float Advance(int pixelSize, char32_t c);
    static const GlyphPicture* Glyph(int pixelSize, char32_t c);
    // A whole line rendered into a new texture (for placeholder labels); null without a font.
    static TexturePtr RenderLine(const std::string& utf8, int pixelSize, Color color);
    // The width in pixels RenderLine's texture would have, without drawing it; -1 without a font.
    static int LineWidth(const std::string& utf8, int pixelSize);
    static void Shutdown();
};

struct TextSettings {
    int fontSize = 14;
    Color color = Color::black();
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool wrap = true;           // wrap words at the rect width
    float lineSpacing = 1;
    Vector2 size;               // the rect to lay out in
};

struct LaidGlyph {
    char32_t code = 0;
    int index = 0;        // among the characters left after the rich-text tags are removed
    Vector2 position;     // bottom-left of the glyph box, relative to the rect's bottom-left, y up
    Vector2 size;         // glyph box
    int pixelSize = 0;    // raster size to fetch the picture at
    Color color;
    bool tagged = false;  // the colour came from a <color> tag and replaces the text colour
};

struct TextLayoutResult {
    std::vector<LaidGlyph> glyphs;
    std::u32string plain;  // the characters without tags
    float width = 0;       // widest line
    float height = 0;      // all lines
};

class TextLayout {
public:
    // Tags are kept literally when richText is off (names from other players).
    // `pixelScale` is the on-screen pixels per layout unit (glyphs are rasterised sharp at that size).
    static TextLayoutResult Build(const std::string& text, const TextSettings& s, float pixelScale = 1);
    // Strips the supported tags.
    static std::string StripTags(const std::string& text);
};

}  // namespace engine
