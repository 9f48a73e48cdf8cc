#pragma once
// Two-process tests. The runtime (frame loop, clocks, world, main-thread queue, the hub's and the
// services' singletons) is process-wide, so a second device in a test is a second process: the
// same test executable run again for one peer test, with its own data folder, its own device id
// and the online service's address.
//
// Writing one:
//   - The parent test starts the service, then a PeerProcess naming the peer test, and plays its
//     own side with its own Driver, paced to wall time (Driver::SetWallClockPacing) since the
//     service runs in real time.
//   - The peer runs with TMPDIR set to a folder of its own (PeerProcess::Dir()), so its Driver's
//     data folder, and so its stored device id, are its own; PeerRole::DeviceId() is the id the
//     parent chose for it (a fresh one unless given), to hand to engine::Device::SetUniqueId.
//     Its log goes to stderr from the info level up, each line stamped with the role and the
//     seconds since the peer started.
//   - The peer test is an ordinary test of the same executable whose name starts with "Peer_".
//     Such tests are left out when CTest discovers the executable's tests (gh_test filters
//     "*.Peer_*"), and GH_PEER_ONLY() skips them when run by hand without the role. Inside, the
//     PeerRole functions give what the parent passed. Its gtest result is the process's exit code
//     (3 when no test ran, say for a misspelt name).
//   - The two sides meet, beyond the game itself, through PeerSignals: small named files in a
//     folder both see. Waiting for one keeps frames running: driver.WaitUntilSeconds([&] { ... }, s).
//   - The parent waits for the peer's end (Succeeds, Wait, or Exited polled while stepping), or
//     kills it. When the parent's test has failed, the peer's output (its gtest lines and its
//     log from the info level up) is printed with the failure.
//
//   TEST_F(RoomTest, BothSeeEachOther) {
//       GH_START_ONLINE_SERVICE(service);
//       testsupport::PeerProcess peer({.test = "RoomTest.Peer_BothSeeEachOther",
//                                      .serviceUrl = service.BaseUrl(),
//                                      .params = {{"side", "red"}}});
//       ASSERT_TRUE(peer.Start()) << peer.Log();
//       driver.SetWallClockPacing(true);
//       ... log in, peer.Signals().Put("parent-user", id) ...
//       ASSERT_TRUE(driver.WaitUntilSeconds([&] { return peer.Signals().Has("peer-user") || peer.Exited(); }, 30));
//       EXPECT_TRUE(peer.Succeeds(30));
//   }
//   TEST_F(RoomTest, Peer_BothSeeEachOther) {
//       GH_PEER_ONLY();
//       driver.SetWallClockPacing(true);
//       engine::Device::SetUniqueId(testsupport::PeerRole::DeviceId());
//       ... log in to testsupport::PeerRole::ServiceUrl(), PeerRole::Signals().Put("peer-user", id) ...
//   }
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <sys/types.h>

namespace testsupport {

// Named values both processes of a test see: files in a shared folder, each written whole
// (written aside, then renamed), so a reader never sees half a value.
class PeerSignals {
public:
    PeerSignals() = default;
    explicit PeerSignals(std::string dir) : dir_(std::move(dir)) {}
    // Names are letters, digits, '-' and '_'; anything else is refused (false, logged).
    bool Put(const std::string& name, const std::string& value = {}) const;
    bool Has(const std::string& name) const;
    std::optional<std::string> Get(const std::string& name) const;
    const std::string& Dir() const { return dir_; }

private:
    std::string dir_;
};

// What a peer process was started with; Active() is false in an ordinary test run.
struct PeerRole {
    static bool Active();
    static std::string Name();       // the role given by the parent ("peer" unless named)
    static std::string DeviceId();   // this process's own device id
    static std::string ServiceUrl(); // the online service's base address; empty when none
    // A key=value parameter of the parent; `fallback` when it gave none.
    static std::string Param(const std::string& key, const std::string& fallback = {});
    static PeerSignals Signals();
};

class PeerProcess {
public:
    struct Options {
        std::string test;         // the peer test, as for --gtest_filter
        std::string role = "peer";
        std::string deviceId;     // empty: a fresh id of its own
        std::string serviceUrl;
        std::map<std::string, std::string> params;  // keys and values without '=' or new lines
    };

    explicit PeerProcess(Options options);
    // Kills the peer when it still runs; prints its output when the test has failed.
    ~PeerProcess();
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    // Runs this executable again for the peer test. False, with `why`, when it could not.
    bool Start(std::string* why = nullptr);
    // Whether it has ended (reaps it). Cheap: poll it between frames.
    bool Exited();
    // Its exit code (128 + signal when a signal ended it); none while it runs.
    std::optional<int> ExitCode() const { return exitCode_; }
    // Waits up to `seconds` of wall time for the end; the exit code, or none on the time-out.
    std::optional<int> Wait(double seconds);
    // Success when it ends with 0 within `seconds`; otherwise a failure carrying its output.
    ::testing::AssertionResult Succeeds(double seconds);
    // Ends it at once (SIGKILL), as a device whose app is killed.
    void Kill();
    bool Running() const { return pid_ > 0; }

    // Its stdout and stderr so far.
    std::string Log() const;
    const std::string& DeviceId() const { return options_.deviceId; }
    // Its own folder (its data folder is made inside); kept until this object goes.
    const std::string& Dir() const { return dir_; }
    const PeerSignals& Signals() const { return signals_; }

private:
    void Reap(int status);

    Options options_;
    std::string dir_;
    std::string logFile_;
    PeerSignals signals_;
    pid_t pid_ = -1;
    std::optional<int> exitCode_;
    bool outputShown_ = false;  // a failure of Succeeds carried it already
};

}  // namespace testsupport

// First line of a peer test: skips it unless this process was started as a peer.
#define GH_PEER_ONLY()                                                                 \
    do {                                                                               \
        if (!::testsupport::PeerRole::Active()) GTEST_SKIP() << "runs as a peer process only"; \
    } while (0)
