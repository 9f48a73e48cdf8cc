#pragma once
// The checkers board as scene objects: the board root holds one column object per column, each
// column one tile object per row, and a tile at most one pawn. The hierarchy is the board state:
// a pawn's place is the sibling places of its tile and column, a tile is occupied while it holds
// an active pawn. The rules reach pawns only through IPawnProperties and the size only through
// ITilesGenerator, so they run the same on the visible board and on the computer's shadow board.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace MultiplayerGames::Checkers {

enum class PawnColor { White = 0, Black = 1 };

inline PawnColor Opposite(PawnColor c) { return c == PawnColor::White ? PawnColor::Black : PawnColor::White; }
// "WHITE" or "BLACK".
std::string UpperName(PawnColor c);

struct TileIndex {
    int Column = 0;
    int Row = 0;
    TileIndex operator+(const TileIndex& o) const { return {Column + o.Column, Row + o.Row}; }
    TileIndex operator-(const TileIndex& o) const { return {Column - o.Column, Row - o.Row}; }
    friend bool operator==(const TileIndex&, const TileIndex&) = default;
};

struct TileIndexHash {
    size_t operator()(const TileIndex& t) const { return static_cast<size_t>((t.Column * 397) ^ t.Row); }
};

class IPawnProperties {
public:
    virtual ~IPawnProperties() = default;
    virtual engine::GameObject* pawnObject() const = 0;
    virtual PawnColor GetPawnColor() const = 0;
    virtual void SetPawnColor(PawnColor c) = 0;
    virtual bool GetIsKing() const = 0;
    virtual void SetIsKing(bool king) = 0;
    // The index of the nearest ancestor tile; (-1, -1) when the pawn lies on no tile.
    virtual TileIndex GetTileIndex() const = 0;
    virtual void PromoteToKing() = 0;
    virtual void AddPawnSelection() = 0;
    virtual void RemovePawnSelection() = 0;
};

// The pawn interface of an object, or null.
IPawnProperties* PawnOf(const engine::GameObject* pawn);
class TileProperties;
// The tile component of an object, or null.
TileProperties* TileOf(const engine::GameObject* tile);

class ITilesGenerator {
public:
    virtual ~ITilesGenerator() = default;
    virtual int BoardSize() const = 0;
};

class TileProperties : public engine::Component {
public:
    // Column: the parent's place among its siblings; Row: the tile's place among its siblings.
    TileIndex GetTileIndex() const;
    // An active descendant of the tile carries a pawn.
    bool IsOccupied() const;
    // That pawn's object, or null.
    engine::GameObject* GetPawn() const;

private:
    // The search asks thousands of times per move; tiles never change places once built.
    mutable const engine::Transform* indexParent_ = nullptr;
    mutable TileIndex index_{-1, -1};
};

class TileGetter : public engine::Component {
public:
    // The root's child `Column`, then its child `Row`; null off the board.
    engine::GameObject* GetTile(TileIndex index) const;
    engine::GameObject* GetTile(int column, int row) const { return GetTile({column, row}); }
    // That tile's TileProperties, or null.
    TileProperties* GetTileProperties(TileIndex index) const;

private:
    mutable std::vector<engine::Ref<TileProperties>> cache_;
    mutable int cacheColumns_ = 0;
};

// Steps shared by both boards' generators, so they always build the same shape.
namespace BoardLayout {
// "TileColumn"+c under `root`, at the root's position + c along x.
engine::GameObject* CreateTileColumn(engine::Transform* root, int column);
// A copy of `tile` named "Tile"+r under the column, at the column's position + r along z.
engine::GameObject* CreateTile(engine::Transform* column, int row, const engine::Prefab& tile);
// White fills rows 0 up, black rows n-1 down, on tiles where column + row is even; calls `place`
// with the tile and the colour, white first, in the order of creation.
void PlacePawns(engine::Transform* root, int boardSize, int pawnRows,
                const std::function<void(engine::GameObject* tile, PawnColor color)>& place);
// ceil(n * rows / 2): the pawns each side starts with.
int StartingPawnCount(int boardSize, int pawnRows);
}  // namespace BoardLayout

// The shadow pawn: colour and king flag only.
class AIPawnProperties : public engine::Component, public IPawnProperties {
public:
    PawnColor pawnColor = PawnColor::White;
    bool IsKing = false;

    engine::GameObject* pawnObject() const override { return gameObject(); }
    PawnColor GetPawnColor() const override { return pawnColor; }
    void SetPawnColor(PawnColor c) override { pawnColor = c; }
    bool GetIsKing() const override { return IsKing; }
    void SetIsKing(bool king) override { IsKing = king; }
    TileIndex GetTileIndex() const override;
    void PromoteToKing() override { IsKing = true; }
    void AddPawnSelection() override {}
    void RemovePawnSelection() override {}
};

// The shadow board's tiles: same names, places and order as the visible ones, nothing drawn.
class AITilesGenerator : public engine::Component, public ITilesGenerator {
public:
    int boardSize = 8;
    engine::Prefab Tile;  // empty: a bare tile with TileProperties

    int BoardSize() const override { return boardSize; }
    void Awake() override;
    void Start() override;
};

class AIPawnsGenerator : public engine::Component {
public:
    int PawnRows = 3;
    engine::Prefab Pawn;  // empty: a bare pawn with AIPawnProperties

    void Awake() override;
    void Start() override;
};

}  // namespace MultiplayerGames::Checkers
