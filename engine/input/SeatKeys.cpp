/*
 * Turns the held keys of each seat into virtual touches fed to Input. Once a frame Update runs
 * UpdateSeat for every active seat, which compares the keys with the finger slots and feeds a
 * press, move or lift only where they differ. All of it shares one table of seats behind Seats():
 * bindings, layout, finger state and marker. SetKeys, SetLayout and ClearAll lift a seat's fingers
 * before changing what drives them, so no touch stays down without a key to end it.
 */
#include "engine/input/SeatKeys.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "engine/core/GameHold.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Both the index of the last finger and the number of slots left for taps, 0 to 14.
constexpr int kJoystickSlot = 15;

// What Input was last told about one virtual touch; drags go on from `pos`, and the lift is
// reported there.
struct Finger {
    bool down = false;
    Vector2 pos;
};
struct Seat {
    SeatKeySet keys;
    SeatLayout layout;
    bool active = false;
    std::array<Finger, 16> fingers;  // a slot per tap, the last for the joystick or the cursor
    Vector2 cursor;
    std::string ownKeys;
};

// The order is that of SeatKeySet (up, left, down, right, action), which is not the order of the
// SeatKey enum.
std::array<Seat, SeatKeys::kSeats> Defaults() {
    std::array<Seat, SeatKeys::kSeats> a;
    a[0].keys = {KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D, KeyCode::Space};
    a[1].keys = {KeyCode::UpArrow, KeyCode::LeftArrow, KeyCode::DownArrow, KeyCode::RightArrow, KeyCode::Return};
    a[2].keys = {KeyCode::I, KeyCode::J, KeyCode::K, KeyCode::L, KeyCode::U};
    a[3].keys = {KeyCode::Keypad8, KeyCode::Keypad4, KeyCode::Keypad5, KeyCode::Keypad6, KeyCode::Keypad0};
    return a;
}
std::array<Seat, SeatKeys::kSeats>& Seats() {
    static std::array<Seat, SeatKeys::kSeats> s = Defaults();
    return s;
}

// Source ids far from any device's or script's.
long long SourceId(int seat, int slot) { return Input::kSeatKeySources - seat * 16 - slot; }

bool Valid(int seat) {
    if (seat >= 0 && seat < SeatKeys::kSeats) return true;
    Log::Error("SeatKeys: no seat " + std::to_string(seat) + " (seats are 0 to 3)");
    return false;
}

// Sixteen ids a seat keep the touches apart: seat 1 slot 15 is -1000031, seat 2 slot 0 is
// -1000032.
void Press(int seat, int slot, Vector2 p) {
    Finger& f = Seats()[static_cast<size_t>(seat)].fingers[static_cast<size_t>(slot)];
    f.down = true;
    f.pos = p;
    Input::FeedTouchDown(SourceId(seat, slot), p);
}
void MoveTo(int seat, int slot, Vector2 p) {
    Finger& f = Seats()[static_cast<size_t>(seat)].fingers[static_cast<size_t>(slot)];
    // Steps under a thousandth of a pixel are not fed and leave `pos` alone, so a finger held
    // still sends no moves.
    if (!f.down || (f.pos - p).sqrMagnitude() < 1e-6f) return;
    f.pos = p;
    Input::FeedTouchMove(SourceId(seat, slot), p);
}
void Lift(int seat, int slot) {
    Finger& f = Seats()[static_cast<size_t>(seat)].fingers[static_cast<size_t>(slot)];
    // Lifting a finger that is up does nothing, so callers need not check first.
    if (!f.down) return;
    f.down = false;
    Input::FeedTouchUp(SourceId(seat, slot), f.pos);
}
void LiftAll(int seat) {
    for (int i = 0; i < 16; ++i) Lift(seat, i);
}

bool Bound(const SeatLayout& l, SeatKey k) {
    for (const SeatTap& t : l.taps)
        if (t.key == k) return true;
    return false;
}

void UpdateSeat(int seat) {
    Seat& s = Seats()[static_cast<size_t>(seat)];
    const SeatLayout& l = s.layout;
    // Taps past the fifteenth get no slot, which keeps the last one free for the stick or marker.
    int taps = static_cast<int>(std::min<size_t>(l.taps.size(), kJoystickSlot));
    // a key presses the first tap it is bound to
    int actionSlot = -1;
    for (int i = 0; i < taps; ++i) {
        KeyCode k = SeatKeys::KeyFor(seat, l.taps[static_cast<size_t>(i)].key);
        // With taps keyed Action, Up, Action, slots 0 and 1 are used and slot 2 is never pressed.
        bool first = true;
        for (int j = 0; j < i; ++j) first = first && l.taps[static_cast<size_t>(j)].key != l.taps[static_cast<size_t>(i)].key;
        if (!first) continue;
        Finger& f = s.fingers[static_cast<size_t>(i)];
        // Compares the key's held state, not its press event, so a key still held after SetLayout
        // lifted everything presses again at the new point.
        if (Input::GetKey(k) && !f.down) Press(seat, i, l.taps[static_cast<size_t>(i)].point);
        else if (!Input::GetKey(k) && f.down) Lift(seat, i);
        if (l.taps[static_cast<size_t>(i)].key == SeatKey::Action && s.fingers[static_cast<size_t>(i)].down) actionSlot = i;
    }
    // the direction keys not bound to taps
    auto axis = [&](SeatKey k) { return !Bound(l, k) && Input::GetKey(SeatKeys::KeyFor(seat, k)) ? 1.f : 0.f; };
    // Opposite keys cancel out, and a key bound to a tap adds nothing.
    Vector2 dir(axis(SeatKey::Right) - axis(SeatKey::Left), axis(SeatKey::Up) - axis(SeatKey::Down));
    // Keeps diagonals at the speed of straight moves: (1, 1) becomes about (0.71, 0.71). A zero
    // vector is left as it is.
    if (dir.sqrMagnitude() > 0) dir = dir.normalized();
    // A held action tap takes the direction keys for itself: the early return leaves marker and
    // stick alone. At 900 pixels a second, a frame of 1/60 s drags it 15 pixels.
    if (actionSlot >= 0) {
        // a drag or swipe of the held finger
        Lift(seat, kJoystickSlot);
        Finger& f = s.fingers[static_cast<size_t>(actionSlot)];
        if (dir.sqrMagnitude() > 0) MoveTo(seat, actionSlot, f.pos + dir * (l.dragSpeed * Time::unscaledDeltaTime));
        return;
    }
    if (l.hasCursor) {
        // the marker moves whether or not its finger is down; the finger goes with it
        const Rect& a = l.cursorArea;
        Vector2 c = s.cursor + dir * (l.dragSpeed * Time::unscaledDeltaTime);
        // Clamping the stored marker means that pushing against an edge builds up no overshoot to
        // undo on the way back.
        s.cursor = {std::clamp(c.x, a.xMin(), a.xMax()), std::clamp(c.y, a.yMin(), a.yMax())};
        // When a tap has the action key, the marker still moves but never gets a finger.
        bool held = !Bound(l, SeatKey::Action) && Input::GetKey(SeatKeys::KeyFor(seat, SeatKey::Action));
        Finger& f = s.fingers[kJoystickSlot];
        if (held && !f.down) Press(seat, kJoystickSlot, s.cursor);
        else if (held) MoveTo(seat, kJoystickSlot, s.cursor);
        else Lift(seat, kJoystickSlot);
        return;
    }
    if (!l.hasJoystick) return;
    Finger& j = s.fingers[kJoystickSlot];
    // The touch begins at the stick's centre and is pushed a frame later, so the offset arrives as
    // a move. With radius 60, up and right together hold it about 42 pixels off on each axis.
    if (dir.sqrMagnitude() == 0) Lift(seat, kJoystickSlot);
    else if (!j.down) Press(seat, kJoystickSlot, l.joystick);  // pushed from the next frame
    else MoveTo(seat, kJoystickSlot, l.joystick + dir * l.joystickRadius);
}
}  // namespace

bool SeatKeys::helpShown = false;

SeatKeySet SeatKeys::keys(int seat) { return Valid(seat) ? Seats()[static_cast<size_t>(seat)].keys : SeatKeySet{}; }
// Lifting comes first; a key held under the new binding presses on the next Update.
void SeatKeys::SetKeys(int seat, SeatKeySet k) {
    if (!Valid(seat)) return;
    LiftAll(seat);
    Seats()[static_cast<size_t>(seat)].keys = k;
}
// A seat out of range logs an error in keys() and gives KeyCode::None.
KeyCode SeatKeys::KeyFor(int seat, SeatKey k) {
    SeatKeySet s = keys(seat);
    switch (k) {
        case SeatKey::Up: return s.up;
        case SeatKey::Left: return s.left;
        case SeatKey::Down: return s.down;
        case SeatKey::Right: return s.right;
        case SeatKey::Action: return s.action;
    }
    return KeyCode::None;
}

void SeatKeys::SetLayout(int seat, SeatLayout layout) {
    if (!Valid(seat)) return;
    Install();
    LiftAll(seat);
    Seat& s = Seats()[static_cast<size_t>(seat)];
    if (layout.taps.size() > kJoystickSlot) Log::Warning("SeatKeys: a seat has at most 15 tap points; the rest are left out");
    // An empty layout makes the seat inactive and Update then skips it, so its fingers must
    // already have been lifted above.
    s.active = !layout.taps.empty() || layout.hasJoystick || layout.hasCursor;
    // a marker stays where the player left it while the area still holds it
    if (layout.hasCursor && !(s.layout.hasCursor && layout.cursorArea.Contains(s.cursor))) s.cursor = layout.cursorStart;
    s.layout = std::move(layout);
}
// Bindings made with SetKeys survive; the marker does not, since the next cursor layout finds none
// before it.
void SeatKeys::ClearAll() {
    for (int i = 0; i < kSeats; ++i) {
        LiftAll(i);
        Seats()[static_cast<size_t>(i)].active = false;
        Seats()[static_cast<size_t>(i)].layout = {};
        Seats()[static_cast<size_t>(i)].ownKeys.clear();
    }
}

void SeatKeys::SetOwnKeys(int seat, std::string text) {
    if (!Valid(seat)) return;
    Seats()[static_cast<size_t>(seat)].ownKeys = std::move(text);
}
// Checks the range itself instead of through Valid, so asking about a seat that does not exist is
// false without a log line.
bool SeatKeys::HasLayout(int seat) { return seat >= 0 && seat < kSeats && Seats()[static_cast<size_t>(seat)].active; }

std::optional<Vector2> SeatKeys::CursorOf(int seat) {
    if (!HasLayout(seat) || !Seats()[static_cast<size_t>(seat)].layout.hasCursor) return std::nullopt;
    return Seats()[static_cast<size_t>(seat)].cursor;
}

// Letter codes are lower case and shown in upper case; Keypad3 is 259 - 256, "Keypad 3". Keys not
// listed show their number, as F1 does with "key 282".
std::string SeatKeys::KeyName(KeyCode k) {
    int v = static_cast<int>(k);
    if (v >= 'a' && v <= 'z') return std::string(1, static_cast<char>(v - 'a' + 'A'));
    if (v >= '0' && v <= '9') return std::string(1, static_cast<char>(v));
    if (v >= static_cast<int>(KeyCode::Keypad0) && v <= static_cast<int>(KeyCode::Keypad9))
        return "Keypad " + std::to_string(v - static_cast<int>(KeyCode::Keypad0));
    switch (k) {
        case KeyCode::Space: return "Space";
        case KeyCode::Return: return "Enter";
        case KeyCode::KeypadEnter: return "Keypad Enter";
        case KeyCode::UpArrow: return "Up";
        case KeyCode::DownArrow: return "Down";
        case KeyCode::LeftArrow: return "Left";
        case KeyCode::RightArrow: return "Right";
        case KeyCode::Tab: return "Tab";
        case KeyCode::None: return "-";
        default: return "key " + std::to_string(v);
    }
}

std::vector<std::string> SeatKeys::HelpLines() {
    bool any = false;
    // Own-key text counts too: one seat with it is enough to drop the lines of seats that have
    // neither text nor layout.
    for (int i = 0; i < kSeats; ++i) any = any || HasLayout(i) || !Seats()[static_cast<size_t>(i)].ownKeys.empty();
    std::vector<std::string> out;
    out.push_back("Keys (F1 hides this)");
    for (int i = 0; i < kSeats; ++i) {
        if (!Seats()[static_cast<size_t>(i)].ownKeys.empty()) {
            out.push_back("Seat " + std::to_string(i + 1) + ": " + Seats()[static_cast<size_t>(i)].ownKeys);
            continue;
        }
        if (any && !HasLayout(i)) continue;
        SeatKeySet k = keys(i);
        std::string line = "Seat " + std::to_string(i + 1) + ": ";
        if (!any) {
            line += KeyName(k.up) + " " + KeyName(k.left) + " " + KeyName(k.down) + " " + KeyName(k.right) + " move, " + KeyName(k.action) + " tap";
            out.push_back(line);
            continue;
        }
        // what each key does in this layout: those bound to a point tap it; the direction keys
        // left over steer the stick, or drag the held action finger
        const SeatLayout& l = Seats()[static_cast<size_t>(i)].layout;
        std::string taps, free;
        std::vector<std::string> named;  // taps the game says what they do
        // Takes the first tap for each key, the same one UpdateSeat presses.
        for (SeatKey key : {SeatKey::Action, SeatKey::Up, SeatKey::Left, SeatKey::Down, SeatKey::Right}) {
            const SeatTap* tap = nullptr;
            for (const SeatTap& t : l.taps)
                if (t.key == key) {
                    tap = &t;
                    break;
                }
            if (tap && !tap->label.empty()) {
                named.push_back(KeyName(KeyFor(i, key)) + " " + tap->label);
                continue;
            }
            std::string& to = tap ? taps : free;
            // Keeps `free` to direction keys alone; the marker's part below names an unbound
            // action key itself.
            if (key == SeatKey::Action && !tap) continue;
            to += (to.empty() ? "" : &to == &taps ? ", " : " ") + KeyName(KeyFor(i, key));
        }
        std::vector<std::string> parts = named;
        if (!taps.empty()) parts.push_back(taps + " tap");
        if (!free.empty() && l.hasCursor) {
            parts.push_back(free + " move the marker");
            if (!Bound(l, SeatKey::Action))
                parts.push_back(KeyName(k.action) + " " + (l.cursorLabel.empty() ? "press" : l.cursorLabel) + " there, held to drag");
        } else if (!free.empty() && l.hasJoystick) {
            parts.push_back(free + " " + (l.joystickLabel.empty() ? "steer the stick" : l.joystickLabel));
        }
        // Separate from the chain above, so a stick and a drag can both be listed. Seat 0 with a
        // stick and an unlabelled action tap reads "Space tap, W A S D steer the stick, hold Space
        // with W A S D to drag".
        if (!free.empty() && Bound(l, SeatKey::Action) && !l.hasCursor)
            parts.push_back("hold " + KeyName(k.action) + " with " + free + " to drag");
        for (size_t p = 0; p < parts.size(); ++p) line += (p ? ", " : "") + parts[p];
        out.push_back(line);
    }
    return out;
}

void SeatKeys::Update() {
    // a held game's fingers stay as they stood; the keys read nothing until it goes on
    if (GameHold::held()) return;
    if (Input::GetKeyDown(KeyCode::F1)) helpShown = !helpShown;
    for (int i = 0; i < kSeats; ++i)
        if (Seats()[static_cast<size_t>(i)].active) UpdateSeat(i);
}

// Drops the finger states without feeding any lifts. The hooks stay registered.
void SeatKeys::Reset() {
    Seats() = Defaults();
    helpShown = false;
}

// SetLayout calls this every time; a second Update hook would move markers twice a frame and
// toggle the help back at once.
void SeatKeys::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // after the frame's keys are read; the fingers count from the next frame
    Runtime::AddHook(Phase::Input, [] { Update(); }, -50);
    Runtime::AddHook(Phase::SceneSwitched, [] { ClearAll(); }, 0);
}

}  // namespace engine
