#pragma once
// The drawing backend: triangles with texture and per-vertex colour into an SDL renderer
// (a window's, or a software renderer on a surface for headless pictures). Positions are screen
// pixels with y up. Without a target every draw is a no-op (tests).
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

struct DrawVertex {
    Vector2 position;  // screen pixels, y up
    Color color = Color::white();
    Vector2 uv;        // 0..1, v up
};

class Graphics {
public:
    // `sdlRenderer` is an SDL_Renderer*; null detaches. Width/height are the output in pixels.
    // `softwareSurface`, the SDL_Surface* a software renderer was made on (when the caller has
    // it): see-through fills are then blended into it directly, as SDL would blend them but many
    // times faster (the dim behind a card or the loading curtain covers the whole screen).
    static void SetTarget(void* sdlRenderer, int width, int height, void* softwareSurface = nullptr);
    static void* Target();
    static bool HasTarget();
    static int targetWidth();
    static int targetHeight();

    static void Clear(Rect pixelRect, Color c);
    // Null texture: plain colour.
    static void DrawTriangles(Texture2D* tex, const DrawVertex* v, int count, const int* indices, int indexCount);
    // Corners bottom-left, bottom-right, top-right, top-left; uv rect in 0..1.
    static void DrawQuad(Texture2D* tex, const Vector2 corners[4], Rect uv, Color c);
    // Axis-aligned clip in screen pixels (y up); null clears it.
    static void SetClip(const Rect* r);
    // The clip as SDL takes it (pixels, y down), the whole target when there is none.
    static void ClipBox(int& x, int& y, int& w, int& h);
    // Whether a draw within `box` (screen pixels, y up) can change a pixel of the target: false
    // when it has no area or lies wholly off the screen or outside the clip, by the same test
    // that keeps such triangles from SDL. True without a target: nothing is known of the screen.
    static bool CanShow(Rect box);
    // The box (x, y, w, h) of a picture made on the CPU (RGBA bytes, rows of `pitch` pixels from
    // the top, as large as the target) blended onto the same box of the target (pixels, y down),
    // through one streaming texture kept for it. A picture whose every pixel is fully opaque or
    // fully clear (`opaqueOrClear`) is copied straight into a software target's surface instead,
    // to the same pixels.
    static void DrawPixels(const uint32_t* rgba, int pitch, int x, int y, int w, int h, bool opaqueOrClear = false);
    // At the start of each frame: drops scaled pictures no longer drawn.
    static void BeginFrame();
    static void ForgetTexture(Texture2D* t);
    static void ForgetAll();

    // Counters for the frame (benchmarks).
    static inline long long trianglesDrawn = 0;
    static inline long long drawCalls = 0;
    // Quads the software renderer drew as rectangles (upright, of one colour).
    static inline long long rectanglesDrawn = 0;

    // What each draw call put on the screen, for benchmarks that replay a frame through SDL
    // directly: set `recorder` and every call appends its texture, screen box (y up) and colour.
    struct DrawnPicture {
        Texture2D* texture;
        Rect screen;
        Rect uv;
        Color color;
    };
    static inline std::vector<DrawnPicture>* recorder = nullptr;
    // What a frame asked of SDL itself, call by call, for benchmarks that replay the very same
    // calls through SDL: set `sdlRecorder` and each clip, fill, copy, batch of triangles and
    // picture made on the CPU is appended, with the SDL textures the runtime had cached for it.
    struct SdlVertex {
        float x, y;  // pixels, y down
        uint8_t r, g, b, a;
        float u, v;
    };
    struct SdlCall {
        enum class Kind { Clip, NoClip, Fill, Copy, Geometry, Pixels } kind = Kind::Fill;
        void* texture = nullptr;       // an SDL_Texture*
        int src[4] = {0, 0, 0, 0};     // x, y, w, h in pixels, y down
        int dst[4] = {0, 0, 0, 0};
        Color32 color;
        bool blend = true;
        std::vector<SdlVertex> vertices;
        std::vector<int> indices;
        std::vector<uint32_t> pixels;  // a Pixels call's box, rows from the top
    };
    static inline std::vector<SdlCall>* sdlRecorder = nullptr;
    // The target's texture for `t` (an SDL_Texture*), uploaded when needed; null without a target.
    static void* TargetTexture(Texture2D* t);
};

}  // namespace engine
