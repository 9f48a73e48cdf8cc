#include "engine/ui/KeyHelp.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "engine/core/GameHold.h"
#include "engine/core/Screen.h"
#include "engine/input/SeatKeys.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
void DrawRect(Rect r, Color c, Texture2D* tex = nullptr) {
    const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
    Graphics::DrawQuad(tex, corners, Rect(0, 0, 1, 1), c);
}

float Width(const std::string& s, int px) {
    float w = 0;
    for (unsigned char c : s) w += Fonts::Advance(px, c);
    return w;
}

// The seats' markers: a ring of four bars round a dot in the seat's colour, edged dark so that
// it reads on any board.
void DrawCursors() {
    // a held game's dialog is above the board; the markers belong to the board
    if (GameHold::held()) return;
    static const Color kSeatColors[SeatKeys::kSeats] = {
        {0.2f, 0.5f, 1, 1}, {1, 0.3f, 0.3f, 1}, {1, 0.85f, 0.2f, 1}, {0.3f, 0.85f, 0.4f, 1}};
    const float r = static_cast<float>(std::max(12, std::min(Screen::width, Screen::height) / 24));
    const float t = std::max(3.f, r / 4);
    for (int seat = 0; seat < SeatKeys::kSeats; ++seat) {
        const std::optional<Vector2> c = SeatKeys::CursorOf(seat);
        if (!c) continue;
        for (float grow : {2.f, 0.f}) {
            const Color col = grow > 0 ? Color(0.05f, 0.05f, 0.1f, 0.9f) : kSeatColors[seat];
            const float o = r + grow, w = t + 2 * grow;
            DrawRect(Rect(c->x - o, c->y + r - t - grow, 2 * o, w), col);
            DrawRect(Rect(c->x - o, c->y - r - grow, 2 * o, w), col);
            DrawRect(Rect(c->x - r - grow, c->y - o, w, 2 * o), col);
            DrawRect(Rect(c->x + r - t - grow, c->y - o, w, 2 * o), col);
            DrawRect(Rect(c->x - t / 2 - grow, c->y - t / 2 - grow, w, w), col);
        }
    }
}

void Draw() {
    DrawCursors();
    if (!SeatKeys::helpShown) return;
    int px = 0;
    const std::vector<std::string> lines = KeyHelp::Lines(Screen::width, Screen::height, &px);
    static std::map<std::pair<std::string, int>, TexturePtr> cache;  // a line's picture, made once
    if (cache.size() > 64) cache.clear();
    std::vector<Texture2D*> pics;
    float w = 0;
    for (const std::string& l : lines) {
        TexturePtr& t = cache[{l, px}];
        if (!t) t = Fonts::RenderLine(l, px, Color::white());
        pics.push_back(t.get());
        if (t) w = std::max(w, static_cast<float>(t->width()));
    }
    float lineH = static_cast<float>(px) * 1.4f, pad = static_cast<float>(px);
    float h = lineH * static_cast<float>(lines.size()) + pad * 2;
    float top = static_cast<float>(Screen::height) - pad;
    DrawRect(Rect(pad, top - h, w + pad * 2, h), Color(0, 0, 0, 0.78f));
    for (size_t i = 0; i < pics.size(); ++i) {
        if (!pics[i]) continue;
        float y = top - pad - lineH * static_cast<float>(i + 1);
        DrawRect(Rect(pad * 2, y, static_cast<float>(pics[i]->width()), static_cast<float>(pics[i]->height())), Color::white(), pics[i]);
    }
}
}  // namespace

std::vector<std::string> KeyHelp::Lines(int width, int height, int* pixelSize) {
    const std::vector<std::string> help = SeatKeys::HelpLines();
    // text sized to the screen, as the phone's own help would be, and smaller while the panel
    // would not fit on it
    for (int px = std::max(14, std::min(width, height) / 28);; --px) {
        const float room = static_cast<float>(width) - 4.f * static_cast<float>(px);  // the panel's margins and padding
        std::vector<std::string> out;
        for (const std::string& line : help) {
            // broken between words; the rest of a seat's line indented under it
            std::string cur;
            size_t at = 0;
            while (at <= line.size()) {
                size_t end = line.find(' ', at);
                if (end == std::string::npos) end = line.size();
                const std::string word = line.substr(at, end - at);
                const std::string tried = cur.empty() ? word : cur + " " + word;
                if (!cur.empty() && Width(tried, px) > room) {
                    out.push_back(cur);
                    cur = "    " + word;
                } else {
                    cur = tried;
                }
                at = end + 1;
            }
            out.push_back(cur);
        }
        float widest = 0;
        for (const std::string& l : out) widest = std::max(widest, Width(l, px));
        const float tall = static_cast<float>(px) * (1.4f * static_cast<float>(out.size()) + 3);
        if (px <= 8 || (widest <= room && tall <= static_cast<float>(height))) {
            if (pixelSize) *pixelSize = px;
            return out;
        }
    }
}

void KeyHelp::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    RenderPipeline::AddPass([](Camera* cam) {
        if (!cam) Draw();  // once, above every camera and canvas
    });
}

}  // namespace engine
