#pragma once
// Test fixture: runs the local online service (server.js, Node with express and socket.io) as a
// child process on a free loopback port, and talks to its control endpoints.
//
//   OnlineService service;
//   GH_START_ONLINE_SERVICE(service);   // skips the test when node is not installed
//   service.BaseUrl();                  // "http://127.0.0.1:<port>"
//
// When node_modules is missing, Start runs `npm ci` in the service folder first (once, under a
// lock, for all test processes). The service folder comes from GH_ONLINE_SERVICE_DIR (environment,
// else the compile definition of the same name). The child is ended in the destructor, and also
// when the test process dies (its stdin closes).
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace gh::test {

class OnlineService {
public:
    // A test-only login key, the kind the app reads from its settings.
    static constexpr const char* kTestLoginKey = "GameHubTestLoginKey0123456789abc";

    struct Options {
        std::string loginKey = kTestLoginKey;
        int pingIntervalMs = 0;  // 0: the server's default
        int pingTimeoutMs = 0;
        bool verbose = false;
        bool tls = false;  // https and wss, with a fresh self-signed certificate for 127.0.0.1
    };

    // Unavailable: a tool the service needs (node, or openssl for TLS) is not installed.
    enum class StartResult { Started, Unavailable, Failed };

    OnlineService();
    explicit OnlineService(Options options);
    ~OnlineService();
    OnlineService(const OnlineService&) = delete;
    OnlineService& operator=(const OnlineService&) = delete;

    // Starts on a free port (or, after a Stop, the port it had). `why` explains a failure.
    StartResult Start(std::string* why);
    void Stop();
    // Stops and starts again on the same port with the same state (users and tokens survive), or
    // without it (as a service that lost its state: every token is refused).
    bool Restart(std::string* why, bool keepState = true);
    // Freezes and thaws the process (SIGSTOP/SIGCONT): the server stops answering, sockets stay open.
    void Pause();
    void Resume();
    bool Running() const { return pid_ > 0; }

    int Port() const { return port_; }
    std::string BaseUrl() const;    // http://127.0.0.1:port (https with tls)
    std::string SocketUrl() const;  // ws://127.0.0.1:port (wss with tls)
    // The certificate to trust for tls (it is its own authority); empty without tls.
    const std::string& CaFile() const { return certFile_; }
    const std::string& LoginKey() const { return options_.loginKey; }

    // Control requests (blocking, 5 s limit). An unusable reply yields a null json.
    nlohmann::json Control(const std::string& method, const std::string& path, const nlohmann::json& body = nullptr);
    void SetFaults(const nlohmann::json& faults) { Control("POST", "/__control/faults", faults); }
    void ClearFaults() { Control("POST", "/__control/reset-faults", nlohmann::json::object()); }
    nlohmann::json State() { return Control("GET", "/__control/state"); }
    // The requests the service got (method, path, query, token present, whose), oldest first.
    nlohmann::json Requests() {
        nlohmann::json r = Control("GET", "/__control/requests");
        return r.is_object() ? r["requests"] : nlohmann::json::array();
    }
    void ClearRequests() { Control("POST", "/__control/reset-requests", nlohmann::json::object()); }

    // A request to the service's API with the token (none when empty), as a test would make it
    // by hand. Returns {"status": n, "body": parsed JSON or the text}.
    nlohmann::json Api(const std::string& method, const std::string& path, const std::string& token,
                       const nlohmann::json& body = nullptr);

    struct Login {
        std::string token;
        int userId = 0;
    };
    // Logs a device in without the encrypted secret (the device login itself has its own tests).
    Login ControlLogin(const std::string& deviceId);

    // Both users ask for a game until the service pairs them; returns the room (empty on failure).
    std::string Match(const Login& a, const Login& b, int gameId = 1);
    // Pairs two logged-in users by id without their searches (each search then names the other),
    // for users whose tokens the test does not hold; returns the room (empty on failure).
    std::string ControlMatch(int userA, int userB);

private:
    nlohmann::json Call(const std::string& method, const std::string& path, const std::vector<std::string>& headers,
                        const nlohmann::json& body, long* status);
    StartResult Spawn(std::string* why);
    bool EnsurePackages(const std::string& npm, std::string* why);
    StartResult MakeCertificate(std::string* why);

    Options options_;
    std::string dir_;
    std::string node_;
    std::string controlKey_;
    std::string stateFile_;
    std::string certFile_, keyFile_;
    int port_ = 0;
    pid_t pid_ = -1;
    int stdinFd_ = -1;
    int stdoutFd_ = -1;
    std::thread drain_;
};

}  // namespace gh::test

// Starts the service or skips the test when node (or openssl) is absent; fails it otherwise.
#define GH_START_ONLINE_SERVICE(service)                                                        \
    do {                                                                                        \
        std::string gh_why_;                                                                    \
        auto gh_result_ = (service).Start(&gh_why_);                                            \
        if (gh_result_ == ::gh::test::OnlineService::StartResult::Unavailable) GTEST_SKIP() << gh_why_; \
        ASSERT_EQ(gh_result_, ::gh::test::OnlineService::StartResult::Started) << gh_why_;      \
    } while (0)
