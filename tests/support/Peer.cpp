/*
 * Runs one named test in a second process of the same executable, and lets the two sides exchange
 * signals. The parent prepares arguments and environment, forks and executes; the child reads its
 * role, ids, folder and parameters back from GH_PEER_ variables. Signals are small files in a
 * shared folder, published by rename. The parent polls for the exit, which Reap turns into a
 * single code, and its destructor kills a peer still running before removing the folder.
 */
#include "tests/support/Peer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

extern char** environ;

namespace testsupport {

namespace fs = std::filesystem;

namespace {

// Start drops inherited variables by the GH_PEER_ prefix, so a name added here must keep it, or a
// peer that starts its own peer would pass the old value on as well.
constexpr const char* kRoleVar = "GH_PEER_ROLE";
constexpr const char* kDeviceVar = "GH_PEER_DEVICE_ID";
constexpr const char* kServiceVar = "GH_PEER_SERVICE_URL";
constexpr const char* kSignalsVar = "GH_PEER_SIGNALS_DIR";
constexpr const char* kParamsVar = "GH_PEER_PARAMS";  // key=value lines

// Unset and empty read alike, which is why an empty role means "not a peer".
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// Names become file names: "peer-ready" and "round_1" pass, while '/' and '.' are refused, so a
// signal stays in its folder and can't match a temporary file.
bool ValidName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
    return true;
}

bool ValidParamText(const std::string& s) { return s.find_first_of("=\n\r") == std::string::npos; }

// Sets apart the device ids of peers that share a role.
std::string RandomTag() {
    std::random_device rd;
    std::ostringstream out;
    out << std::hex << rd() << rd();
    return out.str();
}

}  // namespace

// ---- signals ----------------------------------------------------------------------------------

bool PeerSignals::Put(const std::string& name, const std::string& value) const {
    if (dir_.empty() || !ValidName(name)) {
        engine::Log::Error("PeerSignals: refused the name \"" + name + "\" (or no shared folder)");
        return false;
    }
    const fs::path final = fs::path(dir_) / name;
    // Written aside and renamed within the folder, so a reader finds the old value or the new one,
    // not a half-written file. The pid keeps parent and peer from sharing a temporary file when
    // both put the same name.
    const fs::path aside = fs::path(dir_) / ("." + name + "." + std::to_string(getpid()) + ".tmp");
    {
        // The inner block closes the stream before the rename, so buffered text is in the file by
        // then.
        std::ofstream out(aside, std::ios::binary | std::ios::trunc);
        out << value;
        if (!out) {
            engine::Log::Error("PeerSignals: could not write \"" + name + "\"");
            return false;
        }
    }
    std::error_code ec;
    fs::rename(aside, final, ec);
    if (ec) engine::Log::Error("PeerSignals: could not publish \"" + name + "\": " + ec.message());
    return !ec;
}

bool PeerSignals::Has(const std::string& name) const {
    std::error_code ec;
    return !dir_.empty() && ValidName(name) && fs::exists(fs::path(dir_) / name, ec);
}

std::optional<std::string> PeerSignals::Get(const std::string& name) const {
    // An existing signal with no text gives an empty string, distinct from the nullopt of one not
    // yet put.
    if (!Has(name)) return std::nullopt;
    std::ifstream in(fs::path(dir_) / name, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// ---- the peer's side --------------------------------------------------------------------------

bool PeerRole::Active() { return !Env(kRoleVar).empty(); }
std::string PeerRole::Name() { return Env(kRoleVar); }
std::string PeerRole::DeviceId() { return Env(kDeviceVar); }
std::string PeerRole::ServiceUrl() { return Env(kServiceVar); }
PeerSignals PeerRole::Signals() { return PeerSignals(Env(kSignalsVar)); }

std::string PeerRole::Param(const std::string& key, const std::string& fallback) {
    std::istringstream lines(Env(kParamsVar));
    std::string line;
    while (std::getline(lines, line)) {
        const size_t eq = line.find('=');
        // For "mode=host" and the key "mode", eq is 4 and the result is "host". The first match
        // wins, and "mode=" gives an empty string, not the fallback.
        if (eq != std::string::npos && line.compare(0, eq, key) == 0 && eq == key.size()) return line.substr(eq + 1);
    }
    return fallback;
}

// ---- the parent's side ------------------------------------------------------------------------

PeerProcess::PeerProcess(Options options) : options_(std::move(options)) {
    // The role must not be empty, or the child would not see itself as a peer.
    if (options_.role.empty()) options_.role = "peer";
    if (options_.deviceId.empty()) options_.deviceId = "peer-" + options_.role + "-" + RandomTag();
    std::string tmpl = (fs::temp_directory_path() / "gamehub-peer-XXXXXX").string();
    if (char* d = mkdtemp(tmpl.data())) dir_ = d;
    if (!dir_.empty()) {
        std::error_code ec;
        fs::create_directories(fs::path(dir_) / "signals", ec);
        // Made before the child starts, because temp_directory_path fails when TMPDIR names no
        // existing directory.
        fs::create_directories(fs::path(dir_) / "tmp", ec);
        signals_ = PeerSignals((fs::path(dir_) / "signals").string());
        logFile_ = (fs::path(dir_) / "output.txt").string();
    }
}

PeerProcess::~PeerProcess() {
    // The peer is ended first so that it isn't writing into the folder while that is removed.
    if (Running()) Kill();
    // Printed only for a failed test whose message doesn't already carry the output, and before
    // the removal below takes the log file away.
    if (::testing::Test::HasFailure() && !outputShown_) {
        std::cout << "---- peer \"" << options_.role << "\" (" << options_.test << ") output ----\n"
                  << Log() << "---- end of the peer's output ----" << std::endl;
    }
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
}

bool PeerProcess::Start(std::string* why) {
    std::string dummy;
    if (!why) why = &dummy;
    // A peer still running is left as it is; a second call starts nothing.
    if (Running()) return true;
    if (dir_.empty()) {
        *why = "no folder could be made for the peer";
        return false;
    }
    // A gtest filter treats these characters as pattern syntax, and a pattern could run several
    // tests in the peer.
    if (options_.test.empty() || options_.test.find_first_of(":*?") != std::string::npos) {
        *why = "the peer test must be named exactly, not a pattern: \"" + options_.test + "\"";
        return false;
    }
    std::string params;
    for (const auto& [k, v] : options_.params) {
        if (k.empty() || !ValidParamText(k) || !ValidParamText(v)) {
            *why = "a peer parameter holds '=' or a line break: \"" + k + "\"";
            return false;
        }
        params += k + "=" + v + "\n";
    }
    std::error_code ec;
    // On Linux this link names the running binary, so the peer is the same build whatever the
    // working directory.
    const std::string exe = fs::read_symlink("/proc/self/exe", ec).string();
    if (ec || exe.empty()) {
        *why = "the test executable could not be found";
        return false;
    }

    // Everything the child needs is made before the fork: after it only exec-safe calls.
    std::vector<std::string> argv = {exe, "--gtest_filter=" + options_.test, "--gtest_color=no"};
    std::vector<std::string> envStore;
    for (char** e = environ; *e; ++e) {
        // the parent's gtest settings (shards, output file, ...) are not the peer's
        if (std::strncmp(*e, "GH_PEER_", 8) == 0 || std::strncmp(*e, "GTEST_", 6) == 0 || std::strncmp(*e, "TMPDIR=", 7) == 0)
            continue;
        envStore.emplace_back(*e);
    }
    envStore.push_back(std::string(kRoleVar) + "=" + options_.role);
    envStore.push_back(std::string(kDeviceVar) + "=" + options_.deviceId);
    envStore.push_back(std::string(kServiceVar) + "=" + options_.serviceUrl);
    envStore.push_back(std::string(kSignalsVar) + "=" + signals_.Dir());
    envStore.push_back(std::string(kParamsVar) + "=" + params);
    // its data folder, and any other temporary file, lands in its own folder
    envStore.push_back("TMPDIR=" + (fs::path(dir_) / "tmp").string());
    // These pointers lead into the strings of argv and envStore, so neither vector may grow from
    // here on: that could move the strings. execve needs the closing nulls.
    std::vector<char*> args, envp;
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    for (auto& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);

    // Close-on-exec applies to these two descriptors but not to their dup2 copies, so the peer
    // keeps just 0, 1 and 2 of them. Truncating gives each start a fresh log.
    const int out = open(logFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int in = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (out < 0 || in < 0) {
        if (out >= 0) close(out);
        if (in >= 0) close(in);
        *why = "the peer's output file could not be made";
        return false;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        close(out);
        close(in);
        *why = "fork failed";
        return false;
    }
    if (pid == 0) {
        // a parent that dies takes its peer along
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Input reads as end of file at once. Output and errors share one open file and its
        // offset, so neither overwrites the other.
        dup2(in, 0);
        dup2(out, 1);
        dup2(out, 2);
        execve(args[0], args.data(), envp.data());
        // Reached only if execve fails. _exit skips static destructors and buffered output copied
        // from the parent; a plain exit here could remove the folder of a Driver alive in the
        // parent.
        _exit(127);
    }
    close(out);
    close(in);
    pid_ = pid;
    // Forgets an earlier run's code, which Exited would otherwise report for the new peer.
    exitCode_.reset();
    return true;
}

// Exit code 3 stays 3 and death by SIGKILL (9) becomes 137. The pid is dropped because the system
// may give a reaped number to another process.
void PeerProcess::Reap(int status) {
    pid_ = -1;
    if (WIFEXITED(status)) exitCode_ = WEXITSTATUS(status);
    else if (WIFSIGNALED(status)) exitCode_ = 128 + WTERMSIG(status);
    else exitCode_ = -1;
}

bool PeerProcess::Exited() {
    // With no process to ask, the stored code decides: true after a reaped run, false for a peer
    // never started.
    if (pid_ <= 0) return exitCode_.has_value();
    int status = 0;
    // WNOHANG returns 0 while the peer runs, so this doesn't block.
    if (waitpid(pid_, &status, WNOHANG) == pid_) Reap(status);
    return exitCode_.has_value();
}

std::optional<int> PeerProcess::Wait(double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!Exited()) {
        // A peer that was never started ends the wait at once. Time running out also gives
        // nullopt, so the result alone doesn't tell the two apart.
        if (pid_ <= 0 || std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return exitCode_;
}

::testing::AssertionResult PeerProcess::Succeeds(double seconds) {
    const std::optional<int> code = Wait(seconds);
    // An empty optional is not equal to 0, so a timeout falls through to the failure. The peer
    // isn't killed here and runs on until Kill or the destructor.
    if (code == 0) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure() << "the peer \"" << options_.role << "\" ";
    if (!code) failure << "still ran after " << seconds << " s";
    else if (*code == 3) failure << "ran no test (is \"" << options_.test << "\" its exact name?)";
    else if (*code > 128) failure << "was ended by signal " << (*code - 128);
    else failure << "ended with " << *code;
    outputShown_ = true;
    return failure << "; its output:\n" << Log();
}

void PeerProcess::Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    int status = 0;
    // This wait blocks until the killed process is collected, so no zombie stays behind. A peer
    // that had already ended by itself keeps its own exit code.
    if (waitpid(pid_, &status, 0) == pid_) Reap(status);
    else pid_ = -1;
}

std::string PeerProcess::Log() const {
    // May be read while the peer runs, giving what has reached the file so far; without a file the
    // result is empty.
    std::ifstream in(logFile_, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace testsupport
