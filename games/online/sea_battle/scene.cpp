/*
 * Builds the offline and online sea battle scenes from code: boards, trays, fleets, cannons,
 * banners and canvas, with hull and cross pictures painted pixel by pixel. RegisterBattleShip
 * registers a cell template and two scene builders. Each builder calls BuildSeaBattle with its
 * Layout, which creates the world objects and writes them into a manager component's fields; the
 * builder then adds its interface and wires the buttons to that manager. What is settled here is
 * geometry, drawing order, layers, object names and starting visibility. The template must be
 * registered before a scene is built, because BuildSeaBattle fetches it by path.
 */
#include "games/online/sea_battle/scene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "games/online/sea_battle/BulletBattleShip.h"
#include "games/online/sea_battle/CellShipBattle.h"
#include "games/online/sea_battle/GridBattleship.h"
#include "games/online/sea_battle/GridBattleshipOnline.h"
#include "games/online/room/GameOverOnline.h"
#include "services/online/SocketManagerVexa.h"
#include "games/online/sea_battle/SceneValues.h"
#include "games/online/sea_battle/ShipShipBattle.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/UiBuild.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::SeaBattle {

namespace {

namespace SV = SceneValues;
using engine::Color;
using engine::Vector2;
using engine::Vector3;

constexpr int kCellPixels = 48;
// Texture pixels per world unit, chosen so that a hull of n cells measures n cell steps before the
// board's scale is applied.
constexpr float kPixelsPerUnit = kCellPixels / GridBattleship::kCellStep;

// A tall screen shows the design's full width (and more sea above and below) rather than
// cutting the cannons off at the sides.
class ViewWidthKeeper : public engine::Component {
public:
    // The orthographic size is half the visible height, so showing a width W needs W / aspect / 2;
    // at aspect 0.5 that is W itself. Taking the larger value keeps the design height on wide
    // screens. It is recomputed every frame, so a rotated or resized window is followed, and any
    // other code that sets orthographicSize is overwritten.
    void LateUpdate() override {
        auto* cam = GetComponent<engine::Camera>();
        if (!cam) return;
        // The floor keeps the division below finite when the window reports a zero width.
        const float aspect = std::max(0.01f, cam->aspect());
        cam->orthographicSize = std::max(SV::kViewWidthUnits / aspect / 2, SV::kCameraOrthographicSize);
    }
};

// The position is local, so the parent's scale and rotation apply to it: an offset given here for
// something on a board or a tray shrinks or grows with its parent.
engine::GameObject* Child(const std::string& name, engine::Transform* parent, Vector3 local = {}) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(local);
    return go;
}

// A grey hull of `cells` cells, bow to the right, its pivot on the pivot cell of its footprint.
engine::SpritePtr HullPicture(int cells, int pivotIndex, const std::string& name) {
    // For five cells the texture is 240 by 48: the hull's half-width is 17.28 around the middle
    // row at 24, and the bow begins to narrow at 240 - 43.2 = 196.8. The shortest ship, 96 pixels
    // long, starts its bow at 52.8, so bow and stern never meet.
    const int w = cells * kCellPixels, h = kCellPixels;
    auto tex = std::make_shared<engine::Texture2D>(w, h);
    const float half = h * 0.36f, cy = h / 2.0f, bowStart = w - h * 0.9f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            float limit = half;
            // The half-width falls in a straight line from full at bowStart to zero two pixels
            // before the right edge. With five cells it is about half, 8.64, near px 217. The max
            // stops it going negative in the last two columns.
            if (px > bowStart) limit = half * std::max(0.0f, 1 - (px - bowStart) / (w - 2 - bowStart));  // pointed bow
            // Over the first five pixels the half-width climbs from zero to full, which takes the
            // corners off the stern.
            if (px < 5) limit = half * std::max(0.0f, px / 5);                                            // square stern
            const float d = std::fabs(py - cy);
            Color c(0, 0, 0, 0);
            if (d < limit) {
                c = SV::kHullColor;
                // a darker deck line and one turret per cell
                if (d < limit * 0.25f && px > 6 && px < bowStart) c = SV::kDeckColor;
                // The remainder gives the place within the current cell, and taking off half a
                // cell measures it from the cell's centre. The same circle test therefore paints a
                // turret of radius 6.24 pixels in every cell.
                const float cellX = std::fmod(px, static_cast<float>(kCellPixels)) - kCellPixels / 2.0f;
                if (cellX * cellX + (py - cy) * (py - cy) < (h * 0.13f) * (h * 0.13f)) c = SV::kDeckColor;
                // Tested last so that the 1.5 pixel dark rim wins over the deck line and the
                // turrets wherever they touch the hull's edge.
                if (limit - d < 1.5f) c = Color(0.3f, 0.32f, 0.36f, 1);
            }
            tex->SetPixel(x, y, c);
        }
    tex->Apply();
    // The sprite's pivot is a fraction of its width at the centre of the pivot cell: 2.5 / 5 = 0.5
    // for the five-cell ship, 2.5 / 4 = 0.625 for the four-cell one. A ship's position is thus the
    // centre of a cell and turning it leaves that cell in place, as TurnOffset expects with offset
    // zero.
    auto sprite = engine::Sprite::Create(tex, engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)),
                                         {(pivotIndex + 0.5f) / cells, 0.5f}, kPixelsPerUnit);
    sprite->name = name;
    return sprite;
}

// A pixel belongs to the cross when it lies within 5.12 pixels of the nearer diagonal and inside a
// square reaching 26.88 pixels from the centre; the rest is transparent. At 128 pixels per unit
// the whole picture is half a unit wide and the cross itself about 0.42.
engine::SpritePtr CrossPicture(Color color, const std::string& name) {
    const int n = 64;
    auto tex = std::make_shared<engine::Texture2D>(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float px = x + 0.5f - n / 2.0f, py = y + 0.5f - n / 2.0f;
            const float d = std::min(std::fabs(px - py), std::fabs(px + py)) / 1.414f;
            const bool inside = std::fabs(px) < n * 0.42f && std::fabs(py) < n * 0.42f;
            tex->SetPixel(x, y, inside && d < n * 0.08f ? color : Color(0, 0, 0, 0));
        }
    tex->Apply();
    auto sprite = engine::Sprite::Create(tex, engine::Rect(0, 0, n, n), {0.5f, 0.5f}, n / 0.5f);
    sprite->name = name;
    return sprite;
}

// A cannon barrel on a round base, pointing up (or down for red).
engine::GameObject* Cannon(const std::string& name, Vector3 at, bool pointsUp, Color seat) {
    // Only the barrel's offset depends on the direction: the rectangle is the same either way up,
    // pushed 0.22 above or below the base and drawn one order in front of it. The cannon has no
    // parent, so its position is in world units and unaffected by the board scale.
    engine::GameObject* cannon = engine::GameObject::Create(name);
    cannon->transform()->SetPosition(at);
    SceneKit::AddShape(Child("Base", cannon->transform()), engine::ShapeKind::Circle, seat, 0.55f, SV::kCannonOrder,
                       "BattleShip/CannonBase");
    engine::GameObject* barrel = Child("Barrel", cannon->transform(), {0, pointsUp ? 0.22f : -0.22f, 0});
    SceneKit::AddSprite(barrel,
                        SceneKit::WorldShape(engine::ShapeKind::Rectangle, SV::kCannonColor, 0.5f, "BattleShip/Barrel",
                                             Color::clear(), 0.36f),
                        SV::kCannonOrder + 1);
    return cannon;
}

// Runs as the builder of the cell template, so what is set here is the state of a fresh cell. The
// tag and layer are what let searches and physics queries tell cells from ships.
engine::GameObject* BuildCell() {
    engine::GameObject* go = engine::GameObject::Create("cell");
    go->SetTag(GridBattleship::kCellTag);
    go->SetLayer(SV::kCellLayer);
    // The visible square is 0.46 wide inside a 0.5 collider, which leaves a 0.02 rim on each side
    // that still catches touches though it shows no water.
    const float size = 0.46f;
    SceneKit::AddShape(go, engine::ShapeKind::Rectangle, SV::kWaterColor, size, SV::kCellOrder, "BattleShip/Water");
    go->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    engine::GameObject* highlight = Child("Highlight", go->transform());
    SceneKit::AddShape(highlight, engine::ShapeKind::Rectangle, Color(1, 1, 1, 0.5f), size, SV::kMarkOrder,
                       "BattleShip/Highlight");
    highlight->SetActive(false);
    auto* c = go->AddComponent<CellShipBattle>();
    engine::GameObject* mask = Child("Mask", go->transform());
    SceneKit::AddShape(mask, engine::ShapeKind::Rectangle, Color(1, 1, 1, 0.6f), size, SV::kMaskOrder, "BattleShip/Mask");
    // One spec yields both seat masks with only the colour changed between the calls, so blue and
    // orange keep the same shape and size as the mask drawn above.
    engine::ShapeSpec maskSpec;
    maskSpec.kind = engine::ShapeKind::Rectangle;
    maskSpec.unitsHigh = size;
    maskSpec.color = SV::kBlueSeat;
    c->blueSpr = engine::Sprites::Shape(maskSpec, "BattleShip/MaskBlue");
    maskSpec.color = SV::kRedSeat;
    c->orangeSpr = engine::Sprites::Shape(maskSpec, "BattleShip/MaskOrange");
    engine::GameObject* miss = Child("MissShot", go->transform());
    SceneKit::AddShape(miss, engine::ShapeKind::Ring, Color(1, 1, 1, 0.95f), 0.24f, SV::kHitOrder, "BattleShip/Splash");
    engine::GameObject* bg = Child("BgHit", go->transform());
    SceneKit::AddShape(bg, engine::ShapeKind::Rectangle, SV::kBurnColor, size, SV::kMarkOrder, "BattleShip/BgHit");
    engine::GameObject* hit = Child("HitShot", go->transform());
    SceneKit::AddShape(hit, engine::ShapeKind::Star, SV::kHitColor, 0.36f, SV::kHitOrder, "BattleShip/Hit");
    engine::GameObject* aim = Child("AimmingPoint", go->transform());
    auto* cross = aim->AddComponent<engine::SpriteRenderer>();
    cross->sprite = CrossPicture(Color(1, 0.95f, 0.3f, 1), "BattleShip/Aim");
    cross->sortingOrder = SV::kAimOrder;
    aim->SetActive(false);
    // The component gets direct references to its parts, so renaming a child does not break these
    // links, but a part added later needs its own assignment here.
    c->mask = mask;
    c->missShot = miss;
    c->hitShot = hit;
    c->bgHit = bg;
    c->aimmingPoint = aim;
    c->cell = go;
    // Mask, splash, star and burn start hidden, like the highlight and the aim, so an untouched
    // cell shows only water. They overlap on the same spot; the sorting orders decide what covers
    // what once several are on.
    mask->SetActive(false);
    miss->SetActive(false);
    hit->SetActive(false);
    bg->SetActive(false);
    return go;
}

// Where the two grids stand and how large they are drawn.
struct Layout {
    // The fields are filled by position in the two constants below, so their order matters. Scale
    // applies to the boards and to the spacing of ships in the trays; the online flag only changes
    // the name of the fourth ship in BuildFleet.
    float scale;
    Vector3 blueCentre, redCentre;
    bool online;
};
constexpr Layout kOfflineLayout{SV::kBoardScale, SV::kBlueGridCentre, SV::kRedGridCentre, false};
constexpr Layout kOnlineLayout{SV::kOnlineBoardScale, SV::kOnlineBlueGridCentre, SV::kOnlineRedGridCentre, true};

// pivotIndex counts cells from the stern, starting at zero: the four-cell ship with index 2 has
// two cells behind its pivot and one ahead. The drawing, the collider and the tray spacing all
// derive from it, so a change moves them together.
struct ShipKind {
    const char* name;
    int cells;
    int pivotIndex;
};
// Fleet order; the first three-cell ship is the one whose sprite marks panel slot 3.
constexpr ShipKind kFleet[] = {{"Ship1x5", 5, 2}, {"Ship1x4", 4, 2}, {"Ship1x3", 3, 1}, {"Ship1x3", 3, 1}, {"Ship1x2", 2, 1}};

// Ship positions in the tray (world), row by row, each at its pivot cell's centre.
std::vector<Vector3> TrayPositions(Vector3 trayCentre, float scale) {
    // One cell's length in world units once the board scale is applied. The gap between ships is
    // in world units already and does not scale.
    const float pitch = GridBattleship::kCellStep * scale, gap = 0.35f;
    // Entries are indexes into kFleet. Every index from 0 to 4 has to appear once, since the
    // result is in fleet order and an index left out would keep its ship at the world origin.
    const std::vector<std::vector<int>> rows{{0, 1}, {2, 3, 4}};
    std::vector<Vector3> out(5);
    for (size_t r = 0; r < rows.size(); ++r) {
        float width = 0;
        for (int i : rows[r]) width += kFleet[i].cells * pitch;
        width += gap * static_cast<float>(rows[r].size() - 1);
        // From here x is the left edge of the next ship. With a pitch of 0.4 the first row is 9 *
        // 0.4 + 0.35 = 3.95 wide and starts 1.975 left of the centre; the five-cell pivot lands
        // 2.5 * 0.4 = 1.0 further on, at -0.975, and the four-cell ship's edge follows at 0.375.
        float x = trayCentre.x - width / 2;
        const float y = trayCentre.y + (r == 0 ? 0.6f : -0.6f);
        for (int i : rows[r]) {
            out[static_cast<size_t>(i)] = {x + (kFleet[i].pivotIndex + 0.5f) * pitch, y, 0};
            x += kFleet[i].cells * pitch + gap;
        }
    }
    return out;
}

// Creates the five ships of one seat as children of its board, lying in the tray. The returned
// list keeps kFleet's order, so an index means the same ship here, in kFleet and in the tray
// positions.
std::vector<engine::Ref<engine::GameObject>> BuildFleet(engine::Transform* board, bool blue, Vector3 trayCentre,
                                                        const Layout& layout) {
    std::vector<engine::Ref<engine::GameObject>> fleet;
    const std::vector<Vector3> at = TrayPositions(trayCentre, layout.scale);
    const std::string seat = blue ? "Blue" : "Red";
    for (size_t i = 0; i < 5; ++i) {
        const ShipKind& k = kFleet[i];
        // online the fleet exchange matches ships by name, so the second three-cell ship has its own
        const std::string name = layout.online && i == 3 ? "Ship1x3_1" : k.name;
        engine::GameObject* ship = engine::GameObject::Create(name, board);
        ship->SetTag(GridBattleship::kShipTag);
        ship->SetLayer(SV::kShipLayer);
        // the two three-cell ships are told apart by their pictures
        const std::string picture = "Tau" + seat + std::to_string(k.cells) + (i == 3 ? "b" : "");
        auto* sr = ship->AddComponent<engine::SpriteRenderer>();
        // The sprite's name matters beyond display: offline both three-cell ships are called
        // "Ship1x3", and PanelSlot separates them by picture. Index 2 becomes "TauBlue3" or
        // "TauRed3" and marks slot 3; index 3 gets a trailing b and marks slot 4.
        sr->sprite = HullPicture(k.cells, k.pivotIndex, picture);
        sr->sortingOrder = SV::kShipOrder;
        const float length = k.cells * GridBattleship::kCellStep;
        auto* box = ship->AddComponent<engine::BoxCollider2D>();
        // The box covers the full length but only 0.8 of a cell across, so ships lying side by
        // side in neighbouring rows do not touch.
        box->SetSize({length, GridBattleship::kCellStep * 0.8f});
        // Moves the box from the pivot cell to the middle of the hull. For four cells that is 2 -
        // 2 - 0.5 = -0.5, half a cell towards the stern; for five it is 2.5 - 2 - 0.5 = 0. The
        // scorch below needs the same shift.
        box->SetOffset({(k.cells / 2.0f - k.pivotIndex - 0.5f) * GridBattleship::kCellStep, 0});
        ship->AddComponent<ShipShipBattle>();
        // shown when sunk: scorch over the hull and a cross of the seat's colour
        engine::GameObject* scorch = Child("Scorch", ship->transform(), {(k.cells / 2.0f - k.pivotIndex - 0.5f) * GridBattleship::kCellStep, 0, 0});
        // The last ratio is width over height. At half a step high, cells / 0.5 makes the scorch
        // exactly as long as the hull, and the cell count in its name keeps the lengths apart.
        SceneKit::AddSprite(scorch,
                            SceneKit::WorldShape(engine::ShapeKind::RoundedRectangle, SV::kScorchColor,
                                                 GridBattleship::kCellStep * 0.5f, "BattleShip/Scorch" + std::to_string(k.cells),
                                                 Color::clear(), static_cast<float>(k.cells) / 0.5f),
                            SV::kWreckOrder);
        scorch->SetActive(false);
        engine::GameObject* flame = Child("Flame", ship->transform());
        SceneKit::AddShape(flame, engine::ShapeKind::Star, SV::kHitColor, 0.34f, SV::kWreckOrder + 1, "BattleShip/Flame");
        flame->SetActive(false);
        // World position, set after parenting: the tray coordinates are world units, and a local
        // position would be moved and scaled by the board.
        ship->transform()->SetPosition(at[i]);
        fleet.emplace_back(ship);
    }
    return fleet;
}

// The remaining-ships panel: slots 0 "Ship1x4", 1 "Ship1x5", 2 "Ship1x2", 3 and 4 the three-cell ships.
engine::GameObject* RemainingPanel(const std::string& name, Vector3 at, engine::Transform* parent) {
    engine::GameObject* panel = engine::GameObject::Create(name, parent);
    panel->transform()->SetPosition(at);
    // Slot order follows PanelSlot, not the fleet: the four-cell ship comes first and the
    // five-cell one second. Changing one without the other would cross out the wrong ship.
    const int cells[] = {4, 5, 2, 3, 3};
    const float unit = 0.14f, gap = 0.14f;
    // Starting at minus one gap cancels the gap added after the last slot. The 17 cells take 2.38
    // and the four gaps 0.56, so the row is 2.94 wide and begins at -1.47, with the first slot
    // centred at -1.19.
    float width = -gap;
    for (int c : cells) width += c * unit + gap;
    float x = -width / 2;
    for (int i = 0; i < 5; ++i) {
        const float w = cells[i] * unit;
        engine::GameObject* slot = Child("Slot" + std::to_string(i), panel->transform(), {x + w / 2, 0, 0});
        SceneKit::AddSprite(slot,
                            SceneKit::WorldShape(engine::ShapeKind::Capsule, SV::kHullColor, 0.22f,
                                                 "BattleShip/Slot" + std::to_string(cells[i]), Color::clear(), w / 0.22f),
                            SV::kCannonOrder);
        engine::GameObject* mark = Child("Sunk", slot->transform());
        auto* sr = mark->AddComponent<engine::SpriteRenderer>();
        sr->sprite = CrossPicture(SV::kHitColor, "BattleShip/SunkMark");
        sr->sortingOrder = SV::kCannonOrder + 1;
        mark->SetActive(false);
        x += w + gap;
    }
    return panel;
}

// Both seats' banners stand at kBanner, so they cover each other if shown together. Besides the
// inactive root, the plate starts with zero alpha: activating the root alone shows the skin emblem
// but not the plate.
engine::GameObject* AttackBanner(const std::string& name, const std::string& label, Color seat, const std::string& skinName) {
    engine::GameObject* banner = engine::GameObject::Create(name);
    banner->transform()->SetPosition(SV::kBanner);
    engine::ShapeSpec plate;
    plate.kind = engine::ShapeKind::RoundedRectangle;
    plate.color = Color(0.07f, 0.12f, 0.2f, 1);
    plate.outline = seat;
    plate.label = label;
    plate.aspect = 4.2f;
    plate.unitsHigh = 0.62f;
    plate.pixels = 96;
    auto* sr = Child("Banner", banner->transform())->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::Sprites::Shape(plate, "BattleShip/" + name);
    sr->sortingOrder = SV::kCannonOrder;
    sr->color.a = 0;
    // drawn one unit high and scaled down, so a shop skin (a one-unit picture) fits the plate alike
    engine::GameObject* skin = Child("Skin", banner->transform(), {-1.55f, 0, 0});
    skin->transform()->SetLocalScale({SV::kSkinEmblemUnits, SV::kSkinEmblemUnits, 1});
    SceneKit::AddShape(skin, engine::ShapeKind::Circle, seat, 1, SV::kCannonOrder + 1, skinName);
    banner->SetActive(false);
    return banner;
}

// px is an offset from the middle of the canvas in reference pixels; world places go through Px
// first.
engine::GameObject* Label(engine::Transform* canvas, const std::string& name, Vector2 px, const std::string& text, Color fill) {
    engine::RectTransform* rt = UiBuild::Child(name, canvas, {0.5f, 0.5f}, {300, 84}, px);
    UiBuild::AddImage(rt, UiBuild::Plate(fill, {300, 84}, text));
    return rt->gameObject();
}

// The callback is moved into the button and kept for later clicks, so it must capture by value
// whatever it needs from the function that builds the scene.
engine::GameObject* Button(engine::Transform* parent, const std::string& name, Vector2 px, const std::string& text, Color fill,
                           std::function<void()> onClick) {
    engine::RectTransform* rt = UiBuild::Child(name, parent, {0.5f, 0.5f}, {320, 104}, px);
    UiBuild::AddImage(rt, UiBuild::Plate(fill, {320, 104}, text));
    UiBuild::AddButton(rt, std::move(onClick));
    return rt->gameObject();
}

// A full-screen intro for one seat: who places now, and the button that starts it.
engine::GameObject* Intro(engine::Transform* canvas, const std::string& name, const std::string& title,
                          const std::vector<std::string>& lines, Color seat, std::function<void()> onClick) {
    // The nearly opaque sheet fills the canvas and takes raycasts, so while the intro is up,
    // touches do not reach the interface beneath it. Text lines sit 190, 254 and 318 below the
    // card's top; the READY button is centred 530 below it, so a much longer list would run into
    // the button.
    engine::RectTransform* panel = UiBuild::Stretch(name, canvas);
    UiBuild::AddImage(panel, nullptr, Color(0.02f, 0.05f, 0.1f, 0.92f))->raycastTarget = true;
    engine::RectTransform* card = UiBuild::Child("Card", panel, {0.5f, 0.5f}, {900, 620});
    UiBuild::AddImage(card, UiBuild::Plate(Color(0.08f, 0.15f, 0.26f, 1), {900, 620}, "", seat));
    UiBuild::AddText(UiBuild::Child("Title", card, {0.5f, 1}, {840, 110}, {0, -90}), title, 64, seat);
    for (size_t i = 0; i < lines.size(); ++i)
        UiBuild::AddText(UiBuild::Child("Line" + std::to_string(i), card, {0.5f, 1}, {860, 70}, {0, -190 - 64.0f * static_cast<float>(i)}),
                         lines[i], 38, Color(0.92f, 0.95f, 1, 1));
    Button(card, "BtnReady", {0, -220}, "READY", seat, std::move(onClick));
    panel->gameObject()->SetActive(false);
    return panel->gameObject();
}

// Turns a world place into an offset from the canvas centre, which fits a camera looking at the
// world origin. At 16 units high a unit is 120 pixels, so (2.45, -1.05) becomes (294, -126). The
// result is worked out once and does not follow later camera moves.
Vector2 Px(Vector3 world) {
    // the playing canvas is 1920 reference pixels high over the camera's 16 units
    const float perUnit = 1920.0f / (2 * SV::kCameraOrthographicSize);
    return {world.x * perUnit, world.y * perUnit};
}

// Creates what both modes share and returns the manager with its world references filled. Manager
// may be any component with these field names, so a field renamed in one manager must be renamed
// in the other. Labels, buttons and overlays are still unset on return and are the caller's job.
template <class Manager>
Manager* BuildSeaBattle(const Layout& layout) {
    engine::LayerMask::SetLayerName(SV::kShipLayer, "Ship");
    engine::LayerMask::SetLayerName(SV::kCellLayer, "Cell");

    // Reference-width fitting is switched off because ViewWidthKeeper, added next, sets the
    // orthographic size itself.
    engine::Camera* cam = SceneKit::MainCamera2D({.background = SV::kBackground,
                                                  .orthographicSize = SV::kCameraOrthographicSize,
                                                  .fitReferenceWidth = false});
    cam->gameObject()->AddComponent<ViewWidthKeeper>();

    const float s = layout.scale;
    // each board is placed so that its cell holder's grid centres on the screen position of that grid
    auto board = [s](const std::string& name, Vector3 gridCentre, Vector3 holder) {
        engine::GameObject* go = engine::GameObject::Create(name);
        // The grid is 9 by 7 cells, so its middle is cell (4, 3), four and three steps from the
        // holder point. A board scaled by s draws a local point p at position + p * s, hence the
        // subtraction below: with a middle of (2, 1.5) and s = 1.2 the board is placed (2.4, 1.8)
        // before the wanted centre.
        const Vector3 gridMiddle = holder + Vector3{GridBattleship::kCellStep * 4, GridBattleship::kCellStep * 3, 0};
        go->transform()->SetPosition(gridCentre - gridMiddle * s);
        go->transform()->SetLocalScale({s, s, 1});
        return go;
    };
    engine::GameObject* blueBoard = board("BlueBoard", layout.blueCentre, GridBattleship::kBlueHolder);
    engine::GameObject* redBoard = board("RedBoard", layout.redCentre, GridBattleship::kRedHolder);
    auto background = [](engine::Transform* b, Vector3 holder) {
        // The offset and the 4.7 by 3.7 plate are plain numbers in board units; they do not follow
        // kCellStep, so a new step or grid size has to be carried over here by hand.
        engine::GameObject* bg = Child("Background", b, holder + Vector3{2, 1.5f, 0});
        SceneKit::AddSprite(bg,
                            SceneKit::WorldShape(engine::ShapeKind::RoundedRectangle, SV::kBoardColor, 3.7f, "BattleShip/Board",
                                                 Color::clear(), 4.7f / 3.7f),
                            SV::kBoardOrder);
        bg->SetActive(false);
        return bg;
    };
    engine::GameObject* bgBlue = background(blueBoard->transform(), GridBattleship::kBlueHolder);
    engine::GameObject* bgRed = background(redBoard->transform(), GridBattleship::kRedHolder);
    engine::GameObject* holderBlue = Child("ListCell", blueBoard->transform());
    engine::GameObject* holderRed = Child("ListCellRed", redBoard->transform());

    // trays over the other half: blue's above (it slides up out of the way), red's below
    auto tray = [](const std::string& name, Vector3 at, bool flipped) {
        // The holder carries position, turn and scale, which leaves the tray at local zero, free
        // to slide in its own axes. Turned by 180 degrees, the same local movement goes the
        // opposite way on screen.
        engine::GameObject* holder = engine::GameObject::Create(name + "Holder");
        holder->transform()->SetPosition(at);
        if (flipped) holder->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 180));
        holder->transform()->SetLocalScale({SV::kTrayScale, SV::kTrayScale, 1});
        engine::GameObject* t = Child(name, holder->transform());
        // Dividing the height by the tray scale cancels the holder's scaling, so the tray appears
        // kTrayHeight high and, through the ratio, kTrayWidth wide.
        SceneKit::AddSprite(t,
                            SceneKit::WorldShape(engine::ShapeKind::RoundedRectangle, SV::kTrayColor,
                                                 SV::kTrayHeight / SV::kTrayScale, "BattleShip/Tray", Color::clear(),
                                                 SV::kTrayWidth / SV::kTrayHeight),
                            SV::kTrayOrder);
        return t;
    };
    // Each seat's tray lies over the other seat's grid, blue's lowered by kTopTrayDrop. The same
    // points go to BuildFleet below; ships are not children of the trays, so moving a tray centre
    // for one call only would leave the ships beside their tray.
    const Vector3 topTray = layout.redCentre - Vector3{0, SV::kTopTrayDrop, 0};
    engine::GameObject* trayBlue = tray("BgListShipBlue", topTray, true);
    engine::GameObject* trayRed = tray("BgListShipRed", layout.blueCentre, false);

    engine::GameObject* managerGo = engine::GameObject::Create("GridBattleship");
    // The fields below are filled only after the component exists, so its constructor cannot rely
    // on any of them.
    auto* m = managerGo->AddComponent<Manager>();
    m->gridCellPrefab = engine::Templates::Get(SV::kCellTemplatePath);
    m->listCell = holderBlue->transform();
    m->listCellRed = holderRed->transform();
    m->bgListCell = bgBlue;
    m->bgListCellRed = bgRed;
    m->bgListShipBlue = trayBlue->transform();
    m->bgListShipRed = trayRed->transform();
    m->listShip = BuildFleet(blueBoard->transform(), true, topTray, layout);
    m->listShipRed = BuildFleet(redBoard->transform(), false, layout.blueCentre, layout);
    m->camera = cam;
    // Physics masks hold one bit per layer, so the layer number is shifted rather than used
    // directly: layer 8 would give 256. Ships can be picked up and cells hit without the two being
    // confused.
    m->draggable = 1 << SV::kShipLayer;
    m->cell = 1 << SV::kCellLayer;
    m->drop = engine::CreateAudioSource("Drop", managerGo->transform(), SV::kDropSound);
    m->cannonShot = engine::CreateAudioSource("CannonShot", managerGo->transform(), SV::kCannonSound);
    m->explore = engine::CreateAudioSource("Explore", managerGo->transform(), SV::kExploreSound);
    m->hitWater = engine::CreateAudioSource("HitWater", managerGo->transform(), SV::kWaterSound);

    // Makes a hidden shell at the cannon's muzzle. Its resting place is stored in the cannon's
    // local space, 0.45 above or below. The shot sound is copied from the manager, so this must
    // run after cannonShot is assigned.
    auto shell = [m](engine::GameObject* cannon, bool blue) {
        engine::GameObject* go = Child("Bullet", cannon->transform(), {0, blue ? 0.45f : -0.45f, 0});
        auto* sr = SceneKit::AddShape(go, engine::ShapeKind::Circle, Color(0.1f, 0.1f, 0.12f, 1), 0.16f, SV::kShellOrder,
                                      "BattleShip/Shell");
        sr->color.a = 0;
        auto* b = go->AddComponent<BulletBattleShip>();
        b->defaultPos = go->transform()->localPosition();
        b->isBlue = blue;
        b->cannonShot = m->cannonShot;
        go->SetActive(false);
        return b;
    };
    m->bulletBlue = shell(Cannon("CannonBlue", SV::kCannonBlue, true, SV::kBlueSeat), true);
    m->bulletRed = shell(Cannon("CannonRed", SV::kCannonRed, false, SV::kRedSeat), false);

    // Parent of both remaining-ships panels, so one switch shows or hides the pair. The banners
    // are separate objects and are not affected by it.
    engine::GameObject* attack = engine::GameObject::Create("AttackPhase");
    m->attackPhase = attack;
    m->remainingBlueShip = RemainingPanel("RemainingBlueShip", SV::kPanelBlue, attack->transform());
    m->remainingRedShip = RemainingPanel("RemainingRedShip", SV::kPanelRed, attack->transform());
    m->blueAttackTurn = AttackBanner("BlueAttackTurn", "BLUE FIRES", SV::kBlueSeat, "BattleShip/SkinBlue");
    m->redAttackTurn = AttackBanner("RedAttackTurn", "RED FIRES", SV::kRedSeat, "BattleShip/SkinRed");

    // interface: seat labels, placement panels with their buttons, the hand-over overlay, intros
    return m;
}

void BuildBattleShipScene(engine::Scene&) {
    GridBattleship* m = BuildSeaBattle<GridBattleship>(kOfflineLayout);
    // the labels stand at world places and the view keeps its width: so does the interface, and
    // the pause button stays in the corner the trays are laid out around
    engine::GameObject* canvasGo = SceneKit::GameCanvas({.nextGameY = 820});
    engine::Transform* canvas = canvasGo->transform();
    m->blueTurn = Label(canvas, "BlueTurn", Px({2.45f, -1.05f, 0}), "BLUE", SV::kBlueSeat);
    m->redTurn = Label(canvas, "RedTurn", Px({-2.45f, 0.85f, 0}), "RED", SV::kRedSeat);
    // Captured by value in the button callbacks and tested before each call, so a click with an
    // empty reference does nothing.
    engine::Ref<GridBattleship> lm(m);
    // Captures locals by reference, which is fine only because it is called right below; the click
    // handlers inside outlive this function and copy lm and blue instead. The two button fields
    // come in as references, so the assignments write straight into the manager.
    auto panel = [&](const std::string& name, Color seat, engine::Ref<engine::GameObject>& save, engine::Ref<engine::GameObject>& random,
                     bool blue) {
        engine::RectTransform* p = UiBuild::Child(name, canvas, {0.5f, 0.5f}, {1000, 120}, Px(SV::kBanner));
        random = Button(p, blue ? "BtnRandomBlue" : "BtnRandomRed", {-190, 0}, "RANDOM", Color(0.2f, 0.3f, 0.45f, 1), [lm, blue] {
            if (!lm) return;
            if (blue)
                lm->OnClickRandomBlue();
            else
                lm->OnClickRandomRed();
        });
        save = Button(p, blue ? "BtnSaveBlue" : "BtnSaveRed", {190, 0}, "SAVE", seat, [lm] { if (lm) lm->OnClickSave(); });
    };
    // Both panels occupy the same spot, and the manager receives their buttons, not the panels.
    panel("PanelBlue", SV::kBlueSeat, m->btnSaveBlue, m->btnRandomBlue, true);
    panel("PanelRed", SV::kRedSeat, m->btnSaveRed, m->btnRandomRed, false);

    engine::RectTransform* tran = UiBuild::Stretch("LayerTran", canvas);
    UiBuild::AddImage(tran, nullptr, Color(0.03f, 0.07f, 0.14f, 1))->raycastTarget = true;
    // Starts inactive as well as fully transparent, so showing the overlay takes both activating
    // it and raising the alpha. Once active its image takes raycasts even while still invisible.
    tran->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0;
    tran->gameObject()->SetActive(false);
    m->layerTran = tran->gameObject();
    m->introBlue = Intro(canvas, "IntroBlue", "BLUE PLACES FIRST",
                         {"Drag your ships onto the lower grid.", "Tap a placed ship to turn it.", "Red, look away until blue saves."},
                         SV::kBlueSeat, [lm] { if (lm) lm->OnClickIntroBlue(); });
    m->introRed = Intro(canvas, "IntroRed", "RED'S TURN TO PLACE",
                        {"Pass the device to red.", "Red places on the upper grid.", "Blue, look away until red saves."},
                        SV::kRedSeat, [lm] { if (lm) lm->OnClickIntroRed(); });
}

// The local player is always the blue seat, so this scene has buttons for blue alone. The red
// buttons, both intros and layerTran are not assigned here; online code that wants one of them has
// to create it first.
void BuildBattleShipOnlineScene(engine::Scene&) {
    GridBattleshipOnline* m = BuildSeaBattle<GridBattleshipOnline>(kOnlineLayout);
    engine::GameObject::Create("IsOnlineMode")->AddComponent<IsOnlineMode>()->isOnlineMode = true;
    engine::GameObject* canvasGo = WidgetScene::CreatePlayingCanvas();
    engine::Transform* canvas = canvasGo->transform();
    // the hub's pause dialog pauses the game and its next-game panel leaves it: neither fits a match
    if (engine::Transform* shell = canvas->Find("ShellLayer")) shell->gameObject()->SetActive(false);
    OnlineWidgets::BuildPlayerOnlineName(canvas);
    m->blueTurn = Label(canvas, "BlueTurn", Px({2.45f, -1.2f, 0}), "YOU", SV::kBlueSeat);
    m->redTurn = Label(canvas, "RedTurn", Px({-2.45f, 1.0f, 0}), "OPPONENT", SV::kRedSeat);
    engine::Ref<GridBattleshipOnline> lm(m);
    engine::RectTransform* p = UiBuild::Child("PanelBlue", canvas, {0.5f, 0.5f}, {700, 120}, Px(SV::kBanner));
    m->btnRandomBlue = Button(p, "BtnRandomBlue", {-200, 0}, "RANDOM", Color(0.2f, 0.3f, 0.45f, 1), [lm] { if (lm) lm->OnClickRandomBlue(); });
    m->btnSaveBlue = Button(p, "BtnSaveBlue", {130, 0}, "SAVE", SV::kBlueSeat, [lm] { if (lm) lm->OnClickSave(); });

    engine::RectTransform* chip = UiBuild::Child("Countdown", canvas, {0.5f, 0.5f}, SV::kCountdownSize, Px(SV::kCountdownAt));
    UiBuild::AddImage(chip, UiBuild::Plate(Color(0.07f, 0.12f, 0.2f, 1), SV::kCountdownSize, "", Color::clear()));
    m->countdown = UiBuild::AddText(UiBuild::Stretch("Text", chip), "20", SV::kCountdownFont, Color::white());
    // Anchored to the top edge, 40 pixels down, unlike the centred labels, so it stays at the top
    // on screens of any height. The text is empty until a room code is written into it.
    engine::RectTransform* code = UiBuild::Child("RoomID", canvas, {0.5f, 1}, {700, 50}, {0, -40});
    m->roomID = UiBuild::AddText(code, "", 26, Color(0.85f, 0.9f, 1, 0.8f));

    // A dimming sheet that also takes raycasts, so the interface under it cannot be pressed while
    // it is shown. The manager gets the sheet to switch it and the text separately to change its
    // wording.
    engine::RectTransform* wait = UiBuild::Stretch("WaitRedPlayer", canvas);
    UiBuild::AddImage(wait, nullptr, Color(0.02f, 0.05f, 0.1f, 0.75f))->raycastTarget = true;
    engine::RectTransform* card = UiBuild::Child("Card", wait, {0.5f, 0.5f}, {860, 260});
    UiBuild::AddImage(card, UiBuild::Plate(Color(0.08f, 0.15f, 0.26f, 1), {860, 260}, "", SV::kBlueSeat));
    m->waitingPopup = UiBuild::AddText(UiBuild::Child("Text", card, {0.5f, 0.5f}, {800, 90}), SV::kWaitingText, 48, Color::white());
    wait->gameObject()->SetActive(false);
    m->waitRedPlayer = wait->gameObject();

    OnlineWidgets::BuildPauseOnline(canvas);
    m->gameOverOnline = OnlineWidgets::BuildGameOverOnline(canvas);
    // Set through the returned pointer at once, so BuildGameOverOnline has to return a real
    // object.
    m->gameOverOnline->whiteWinnerBadge = true;
}

}  // namespace

// Only records the builders under their names; no object is created until a scene or the cell
// template is asked for. The cell path must be the one BuildSeaBattle passes to Templates::Get.
void RegisterBattleShip() {
    engine::Templates::Register(SV::kCellTemplatePath, BuildCell);
    engine::SceneRegistry::Register(SV::kSceneName, BuildBattleShipScene);
    engine::SceneRegistry::Register(SV::kOnlineSceneName, BuildBattleShipOnlineScene);
}

}  // namespace MultiplayerGames::SeaBattle
