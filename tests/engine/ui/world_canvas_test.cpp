#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/render/Offscreen.h"
#include "tests/support/Driver.h"

using namespace engine;

// A world-space canvas 100 canvas units to the world unit, seen at 20 pixels a unit: its mask
// clips where the camera shows it, not at its world corners taken as pixels.
TEST(WorldCanvasMask, RectMaskClipsThroughTheCamera) {
    for (Vector3 at : {Vector3(0, 0, 0), Vector3(2, -1, 0)}) {
        SCOPED_TRACE(at.x);
        testsupport::Driver d;
        rendertest::Offscreen off(200, 200);
        Camera* cam = rendertest::MainCamera();
        cam->orthographicSize = 5;
        GameObject* cg = GameObject::CreateWith<RectTransform>("WorldCanvas");
        cg->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
        auto* crt = static_cast<RectTransform*>(cg->transform());
        crt->SetSizeDelta({400, 400});
        crt->SetLocalScale({0.01f, 0.01f, 0.01f});
        crt->SetPosition(at);
        GameObject* mask = GameObject::CreateWith<RectTransform>("Mask", cg->transform());
        static_cast<RectTransform*>(mask->transform())->SetSizeDelta({200, 200});  // 2 units: 40 pixels
        mask->AddComponent<RectMask2D>();
        GameObject* img = GameObject::CreateWith<RectTransform>("Picture", mask->transform());
        static_cast<RectTransform*>(img->transform())->SetSizeDelta({600, 600});  // 120 pixels, wider than the mask
        img->AddComponent<Image>()->color = Color::red();
        Canvas::ForceUpdateCanvases();
        d.Step();
        Vector3 c = cam->WorldToScreenPoint(at);
        int cx = static_cast<int>(c.x), cy = static_cast<int>(c.y);
        EXPECT_GT(off.At(cx, cy).r, 200) << "inside the mask";
        EXPECT_GT(off.At(cx + 15, cy - 15).r, 200);
        EXPECT_LT(off.At(cx + 30, cy).r, 50) << "outside the mask, inside the picture";
        EXPECT_LT(off.At(cx, cy + 30).r, 50);
        EXPECT_LT(off.At(cx - 50, cy - 50).r, 50);
    }
}
