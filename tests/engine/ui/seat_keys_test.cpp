#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameHold.h"
#include "engine/core/GameObject.h"
#include "engine/gallery/Gallery.h"
#include "engine/input/Input.h"
#include "engine/input/SeatKeys.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/KeyHelp.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Widgets.h"
#include "tests/engine/render/Offscreen.h"
#include "tests/engine/ui/UiParts.h"
#include "tests/support/Driver.h"

using namespace engine;
using uitest::Canvas0;
using uitest::Rt;

namespace {
const Touch* At(Vector2 p) {
    for (const Touch& t : Input::touches())
        if ((t.position - p).magnitude() < 1) return &t;
    return nullptr;
}
}  // namespace

// Two people at once: seat 1 taps its button with Space while seat 2 steers its stick with the
// arrows, and then seat 1 drags from its point.
TEST(SeatKeys, TwoSeatsPlayAtOnceThroughTheirKeys) {
    testsupport::Driver d;
    EventSystem::Install();
    RectTransform* c = Canvas0();
    RectTransform* button = Rt(c, {0, 0}, {0, 0}, {0.5f, 0.5f}, {200, 200}, {120, 120});
    button->gameObject()->AddComponent<Image>();
    int clicks = 0;
    button->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    RectTransform* stickBase = Rt(c, {0, 0}, {0, 0}, {0.5f, 0.5f}, {800, 300}, {200, 200});
    stickBase->gameObject()->AddComponent<Image>();
    auto* stick = stickBase->gameObject()->AddComponent<Joystick>();

    SeatKeys::SetLayout(0, {{{{200, 200}, SeatKey::Action}}});
    SeatLayout second;
    second.hasJoystick = true;
    second.joystick = {800, 300};
    second.joystickRadius = 100;
    SeatKeys::SetLayout(1, second);

    d.KeyDown(KeyCode::Space);
    d.KeyDown(KeyCode::RightArrow);
    d.KeyDown(KeyCode::UpArrow);
    d.Step(3);
    ASSERT_EQ(Input::touchCount(), 2);
    const Touch* tap = At({200, 200});
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->phase, TouchPhase::Stationary);
    EXPECT_TRUE(stick->isHeld());
    EXPECT_NEAR(stick->Horizontal(), 0.7071f, 1e-3f) << "up and right: in screen directions";
    EXPECT_NEAR(stick->Vertical(), 0.7071f, 1e-3f);
    EXPECT_NE(stick->pointerId(), tap->fingerId);
    d.KeyUp(KeyCode::Space);
    d.Step(3);  // the key is read, the finger lifts, the touch ends
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Input::touchCount(), 1) << "the stick is still held";
    d.KeyUp(KeyCode::RightArrow);
    d.KeyUp(KeyCode::UpArrow);
    d.Step(3);
    EXPECT_FALSE(stick->isHeld());
    EXPECT_EQ(Input::touchCount(), 0);

    // a drag: Space held, then D moves the finger right from its point
    d.KeyDown(KeyCode::Space);
    d.Step(2);
    d.KeyDown(KeyCode::D);
    d.StepSeconds(0.5);
    ASSERT_EQ(Input::touchCount(), 1);
    Touch t = Input::GetTouch(0);
    EXPECT_GT(t.position.x, 200 + 300) << "900 pixels a second for half a second";
    EXPECT_NEAR(t.position.y, 200, 1e-3f);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    d.KeyUp(KeyCode::D);
    d.KeyUp(KeyCode::Space);
    d.Step(3);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(SeatKeys, KeysBoundToTapsPressTheirOwnPointsAndMixWithRealTouches) {
    testsupport::Driver d;
    // a seat with left and right chop buttons, and a real finger elsewhere
    SeatLayout chop;
    chop.taps = {{{100, 50}, SeatKey::Left}, {{300, 50}, SeatKey::Right}};
    SeatKeys::SetLayout(2, chop);
    d.TouchDown(0, {600, 600});
    d.KeyDown(KeyCode::J);
    d.Step(2);
    EXPECT_NE(At({100, 50}), nullptr);
    EXPECT_EQ(At({300, 50}), nullptr);
    EXPECT_NE(At({600, 600}), nullptr);
    d.KeyUp(KeyCode::J);
    d.KeyDown(KeyCode::L);
    d.Step(3);
    EXPECT_EQ(At({100, 50}), nullptr);
    EXPECT_NE(At({300, 50}), nullptr);
    EXPECT_EQ(Input::touchCount(), 2);
    // a new layout lifts the held finger; seats without a layout do nothing
    SeatKeys::SetLayout(2, {});
    d.KeyDown(KeyCode::Space);
    d.Step(3);
    EXPECT_EQ(At({300, 50}), nullptr);
    EXPECT_EQ(Input::touchCount(), 1);
}

// One person on the keys, another on the mouse: a key's finger is a touch, but the mouse stays
// where the mouse is and presses only when its own button does.
TEST(SeatKeys, AKeysFingerLeavesTheMouseToTheMouse) {
    testsupport::Driver d;
    SeatKeys::SetLayout(0, {{{{100, 50}, SeatKey::Action}}});
    d.MouseMove({700, 900});
    d.KeyDown(KeyCode::Space);
    d.Step(2);
    ASSERT_NE(At({100, 50}), nullptr);
    EXPECT_EQ(At({100, 50})->fingerId, 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Vector2(Input::mousePosition()), Vector2(700, 900));
    d.MouseButton(0, true);
    d.Step(1);
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Vector2(Input::mousePosition()), Vector2(700, 900));
    d.MouseButton(0, false);
    d.KeyUp(KeyCode::Space);
    d.Step(2);
    // a real first finger still drives the mouse, as on a phone
    d.TouchDown(0, {300, 300});
    d.Step(1);
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Vector2(Input::mousePosition()), Vector2(300, 300));
    d.TouchUp(0, {300, 300});
    d.Step(1);
}

// A seat on a cursor: the arrows move the marker within its area without touching, Enter
// presses a finger at the marker and drags it while held, and the marker stays inside its area
// and where it was when the layout is given again.
TEST(SeatKeys, ACursorMovesItsMarkerAndPressesAndDragsThere) {
    testsupport::Driver d;
    SeatLayout l;
    l.hasCursor = true;
    l.cursorArea = Rect(100, 100, 400, 300);
    l.cursorStart = {300, 250};
    SeatKeys::SetLayout(1, l);
    ASSERT_TRUE(SeatKeys::CursorOf(1).has_value());
    EXPECT_EQ(*SeatKeys::CursorOf(1), Vector2(300, 250));
    EXPECT_FALSE(SeatKeys::CursorOf(0).has_value());

    d.KeyDown(KeyCode::LeftArrow);
    d.StepSeconds(0.1);
    d.KeyUp(KeyCode::LeftArrow);
    d.Step(1);
    EXPECT_EQ(Input::touchCount(), 0) << "moving the marker touches nothing";
    const Vector2 moved = *SeatKeys::CursorOf(1);
    EXPECT_LT(moved.x, 300 - 60);
    EXPECT_NEAR(moved.y, 250, 1e-3f);

    d.KeyDown(KeyCode::Return);
    d.Step(2);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_LT((Input::GetTouch(0).position - moved).magnitude(), 1e-3f) << "pressed at the marker";
    d.KeyDown(KeyCode::UpArrow);
    d.StepSeconds(1);  // far past the area's top: held there
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_NEAR(Input::GetTouch(0).position.y, 400, 1e-3f);
    EXPECT_NEAR(Input::GetTouch(0).position.x, moved.x, 1e-3f);
    EXPECT_NEAR(SeatKeys::CursorOf(1)->y, 400, 1e-3f);
    d.KeyUp(KeyCode::UpArrow);
    d.KeyUp(KeyCode::Return);
    d.Step(3);
    EXPECT_EQ(Input::touchCount(), 0);

    // the same layout again keeps the marker; an area that no longer holds it restarts it
    SeatKeys::SetLayout(1, l);
    EXPECT_NEAR(SeatKeys::CursorOf(1)->y, 400, 1e-3f);
    l.cursorArea = Rect(0, 0, 200, 200);
    l.cursorStart = {100, 100};
    SeatKeys::SetLayout(1, l);
    EXPECT_EQ(*SeatKeys::CursorOf(1), Vector2(100, 100));
    SeatKeys::SetLayout(1, {});
    EXPECT_FALSE(SeatKeys::CursorOf(1).has_value());
}

TEST(SeatKeys, F1TogglesTheHelpThatListsTheKeys) {
    testsupport::Driver d;
    EXPECT_FALSE(SeatKeys::helpShown);
    d.PressKey(KeyCode::F1);
    EXPECT_TRUE(SeatKeys::helpShown);
    auto all = SeatKeys::HelpLines();
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[1], "Seat 1: W A S D move, Space tap");
    EXPECT_EQ(all[2], "Seat 2: Up Left Down Right move, Enter tap");
    EXPECT_EQ(all[4], "Seat 4: Keypad 8 Keypad 4 Keypad 5 Keypad 6 move, Keypad 0 tap");
    SeatKeys::SetLayout(1, {{{{10, 10}, SeatKey::Action}}});
    auto one = SeatKeys::HelpLines();
    ASSERT_EQ(one.size(), 2u) << "only the seats the game uses";
    EXPECT_EQ(one[1], "Seat 2: Enter tap, hold Enter with Up Left Down Right to drag");
    d.PressKey(KeyCode::F1);
    EXPECT_FALSE(SeatKeys::helpShown);
}

// Each seat's line says what its keys do in the layout the scene gave it.
TEST(SeatKeys, TheHelpNamesTheKeysAsEachLayoutBindsThem) {
    testsupport::Driver d;
    SeatLayout stick;
    stick.hasJoystick = true;
    SeatKeys::SetLayout(0, stick);
    SeatLayout both = stick;
    both.taps = {{{10, 10}, SeatKey::Action}, {{20, 10}, SeatKey::Up}};
    SeatKeys::SetLayout(2, both);
    SeatKeys::SetLayout(3, {{{{10, 10}, SeatKey::Left}, {{20, 10}, SeatKey::Right}}});
    const auto lines = SeatKeys::HelpLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "Seat 1: W A S D steer the stick");
    EXPECT_EQ(lines[2], "Seat 3: U, I tap, J K L steer the stick, hold U with J K L to drag");
    EXPECT_EQ(lines[3], "Seat 4: Keypad 4, Keypad 6 tap");
}

// A game's own words for its keys: each labelled tap by its key, the stick and the cursor by
// what they do.
TEST(SeatKeys, TheHelpListsEachGamesBindings) {
    testsupport::Driver d;
    SeatLayout chop;
    chop.taps = {{{10, 10}, SeatKey::Left, "chop left"}, {{20, 10}, SeatKey::Right, "chop right"}};
    SeatKeys::SetLayout(0, chop);
    SeatLayout cursor;
    cursor.hasCursor = true;
    cursor.cursorArea = Rect(0, 0, 100, 100);
    cursor.cursorLabel = "grab a coin";
    SeatKeys::SetLayout(1, cursor);
    SeatLayout top;
    top.hasJoystick = true;
    top.joystickLabel = "steer the top";
    SeatKeys::SetLayout(2, top);
    const auto lines = SeatKeys::HelpLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "Seat 1: A chop left, D chop right");
    EXPECT_EQ(lines[2], "Seat 2: Up Left Down Right move the marker, Enter grab a coin there, held to drag");
    EXPECT_EQ(lines[3], "Seat 3: I J K L steer the top");
}

// The longest lines, every seat with a stick and a tap, on the default window and a smaller one:
// broken between words so that the panel stays on the screen, nothing left out.
TEST(SeatKeys, TheHelpFitsTheWindow) {
    for (auto [w, h] : {std::pair{540, 960}, std::pair{320, 480}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        testsupport::Driver d;
        rendertest::Offscreen off(w, h);
        rendertest::MainCamera()->backgroundColor = Color::white();
        KeyHelp::Install();
        SeatLayout l;
        l.hasJoystick = true;
        l.taps = {{{10, 10}, SeatKey::Action}};
        for (int seat = 0; seat < SeatKeys::kSeats; ++seat) SeatKeys::SetLayout(seat, l);
        d.PressKey(KeyCode::F1);
        std::string said, shown;
        for (const std::string& line : SeatKeys::HelpLines()) said += line + " ";
        int px = 0;
        const auto drawn = KeyHelp::Lines(w, h, &px);
        EXPECT_GT(drawn.size(), SeatKeys::HelpLines().size()) << "some lines are broken";
        for (const std::string& line : drawn) shown += line.substr(line.find_first_not_of(' ')) + " ";
        EXPECT_EQ(shown, said);
        bool dark = false;
        for (int y = 0; y < h; ++y) {
            EXPECT_GT(off.At(w - 1, y).r, 200) << "the panel ends before the edge, row " << y;
            dark = dark || off.At(w / 2, y).r < 90;
        }
        EXPECT_TRUE(dark) << "the panel is shown";
    }
}

TEST(SeatKeys, TheHelpIsDrawnAboveEverythingWhileShown) {
    testsupport::Driver d;
    rendertest::Offscreen off(400, 300);
    rendertest::MainCamera()->backgroundColor = Color::white();
    KeyHelp::Install();
    d.Step();
    Color32 before = off.At(30, 270);
    EXPECT_GT(before.r, 200);
    d.PressKey(KeyCode::F1);
    Color32 panel = off.At(18, 270);
    EXPECT_LT(panel.r, 90) << "a dark panel in the top left corner";
    int light = 0;  // the text on it
    for (int x = 20; x < 300; ++x)
        for (int y = 200; y < 285; ++y) light += off.At(x, y).r > 200 && off.At(x - 1, y).r < 90;
    EXPECT_GT(light, 20);
    d.PressKey(KeyCode::F1);
    EXPECT_GT(off.At(18, 270).r, 200);
}

// A seat's marker is drawn above everything where its cursor is, in the seat's colour, and not
// while the game is held under a dialog.
TEST(SeatKeys, ACursorsMarkerIsDrawnWhereItIsUnlessTheGameIsHeld) {
    testsupport::Driver d;
    rendertest::Offscreen off(400, 300);
    rendertest::MainCamera()->backgroundColor = Color::white();
    KeyHelp::Install();
    SeatLayout l;
    l.hasCursor = true;
    l.cursorArea = Rect(0, 0, 400, 300);
    l.cursorStart = {200, 150};
    SeatKeys::SetLayout(0, l);
    d.Step();
    const Color32 bar = off.At(189, 150);  // the marker's left bar, 12 pixels out
    EXPECT_GT(bar.b, 200);
    EXPECT_LT(bar.r, 120) << "seat 1's blue";
    EXPECT_GT(off.At(200, 150 + 6).r, 200) << "hollow round its dot";
    GameHold::Hold();
    d.Step();
    EXPECT_GT(off.At(189, 150).r, 200);
    GameHold::Release();
    d.Step();
    EXPECT_LT(off.At(189, 150).r, 120);
}

TEST(SeatKeys, TwoPeoplePlayTheTestDuelAtOnce) {
    testsupport::Driver d;
    d.SetScreen(800, 400);
    BuildSeatDuelScene();
    d.Step();
    Transform* knot = GameObject::Find("Knot")->transform();
    for (int i = 0; i < 3; ++i) {  // both pull in the same frames: the knot stays
        d.KeyDown(KeyCode::Space);
        d.KeyDown(KeyCode::Return);
        d.Step(2);
        d.KeyUp(KeyCode::Space);
        d.KeyUp(KeyCode::Return);
        d.Step(3);
    }
    EXPECT_NEAR(knot->position().x, 0, 1e-4f);
    for (int i = 0; i < 5; ++i) {
        d.PressKey(KeyCode::Space);
        d.Step(2);
    }
    EXPECT_NEAR(knot->position().x, -5 * 0.08f * 4, 1e-3f) << "seat 1 pulls left";
    EXPECT_TRUE(SeatKeys::helpShown);
}

// A game that reads its own letters names them for its seat; the line goes with the scene.
TEST(SeatKeys, AGameThatReadsItsOwnKeysNamesThemInTheHelp) {
    testsupport::Driver d;
    SeatKeys::SetOwnKeys(0, "Q jump, Z big jump, A walk");
    auto lines = SeatKeys::HelpLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "Seat 1: Q jump, Z big jump, A walk");
    SeatKeys::ClearAll();
    EXPECT_EQ(SeatKeys::HelpLines().size(), 5u);
}
