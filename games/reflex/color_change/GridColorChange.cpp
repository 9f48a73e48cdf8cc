/*
 * Lays the tiles, repaints them for runners and turns a colour's tile count into points. Start
 * builds the floor and schedules the first pick-up; the pick-ups themselves ask for the next one
 * when taken. A runner's physics step reaches ChangeColor, which swaps one tile's picture and
 * recounts that colour without scoring. A taken point box calls HandleIncreaseScore with the flag
 * set, and the count then goes to ColorChangeManager. No owner is stored per tile: it is read back
 * by comparing the tile's sprite with the pictures in listColor.
 */
#include "games/reflex/color_change/GridColorChange.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "framework/scheduling/Commons.h"
#include "games/reflex/color_change/ColorChangeManager.h"
#include "games/reflex/color_change/rules/ColorChangeRules.h"

namespace MultiplayerGames::ColorChange {

namespace {
// The first column's x and the first row's y; pick-ups sit at (c - 2.25, r - 5.5) under their
// parent, which the scene places over the same cells.
constexpr float kFirstX = -4.25f;
constexpr float kFirstY = 5.5f;
}  // namespace

void Tile::Awake() { _renderer = GetComponent<engine::SpriteRenderer>(); }

void Tile::ChangeColor(const engine::SpritePtr& picture) {
    if (_renderer) _renderer->sprite = picture;
}

void GridColorChange::Awake() { Instances = this; }

void GridColorChange::Start() {
    GenerateGrid();
    GenerateAndSpawnObjects();
}

void GridColorChange::GenerateGrid() {
    if (!_tileTemplate) {
        engine::Log::Error("GridColorChange: no tile template");
        return;
    }
    for (int c = 0; c < _width; ++c)
        for (int r = 0; r < _height; ++r) {
            engine::GameObject* go = engine::Instantiate(_tileTemplate, parentTile.get());
            if (!go) return;
            auto* sr = go->GetComponent<engine::SpriteRenderer>();
            const engine::Vector3 e = sr ? sr->bounds().extents : engine::Vector3{0.5f, 0.5f, 0};
            // Extents are half sizes, so neighbouring tiles meet edge to edge. A tile 0.85 wide
            // puts column 10 at 10 * 0.85 - 4.25 = 4.25, the mirror of column 0.
            go->transform()->SetPosition({2 * e.x * static_cast<float>(c) + kFirstX, kFirstY - 2 * e.y * static_cast<float>(r), 0});
            go->SetName("Tile " + std::to_string(c) + " " + std::to_string(r));
            go->SetTag("Tile");
            Tile* tile = go->GetComponent<Tile>();
            if (!tile) tile = go->AddComponent<Tile>();
            // Unique because r stays below _height: with 14 rows, column 2 row 3 gets 31 and
            // column 3 row 0 gets 42.
            tile->idTile = c * _height + r;
            tile->position = {go->transform()->position().x, go->transform()->position().y};
            _tiles[{c, r}] = tile;
        }
}

Tile* GridColorChange::TileAt(int column, int row) const {
    auto it = _tiles.find({column, row});
    return it == _tiles.end() ? nullptr : it->second.get();
}

void GridColorChange::GenerateAndSpawnObjects() {
    // The callback runs 4 s later, so it tests this reference before it touches the grid.
    engine::Ref<GridColorChange> self(this);
    Orvex::Commons::SetTimeout(this, [self] {
        if (self) self->SpawnObjectsInRange();
    }, kSpawnDelay);
}

void GridColorChange::SpawnObjectsInRange() {
    if (objectTemplate.empty() || _width <= 0 || _height <= 0) {
        engine::Log::Error("GridColorChange: no pick-up to place");
        return;
    }
    const engine::Prefab& which = objectTemplate[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(objectTemplate.size())))];
    const int c = engine::Random::Range(0, _width);
    const int r = engine::Random::Range(0, _height);
    engine::GameObject* go = engine::Instantiate(which, parentSpawner.get());
    // Local y grows with r, while GenerateGrid counts its rows downwards, so this c and r are not
    // a key into _tiles.
    if (go) go->transform()->SetLocalPosition({static_cast<float>(c) - 2.25f, static_cast<float>(r) - 5.5f, 0});
}

void GridColorChange::ChangeColor(int tileId, const std::string& runnerName) {
    const std::optional<int> seat = ColorChangeRules::PaintingSeat(runnerName);
    if (!seat) return;
    const std::string key = kSeatNames[static_cast<size_t>(*seat)].colorKey;
    auto picture = listColor.find(key);
    if (picture == listColor.end()) return;
    for (auto& [cell, tile] : _tiles) {
        if (!tile || tile->idTile != tileId) continue;
        // A tile already in the runner's colour ends the call, which spares a full recount on each
        // physics step spent on it.
        if (tile->_renderer && tile->_renderer->sprite == picture->second) return;
        tile->ChangeColor(picture->second);
        changedTiles.insert({tile->position.x, tile->position.y});
        HandleIncreaseScore(runnerName, false);
        return;
    }
}

void GridColorChange::HandleIncreaseScore(const std::string& runnerName, bool isSpecialScore) {
    const std::optional<int> seat = ColorChangeRules::ScoringSeat(runnerName);
    if (!seat) return;
    // Counting comes before the flag test because it also refreshes scoreShowUi, which the point
    // box reads for its floating text. With the flag set, a seat holding 12 tiles gains 12 points.
    const int count = CountAmountTile(kSeatNames[static_cast<size_t>(*seat)].colorKey);
    if (!isSpecialScore) return;
    if (ColorChangeManager* manager = ColorChangeManager::Instances.get()) manager->AddScore(*seat, count);
}

int GridColorChange::CountAmountTile(const std::string& colorKey) {
    int n = 0;
    // A colour without a picture in listColor counts as 0 tiles.
    auto picture = listColor.find(colorKey);
    if (picture != listColor.end())
        for (const auto& [cell, tile] : _tiles)
            if (tile && tile->_renderer && tile->_renderer->sprite == picture->second) ++n;
    engine::Log::Info("Number of tiles: " + std::to_string(n));
    scoreShowUi = n;
    return n;
}

}  // namespace MultiplayerGames::ColorChange
