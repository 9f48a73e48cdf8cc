/*
 * Runs a two-fleet board from placement to the last shot, for two people on one screen or one
 * against the computer. Update sends presses first to placement, where ships are dragged, turned
 * and snapped to cells, and later to the attack, where a tap goes to the cell's OnClickCell.
 * gridCells and gridCellDataRef serve one fleet at a time: blue's until it saves, then
 * HandleChangeTurn has them rebuilt for red. Red's save starts the attack, and isBlueTurnAttack
 * then says who fires and whose fleet is checked for sunk ships.
 */
#include "games/online/sea_battle/GridBattleship.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraTweens.h"
#include "engine/render/Renderer.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UITweens.h"
#include "framework/base/Contemplator.h"
#include "framework/scheduling/Commons.h"
#include "framework/settings/AudioAgent.h"
#include "games/online/sea_battle/BulletBattleShip.h"
#include "games/online/sea_battle/CellShipBattle.h"
#include "games/online/sea_battle/ShipShipBattle.h"
#include "hub/game/GameManager.h"
#include "hub/shop/ItemShop.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::SeaBattle {

namespace {

engine::SpriteRenderer* RendererOf(engine::GameObject* go) {
    return go ? go->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// Gives null for a missing object, a missing child or a child without a sprite renderer, so
// callers test one pointer. Child 0 of a turn banner is the part that fades, child 1 the part that
// wears a skin.
engine::SpriteRenderer* ChildRenderer(engine::GameObject* go, int child) {
    if (!go || go->transform()->childCount() <= child) return nullptr;
    return go->transform()->GetChild(child)->gameObject()->GetComponent<engine::SpriteRenderer>();
}

float ZAngle(const engine::GameObject* ship) { return ship->transform()->localEulerAngles().z; }

}  // namespace

void GridBattleship::SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

void GridBattleship::SetParentActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go && go->transform()->parent()) go->transform()->parent()->gameObject()->SetActive(active);
}

// Without a main camera the screen point comes back unchanged.
engine::Vector2 ScreenToWorld(engine::Vector2 screen) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return screen;
    const engine::Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {w.x, w.y};
}

void GridBattleship::Awake() { Instances = this; }

void GridBattleship::Start() {
    // The plain banner sprites must be read before HandleSkinGame replaces them, since OnDestroy
    // puts these two back.
    if (auto* r = ChildRenderer(blueAttackTurn.get(), 1)) defaultBlue = r->sprite;
    if (auto* r = ChildRenderer(redAttackTurn.get(), 1)) defaultRed = r->sprite;
    isIntroduce = true;
    SetActive(btnRandomBlue, false);
    Instances = this;
    HandleSkinGame();

    engine::Ref<GridBattleship> self(this);
    UICountDown::StartCountdown([self] {
        if (!self) return;
        SetActive(self->btnRandomBlue, true);
        GameManager::StartGame(true);
    });

    // Against the computer there is no intro, so only the count-down holds input back; otherwise
    // isIntroduce blocks it too until the intro is clicked away.
    playWithBot = GameManager::levelMode == LevelMode::VS_COMPUTER;
    if (playWithBot) {
        isIntroduce = false;
        SetActive(introBlue, false);
    } else {
        SetActive(introBlue, true);
    }
    SetActive(introRed, false);
    isBlueTurn = true;

    ResetPlacementPanels();
    if (bgListShipRed) bgListShipRed->gameObject()->SetActive(false);
    // the red fleet stays out of sight (and out of reach) until red's turn to place
    ShowShips(listShipRed, false);
}

void GridBattleship::ResetPlacementPanels() {
    CreateGridBlue();
    for (auto& column : gridCellDataRef)
        for (auto& list : column) list.clear();
    SetActive(btnSaveBlue, false);
    SetActive(btnSaveRed, false);
    SetActive(blueTurn, true);
    SetActive(redTurn, false);
    SetActive(attackPhase, false);
    // ShowSaveButtons switches both save buttons together. Keeping the parent of red's button off
    // is what leaves only blue's visible, until HandleChangeTurn changes the parents over.
    SetParentActive(btnSaveRed, false);
}

void GridBattleship::OnDestroy() {
    // a skin must not outlive the scene
    if (auto* r = ChildRenderer(blueAttackTurn.get(), 1); r && defaultBlue) r->sprite = defaultBlue;
    if (auto* r = ChildRenderer(redAttackTurn.get(), 1); r && defaultRed) r->sprite = defaultRed;
    // A newer board may already have taken the slot, and clearing it then would cut that one off.
    if (Instances.get() == this) Instances = nullptr;
}

void GridBattleship::HandleSkinGame() {
    for (const auto& e : WornSkinsOfActiveScene()) {
        // Slot 0 is blue's banner and slot 1 red's; another slot gives a null banner, for which
        // ChildRenderer returns null and nothing changes.
        engine::GameObject* banner = e.slot == 0 ? blueAttackTurn.get() : e.slot == 1 ? redAttackTurn.get() : nullptr;
        if (auto* r = ChildRenderer(banner, 1)) r->sprite = e.sprite;
    }
}

// ---- input ----

void GridBattleship::Update() {
    // input counts only while the game plays: not during the count-down
    if (isIntroduce || !GameManager::IsPlaying()) return;
    const engine::Vector3 m = engine::Input::mousePosition();
    const engine::Vector2 world = ScreenToWorld({m.x, m.y});
    // attackBegun_ is set as the attack panels appear, isAttackPhase only when the first tint has
    // finished. Between the two neither branch runs, so a tap during the change-over does nothing.
    if (!isAttackPhase && !attackBegun_) {
        // against the computer nobody places for red
        if (!isBlueTurn && playWithBot) return;
        PlacementInput(world);
        return;
    }
    if (isAttackPhase && engine::Input::GetMouseButtonUp(0) && AcceptsTapsNow()) TapCell(world);
}

void GridBattleship::PlacementInput(engine::Vector2 world) {
    {
        if (engine::Input::GetMouseButtonDown(0)) {
            clickHoldTimer = 0;
            // The hold and release steps count only for a press that began here, so a button
            // already down when input opens can neither drag nor tap.
            pressing_ = true;
            BeginDrag(world);
        }
        if (pressing_ && engine::Input::GetMouseButton(0)) {
            clickHoldTimer += engine::Time::deltaTime;
            // a small margin so that a press of exactly the threshold counts despite float steps
            if (clickHoldTimer + 1e-4f >= clickHoldThreshold) DragObject(world);
        }
        if (pressing_ && engine::Input::GetMouseButtonUp(0)) {
            pressing_ = false;
            // A release before the threshold is a tap, which turns a placed ship; a longer press
            // ends as a drag.
            if (clickHoldTimer + 1e-4f < clickHoldThreshold)
                PerformClickAction(world);
            else
                EndDrag();
        }
    }
}

bool GridBattleship::AcceptsTapsNow() const {
    if (!GameManager::IsPlaying()) return false;
    // the computer fires red's shots itself
    return !playWithBot || isBlueTurnAttack;
}

void GridBattleship::TapCell(engine::Vector2 world) {
    // A zero direction keeps the ray at the point, so it finds the collider under the tap.
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(world, engine::Vector2{}, kPickDistance, cell);
    if (!hit || !hit.collider->gameObject()->CompareTag(kCellTag)) return;
    engine::GameObject* go = hit.collider->gameObject();
    if (auto* c = go->GetComponent<CellShipBattle>()) {
        c->OnClickCell(go);
        Orvex::Contemplator::Log("Click " + go->name());
    }
}

// ---- grids ----

void GridBattleship::CreateGridBlue() { CreateGrid(listCell.get(), bgListCell.get(), true); }

// The cell lists are shared by both seats. Emptying them drops blue's ships from placement, while
// each ship's own listCell keeps its place for the attack.
void GridBattleship::CreateGridRed() {
    for (auto& column : gridCellDataRef)
        for (auto& list : column) list.clear();
    CreateGrid(listCellRed.get(), bgListCellRed.get(), false);
}

// Fills the holder with cells and points gridCells at them, which makes this the grid that
// placement works on. The first index, x, runs up to gridHeight and y up to gridWidth. With no
// holder or prefab gridCells stays empty, which is why code that reads it tests each entry for
// null.
void GridBattleship::CreateGrid(engine::Transform* holder, engine::GameObject* background, bool blue) {
    gridCells = {};
    if (background) background->SetActive(true);
    if (!holder || !gridCellPrefab) return;
    const engine::Vector3 at = blue ? kBlueHolder : kRedHolder;
    for (int x = 0; x < gridHeight; ++x)
        for (int y = 0; y < gridWidth; ++y) {
            engine::GameObject* go = engine::Instantiate(gridCellPrefab, {kCellStep * x, kCellStep * y, 0},
                                                         engine::Quaternion::identity());
            if (!go) continue;
            go->SetActive(true);
            // the holder's frame is the grid's: cell (x, y) sits half a unit per step from its corner
            go->transform()->SetParent(holder, false);
            go->transform()->SetLocalPosition({kCellStep * x, kCellStep * y, 0});
            auto* c = go->GetComponent<CellShipBattle>();
            gridCells[static_cast<size_t>(x)][static_cast<size_t>(y)] = c;
            if (c) {
                c->pos = {x, y};
                c->isCellBlue = blue;
            }
            go->SetName("cell" + std::to_string(x) + " " + std::to_string(y));
        }
    // Moving the holder last is enough: its cells are children and follow it.
    holder->SetLocalPosition(at);
}

// Compares squared distances, so the starting 99 is a reach of just under 10 units: a point
// farther than that from each cell yields (1, 1). The strict comparison keeps the first of two
// equally near cells, the one with the smaller x, then the smaller y.
Cell GridBattleship::NearestCell(engine::Vector3 world) const {
    Cell best{1, 1};
    float bestDistance = 99;
    for (int x = 0; x < gridHeight; ++x)
        for (int y = 0; y < gridWidth; ++y) {
            const CellShipBattle* c = gridCells[static_cast<size_t>(x)][static_cast<size_t>(y)].get();
            if (!c) continue;
            const engine::Vector3 p = c->transform()->position();
            const float d = (p.x - world.x) * (p.x - world.x) + (p.y - world.y) * (p.y - world.y);
            if (d < bestDistance) {
                bestDistance = d;
                best = {x, y};
            }
        }
    return best;
}

// ---- placement ----

void GridBattleship::BeginDrag(engine::Vector2 world) {
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(world, engine::Vector2{}, kPickDistance, draggable);
    if (hit) SetDragObject(hit.collider->gameObject());
    HighlightOff();
}

void GridBattleship::DragObject(engine::Vector2 world) {
    if (draggedObject) PerformMoveObj({world.x, world.y, 0}, true);
}

// Taking the ship out of the cell lists as it is picked up keeps it from being counted twice, or
// from clashing with its own old place, when EndDrag adds it again. nameObject selects the
// footprint and changes only for a known footprint name.
void GridBattleship::SetDragObject(engine::GameObject* object) {
    if (!object || !object->CompareTag(kShipTag)) return;
    draggedObject = object;
    const std::string& name = object->name();
    if (IsFootprintName(name)) nameObject = name;
    for (auto& column : gridCellDataRef)
        for (auto& list : column) std::erase_if(list, [object](const engine::Ref<engine::GameObject>& s) { return s.get() == object; });
}

// Works out where the dragged ship would land: the nearest cell goes in, and FootprintAt returns
// the pivot, cells and center for the ship's name and angle. The ship itself follows the given
// position unsnapped; EndDrag later reads requireCell and center to settle it.
void GridBattleship::PerformMoveObj(engine::Vector3 position, bool setCellState) {
    engine::GameObject* ship = draggedObject.get();
    if (!ship) return;
    ship->transform()->SetPosition({position.x, position.y, 0});
    nearestPos = NearestCell(position);
    const Footprint f = FootprintAt(nearestPos, nameObject, ZAngle(ship));
    nearestPos = f.pivot;
    requireCell = f.cells;
    center = f.center;
    if (!setCellState) return;
    HighlightOff();
    // A footprint can reach past the edge, and such cells have no entry in gridCells, so the test
    // must come before the indexing.
    for (Cell c : requireCell)
        if (InsideGrid(c)) SetCellState(gridCells[static_cast<size_t>(c.x)][static_cast<size_t>(c.y)].get(), true);
}

// Child 0 of a cell is its highlight. Lit cells are remembered, so HighlightOff need not walk the
// whole grid.
void GridBattleship::SetCellState(CellShipBattle* c, bool state) {
    if (!c || c->transform()->childCount() == 0) return;
    c->transform()->GetChild(0)->gameObject()->SetActive(state);
    if (state) highlightingCells.emplace_back(c);
}

void GridBattleship::HighlightOff() {
    for (auto& c : highlightingCells)
        if (c && c->transform()->childCount() > 0) c->transform()->GetChild(0)->gameObject()->SetActive(false);
    highlightingCells.clear();
}

// A short press turns a placed ship by 90 degrees and places it anew where it stands. BeginDrag
// has already made it draggedObject, and IsDraged tells that it was placed before; a ship not yet
// placed is only deselected.
void GridBattleship::PerformClickAction(engine::Vector2 world) {
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(world, engine::Vector2{}, kPickDistance, draggable);
    engine::GameObject* under = hit ? hit.collider->gameObject() : nullptr;
    ShipShipBattle* selected = ShipShipBattle::Of(draggedObject.get());
    if (!under || !selected || !selected->IsDraged || !under->CompareTag(kShipTag)) {
        // a refused tap leaves nothing selected, so a later press elsewhere does not move this ship
        draggedObject = nullptr;
        return;
    }
    engine::Transform* t = draggedObject->transform();
    // The turn comes before PerformMoveObj, which reads the ship's angle to lay out the footprint.
    t->SetLocalRotation(t->localRotation() * engine::Quaternion::Euler(0, 0, 90));
    SetDragObject(under);
    PerformMoveObj(under->transform()->position(), true);
    EndDrag();
}

void GridBattleship::EndDrag() {
    engine::GameObject* ship = draggedObject.get();
    if (ship) {
        const bool inside = std::all_of(requireCell.begin(), requireCell.end(), InsideGrid);
        Orvex::Contemplator::Log("EndDrag: " + std::string(inside ? "true" : "false"));
        // all_of is true for an empty list, so the empty case needs its own test; without it a
        // ship could be settled on no cells.
        if (inside && !requireCell.empty()) {
            if (CellShipBattle* c = gridCells[static_cast<size_t>(center.x)][static_cast<size_t>(center.y)].get())
                ship->transform()->SetPosition(c->transform()->position());
            for (Cell c : requireCell) gridCellDataRef[static_cast<size_t>(c.x)][static_cast<size_t>(c.y)].emplace_back(ship);
            if (auto* s = ShipShipBattle::Of(ship)) s->ChangeListCell(requireCell);
            // ValidateShips reads the cell lists, so it must follow the additions above, and the
            // two checks after it read the states it sets.
            ValidateShips();
            if (CheckListShip() && CheckListShipIsValidPos()) {
                ShowSaveButtons(true);
                MoveTray(bgListShipBlue.get());
                MoveTray(bgListShipRed.get());
            } else {
                ShowSaveButtons(false);
            }
        }
    }
    Orvex::AudioAgent::PlaySoundIfAllowed(drop);
    HighlightOff();
    draggedObject = nullptr;
}

// Rebuilds the ships' states from the cell lists. The reset comes first so that an overlap since
// resolved does not stick. Then a ship found in a list counts as placed, and a cell holding more
// than one marks them as invalid: if two ships share (3, 4), its list has size 2 and both are
// marked.
void GridBattleship::ValidateShips() {
    for (const auto* fleet : {&listShip, &listShipRed})
        for (const auto& go : *fleet)
            if (auto* s = ShipShipBattle::Of(go.get())) s->ResetState();
    for (auto& column : gridCellDataRef)
        for (auto& list : column) {
            for (auto& go : list)
                if (auto* s = ShipShipBattle::Of(go.get())) s->IsDraged = true;
            if (list.size() > 1)
                for (auto& go : list)
                    if (auto* s = ShipShipBattle::Of(go.get())) s->SetInvalidState();
        }
}

// Entries without a ShipShipBattle pass, as does an empty fleet, so a gap in the list cannot hold
// back the save buttons.
bool GridBattleship::CheckListShip() const {
    return std::all_of(PlacingFleet().begin(), PlacingFleet().end(), [](const engine::Ref<engine::GameObject>& go) {
        const ShipShipBattle* s = ShipShipBattle::Of(go.get());
        return !s || s->IsDraged;
    });
}

bool GridBattleship::CheckListShipIsValidPos() const {
    return std::all_of(PlacingFleet().begin(), PlacingFleet().end(), [](const engine::Ref<engine::GameObject>& go) {
        const ShipShipBattle* s = ShipShipBattle::Of(go.get());
        return !s || s->IsValidPos;
    });
}

void GridBattleship::PerformClickActionRandom(engine::GameObject* ship) {
    if (!ship || !ship->CompareTag(kShipTag)) return;
    engine::Transform* t = ship->transform();
    t->SetLocalRotation(t->localRotation() * engine::Quaternion::Euler(0, 0, 90));
    PerformMoveObj(t->position(), false);
}

// An empty list gives the value back. Equal distances keep the earlier entry: among {0, 90}, 80
// gives 90 and 45 gives 0.
float GridBattleship::FindClosestValue(float value, const std::vector<float>& values) {
    if (values.empty()) return value;
    float best = values[0];
    for (float v : values)
        if (std::fabs(v - value) < std::fabs(best - value)) best = v;
    return best;
}

void GridBattleship::OnClickRandomBlue() {
    if (!isBlueTurn || attackBegun_) return;
    RandomLayout(true);
    ShowSaveButtons(true);
    MoveTray(bgListShipBlue.get());
}

void GridBattleship::OnClickRandomRed() {
    if (isBlueTurn || attackBegun_) return;
    RandomLayout(false);
    SetActive(btnSaveRed, true);
    MoveTray(bgListShipRed.get());
}

// Lays out the whole fleet by the shared rules and records the result as a finished placement. The
// cell lists are emptied first, so ships placed by hand are laid out afresh, and each ship's state
// is set directly, without ValidateShips.
void GridBattleship::RandomLayout(bool blue) {
    Orvex::AudioAgent::PlaySoundIfAllowed(drop);
    requireCell.clear();
    for (auto& column : gridCellDataRef)
        for (auto& list : column) list.clear();
    const auto& fleet = blue ? listShip : listShipRed;
    // the layout runs on the seat's own cells: the red grid exists from the hand-over on
    if (!gridCells[0][0] || gridCells[0][0]->isCellBlue != blue) return;
    std::vector<LayoutShip> ships;
    for (const auto& go : fleet) {
        if (!go) continue;
        ships.push_back({go->name(), ZAngle(go.get()), NearestCell(go->transform()->position())});
    }
    // The namespace is spelled out because this member function has the same name and would hide
    // the free one.
    const LayoutRun run = SeaBattle::RandomLayout(ships, RuntimeDraw());
    // Results are matched by position: i moves on only for non-null entries, the same ones the
    // first loop pushed, so both loops must skip alike.
    size_t i = 0;
    for (const auto& go : fleet) {
        if (!go) continue;
        const PlacedShip& placed = run.ships[i++];
        const Cell c = placed.footprint.center;
        go->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, placed.angle));
        if (CellShipBattle* cellAt = gridCells[static_cast<size_t>(c.x)][static_cast<size_t>(c.y)].get())
            go->transform()->SetPosition(cellAt->transform()->position());
        for (Cell f : placed.footprint.cells) gridCellDataRef[static_cast<size_t>(f.x)][static_cast<size_t>(f.y)].push_back(go);
        if (auto* s = ShipShipBattle::Of(go.get())) {
            s->ResetState();
            s->ChangeListCell(placed.footprint.cells);
            s->IsDraged = true;
        }
    }
    Orvex::Contemplator::Log("EndDragRandom: true");
    HighlightOff();
    draggedObject = nullptr;
}

void GridBattleship::ShowSaveButtons(bool show) {
    SetActive(btnSaveBlue, show);
    SetActive(btnSaveRed, show);
}

void GridBattleship::MoveTray(engine::Transform* tray) {
    if (tray) engine::DOLocalMove(tray, kTrayAside, kTrayMoveTime);
}

void GridBattleship::ShowShips(const std::vector<engine::Ref<engine::GameObject>>& fleet, bool shown) {
    for (const auto& go : fleet)
        if (go) go->SetActive(shown);
}

engine::Transform* GridBattleship::PlacingHolder() const { return isBlueTurn ? listCell.get() : listCellRed.get(); }

void GridBattleship::OnClickIntroBlue() {
    // the intro shows over the count-down, and stays until it has ended
    if (!GameManager::IsPlaying()) return;
    Orvex::AudioAgent::PlaySoundIfAllowed(drop);
    isIntroduce = false;
    SetActive(introBlue, false);
    SetActive(introRed, false);
}

void GridBattleship::OnClickIntroRed() { OnClickIntroBlue(); }

// Serves both seats, with isBlueTurn choosing the path. Against the computer red's save is this
// same function run by a timer, which finds isBlueTurn false and takes the first branch.
void GridBattleship::OnClickSave() {
    if (attackBegun_) return;
    Orvex::AudioAgent::PlaySoundIfAllowed(drop);
    if (!isBlueTurn) {
        SwitchToAttackPhase();
        return;
    }
    if (playWithBot) {
        // HandleChangeTurn activates the red ships, so they get their hidden drawing order first;
        // SwitchToAttackPhase sets it to 5 later.
        for (const auto& go : listShipRed)
            if (auto* sr = RendererOf(go.get())) sr->sortingOrder = kHiddenOrder;
        HandleChangeTurn();
        engine::Ref<GridBattleship> self(this);
        // The layout has to run before the save, because the save begins the attack and
        // OnClickRandomRed refuses from then on.
        Orvex::Commons::SetTimeout(this, [self] { if (self) self->OnClickRandomRed(); }, kBotRedLayout);
        Orvex::Commons::SetTimeout(this, [self] { if (self) self->OnClickSave(); }, kBotRedSave);
        return;
    }
    SetActive(introRed, true);
    // Input stays off until red's intro is clicked away, while the grid is already changed over
    // behind it.
    isIntroduce = true;
    HandleChangeTurn();
}

void GridBattleship::HandleChangeTurn() {
    isBlueTurn = false;
    // gridCells is about to become red's, so a blue ship left selected here could be placed on the
    // wrong grid.
    draggedObject = nullptr;
    nameObject.clear();
    CreateGridRed();
    SetActive(layerTran, true);
    SetParentActive(btnSaveBlue, false);
    SetParentActive(btnSaveRed, !playWithBot);
    SetActive(btnSaveRed, false);
    SetActive(blueTurn, false);
    SetActive(redTurn, true);
    SetActive(btnRandomRed, false);
    if (bgListShipBlue) bgListShipBlue->gameObject()->SetActive(false);
    ShowShips(listShipRed, true);
    if (!playWithBot) {
        // the person about to place must not see the other fleet
        ShowShips(listShip, false);
        if (bgListShipRed) bgListShipRed->gameObject()->SetActive(true);
    }
    auto* group = layerTran ? layerTran->GetComponent<engine::CanvasGroup>() : nullptr;
    engine::Ref<GridBattleship> self(this);
    // With a CanvasGroup this runs after fades of 0.5 s and 1 s, and red's random button follows
    // 0.15 s later, about 1.65 s after the hand-over began. Without one it runs at once, so the
    // layer does not stay on.
    auto done = [self] {
        if (!self) return;
        SetActive(self->layerTran, false);
        Orvex::Commons::SetTimeout(self.get(), [self] { if (self && !self->playWithBot) SetActive(self->btnRandomRed, true); }, 0.15f);
    };
    if (!group) {
        done();
        return;
    }
    group->alpha = 0;
    auto seq = engine::DOTween::Sequence();
    seq->Append(engine::DOFade(group, 1, 0.5f))->Append(engine::DOFade(group, 0, 1))->OnComplete(done);
    seq->SetTarget(group);
}

// ---- attack ----

void GridBattleship::ShowAttackPanels() {
    attackBegun_ = true;
    draggedObject = nullptr;
    nameObject.clear();
    SetParentActive(btnSaveBlue, false);
    SetParentActive(btnSaveRed, false);
    SetActive(blueTurn, true);
    SetActive(redTurn, true);
    SetActive(attackPhase, true);
}

// Against the computer blue's fleet stays visible but faint, so the player can follow the shots at
// it; with two people both fleets are hidden, as neither may see the other's. Red's fleet is out
// of sight in both cases, and CheckShowShip brings ships back as they sink.
void GridBattleship::SwitchToAttackPhase() {
    ShowAttackPanels();
    for (engine::Transform* holder : {listCell.get(), listCellRed.get()})
        if (holder)
            for (engine::Transform* child : holder->children())
                if (auto* c = child->gameObject()->GetComponent<CellShipBattle>()) c->ChangePhaseCell();
    if (bgListShipBlue) bgListShipBlue->gameObject()->SetActive(false);
    if (bgListShipRed) bgListShipRed->gameObject()->SetActive(false);
    if (playWithBot) {
        ShowShips(listShip, true);
        for (const auto& go : listShip)
            if (auto* sr = RendererOf(go.get())) engine::DOFade(sr, kFaintAlpha, 0.05f);
    } else {
        ShowShips(listShip, false);
    }
    ShowShips(listShipRed, false);
    for (const auto& go : listShipRed)
        if (auto* sr = RendererOf(go.get())) sr->sortingOrder = 5;
    isBlueTurnAttack = true;
    HandleTurnBlueAttack();
}

// The outgoing banner is switched off only when its fade has ended, since doing it at once would
// cut the fade short. Its Ref is tested because the banner may be gone by then.
void GridBattleship::Banner(engine::GameObject* shown, engine::GameObject* hidden) {
    if (shown) {
        shown->SetActive(true);
        if (auto* sr = ChildRenderer(shown, 0)) engine::DOFade(sr, kBannerAlpha, kTurnTint);
    }
    if (hidden)
        if (auto* sr = ChildRenderer(hidden, 0)) {
            engine::Ref<engine::GameObject> h(hidden);
            engine::DOFade(sr, 0, kTurnTint)->OnComplete([h] { if (h) h->SetActive(false); });
        }
}

// The callback runs when the camera reaches the new tint, or straight away without a camera, so a
// missing camera cannot stall the turn.
void GridBattleship::TintTurn(bool blue, std::function<void()> done) {
    if (camera)
        engine::DOColor(camera.get(), blue ? kBlueTint : kRedTint, kTurnTint)->OnComplete(done);
    else
        done();
    if (blue)
        Banner(blueAttackTurn.get(), redAttackTurn.get());
    else
        Banner(redAttackTurn.get(), blueAttackTurn.get());
}

// From the first of these callbacks on, Update accepts attack taps.
void GridBattleship::HandleTurnBlueAttack() {
    engine::Ref<GridBattleship> self(this);
    TintTurn(true, [self] {
        if (!self) return;
        self->isAttackPhase = true;
        self->isBlueTurnAttack = true;
    });
}

void GridBattleship::HandleTurnRedAttack() {
    engine::Ref<GridBattleship> self(this);
    TintTurn(false, [self] {
        if (!self) return;
        self->isAttackPhase = true;
        self->isBlueTurnAttack = false;
    });
    // Only the first shot of red's turn starts here; a hit queues the next one from the cell's
    // callback, and a miss gives the turn back to blue.
    if (playWithBot) Orvex::Commons::SetTimeout(this, [self] { if (self) self->HandldeBotTurnAttack(); }, kBotFirstShot);
}

// listCell holds blue's cells, so the computer, playing red, fires at those.
void GridBattleship::HandldeBotTurnAttack() {
    if (!GameManager::IsPlaying() || !listCell) return;
    FireAtUntriedCell(listCell.get());
}

// Builds two parallel lists, the cells and whether each was fired at, so the index from
// PickUntried fits both; a negative index fires nothing. The shot goes through OnClickCell, so the
// turn and flying-shell checks hold for the computer too.
void GridBattleship::FireAtUntriedCell(engine::Transform* holder) {
    std::vector<CellShipBattle*> cells;
    std::vector<bool> tried;
    for (engine::Transform* child : holder->children())
        if (auto* c = child->gameObject()->GetComponent<CellShipBattle>()) {
            cells.push_back(c);
            tried.push_back(c->isClicked);
        }
    const int pick = PickUntried(tried, RuntimeDraw());
    if (pick < 0) return;
    CellShipBattle* c = cells[static_cast<size_t>(pick)];
    c->OnClickCell(c->gameObject());
}

// A shell still counts as flying while its cannon turns back, so the wait goes on a little past
// the landing.
BulletBattleShip* GridBattleship::FlyingShell() const {
    if (bulletBlue && bulletBlue->isFlying) return bulletBlue.get();
    if (bulletRed && bulletRed->isFlying) return bulletRed.get();
    return nullptr;
}

// A shot counts from the moment it is fired, because the cell sets isClicked and isHited before
// the shell lands and the marker shows.
Shots GridBattleship::ShotsOf(bool blueGrid) const {
    Shots shots;
    engine::Transform* holder = blueGrid ? listCell.get() : listCellRed.get();
    if (!holder) return shots;
    for (engine::Transform* child : holder->children())
        if (auto* c = child->gameObject()->GetComponent<CellShipBattle>(); c && c->isClicked) shots.Fire(c->pos, c->isHited);
    return shots;
}

std::vector<std::vector<Cell>> GridBattleship::FleetCells(bool blue) const {
    std::vector<std::vector<Cell>> out;
    for (const auto& go : blue ? listShip : listShipRed)
        if (auto* s = ShipShipBattle::Of(go.get())) out.push_back(s->listCell);
    return out;
}

// The defender is the seat without the turn, so this must run before the turn changes hands. Ships
// sunk earlier are handled again on each call, which only sets the same state once more.
void GridBattleship::CheckShowShip() {
    const bool defenderBlue = !isBlueTurnAttack;
    const auto& fleet = defenderBlue ? listShip : listShipRed;
    engine::Transform* holder = defenderBlue ? listCell.get() : listCellRed.get();
    engine::GameObject* panel = defenderBlue ? remainingBlueShip.get() : remainingRedShip.get();
    const Shots shots = ShotsOf(defenderBlue);
    for (const auto& go : fleet) {
        ShipShipBattle* s = ShipShipBattle::Of(go.get());
        if (!s || s->listCell.empty() || !IsSunk(s->listCell, shots)) continue;
        // The hit markers over a sunk ship are taken off, as the ship itself now appears there.
        if (holder)
            for (engine::Transform* child : holder->children())
                if (auto* c = child->gameObject()->GetComponent<CellShipBattle>(); c && ShipCovers(s->listCell, c->pos) && c->hitShot)
                    c->hitShot->SetActive(false);
        go->SetActive(true);
        if (auto* box = go->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
        if (auto* sr = RendererOf(go.get())) {
            // A fade still running, such as the one to kFaintAlpha, would write over the full
            // alpha set below.
            engine::DOKill(sr);
            sr->sortingOrder = kRevealedOrder;
            sr->color.a = 1;
        }
        for (int i = 0; i < 2 && i < go->transform()->childCount(); ++i) go->transform()->GetChild(i)->gameObject()->SetActive(true);
        const auto* sr = RendererOf(go.get());
        // A negative slot, or one past the panel's children, leaves the panel as it is; the ship
        // is revealed all the same.
        const int slot = PanelSlot(go->name(), sr && sr->sprite ? sr->sprite->name : "");
        if (panel && slot >= 0 && slot < panel->transform()->childCount()) {
            engine::Transform* slotT = panel->transform()->GetChild(slot);
            if (slotT->childCount() > 0) slotT->GetChild(0)->gameObject()->SetActive(true);
        }
    }
}

// Only the firing seat can win, since its shots land on the other fleet. With blue's turn red's
// fleet is tested and PLAYER_1 is declared with 1 and 0; otherwise blue's fleet is tested and
// PLAYER_2 is declared with 0 and 1.
void GridBattleship::HandleShowResult() {
    if (isBlueTurnAttack) {
        if (AllSunk(FleetCells(false), ShotsOf(false))) GameManager::DeclareGamesWinner(Player::PLAYER_1, 1, 0, 0, 0, -1, false);
    } else {
        if (AllSunk(FleetCells(true), ShotsOf(true))) GameManager::DeclareGamesWinner(Player::PLAYER_2, 0, 1, 0, 0, -1, false);
    }
}

}  // namespace MultiplayerGames::SeaBattle
