#pragma once
// Local notifications with channels: register and list channels, schedule (optionally repeating),
// status by id, update, cancel.
//
// The stand-in cannot raise a system notification on this desktop: it keeps the channels and the
// schedule in "notifications.json" in the data folder (so they survive a restart) and answers the
// status from its clock. Main thread only; nothing here calls back.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::sdk {

enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };
enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Public;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::chrono::system_clock::time_point fireTime{};
    std::optional<std::chrono::seconds> repeatInterval;  // e.g. one day
};

enum class NotificationStatus { Unavailable = -1, Unknown = 0, Scheduled = 1, Delivered = 2 };
const char* ToString(NotificationStatus s);

struct ScheduledNotification {
    int id = 0;
    std::string channelId;
    Notification notification;
};

class INotifications {
public:
    virtual ~INotifications() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void DeleteChannel(const std::string& id) = 0;
    virtual std::vector<NotificationChannel> Channels() const = 0;
    virtual std::optional<NotificationChannel> GetChannel(const std::string& id) const = 0;
    // Returns the new id, or 0 when the channel is not registered (nothing is scheduled).
    virtual int Send(const Notification& notification, const std::string& channelId) = 0;
    // Schedules under a chosen id (replacing one with that id); false when the channel is unknown.
    virtual bool SendWithId(const Notification& notification, const std::string& channelId, int id) = 0;
    virtual NotificationStatus Status(int id) const = 0;
    virtual bool Update(int id, const Notification& notification, const std::string& channelId) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    virtual std::vector<ScheduledNotification> Scheduled() const = 0;
};

class NotificationsStandIn : public INotifications {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    explicit NotificationsStandIn(const std::filesystem::path& dataFolder = {}, Clock clock = {});
    ~NotificationsStandIn() override;

    void RegisterChannel(const NotificationChannel& channel) override;
    void DeleteChannel(const std::string& id) override;
    std::vector<NotificationChannel> Channels() const override;
    std::optional<NotificationChannel> GetChannel(const std::string& id) const override;
    int Send(const Notification& notification, const std::string& channelId) override;
    bool SendWithId(const Notification& notification, const std::string& channelId, int id) override;
    NotificationStatus Status(int id) const override;
    bool Update(int id, const Notification& notification, const std::string& channelId) override;
    void Cancel(int id) override;
    void CancelAll() override;
    std::vector<ScheduledNotification> Scheduled() const override;

    // The next time a scheduled notification fires after `now` (a repeating one's next turn).
    static std::chrono::system_clock::time_point NextFire(const Notification& n, std::chrono::system_clock::time_point now);
    const std::filesystem::path& FilePath() const { return file_; }

private:
    void Save() const;
    void Load();
    std::chrono::system_clock::time_point Now() const;

    std::filesystem::path file_;
    Clock clock_;
    std::vector<NotificationChannel> channels_;
    std::vector<ScheduledNotification> scheduled_;
    int nextId_ = 1;
};

}  // namespace engine::sdk
