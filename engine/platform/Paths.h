#pragma once
// Where the program keeps its own files: the data folder (stored settings, analytics lines,
// installation id) and the config folder (the settings file). Both follow the XDG base
// directories and can be replaced (`--data-dir`, tests).
#include <filesystem>

namespace engine {

class Paths {
public:
    // $XDG_DATA_HOME/gamehub, else ~/.local/share/gamehub (unless SetDataDir was called).
    static std::filesystem::path DataDir();
    // $XDG_CONFIG_HOME/gamehub, else ~/.config/gamehub (unless SetConfigDir was called).
    static std::filesystem::path ConfigDir();
    // An empty path returns to the default location.
    static void SetDataDir(const std::filesystem::path& dir);
    static void SetConfigDir(const std::filesystem::path& dir);

    // The folder of the running program (from /proc/self/exe); empty when unknown.
    static std::filesystem::path ExecutableDir();
    // Creates `dir` and its parents when missing, `dir` itself the owner's alone; false (logged)
    // when that fails.
    static bool EnsureDir(const std::filesystem::path& dir);
};

}  // namespace engine
