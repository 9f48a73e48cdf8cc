/*
 * Answers what stands where by walking the scene hierarchy, and builds the tiles and pawns of the
 * computer's board. Each lookup of a pawn, tile or tile index goes through a cache that is checked
 * against the live objects before it is believed, so captures and moves need not announce
 * themselves. Building has an order: settings are read in Awake, columns and tiles are made in
 * Start, and pawns can only be placed on tiles that already exist. The board steps in BoardLayout
 * take the root from the caller and keep no state.
 */
#include "games/board/checkers/rules/Board.h"

#include <unordered_map>

#include "engine/core/Transform.h"
#include "games/board/checkers/rules/CheckersSettings.h"

namespace MultiplayerGames::Checkers {

std::string UpperName(PawnColor c) { return c == PawnColor::White ? "WHITE" : "BLACK"; }

namespace {

// The search asks for pawns thousands of times per move, and a type test on every component is
// the costly part: found pawn interfaces are remembered by object while their component lives.
struct KnownPawn {
    engine::Ref<engine::Component> component;
    IPawnProperties* pawn = nullptr;
};
std::unordered_map<const engine::GameObject*, KnownPawn>& KnownPawns() {
    static std::unordered_map<const engine::GameObject*, KnownPawn> known;
    return known;
}

}  // namespace

// The map is keyed by raw address, which a later object may reuse, so a hit counts only if the
// component still lives and still belongs to this object. Only successes are stored; an object
// without a pawn is scanned again at each call.
IPawnProperties* PawnOf(const engine::GameObject* pawn) {
    if (!pawn) return nullptr;
    auto& known = KnownPawns();
    if (auto it = known.find(pawn); it != known.end()) {
        if (it->second.component && it->second.component->gameObject() == pawn) return it->second.pawn;
        known.erase(it);
    }
    for (const auto& c : pawn->components())
        if (auto* p = dynamic_cast<IPawnProperties*>(c.get()); p && c->IsAlive()) {
            // Bounds the map, since entries of destroyed objects leave only when their address is
            // asked for again. Clearing costs a rescan, never a wrong answer.
            if (known.size() > 4096) known.clear();
            known[pawn] = {engine::Ref<engine::Component>(c.get()), p};
            return p;
        }
    return nullptr;
}

// Same scheme as PawnOf, but the Ref to the tile component serves as both the liveness check and
// the result.
TileProperties* TileOf(const engine::GameObject* tile) {
    if (!tile) return nullptr;
    static std::unordered_map<const engine::GameObject*, engine::Ref<TileProperties>> known;
    if (auto it = known.find(tile); it != known.end()) {
        if (it->second && it->second->gameObject() == tile) return it->second.get();
        known.erase(it);
    }
    for (const auto& c : tile->components())
        if (auto* p = dynamic_cast<TileProperties*>(c.get()); p && c->IsAlive()) {
            if (known.size() > 4096) known.clear();
            known[tile] = p;
            return p;
        }
    return nullptr;
}

namespace {

// An inactive child is skipped with its whole subtree, so deactivating a captured pawn frees its
// tile at once, before the object is destroyed or moved. Pawns may sit at any depth below the
// tile.
bool HoldsActivePawn(const engine::Transform* t) {
    for (const engine::Transform* child : t->children()) {
        const engine::GameObject* g = child->gameObject();
        if (!g->activeSelf() || !g->IsAlive()) continue;
        if (PawnOf(g) || HoldsActivePawn(child)) return true;
    }
    return false;
}

// Depth first, in sibling order, with the same skipping as HoldsActivePawn; the two must agree, or
// an occupied tile could report no pawn.
engine::GameObject* ActivePawnUnder(const engine::Transform* t) {
    for (const engine::Transform* child : t->children()) {
        engine::GameObject* g = child->gameObject();
        if (!g->activeSelf() || !g->IsAlive()) continue;
        if (PawnOf(g)) return g;
        if (engine::GameObject* deeper = ActivePawnUnder(child)) return deeper;
    }
    return nullptr;
}

}  // namespace

TileIndex TileProperties::GetTileIndex() const {
    const engine::Transform* t = transform();
    const engine::Transform* column = t->parent();
    // The cached index holds as long as the parent column is the same object. A change of sibling
    // order under the same column would go unnoticed. A tile without a parent is worked out anew
    // each time, with column 0.
    if (indexParent_ && indexParent_ == column) return index_;
    index_ = {column ? column->GetSiblingIndex() : 0, t->GetSiblingIndex()};
    indexParent_ = column;
    return index_;
}

bool TileProperties::IsOccupied() const { return HoldsActivePawn(transform()); }

engine::GameObject* TileProperties::GetPawn() const { return ActivePawnUnder(transform()); }

TileProperties* TileGetter::GetTileProperties(TileIndex index) const {
    const engine::Transform* root = transform();
    const int columns = root->childCount();
    if (index.Column < 0 || index.Column >= columns || index.Row < 0) return nullptr;
    const engine::Transform* column = root->GetChild(index.Column);
    if (index.Row >= column->childCount()) return nullptr;
    const int rows = column->childCount();
    // The cache is flat, column by column, so it is laid out again when the column count changes
    // or the columns have grown. With 8 rows, column 2 row 3 is slot 2 * 8 + 3 = 19.
    if (cacheColumns_ != columns || static_cast<int>(cache_.size()) < columns * rows) {
        cache_.assign(static_cast<size_t>(columns * rows), nullptr);
        cacheColumns_ = columns;
    }
    engine::Ref<TileProperties>& slot = cache_[static_cast<size_t>(index.Column * rows + index.Row)];
    const engine::Transform* tile = column->GetChild(index.Row);
    // A slot is used only if it still refers to the tile now at this place; otherwise it is
    // refilled, which also covers slots left from another layout.
    if (slot && slot->transform() == tile) return slot.get();
    slot = TileOf(tile->gameObject());
    return slot.get();
}

engine::GameObject* TileGetter::GetTile(TileIndex index) const {
    const engine::Transform* root = transform();
    if (index.Column < 0 || index.Column >= root->childCount()) return nullptr;
    const engine::Transform* column = root->GetChild(index.Column);
    if (index.Row < 0 || index.Row >= column->childCount()) return nullptr;
    return column->GetChild(index.Row)->gameObject();
}

// Starts at the parent, so a pawn nested deeper in its tile still finds it. Reparenting the pawn
// is enough to change its index, as nothing is stored here.
TileIndex AIPawnProperties::GetTileIndex() const {
    for (const engine::Transform* t = transform()->parent(); t; t = t->parent())
        if (TileProperties* tile = TileOf(t->gameObject())) return tile->GetTileIndex();
    return {-1, -1};
}

namespace BoardLayout {

// The column number sets only the name and position. The index the rules see is the sibling place,
// so columns must be created in ascending order under a root with no other children; the same goes
// for rows in CreateTile.
engine::GameObject* CreateTileColumn(engine::Transform* root, int column) {
    engine::GameObject* go = engine::GameObject::Create("TileColumn" + std::to_string(column), root);
    go->transform()->SetPosition(root->position() + engine::Vector3(1, 0, 0) * static_cast<float>(column));
    return go;
}

engine::GameObject* CreateTile(engine::Transform* column, int row, const engine::Prefab& tile) {
    const engine::Vector3 at = column->position() + engine::Vector3(0, 0, 1) * static_cast<float>(row);
    engine::GameObject* go = nullptr;
    if (tile) {
        go = engine::Instantiate(tile, column);
        if (go) go->transform()->SetPosition(at);
    }
    // Reached with an empty prefab and also when instantiating gave nothing, so a tile is made
    // either way.
    if (!go) {
        go = engine::GameObject::Create("Tile", column);
        go->transform()->SetPosition(at);
    }
    go->SetName("Tile" + std::to_string(row));
    // Without this component TileOf returns null and the rules treat the place as off the board.
    if (!go->GetComponent<TileProperties>()) go->AddComponent<TileProperties>();
    return go;
}

// With n = 8 and 3 rows, white takes rows 0 to 2 and black rows 7 to 5, 12 pawns each. Missing
// tiles are skipped silently. Nothing here checks for overlap: the caller must pass few enough
// rows to keep the sides apart.
void PlacePawns(engine::Transform* root, int n, int pawnRows,
                const std::function<void(engine::GameObject*, PawnColor)>& place) {
    auto tileAt = [root](int c, int r) -> engine::GameObject* {
        if (c < 0 || c >= root->childCount()) return nullptr;
        engine::Transform* column = root->GetChild(c);
        return r >= 0 && r < column->childCount() ? column->GetChild(r)->gameObject() : nullptr;
    };
    const int rows = pawnRows < n ? pawnRows : n;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < n; ++c)
            if ((r + c) % 2 == 0)
                if (engine::GameObject* tile = tileAt(c, r)) place(tile, PawnColor::White);
    for (int r = n - 1; r >= n - pawnRows && r >= 0; --r)
        for (int c = n - 1; c >= 0; --c)
            if ((r + c) % 2 == 0)
                if (engine::GameObject* tile = tileAt(c, r)) place(tile, PawnColor::Black);
}

// The added 1 rounds up for odd products: 7 * 3 = 21 gives 11, matching rows of 4, 3 and 4 pawns.
int StartingPawnCount(int boardSize, int pawnRows) { return (boardSize * pawnRows + 1) / 2; }

}  // namespace BoardLayout

void AITilesGenerator::Awake() { boardSize = CheckersSettings::BoardSize(); }

// Relies on Awake having set the size, which other components on the object read through
// BoardSize().
void AITilesGenerator::Start() {
    std::vector<engine::Transform*> columns;
    for (int c = 0; c < boardSize; ++c) columns.push_back(BoardLayout::CreateTileColumn(transform(), c)->transform());
    for (int c = 0; c < boardSize; ++c)
        for (int r = 0; r < boardSize; ++r) BoardLayout::CreateTile(columns[c], r, Tile);
}

void AIPawnsGenerator::Awake() { PawnRows = CheckersSettings::PawnRows(CheckersSettings::BoardSize()); }

// The tiles must be built before this runs, because PlacePawns finds them by their place under
// this transform and would otherwise place nothing.
void AIPawnsGenerator::Start() {
    auto* tiles = GetComponent<ITilesGenerator>();
    const int n = tiles ? tiles->BoardSize() : CheckersSettings::BoardSize();
    BoardLayout::PlacePawns(transform(), n, PawnRows, [this](engine::GameObject* tile, PawnColor color) {
        engine::GameObject* go = Pawn ? engine::Instantiate(Pawn, tile->transform()) : nullptr;
        if (!go) go = engine::GameObject::Create("Pawn", tile->transform());
        go->transform()->SetPosition(tile->transform()->position());
        auto* pawn = go->GetComponent<AIPawnProperties>();
        if (!pawn) pawn = go->AddComponent<AIPawnProperties>();
        // Set before MoveChecker gathers the pawns, since it sorts them into its lists by colour.
        pawn->pawnColor = color;
    });
}

}  // namespace MultiplayerGames::Checkers
