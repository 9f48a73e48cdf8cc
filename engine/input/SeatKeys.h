#pragma once
// Several players on one desktop: each seat's keys stand in for its fingers on the phone's
// touchscreen. A seat's key presses a virtual finger at the point the scene's layout gives it
// (a tap zone, a button), held while the key is; with the seat's action finger held its
// direction keys drag that finger (bats, mallets, throws); otherwise they drive the seat's
// joystick, when the layout has one. A layout with a cursor has a marker instead: the direction
// keys move it over its area, and the action key presses a finger there and drags it while
// held. Virtual fingers are touches like any other and mix with real touches and the mouse.
// Directions are the screen's, for every seat. F1 shows or hides the key help, which names what
// each game binds.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {

enum class SeatKey { Up, Down, Left, Right, Action };

struct SeatKeySet {
    KeyCode up, left, down, right, action;
};

// One seat's points in screen pixels (y up).
struct SeatTap {
    Vector2 point;
    SeatKey key = SeatKey::Action;  // the key that presses it
    std::string label;              // what it does, for the help ("chop left"); empty: "tap"
};
struct SeatLayout {
    std::vector<SeatTap> taps;
    bool hasJoystick = false;  // pressed at `joystick`, pushed `joystickRadius` along the keys
    Vector2 joystick;
    float joystickRadius = 60;
    float dragSpeed = 900;  // pixels a second the held action finger travels
    std::string joystickLabel;  // what the stick does, for the help; empty: "steer the stick"
    // A marker the direction keys move within `cursorArea` at `dragSpeed`, from `cursorStart`
    // (kept across a new layout while it stays inside the area); the action key, unless a tap
    // has it, presses at the marker and drags. It takes the joystick's place.
    bool hasCursor = false;
    Rect cursorArea;
    Vector2 cursorStart;
    std::string cursorLabel;  // what a press there does, for the help ("grab"); empty: "press"
};

class SeatKeys {
public:
    static constexpr int kSeats = 4;
    // Seat 0 W A S D + Space, 1 the arrows + Enter, 2 I J K L + U, 3 keypad 8 4 5 6 + 0.
    static SeatKeySet keys(int seat);
    static void SetKeys(int seat, SeatKeySet keys);
    static KeyCode KeyFor(int seat, SeatKey k);

    // The scene builder's one call for a seat's current points; an empty layout takes the seat
    // off the keys. Fingers held by a replaced layout are lifted. Layouts end with their scene.
    static void SetLayout(int seat, SeatLayout layout);
    static void ClearAll();
    static bool HasLayout(int seat);
    // A seat whose keys the game reads itself (a runner's own letters): its help line says
    // `text` and the seat feeds no fingers. Cleared with the layouts; empty clears it.
    static void SetOwnKeys(int seat, std::string text);
    // Where the seat's marker is, when its layout has a cursor.
    static std::optional<Vector2> CursorOf(int seat);

    // Shown by F1 (a player feature, in every build).
    static bool helpShown;
    // "Seat 1: W A S D move, Space tap" and so on, one line for each seat with a layout (all
    // four seats when none has one).
    static std::vector<std::string> HelpLines();
    static std::string KeyName(KeyCode k);

    static void Install();  // registers the per-frame hook (idempotent)
    static void Reset();    // default keys, no layouts, help hidden; feeds nothing (Input::Reset)
    static void Update();   // reads this frame's keys and feeds the fingers
};

}  // namespace engine
