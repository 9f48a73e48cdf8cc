#include "engine/input/Input.h"
#include "engine/input/SeatKeys.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/GameHold.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

bool Input::touchSupported = true;
bool Input::multiTouchEnabled = true;
bool Input::mousePresent = true;

namespace {
enum class Ev { Down, Move, Up, Cancel };
struct TouchEv {
    long long src;
    Ev kind;
    Vector2 pos;
};

struct Finger {
    int id;
    Vector2 pos;
    Vector2 lastReported;
    bool began = true;      // reports Began this frame
    bool ending = false;    // reports Ended/Canceled this frame, removed next
    bool cancelled = false;
    bool pendingUp = false; // went up in the frame it began
    bool seatKey = false;   // a seat's key finger: a touch like any other, but not the mouse
};

struct State {
    std::vector<TouchEv> touchEvents;
    std::map<long long, Finger> fingers;  // by source id
    std::vector<Touch> touches;
    // mouse
    Vector2 mouse, lastMouse, mouseDelta;
    bool mouseFromTouch = false;
    // Button changes in order, each with the point it happened at when the source knows it, and
    // the pointer moves fed after the first of them (they count from the next frame).
    struct MouseEvent {
        int button;
        bool down;
        bool placed;
        Vector2 pos;
    };
    std::vector<MouseEvent> mouseEvents;
    std::vector<Vector2> movesAfterPress;
    bool buttons[3] = {false, false, false};
    bool down[3] = {false, false, false};
    bool up[3] = {false, false, false};
    Vector2 scroll, pendingScroll;
    // keys
    std::vector<std::pair<KeyCode, bool>> keyEvents;
    std::set<KeyCode> held, pressed, released;
    std::set<KeyCode> pressedWhileHeld;  // down since a press the held game did not see
    std::string text, pendingText;
    bool installed = false;
    long long primarySource = -1;
    bool claimed = false;
} S;

// What game code reads of a key: nothing while the game is held, and a key pressed then counts
// only from its next press.
bool Sees(const std::set<KeyCode>& keys, KeyCode k) {
    return keys.count(k) > 0 && !GameHold::held() && !S.pressedWhileHeld.count(k);
}
bool SeesAny(const std::set<KeyCode>& keys) {
    for (KeyCode k : keys)
        if (Sees(keys, k)) return true;
    return false;
}

int SmallestFreeId() {
    std::set<int> used;
    for (auto& [k, f] : S.fingers) used.insert(f.id);
    int i = 0;
    while (used.count(i)) ++i;
    return i;
}
}  // namespace

void Input::FeedTouchDown(long long src, Vector2 p) { S.touchEvents.push_back({src, Ev::Down, p}); }
void Input::FeedTouchMove(long long src, Vector2 p) { S.touchEvents.push_back({src, Ev::Move, p}); }
void Input::FeedTouchUp(long long src, Vector2 p, bool c) { S.touchEvents.push_back({src, c ? Ev::Cancel : Ev::Up, p}); }
void Input::FeedMouseMove(Vector2 p) {
    if (S.mouseFromTouch) return;
    // a move after a press of this frame must not move the press: it counts next frame
    if (!S.mouseEvents.empty()) S.movesAfterPress.push_back(p);
    else S.mouse = p;
}
void Input::FeedMouseButton(int b, bool d) { S.mouseEvents.push_back({b, d, false, {}}); }
void Input::FeedMouseButton(int b, bool d, Vector2 at) {
    S.movesAfterPress.clear();  // moves before this change lead to its point
    S.mouseEvents.push_back({b, d, true, at});
}
void Input::FeedScroll(Vector2 d) { S.pendingScroll += d; }
void Input::FeedKey(KeyCode k, bool d) { S.keyEvents.push_back({k, d}); }
void Input::FeedText(const std::string& t) { S.pendingText += t; }

void Input::BeginFrame() {
    S.claimed = false;
    // drop fingers that ended last frame
    for (auto it = S.fingers.begin(); it != S.fingers.end();) {
        if (it->second.ending) it = S.fingers.erase(it);
        else {
            it->second.began = false;
            if (it->second.pendingUp) {
                it->second.pendingUp = false;
                it->second.ending = true;
            }
            ++it;
        }
    }
    for (auto& e : S.touchEvents) {
        auto it = S.fingers.find(e.src);
        switch (e.kind) {
            case Ev::Down:
                if (it == S.fingers.end()) {
                    Finger f{SmallestFreeId(), e.pos, e.pos};
                    f.seatKey = e.src <= Input::kSeatKeySources;
                    S.fingers.emplace(e.src, f);
                }
                break;
            case Ev::Move:
                if (it != S.fingers.end()) it->second.pos = e.pos;
                break;
            case Ev::Up:
            case Ev::Cancel:
                if (it != S.fingers.end()) {
                    it->second.pos = e.pos;
                    it->second.cancelled = e.kind == Ev::Cancel;
                    if (it->second.began) it->second.pendingUp = true;
                    else it->second.ending = true;
                }
                break;
        }
    }
    S.touchEvents.clear();
    S.touches.clear();
    std::vector<Finger*> ordered;
    for (auto& [k, f] : S.fingers) ordered.push_back(&f);
    std::sort(ordered.begin(), ordered.end(), [](Finger* a, Finger* b) { return a->id < b->id; });
    for (Finger* f : ordered) {
        Touch t;
        t.fingerId = f->id;
        t.seatKey = f->seatKey;
        t.position = t.rawPosition = f->pos;
        t.deltaPosition = f->began ? Vector2{} : f->pos - f->lastReported;
        t.deltaTime = Time::unscaledDeltaTime;
        if (f->began) t.phase = TouchPhase::Began;
        else if (f->ending) t.phase = f->cancelled ? TouchPhase::Canceled : TouchPhase::Ended;
        else t.phase = (t.deltaPosition.sqrMagnitude() > 0) ? TouchPhase::Moved : TouchPhase::Stationary;
        f->lastReported = f->pos;
        S.touches.push_back(t);
    }

    // mouse: real buttons, and the first touch drives button 0 and the pointer
    for (int b = 0; b < 3; ++b) S.down[b] = S.up[b] = false;
    // the press acts at the point where it happened, however the pointer arrived there
    std::vector<Vector2> carried = std::move(S.movesAfterPress);
    S.movesAfterPress.clear();
    for (const auto& ev : S.mouseEvents) {
        if (ev.placed && !S.mouseFromTouch) S.mouse = ev.pos;
        const int b = ev.button;
        if (b < 0 || b > 2) continue;
        if (ev.down && !S.buttons[b]) S.down[b] = true;
        if (!ev.down && S.buttons[b]) S.up[b] = true;
        S.buttons[b] = ev.down;
    }
    const bool pressed = !S.mouseEvents.empty();
    S.mouseEvents.clear();
    if (!pressed && !carried.empty() && !S.mouseFromTouch) S.mouse = carried.back();
    if (pressed) S.movesAfterPress = std::move(carried);
    // a seat's key finger leaves the mouse to the person holding it (one seat on the keys, one
    // on the mouse)
    const Touch* first = nullptr;
    for (auto& t : S.touches)
        if (t.fingerId == 0) first = &t;
    if (first)
        for (auto& [src, f] : S.fingers)
            if (f.id == 0 && f.seatKey) first = nullptr;
    if (first) {
        S.mouse = first->position;
        if (first->phase == TouchPhase::Began) {
            if (!S.buttons[0]) S.down[0] = true;
            S.buttons[0] = true;
            S.mouseFromTouch = true;
        } else if (first->phase == TouchPhase::Ended || first->phase == TouchPhase::Canceled) {
            if (S.buttons[0]) S.up[0] = true;
            S.buttons[0] = false;
            S.mouseFromTouch = false;
        }
    }
    S.mouseDelta = S.mouse - S.lastMouse;
    S.lastMouse = S.mouse;
    S.scroll = S.pendingScroll;
    S.pendingScroll = {};

    S.pressed.clear();
    S.released.clear();
    const bool gameHeld = GameHold::held();
    for (auto& [k, d] : S.keyEvents) {
        if (d && !S.held.count(k)) {
            S.pressed.insert(k);
            S.held.insert(k);
            if (gameHeld) S.pressedWhileHeld.insert(k);
        } else if (!d && S.held.count(k)) {
            S.released.insert(k);
            S.held.erase(k);
            S.pressedWhileHeld.erase(k);
        }
    }
    S.keyEvents.clear();
    S.text = std::move(S.pendingText);
    S.pendingText.clear();
}

void Input::Reset() {
    bool inst = S.installed;
    S = State{};
    S.installed = inst;
    SeatKeys::Reset();
}

void Input::Install() {
    if (S.installed) return;
    S.installed = true;
    Runtime::AddHook(Phase::Input, [] { Input::BeginFrame(); }, -100);
    // a held game's pointers: after the UI (order 100) has handed them to a dialog's buttons
    Runtime::AddHook(Phase::Input, [] {
        if (GameHold::held()) Input::ClaimPointers();
    }, 200);
    SeatKeys::Install();
}

int Input::touchCount() { return static_cast<int>(S.touches.size()); }
Touch Input::GetTouch(int i) {
    if (i < 0 || i >= touchCount()) return Touch{};
    return S.touches[static_cast<size_t>(i)];
}
const std::vector<Touch>& Input::touches() { return S.touches; }
Vector3 Input::mousePosition() { return {S.mouse.x, S.mouse.y, 0}; }
Vector2 Input::mouseScrollDelta() { return S.scroll; }
bool Input::GetMouseButton(int b) { return !S.claimed && b >= 0 && b < 3 && S.buttons[b]; }

void Input::ClaimPointers() {
    S.claimed = true;
    S.touches.clear();
    for (int b = 0; b < 3; ++b) S.down[b] = S.up[b] = false;
}
bool Input::pointersClaimed() { return S.claimed; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && S.down[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && S.up[b]; }
bool Input::GetKey(KeyCode k) { return Sees(S.held, k); }
bool Input::GetKeyDown(KeyCode k) { return Sees(S.pressed, k); }
bool Input::GetKeyUp(KeyCode k) { return !GameHold::held() && S.released.count(k) > 0; }
bool Input::anyKey() { return SeesAny(S.held) || S.buttons[0] || S.buttons[1] || S.buttons[2]; }
bool Input::anyKeyDown() { return SeesAny(S.pressed) || S.down[0] || S.down[1] || S.down[2]; }
std::string Input::inputString() { return GameHold::held() ? std::string() : S.text; }

float Input::GetAxis(const std::string& name) {
    auto key = [](KeyCode k) { return Sees(S.held, k) ? 1.f : 0.f; };
    if (name == "Horizontal") return std::clamp(key(KeyCode::RightArrow) + key(KeyCode::D) - key(KeyCode::LeftArrow) - key(KeyCode::A), -1.f, 1.f);
    if (name == "Vertical") return std::clamp(key(KeyCode::UpArrow) + key(KeyCode::W) - key(KeyCode::DownArrow) - key(KeyCode::S), -1.f, 1.f);
    if (name == "Mouse X") return S.mouseDelta.x / 20.f;
    if (name == "Mouse Y") return S.mouseDelta.y / 20.f;
    if (name == "Mouse ScrollWheel") return S.scroll.y / 10.f;
    static std::set<std::string> warned;
    if (warned.insert(name).second) Log::Error("Input Axis " + name + " is not setup.");
    return 0;
}

}  // namespace engine
