#pragma once
// Text placed in the world: one line of `fontSize` font pixels is fontSize × characterSize / 10
// world units high; `anchor` is the point of the text block at the object's position and
// `alignment` lines the rows up inside the block. Rich-text tags as for UI text. Per-character
// offsets (in the object's own units) and colours, by index among the characters shown.
#include <map>
#include <string>

#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/tween/ColorTarget.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

class TextMesh : public Renderer, public IColorTarget {
public:
    std::string text;
    int fontSize = 0;  // 0: the default size, 13
    float characterSize = 1;
    float lineSpacing = 1;
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    Color color = Color::white();
    bool richText = true;

    void SetCharacterOffset(int index, Vector2 offset) { offsets_[index] = offset; }
    void SetCharacterColor(int index, Color c) { colors_[index] = c; }
    void ClearCharacterEffects() {
        offsets_.clear();
        colors_.clear();
    }
    int characterCount() const;

    // The laid-out glyphs in the object's own units (position is a glyph box's bottom-left,
    // before per-character offsets).
    TextLayoutResult Layout(float pixelScale = 1) const;
    // The block in the object's own units.
    Bounds localBounds() const;
    Bounds bounds() const override;
    void Draw(const Camera& cam) override;

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }

private:
    int PixelSize() const { return fontSize > 0 ? fontSize : 13; }
    float UnitsPerPixel() const { return characterSize / 10.f; }
    std::map<int, Vector2> offsets_;
    std::map<int, Color> colors_;
};

}  // namespace engine
