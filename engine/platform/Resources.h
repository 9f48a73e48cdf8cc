#pragma once
// Text resources packaged with the app, found by name under one resources folder, and the paths
// of optional pictures and sounds. Names are relative ("GameInfo", "Images/basic/pawnRed"); a name
// that is absolute or steps out of the folder with ".." is refused.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace engine {

class Resources {
public:
    // The text of `<root>/<name>`, or of `<root>/<name>.<ext>` for ext in json, xml, txt, csv,
    // bytes (first found). Missing or refused: nullopt and a logged error naming the resource.
    static std::optional<std::string> LoadText(const std::string& name);
    // Every file directly in `folder` ("" for the root), by file name without its extension.
    static std::map<std::string, std::string> LoadAllTexts(const std::string& folder);
    // True when LoadText would find the resource (nothing is logged).
    static bool Exists(const std::string& name);
    // A picture or sound: `<root>/<relativePath>` when that file exists, else the first of its
    // .png, .jpg, .jpeg, .wav, .ogg, .mp3 forms. Missing is normal (callers draw or synthesise a
    // stand-in), so it is not logged; a refused path is.
    static std::optional<std::filesystem::path> PathOf(const std::string& relativePath);

    // The resources folder: SetRoot's, else $GAMEHUB_RESOURCES, else <exe dir>/resources,
    // <exe dir>/../share/gamehub/resources, then a `resources` folder in the parents of the
    // program's folder (a build inside the source tree). Empty when none is found.
    static std::filesystem::path Root();
    // An empty path returns to the search above.
    static void SetRoot(const std::filesystem::path& root);
    // The search behind Root(), from the given environment value (may be null) and program folder.
    static std::filesystem::path LocateRoot(const char* envValue, const std::filesystem::path& exeDir);

    // True when `name` stays inside the resources folder: relative, no ".." part, no NUL byte.
    static bool IsSafeName(const std::string& name);
};

}  // namespace engine
