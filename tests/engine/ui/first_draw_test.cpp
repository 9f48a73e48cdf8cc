#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/render/Offscreen.h"
#include "tests/engine/ui/UiParts.h"
#include "tests/support/Driver.h"

using namespace engine;

namespace {

// A red picture whose pixels are made when first asked for, counting how often that happens.
struct CountedPicture {
    std::shared_ptr<int> made = std::make_shared<int>(0);
    SpritePtr sprite;
    CountedPicture() {
        std::shared_ptr<int> count = made;
        sprite = Sprite::CreateDeferred(
            [count] {
                ++*count;
                auto t = std::make_shared<Texture2D>(8, 8);
                for (auto& p : t->pixels()) p = Color32(255, 0, 0, 255);
                return t;
            },
            Rect(0, 0, 8, 8), {0.5f, 0.5f}, 100);
    }
};

// A screen canvas on a 200 x 200 target: a mask over its left half holding a 40 x 40 picture.
struct MaskedPicture {
    testsupport::Driver d;
    rendertest::Offscreen off{200, 200};
    RectTransform* canvas = uitest::Canvas0();
    RectTransform* mask = uitest::Rt(canvas, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 200}, "Mask");
    RectTransform* slot = uitest::Rt(mask, {0, 0}, {0, 0}, {0.5f, 0.5f}, {50, 100}, {40, 40}, "Slot");
    CountedPicture picture;
    MaskedPicture() {
        mask->gameObject()->AddComponent<RectMask2D>();
        slot->gameObject()->AddComponent<Image>()->sprite = picture.sprite;
    }
    void Frame() {
        Canvas::ForceUpdateCanvases();
        d.Step();
    }
};

}  // namespace

// A picture that cannot show is neither drawn nor made; once it can, it is made once and shown.
TEST(FirstDraw, APictureThatCannotShowIsNotMadeUntilItCan) {
    struct Case {
        const char* what;
        Vector3 scale;
        Vector2 at;  // the slot's centre in the mask
    };
    const Case cases[] = {
        {"scaled to nothing", {0, 0, 0}, {50, 100}},
        {"flattened to a line", {1, 0, 1}, {50, 100}},
        {"outside its mask", {1, 1, 1}, {150, 100}},
        {"below the screen", {1, 1, 1}, {50, -60}},
        {"past the screen's right edge", {1, 1, 1}, {260, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MaskedPicture s;
        s.slot->SetLocalScale(c.scale);
        s.slot->SetAnchoredPosition(c.at);
        s.Frame();
        s.Frame();
        EXPECT_EQ(*s.picture.made, 0);
        EXPECT_LT(s.off.At(50, 100).r, 50);

        // shown: in the mask at full size
        s.slot->SetLocalScale({1, 1, 1});
        s.slot->SetAnchoredPosition({50, 100});
        s.Frame();
        s.Frame();
        EXPECT_EQ(*s.picture.made, 1);
        EXPECT_GT(s.off.At(50, 100).r, 200);
        EXPECT_LT(s.off.At(50, 130).r, 50) << "drawn beyond its rect";
    }
}

// Pictures at the mask's or the screen's edge, even by part of a pixel, are drawn as before.
TEST(FirstDraw, APictureReachingAnEdgeIsDrawn) {
    struct Case {
        const char* what;
        Vector2 at;
        int x, y;  // a pixel the picture covers
    };
    const Case cases[] = {
        {"half over the mask's edge", {100, 100}, 95, 100},
        {"half off the bottom", {50, 0}, 50, 5},
        {"half off the left", {0, 100}, 5, 100},
        {"all but half a pixel outside the mask", {100 + 19.5f, 100}, 99, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MaskedPicture s;
        s.slot->SetAnchoredPosition(c.at);
        s.Frame();
        EXPECT_EQ(*s.picture.made, 1);
        EXPECT_GT(s.off.At(c.x, c.y).r, 200);
        EXPECT_LT(s.off.At(150, 100).r, 50) << "drawn past the mask";
    }
}
