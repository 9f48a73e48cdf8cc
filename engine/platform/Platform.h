#pragma once
// Small services of the handheld that the desktop stands in for: opening an address, vibration
// and the clipboard. Each records what it was asked, so tests can read it; the window backend
// plugs the real behaviour in. Thread-safe.
#include <functional>
#include <string>

namespace engine {

class Platform {
public:
    // Records the address. When external launching is on (the app turns it on), an http or https
    // address is handed to xdg-open as one argument (no shell); any other address (such as the
    // store's "market://" page) is only recorded. True when a browser was started.
    static bool OpenURL(const std::string& url);
    static std::string LastURL();
    static int OpenURLCount();
    // Off by default, so tests never start a browser.
    static void SetLaunchExternal(bool on);
    static bool IsWebAddress(const std::string& url);
    static void ResetRecord();
};

class Vibration {
public:
    static constexpr int kDefaultPulseMs = 400;
    // One pulse; a negative duration counts as 0.
    static void Vibrate(int milliseconds = kDefaultPulseMs);
    static int Count();
    static int LastDurationMs();
    // Called with each pulse's duration (the window may shake or a pad rumble); empty: none.
    static void SetHandler(std::function<void(int)> handler);
    static void ResetRecord();
};

class Clipboard {
public:
    static void Set(const std::string& text);
    // The backend's text when one is plugged in, else the last text set.
    static std::string Get();
    // The window backend's clipboard (SDL); empty functions return to the in-memory one.
    static void SetBackend(std::function<void(const std::string&)> setter, std::function<std::string()> getter);
    static int SetCount();
    static void ResetRecord();
};

}  // namespace engine
