/*
 * Runs a local Node service as a child process and talks to it over HTTP on the loopback address.
 * Start finds node, the service folder and the npm packages, makes a certificate when TLS is on,
 * then hands over to Spawn, which forks the child and learns its port from the child's first
 * output line. Restart goes straight to Spawn, so it relies on what an earlier Start found. The
 * process id, two pipe ends and a reader thread are shared between Spawn and Stop, which must
 * release them in a fixed order. Control and Api both send their requests through Call.
 */
#include "tests/online-service/OnlineService.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

extern char** environ;

namespace gh::test {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

bool IsExecutable(const std::string& path) { return !path.empty() && ::access(path.c_str(), X_OK) == 0; }

std::string FindOnPath(const char* name) {
    const char* path = std::getenv("PATH");
    if (!path) return {};
    std::string p(path);
    size_t start = 0;
    // The last piece has no colon after it, so its end becomes p.size() and the next start is one
    // past that, which ends the loop. With "/usr/bin::/bin" the pieces are "/usr/bin", an empty
    // one that is skipped, and "/bin".
    while (start <= p.size()) {
        size_t end = p.find(':', start);
        if (end == std::string::npos) end = p.size();
        std::string dir = p.substr(start, end - start);
        if (!dir.empty()) {
            std::string candidate = dir + "/" + name;
            if (IsExecutable(candidate)) return candidate;
        }
        start = end + 1;
    }
    return {};
}

std::string RandomHex(size_t bytes) {
    std::random_device rd;
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < bytes; ++i) {
        // Each draw gives one byte and two digits: 0xA7 becomes "a7", so the result is twice as
        // long as the count asked for.
        const unsigned v = rd() & 0xFFu;
        out += hex[v >> 4];
        out += hex[v & 15];
    }
    return out;
}

std::string ServiceDir() {
    // A variable that is set but empty counts as unset, and the compile definition is used
    // instead.
    if (const char* env = std::getenv("GH_ONLINE_SERVICE_DIR"); env && *env) return env;
#ifdef GH_ONLINE_SERVICE_DIR
    return GH_ONLINE_SERVICE_DIR;
#else
    return {};
#endif
}

bool PackagesPresent(const std::string& dir) {
    return fs::exists(fs::path(dir) / "node_modules" / "socket.io" / "package.json") &&
           fs::exists(fs::path(dir) / "node_modules" / "express" / "package.json");
}

// Runs a program to its end within a time limit; returns its exit status, or -1.
int RunBlocking(const std::vector<std::string>& argv, const std::string& cwd, int timeoutSeconds, bool quiet = false) {
    // The pointers refer to the strings in argv, which must stay unchanged until exec. The array
    // is built before fork so that the child allocates no memory: in a threaded process another
    // thread could hold the heap lock at the moment of the fork.
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        // Linux ties this signal to the thread that forked, not to the whole process: the child is
        // killed when that thread ends.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (chdir(cwd.c_str()) != 0) _exit(126);
        int devnull = open("/dev/null", O_RDWR);
        if (devnull >= 0) {
            dup2(devnull, 0);
            // Input is cut off in both modes so the program cannot wait for a keyboard; output is
            // dropped only when quiet, so an npm install stays visible in the test log.
            if (quiet) dup2(devnull, 1), dup2(devnull, 2);
        }
        execve(args[0], args.data(), environ);
        _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    int status = 0;
    while (true) {
        const pid_t r = waitpid(pid, &status, WNOHANG);
        // A program ended by a signal has no exit status and is reported as -1, the same as a
        // timeout.
        if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // The killed child still has to be waited for, or it would remain as a zombie.
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

size_t CollectBody(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    // curl treats any count other than the one it passed in as a write error and aborts the
    // transfer.
    return size * count;
}

}  // namespace

OnlineService::OnlineService() : OnlineService(Options{}) {}
OnlineService::OnlineService(Options options) : options_(std::move(options)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // Drawn once per object, so the same key stays valid for every child that Restart spawns.
    controlKey_ = RandomHex(16);
    // the state holds live session tokens: an owner-only file in an owner-only folder
    std::string folder = (fs::temp_directory_path() / "gh-online-service-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so folder holds the real name afterwards. If it
    // fails, stateFile_ stays empty and Spawn reports that.
    if (mkdtemp(folder.data())) stateFile_ = (fs::path(folder) / "state.json").string();
}

OnlineService::~OnlineService() {
    // The child must be gone before its state and certificate folders are deleted. The removals
    // take an error code so that a failure cannot throw out of the destructor.
    Stop();
    std::error_code ec;
    if (!stateFile_.empty()) fs::remove_all(fs::path(stateFile_).parent_path(), ec);
    if (!certFile_.empty()) fs::remove_all(fs::path(certFile_).parent_path(), ec);
}

std::string OnlineService::BaseUrl() const {
    return std::string(options_.tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_);
}
std::string OnlineService::SocketUrl() const {
    return std::string(options_.tls ? "wss" : "ws") + "://127.0.0.1:" + std::to_string(port_);
}

OnlineService::StartResult OnlineService::MakeCertificate(std::string* why) {
    // certFile_ is set only once both files exist, so a non-empty value means the pair is ready
    // and later calls reuse it.
    if (!certFile_.empty()) return StartResult::Started;
    const std::string openssl = FindOnPath("openssl");
    if (openssl.empty()) {
        *why = "openssl is not installed: the TLS tests need it to make a test certificate";
        return StartResult::Unavailable;
    }
    const fs::path dir = fs::temp_directory_path() / ("gh-online-tls-" + std::to_string(getpid()) + "-" + RandomHex(4));
    std::error_code ec;
    fs::create_directories(dir, ec);
    const std::string cert = (dir / "cert.pem").string(), key = (dir / "key.pem").string();
    // Clients connect to an IP address, so the certificate needs an IP entry in subjectAltName.
    // CA:TRUE lets the same file serve as the trusted authority, which is how Call passes it to
    // curl.
    const int rc = RunBlocking({openssl, "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                                "-nodes", "-keyout", key, "-out", cert, "-days", "2", "-subj", "/CN=127.0.0.1",
                                "-addext", "subjectAltName=IP:127.0.0.1", "-addext", "basicConstraints=critical,CA:TRUE"},
                               dir.string(), 30, true);
    if (rc != 0 || !fs::exists(cert) || !fs::exists(key)) {
        *why = "openssl could not make a test certificate (status " + std::to_string(rc) + ")";
        return StartResult::Failed;
    }
    certFile_ = cert;
    keyFile_ = key;
    return StartResult::Started;
}

bool OnlineService::EnsurePackages(const std::string& npm, std::string* why) {
    // The usual case returns here without touching the lock.
    if (PackagesPresent(dir_)) return true;
    // Several test processes may start at once; one installs, the others wait for it.
    const std::string lockPath = (fs::temp_directory_path() / "gh-online-service-npm.lock").string();
    const int lock = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock >= 0) flock(lock, LOCK_EX);
    // Looks again under the lock, since another process may have finished the install while this
    // one waited.
    bool ok = PackagesPresent(dir_);
    if (!ok) {
        if (npm.empty()) {
            *why = "node_modules is missing in " + dir_ + " and npm was not found to install it";
        } else {
            const int rc = RunBlocking({npm, "ci", "--no-audit", "--no-fund"}, dir_, 300);
            ok = rc == 0 && PackagesPresent(dir_);
            if (!ok) *why = "`npm ci` in " + dir_ + " failed (status " + std::to_string(rc) + ")";
        }
    }
    if (lock >= 0) {
        flock(lock, LOCK_UN);
        close(lock);
    }
    return ok;
}

OnlineService::StartResult OnlineService::Start(std::string* why) {
    std::string dummy;
    if (!why) why = &dummy;
    if (pid_ > 0) return StartResult::Started;
    if (node_.empty()) {
        // A GH_NODE that does not point to an executable is ignored and the search goes on along
        // PATH. The result is kept in node_ for later starts.
        if (const char* env = std::getenv("GH_NODE"); env && IsExecutable(env)) node_ = env;
        if (node_.empty()) node_ = FindOnPath("node");
        if (node_.empty()) node_ = FindOnPath("nodejs");
        if (node_.empty()) {
            *why = "Node.js is not installed (no GH_NODE, no node on PATH): the online service tests need it";
            return StartResult::Unavailable;
        }
    }
    dir_ = ServiceDir();
    if (dir_.empty() || !fs::exists(fs::path(dir_) / "server.js")) {
        *why = "the online service folder was not found (set GH_ONLINE_SERVICE_DIR)";
        return StartResult::Failed;
    }
    // Prefers the npm beside the chosen node, so both come from one installation: /opt/n/bin/node
    // leads to /opt/n/bin/npm.
    std::string npm = (fs::path(node_).parent_path() / "npm").string();
    if (!IsExecutable(npm)) npm = FindOnPath("npm");
    if (!EnsurePackages(npm, why)) return StartResult::Failed;
    // Must come before Spawn, which puts the certificate and key paths on the command line.
    if (options_.tls) {
        if (auto r = MakeCertificate(why); r != StartResult::Started) return r;
    }
    return Spawn(why);
}

OnlineService::StartResult OnlineService::Spawn(std::string* why) {
    if (stateFile_.empty()) {
        *why = "no private folder for the service's state could be made";
        return StartResult::Failed;
    }
    // port_ is 0 until a first start succeeds, which asks for a free port. After that it holds the
    // reported port, so a new child asks for the same one.
    std::vector<std::string> argv = {node_, "server.js", "--port", std::to_string(port_), "--state", stateFile_, "--exit-with-stdin"};
    if (options_.pingIntervalMs > 0) argv.insert(argv.end(), {"--ping-interval", std::to_string(options_.pingIntervalMs)});
    if (options_.pingTimeoutMs > 0) argv.insert(argv.end(), {"--ping-timeout", std::to_string(options_.pingTimeoutMs)});
    if (options_.verbose) argv.push_back("--verbose");
    if (options_.tls) argv.insert(argv.end(), {"--tls-cert", certFile_, "--tls-key", keyFile_});
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);

    // The keys go through the environment rather than the command line, which others can read.
    std::vector<std::string> envStore;
    for (char** e = environ; *e; ++e) {
        // The numbers are the lengths of the names including the equals sign. Inherited copies are
        // left out so that each key appears once, with this object's value.
        if (std::strncmp(*e, "GH_SERVICE_LOGIN_KEY=", 21) != 0 && std::strncmp(*e, "GH_SERVICE_CONTROL_KEY=", 23) != 0)
            envStore.emplace_back(*e);
    }
    envStore.push_back("GH_SERVICE_LOGIN_KEY=" + options_.loginKey);
    envStore.push_back("GH_SERVICE_CONTROL_KEY=" + controlKey_);
    std::vector<char*> envp;
    for (auto& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);

    int in[2], out[2];
    // Close-on-exec keeps these ends out of other children. A stray copy of the stdin write end
    // would keep the service's input open after this process died. The dup2 copies in the child do
    // not carry the flag and survive exec.
    if (pipe2(in, O_CLOEXEC) != 0) {
        *why = "pipe failed";
        return StartResult::Failed;
    }
    if (pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]);
        close(in[1]);
        *why = "pipe failed";
        return StartResult::Failed;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        *why = "fork failed";
        for (int fd : {in[0], in[1], out[0], out[1]}) close(fd);
        return StartResult::Failed;
    }
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Only input and output are redirected; stderr stays shared, so the service's errors
        // appear in the test output.
        dup2(in[0], 0);
        dup2(out[1], 1);
        if (chdir(dir_.c_str()) != 0) _exit(126);
        execve(args[0], args.data(), envp.data());
        _exit(127);
    }
    // The parent must drop the child's ends. If it kept out[1], reading stdoutFd_ would never
    // reach end of file and the join in Stop would hang.
    close(in[0]);
    close(out[1]);
    // Stored before the wait for the port, so that the failure path below can clean up through
    // Stop.
    pid_ = pid;
    stdinFd_ = in[1];
    stdoutFd_ = out[0];

    // The first line is the port; it comes once the server listens.
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (line.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd p{stdoutFd_, POLLIN, 0};
        // A timeout or an interrupted poll goes back to the deadline check at the top of the loop.
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
        char buf[256];
        const ssize_t n = read(stdoutFd_, buf, sizeof buf);
        // End of file here means the child closed its output, usually by exiting, so there is no
        // point in waiting out the 15 seconds.
        if (n <= 0) break;
        line.append(buf, static_cast<size_t>(n));
    }
    const int port = std::atoi(line.c_str());
    // The newline shows that the number is complete: if reading ended after "438" of "43817\n",
    // atoi would still return a plausible port.
    if (line.find('\n') == std::string::npos || port <= 0) {
        Stop();
        *why = "the online service did not report its port (see its output above)";
        return StartResult::Failed;
    }
    port_ = port;
    const int fd = stdoutFd_;
    // Keeps reading so that the service does not block on a full pipe. The thread uses its own
    // copy of the descriptor and ends at end of file.
    drain_ = std::thread([fd] {
        char buf[512];
        while (read(fd, buf, sizeof buf) > 0) {
        }
    });
    return StartResult::Started;
}

void OnlineService::Stop() {
    if (pid_ > 0) {
        // A process frozen by Pause would not act on SIGTERM until continued, so it is woken
        // first.
        kill(pid_, SIGCONT);
        kill(pid_, SIGTERM);
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        bool reaped = false;
        while (std::chrono::steady_clock::now() < deadline) {
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                reaped = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (!reaped) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
        }
        // Marks the child as gone, so a second Stop, such as the one in the destructor, signals
        // nothing.
        pid_ = -1;
    }
    if (stdinFd_ >= 0) close(stdinFd_), stdinFd_ = -1;
    // The reader ends once the child's side of the pipe is closed, so this comes after the child
    // is reaped. stdoutFd_ is closed only after the join, because a closed number could be reused
    // while the thread still reads from it.
    if (drain_.joinable()) drain_.join();
    if (stdoutFd_ >= 0) close(stdoutFd_), stdoutFd_ = -1;
}

bool OnlineService::Restart(std::string* why, bool keepState) {
    Stop();
    std::error_code ec;
    // Removed after Stop, so the old process cannot write the file again.
    if (!keepState) fs::remove(stateFile_, ec);
    std::string reason;
    // The old listening socket may take a moment to be released.
    for (int i = 0; i < 20; ++i) {
        // A failed try leaves no child behind, so it can simply be repeated. Only the last reason
        // reaches the caller.
        if (Spawn(&reason) == StartResult::Started) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (why) *why = reason;
    return false;
}

void OnlineService::Pause() {
    // The guard matters: kill with pid -1 would signal every process this user may signal.
    // Running() stays true while the child is frozen.
    if (pid_ > 0) kill(pid_, SIGSTOP);
}

void OnlineService::Resume() {
    if (pid_ > 0) kill(pid_, SIGCONT);
}

json OnlineService::Call(const std::string& method, const std::string& path, const std::vector<std::string>& headerLines,
                         const json& body, long* status) {
    // A status still at 0 afterwards tells the caller that no HTTP response arrived.
    if (status) *status = 0;
    CURL* e = curl_easy_init();
    if (!e) return nullptr;
    std::string url = BaseUrl() + path;
    std::string reply;
    // curl does not copy the data given as CURLOPT_POSTFIELDS, so payload must live until the
    // transfer is done.
    std::string payload = body.is_null() ? std::string() : body.dump();
    curl_slist* headers = nullptr;
    for (const auto& h : headerLines) headers = curl_slist_append(headers, h.c_str());
    headers = curl_slist_append(headers, "Content-Type: application/json");
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    // Stops curl from using signals for timeouts, which is unsuitable in a process with several
    // threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, 5000L);
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, headers);
    if (!certFile_.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, certFile_.c_str());
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &CollectBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &reply);
    // A body passed with GET is not sent.
    if (method != "GET") {
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, method.c_str());
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, payload.c_str());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(payload.size()));
    }
    const CURLcode rc = curl_easy_perform(e);
    if (status) curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, status);
    // curl reads the header list during the transfer, so it can be freed only after
    // curl_easy_perform.
    curl_slist_free_all(headers);
    curl_easy_cleanup(e);
    if (rc != CURLE_OK) return nullptr;
    auto j = json::parse(reply, nullptr, false);
    // A reply that is not JSON comes back as a JSON string holding the raw text, so tests can
    // still look at it.
    return j.is_discarded() ? json(reply) : j;
}

json OnlineService::Control(const std::string& method, const std::string& path, const json& body) {
    long status = 0;
    json r = Call(method, path, {"x-control-key: " + controlKey_}, body, &status);
    // A 200 reply holding an array or plain text also becomes null, so callers need only test for
    // an object.
    return status == 200 && r.is_object() ? r : json(nullptr);
}

json OnlineService::Api(const std::string& method, const std::string& path, const std::string& token, const json& body) {
    long status = 0;
    std::vector<std::string> headers = {"Accept: application/json"};
    if (!token.empty()) headers.push_back("AuthorizationApi: " + token);
    json r = Call(method, path, headers, body, &status);
    // Refusals are passed on, not hidden: a 401 gives status 401 with its body, and a failed
    // transfer gives status 0 with a null body.
    return {{"status", status}, {"body", r}};
}

std::string OnlineService::Match(const Login& a, const Login& b, int gameId) {
    const std::string path = "/api/v1/users/find-user-online?game_id=" + std::to_string(gameId);
    // The first user's search only registers the wish to play, so its reply is ignored. The room
    // is read from the second user's reply, and neither search is repeated.
    Api("GET", path, a.token);
    json r = Api("GET", path, b.token);
    // On a non-const json, a missing "data" key reads as null, so the check below covers that case
    // too.
    const json& data = r["body"].is_object() ? r["body"]["data"] : json(nullptr);
    if (!data.is_object() || !data.contains("room_id")) return {};
    return data["room_id"].get<std::string>();
}

std::string OnlineService::ControlMatch(int userA, int userB) {
    // The nested braces build an object holding an array: users 7 and 9 give {"users":[7,9]}.
    json r = Control("POST", "/__control/match", {{"users", {userA, userB}}});
    return r.is_object() && r["room"].is_string() ? r["room"].get<std::string>() : std::string();
}

OnlineService::Login OnlineService::ControlLogin(const std::string& deviceId) {
    Login login;
    json r = Control("POST", "/__control/login", {{"device_id", deviceId}});
    // Without a string token the Login keeps its defaults, an empty token and user id 0, which is
    // how a caller sees the failure.
    if (r.is_object() && r.contains("access_token") && r["access_token"].is_string()) {
        login.token = r["access_token"].get<std::string>();
        login.userId = r["user"]["id"].get<int>();
    }
    return login;
}

}  // namespace gh::test
