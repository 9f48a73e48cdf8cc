#pragma once
// The visible checkers board: its tile and pawn generators (the same steps as the shadow
// board's, plus pictures and the 0.03 s turn that stands the board up), the visible pawn with
// its crown and selection marker, the frame round the squares and the orbiting camera.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "games/board/checkers/rules/Board.h"

namespace MultiplayerGames::Checkers {

// Columns and tiles turn this long after they are made.
inline constexpr float kTurnDelay = 0.03f;

class TilesGenerator : public engine::Component, public ITilesGenerator {
public:
    int boardSize = 8;
    engine::Prefab Tile;
    engine::SpritePtr RedMaterial;   // column + row even: the playing squares
    engine::SpritePtr BlueMaterial;  // column + row odd

    int BoardSize() const override { return boardSize; }
    void Awake() override;
    void Start() override;

private:
    void CreateTileColumn(int column);
    void CreateTile(int column, int row);
};

class PawnsGenerator : public engine::Component {
public:
    int PawnRows = 3;
    engine::Prefab Pawn;
    engine::SpritePtr WhiteMaterial;
    engine::SpritePtr BlackMaterial;

    void Awake() override;
    void Start() override;

private:
    void GeneratePawn(engine::GameObject* tile, PawnColor color);
};

class PawnProperties : public engine::Component, public IPawnProperties {
public:
    engine::Prefab Crown;
    engine::Prefab PawnSelection;
    // The picture whose crown is turned 180 degrees, to face the top player.
    engine::SpritePtr blue;
    PawnColor pawnColor = PawnColor::White;
    bool IsKing = false;
    engine::Ref<engine::GameObject> activePawnSelection;
    engine::Ref<engine::GameObject> crown;

    engine::GameObject* pawnObject() const override { return gameObject(); }
    PawnColor GetPawnColor() const override { return pawnColor; }
    void SetPawnColor(PawnColor c) override { pawnColor = c; }
    bool GetIsKing() const override { return IsKing; }
    void SetIsKing(bool king) override { IsKing = king; }
    TileIndex GetTileIndex() const override;
    void PromoteToKing() override;
    void AddPawnSelection() override;
    void RemovePawnSelection() override;
};

// The frame: a corner and n pieces on each side, laid out with the tiles and turned with them.
class BorderGenerator : public engine::Component {
public:
    engine::Prefab Border;
    engine::Prefab Corner;
    void Start() override;
};

// Puts its object, the camera's pivot, at the centre of the board's tiles.
class CameraPivotSetter : public engine::Component {
public:
    engine::Ref<engine::GameObject> Board;
    void Start() override;
};

// On the camera, a child of the pivot: right-drag orbits, the wheel zooms.
class CameraMover : public engine::Component {
public:
    engine::Ref<engine::GameObject> Board;
    float MouseSensitivity = 3;
    float ScrollSensitivity = 2;
    float MinViewingAngle = 130;
    float MaxViewingAngle = 230;
    float RotationSmoothing = 10;
    float ScrollSmoothing = 8;
    float InitialRotation = 180;

    float pitch = 0, yaw = 0, distance = 0, minDistance = 0, maxDistance = 0;

    void Start() override;
    void LateUpdate() override;
};

}  // namespace MultiplayerGames::Checkers
