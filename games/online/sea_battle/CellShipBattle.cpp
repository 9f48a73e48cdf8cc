#include "games/online/sea_battle/CellShipBattle.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/audio/AudioSource.h"
#include "framework/scheduling/Commons.h"
#include "framework/settings/AudioAgent.h"
#include "games/online/sea_battle/BulletBattleShip.h"
#include "games/online/sea_battle/GridBattleship.h"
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

void CellShipBattle::OnClickCell(engine::GameObject*) {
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
                if (lm->playWithBot)
                    Orvex::Commons::SetTimeout(lm, [manager] { if (manager) manager->HandldeBotTurnAttack(); }, kBotAfterHit);
                lm->CheckShowShip();
                Orvex::Commons::SetTimeout(lm, [manager] { if (manager) manager->HandleShowResult(); }, kEndCheckDelay);
                return;
            }
            Orvex::AudioAgent::PlaySoundIfAllowed(lm->hitWater);
            if (!GameManager::IsPlaying()) return;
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

void CellShipBattle::HandleAfterCliclCellOnline(engine::GameObject*) {}

}  // namespace MultiplayerGames::SeaBattle
