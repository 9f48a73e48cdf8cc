/*
 * Keeps one process-wide record of the addresses, vibration pulses and clipboard texts it is
 * given, and passes each request on to whatever is plugged in. The methods that touch the record
 * hold one shared mutex just for the read or update; handlers, clipboard functions and the browser
 * start run after it is released. Counts and last values therefore change first, whether or not
 * the outside effect follows.
 */
#include "engine/platform/Platform.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {

namespace {
struct Record {
    std::string lastUrl;
    int urlCount = 0;
    bool launch = false;
    int vibrations = 0;
    int lastVibrationMs = 0;
    std::function<void(int)> vibrationHandler;
    std::string clipboard;
    int clipboardSets = 0;
    std::function<void(const std::string&)> clipboardSetter;
    std::function<std::string()> clipboardGetter;
};

// Not recursive, so a plugged-in function must not be called while this is held: its first call
// back into these classes would lock it twice.
std::mutex& RecordMutex() {
    static std::mutex m;
    return m;
}
Record& TheRecord() {
    static Record r;
    return r;
}

bool StartsWithNoCase(const std::string& text, const char* prefix) {
    size_t n = std::strlen(prefix);
    if (text.size() < n) return false;
    for (size_t i = 0; i < n; ++i) {
        // tolower takes an unsigned char value or EOF, so a byte above 127 is converted before the
        // call.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

bool LaunchBrowser(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    // The argument vector wants writable char pointers, hence the two local strings. They need to
    // live only until posix_spawnp returns.
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    // The error number is the return value itself; errno need not be set.
    if (rc != 0) {
        Log::Error(std::string("Platform: could not start xdg-open: ") + std::strerror(rc));
        return false;
    }
    // Reap it so no zombie is left behind; xdg-open returns as soon as the browser is asked.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}
}  // namespace

bool Platform::IsWebAddress(const std::string& url) {
    return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

// False has three causes: launching is off, the address is neither http nor https, or xdg-open
// could not be started. In each case the address is already recorded and counted.
bool Platform::OpenURL(const std::string& url) {
    bool launch;
    {
        std::lock_guard lock(RecordMutex());
        Record& r = TheRecord();
        r.lastUrl = url;
        ++r.urlCount;
        launch = r.launch;
    }
    if (!launch) return false;
    // The address itself is not logged: it may carry a game's moves or a query.
    if (!IsWebAddress(url)) {
        Log::Info("Platform: only http and https addresses are opened here; the address was recorded");
        return false;
    }
    return LaunchBrowser(url);
}

std::string Platform::LastURL() {
    std::lock_guard lock(RecordMutex());
    return TheRecord().lastUrl;
}

int Platform::OpenURLCount() {
    std::lock_guard lock(RecordMutex());
    return TheRecord().urlCount;
}

void Platform::SetLaunchExternal(bool on) {
    std::lock_guard lock(RecordMutex());
    TheRecord().launch = on;
}

// The launch setting survives a reset.
void Platform::ResetRecord() {
    std::lock_guard lock(RecordMutex());
    TheRecord().lastUrl.clear();
    TheRecord().urlCount = 0;
}

void Vibration::Vibrate(int milliseconds) {
    milliseconds = std::max(0, milliseconds);
    std::function<void(int)> handler;
    {
        std::lock_guard lock(RecordMutex());
        Record& r = TheRecord();
        ++r.vibrations;
        r.lastVibrationMs = milliseconds;
        // Calling a copy after the lock is gone lets the handler use Count() or SetHandler()
        // itself. A handler replaced in between can still receive this pulse.
        handler = r.vibrationHandler;
    }
    if (handler) handler(milliseconds);
}

int Vibration::Count() {
    std::lock_guard lock(RecordMutex());
    return TheRecord().vibrations;
}

int Vibration::LastDurationMs() {
    std::lock_guard lock(RecordMutex());
    return TheRecord().lastVibrationMs;
}

void Vibration::SetHandler(std::function<void(int)> handler) {
    std::lock_guard lock(RecordMutex());
    TheRecord().vibrationHandler = std::move(handler);
}

void Vibration::ResetRecord() {
    std::lock_guard lock(RecordMutex());
    TheRecord().vibrations = 0;
    TheRecord().lastVibrationMs = 0;
}

void Clipboard::Set(const std::string& text) {
    std::function<void(const std::string&)> setter;
    {
        std::lock_guard lock(RecordMutex());
        Record& r = TheRecord();
        // Kept even with a backend plugged in, so Get() has the last text set once the getter is
        // taken away.
        r.clipboard = text;
        ++r.clipboardSets;
        setter = r.clipboardSetter;
    }
    if (setter) setter(text);
}

std::string Clipboard::Get() {
    std::function<std::string()> getter;
    {
        std::lock_guard lock(RecordMutex());
        getter = TheRecord().clipboardGetter;
        // The getter alone decides: with a setter but no getter, reads still come from the stored
        // text.
        if (!getter) return TheRecord().clipboard;
    }
    return getter();
}

void Clipboard::SetBackend(std::function<void(const std::string&)> setter, std::function<std::string()> getter) {
    std::lock_guard lock(RecordMutex());
    TheRecord().clipboardSetter = std::move(setter);
    TheRecord().clipboardGetter = std::move(getter);
}

int Clipboard::SetCount() {
    std::lock_guard lock(RecordMutex());
    return TheRecord().clipboardSets;
}

// The backend stays plugged in and is not told, so with a getter Get() goes on returning the
// backend's text.
void Clipboard::ResetRecord() {
    std::lock_guard lock(RecordMutex());
    TheRecord().clipboard.clear();
    TheRecord().clipboardSets = 0;
}

}  // namespace engine
