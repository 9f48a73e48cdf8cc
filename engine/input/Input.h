#pragma once
// Touches, the mouse as the primary pointer, keys and axes, as the game code reads them.
// Screen coordinates are pixels with y up from the bottom-left corner.
// Sources (the SDL window, the scripted test source) feed raw events; the runtime turns them into
// per-frame state at the start of each frame. Every touch point is reported each frame with its
// phase; a finger that goes down and up within one frame reports Began, then Ended next frame.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 rawPosition;
    Vector2 deltaPosition;
    float deltaTime = 0;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
    bool seatKey = false;  // a seat's key finger (SeatKeys), not a person's on the screen
};

enum class KeyCode {
    None = 0,
    A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0 = '0', Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space = ' ', Return = '\r', Escape = 27, Backspace = 8, Tab = '\t', Backslash = '\\',
    Keypad0 = 256, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter,
    UpArrow = 273, DownArrow, RightArrow, LeftArrow,
    LeftShift = 304, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Mouse0 = 323, Mouse1, Mouse2,
};

class Input {
public:
    // ---- what the game reads ----
    // While the game is held (GameHold) the keys read nothing and the pointers are claimed once
    // the UI has taken them; a key pressed meanwhile counts only from its next press.
    static int touchCount();
    static Touch GetTouch(int index);  // a default touch for an index out of range
    static const std::vector<Touch>& touches();
    static bool touchSupported;
    static bool multiTouchEnabled;

    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    static bool mousePresent;
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static bool GetKey(KeyCode k);
    static bool GetKeyDown(KeyCode k);
    static bool GetKeyUp(KeyCode k);
    static bool anyKey();
    static bool anyKeyDown();
    // "Horizontal"/"Vertical" (arrows, WASD), "Mouse X"/"Mouse Y" (pointer delta / 20 px),
    // "Mouse ScrollWheel". Unknown names read 0 and log once.
    static float GetAxis(const std::string& name);
    static float GetAxisRaw(const std::string& name) { return GetAxis(name); }
    static std::string inputString();  // text typed this frame

    // ---- what sources feed (any order, between frames) ----
    // Source ids at or below this are the per-seat keys' fingers (SeatKeys): touches like any
    // other, except that they never drive the mouse.
    static constexpr long long kSeatKeySources = -1'000'000;
    // Touch with a source-side id (SDL finger id, script finger number).
    static void FeedTouchDown(long long sourceId, Vector2 pos);
    static void FeedTouchMove(long long sourceId, Vector2 pos);
    static void FeedTouchUp(long long sourceId, Vector2 pos, bool cancelled = false);
    static void FeedMouseMove(Vector2 pos);
    static void FeedMouseButton(int button, bool down);
    // The same, at the point where the button changed: the frame's pointer position for a press
    // is where it happened, whatever moves came before it (from another window) or after it.
    static void FeedMouseButton(int button, bool down, Vector2 at);
    static void FeedScroll(Vector2 delta);
    static void FeedKey(KeyCode k, bool down);
    static void FeedText(const std::string& utf8);

    // A modal layer drawn above everything (a full-screen ad) takes this frame's pointers: after
    // the call no touch and no mouse button reads as down, pressed or released until the next frame.
    static void ClaimPointers();
    static bool pointersClaimed();

    // ---- runtime ----
    static void BeginFrame();  // turns the fed events into this frame's state
    static void Reset();
    static void Install();     // registers the runtime hook (idempotent)
};

}  // namespace engine
