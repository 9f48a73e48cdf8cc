#include "engine/render/ImageFiles.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/core/OnFirstUse.h"

namespace engine {

namespace {

struct ImageLibrary {
    bool loaded = false;
    decltype(&IMG_Load_RW) load = nullptr;
    decltype(&IMG_LoadTyped_RW) loadTyped = nullptr;
    decltype(&IMG_SavePNG) savePng = nullptr;
};

constexpr const char* kNotLoaded = "the picture library SDL2_image is not loaded";

// Loaded once, on the first picture; a library that is missing or lacks a function is logged,
// and every picture then fails to load or save.
const ImageLibrary& Library() {
    static const ImageLibrary image = [] {
        ImageLibrary l{};
        void* lib = onfirstuse::Open("libSDL2_image-2.0.so.0", "Pictures: cannot load SDL2_image: ");
        if (!lib) return l;
        using onfirstuse::Bind;
        l.loaded = Bind(lib, "IMG_Load_RW", l.load) && Bind(lib, "IMG_LoadTyped_RW", l.loadTyped) &&
                   Bind(lib, "IMG_SavePNG", l.savePng);
        if (!l.loaded) Log::Error("Pictures: the SDL2_image found lacks a function it needs");
        return l;
    }();
    return image;
}

}  // namespace

SDL_Surface* ImageFiles::Load(SDL_RWops* rw) {
    const ImageLibrary& l = Library();
    if (!l.loaded) {
        if (rw) SDL_RWclose(rw);
        return nullptr;
    }
    return l.load(rw, 1);
}

SDL_Surface* ImageFiles::Load(const std::string& path) {
    const ImageLibrary& l = Library();
    if (!l.loaded) return nullptr;
    // as the library's own file loader does: the name's extension hints at the kind
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return nullptr;
    const size_t dot = path.find_last_of('.');
    const std::string ext = dot == std::string::npos ? "" : path.substr(dot + 1);
    return l.loadTyped(rw, 1, dot == std::string::npos ? nullptr : ext.c_str());
}

bool ImageFiles::SavePng(SDL_Surface* surface, const std::string& path) {
    const ImageLibrary& l = Library();
    return l.loaded && l.savePng(surface, path.c_str()) == 0;
}

std::string ImageFiles::Error() {
    const ImageLibrary& l = Library();
    if (!l.loaded) return kNotLoaded;
    // the library reports through SDL's own error text
    const char* why = SDL_GetError();
    return why ? why : "";
}

}  // namespace engine
