// The scene kit: cameras, canvas, pictures, pointer hits, presses and the seats' key layouts.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/SeatKeys.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Widgets.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/UiBuild.h"
#include "hub/widgets/WidgetTemplates.h"
#include "tests/hub/widgets/WidgetTestSupport.h"

using namespace MultiplayerGames;
using engine::Color;
using engine::SeatKey;
using engine::Vector2;

namespace {

// Tests the helpers that game scenes are built from, comparing what they create with engine
// objects made or measured directly. Each test builds its own cameras, canvas or seat pad; the
// later ones then feed touches, clicks and keys through the driver and read the result after a few
// steps. A seat pad turns rects and world positions into screen points when it refreshes, and
// publishes them to SeatKeys. That table is shared by all tests, so the fixture resets it both
// before and after each one.
class SceneKitTest : public widgettest::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        RegisterWidgetTemplates();
        engine::SeatKeys::Reset();
    }
    void TearDown() override {
        // Done before the base class tears the scene down, so no layout from this test reaches the
        // next.
        engine::SeatKeys::Reset();
        WidgetTest::TearDown();
    }
};

// Records what the press tests saw in each frame's Update.
class PressProbe : public engine::Component {
public:
    // One entry is added for each Update, so index 0 is the first frame after the probe was made
    // and the tests can address frames by number.
    std::vector<std::optional<Vector2>> first;
    // Only the number of presses that began in the frame is kept, not where they were.
    std::vector<size_t> all;
    void Update() override {
        first.push_back(SceneKit::PressedThisFrame());
        all.push_back(SceneKit::PressesThisFrame().size());
    }
};

TEST_F(SceneKitTest, HexColorReadsSixDigitsAndLogsWhatItCannotRead) {
    engine::LogCapture log;
    // The pairs are read as hex bytes: 6D is 109, B6 is 182 and F0 is 240, each divided by 255,
    // with alpha 1. The next call shows that a leading # is accepted.
    EXPECT_EQ(SceneKit::HexColor("6DB6F0", Color::white(), "Board"), Color(109 / 255.f, 182 / 255.f, 240 / 255.f, 1));
    EXPECT_EQ(SceneKit::HexColor("#000000", Color::white(), "Board"), Color::black());
    EXPECT_TRUE(log.Entries().empty());
    // Empty, one digit short, two too many, and six characters with a G among them. Each gives
    // back the fallback colour and logs an error that starts with the caller's label.
    for (const char* bad : {"", "6DB6F", "6DB6F0FF", "6DB6FG"}) {
        EXPECT_EQ(SceneKit::HexColor(bad, Color::white(), "Board"), Color::white()) << bad;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("Board: '") + bad + "' is no six-digit colour")) << bad;
    }
}

TEST_F(SceneKitTest, CamerasAreTheTaggedMainCameraWithTheGivenView) {
    engine::Camera* flat = SceneKit::MainCamera2D({.background = Color(0.1f, 0.2f, 0.3f, 1), .orthographicSize = 8});
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(flat->gameObject()->name(), "Main Camera");
    EXPECT_TRUE(flat->gameObject()->CompareTag("MainCamera"));
    EXPECT_EQ(engine::Camera::main(), flat);
    EXPECT_TRUE(flat->orthographic);
    EXPECT_FLOAT_EQ(flat->orthographicSize, 8);
    EXPECT_FLOAT_EQ(flat->fitWidthAspect, WidgetScene::kReferenceAspect);
    EXPECT_EQ(flat->backgroundColor, Color(0.1f, 0.2f, 0.3f, 1));
    EXPECT_FLOAT_EQ(flat->transform()->position().z, -10);
    // Removed at once and not at the end of a frame, so the next camera is not built beside a
    // second one tagged MainCamera.
    engine::DestroyImmediate(flat->gameObject());

    // unset values stay the camera's own
    const Color ownBackground = engine::GameObject::Create("Plain")->AddComponent<engine::Camera>()->backgroundColor;
    // Switching the width fit off stores an aspect of 0. The background was left unset and is
    // compared with that of a bare camera, so the test does not repeat the engine's default.
    engine::Camera* sized = SceneKit::MainCamera2D({.fitReferenceWidth = false});
    EXPECT_FLOAT_EQ(sized->fitWidthAspect, 0);
    EXPECT_EQ(sized->backgroundColor, ownBackground);
    engine::DestroyImmediate(sized->gameObject());

    engine::Camera* deep = SceneKit::MainCamera3D({.position = {0, 3, -12}, .rotation = {20, 0, 0}, .fieldOfView = 45, .farClipPlane = 200});
    EXPECT_FALSE(deep->orthographic);
    EXPECT_FLOAT_EQ(deep->fieldOfView, 45);
    EXPECT_FLOAT_EQ(deep->farClipPlane, 200);
    EXPECT_NEAR(deep->transform()->eulerAngles().x, 20, 1e-3f);
    EXPECT_FLOAT_EQ(deep->transform()->position().y, 3);
    EXPECT_FLOAT_EQ(deep->fitWidthAspect, WidgetScene::kReferenceAspect);
    engine::DestroyImmediate(deep->gameObject());

    // on a pivot the camera's place and turn are its own, so it turns with the pivot
    engine::GameObject* pivot = engine::GameObject::Create("Pivot");
    pivot->transform()->SetPosition({5, 0, 0});
    // The position is taken relative to the parent: x is 5 + 0 = 5 and z is 0 - 8 = -8 in the
    // world.
    engine::Camera* orbiting = SceneKit::MainCamera3D({.position = {0, 0, -8}, .parent = pivot->transform()});
    EXPECT_EQ(orbiting->transform()->parent(), pivot->transform());
    EXPECT_FLOAT_EQ(orbiting->transform()->position().x, 5);
    EXPECT_FLOAT_EQ(orbiting->transform()->position().z, -8);
}

TEST_F(SceneKitTest, GameCanvasIsThePlayingCanvasKeepingTheReferenceWidth) {
    engine::GameObject* canvas = SceneKit::GameCanvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_NE(canvas->GetComponent<PlayingCanvas>(), nullptr);
    auto* scaler = canvas->GetComponent<engine::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    // With this set the canvas keeps its reference width when the screen's shape changes.
    EXPECT_TRUE(scaler->keepReferenceWidth);
    EXPECT_NE(canvas->transform()->Find("ShellLayer"), nullptr) << "the pause button and next-game panel come with it";
}

TEST_F(SceneKitTest, PicturesAndRectsHaveTheLookAndPlaceAsked) {
    engine::GameObject* canvas = SceneKit::GameCanvas();
    // The single anchor becomes both the minimum and the maximum, so the rect keeps its fixed 200
    // by 100 size whatever its parent does.
    engine::RectTransform* cell = SceneKit::Rect("Cell", canvas->transform(), {200, 100}, {10, 20}, {0, 1});
    EXPECT_EQ(cell->sizeDelta(), Vector2(200, 100));
    EXPECT_EQ(cell->anchoredPosition(), Vector2(10, 20));
    EXPECT_EQ(cell->anchorMin(), Vector2(0, 1));
    EXPECT_EQ(cell->anchorMax(), Vector2(0, 1));
    // A span is given by its anchors alone with a zero sizeDelta, so it follows the parent: here
    // the left half of the cell, 100 wide and 100 high.
    engine::RectTransform* half = SceneKit::Span("Half", cell, {0, 0}, {0.5f, 1});
    EXPECT_EQ(half->anchorMax(), Vector2(0.5f, 1));
    EXPECT_EQ(half->sizeDelta(), Vector2(0, 0));

    // the picture is drawn at the rect's size, and the same look by hand is the same sprite
    engine::SpritePtr plate = SceneKit::Shape(engine::ShapeKind::RoundedRectangle, Color::red(), Color::black(), {200, 100}, "Kit/Plate");
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->texture()->width(), 200);
    EXPECT_EQ(plate->texture()->height(), 100);
    // The spec that matches the size 200 by 100 has an aspect of 200 / 100 = 2 and 100 pixels of
    // height. Comparing pointers shows that an equal spec and name share one sprite.
    engine::ShapeSpec same;
    same.kind = engine::ShapeKind::RoundedRectangle;
    same.color = Color::red();
    same.outline = Color::black();
    same.aspect = 2;
    same.pixels = 100;
    EXPECT_EQ(engine::Sprites::Shape(same, "Kit/Plate"), plate);

    engine::SpriteRenderer* sr = SceneKit::AddShape(engine::GameObject::Create("Square"), engine::ShapeKind::Rectangle,
                                                    Color::green(), 0.95f, 3, "Kit/Square");
    EXPECT_EQ(sr->sortingOrder, 3);
    // AddShape goes through the same sprite lookup as a WorldSpec made by hand, so equal squares
    // share their picture.
    EXPECT_EQ(sr->sprite, engine::Sprites::Shape(SceneKit::WorldSpec(engine::ShapeKind::Rectangle, Color::green(), 0.95f), "Kit/Square"));

    SceneKit::FaceTop(cell);
    // Half a turn about z makes the cell readable for a player sitting at the top edge.
    EXPECT_NEAR(cell->localEulerAngles().z, 180, 1e-3f);
}

TEST_F(SceneKitTest, DieFacesShowTheirPipsOnThePlate) {
    engine::ShapeSpec plate = SceneKit::WorldSpec(engine::ShapeKind::RoundedRectangle, Color::white(), 0.8f, Color::black());
    const Color pip = Color::red();
    struct Case {
        int face;
        bool centre, topLeft;  // a pip at the centre, at the top left
    };
    // Odd faces have a centre pip, and every face but 1 has one at the top left, so two sample
    // points are enough to check each row.
    for (const Case c : {Case{1, true, false}, Case{2, false, true}, Case{3, true, true}, Case{4, false, true},
                         Case{5, true, true}, Case{6, false, true}}) {
        SCOPED_TRACE(c.face);
        EXPECT_EQ(SceneKit::DiePips(c.face).size(), static_cast<size_t>(c.face));
        engine::SpritePtr face = SceneKit::DieFace(plate, c.face, pip, "Die" + std::to_string(c.face));
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->name, "Die" + std::to_string(c.face));
        // 128 / 0.8 is 160 pixels a unit, so a picture 128 pixels high stands 0.8 units high.
        EXPECT_FLOAT_EQ(face->pixelsPerUnit(), 128 / 0.8f) << "as high in the world as the plate says";
        const engine::TexturePtr& tex = face->texture();
        const int n = tex->width();
        // For a texture 128 wide this is 64 - 32 * 0.9 = 35.2, so column 35 is sampled. Rows count
        // from the bottom, so the top pip is looked up at row 128 - 1 - 35 = 92.
        const float corner = n / 2.0f - 0.5f * n / 2.0f * 0.9f;  // a corner pip's centre
        EXPECT_EQ(tex->GetPixel(n / 2, n / 2) == pip, c.centre);
        EXPECT_EQ(tex->GetPixel(static_cast<int>(corner), n - 1 - static_cast<int>(corner)) == pip, c.topLeft);
    }
    engine::LogCapture log;
    // A face out of range gives an empty list and a logged error, so the caller can go on without
    // pips.
    EXPECT_TRUE(SceneKit::DiePips(7).empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "a die has no face 7"));
}

TEST_F(SceneKitTest, ImagesAndLabelsTakePointerHitsOnlyWhenAsked) {
    engine::GameObject* canvas = SceneKit::GameCanvas();
    struct Case {
        bool hits;
    };
    // Both values are passed explicitly, and each widget's raycastTarget has to repeat the one it
    // was given.
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.hits);
        engine::Image* image = SceneKit::AddImage(SceneKit::Stretch("Image", canvas->transform()), nullptr, Color::white(), c.hits);
        EXPECT_EQ(image->raycastTarget, c.hits);
        engine::Text* label = SceneKit::AddText(SceneKit::Stretch("Label", canvas->transform()), "7", 40, Color::white(), c.hits);
        EXPECT_EQ(label->raycastTarget, c.hits);
        EXPECT_EQ(label->text, "7");
        EXPECT_EQ(label->alignment, engine::TextAnchor::MiddleCenter);
    }
}

TEST_F(SceneKitTest, APressCountsOnlyInTheFrameItBegins) {
    auto* probe = engine::GameObject::Create("Probe")->AddComponent<PressProbe>();
    // Frame 0 sees this finger go down, frame 1 sees it held, and frame 2 sees a second finger
    // begin.
    driver.TouchDown(0, {300, 400});
    driver.Step();
    driver.Step();  // held
    driver.TouchDown(1, {600, 700});
    driver.Step();  // a second finger: only the first finger counts as the press
    // Both fingers are lifted before the click, because the mouse counts only when no finger is
    // down.
    driver.TouchUp(0, {300, 400});
    driver.TouchUp(1, {600, 700});
    driver.Step();
    driver.Click({50, 60});
    ASSERT_GE(probe->first.size(), 5u);
    ASSERT_TRUE(probe->first[0].has_value());
    EXPECT_EQ(*probe->first[0], Vector2(300, 400));
    EXPECT_FALSE(probe->first[1].has_value());
    EXPECT_FALSE(probe->first[2].has_value());
    // The first finger is still held in this frame but began earlier, so only the second one is
    // counted.
    EXPECT_EQ(probe->all[2], 1u) << "every finger that began counts among the presses";
    bool clicked = false;
    // The search starts after the three touch frames and takes any later one, so it does not
    // depend on how many frames Click uses.
    for (size_t i = 3; i < probe->first.size(); ++i)
        if (probe->first[i] && *probe->first[i] == Vector2(50, 60)) clicked = true;
    EXPECT_TRUE(clicked) << "the mouse presses when no finger is down";
}

TEST_F(SceneKitTest, SeatPadKeepsEachSeatOnItsButtonsWhereverTheyAre) {
    // The pad's presses have to arrive as pointer events for the buttons' callbacks to run, so an
    // event system is needed in this scene.
    engine::EventSystem::Install();
    engine::GameObject* canvas = UiBuild::ScreenCanvas("Canvas")->gameObject();
    int blue = 0, red = 0;
    engine::RectTransform* blueButton = UiBuild::Child("Blue", canvas->transform(), {0.5f, 0}, {200, 200}, {0, 300});
    UiBuild::AddButton(blueButton, [&] { ++blue; });
    engine::RectTransform* redButton = UiBuild::Child("Red", canvas->transform(), {0.5f, 1}, {200, 200}, {0, -300});
    UiBuild::AddButton(redButton, [&] { ++red; });
    SceneKit::SeatPad* pad = SceneKit::AddSeatPad(engine::GameObject::Create("Seats"));
    // Seat 0 names no key and is pressed with Space below; seat 1 asks for Up. The calls return
    // the pad, so they can be chained.
    pad->AddButton(0, blueButton).AddButton(1, redButton, SeatKey::Up);
    // The layouts are published by the pad's refresh, so the frames have to run before SeatKeys
    // knows the seats.
    driver.Step(2);
    EXPECT_TRUE(engine::SeatKeys::HasLayout(0));
    EXPECT_TRUE(engine::SeatKeys::HasLayout(1));
    EXPECT_FALSE(engine::SeatKeys::HasLayout(2));
    ASSERT_EQ(pad->LayoutOf(1).taps.size(), 1u);
    EXPECT_EQ(pad->LayoutOf(1).taps[0].key, SeatKey::Up);
    // The tap point is in screen pixels, so it is compared with the button's centre on the screen
    // and not with its anchored position.
    const Vector2 redCentre = UiBuild::ScreenCenter(redButton);
    EXPECT_NEAR(pad->LayoutOf(1).taps[0].point.x, redCentre.x, 0.5f);
    EXPECT_NEAR(pad->LayoutOf(1).taps[0].point.y, redCentre.y, 0.5f);

    // both seats at once
    driver.KeyDown(engine::KeyCode::Space);
    driver.KeyDown(engine::KeyCode::UpArrow);
    // Both keys are held together for two frames and then released, with three more for the
    // presses to end. Each counter must be exactly 1, so neither seat's key blocks or repeats the
    // other's.
    driver.Step(2);
    driver.KeyUp(engine::KeyCode::Space);
    driver.KeyUp(engine::KeyCode::UpArrow);
    driver.Step(3);
    EXPECT_EQ(blue, 1);
    EXPECT_EQ(red, 1);

    // a moved button takes its seat's point with it
    blueButton->SetAnchoredPosition({-300, 300});
    // The pad has to refresh after the move before its point can be compared.
    driver.Step(2);
    const Vector2 moved = UiBuild::ScreenCenter(blueButton);
    ASSERT_EQ(pad->LayoutOf(0).taps.size(), 1u);
    EXPECT_NEAR(pad->LayoutOf(0).taps[0].point.x, moved.x, 0.5f);
    driver.PressKey(engine::KeyCode::Space);
    driver.Step(2);
    // The second count shows that the key presses at the new place, not just that the stored point
    // has changed.
    EXPECT_EQ(blue, 2);

    // a hidden button is not pressed; the pad's end takes its seats off the keys
    blueButton->gameObject()->SetActive(false);
    driver.Step(2);
    // A hidden button gives no tap point, and a seat left with nothing to press is dropped from
    // SeatKeys while the pad itself lives on.
    EXPECT_TRUE(pad->LayoutOf(0).taps.empty());
    EXPECT_FALSE(engine::SeatKeys::HasLayout(0));
    // Seat 1 still has its visible button, so it is the pad's destruction alone that removes its
    // layout.
    engine::Destroy(pad->gameObject());
    driver.Step(2);
    EXPECT_FALSE(engine::SeatKeys::HasLayout(1));
}

// A seat's cursor covers its rect where it is on the screen, starts at its centre, keeps its
// marker across the pad's refreshes and goes with a hidden rect; the help says what it is for.
TEST_F(SceneKitTest, SeatPadCursorsCoverTheirRectsOnTheScreen) {
    engine::GameObject* canvas = UiBuild::ScreenCanvas("Canvas")->gameObject();
    // These anchors cover the full width and the lower half of the canvas, which is why the cursor
    // area is expected to be as wide as the screen and half as high.
    engine::RectTransform* area = SceneKit::Span("BlueArea", canvas->transform(), {0, 0}, {1, 0.5f});
    SceneKit::SeatPad* pad = SceneKit::AddSeatPad(engine::GameObject::Create("Seats"));
    // The text is what the key does at the cursor; the help line below puts it after the key's
    // name.
    pad->SetCursor(0, area, "grab a coin");
    driver.Step(2);
    const engine::SeatLayout l = pad->LayoutOf(0);
    ASSERT_TRUE(l.hasCursor);
    const engine::Rect screen = UiBuild::ScreenRect(area);
    EXPECT_NEAR(l.cursorArea.width, static_cast<float>(engine::Screen::width), 0.5f);
    EXPECT_NEAR(l.cursorArea.height, static_cast<float>(engine::Screen::height) / 2, 0.5f);
    EXPECT_NEAR(l.cursorArea.y, screen.y, 0.5f);
    ASSERT_TRUE(engine::SeatKeys::CursorOf(0).has_value());
    EXPECT_NEAR(engine::SeatKeys::CursorOf(0)->y, screen.center().y, 0.5f);
    // D drives seat 0's cursor to the right. Holding it for 0.2 s has to carry the marker more
    // than 50 pixels from the centre.
    driver.KeyDown(engine::KeyCode::D);
    driver.StepSeconds(0.2);
    driver.KeyUp(engine::KeyCode::D);
    driver.Step(3);
    const engine::Vector2 moved = *engine::SeatKeys::CursorOf(0);
    EXPECT_GT(moved.x, screen.center().x + 50);
    EXPECT_EQ(*engine::SeatKeys::CursorOf(0), moved) << "the pad's refreshes leave the marker where it is";
    EXPECT_NE(engine::SeatKeys::HelpLines()[1].find("Space grab a coin there"), std::string::npos);
    // Without a visible rect there is no area to move in, so the cursor is withdrawn as a whole.
    area->gameObject()->SetActive(false);
    driver.Step(2);
    EXPECT_FALSE(engine::SeatKeys::CursorOf(0).has_value());
}

TEST_F(SceneKitTest, SeatPadZonesFollowTheWorldThroughTheMainCamera) {
    // Zones are world positions, so a main camera must exist before the pad can turn them into
    // screen points.
    SceneKit::MainCamera2D({.orthographicSize = 8});
    engine::GameObject* zone = engine::GameObject::Create("Zone");
    zone->transform()->SetPosition({2, -3, 0});
    SceneKit::SeatPad* pad = SceneKit::AddSeatPad(engine::GameObject::Create("Seats"));
    // Seat 3 is given a null stick on purpose, while the zone and the drag speed both belong to
    // seat 2.
    pad->AddZone(2, zone->transform()).SetJoystick(3, nullptr).SetDragSpeed(2, 400);
    // Refreshing by hand fills the layout at once, with no frame stepped.
    pad->Refresh();
    const engine::SeatLayout layout = pad->LayoutOf(2);
    ASSERT_EQ(layout.taps.size(), 1u);
    // 16 units over the 1920 pixels of the screen: 120 pixels a unit from its centre
    const Vector2 want{540 + 2 * 120, 960 - 3 * 120};
    // The zone at (2, -3) lands at 540 + 240 = 780 across and 960 - 360 = 600 up.
    EXPECT_NEAR(layout.taps[0].point.x, want.x, 0.5f);
    EXPECT_NEAR(layout.taps[0].point.y, want.y, 0.5f);
    EXPECT_FLOAT_EQ(layout.dragSpeed, 400);
    EXPECT_FALSE(pad->LayoutOf(3).hasJoystick) << "no stick, no joystick";
    engine::LogCapture log;
    // Seats count from 0, so 4 is one past the last; the pad reports it in the log.
    pad->AddButton(4, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SeatPad: no seat 4"));
}

}  // namespace
