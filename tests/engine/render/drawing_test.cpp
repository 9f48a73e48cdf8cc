#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/gallery/Gallery.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Renderer.h"
#include "engine/window/Window.h"
#include "tests/engine/render/Offscreen.h"
#include "tests/support/Driver.h"

using namespace engine;

namespace {
using rendertest::Offscreen;
using rendertest::MainCamera;
SpriteRenderer* Square(Vector3 pos, Color c, int order = 0) {
    GameObject* g = GameObject::Create("Sq");
    g->transform()->SetPosition(pos);
    auto* sr = g->AddComponent<SpriteRenderer>();
    sr->sprite = Sprites::Shape(ShapeKind::Rectangle, Color::white());
    sr->color = c;
    sr->sortingOrder = order;
    return sr;
}
}  // namespace

TEST(Sprite, BoundsFollowPivotAndPixelsPerUnit) {
    auto tex = std::make_shared<Texture2D>(200, 100);
    struct Case { Vector2 pivot; float ppu; Vector3 centre; Vector3 size; };
    const Case cases[] = {
        {{0.5f, 0.5f}, 100, {0, 0, 0}, {2, 1, 0}},
        {{0, 0}, 100, {1, 0.5f, 0}, {2, 1, 0}},
        {{1, 1}, 50, {-2, -1, 0}, {4, 2, 0}},
    };
    for (const auto& c : cases) {
        auto s = Sprite::Create(tex, {}, c.pivot, c.ppu);
        Bounds b = s->bounds();
        EXPECT_EQ(b.center, c.centre);
        EXPECT_NEAR(b.size().x, c.size.x, 1e-5f);
        EXPECT_NEAR(b.size().y, c.size.y, 1e-5f);
        EXPECT_EQ(s->pivot(), Vector2(c.pivot.x * 200, c.pivot.y * 100));
    }
}

TEST(Sprite, PlaceholderByPathIsNamedAndCached) {
    auto a = Sprites::Load("Images/basic/pawnRed");
    auto b = Sprites::Load("Images/basic/pawnRed");
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->name, "pawnRed");
    ASSERT_TRUE(a->texture());
    // some pixels are drawn and the corners stay clear (a rounded tile)
    EXPECT_EQ(a->texture()->GetPixel32(0, 0).a, 0);
    EXPECT_EQ(a->texture()->GetPixel32(a->texture()->width() / 2, 5).a, 255);
}

TEST(Sprite, ShapesCoverExpectedArea) {
    struct Case { ShapeKind k; float minCover, maxCover; };
    const Case cases[] = {{ShapeKind::Rectangle, 0.88f, 1.0f}, {ShapeKind::Circle, 0.68f, 0.79f}, {ShapeKind::Triangle, 0.45f, 0.52f},
                          {ShapeKind::Ring, 0.4f, 0.6f}, {ShapeKind::Star, 0.2f, 0.45f}, {ShapeKind::Heart, 0.45f, 0.75f}};
    for (const auto& c : cases) {
        ShapeSpec s;
        s.kind = c.k;
        s.pixels = 64;
        auto t = Sprites::Rasterize(s);
        double sum = 0;
        for (auto& p : t->GetPixels32()) sum += p.a / 255.0;
        double cover = sum / t->GetPixels32().size();
        EXPECT_GE(cover, c.minCover) << static_cast<int>(c.k);
        EXPECT_LE(cover, c.maxCover) << static_cast<int>(c.k);
    }
}

TEST(Drawing, SortingOrderThenDepthDecidesWhatIsOnTop) {
    testsupport::Driver d;
    Offscreen off(100, 100);
    MainCamera();
    Square({0, 0, 0}, Color::red(), 1);
    Square({0, 0, -1}, Color::blue(), 0);  // nearer but lower order
    d.Step();
    Color32 c = off.At(50, 50);
    EXPECT_GT(c.r, 200);
    EXPECT_LT(c.b, 50);
}

TEST(Drawing, NearerWinsAtEqualOrderAndNullSpriteDrawsNothing) {
    testsupport::Driver d;
    Offscreen off(100, 100);
    MainCamera();
    Square({0, 0, 0}, Color::red());
    Square({0, 0, -1}, Color::green());
    Square({0, 0, -2}, Color::blue())->sprite = nullptr;
    d.Step();
    Color32 c = off.At(50, 50);
    EXPECT_GT(c.g, 200);
    EXPECT_LT(c.r, 50);
    EXPECT_EQ(off.At(2, 2).r, 0);  // background outside the unit square
}

TEST(Drawing, CardTurnedPastNinetyShowsItsBack) {
    testsupport::Driver d;
    Offscreen off(100, 100);
    MainCamera();
    auto* sr = Square({0, 0, 0}, Color::white());
    auto front = Sprites::Shape(ShapeKind::Rectangle, Color::red());
    front = std::make_shared<Sprite>(*front);
    front->back = Sprites::Shape(ShapeKind::Rectangle, Color::blue());
    sr->sprite = front;
    d.Step();
    EXPECT_GT(off.At(50, 50).r, 200);
    sr->transform()->SetEulerAngles({0, 150, 0});
    d.Step();
    EXPECT_GT(off.At(50, 50).b, 200);
    EXPECT_LT(off.At(50, 50).r, 50);
}

TEST(Drawing, TextLayoutStripsRichTagsUnlessOff) {
    TextSettings s;
    s.fontSize = 20;
    s.size = {1000, 100};
    auto on = TextLayout::Build("<color=red>ab</color><size=40>c</size>", s);
    ASSERT_EQ(on.plain, U"abc");
    EXPECT_EQ(on.glyphs[0].color, Color::red());
    EXPECT_EQ(on.glyphs[2].pixelSize, 40);
    s.richText = false;
    auto off = TextLayout::Build("<b>x</b>", s);
    EXPECT_EQ(off.plain, U"<b>x</b>");
    EXPECT_EQ(TextLayout::StripTags("<mspace=10>12</mspace> <unknown>"), "12 <unknown>");
}

TEST(Drawing, TextWrapsAtTheRectWidth) {
    TextSettings s;
    s.fontSize = 20;
    s.size = {60, 200};
    auto r = TextLayout::Build("aaaa bbbb cccc", s);
    EXPECT_LE(r.width, 60.5f);
    EXPECT_GT(r.height, 2.5f * Fonts::LineHeight(20) * 0.9f);
    ASSERT_TRUE(Fonts::Available());
}

TEST(Drawing, CharactersTheMainFontLacksComeFromTheFallback) {
    ASSERT_TRUE(Fonts::Available());
    if (!std::filesystem::exists("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc") && !std::getenv("GAMEHUB_FALLBACK_FONT"))
        GTEST_SKIP() << "no fallback font installed";
    // a full-width character: as wide as it is tall, with ink
    const GlyphPicture* g = Fonts::Glyph(40, U'\u8eca');
    ASSERT_NE(g, nullptr);
    ASSERT_NE(g->texture, nullptr);
    EXPECT_NEAR(g->advance, 40, 4);
    int ink = 0;
    for (const auto& p : g->texture->pixels()) ink += p.a > 128;
    EXPECT_GT(ink, 100);
    // the main font still draws what it has
    EXPECT_LT(Fonts::Advance(40, U'i'), 20);
}

TEST(Gallery, HeadlessScreenshotIsWritten) {
    testsupport::Driver d;
    RegisterGallery();
    ASSERT_TRUE(SceneManager::LoadNow("RuntimeGallery"));
    auto file = std::filesystem::path(d.DataDir()) / "gallery.png";
    ASSERT_TRUE(Window::RenderToPng(file.string(), 540, 960, 3));
    EXPECT_GT(std::filesystem::file_size(file), 2000u);
    if (const char* keep = std::getenv("GAMEHUB_KEEP_SCREENSHOT")) std::filesystem::copy_file(file, keep, std::filesystem::copy_options::overwrite_existing);
}
