#pragma once
// Picture files (PNG, JPEG and the rest SDL2_image reads; PNG written) through SDL2_image, which
// is loaded with the first picture read or written rather than at the program's start: its chain
// of decoders is half a dozen libraries, and a start reads no picture file.
#include <string>

struct SDL_RWops;
struct SDL_Surface;

namespace engine {

class ImageFiles {
public:
    // Decodes a picture from `rw` (closed either way); null when it cannot, see Error().
    static SDL_Surface* Load(SDL_RWops* rw);
    static SDL_Surface* Load(const std::string& path);
    // Writes `surface` as a PNG file; false when it cannot, see Error().
    static bool SavePng(SDL_Surface* surface, const std::string& path);
    // Why the last call failed.
    static std::string Error();
};

}  // namespace engine
