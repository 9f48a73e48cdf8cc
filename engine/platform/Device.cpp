/*
 * Answers questions about the machine with a value set by the caller first, and with what the
 * system reports otherwise. Id, model, region and zone share one State behind one mutex, where an
 * empty optional means nothing is held; the screen values bypass both and go straight to Screen. A
 * model read from the system is cached and a generated id is stored through Prefs, while region
 * and zone are worked out afresh on each call that finds no set value.
 */
#include "engine/platform/Device.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>
#include <system_error>

#include "engine/core/Screen.h"
#include "engine/platform/Prefs.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
constexpr const char* kIdKey = "device_id";
// The runtime's screen before anything set it, taken when the program loads.
const int kDefaultWidth = Screen::width;
const int kDefaultHeight = Screen::height;
const float kDefaultDpi = Screen::dpi;

// `model` holds either a set value or the cached reading. The other three hold set values alone,
// so a generated id never lands here.
struct State {
    std::optional<std::string> id, model, region, timeZone;
};

// Built on the first call, as is the State below, so code that runs during static initialization
// can use both.
std::mutex& DeviceMutex() {
    static std::mutex m;
    return m;
}
State& TheState() {
    static State s;
    return s;
}

// isxdigit accepts both cases, so upper case is refused separately. The casts matter because a
// negative char is undefined input to these functions.
bool IsIdText(const std::string& id) {
    if (id.size() != 32) return false;
    for (char c : id) {
        if (!std::isxdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// Four 32-bit draws at eight digits each make the 32 that IsIdText demands. Zero padding keeps a
// small draw at full width (255 becomes 000000ff), and the buffer holds eight digits and the
// terminator.
std::string NewId() {
    std::random_device source;
    std::string id;
    char buffer[9];
    for (int i = 0; i < 4; ++i) {
        std::snprintf(buffer, sizeof buffer, "%08x", static_cast<unsigned>(source()));
        id += buffer;
    }
    return id;
}

// A missing, unreadable or blank file gives an empty string, which MachineModel takes as no
// answer.
std::string ReadFirstLine(const fs::path& path) {
    std::ifstream in(path);
    std::string line;
    if (!in || !std::getline(in, line)) return {};
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    size_t start = 0;
    while (start < line.size() && std::isspace(static_cast<unsigned char>(line[start]))) ++start;
    return line.substr(start);
}

std::string MachineModel() {
    std::string product = ReadFirstLine("/sys/class/dmi/id/product_name");
    return product.empty() ? "PC" : product;
}

// "/usr/share/zoneinfo/Asia/Tokyo" gives "Asia/Tokyo"; a path without the marker gives an empty
// string.
std::string ZoneIdFromPath(const std::string& path) {
    const std::string marker = "zoneinfo/";
    size_t at = path.rfind(marker);
    return at == std::string::npos ? std::string() : path.substr(at + marker.size());
}

// The IANA name of the local zone: $TZ, else the /etc/localtime link, else /etc/timezone.
std::string LocalZoneId() {
    // TZ comes first because tzset honours it too, so the name and the offset describe the same
    // zone. A leading colon is dropped, and an absolute path is cut down to its zone id.
    if (const char* tz = std::getenv("TZ"); tz && *tz) {
        std::string value = tz[0] == ':' ? tz + 1 : tz;
        if (!value.empty() && value[0] == '/') return ZoneIdFromPath(value);
        return value;
    }
    std::error_code ec;
    fs::path link = fs::read_symlink("/etc/localtime", ec);
    // When localtime is a plain file, or links to somewhere outside a zoneinfo folder, the text
    // file decides.
    if (!ec) {
        std::string id = ZoneIdFromPath(link.string());
        if (!id.empty()) return id;
    }
    return ReadFirstLine("/etc/timezone");
}

// The offset without daylight saving: the smaller of the offsets in January and July.
long StandardOffsetSeconds() {
    // localtime_r need not look at TZ again by itself; this makes a changed one count.
    tzset();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    long best = local.tm_gmtoff;
    // Both halves of the year are probed because southern summer falls in January: Sydney gives
    // 39600 and 36000 seconds, and the smaller, +10:00, is kept.
    for (int month : {0, 6}) {
        std::tm probe{};
        probe.tm_year = local.tm_year;
        probe.tm_mon = month;
        probe.tm_mday = 1;
        probe.tm_hour = 12;
        // Lets mktime work out whether daylight saving applies on that day.
        probe.tm_isdst = -1;
        std::time_t t = std::mktime(&probe);
        std::tm at{};
        if (t != static_cast<std::time_t>(-1) && localtime_r(&t, &at)) best = std::min(best, at.tm_gmtoff);
    }
    return best;
}
}  // namespace

std::string Device::UniqueId() {
    // Held through both the lookup and the store, so two threads asking first cannot each generate
    // an id.
    std::lock_guard lock(DeviceMutex());
    if (TheState().id) return *TheState().id;
    std::optional<std::string> stored = Prefs::GetInstallValue(kIdKey);
    // A stored text of the wrong form is not returned: a new id is generated and written over it.
    if (stored && IsIdText(*stored)) return *stored;
    std::string id = NewId();
    Prefs::SetInstallValue(kIdKey, id);
    return id;
}

std::string Device::Model() {
    std::lock_guard lock(DeviceMutex());
    if (!TheState().model) TheState().model = MachineModel();
    return *TheState().model;
}

int Device::ScreenWidth() { return Screen::width; }

int Device::ScreenHeight() { return Screen::height; }

float Device::Dpi() { return Screen::dpi; }

ScreenRect Device::SafeArea() { return Screen::safeArea; }

std::string Device::RegionName() {
    {
        std::lock_guard lock(DeviceMutex());
        if (TheState().region) return *TheState().region;
    }
    for (const char* variable : {"LC_ALL", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable that is not empty decides alone: with LC_ALL=C the answer is "US"
        // even if LANG names a region.
        if (!value || !*value) continue;
        std::string region = RegionFromLocale(value);
        return region.empty() ? "US" : region;
    }
    return "US";
}

std::string Device::TimeZoneName() {
    {
        std::lock_guard lock(DeviceMutex());
        if (TheState().timeZone) return *TheState().timeZone;
    }
    return TimeZoneDisplayName(StandardOffsetSeconds(), LocalZoneId());
}

void Device::SetUniqueId(const std::string& id) {
    std::lock_guard lock(DeviceMutex());
    TheState().id = id.empty() ? std::nullopt : std::optional<std::string>(id);
}

void Device::SetModel(const std::string& model) {
    std::lock_guard lock(DeviceMutex());
    TheState().model = model.empty() ? std::nullopt : std::optional<std::string>(model);
}

void Device::SetScreen(int width, int height, float dpi) {
    Screen::Set(std::max(0, width), std::max(0, height), std::max(0.0f, dpi));
}

void Device::SetSafeArea(const ScreenRect& area) { Screen::safeArea = area; }

void Device::ClearSafeArea() {
    Screen::safeArea = ScreenRect(0.0f, 0.0f, static_cast<float>(Screen::width), static_cast<float>(Screen::height));
}

void Device::SetRegion(const std::string& region) {
    std::lock_guard lock(DeviceMutex());
    TheState().region = region.empty() ? std::nullopt : std::optional<std::string>(region);
}

void Device::SetTimeZoneName(const std::string& name) {
    std::lock_guard lock(DeviceMutex());
    TheState().timeZone = name.empty() ? std::nullopt : std::optional<std::string>(name);
}

void Device::ResetOverrides() {
    {
        std::lock_guard lock(DeviceMutex());
        TheState() = State{};
    }
    // The screen values live outside State, so clearing it does not touch them.
    SetScreen(kDefaultWidth, kDefaultHeight, kDefaultDpi);
}

std::string Device::RegionFromLocale(const std::string& locale) {
    // language[_territory][.codeset][@modifier]
    size_t underscore = locale.find('_');
    if (underscore == std::string::npos) return {};
    size_t end = locale.find_first_of(".@", underscore + 1);
    // For "vi_VN.UTF-8" the underscore is at 2 and the dot at 5, so 5 - 2 - 1 = 2 characters are
    // taken.
    std::string territory = locale.substr(underscore + 1, end == std::string::npos ? std::string::npos : end - underscore - 1);
    if (territory.size() != 2) return {};
    for (char& c : territory) {
        if (!std::isalpha(static_cast<unsigned char>(c))) return {};
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return territory;
}

std::string Device::TimeZoneDisplayName(long standardOffsetSeconds, const std::string& zoneId) {
    static const char* const kUtcNames[] = {"", "UTC", "Etc/UTC", "UCT", "Etc/UCT", "Universal", "Etc/Universal",
                                            "Zulu", "Etc/Zulu", "GMT", "Etc/GMT"};
    // The offset alone is not enough: Europe/London also has a standard offset of 0, but keeps its
    // own name as "(UTC+00:00) Europe/London".
    if (standardOffsetSeconds == 0) {
        for (const char* name : kUtcNames) {
            if (zoneId == name) return "(UTC) Coordinated Universal Time";
        }
    }
    long minutes = standardOffsetSeconds / 60;
    char sign = minutes < 0 ? '-' : '+';
    // The sign is taken beforehand so that both fields print without one: -12600 seconds is -210
    // minutes, shown as "-03:30".
    if (minutes < 0) minutes = -minutes;
    char offset[32];
    std::snprintf(offset, sizeof offset, "(UTC%c%02ld:%02ld)", sign, minutes / 60, minutes % 60);
    std::string name = zoneId.empty() ? std::string() : " " + zoneId;
    return offset + name;
}

}  // namespace engine
