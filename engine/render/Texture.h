#pragma once
// A picture in memory with RGBA access. Rows run bottom to top, as the game code indexes them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class FilterMode { Point, Bilinear };

class Texture2D {
public:
    Texture2D(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;

    Color32 GetPixel32(int x, int y) const;
    Color GetPixel(int x, int y) const { return GetPixel32(x, y); }
    void SetPixel(int x, int y, Color c);
    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    void SetPixels32(const std::vector<Color32>& px);
    // Marks the pixels as changed so the next draw uploads them.
    void Apply() { ++version_; }
    // Decodes PNG/JPEG bytes, replacing size and pixels. False (texture unchanged) on bad data.
    bool LoadImage(const std::vector<uint8_t>& bytes);
    // From a file; null when it cannot be read.
    static std::shared_ptr<Texture2D> FromFile(const std::string& path);

    unsigned long long version() const { return version_; }
    ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    std::vector<Color32>& pixels() { return pixels_; }

private:
    int width_, height_;
    std::vector<Color32> pixels_;
    unsigned long long version_ = 1;
};

using TexturePtr = std::shared_ptr<Texture2D>;

}  // namespace engine
