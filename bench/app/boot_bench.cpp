// The program's start, timed as whole processes in turns with its reference in one run:
//  - headless: `gamehub --headless --until-home` against `gamehub --list-scenes` (process start,
//    registration and resources, no scene);
//  - in a window: `gamehub --until-home` against a bare SDL window with the same renderer kind
//    showing three frames (this program with --bare-window).
// Each pair's ratio is its own; min/median/max of each side and of the ratios. A start that
// fails makes the run fail; the times never do. Without a display the window half is skipped.
#include <SDL.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What the bare window prints once its frames are shown; the program prints its own.
constexpr const char* kShown = "frames shown";
constexpr const char* kHomeShown = "home frame shown";

// The same window and renderer as the program's (engine/window): accelerated, else software.
int BareWindow() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "SDL failed to start: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* win = SDL_CreateWindow("Game Hub", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!win) {
        std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_Renderer* ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED);
    if (!ren) ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
    if (!ren) {
        std::fprintf(stderr, "no renderer: %s\n", SDL_GetError());
        SDL_DestroyWindow(win);
        SDL_Quit();
        return 1;
    }
    for (int i = 0; i < 3; ++i) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderDrawColor(ren, 41, 51, 82, 255);
        SDL_RenderClear(ren);
        SDL_RenderPresent(ren);
    }
    std::puts(kShown);
    std::fflush(stdout);
    SDL_DestroyRenderer(ren);
    SDL_DestroyWindow(win);
    SDL_Quit();
    return 0;
}

struct Side {
    std::string name;
    std::vector<std::string> args;
    // the line it prints when what is timed is on the screen; empty: the whole process is timed
    std::string shown;
    std::vector<double> seconds, whole;
};

// Runs one process to its end, its errors into `log`. The wall time from fork to the `shown`
// line (to its exit when there is none) and to its exit; false when it did not end well or
// never printed the line.
bool Time(const Side& side, const fs::path& log, double& toShown, double& toExit) {
    std::vector<char*> argv;
    for (const std::string& a : side.args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int out[2];
    if (::pipe(out) != 0) return false;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd >= 0) {
            ::dup2(fd, STDERR_FILENO);
            ::close(fd);
        }
        ::execv(argv[0], argv.data());
        std::perror("exec");
        ::_exit(127);
    }
    ::close(out[1]);
    auto since = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    toShown = -1;
    std::string text;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(out[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buf, static_cast<size_t>(n));
        if (toShown < 0 && !side.shown.empty() && text.find(side.shown + "\n") != std::string::npos) toShown = since();
    }
    ::close(out[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    toExit = since();
    if (side.shown.empty()) toShown = toExit;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && toShown >= 0;
}

struct Stats {
    double min, median, max;
};
Stats Of(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return {v.front(), n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2, v.back()};
}

void PrintStats(const char* what, const std::vector<double>& v, double scale, const char* unit) {
    const Stats s = Of(v);
    std::printf("  %-32s min %7.3f  median %7.3f  max %7.3f %s\n", what, s.min * scale, s.median * scale, s.max * scale, unit);
}

void PrintLog(const fs::path& log) {
    std::FILE* f = std::fopen(log.c_str(), "r");
    if (!f) return;
    char line[512];
    std::vector<std::string> tail;
    while (std::fgets(line, sizeof line, f)) {
        tail.emplace_back(line);
        if (tail.size() > 20) tail.erase(tail.begin());
    }
    std::fclose(f);
    for (const std::string& l : tail) std::fputs(l.c_str(), stderr);
}

// Measured side against reference side, in turns; false when a start failed.
bool Compare(const char* title, Side measured, Side reference, int runs, const fs::path& dir, double target) {
    std::printf("%s: %s against %s, %d pairs in turns\n", title, measured.name.c_str(), reference.name.c_str(), runs);
    // one unmeasured pair first, so neither side pays for a cold file cache
    for (int i = -1; i < runs; ++i) {
        for (Side* side : {&measured, &reference}) {
            const fs::path log = dir / "run.log";
            double shown = 0, whole = 0;
            if (!Time(*side, log, shown, whole)) {
                std::fprintf(stderr, "%s: '%s' did not end well%s; its errors:\n", title, side->name.c_str(),
                             side->shown.empty() ? "" : (" or never printed '" + side->shown + "'").c_str());
                PrintLog(log);
                return false;
            }
            if (i >= 0) {
                side->seconds.push_back(shown);
                side->whole.push_back(whole);
            }
        }
    }
    std::vector<double> ratios;
    for (int i = 0; i < runs; ++i) ratios.push_back(measured.seconds[i] / reference.seconds[i]);
    for (const Side* side : {&measured, &reference}) {
        PrintStats(side->name.c_str(), side->seconds, 1000, "ms");
        if (!side->shown.empty()) PrintStats("  to its exit", side->whole, 1000, "ms");
    }
    PrintStats("ratio, pair by pair", ratios, 1, "x");
    std::printf("  target: at most %.1fx (median %s)\n", target, Of(ratios).median <= target ? "within" : "above");
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 7;
    std::string gamehub = GH_BOOT_BENCH_GAMEHUB;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--bare-window") return BareWindow();
        if (a == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--gamehub" && i + 1 < argc) {
            gamehub = argv[++i];
        } else {
            std::printf("boot_bench [--runs N] [--gamehub PROGRAM]: the start headless and in a window, against its references\n");
            return a == "--help" ? 0 : 2;
        }
    }
    std::string pattern = (fs::temp_directory_path() / "gamehub-boot-XXXXXX").string();
    const char* made = ::mkdtemp(pattern.data());
    if (!made) {
        std::perror("mkdtemp");
        return 1;
    }
    const fs::path dir = made;
    // a data folder of its own: the runs neither read nor change the player's settings
    const std::string data = (dir / "data").string();
    std::vector<std::string> common = {gamehub, "--data-dir", data};
    auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> v = common;
        v.insert(v.end(), extra.begin(), extra.end());
        return v;
    };
    std::string self = fs::canonical("/proc/self/exe").string();

    // the measured side to its first home frame, the references as whole runs (a bare window to
    // its third frame: its quit is SDL's alone)
    bool ok = Compare("headless", {"gamehub --headless --until-home", with({"--headless", "--until-home"}), kHomeShown, {}, {}},
                      {"gamehub --list-scenes", with({"--list-scenes"}), "", {}, {}}, runs, dir, 3.0);
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!(display && *display) && !(wayland && *wayland)) {
        std::printf("window: skipped, no display\n");
    } else if (ok) {
        ok = Compare("window", {"gamehub --until-home", with({"--until-home"}), kHomeShown, {}, {}},
                     {"bare SDL window, three frames", {self, "--bare-window"}, kShown, {}, {}}, runs, dir, 1.5);
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    return ok ? 0 : 1;
}
