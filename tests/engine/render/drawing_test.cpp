#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>
#include <filesystem>
#include <limits>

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

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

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

// Two banners that differ only in their rim must not share one picture.
TEST(Sprite, ShapeCacheKeysOnEverythingThatChangesThePixels) {
    ShapeSpec base;
    base.kind = ShapeKind::RoundedRectangle;
    base.color = Color(0.2f, 0.2f, 0.2f, 1);
    base.outline = Color(1, 0, 0, 1);
    auto red = Sprites::Shape(base, "banner");
    ShapeSpec blue = base;
    blue.outline = Color(0, 0, 1, 1);
    auto b = Sprites::Shape(blue, "banner");
    EXPECT_NE(red, b);
    EXPECT_EQ(Sprites::Shape(base, "banner"), red);
    Color32 edgeRed = red->texture()->GetPixel32(red->texture()->width() / 2, 2);
    Color32 edgeBlue = b->texture()->GetPixel32(b->texture()->width() / 2, 2);
    EXPECT_GT(edgeRed.r, edgeRed.b);
    EXPECT_GT(edgeBlue.b, edgeBlue.r);
    // colours closer than one 8-bit step still differ in their soft edges
    ShapeSpec nearly = base;
    nearly.color.r += 0.001f;
    EXPECT_NE(Sprites::Shape(nearly, "banner"), red);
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

TEST(Drawing, LineWidthIsTheWidthOfTheLineDrawn) {
    ASSERT_TRUE(Fonts::Available());
    // widths decide a label's size without drawing it: they must be what drawing gives
    for (const char* text : {"Nine Mens Morris", "W", "i i i", "Ludo 3D", "caf\u00e9 \u00e0 la carte", "  spaces  "}) {
        for (int px : {6, 13, 40, 81, 200}) {
            SCOPED_TRACE(std::string(text) + " at " + std::to_string(px));
            TexturePtr drawn = Fonts::RenderLine(text, px, Color::white());
            ASSERT_NE(drawn, nullptr);
            EXPECT_EQ(Fonts::LineWidth(text, px), drawn->width());
        }
    }
    EXPECT_EQ(Fonts::LineWidth("", 20), -1);
}

// A one-off line at a size no text has opened is measured and drawn on one face that changes
// size: the same width and the same pixels as the size's own face gives, in any order of sizes.
TEST(Drawing, LinesAtSizesNotOpenAreTheSameAsOnTheirOwnFace) {
    struct Line {
        int width;
        std::vector<Color32> pixels;
    };
    const std::vector<const char*> texts = {"Nine Mens Morris", "W", "caf\u00e9 \u00e0 la carte", "NEW GAMES"};
    const std::vector<int> sizes = {81, 13, 64, 200, 6, 51, 13, 40};
    auto lines = [&] {
        std::vector<Line> out;
        for (int px : sizes)
            for (const char* text : texts) {
                TexturePtr drawn = Fonts::RenderLine(text, px, Color(0.9f, 0.4f, 0.1f, 1));
                out.push_back({Fonts::LineWidth(text, px), drawn ? drawn->GetPixels32() : std::vector<Color32>{}});
            }
        return out;
    };
    Fonts::Shutdown();
    ASSERT_TRUE(Fonts::Available());
    const std::vector<Line> resized = lines();
    for (int px : sizes) ASSERT_NE(Fonts::Get(px), nullptr);
    const std::vector<Line> own = lines();
    ASSERT_EQ(resized.size(), own.size());
    for (size_t i = 0; i < own.size(); ++i) {
        SCOPED_TRACE(std::string(texts[i % texts.size()]) + " at " + std::to_string(sizes[i / texts.size()]));
        EXPECT_EQ(resized[i].width, own[i].width);
        EXPECT_TRUE(resized[i].pixels.size() == own[i].pixels.size() &&
                    std::memcmp(resized[i].pixels.data(), own[i].pixels.data(), own[i].pixels.size() * sizeof(Color32)) == 0);
        EXPECT_FALSE(own[i].pixels.empty());
    }
}

TEST(Sprite, ALabelTooWideAtEverySizeIsDrawnAtTheSmallest) {
    ShapeSpec plain;
    plain.kind = ShapeKind::Rectangle;
    plain.color = Color(0.2f, 0.3f, 0.8f, 1);
    plain.pixels = 40;
    const auto bare = Sprites::Rasterize(plain)->GetPixels32();
    struct Case {
        std::string label;
        bool fits;
    };
    for (const Case& c : {Case{"OK", true}, Case{std::string(60, 'W'), false}}) {
        SCOPED_TRACE(c.label);
        ShapeSpec labelled = plain;
        labelled.label = c.label;
        const auto pixels = Sprites::Rasterize(labelled)->GetPixels32();
        ASSERT_EQ(pixels.size(), bare.size());
        int inked = 0;
        for (size_t i = 0; i < pixels.size(); ++i) inked += pixels[i].r != bare[i].r;
        EXPECT_GT(inked, 20) << "the label is drawn, cut at the picture's edge when it cannot fit";
    }
}

TEST(Sprite, ALabelTakesTheFirstTriedSizeThatFits) {
    // the sizes tried, largest first; the first whose line fits nine tenths of the width is drawn
    auto expected = [](const std::string& label, int w, int h) {
        int size = static_cast<int>(h * (DecodeUtf8(label).size() <= 2 ? 0.55f : 0.32f)), chosen = 0;
        for (; size >= 6; size = size * 4 / 5) {
            chosen = size;
            const int width = Fonts::LineWidth(label, size);
            if (width < 0 || width <= w * 0.9f) break;
        }
        return chosen;
    };
    // columns a picture's ink spans: where it differs from the plain one
    auto span = [](const std::vector<Color32>& a, const std::vector<Color32>* plain, int w) {
        int lo = w, hi = -1;
        for (size_t i = 0; i < a.size(); ++i) {
            const bool ink = plain ? a[i].r != (*plain)[i].r : a[i].a > 0;
            if (!ink) continue;
            lo = std::min(lo, static_cast<int>(i % static_cast<size_t>(w)));
            hi = std::max(hi, static_cast<int>(i % static_cast<size_t>(w)));
        }
        return hi - lo;
    };
    ASSERT_TRUE(Fonts::Available());
    struct Case {
        std::string label;
        float aspect;
    };
    for (const Case& c : {Case{"Nine Mens Morris", 1.f}, Case{"Chess3 D", 1.f}, Case{"NEW GAMES", 3.75f}, Case{"Mississippi", 0.6f},
                          Case{"WWWWWWWWWWWW", 2.f}, Case{"i", 1.f}, Case{"Ludo Legends of the Board", 1.5f}}) {
        SCOPED_TRACE(c.label);
        ShapeSpec plain;
        plain.kind = ShapeKind::Rectangle;
        plain.color = Color(0.2f, 0.3f, 0.8f, 1);
        plain.pixels = 256;
        plain.aspect = c.aspect;
        const TexturePtr bare = Sprites::Rasterize(plain);
        ShapeSpec labelled = plain;
        labelled.label = c.label;
        const TexturePtr drawn = Sprites::Rasterize(labelled);
        const int size = expected(c.label, drawn->width(), drawn->height());
        TexturePtr line = Fonts::RenderLine(c.label, size, Color::white());
        ASSERT_NE(line, nullptr);
        const auto bp = bare->GetPixels32(), dp = drawn->GetPixels32();
        EXPECT_EQ(span(dp, &bp, drawn->width()), span(line->GetPixels32(), nullptr, line->width())) << "drawn at " << size;
    }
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

namespace {
// The pixels a 40 x 40 screen holds after one quad of `tex` over [x0, x1] x [y0, y1]; `asTriangles`
// gives one corner an invisible colour change, so SDL cannot take the rectangle path.
std::vector<Color32> DrawOne(Texture2D* tex, float x0, float y0, float x1, float y1, bool asTriangles, bool halfTurn = false) {
    Offscreen off(40, 40);
    Graphics::Clear(Rect(0, 0, 40, 40), Color::black());
    const float u0 = halfTurn ? 1.f : 0.f, u1 = 1 - u0;
    DrawVertex v[4] = {{{x0, y0}, Color::white(), {u0, u0}}, {{x1, y0}, Color::white(), {u1, u0}},
                       {{x1, y1}, Color::white(), {u1, u1}}, {{x0, y1}, Color::white(), {u0, u1}}};
    if (asTriangles) v[2].color = Color(1, 1, 1, 254.f / 255);
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    const long long rects = Graphics::rectanglesDrawn;
    Graphics::DrawTriangles(tex, v, 4, idx, 6);
    EXPECT_EQ(Graphics::rectanglesDrawn - rects, asTriangles ? 0 : 1);
    std::vector<Color32> px;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) px.push_back(off.At(x, y));
    return px;
}
}  // namespace

// Upright quads go SDL's rectangle way and cover the very pixels the two triangles did.
TEST(Drawing, UprightQuadsDrawAsRectanglesOnTheSamePixels) {
    testsupport::Driver d;
    auto tex = std::make_shared<Texture2D>(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) tex->SetPixel(x, y, (x + y) % 2 ? Color::red() : Color::green());
    tex->filterMode = FilterMode::Point;
    tex->Apply();
    struct Case { float x0, y0, x1, y1; };
    const Case cases[] = {{8, 8, 24, 24}, {5.3f, 7.6f, 29.4f, 20.2f}, {0.5f, 0.5f, 16.5f, 16.5f}, {10, 3, 12.7f, 37}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x0 << "," << c.y0 << " - " << c.x1 << "," << c.y1);
        const auto rect = DrawOne(tex.get(), c.x0, c.y0, c.x1, c.y1, false);
        const auto tri = DrawOne(tex.get(), c.x0, c.y0, c.x1, c.y1, true);
        int coverageDiffers = 0;
        for (size_t i = 0; i < rect.size(); ++i) {
            const bool a = rect[i].r + rect[i].g > 0, b = tri[i].r + tri[i].g > 0;
            coverageDiffers += a != b ? 1 : 0;
        }
        EXPECT_EQ(coverageDiffers, 0);
    }
    // at twice the size, each texel takes exactly two by two pixels, the nearest texel as before
    const auto rect = DrawOne(tex.get(), 8, 8, 24, 24, false);
    for (int y = 8; y < 24; ++y)
        for (int x = 8; x < 24; ++x) {
            const Color32 p = rect[static_cast<size_t>(y * 40 + x)];
            const bool red = ((x - 8) / 2 + (y - 8) / 2) % 2 == 1;
            EXPECT_EQ(p.r, red ? 255 : 0) << x << "," << y;
            EXPECT_EQ(p.g, red ? 0 : 255) << x << "," << y;
        }
    // turned half round (the top seat's widgets): the same pixels, the picture both ways mirrored
    tex->SetPixel(0, 0, Color::blue());
    tex->Apply();
    const auto turned = DrawOne(tex.get(), 8, 8, 24, 24, false, true);
    const auto turnedTriangles = DrawOne(tex.get(), 8, 8, 24, 24, true, true);
    for (size_t i = 0; i < turned.size(); ++i)
        EXPECT_EQ(turned[i].r + turned[i].g + turned[i].b > 0, turnedTriangles[i].r + turnedTriangles[i].g + turnedTriangles[i].b > 0);
    EXPECT_EQ(turned[23 * 40 + 23].b, 255);  // texel (0, 0) comes out at the top right
    EXPECT_EQ(turned[22 * 40 + 22].b, 255);
    EXPECT_EQ(turned[8 * 40 + 8].b, 0);
}

// A picture far larger than the screen (a board's background) is cut to the screen before SDL
// has it, still as a rectangle, each pixel taking the texel it takes in the whole picture.
TEST(Drawing, QuadsFarLargerThanTheScreenAreCutToItOnTheSamePixels) {
    testsupport::Driver d;
    auto tex = std::make_shared<Texture2D>(8, 8);
    const Color stripes[8] = {Color::red(), Color::green(), Color::blue(), Color::white(),
                              Color(1, 1, 0, 1), Color(0, 1, 1, 1), Color(1, 0, 1, 1), Color(0.5f, 0.5f, 0.5f, 1)};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) tex->SetPixel(x, y, stripes[x]);
    tex->filterMode = FilterMode::Point;
    tex->Apply();
    struct Case { float x0, x1; bool turned; };
    for (const Case& c : {Case{-1000, 1040, false}, Case{-3, 2037, false}, Case{-1990, 50, false}, Case{-1000, 1040, true}}) {
        SCOPED_TRACE(testing::Message() << c.x0 << " - " << c.x1 << (c.turned ? ", turned" : ""));
        const auto px = DrawOne(tex.get(), c.x0, -900, c.x1, 1100, false, c.turned);
        const float across = c.x1 - c.x0;
        for (int y = 0; y < 40; y += 13)
            for (int x = 0; x < 40; ++x) {
                int from = x - static_cast<int>(c.x0);
                if (c.turned) from = static_cast<int>(across) - 1 - from;
                const Color32 want(stripes[static_cast<int>(std::floor((static_cast<float>(from) + 0.5f) * 8 / across))]);
                const Color32 got = px[static_cast<size_t>(y * 40 + x)];
                ASSERT_TRUE(got.r == want.r && got.g == want.g && got.b == want.b) << x << "," << y;
            }
    }
    // wholly off the screen: nothing is drawn
    const auto none = DrawOne(tex.get(), 100, 100, 3000, 3000, false);
    for (const Color32& p : none) ASSERT_EQ(p.r + p.g + p.b, 0);
}

// A turned picture far larger than the screen, from a large texture: SDL's software renderer works
// a triangle's texels out in 32-bit integers scaled by its area, so one such triangle read far
// outside its picture. Each pixel shows the texel the whole picture puts there, whatever the size.
TEST(Drawing, TurnedQuadsFarLargerThanTheScreenShowTheirOwnTexels) {
    testsupport::Driver d;
    constexpr int kTex = 1024, kStripe = 128, kW = 60, kH = 50;
    auto tex = std::make_shared<Texture2D>(kTex, kTex);
    const Color stripes[8] = {Color::red(), Color::green(), Color::blue(), Color::white(),
                              Color(1, 1, 0, 1), Color(0, 1, 1, 1), Color(1, 0, 1, 1), Color(0.5f, 0.5f, 0.5f, 1)};
    for (int y = 0; y < kTex; ++y)
        for (int x = 0; x < kTex; ++x) tex->SetPixel(x, y, stripes[x / kStripe]);
    tex->filterMode = FilterMode::Point;
    tex->Apply();
    struct Case { float across, degrees, cx, cy; bool tinted; };
    const Case cases[] = {{40, 10, 30, 25, false},  {900, 10, 30, 25, false},    {1600, 10, 30, 25, true},
                          {5000, 30, -900, 25, false}, {20000, 80, 30, 3000, true}, {1600, -45, 30, 25, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.across << " across, turned " << c.degrees << (c.tinted ? ", tinted" : ""));
        Offscreen off(kW, kH);
        Graphics::Clear(Rect(0, 0, kW, kH), Color::black());
        const float a = c.degrees * Mathf::Deg2Rad, ca = std::cos(a), sa = std::sin(a);
        // corners (u, v) of the picture at their places, y up as the runtime draws
        auto at = [&](float u, float v) {
            const float x = (u - 0.5f) * c.across, y = (v - 0.5f) * c.across;
            return Vector2(c.cx + ca * x - sa * y, c.cy + sa * x + ca * y);
        };
        const Color col = c.tinted ? Color(1, 1, 1, 254.f / 255) : Color::white();
        DrawVertex v[4] = {{at(0, 0), col, {0, 0}}, {at(1, 0), col, {1, 0}}, {at(1, 1), col, {1, 1}}, {at(0, 1), col, {0, 1}}};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        Graphics::DrawTriangles(tex.get(), v, 4, idx, 6);
        int checked = 0, wrong = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // the pixel centre back in the picture
                const float px = static_cast<float>(x) + 0.5f - c.cx, py = static_cast<float>(y) + 0.5f - c.cy;
                const float u = (ca * px + sa * py) / c.across + 0.5f, w = (-sa * px + ca * py) / c.across + 0.5f;
                const float texel = u * kTex;
                const float margin = 2 + 2 * kTex / c.across;  // rounding at the stripes' edges
                if (u < 0 || u > 1 || w < 0 || w > 1) continue;
                if (std::fabs(texel - std::round(texel / kStripe) * kStripe) < margin) continue;
                if (std::min({u, 1 - u, w, 1 - w}) * c.across < 2) continue;  // the picture's own edge
                const Color32 want(stripes[static_cast<int>(texel) / kStripe]);
                const Color32 got = off.At(x, y);
                wrong += std::abs(got.r - want.r) <= 2 && std::abs(got.g - want.g) <= 2 && std::abs(got.b - want.b) <= 2 ? 0 : 1;
                ++checked;
            }
        EXPECT_EQ(wrong, 0);
        EXPECT_GT(checked, c.across < kW ? 100 : kW * kH / 2);
    }
    // a corner at no finite place: nothing is drawn
    Offscreen off(kW, kH);
    Graphics::Clear(Rect(0, 0, kW, kH), Color::black());
    const float inf = std::numeric_limits<float>::infinity();
    DrawVertex v[3] = {{{10, 10}, Color::white(), {0, 0}}, {{inf, 10}, Color::white(), {1, 0}}, {{10, 40}, Color::white(), {0, 1}}};
    Graphics::DrawTriangles(tex.get(), v, 3, nullptr, 0);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) ASSERT_EQ(off.At(x, y).r + off.At(x, y).g + off.At(x, y).b, 0) << x << "," << y;
}

// See-through fills blended straight into the software renderer's surface leave the very bytes
// SDL's own blended fill leaves (colour and alpha, every alpha, inside the clip only); a fill
// with alpha 0 changes nothing.
TEST(Drawing, SeeThroughFillsOnTheSurfaceLeaveSdlsPixels) {
    testsupport::Driver d;
    constexpr int kW = 64, kH = 48;
    // every byte value under the fill, in each channel
    auto paint = [](SDL_Surface* s) {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
                const int i = y * kW + x;
                p[0] = static_cast<uint8_t>(i);
                p[1] = static_cast<uint8_t>(i * 7 + 3);
                p[2] = static_cast<uint8_t>(i * 13 + 5);
                p[3] = static_cast<uint8_t>(i * 29 + 11);
            }
    };
    auto draw = [&](bool direct, Color c, const Rect* clip) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
        paint(s);
        Graphics::SetTarget(r, kW, kH, direct ? s : nullptr);
        Graphics::SetClip(clip);
        const Vector2 q[4] = {{5, 4}, {57, 4}, {57, 44}, {5, 44}};
        Graphics::DrawQuad(nullptr, q, Rect(0, 0, 1, 1), c);
        Graphics::SetClip(nullptr);
        SDL_RenderFlush(r);
        std::vector<uint8_t> bytes(static_cast<size_t>(kW * kH * 4));
        for (int y = 0; y < kH; ++y)
            std::memcpy(&bytes[static_cast<size_t>(y * kW * 4)], static_cast<uint8_t*>(s->pixels) + y * s->pitch, kW * 4);
        Graphics::SetTarget(nullptr, 0, 0);
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(s);
        return bytes;
    };
    const Rect clip(20, 10, 30, 20);
    for (int a : {1, 64, 127, 128, 199, 217, 254}) {
        for (Color c : {Color::black(), Color::white(), Color(0.9f, 0.35f, 0.1f)}) {
            c.a = static_cast<float>(a) / 255;
            SCOPED_TRACE(testing::Message() << "alpha " << a << " colour " << c.r << "," << c.g << "," << c.b);
            EXPECT_EQ(draw(true, c, nullptr), draw(false, c, nullptr));
            EXPECT_EQ(draw(true, c, &clip), draw(false, c, &clip));
        }
    }
    const std::vector<uint8_t> untouched = draw(false, Color(1, 1, 1, 0), nullptr);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    paint(s);
    EXPECT_EQ(0, std::memcmp(untouched.data(), s->pixels, untouched.size()));
    SDL_FreeSurface(s);
}

// Pictures drawn tinted or faded over the software surface leave the very bytes SDL's own tinted,
// blended copy of the same picture leaves: an opaque one drawn opaque (copied plainly from a
// tinted picture worked out once) and a see-through or faded one (blended into the surface) alike,
// drawn twice (the second from what the first kept).
TEST(Drawing, TintedPicturesLeaveSdlsPixels) {
    testsupport::Driver d;
    constexpr int kW = 64, kH = 48, kPw = 52, kPh = 40;
    auto paint = [](SDL_Surface* s) {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
                const int i = y * kW + x;
                p[0] = static_cast<uint8_t>(i * 3);
                p[1] = static_cast<uint8_t>(i * 7 + 3);
                p[2] = static_cast<uint8_t>(i * 13 + 5);
                p[3] = 255;
            }
    };
    for (bool opaque : {true, false}) {
        auto tex = std::make_shared<Texture2D>(kPw, kPh);
        for (int y = 0; y < kPh; ++y)
            for (int x = 0; x < kPw; ++x)
                tex->SetPixel(x, y, Color32(static_cast<uint8_t>(x * 5), static_cast<uint8_t>(y * 6), static_cast<uint8_t>(x * y),
                                            opaque ? 255 : static_cast<uint8_t>(x * 4 + 40)));
        tex->filterMode = FilterMode::Point;
        tex->Apply();
        for (Color tint : {Color::white(), Color(0.52f, 0.64f, 0.74f), Color(0.87f, 0.72f, 0.47f), Color(1, 1, 1, 0.18f),
                           Color(0.25f, 0.4f, 0.9f, 0.6f)}) {
            SCOPED_TRACE(testing::Message() << (opaque ? "opaque" : "see-through") << " tint " << tint.r << "," << tint.g << "," << tint.b
                                            << "," << tint.a);
            const Color32 k(tint);
            // SDL's own: the picture as it stands, tinted and blended onto the painted surface
            SDL_Surface* want = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
            SDL_Renderer* wr = SDL_CreateSoftwareRenderer(want);
            paint(want);
            SDL_Texture* st = SDL_CreateTexture(wr, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kPw, kPh);
            std::vector<Color32> rows(static_cast<size_t>(kPw * kPh));
            for (int y = 0; y < kPh; ++y)
                for (int x = 0; x < kPw; ++x) rows[static_cast<size_t>((kPh - 1 - y) * kPw + x)] = tex->GetPixel32(x, y);
            SDL_UpdateTexture(st, nullptr, rows.data(), kPw * 4);
            SDL_SetTextureBlendMode(st, SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(st, k.r, k.g, k.b);
            SDL_SetTextureAlphaMod(st, k.a);
            const SDL_Rect dst{5, 4, kPw, kPh};
            SDL_RenderCopy(wr, st, nullptr, &dst);
            SDL_RenderFlush(wr);
            // the runtime's
            SDL_Surface* got = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
            SDL_Renderer* gr = SDL_CreateSoftwareRenderer(got);
            Graphics::SetTarget(gr, kW, kH, got);
            const Vector2 q[4] = {{5, 4}, {5 + kPw, 4}, {5 + kPw, 4 + kPh}, {5, 4 + kPh}};
            for (int pass = 0; pass < 2; ++pass) {
                paint(got);
                Graphics::DrawQuad(tex.get(), q, Rect(0, 0, 1, 1), tint);
                SDL_RenderFlush(gr);
                EXPECT_EQ(0, std::memcmp(want->pixels, got->pixels, static_cast<size_t>(kW * kH * 4))) << "pass " << pass;
            }
            Graphics::SetTarget(nullptr, 0, 0);
            SDL_DestroyRenderer(gr);
            SDL_FreeSurface(got);
            SDL_DestroyTexture(st);
            SDL_DestroyRenderer(wr);
            SDL_FreeSurface(want);
        }
    }
}

// On a GPU, plain colours drawn through the runtime leave the very pixels SDL's own plain
// triangles leave, over a picture of every kind of texel, at every alpha and with see-through
// corners; triangles wholly see-through change nothing. Needs SDL's off-screen GL.
TEST(Drawing, PlainColoursOnAGpuLeaveSdlsPixels) {
    testsupport::Driver d;
    // The GL driver keeps blocks of its own it never frees, and is unloaded when video stops, so a
    // leak check would blame them on no one: what this thread allocates while it is in use is not
    // counted (every other test checks the runtime's own)
    struct DriverBlocks {
#if defined(__SANITIZE_ADDRESS__)
        DriverBlocks() { __lsan_disable(); }
        ~DriverBlocks() { __lsan_enable(); }
#endif
    };
    [[maybe_unused]] const DriverBlocks driverBlocks;
    const char* was = std::getenv("SDL_VIDEODRIVER");
    const std::string before = was ? was : "";
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const bool video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (was) ::setenv("SDL_VIDEODRIVER", before.c_str(), 1);
    else ::unsetenv("SDL_VIDEODRIVER");
    if (!video) GTEST_SKIP() << "no off-screen video: " << SDL_GetError();
    static constexpr int kW = 64, kH = 48;
    SDL_Window* win = SDL_CreateWindow("gpu", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
    SDL_Renderer* ren = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    SDL_RendererInfo info{};
    if (!ren || SDL_GetRendererInfo(ren, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE)) {
        if (ren) SDL_DestroyRenderer(ren);
        if (win) SDL_DestroyWindow(win);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        GTEST_SKIP() << "no GPU renderer off the screen";
    }
    auto back = std::make_shared<Texture2D>(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const int i = y * kW + x;
            back->SetPixel(x, y, Color32(static_cast<uint8_t>(i), static_cast<uint8_t>(i * 7 + 3), static_cast<uint8_t>(i * 13 + 5),
                                         static_cast<uint8_t>(i * 29 + 11)));
        }
    back->filterMode = FilterMode::Point;
    back->Apply();
    struct Tri {
        Vector2 a, b, c;
        Color ca, cb, cc;
    };
    std::vector<Tri> tris;
    for (int k = 0; k < 24; ++k) {
        const float x = static_cast<float>(k % 6) * 10.3f + 1.2f, y = static_cast<float>(k / 6) * 11.7f + 0.6f;
        Color c(static_cast<float>(k * 37 % 256) / 255, static_cast<float>(k * 91 % 256) / 255, static_cast<float>(k * 53 % 256) / 255,
                static_cast<float>(k * 11 % 256) / 255);
        Color none = c;
        none.a = 0;
        // whole, see-through at two corners, wholly see-through
        tris.push_back({{x, y}, {x + 14.5f, y + 1.3f}, {x + 3.2f, y + 12.8f}, c, k % 3 == 1 ? none : c, k % 3 ? none : c});
    }
    auto draw = [&](bool runtime) {
        Graphics::SetTarget(ren, kW, kH);
        SDL_SetRenderDrawColor(ren, 0, 0, 0, 0);
        SDL_RenderClear(ren);
        const Vector2 full[4] = {{0, 0}, {kW, 0}, {kW, kH}, {0, kH}};
        Graphics::DrawQuad(back.get(), full, Rect(0, 0, 1, 1), Color::white());
        for (const Tri& t : tris) {
            if (runtime) {
                const DrawVertex v[3] = {{t.a, t.ca, {0, 0}}, {t.b, t.cb, {1, 0}}, {t.c, t.cc, {0, 1}}};
                Graphics::DrawTriangles(nullptr, v, 3, nullptr, 0);
            } else {
                auto vertex = [](Vector2 p, Color c) {  // SDL's pixels run down from the top
                    const Color32 k(c);
                    return SDL_Vertex{{p.x, static_cast<float>(kH) - p.y}, {k.r, k.g, k.b, k.a}, {0, 0}};
                };
                const SDL_Vertex v[3] = {vertex(t.a, t.ca), vertex(t.b, t.cb), vertex(t.c, t.cc)};
                SDL_RenderGeometry(ren, nullptr, v, 3, nullptr, 0);
            }
        }
        std::vector<uint8_t> bytes(static_cast<size_t>(kW * kH * 4));
        EXPECT_EQ(SDL_RenderReadPixels(ren, nullptr, SDL_PIXELFORMAT_RGBA32, bytes.data(), kW * 4), 0) << SDL_GetError();
        Graphics::SetTarget(nullptr, 0, 0);
        return bytes;
    };
    const std::vector<uint8_t> sdl = draw(false), ours = draw(true);
    int differ = 0;
    for (size_t i = 0; i < sdl.size(); ++i) differ += sdl[i] != ours[i] ? 1 : 0;
    EXPECT_EQ(differ, 0);
    // the triangles did draw: the picture alone is not what either shows
    std::vector<uint8_t> alone;
    {
        const auto saved = tris;
        tris.clear();
        alone = draw(true);
        tris = saved;
    }
    EXPECT_NE(alone, ours);
    SDL_DestroyRenderer(ren);
    SDL_DestroyWindow(win);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
