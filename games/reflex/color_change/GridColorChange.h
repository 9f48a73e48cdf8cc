#pragma once
// The floor: `_width` x `_height` tiles from (-4.25, 5.5), columns to the right and rows
// downwards, each showing the picture of the colour that painted it last; and the pick-ups, one
// at a time, 4 s after the scene starts and 4 s after each is taken.
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace MultiplayerGames::ColorChange {

class Tile : public engine::Component {
public:
    int idTile = 0;
    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Vector2 position;

    void Awake() override;
    void ChangeColor(const engine::SpritePtr& picture);
};

class GridColorChange : public engine::Component {
public:
    static inline engine::Ref<GridColorChange> Instances;
    static constexpr float kSpawnDelay = 4;

    int _width = 0, _height = 0;
    engine::Prefab _tileTemplate;
    std::map<std::pair<int, int>, engine::Ref<Tile>> _tiles;
    engine::Ref<engine::Transform> parentSpawner, parentTile;
    std::map<std::string, engine::SpritePtr> listColor;
    int scoreShowUi = 0;
    std::vector<engine::Prefab> objectTemplate;
    std::set<std::pair<float, float>> changedTiles;

    void Awake() override;
    void Start() override;

    void GenerateGrid();
    void GenerateAndSpawnObjects();
    void SpawnObjectsInRange();
    void ChangeColor(int tileId, const std::string& runnerName);
    void HandleIncreaseScore(const std::string& runnerName, bool isSpecialScore);
    int CountAmountTile(const std::string& colorKey);

    // The tile at (column, row), or null.
    Tile* TileAt(int column, int row) const;
};

}  // namespace MultiplayerGames::ColorChange
