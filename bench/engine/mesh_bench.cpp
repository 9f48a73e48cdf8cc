// A 3D frame of 100 lit meshes (19,727 triangles seen, of the 39,900 at the levels of detail
// drawn, at either size) in the software renderer at 540 x 960 and 1080 x 1920, three ways in one
// process, in turns:
//   MeshPath  the runtime: MeshRenderer, DepthBatch, DepthRaster, one copy onto the target;
//   RawRaster a minimal program through the same back end: the same triangles kept in world
//             space with their colours, projected, culled and rasterised by DepthRaster;
//   RawGl     the same triangles drawn by OpenGL with a depth buffer (Mesa's software GL through
//             EGL, when the build has it), read back and copied onto the target, as a headless
//             picture would need it.
// MeshPath / RawRaster is the runtime's cost over its back end; RawRaster / RawGl compares the
// two back ends.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/DepthRaster.h"
#include "engine/render/Graphics.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderPipeline.h"

#ifdef GH_BENCH_EGL
#include <EGL/egl.h>
#include <EGL/eglext.h>
#define GL_GLEXT_PROTOTYPES
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#endif

using namespace engine;

namespace {

struct Target {
    SDL_Surface* surf = nullptr;
    SDL_Renderer* ren = nullptr;
    int w, h;
    Target(int width, int height) : w(width), h(height) {
        surf = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        ren = SDL_CreateSoftwareRenderer(surf);
        Screen::Set(w, h);
        Graphics::SetTarget(ren, w, h, surf);
        RenderPipeline::Install();
    }
    ~Target() {
        Graphics::SetTarget(nullptr, 0, 0);
        SDL_DestroyRenderer(ren);
        SDL_FreeSurface(surf);
    }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;
};

// 100 meshes of the four round and square primitives in a 10 x 10 grid on a floor, seen from
// above and in front, as a board or a table game would be.
Camera* BuildScene() {
    Runtime::Reset(1);
    GameObject* cg = GameObject::Create("Cam");
    cg->SetTag("MainCamera");
    cg->transform()->SetPosition({0, 17, -19});
    cg->transform()->SetEulerAngles({40, 0, 0});
    auto* cam = cg->AddComponent<Camera>();
    cam->orthographic = false;
    cam->fieldOfView = 60;
    GameObject* floor = CreatePrimitive(PrimitiveType::Cube);
    floor->transform()->SetPosition({0, -0.1f, 0});
    floor->transform()->SetLocalScale({12, 0.2f, 12});
    const PrimitiveType kinds[] = {PrimitiveType::Sphere, PrimitiveType::Cylinder, PrimitiveType::Capsule, PrimitiveType::Cube};
    for (int i = 0; i < 99; ++i) {
        GameObject* g = CreatePrimitive(kinds[i % 4]);
        g->transform()->SetPosition({-5.4f + (i % 10) * 1.2f, 0.5f, -5.4f + (i / 10) * 1.2f});
        g->transform()->SetEulerAngles({0, i * 17.f, 0});
        g->transform()->SetLocalScale({0.8f, 0.5f, 0.8f});
        g->GetComponent<MeshRenderer>()->material()->color = Color::HSVToRGB((i % 12) / 12.f, 0.6f, 0.9f);
    }
    return cam;
}

// The scene's triangles in world space (from the mesh each renderer draws for the camera, at its
// level of detail), each with the colour the renderer gives it.
struct WorldTri {
    Vector3 p[3];
    Color32 c;
};
std::vector<WorldTri> Capture(const Camera& cam) {
    std::vector<WorldTri> out;
    const Vector3 light = RenderSettings::DefaultLightDirection();
    const Color amb = RenderSettings::ambientLight;
    for (Renderer* r : Renderer::All()) {
        auto* mr = dynamic_cast<MeshRenderer*>(r);
        if (!mr) continue;
        const Mesh& m = *mr->DrawnMesh(cam);
        const Matrix4x4 w = mr->transform()->localToWorldMatrix();
        for (size_t t = 0; t + 2 < m.triangles.size(); t += 3) {
            WorldTri tri;
            for (int k = 0; k < 3; ++k) tri.p[k] = w.MultiplyPoint3x4(m.vertices[static_cast<size_t>(m.triangles[t + static_cast<size_t>(k)])]);
            const Vector3 n = Vector3::Cross(tri.p[1] - tri.p[0], tri.p[2] - tri.p[0]);
            if (n.sqrMagnitude() < 1e-20f) continue;
            Color shade = amb + (Color::white() - amb) * std::max(0.f, Vector3::Dot(n.normalized(), -light));
            shade.a = 1;
            tri.c = Color32(mr->GetColor() * shade);
            out.push_back(tri);
        }
    }
    return out;
}

const int kSizes[][2] = {{540, 960}, {1080, 1920}};

void BM_MeshPath(benchmark::State& state) {
    Target target(kSizes[state.range(0)][0], kSizes[state.range(0)][1]);
    BuildScene();
    RenderPipeline::RenderFrame();
    for (auto _ : state) RenderPipeline::RenderFrame();
    state.counters["triangles"] = static_cast<double>(Graphics::trianglesDrawn);
}

void BM_RawRaster(benchmark::State& state) {
    Target target(kSizes[state.range(0)][0], kSizes[state.range(0)][1]);
    Camera* cam = BuildScene();
    const std::vector<WorldTri> tris = Capture(*cam);
    const Projector pj(*cam);
    const Vector3 eye = cam->transform()->position();
    DepthRaster raster;
    long long drawn = 0;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(target.ren, 48, 76, 120, 255);
        SDL_RenderClear(target.ren);
        raster.Begin(target.w, target.h, 0, 0, target.w, target.h);
        drawn = 0;
        for (const WorldTri& t : tris) {
            if (Vector3::Dot(Vector3::Cross(t.p[1] - t.p[0], t.p[2] - t.p[0]), t.p[0] - eye) >= 0) continue;
            DepthRaster::Vertex v[3];
            for (int k = 0; k < 3; ++k) {
                const Vector3 c = pj.ToCamera(t.p[k]);
                const Vector2 s = pj.ToScreen(c);
                v[k] = {s.x, static_cast<float>(target.h) - s.y, 1.f / c.z, t.c.r, t.c.g, t.c.b, 255};
            }
            raster.Opaque(v[0], v[1], v[2]);
            ++drawn;
        }
        Graphics::DrawPixels(raster.pixels(), raster.width(), raster.boxX(), raster.boxY(), raster.boxW(), raster.boxH());
        SDL_RenderFlush(target.ren);
    }
    state.counters["triangles"] = static_cast<double>(drawn);
}

#ifdef GH_BENCH_EGL
// A surfaceless EGL context on Mesa's software GL, drawing into a framebuffer of the target's size.
struct Gl {
    EGLDisplay dpy = EGL_NO_DISPLAY;
    EGLContext ctx = EGL_NO_CONTEXT;
    GLuint fbo = 0, color = 0, depth = 0, prog = 0, vbo = 0;
    bool ok = false;
    Gl(int w, int h) {
        // no window system: Mesa's surfaceless platform
        auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        dpy = getPlatformDisplay ? getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)
                                 : eglGetDisplay(EGL_DEFAULT_DISPLAY);
        if (dpy == EGL_NO_DISPLAY || !eglInitialize(dpy, nullptr, nullptr)) return;
        eglBindAPI(EGL_OPENGL_ES_API);
        const EGLint cattrs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        // no surface to match: the context draws into its own framebuffer only
        ctx = eglCreateContext(dpy, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, cattrs);
        if (ctx == EGL_NO_CONTEXT || !eglMakeCurrent(dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, ctx)) return;
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glGenRenderbuffers(1, &color);
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8_OES, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24_OES, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return;
        const char* vs = "attribute vec4 p; attribute vec4 c; uniform mat4 m; varying vec4 k; void main() { gl_Position = m * p; k = c; }";
        const char* fs = "precision mediump float; varying vec4 k; void main() { gl_FragColor = k; }";
        auto shader = [](GLenum type, const char* src) {
            GLuint s = glCreateShader(type);
            glShaderSource(s, 1, &src, nullptr);
            glCompileShader(s);
            return s;
        };
        prog = glCreateProgram();
        glAttachShader(prog, shader(GL_VERTEX_SHADER, vs));
        glAttachShader(prog, shader(GL_FRAGMENT_SHADER, fs));
        glBindAttribLocation(prog, 0, "p");
        glBindAttribLocation(prog, 1, "c");
        glLinkProgram(prog);
        GLint linked = 0;
        glGetProgramiv(prog, GL_LINK_STATUS, &linked);
        ok = linked != 0;
    }
    ~Gl() {
        if (dpy == EGL_NO_DISPLAY) return;
        eglMakeCurrent(dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (ctx != EGL_NO_CONTEXT) eglDestroyContext(dpy, ctx);
        eglTerminate(dpy);
    }
    Gl(const Gl&) = delete;
    Gl& operator=(const Gl&) = delete;
};

void BM_RawGl(benchmark::State& state) {
    const int w = kSizes[state.range(0)][0], h = kSizes[state.range(0)][1];
    Target target(w, h);
    Camera* cam = BuildScene();
    const std::vector<WorldTri> tris = Capture(*cam);
    Gl gl(w, h);
    if (!gl.ok) {
        state.SkipWithError("no EGL context");
        return;
    }
    struct V {
        float x, y, z;
        uint8_t r, g, b, a;
    };
    std::vector<V> verts;
    for (const WorldTri& t : tris)
        for (const Vector3& p : t.p) verts.push_back({p.x, p.y, p.z, t.c.r, t.c.g, t.c.b, 255});
    glGenBuffers(1, &gl.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, gl.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(V)), verts.data(), GL_STATIC_DRAW);
    glUseProgram(gl.prog);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(V), nullptr);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(V), reinterpret_cast<void*>(12));
    // world to clip: the camera's view (z forward, as ours) and a perspective projection
    const Matrix4x4 view = cam->transform()->worldToLocalMatrix();
    const float f = 1.f / std::tan(cam->fieldOfView * 0.5f * Mathf::Deg2Rad), aspect = static_cast<float>(w) / static_cast<float>(h);
    const float n = cam->nearClipPlane, fr = cam->farClipPlane;
    float proj[16] = {f / aspect, 0, 0, 0, 0, f, 0, 0, 0, 0, (fr + n) / (fr - n), 1, 0, 0, -2 * fr * n / (fr - n), 0};
    float mvp[16];
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += proj[k * 4 + r] * view.m[c * 4 + k];
            mvp[c * 4 + r] = s;
        }
    glUniformMatrix4fv(glGetUniformLocation(gl.prog, "m"), 1, GL_FALSE, mvp);
    glViewport(0, 0, w, h);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);  // our fronts wind clockwise
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (auto _ : state) {
        SDL_SetRenderDrawColor(target.ren, 48, 76, 120, 255);
        SDL_RenderClear(target.ren);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(verts.size()));
        // (rows come bottom first: the picture is upside down, which costs nothing to mend)
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        Graphics::DrawPixels(pixels.data(), w, 0, 0, w, h);
        SDL_RenderFlush(target.ren);
    }
    state.counters["triangles"] = static_cast<double>(tris.size());
}
#endif

}  // namespace

BENCHMARK(BM_MeshPath)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawRaster)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
#ifdef GH_BENCH_EGL
BENCHMARK(BM_RawGl)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
#endif
BENCHMARK_MAIN();
