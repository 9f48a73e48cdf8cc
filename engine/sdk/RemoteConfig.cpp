/*
 * Serves configuration values from three maps of text: defaults, fetched and active. Fetch reads a
 * local JSON file into fetched, Activate copies fetched to active, and GetValue looks in active
 * before defaults, so a fetch alone changes no value that callers read. The work of SetDefaults,
 * Fetch and Activate is posted to the main thread and changes the maps there, just before the
 * callback. Values become numbers or booleans only when ConfigValue is asked for them.
 */
#include "engine/sdk/RemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace engine::sdk {

namespace {

std::string Lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Trimmed(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

std::string TextOf(const ConfigDefault& d) {
    if (auto s = std::get_if<std::string>(&d)) return *s;
    if (auto i = std::get_if<int64_t>(&d)) return std::to_string(*i);
    if (auto b = std::get_if<bool>(&d)) return *b ? "true" : "false";
    // JSON output keeps a double readable by DoubleValue. A default of 3.0 becomes "3.0", which
    // LongValue does not accept as a whole number.
    return nlohmann::json(std::get<double>(d)).dump();
}

}  // namespace

std::optional<int64_t> ConfigValue::LongValue() const {
    const std::string t = Trimmed(text_);
    if (t.empty()) return std::nullopt;
    int64_t v = 0;
    // from_chars does not accept a leading plus, so it is skipped by hand.
    const char* begin = t.data() + (t[0] == '+' ? 1 : 0);
    auto [end, ec] = std::from_chars(begin, t.data() + t.size(), v);
    // The whole text must be used up: " +42 " gives 42, but "42.5" stops at the point and gives
    // none. A number outside the int64_t range gives none as well.
    if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return v;
}

std::optional<double> ConfigValue::DoubleValue() const {
    const std::string t = Trimmed(text_);
    if (t.empty()) return std::nullopt;
    // Follows JSON number syntax: "1e3" gives 1000, while ".5" and "+1" give none. Text such as
    // "true" parses but fails the number check.
    auto j = nlohmann::json::parse(t, nullptr, false);
    if (j.is_discarded() || !j.is_number()) return std::nullopt;
    return j.get<double>();
}

std::optional<bool> ConfigValue::BooleanValue() const {
    // Case and outer spaces do not matter, so " YES " is true; text in neither list, such as "2",
    // gives none.
    const std::string t = Lower(Trimmed(text_));
    static const char* yes[] = {"1", "true", "t", "yes", "y", "on"};
    static const char* no[] = {"0", "false", "f", "no", "n", "off", ""};
    for (const char* y : yes)
        if (t == y) return true;
    for (const char* n : no)
        if (t == n) return false;
    return std::nullopt;
}

struct RemoteConfigStandIn::State : std::enable_shared_from_this<State> {
    std::filesystem::path file;
    std::map<std::string, std::string> defaults;
    std::map<std::string, std::string> fetched;
    std::map<std::string, std::string> active;
    bool hasFetched = false;
    FetchInfo info;
    std::optional<std::pair<FetchResult, LastFetchStatus>> script;

    void Post(std::function<void(State&)> f) {
        MainThread::Post([weak = weak_from_this(), f = std::move(f)] {
            // Work still queued after the owner is gone is dropped. Once running, the locked
            // pointer keeps State alive until f returns, even if the callback destroys the
            // service.
            if (auto s = weak.lock()) f(*s);
        });
    }

    // Reads the local "remote" file; none means nothing is set remotely.
    std::optional<std::map<std::string, std::string>> ReadFile() const {
        std::map<std::string, std::string> values;
        // An empty map means nothing is set remotely and counts as success; nullopt below means
        // the file was unusable and makes the fetch fail.
        if (file.empty() || !std::filesystem::exists(file)) return values;
        std::ifstream in(file, std::ios::binary);
        auto j = nlohmann::json::parse(in, nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            Log::Error("Remote config: " + file.string() + " is not a JSON object");
            return std::nullopt;
        }
        // Values are reduced to text, so 1.50 in the file is held as "1.5". An unsupported value,
        // such as a list or null, loses only its own key.
        for (auto& [k, v] : j.items()) {
            if (v.is_string()) values[k] = v.get<std::string>();
            else if (v.is_boolean()) values[k] = v.get<bool>() ? "true" : "false";
            else if (v.is_number()) values[k] = v.dump();
            else Log::Warning("Remote config: the value of \"" + k + "\" is not text, number or bool; skipped");
        }
        return values;
    }
};

RemoteConfigStandIn::RemoteConfigStandIn(const std::filesystem::path& dataFolder) : state_(std::make_shared<State>()) {
    if (!dataFolder.empty()) state_->file = dataFolder / "remote_config.json";
}

RemoteConfigStandIn::~RemoteConfigStandIn() = default;

const std::filesystem::path& RemoteConfigStandIn::FilePath() const { return state_->file; }

void RemoteConfigStandIn::SetConfigSettings(uint64_t, uint64_t, std::function<void()> done) {
    // Both settings are ignored; only the callback is delivered.
    state_->Post([done = std::move(done)](State&) {
        if (done) done();
    });
}

void RemoteConfigStandIn::SetDefaults(const std::map<std::string, ConfigDefault>& defaults, std::function<void()> done) {
    std::map<std::string, std::string> texts;
    // Converted before posting, so the caller's map need not outlive the call. The posted step
    // replaces the whole set, dropping earlier defaults that are not in the new one.
    for (const auto& [k, v] : defaults) texts[k] = TextOf(v);
    state_->Post([texts = std::move(texts), done = std::move(done)](State& s) {
        s.defaults = texts;
        if (done) done();
    });
}

void RemoteConfigStandIn::Fetch(std::function<void(FetchResult)> done) {
    // Set at once rather than in the posted step, so Info reports Pending until that step has run.
    state_->info.lastFetchStatus = LastFetchStatus::Pending;
    state_->Post([done = std::move(done)](State& s) {
        FetchResult result = FetchResult::Success;
        LastFetchStatus status = LastFetchStatus::Success;
        if (s.script) {
            std::tie(result, status) = *s.script;
            // A script serves one fetch; the next one reads the file normally.
            s.script.reset();
        }
        // A scripted success still reads the file and can turn into a failure. If the read works,
        // the scripted status is kept.
        if (result == FetchResult::Success) {
            auto values = s.ReadFile();
            if (values) {
                // Only a successful read replaces the fetched values; after a failed fetch,
                // Activate still uses the earlier ones.
                s.fetched = std::move(*values);
                s.hasFetched = true;
            } else {
                result = FetchResult::Failure;
                status = LastFetchStatus::Failure;
            }
        } else if (status == LastFetchStatus::Success) {
            // Keeps the status from contradicting the result: a script of Cancelled with Success
            // is recorded as Failure, while the callback still receives Cancelled.
            status = LastFetchStatus::Failure;
        }
        s.info.lastFetchStatus = status;
        s.info.fetchTime = std::chrono::system_clock::now();
        if (done) done(result);
    });
}

FetchInfo RemoteConfigStandIn::Info() const { return state_->info; }

void RemoteConfigStandIn::Activate(std::function<void(bool)> done) {
    state_->Post([done = std::move(done)](State& s) {
        bool changed = false;
        // The flag tells a fetch that found nothing from no fetch at all: the first clears the
        // active values, the second leaves them. Activating twice without a new fetch reports
        // false the second time.
        if (s.hasFetched) {
            changed = s.active != s.fetched;
            s.active = s.fetched;
        }
        if (done) done(changed);
    });
}

ConfigValue RemoteConfigStandIn::GetValue(const std::string& key) const {
    if (auto it = state_->active.find(key); it != state_->active.end()) return {ValueSource::Remote, it->second};
    if (auto it = state_->defaults.find(key); it != state_->defaults.end()) return {ValueSource::Default, it->second};
    return {};
}

std::vector<std::string> RemoteConfigStandIn::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [k, v] : state_->defaults) keys.push_back(k);
    for (const auto& [k, v] : state_->active)
        if (!state_->defaults.count(k)) keys.push_back(k);
    // The active-only keys were added after the defaults, so the two runs need sorting together:
    // defaults b, d and active a, b give b, d, a, then a, b, d.
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Replaces a script not yet used. It is read when a fetch's posted step runs, not when Fetch is
// called.
void RemoteConfigStandIn::ScriptNextFetch(FetchResult result, LastFetchStatus info) { state_->script = {result, info}; }

}  // namespace engine::sdk
