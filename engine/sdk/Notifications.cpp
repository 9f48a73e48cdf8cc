/*
 * Keeps notification channels and a schedule in memory and mirrors them to a JSON file. The
 * constructor loads that file, and changes to channels or schedule write the whole state back
 * through Save. Send and Update both go through SendWithId, which holds the checks and the
 * replacement of an existing id. Nothing is fired by a timer: Status compares the stored fire time
 * with the clock when asked.
 */
#include "engine/sdk/Notifications.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine::sdk {

using json = nlohmann::json;
using std::chrono::system_clock;

const char* ToString(NotificationStatus s) {
    switch (s) {
        case NotificationStatus::Unavailable: return "Unavailable";
        case NotificationStatus::Unknown: return "Unknown";
        case NotificationStatus::Scheduled: return "Scheduled";
        case NotificationStatus::Delivered: return "Delivered";
    }
    // Reached when the value matches no enumerator, for example after a cast from an integer.
    return "Unknown";
}

namespace {

// Drops fractions of a second, so a fire time ending in 10.9 s comes back from the file as 10 s.
int64_t ToSeconds(system_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

system_clock::time_point FromSeconds(int64_t s) { return system_clock::time_point(std::chrono::seconds(s)); }

}  // namespace

NotificationsStandIn::NotificationsStandIn(const std::filesystem::path& dataFolder, Clock clock) : clock_(std::move(clock)) {
    if (!dataFolder.empty()) file_ = dataFolder / "notifications.json";
    // Must follow the assignment of file_, because Load does nothing while the path is empty.
    Load();
}

NotificationsStandIn::~NotificationsStandIn() = default;

// An injected clock takes precedence, which lets the caller decide what time Status sees.
system_clock::time_point NotificationsStandIn::Now() const { return clock_ ? clock_() : system_clock::now(); }

void NotificationsStandIn::RegisterChannel(const NotificationChannel& channel) {
    if (channel.id.empty()) {
        Log::Error("Notifications: a channel needs an id");
        return;
    }
    auto it = std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channel.id; });
    // Registering a known id overwrites the channel in place, keeping its position in the list and
    // its scheduled notifications.
    if (it != channels_.end()) *it = channel;
    else channels_.push_back(channel);
    Save();
}

void NotificationsStandIn::DeleteChannel(const std::string& id) {
    channels_.erase(std::remove_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == id; }), channels_.end());
    // The channel's notifications go with it, so none stays scheduled under an id that GetChannel
    // can no longer find.
    scheduled_.erase(std::remove_if(scheduled_.begin(), scheduled_.end(), [&](const auto& s) { return s.channelId == id; }),
                     scheduled_.end());
    Save();
}

std::vector<NotificationChannel> NotificationsStandIn::Channels() const { return channels_; }

std::optional<NotificationChannel> NotificationsStandIn::GetChannel(const std::string& id) const {
    for (const auto& c : channels_)
        if (c.id == id) return c;
    return std::nullopt;
}

int NotificationsStandIn::Send(const Notification& notification, const std::string& channelId) {
    // Starts at nextId_ and steps over ids in use: with nextId_ at 4 and 4 and 5 taken, it picks
    // 6. nextId_ itself moves only in SendWithId, so a refused Send uses up no id.
    int id = nextId_;
    while (std::any_of(scheduled_.begin(), scheduled_.end(), [&](const auto& s) { return s.id == id; })) ++id;
    if (!SendWithId(notification, channelId, id)) return 0;
    return id;
}

// Both checks come before Cancel, so a refused call leaves an existing notification with this id
// untouched. A replaced entry moves to the end of the list.
bool NotificationsStandIn::SendWithId(const Notification& notification, const std::string& channelId, int id) {
    if (!GetChannel(channelId)) {
        Log::Error("Notifications: no channel \"" + channelId + "\" is registered; nothing scheduled");
        return false;
    }
    if (id <= 0) {
        Log::Error("Notifications: ids start at 1");
        return false;
    }
    Cancel(id);
    scheduled_.push_back({id, channelId, notification});
    // Keeps automatic ids above chosen ones: with nextId_ at 4, id 10 moves it to 11, while id 2
    // leaves it at 4.
    nextId_ = std::max(nextId_, id + 1);
    Save();
    return true;
}

system_clock::time_point NotificationsStandIn::NextFire(const Notification& n, system_clock::time_point now) {
    // One-shot notifications return their fire time even when it has passed. The test for a
    // positive interval also protects the division below.
    if (!n.repeatInterval || n.repeatInterval->count() <= 0 || n.fireTime > now) return n.fireTime;
    const auto behind = std::chrono::duration_cast<std::chrono::seconds>(now - n.fireTime);
    // Whole intervals elapsed, plus one, gives a turn strictly after now. With a fire time of 100
    // s, an interval of 60 s and now at 250 s: 150 / 60 = 2, plus 1 is 3, so 100 + 180 = 280. With
    // now exactly on a turn, 220, the result is again 280, not 220.
    const auto turns = behind.count() / n.repeatInterval->count() + 1;
    return n.fireTime + *n.repeatInterval * turns;
}

NotificationStatus NotificationsStandIn::Status(int id) const {
    for (const auto& s : scheduled_) {
        if (s.id != id) continue;
        const bool repeating = s.notification.repeatInterval && s.notification.repeatInterval->count() > 0;
        // A repeating notification never becomes Delivered, as it has another turn ahead. A
        // one-shot counts as Delivered from the very moment its fire time equals the clock.
        if (repeating || s.notification.fireTime > Now()) return NotificationStatus::Scheduled;
        return NotificationStatus::Delivered;
    }
    return NotificationStatus::Unknown;
}

// An id that is not scheduled is no error: the notification is then added under it, and the result
// is true.
bool NotificationsStandIn::Update(int id, const Notification& notification, const std::string& channelId) {
    return SendWithId(notification, channelId, id);
}

void NotificationsStandIn::Cancel(int id) {
    const size_t before = scheduled_.size();
    scheduled_.erase(std::remove_if(scheduled_.begin(), scheduled_.end(), [&](const auto& s) { return s.id == id; }),
                     scheduled_.end());
    // Cancelling an unknown id leaves the file alone.
    if (scheduled_.size() != before) Save();
}

void NotificationsStandIn::CancelAll() {
    // Channels and nextId_ stay, so later automatic ids carry on instead of starting again at 1.
    scheduled_.clear();
    Save();
}

std::vector<ScheduledNotification> NotificationsStandIn::Scheduled() const { return scheduled_; }

// Writes a temporary file beside the real one and then renames it over, so a write failure
// detected before the rename leaves the previous schedule in place.
void NotificationsStandIn::Save() const {
    if (file_.empty()) return;
    json j;
    j["nextId"] = nextId_;
    j["channels"] = json::array();
    for (const auto& c : channels_) {
        j["channels"].push_back({{"id", c.id},
                                 {"name", c.name},
                                 {"description", c.description},
                                 {"importance", static_cast<int>(c.importance)},
                                 {"lockScreenVisibility", static_cast<int>(c.lockScreenVisibility)}});
    }
    j["notifications"] = json::array();
    for (const auto& s : scheduled_) {
        json n = {{"id", s.id},
                  {"channel", s.channelId},
                  {"title", s.notification.title},
                  {"text", s.notification.text},
                  {"smallIcon", s.notification.smallIcon},
                  {"largeIcon", s.notification.largeIcon},
                  {"fireTime", ToSeconds(s.notification.fireTime)}};
        // The key is left out when there is no interval; Load takes its presence as the sign of
        // one.
        if (s.notification.repeatInterval) n["repeatSeconds"] = s.notification.repeatInterval->count();
        j["notifications"].push_back(std::move(n));
    }
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    const auto tmp = file_.string() + ".tmp";
    {
        // The enclosing block closes the stream before the rename below.
        std::ofstream out(tmp, std::ios::trunc | std::ios::binary);
        out << j.dump(2, ' ', false, json::error_handler_t::replace);
        if (!out) {
            Log::Error("Notifications: could not write " + tmp);
            return;
        }
    }
    std::filesystem::rename(tmp, file_, ec);
    if (ec) Log::Error("Notifications: could not replace " + file_.string() + ": " + ec.message());
}

void NotificationsStandIn::Load() {
    // A file that does not exist yet is a normal first start and logs nothing.
    if (file_.empty() || !std::filesystem::exists(file_)) return;
    std::ifstream in(file_, std::ios::binary);
    auto j = json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("Notifications: " + file_.string() + " could not be read; starting empty");
        return;
    }
    try {
        nextId_ = j.value("nextId", 1);
        // Only a channel's id is required, since at() throws without it; the other fields fall
        // back to defaults, with 3 and 1 matching Default and Public.
        for (const auto& c : j.value("channels", json::array())) {
            channels_.push_back({c.at("id").get<std::string>(), c.value("name", ""), c.value("description", ""),
                                 static_cast<NotificationImportance>(c.value("importance", 3)),
                                 static_cast<LockScreenVisibility>(c.value("lockScreenVisibility", 1))});
        }
        for (const auto& n : j.value("notifications", json::array())) {
            ScheduledNotification s;
            s.id = n.at("id").get<int>();
            s.channelId = n.at("channel").get<std::string>();
            s.notification.title = n.value("title", "");
            s.notification.text = n.value("text", "");
            s.notification.smallIcon = n.value("smallIcon", "");
            s.notification.largeIcon = n.value("largeIcon", "");
            s.notification.fireTime = FromSeconds(n.at("fireTime").get<int64_t>());
            if (n.contains("repeatSeconds")) s.notification.repeatInterval = std::chrono::seconds(n["repeatSeconds"].get<int64_t>());
            scheduled_.push_back(std::move(s));
        }
    } catch (const std::exception& e) {
        Log::Error(std::string("Notifications: bad entry in the stored schedule: ") + e.what());
        // One bad entry discards everything, including entries already read, so no half-loaded
        // schedule is used. The file itself stays as it is until the next Save replaces it.
        channels_.clear();
        scheduled_.clear();
        nextId_ = 1;
    }
}

}  // namespace engine::sdk
