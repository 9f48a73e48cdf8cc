/*
 * Keeps a ship's validity flag and its sprite tint in step (the flag changes even with no
 * renderer), and packs the ship's cells and local transform into a plain record.
 */
#include "games/online/sea_battle/ShipShipBattle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace MultiplayerGames::SeaBattle {

ShipShipBattle* ShipShipBattle::Of(engine::GameObject* go) { return go ? go->GetComponent<ShipShipBattle>() : nullptr; }

engine::SpriteRenderer* ShipShipBattle::Renderer() const { return gameObject()->GetComponent<engine::SpriteRenderer>(); }

void ShipShipBattle::ResetState() {
    IsValidPos = true;
    if (auto* sr = Renderer()) sr->color = engine::Color::white();
}

void ShipShipBattle::SetInvalidState() {
    IsValidPos = false;
    if (auto* sr = Renderer()) sr->color = kInvalidColor;
}

// listCell is copied as it stands, so it must already match the ship's present place. A rotation
// of -90 degrees goes out as 270.
SerializedShipData ShipShipBattle::GetSerializedData() const {
    SerializedShipData d;
    d.name = gameObject()->name();
    for (Cell c : listCell) d.listCell.push_back({c.x, c.y});
    const engine::Vector3 p = transform()->localPosition();
    d.pos = {p.x, p.y, p.z};
    const engine::Vector3 r = transform()->localEulerAngles();
    d.rot = {NonNegativeAngle(r.x), NonNegativeAngle(r.y), NonNegativeAngle(r.z)};
    return d;
}

}  // namespace MultiplayerGames::SeaBattle
