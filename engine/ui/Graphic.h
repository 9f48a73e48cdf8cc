#pragma once
// Drawn UI elements: Image (sprite, fill, preserve aspect, sliced), RawImage (texture), Text.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/tween/ColorTarget.h"
#include "engine/ui/Layout.h"

namespace engine {

class Canvas;
class RectTransform;

// A vertex in the element's local rect space.
struct UIVertex {
    Vector2 position;
    Color color;
    Vector2 uv;
};

struct UIMesh {
    std::vector<UIVertex> vertices;
    std::vector<int> indices;
    Texture2D* texture = nullptr;
    void AddQuad(Vector2 mn, Vector2 mx, Rect uv, Color c);
    // Total area of the triangles (tests).
    float Area() const;
};

class Graphic : public Component, public IColorTarget {
public:
    Color color = Color::white();
    bool raycastTarget = true;
    // Multiplied in when drawn (selectable transitions), leaving `color` as the game set it.
    Color tint = Color::white();
    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    // The colour tweens fade and tint.
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
    // Builds the element's triangles in local rect space.
    virtual void PopulateMesh(UIMesh& mesh, float pixelScale) const = 0;
    // Draws with `toScreen` taking a world point to screen pixels.
    virtual void DrawUI(const Matrix4x4& localToWorld, float alpha, Vector2 (*toScreen)(const Canvas*, Vector3), const Canvas* c) const;
    bool Raycast(Vector2 screen, const Canvas* c) const;
};

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic, public ILayoutElement {
public:
    SpritePtr sprite;  // null: a plain colour rectangle
    SpritePtr overrideSprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;  // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; radial: see the cases
    bool fillClockwise = true;
    bool fillCenter = true;
    bool preserveAspect = false;
    float pixelsPerUnitMultiplier = 1;
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float f) { fillAmount_ = Mathf::Clamp01(f); }
    const SpritePtr& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
    void SetNativeSize();
    void PopulateMesh(UIMesh& mesh, float pixelScale) const override;
    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    float fillAmount_ = 1;
};

class RawImage : public Graphic {
public:
    TexturePtr texture;
    Rect uvRect{0, 0, 1, 1};
    void PopulateMesh(UIMesh& mesh, float pixelScale) const override;
};

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic, public ILayoutElement {
public:
    Text() { color = Color(0.196f, 0.196f, 0.196f, 1); }
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;  // turn off for names typed by other players
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1;
    void SetText(const std::string& t) { text = t; }

    // Per-character effects, by index among the characters shown (tags removed).
    void SetCharacterOffset(int index, Vector2 offset) { offsets_[index] = offset; }
    void SetCharacterColor(int index, Color c) { colors_[index] = c; }
    void SetCharacterVisible(int index, bool visible) { hidden_[index] = !visible; }
    void ClearCharacterEffects() { offsets_.clear(); colors_.clear(); hidden_.clear(); }
    int characterCount() const;

    TextLayoutResult Layout(float pixelScale = 1) const;
    void PopulateMesh(UIMesh& mesh, float pixelScale) const override;
    void DrawUI(const Matrix4x4& localToWorld, float alpha, Vector2 (*toScreen)(const Canvas*, Vector3), const Canvas* c) const override;
    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    std::map<int, Vector2> offsets_;
    std::map<int, Color> colors_;
    std::map<int, bool> hidden_;
};

// Draws the text of the same object a second time around it.
class Outline : public Component {
public:
    Color effectColor = Color(0, 0, 0, 0.5f);
    Vector2 effectDistance{1, -1};
};

}  // namespace engine
