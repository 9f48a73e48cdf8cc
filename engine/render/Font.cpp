/*
 * Turns UTF-8 text into positioned, coloured glyphs and into textures, drawing with SDL2_ttf. Text
 * is decoded to code points, split by a small tag parser into characters that each carry a style,
 * then broken into lines and placed by the layout, which asks the font functions for advances,
 * ascents and heights. Those functions share one static state holding the open faces, the font
 * files' bytes and the glyph pictures, filled on demand and emptied at shutdown. The font library
 * must be loaded and started before a face is opened, so opening a main face begins with the
 * availability check. When no font can be used, the metrics fall back to fixed fractions of the
 * pixel size, so layout still gives a result while nothing is drawn.
 */
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/OnFirstUse.h"

namespace engine {

// The lead byte's high bits give the length, and each continuation byte adds six bits: E2 82 AC
// starts with 2, becomes 0x82, then 0x20AC. Malformed input never fails; it puts U+FFFD in the
// result.
std::u32string DecodeUtf8(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp;
        int n;
        if (c < 0x80) { cp = c; n = 1; }
        else if ((c >> 5) == 6) { cp = c & 0x1f; n = 2; }
        else if ((c >> 4) == 14) { cp = c & 0x0f; n = 3; }
        else if ((c >> 3) == 30) { cp = c & 0x07; n = 4; }
        else { out.push_back(0xFFFD); ++i; continue; }
        // A lead byte that promises more bytes than are left gives one U+FFFD and ends the
        // decoding.
        if (i + n > s.size()) { out.push_back(0xFFFD); break; }
        bool ok = true;
        for (int k = 1; k < n; ++k) {
            unsigned char d = static_cast<unsigned char>(s[i + k]);
            if ((d >> 6) != 2) { ok = false; break; }
            cp = (cp << 6) | (d & 0x3f);
        }
        // Only the lead byte is skipped, so the byte that broke the sequence is read again as a
        // possible start: E2 41 42 gives U+FFFD, A, B.
        if (!ok) { out.push_back(0xFFFD); ++i; continue; }
        out.push_back(cp);
        i += n;
    }
    return out;
}

// The inverse of DecodeUtf8, with one to four bytes by the size of the code point: 0x20AC becomes
// E2 82 AC.
std::string EncodeUtf8(const std::u32string& s) {
    std::string o;
    for (char32_t c : s) {
        if (c < 0x80) o += static_cast<char>(c);
        else if (c < 0x800) { o += static_cast<char>(0xC0 | (c >> 6)); o += static_cast<char>(0x80 | (c & 0x3f)); }
        else if (c < 0x10000) { o += static_cast<char>(0xE0 | (c >> 12)); o += static_cast<char>(0x80 | ((c >> 6) & 0x3f)); o += static_cast<char>(0x80 | (c & 0x3f)); }
        else { o += static_cast<char>(0xF0 | (c >> 18)); o += static_cast<char>(0x80 | ((c >> 12) & 0x3f)); o += static_cast<char>(0x80 | ((c >> 6) & 0x3f)); o += static_cast<char>(0x80 | (c & 0x3f)); }
    }
    return o;
}

namespace {
// SDL2_ttf and its chain (FreeType, HarfBuzz, GLib and their own: nine libraries) are loaded with
// the first text, not at the program's start: in a window that is after the GL driver, whose
// loading looks each of its symbols up through every library loaded before it.
struct TtfLibrary {
    // True only when every pointer below was bound; Fonts::Available tests it before anything is
    // called through the table.
    bool loaded = false;
    // decltype takes only the function's type from the header, so the table makes no link-time
    // reference to the library.
    decltype(&TTF_WasInit) WasInit = nullptr;
    decltype(&TTF_Init) Init = nullptr;
    decltype(&TTF_Quit) Quit = nullptr;
    decltype(&TTF_OpenFont) OpenFont = nullptr;
    decltype(&TTF_OpenFontRW) OpenFontRW = nullptr;
    decltype(&TTF_CloseFont) CloseFont = nullptr;
    decltype(&TTF_SetFontHinting) SetFontHinting = nullptr;
    decltype(&TTF_SetFontSize) SetFontSize = nullptr;
    decltype(&TTF_GlyphIsProvided32) GlyphIsProvided32 = nullptr;
    decltype(&TTF_RenderUTF8_Blended) RenderUTF8_Blended = nullptr;
    decltype(&TTF_FontAscent) FontAscent = nullptr;
    decltype(&TTF_FontHeight) FontHeight = nullptr;
    decltype(&TTF_GlyphMetrics32) GlyphMetrics32 = nullptr;
    decltype(&TTF_SizeUTF8) SizeUTF8 = nullptr;
};

// Loaded once; a library that is missing or lacks a function is logged, and text is then not
// drawn, as without the font.
const TtfLibrary& Ttf() {
    // The static keeps a failed load as well, so a missing library is looked for once and not
    // again for each text.
    static const TtfLibrary ttf = [] {
        TtfLibrary t{};
        void* lib = onfirstuse::Open("libSDL2_ttf-2.0.so.0", "Text: cannot load the font library SDL2_ttf: ", "; text is not drawn");
        if (!lib) return t;
        using onfirstuse::Bind;
        // The chain stops at the first function that is not found, which leaves the later pointers
        // null.
        t.loaded = Bind(lib, "TTF_WasInit", t.WasInit) &&
                   Bind(lib, "TTF_Init", t.Init) &&
                   Bind(lib, "TTF_Quit", t.Quit) &&
                   Bind(lib, "TTF_OpenFont", t.OpenFont) &&
                   Bind(lib, "TTF_OpenFontRW", t.OpenFontRW) &&
                   Bind(lib, "TTF_CloseFont", t.CloseFont) &&
                   Bind(lib, "TTF_SetFontHinting", t.SetFontHinting) &&
                   Bind(lib, "TTF_SetFontSize", t.SetFontSize) &&
                   Bind(lib, "TTF_GlyphIsProvided32", t.GlyphIsProvided32) &&
                   Bind(lib, "TTF_RenderUTF8_Blended", t.RenderUTF8_Blended) &&
                   Bind(lib, "TTF_FontAscent", t.FontAscent) &&
                   Bind(lib, "TTF_FontHeight", t.FontHeight) &&
                   Bind(lib, "TTF_GlyphMetrics32", t.GlyphMetrics32) &&
                   Bind(lib, "TTF_SizeUTF8", t.SizeUTF8);
        if (!t.loaded) Log::Error("Text: the SDL2_ttf found lacks a function it needs; text is not drawn");
        return t;
    }();
    return ttf;
}
}  // namespace

namespace {
// The state behind all the font functions. It owns the faces, and the bytes in `files` must
// outlive the faces opened from them.
struct FontState {
    bool triedInit = false;
    bool ok = false;
    bool initByUs = false;
    bool warned = false;
    // Faces by pixel size. A null entry records a size that could not be opened, so it is not
    // tried again.
    std::map<int, TTF_Font*> fonts;
    // one more face of the main font, set to whatever size a one-off line is measured or drawn
    // at: a face's first glyph at a size costs about 0.3 ms (the hinter surveys the whole font),
    // a size set on a face already surveyed about 0.002 ms, and the lines come out the same
    TTF_Font* resized = nullptr;
    // The size `resized` is set to now; ForLine compares with it to avoid setting the same size
    // again.
    int resizedPx = 0;
    std::map<int, TTF_Font*> fallbackFonts;
    // each file read once: every size opens from memory instead of seeking through the file
    std::map<std::string, std::vector<char>> files;
    // Keyed by pixel size and character. Glyph hands out pointers into this map, which stay valid
    // as it grows because a std::map does not move its elements.
    std::map<std::pair<int, char32_t>, GlyphPicture> glyphs;
};
FontState& St() {
    static FontState s;
    return s;
}
// Sizes are clamped to 1..512 before a face is looked up, so a request for 600 shares the face of
// 512 and the caches hold a bounded number of sizes.
constexpr int kMaxPixelSize = 512;

TTF_Font* OpenSize(const std::string& path, int px) {
    auto& files = St().files;
    auto it = files.find(path);
    if (it == files.end()) {
        std::vector<char> bytes;
        std::error_code ec;
        const auto size = std::filesystem::file_size(path, ec);
        std::ifstream in(path, std::ios::binary);
        if (!ec && in) {
            bytes.resize(static_cast<size_t>(size));
            if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) bytes.clear();
        }
        // A file that could not be read is stored as an empty vector, so later sizes skip the
        // reading and go straight to opening by path.
        it = files.emplace(path, std::move(bytes)).first;
    }
    if (it->second.empty()) return Ttf().OpenFont(path.c_str(), px);  // the library says why
    // SDL_RWFromConstMem does not copy the bytes: the face reads from the vector in `files` for as
    // long as it is open. The 1 has the library free the SDL_RWops with the face, but not the
    // memory under it.
    return Ttf().OpenFontRW(SDL_RWFromConstMem(it->second.data(), static_cast<int>(it->second.size())), 1, px);
}
}  // namespace

std::string Fonts::Path() {
    if (const char* e = std::getenv("GAMEHUB_FONT"); e && *e) return e;
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

// The first call does the work and the rest return its outcome. `triedInit` is set before anything
// can fail, so a failure is logged once and holds until Shutdown resets the state.
bool Fonts::Available() {
    auto& s = St();
    if (!s.triedInit) {
        s.triedInit = true;
        if (!Ttf().loaded) return false;
        if (!Ttf().WasInit()) {
            if (Ttf().Init() != 0) {
                // TTF_GetError is a macro for SDL_GetError, so it needs no entry in the table of
                // loaded functions.
                Log::Error(std::string("Text: the font library failed to start: ") + TTF_GetError());
                return false;
            }
            // Remembered so that Shutdown stops the library only if it was started here.
            s.initByUs = true;
        }
        // the open fonts are closed when the program ends
        Runtime::AddShutdownHook(&Fonts::Shutdown);
        if (!std::filesystem::exists(Path())) {
            Log::Error("Text: the font " + Path() + " is missing (install fonts-dejavu-core or set GAMEHUB_FONT); text is not drawn");
        } else {
            s.ok = true;
        }
    }
    return s.ok;
}

// Returns the TTF_Font for a size as a void pointer, or null when text is unavailable or the face
// did not open. The state keeps ownership: callers must not close it or hold it past Shutdown.
void* Fonts::Get(int px) {
    if (!Available()) return nullptr;
    px = std::clamp(px, 1, kMaxPixelSize);
    auto& s = St();
    auto it = s.fonts.find(px);
    if (it != s.fonts.end()) return it->second;
    TTF_Font* f = OpenSize(Path(), px);
    if (!f && !s.warned) {
        s.warned = true;
        Log::Error(std::string("Text: cannot open the font: ") + TTF_GetError());
    }
    if (f) Ttf().SetFontHinting(f, TTF_HINTING_LIGHT);
    // Stored even when null, which keeps a failing size from being opened again at each call.
    s.fonts[px] = f;
    return f;
}

namespace {
// The size's own face when it is open, else the resized one set to that size.
TTF_Font* ForLine(int px) {
    // The face returned may be the shared resized one, whose size changes with a later call, so
    // callers use it at once and do not keep it.
    if (!Fonts::Available()) return nullptr;
    px = std::clamp(px, 1, kMaxPixelSize);
    auto& s = St();
    // Only looks: a one-off size adds no entry to `fonts`, where it would hold a face open until
    // Shutdown.
    if (auto it = s.fonts.find(px); it != s.fonts.end()) return it->second;
    if (!s.resized) {
        s.resized = OpenSize(Fonts::Path(), px);
        if (!s.resized) return static_cast<TTF_Font*>(Fonts::Get(px));  // which logs why
        Ttf().SetFontHinting(s.resized, TTF_HINTING_LIGHT);
        s.resizedPx = px;
    }
    if (s.resizedPx != px) {
        // If the size cannot be set, the line gets a face of its own through Get, and `resizedPx`
        // still names the last size that was set.
        if (Ttf().SetFontSize(s.resized, px) != 0) return static_cast<TTF_Font*>(Fonts::Get(px));
        s.resizedPx = px;
    }
    return s.resized;
}

// Characters the main font lacks (Chinese, for one) come from the fallback font when installed.
std::string FallbackPath() {
    if (const char* e = std::getenv("GAMEHUB_FALLBACK_FONT"); e && *e) return e;
    return "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
}

// Calls the library without checking that it is loaded, so it may be used only after Fonts::Get
// has returned a face, as FontFor does. A missing fallback font is remembered as null for each
// size.
TTF_Font* Fallback(int px) {
    px = std::clamp(px, 1, kMaxPixelSize);
    auto& s = St();
    auto it = s.fallbackFonts.find(px);
    if (it != s.fallbackFonts.end()) return it->second;
    TTF_Font* f = nullptr;
    if (std::filesystem::exists(FallbackPath())) f = OpenSize(FallbackPath(), px);
    if (f) Ttf().SetFontHinting(f, TTF_HINTING_LIGHT);
    s.fallbackFonts[px] = f;
    return f;
}

// The font that draws `c`: the main one, else the fallback when it has the character.
TTF_Font* FontFor(int px, char32_t c) {
    auto* f = static_cast<TTF_Font*>(Fonts::Get(px));
    // ASCII is taken from the main font without asking, which spares the lookup for common text
    // and never opens the fallback for it.
    if (!f || c < 0x80 || Ttf().GlyphIsProvided32(f, static_cast<Uint32>(c))) return f;
    TTF_Font* fb = Fallback(px);
    return fb && Ttf().GlyphIsProvided32(fb, static_cast<Uint32>(c)) ? fb : f;
}

// Draws a whole string with one face into a new texture, with the colour and its alpha already in
// the pixels. Null for no face, an empty string or a failed SDL call.
TexturePtr RenderWith(TTF_Font* f, const std::string& utf8, Color color) {
    if (!f || utf8.empty()) return nullptr;
    Color32 c(color);
    SDL_Surface* surf = Ttf().RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{c.r, c.g, c.b, c.a});
    if (!surf) return nullptr;
    // RGBA32 means the bytes R, G, B, A in memory order on any machine, four per pixel, which the
    // row copy below relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surf);
    if (!rgba) return nullptr;
    auto t = std::make_shared<Texture2D>(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // The rows are turned over, as the texture's first row is the bottom one: with a height of 3,
    // row 0 takes surface row 2. They are copied one at a time because a surface's pitch can be
    // larger than its width times 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&t->pixels()[static_cast<size_t>(y) * rgba->w],
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(rgba->h - 1 - y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return t;
}
}  // namespace

// Without a face, this and the next two functions estimate from the size: 20 pixels give an ascent
// of 16, a line height of 24 and an advance of 10.
float Fonts::Ascent(int px) {
    auto* f = static_cast<TTF_Font*>(Get(px));
    return f ? static_cast<float>(Ttf().FontAscent(f)) : px * 0.8f;
}

float Fonts::LineHeight(int px) {
    auto* f = static_cast<TTF_Font*>(Get(px));
    return f ? static_cast<float>(Ttf().FontHeight(f)) : px * 1.2f;
}

// Measured in the font that FontFor picks for drawing, so a character from the fallback font gets
// that font's advance.
float Fonts::Advance(int px, char32_t c) {
    TTF_Font* f = FontFor(std::clamp(px, 1, kMaxPixelSize), c);
    if (!f) return px * 0.5f;
    int minx, maxx, miny, maxy, adv;
    if (Ttf().GlyphMetrics32(f, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &adv) != 0) return px * 0.5f;
    return static_cast<float>(adv);
}

// Made on first request and kept until Shutdown, which invalidates the pointer returned. The
// pointer itself is never null, but its texture is when there is nothing to draw or drawing
// failed.
const GlyphPicture* Fonts::Glyph(int px, char32_t c) {
    px = std::clamp(px, 1, kMaxPixelSize);
    auto& s = St();
    auto key = std::make_pair(px, c);
    auto it = s.glyphs.find(key);
    if (it != s.glyphs.end()) return &it->second;
    GlyphPicture g;
    g.advance = Advance(px, c);
    // The main font's line height, also for a character that the fallback font draws.
    g.height = LineHeight(px);
    // The key holds no colour, so the picture is drawn white. Spaces and control characters get an
    // advance but no texture.
    if (c > 32) g.texture = RenderWith(FontFor(px, c), EncodeUtf8(std::u32string(1, c)), Color::white());
    return &s.glyphs.emplace(key, std::move(g)).first->second;
}

// One face draws the whole line, so the fallback font is not consulted here as it is in Glyph.
TexturePtr Fonts::RenderLine(const std::string& utf8, int px, Color color) {
    return RenderWith(ForLine(px), utf8, color);
}

// The width in pixels, or -1 for an empty string, no face or a failed measurement; callers must
// check for it before using the result.
int Fonts::LineWidth(const std::string& utf8, int px) {
    TTF_Font* f = ForLine(px);
    int w = 0, h = 0;
    if (!f || utf8.empty() || Ttf().SizeUTF8(f, utf8.c_str(), &w, &h) != 0) return -1;
    return w;
}

// The order matters: faces are closed before the library is stopped, and before the state is
// reset, which frees the file bytes they read from. Resetting also clears `triedInit`, so the next
// use goes through the start-up again.
void Fonts::Shutdown() {
    auto& s = St();
    s.glyphs.clear();
    for (auto& [k, f] : s.fonts)
        if (f) Ttf().CloseFont(f);
    s.fonts.clear();
    if (s.resized) Ttf().CloseFont(s.resized);
    s.resized = nullptr;
    for (auto& [k, f] : s.fallbackFonts)
        if (f) Ttf().CloseFont(f);
    s.fallbackFonts.clear();
    if (s.initByUs) Ttf().Quit();
    // a later use starts the library again
    s = FontState{};
}

// ---- rich text and layout ----
namespace {
struct StyledChar {
    char32_t c;
    Color color;
    float size;
    // Positive is a cell width in layout units, negative a multiple of the character's size:
    // "0.6em" is kept as -0.6, which at size 20 makes a cell 12 wide.
    float mspace;  // 0 = proportional
    // Set while a colour tag is in force; size and spacing tags do not set it.
    bool tagged;
};

// Takes a name or a # code, with or without quotes. Names match in lower case only, and on false
// the caller leaves the tag in the text.
bool ParseNamedColor(const std::string& v, Color& out) {
    static const std::map<std::string, Color> names = {
        {"black", Color::black()}, {"white", Color::white()}, {"red", Color::red()}, {"green", Color(0, 0.5f, 0)},
        {"blue", Color::blue()}, {"yellow", Color::yellow()}, {"grey", Color::gray()}, {"gray", Color::gray()},
        {"cyan", Color::cyan()}, {"magenta", Color::magenta()}, {"orange", Color(1, 0.647f, 0)}, {"lime", Color::green()},
        {"purple", Color(0.5f, 0, 0.5f)}, {"brown", Color(0.647f, 0.165f, 0.165f)}};
    std::string s = v;
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'')) s = s.substr(1, s.size() - 2);
    if (!s.empty() && s[0] == '#') return Color::TryParseHtmlString(s, out);
    auto it = names.find(s);
    if (it == names.end()) return false;
    out = it->second;
    return true;
}

// Gives one entry for each visible character, with the style in force there. Colour, size and
// spacing each have their own stack, so tags of different kinds may overlap. The bottom entry
// comes from the settings and is never popped, so a stray closing tag is swallowed without effect.
// Text that does not form a known tag is kept as it stands.
std::vector<StyledChar> Parse(const std::u32string& t, const TextSettings& st, bool rich) {
    std::vector<StyledChar> out;
    std::vector<Color> colors{st.color};
    std::vector<float> sizes{static_cast<float>(st.fontSize)};
    std::vector<float> mspaces{0};
    for (size_t i = 0; i < t.size(); ++i) {
        if (rich && t[i] == '<') {
            size_t close = t.find('>', i);
            if (close != std::u32string::npos) {
                std::string tag = EncodeUtf8(t.substr(i + 1, close - i - 1));
                bool end = !tag.empty() && tag[0] == '/';
                std::string nm = end ? tag.substr(1) : tag, val;
                if (auto eq = nm.find('='); eq != std::string::npos) { val = nm.substr(eq + 1); nm = nm.substr(0, eq); }
                bool known = true;
                if (nm == "color") {
                    Color c;
                    if (end) { if (colors.size() > 1) colors.pop_back(); }
                    else if (ParseNamedColor(val, c)) colors.push_back(c);
                    else known = false;
                } else if (nm == "size") {
                    if (end) { if (sizes.size() > 1) sizes.pop_back(); }
                    else {
                        char* e = nullptr;
                        // strtof leaves `e` at the start when it reads no number. Such a value,
                        // like a size of zero or less, makes the tag ordinary text.
                        float v = std::strtof(val.c_str(), &e);
                        if (e == val.c_str() || v <= 0) known = false;
                        else sizes.push_back(v);
                    }
                } else if (nm == "mspace") {
                    if (end) { if (mspaces.size() > 1) mspaces.pop_back(); }
                    else {
                        char* e = nullptr;
                        float v = std::strtof(val.c_str(), &e);
                        // Zero is accepted here, unlike for a size, and returns to proportional
                        // spacing inside an outer tag.
                        if (e == val.c_str()) known = false;
                        else mspaces.push_back(std::string(e) == "em" ? -v : v);  // negative: in em
                    }
                } else if (nm == "b" || nm == "i" || nm == "u") {
                    known = val.empty();
                } else {
                    known = false;
                }
                // `i` moves to the closing bracket and the loop's step goes past it. An unknown
                // tag falls through instead, and its characters are output one by one.
                if (known) { i = close; continue; }
            }
        }
        out.push_back({t[i], colors.back(), sizes.back(), mspaces.back(), colors.size() > 1});
    }
    return out;
}
}  // namespace

// Runs the same parser as Build, so exactly the tags that Build would consume are removed; the
// default settings only fill styles that are then ignored.
std::string TextLayout::StripTags(const std::string& text) {
    TextSettings s;
    auto chars = Parse(DecodeUtf8(text), s, true);
    std::u32string o;
    for (auto& c : chars) o.push_back(c.c);
    return EncodeUtf8(o);
}

// Works in layout units, with glyphs measured at `pixelScale` times their size and divided back.
// It goes in three passes: break into lines, measure each line, then place the glyphs from the top
// line down, with y pointing up from the box's lower edge.
TextLayoutResult TextLayout::Build(const std::string& text, const TextSettings& st, float pixelScale) {
    TextLayoutResult r;
    if (pixelScale <= 0) pixelScale = 1;
    auto chars = Parse(DecodeUtf8(text), st, st.richText);
    for (auto& c : chars) r.plain.push_back(c.c);

    // `ci` indexes `chars`, and `x` counts from the left of the line before alignment.
    struct Placed { size_t ci; float x, w; };
    struct Line { std::vector<Placed> items; float width = 0, height = 0, ascent = 0; };
    std::vector<Line> lines(1);
    auto advanceOf = [&](const StyledChar& c) {
        // Fonts come in whole pixel sizes, so the scaled size is rounded: size 14 at scale 1.5 is
        // measured at 21 pixels, and an advance of 12 pixels counts as 8 units.
        int px = std::max(1, static_cast<int>(std::lround(c.size * pixelScale)));
        if (c.mspace != 0) return c.mspace < 0 ? -c.mspace * c.size : c.mspace;
        return Fonts::Advance(px, c.c) / pixelScale;
    };
    float maxW = st.size.x;
    float x = 0;
    size_t lastBreak = SIZE_MAX;  // index in current line's items after a space
    for (size_t i = 0; i < chars.size(); ++i) {
        const auto& c = chars[i];
        Line& ln = lines.back();
        // A newline makes no glyph, but keeps its place in `plain`, so glyph indexes still match
        // that text.
        if (c.c == '\n') { lines.emplace_back(); x = 0; lastBreak = SIZE_MAX; continue; }
        float a = advanceOf(c);
        // The 0.01 absorbs rounding in the summed advances. A space never causes a break, and the
        // first character of a line stays however narrow the box is, so no line is broken before
        // it holds something.
        if (st.wrap && maxW > 0 && x + a > maxW + 0.01f && !ln.items.empty() && c.c != ' ') {
            Line next;
            if (lastBreak != SIZE_MAX && lastBreak < ln.items.size()) {
                // The unfinished word moves down and is shifted to start at 0. With "ab cd",
                // advances of 10 and a width of 45, d would end at 50: c goes from 30 to 0, and d
                // follows at 10.
                float shift = ln.items[lastBreak].x;
                for (size_t k = lastBreak; k < ln.items.size(); ++k) next.items.push_back({ln.items[k].ci, ln.items[k].x - shift, ln.items[k].w});
                ln.items.resize(lastBreak);
                x -= shift;
            } else {
                // Either the line has no space to break at, so the word itself is split, or the
                // space was its last item and nothing has to move.
                x = 0;
            }
            // drop trailing spaces of the broken line
            while (!ln.items.empty() && chars[ln.items.back().ci].c == ' ') ln.items.pop_back();
            lines.push_back(std::move(next));
            lastBreak = SIZE_MAX;
        }
        // Taken afresh, because the push_back above may have moved the lines in memory and left
        // `ln` dangling.
        Line& cur = lines.back();
        cur.items.push_back({i, x, a});
        x += a;
        if (c.c == ' ') lastBreak = cur.items.size();
    }
    // line metrics
    for (auto& ln : lines) {
        float h = 0, asc = 0;
        for (auto& it : ln.items) {
            int px = std::max(1, static_cast<int>(std::lround(chars[it.ci].size * pixelScale)));
            h = std::max(h, Fonts::LineHeight(px) / pixelScale);
            asc = std::max(asc, Fonts::Ascent(px) / pixelScale);
        }
        // A blank line has no glyphs to measure, so it takes the height of the base font size.
        if (ln.items.empty()) {
            int px = std::max(1, static_cast<int>(std::lround(st.fontSize * pixelScale)));
            h = Fonts::LineHeight(px) / pixelScale;
            asc = Fonts::Ascent(px) / pixelScale;
        }
        // Spacing scales the height but not the ascent, so the extra room falls below the line's
        // text; the last line counts it too.
        ln.height = h * st.lineSpacing;
        ln.ascent = asc;
        ln.width = ln.items.empty() ? 0 : ln.items.back().x + ln.items.back().w;
        r.width = std::max(r.width, ln.width);
        r.height += ln.height;
    }
    // The alignment value counts row by row from the top left, three to a row: 5 gives column 2
    // and row 1, which is right and middle.
    int a = static_cast<int>(st.alignment);
    int col = a % 3, row = a / 3;
    float top;
    if (row == 0) top = st.size.y;
    else if (row == 1) top = (st.size.y + r.height) / 2;
    else top = r.height;
    float y = top;
    for (auto& ln : lines) {
        // One baseline for the line, set by its largest ascent, so characters of different sizes
        // stand on the same level.
        float baseline = y - ln.ascent;
        float x0 = col == 0 ? 0 : col == 1 ? (st.size.x - ln.width) / 2 : st.size.x - ln.width;
        for (auto& it : ln.items) {
            const auto& c = chars[it.ci];
            LaidGlyph g;
            g.code = c.c;
            g.index = static_cast<int>(it.ci);
            g.pixelSize = std::max(1, static_cast<int>(std::lround(c.size * pixelScale)));
            float gh = Fonts::LineHeight(g.pixelSize) / pixelScale;
            float gasc = Fonts::Ascent(g.pixelSize) / pixelScale;
            float rawAdv = Fonts::Advance(g.pixelSize, c.c) / pixelScale;
            // monospaced runs centre each glyph in its cell
            float cx = c.mspace != 0 ? (it.w - rawAdv) / 2 : 0;
            // The position is the lower left corner of the glyph's picture: with a baseline of 50,
            // an ascent of 15 and a height of 20, the top is at 65 and the corner at 45.
            g.position = {x0 + it.x + cx, baseline + gasc - gh};
            g.size = {rawAdv, gh};
            g.color = c.color;
            g.tagged = c.tagged;
            r.glyphs.push_back(g);
        }
        y -= ln.height;
    }
    return r;
}

}  // namespace engine
