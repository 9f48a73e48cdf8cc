/*
 * Checks text meshes by their measured bounds and by the pixels they draw. Both tests need a
 * usable font and stop at once without one. The first compares the block's local bounds with its
 * anchor, and the second changes one character's colour and offset between drawn frames, then
 * hands the colour to a tween.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/effects/TextMesh.h"
#include "engine/render/Font.h"
#include "engine/tween/Tweening.h"
#include "tests/engine/render/Offscreen.h"
#include "tests/support/Driver.h"

using namespace engine;

TEST(TextMesh, AnchorPlacesTheBlockAtTheObject) {
    ASSERT_TRUE(Fonts::Available());
    struct Case { TextAnchor anchor; float minX, maxX, minY, maxY; };  // in block widths / heights
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 1, -1, 0},     {TextAnchor::MiddleCenter, -0.5f, 0.5f, -0.5f, 0.5f},
        {TextAnchor::LowerRight, -1, 0, 0, 1},    {TextAnchor::UpperCenter, -0.5f, 0.5f, -1, 0},
    };
    for (const auto& c : cases) {
        testsupport::Driver d;
        auto* tm = GameObject::Create("Label")->AddComponent<TextMesh>();
        tm->text = "Hello\nworld";
        tm->fontSize = 40;
        tm->characterSize = 0.25f;
        tm->anchor = c.anchor;
        Bounds b = tm->localBounds();
        float w = b.size().x, h = b.size().y;
        // two lines of 40 font pixels at a fortieth of a unit each
        EXPECT_NEAR(h, 2 * Fonts::LineHeight(40) * 0.025f, 1e-3f);
        EXPECT_NEAR(b.min().x, c.minX * w, 1e-3f);
        EXPECT_NEAR(b.max().x, c.maxX * w, 1e-3f);
        EXPECT_NEAR(b.min().y, c.minY * h, 1e-3f);
        EXPECT_NEAR(b.max().y, c.maxY * h, 1e-3f);
        // The line break counts as a character: 5 + 1 + 5. Indices for per-character effects
        // therefore have to count it too.
        EXPECT_EQ(tm->characterCount(), 11);
    }
}

TEST(TextMesh, CharactersTakeTheirOwnColoursAndOffsets) {
    ASSERT_TRUE(Fonts::Available());
    testsupport::Driver d;
    rendertest::Offscreen off(100, 100);
    rendertest::MainCamera()->orthographicSize = 1;  // 50 pixels a unit
    auto* tm = GameObject::Create("Block")->AddComponent<TextMesh>();
    tm->text = "\u2588";  // a full block
    tm->fontSize = 60;
    tm->characterSize = 0.1f;
    tm->anchor = TextAnchor::MiddleCenter;
    tm->color = Color::red();
    d.Step();
    EXPECT_GT(off.At(50, 50).r, 200);
    tm->SetCharacterColor(0, Color::green());
    d.Step();
    EXPECT_GT(off.At(50, 50).g, 200);
    EXPECT_LT(off.At(50, 50).r, 50);
    // 1.5 units are 75 pixels, which carries the block's middle beyond the right edge at 50 pixels
    // from the centre.
    tm->SetCharacterOffset(0, {1.5f, 0});
    d.Step();
    EXPECT_EQ(off.At(50, 50).g, 0);
    // Both effects have to go before the tween is checked: the offset would keep the block out of
    // the middle, and the character's own green would hide the text colour.
    tm->ClearCharacterEffects();
    // Tweens live in shared state, so it is emptied before use and again at the end, when the text
    // is about to go away with its scene.
    tween::Reset();
    DOColor(tm, Color::blue(), 0.1f);
    d.StepSeconds(0.2);
    EXPECT_GT(off.At(50, 50).b, 200);
    tween::Reset();
}
