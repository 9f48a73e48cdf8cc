/*
 * Builds the visible checkers board (tiles, pawns and frame) and drives the camera that looks at
 * it. The parts are laid out flat in their first frame, and TurnLater gives the columns, pawns and
 * frame their final rotation after a shared delay. Code that needs the board's size asks
 * BoardSizeOf, so the frame, pawns and camera agree with the tiles. The camera is a child of a
 * pivot at the board's centre: the pivot's rotation orbits it and its local z sets the distance.
 */
#include "games/board/checkers/BoardVisuals.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "framework/scheduling/Commons.h"
#include "games/board/checkers/rules/CheckersSettings.h"

namespace MultiplayerGames::Checkers {

namespace {

const engine::Quaternion kStanding = engine::Quaternion::Euler({90, 0, 0});

// Sets the object's world rotation after the turn delay (dropped when either object has gone).
void TurnLater(engine::Component* owner, engine::GameObject* target, engine::Quaternion rotation) {
    engine::Ref<engine::GameObject> ref(target);
    Orvex::Commons::SetTimeout(
        owner,
        [ref, rotation] {
            if (ref) ref->transform()->SetRotation(rotation);
        },
        kTurnDelay);
}

// The tiles generator on the same object decides the size; the setting is used only when there is
// none.
int BoardSizeOf(const engine::Component* c) {
    auto* tiles = c->GetComponent<ITilesGenerator>();
    return tiles ? tiles->BoardSize() : CheckersSettings::BoardSize();
}

}  // namespace

// ---- tiles ----

void TilesGenerator::Awake() { boardSize = CheckersSettings::BoardSize(); }

void TilesGenerator::Start() {
    // All columns are made first because CreateTile finds its column by child index. Column c must
    // be child c, so nothing else may be parented here earlier.
    for (int c = 0; c < boardSize; ++c) CreateTileColumn(c);
    for (int c = 0; c < boardSize; ++c)
        for (int r = 0; r < boardSize; ++r) CreateTile(c, r);
}

void TilesGenerator::CreateTileColumn(int column) {
    engine::GameObject* go = BoardLayout::CreateTileColumn(transform(), column);
    TurnLater(this, go, kStanding);
}

void TilesGenerator::CreateTile(int column, int row) {
    engine::GameObject* tile = BoardLayout::CreateTile(transform()->GetChild(column), row, Tile);
    // Even sums of column and row take RedMaterial, so tile (0, 0) is red and its direct
    // neighbours are blue.
    if (auto* sr = tile->GetComponent<engine::SpriteRenderer>()) sr->sprite = (column + row) % 2 == 0 ? RedMaterial : BlueMaterial;
    tile->transform()->SetLocalRotation(kStanding);
}

// ---- pawns ----

void PawnsGenerator::Awake() { PawnRows = CheckersSettings::PawnRows(CheckersSettings::BoardSize()); }

void PawnsGenerator::Start() {
    // Pawns are parented to the tiles they are given, so the tiles have to exist by now.
    BoardLayout::PlacePawns(transform(), BoardSizeOf(this), PawnRows,
                            [this](engine::GameObject* tile, PawnColor color) { GeneratePawn(tile, color); });
}

void PawnsGenerator::GeneratePawn(engine::GameObject* tile, PawnColor color) {
    engine::GameObject* go = Pawn ? engine::Instantiate(Pawn, tile->transform()) : nullptr;
    // Without a template the pawn is a bare object: it gets no sprite below, but still receives
    // its PawnProperties and colour.
    if (!go) go = engine::GameObject::Create("Pawn", tile->transform());
    // at the tile, with the template's own rotation
    const engine::Quaternion templateRotation = go->transform()->localRotation();
    go->transform()->SetPosition(tile->transform()->position());
    // The template's rotation is applied as a world rotation, which cancels what the pawn would
    // inherit from its tile.
    go->transform()->SetRotation(templateRotation);
    if (auto* sr = go->GetComponent<engine::SpriteRenderer>())
        sr->sprite = color == PawnColor::White ? WhiteMaterial : BlackMaterial;
    auto* pawn = go->GetComponent<PawnProperties>();
    if (!pawn) pawn = go->AddComponent<PawnProperties>();
    pawn->pawnColor = color;
    // The pawn hangs below a column that is turned after the same delay. The column's turn has to
    // come first, or it would carry the pawn round with it.
    TurnLater(this, go, engine::Quaternion::identity());
}

// ---- the visible pawn ----

TileIndex PawnProperties::GetTileIndex() const {
    // Walks up the parents to the nearest tile, so moving a pawn to another tile changes its index
    // with nothing else to update. A pawn outside any tile gives {-1, -1}.
    for (const engine::Transform* t = transform()->parent(); t; t = t->parent())
        if (TileProperties* tile = TileOf(t->gameObject())) return tile->GetTileIndex();
    return {-1, -1};
}

void PawnProperties::PromoteToKing() {
    // Set before the crown is made, so a pawn without a Crown template still becomes a king.
    IsKing = true;
    engine::GameObject* c = Crown ? engine::Instantiate(Crown, transform()) : nullptr;
    if (!c) return;
    crown = c;
    auto* sr = GetComponent<engine::SpriteRenderer>();
    // A pawn showing the blue sprite gets its crown turned upside down.
    if (sr && blue && sr->sprite == blue) c->transform()->SetRotation(engine::Quaternion::Euler({0, 0, 180}));
}

void PawnProperties::AddPawnSelection() {
    // A pawn carries one marker at most; selecting it again changes nothing.
    if (activePawnSelection || !PawnSelection) return;
    activePawnSelection = engine::Instantiate(PawnSelection, transform());
}

void PawnProperties::RemovePawnSelection() {
    if (activePawnSelection) engine::Destroy(activePawnSelection);
    // Emptying the reference lets the next AddPawnSelection create a marker again.
    activePawnSelection.reset();
}

// ---- the frame ----

void BorderGenerator::Start() {
    const int n = BoardSizeOf(this);
    engine::GameObject* border = engine::GameObject::Create("Border", transform());
    // laid out in the board's first frame, round the tiles, then stood up with them
    border->transform()->SetPosition(transform()->position());
    // Starts one step outside tile (0, 0) and walks round the board: a corner, n border pieces,
    // then a quarter turn, four times. For n = 8 the corners land at (-1, -1), (-1, 8), (8, 8) and
    // (8, -1) in x and z, relative to the board.
    engine::Vector3 position = transform()->position() + engine::Vector3(-1, 0, -1);
    engine::Quaternion rotation = border->transform()->rotation();
    engine::Vector3 direction{0, 0, 1};
    const engine::Quaternion quarter = engine::Quaternion::Euler({0, 90, 0});
    auto place = [&](const engine::Prefab& piece) {
        if (engine::GameObject* go = piece ? engine::Instantiate(piece, border->transform()) : nullptr) {
            go->transform()->SetPosition(position);
            go->transform()->SetRotation(go->transform()->rotation() * rotation);
        }
        // The step is taken even when a piece is missing, so the others keep their places.
        position = position + direction;
    };
    for (int side = 0; side < 4; ++side) {
        place(Corner);
        for (int i = 0; i < n; ++i) place(Border);
        direction = quarter * direction;
        rotation = rotation * quarter;
    }
    TurnLater(this, border, kStanding);
}

// ---- camera ----

void CameraPivotSetter::Start() {
    const int n = Board ? BoardSizeOf(Board->transform()) : CheckersSettings::BoardSize();
    // Tile centres run from 0 to n - 1, so the middle is (n - 1) / 2: 3.5 for 8 tiles.
    const float half = static_cast<float>(n) * 0.5f - 0.5f;
    transform()->SetPosition({half, 0, half});
}

void CameraMover::Start() {
    const int n = Board ? BoardSizeOf(Board->transform()) : CheckersSettings::BoardSize();
    // The farthest distance is the board's diagonal, n times the square root of 2: about 11.3 for
    // n = 8, with a nearest distance of about 1.13.
    maxDistance = static_cast<float>(n) * 1.4142135f;
    minDistance = maxDistance * 0.1f;
    distance = maxDistance;
    // the maximum distance behind the pivot, looking at it
    transform()->SetLocalPosition(engine::Vector3(0, 0, -1) * maxDistance);
    pitch = InitialRotation;
    yaw = 0;
    if (engine::Transform* pivot = transform()->parent()) pivot->SetRotation(engine::Quaternion::Euler({pitch, 0, 0}));
}

void CameraMover::LateUpdate() {
    const float dt = engine::Time::deltaTime;
    if (engine::Input::GetMouseButton(1)) {
        yaw += engine::Input::GetAxis("Mouse X") * MouseSensitivity;
        pitch -= engine::Input::GetAxis("Mouse Y") * MouseSensitivity;
        // Only the pitch is limited; the yaw may go round freely.
        pitch = std::clamp(pitch, MinViewingAngle, MaxViewingAngle);
    }
    distance -= engine::Input::GetAxis("Mouse ScrollWheel") * ScrollSensitivity;
    distance = std::clamp(distance, minDistance, maxDistance);
    engine::Vector3 local = transform()->localPosition();
    // Moves z part of the way to -distance each frame. Capping the share at 1 keeps a long frame
    // from overshooting the target.
    local.z += (-distance - local.z) * std::clamp(ScrollSmoothing * dt, 0.0f, 1.0f);
    transform()->SetLocalPosition(local);
    // Runs with the button released too, so the pivot goes on easing toward the last pitch and
    // yaw.
    if (engine::Transform* pivot = transform()->parent())
        pivot->SetRotation(engine::Quaternion::Slerp(pivot->rotation(), engine::Quaternion::Euler({pitch, yaw, 0}),
                                                     RotationSmoothing * dt));
}

}  // namespace MultiplayerGames::Checkers
