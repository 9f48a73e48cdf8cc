#pragma once
// Remote configuration: defaults, fetch, activate, typed reads.
//
// Callbacks are delivered on the main thread, posted through MainThread::Post.
//
// The stand-in's "remote" is the file "remote_config.json" in the data folder: a JSON object of
// key to value (text, number or bool). A fetch reads it when present (no file: a successful fetch
// of nothing; a file that is not such an object: a failed fetch). Nothing contacts a network.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine::sdk {

enum class ValueSource { Static, Default, Remote };

// One value as the service holds it: text, read as the type asked for.
class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(ValueSource source, std::string text) : source_(source), text_(std::move(text)) {}

    ValueSource Source() const { return source_; }
    // The text; empty for a key nobody set (source Static).
    const std::string& StringValue() const { return text_; }
    // A whole number in decimal; none when the text is not one.
    std::optional<int64_t> LongValue() const;
    std::optional<double> DoubleValue() const;
    // "1", "true", "t", "yes", "y", "on" and "0", "false", "f", "no", "n", "off", "" (any case).
    std::optional<bool> BooleanValue() const;

private:
    ValueSource source_ = ValueSource::Static;
    std::string text_;
};

using ConfigDefault = std::variant<std::string, int64_t, double, bool>;

enum class FetchResult { Success, Failure, Cancelled };
enum class LastFetchStatus { NoFetchYet, Success, Failure, Pending };

struct FetchInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::NoFetchYet;
    std::chrono::system_clock::time_point fetchTime{};
};

class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;
    virtual void SetConfigSettings(uint64_t fetchTimeoutMs, uint64_t minimumFetchIntervalMs, std::function<void()> done) = 0;
    virtual void SetDefaults(const std::map<std::string, ConfigDefault>& defaults, std::function<void()> done) = 0;
    virtual void Fetch(std::function<void(FetchResult)> done) = 0;
    virtual FetchInfo Info() const = 0;
    // Makes the last fetched values the active ones; `done` tells whether anything changed.
    virtual void Activate(std::function<void(bool changed)> done) = 0;
    virtual ConfigValue GetValue(const std::string& key) const = 0;
    virtual std::vector<std::string> Keys() const = 0;
};

class RemoteConfigStandIn : public IRemoteConfig {
public:
    explicit RemoteConfigStandIn(const std::filesystem::path& dataFolder = {});
    ~RemoteConfigStandIn() override;

    void SetConfigSettings(uint64_t fetchTimeoutMs, uint64_t minimumFetchIntervalMs, std::function<void()> done) override;
    void SetDefaults(const std::map<std::string, ConfigDefault>& defaults, std::function<void()> done) override;
    void Fetch(std::function<void(FetchResult)> done) override;
    FetchInfo Info() const override;
    void Activate(std::function<void(bool changed)> done) override;
    ConfigValue GetValue(const std::string& key) const override;
    std::vector<std::string> Keys() const override;

    // ---- script ----
    // The next fetch ends this way, and the fetch information then reads `info`.
    void ScriptNextFetch(FetchResult result, LastFetchStatus info);
    const std::filesystem::path& FilePath() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace engine::sdk
