#pragma once
// For looking at a 3D game's screen by eye: when the environment variable names a folder, the
// frame as it stands is written there as a PPM picture (nothing otherwise).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Screen.h"
#include "tests/support/ScreenPicture.h"

namespace sportstest {

inline void DumpPicture(const char* folderVariable, const char* name) {
    const char* dir = std::getenv(folderVariable);
    if (!dir) return;
    testsupport::ScreenPicture p = testsupport::ScreenPicture::Take();
    const std::string path = std::string(dir) + "/" + name + ".ppm";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    const int w = engine::Screen::width, h = engine::Screen::height;
    std::fprintf(f, "P6 %d %d 255\n", w, h);
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x) {
            const engine::Color32 c = p.At(x, y);
            const unsigned char px[3] = {c.r, c.g, c.b};
            std::fwrite(px, 1, 3, f);
        }
    std::fclose(f);
}

}  // namespace sportstest
