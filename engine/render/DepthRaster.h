#pragma once
// A depth-buffered triangle rasteriser into a colour buffer of its own, for 3D drawing: each pixel
// keeps the nearest triangle's colour, whatever order the triangles come in. A pixel is covered
// when its centre lies in the triangle (corners to 1/256 pixel, the top-left rule on shared
// edges); colours are interpolated across the triangle, depth is read from the triangle's plane
// at the centre. Coordinates are SDL's: pixels, y down. The buffers are kept between
// frames; drawing allocates nothing once they have their size.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class DepthRaster {
public:
    struct Vertex {
        float x, y;     // pixels, y down
        float near;     // larger is nearer; linear across the screen (1 / depth in perspective)
        uint8_t r, g, b, a;
    };
    // Starts a picture of `width` x `height` with everything outside the clip box left untouched.
    void Begin(int width, int height, int clipX, int clipY, int clipW, int clipH);
    // An opaque triangle: it hides what lies behind it and writes its depth.
    void Opaque(const Vertex& a, const Vertex& b, const Vertex& c) { Fill(a, b, c, false); }
    // A see-through triangle: blended over what is nearer than nothing it hides, depth kept.
    // Drawn after the opaque ones, farthest first.
    void Blended(const Vertex& a, const Vertex& b, const Vertex& c) { Fill(a, b, c, true); }
    // What is drawn from now on lies over everything drawn so far, whatever its depth (a layer
    // above them); the colours stay.
    void ForgetDepth();
    // The box of pixels drawn since Begin (empty when w or h is 0) and the pixels, RGBA bytes in
    // rows of `width()` from the top; pixels nothing covered are fully transparent.
    int boxX() const { return bx0_; }
    int boxY() const { return by0_; }
    int boxW() const { return bx1_ > bx0_ ? bx1_ - bx0_ : 0; }
    int boxH() const { return by1_ > by0_ ? by1_ - by0_ : 0; }
    int width() const { return w_; }
    const uint32_t* pixels() const { return color_.data(); }
    // The nearness stored at a pixel (-infinity where nothing was drawn).
    float nearAt(int x, int y) const { return depth_[static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)]; }

private:
    void Fill(const Vertex& a, const Vertex& b, const Vertex& c, bool blend);
    int w_ = 0, h_ = 0;
    int cx0_ = 0, cy0_ = 0, cx1_ = 0, cy1_ = 0;  // clip, [x0, x1)
    // drawn box, [x0, x1): the only pixels the next Begin has to clear
    int bx0_ = 0, by0_ = 0, bx1_ = 0, by1_ = 0;
    // the rows drawn since Begin or ForgetDepth, and each row's span [from, to): the only depths
    // set (a layer of small meshes strewn over the picture sets few)
    int dy0_ = 0, dy1_ = 0;
    std::vector<int> spanFrom_, spanTo_;
    std::vector<uint32_t> color_;
    std::vector<float> depth_;
};

}  // namespace engine
