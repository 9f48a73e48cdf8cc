/*
 * Turns a tap, a computer shot or a received online shot on one cell into a flying shell and,
 * after a fixed delay, a hit or miss marker. OnClickCell splits the work: with an active
 * BattleshipOnlineLink the link answers the turn questions and is told the outcome, otherwise
 * GridBattleship takes that part. The hit is decided and stored when the shot is fired; the
 * delayed callback only shows it and moves the game on. isClicked stays set after a shot, so the
 * same cell cannot be fired at twice.
 */
#include "games/online/sea_battle/CellShipBattle.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "framework/base/Contemplator.h"
#include "engine/audio/AudioSource.h"
#include "framework/scheduling/Commons.h"
#include "framework/settings/AudioAgent.h"
#include "games/online/sea_battle/BulletBattleShip.h"
#include "games/online/sea_battle/GridBattleship.h"
#include "games/online/sea_battle/OnlineLink.h"
#include "games/online/sea_battle/ShipShipBattle.h"
#include "hub/game/GameManager.h"

namespace MultiplayerGames::SeaBattle {

namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

void CellShipBattle::Awake() {
    Show(mask, false);
    Show(missShot, false);
    Show(hitShot, false);
    Show(bgHit, false);
    isHited = false;
    isClicked = false;
}

void CellShipBattle::OnClickCell(engine::GameObject* cellObject) {
    if (BattleshipOnlineLink* on = BattleshipOnlineLink::active) {
        if (isClicked || on->ShotsOver()) return;
        const bool local = on->IsPlayer1sTurn();
        if (local && on->LocalShotBlocked()) return;
        // Player 1's turn means that blue fires, so the target must be a red cell; the comparison
        // refuses a seat's own cells.
        if (isCellBlue == local || on->AnyShellFlying()) return;
        // A shot that came in over the link is only played here; sending it on would echo it back.
        if (!on->PlayingReceivedShot()) on->HandleDataFireToSocket(gameObject());
        HandleAfterCliclCellOnline(cellObject);
        return;
    }
    GridBattleship* m = GridBattleship::Instances.get();
    if (!m || isClicked) return;
    const bool blueFires = m->isBlueTurnAttack;
    // only the grid under attack, and one shell at a time
    if (isCellBlue == blueFires) return;
    if (m->FlyingShell()) return;
    BulletBattleShip* shell = blueFires ? m->bulletBlue.get() : m->bulletRed.get();
    Show(aimmingPoint, true);
    if (shell) {
        shell->gameObject()->SetActive(true);
        shell->HandleFire(gameObject());
    }
    isClicked = true;
    isHited = false;
    for (const auto& go : blueFires ? m->listShipRed : m->listShip)
        if (auto* s = go ? go->GetComponent<ShipShipBattle>() : nullptr; s && ShipCovers(s->listCell, pos)) isHited = true;

    engine::Ref<CellShipBattle> self(this);
    Orvex::Commons::SetTimeout(
        this,
        [self, blueFires] {
            GridBattleship* lm = GridBattleship::Instances.get();
            if (!self || !lm) return;
            self->ShowMarkers(blueFires);
            if (self->isHited) {
                Orvex::AudioAgent::PlaySoundIfAllowed(lm->explore);
                engine::Ref<GridBattleship> manager(lm);
                // This is queued after blue's hits as well. The computer then picks a blue cell
                // while blue still has the turn, and OnClickCell refuses it, so only red's hits
                // lead to another shot.
                if (lm->playWithBot)
                    Orvex::Commons::SetTimeout(lm, [manager] { if (manager) manager->HandldeBotTurnAttack(); }, kBotAfterHit);
                // A hit leaves isBlueTurnAttack alone: the shooter goes again, and both checks
                // below rely on the flag still naming the shooter.
                lm->CheckShowShip();
                Orvex::Commons::SetTimeout(lm, [manager] { if (manager) manager->HandleShowResult(); }, kEndCheckDelay);
                return;
            }
            Orvex::AudioAgent::PlaySoundIfAllowed(lm->hitWater);
            if (!GameManager::IsPlaying()) return;
            // The flag changes at once, before the tint and banner tweens run, and comes from the
            // seat captured when the shot was fired.
            lm->isBlueTurnAttack = !blueFires;
            if (blueFires)
                lm->HandleTurnRedAttack();
            else
                lm->HandleTurnBlueAttack();
        },
        kResultDelay);
}

void CellShipBattle::ShowMarkers(bool firedByBlue) {
    if (isHited) {
        Show(hitShot, true);
        Show(bgHit, true);
        return;
    }
    Show(missShot, true);
    Show(mask, true);
    if (mask)
        if (auto* sr = mask->GetComponent<engine::SpriteRenderer>()) sr->sprite = firedByBlue ? orangeSpr : blueSpr;
}

void CellShipBattle::HandleAfterCliclCellOnline(engine::GameObject*) {
    BattleshipOnlineLink* on = BattleshipOnlineLink::active;
    if (!on) return;
    const bool local = on->IsPlayer1sTurn();
    Show(aimmingPoint, true);
    isClicked = true;
    if (BulletBattleShip* shell = on->ShellOf(local)) {
        shell->gameObject()->SetActive(true);
        shell->HandleFire(gameObject());
    }
    Orvex::Contemplator::Log("Pos (" + std::to_string(pos.x) + ", " + std::to_string(pos.y) + ")");
    isHited = on->Hits(local, pos);
    on->OnShotStarted();
    engine::Ref<CellShipBattle> self(this);
    Orvex::Commons::SetTimeout(
        this,
        [self, local] {
            // The link is looked up again because the match may have ended during the delay;
            // without it nothing is shown or reported.
            BattleshipOnlineLink* link = BattleshipOnlineLink::active;
            if (!self || !link) return;
            self->ShowMarkers(local);
            Show(self->aimmingPoint, false);
            link->OnShotOutcome(local, self->isHited);
        },
        kResultDelay);
}

}  // namespace MultiplayerGames::SeaBattle
