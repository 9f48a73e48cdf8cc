#pragma once
// What the program knows of the machine it runs on: the installation's unique id, the model name,
// the screen (pixels, density, safe area), the region and the local time zone. The screen values
// are the runtime's `Screen` (the window backend sets them, main thread); the rest is
// thread-safe. Tests set anything.
#include <string>

#include "engine/core/Math.h"

namespace engine {

// A rectangle in screen pixels, y counted up from the bottom-left corner.
using ScreenRect = Rect;

class Device {
public:
    // 32 lower-case hex digits, generated once per installation and kept in the store beside
    // the stored settings (Prefs' installation values, so Prefs::DeleteAll keeps it).
    static std::string UniqueId();
    // The machine's product name when the firmware gives one, else "PC".
    static std::string Model();
    static int ScreenWidth();
    static int ScreenHeight();
    // Screen density in dots per inch; 0 when unknown.
    static float Dpi();
    // The full screen unless a safe area was set since the last SetScreen.
    static ScreenRect SafeArea();
    // Two-letter region code from the locale (LC_ALL, else LANG: "vi_VN.UTF-8" gives "VN");
    // "US" when the locale names no region.
    static std::string RegionName();
    // "(UTC+07:00) Asia/Ho_Chi_Minh": the standard offset and the zone's name;
    // "(UTC) Coordinated Universal Time" for UTC.
    static std::string TimeZoneName();

    // An empty text returns the value to what the machine reports (the stored id for UniqueId).
    static void SetUniqueId(const std::string& id);
    static void SetModel(const std::string& model);
    // Also resets the safe area to the full screen. Sizes below 0 count as 0.
    static void SetScreen(int width, int height, float dpi);
    static void SetSafeArea(const ScreenRect& area);
    // Back to the full screen.
    static void ClearSafeArea();
    static void SetRegion(const std::string& region);
    static void SetTimeZoneName(const std::string& name);
    // Forgets everything set above; the screen returns to the runtime's default.
    static void ResetOverrides();

    // The parts behind RegionName and TimeZoneName, for tests.
    // Region code of a locale text; empty when it names none ("C", "POSIX", "en").
    static std::string RegionFromLocale(const std::string& locale);
    static std::string TimeZoneDisplayName(long standardOffsetSeconds, const std::string& zoneId);
};

}  // namespace engine
