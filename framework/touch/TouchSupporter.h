/*
 * Declares the touch handlers and the static interface that registers, runs and removes them. A
 * base class holds the zone, the call limits and the act, while the tap and swipe classes decide
 * when the act is called. Registration returns a key that later stops the handler. The routine
 * functions are meant to run in order: offer the points to both maps, then clean up.
 */
#pragma once
// Tap and swipe handlers bound to rectangles of the screen, so each player's controls see only
// the fingers inside their own zone. Pixels, x right, y up from the bottom-left; times are the
// scaled game time of the frame. One routine on the persistent scheduler serves every handler.
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace Orvex {

class TouchSupporter {
public:
    // Means "not given" in the registration calls, as 0 is a valid border. It never equals itself,
    // so it has to be tested with std::isnan.
    static constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

    struct Rect2D {
        // The default is a single point at the origin, not the whole screen.
        float minX = 0, maxX = 0, minY = 0, maxY = 0;
        Rect2D() = default;
        Rect2D(float minX_, float maxX_, float minY_, float maxY_);
        // Borders included.
        bool Contains(engine::Vector2 position) const;
    };

    struct TouchResultInfo {
        engine::Vector2 startPoint, endPoint;
        float startTime = 0, endTime = 0;
        TouchResultInfo() = default;
        // Takes 3D points but keeps x and y; z is dropped.
        TouchResultInfo(engine::Vector3 start, engine::Vector3 end, float startTime_, float endTime_);
        float duration() const { return endTime - startTime; }
        engine::Vector2 direction() const;
        engine::Vector2 velocity() const;
    };

    using Act = std::function<void(const TouchResultInfo&)>;

    class TouchHandler {
    public:
        TouchHandler(Rect2D zone, Act act, int maxFrameCalls, int maxTotalCalls);
        virtual ~TouchHandler() = default;
        // Receives just the points inside the handler's zone. The list may be empty, and
        // implementations that track a gesture must treat that as the fingers being gone.
        virtual void ProcessTouches(const std::vector<engine::Vector2>& positions) = 0;
        void BeginFrame() { curFrameCalls = 0; }
        bool IsInsideHandleZone(const engine::Vector2& pos) const { return handleZone.Contains(pos); }
        void InvokeAct(const TouchResultInfo& touchResultInfo);

        Rect2D handleZone;
        // Calls allowed in one pass; at zero or below no call gets through.
        int maxFrameCalls;
        // Calls allowed over the handler's whole life. Reaching it with a call stops the handler.
        int maxTotalCalls;
        int curFrameCalls = 0;
        int totalCalls = 0;
        Act act;
        // Goes from true to false and is not set back. It must stay declared after act, because
        // the constructor derives it from that member.
        bool running;
    };

    class TapHandler : public TouchHandler {
    public:
        using TouchHandler::TouchHandler;
        void ProcessTouches(const std::vector<engine::Vector2>& positions) override;
    };

    // Moves through three states: idle, tracking from the first point, and waiting for the lift
    // after a report. An empty point list leads back to idle from any of them.
    class SwipeHandler : public TouchHandler {
    public:
        SwipeHandler(Rect2D zone, Act act, float minDistance, float maxTime, int maxFrameCalls, int maxTotalCalls);
        void ProcessTouches(const std::vector<engine::Vector2>& positions) override;

        bool touching = false;
        bool waitingForFingerLift = false;
        // The centre of the fingers when tracking began, which need not be where any one finger
        // was.
        engine::Vector2 firstTouch;
        float startTime = 0;
        // In pixels by the time it is stored here; proportions are converted on registration.
        float min_distance;
        float max_time;
    };

    using HandlerMap = std::map<std::string, std::shared_ptr<TouchHandler>>;

    // The key, or nothing when `act` is absent or no key could be drawn.
    static std::optional<std::string> RecognizeTap(Act act, int maxFrameCalls, int maxTotalCalls,
                                                   bool proportions = false, float minX = NaN, float maxX = NaN,
                                                   float minY = NaN, float maxY = NaN, bool listenGlobally = false);
    static std::optional<std::string> RecognizeSwipe(Act act, int maxFrameCalls, int maxTotalCalls,
                                                     bool proportions = false, float min_distance = NaN,
                                                     float max_time = NaN, float minX = NaN, float maxX = NaN,
                                                     float minY = NaN, float maxY = NaN, bool listenGlobally = false);
    // Unknown and empty keys are harmless, so a caller may stop a handler that has already ended.
    static void StopHandler(const std::string& key);
    static std::optional<std::string> AddHandler(std::shared_ptr<TouchHandler> handler, bool listenGlobally);
    static void Reset();
    static void StartUpdateFunction();
    static void StopUpdateFunction();
    static void UpdateFunction();
    static void UpdateFunctionForHandlers(const std::vector<engine::Vector2>& positionList, HandlerMap& handlers);
    static void CleanAfterFrame();
    static void CleanHandlersAfterFrame(HandlerMap& handlers);

    // Inspection and test isolation.
    static size_t LocalCount();
    // Like LocalCount, includes handlers that have been stopped but not yet cleaned up.
    static size_t GlobalCount();
    static bool IsUpdating();
    // Drops global handlers too, unlike Reset, and lets the next registration initialise
    // everything again.
    static void Clear();

private:
    static void EnsureInitialized();
    static Rect2D ResolveZone(bool proportions, float minX, float maxX, float minY, float maxY);
};

}  // namespace Orvex
