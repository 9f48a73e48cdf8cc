/*
 * Plays one shot as a chain of tweens, each started when the one before it completes: the parent
 * turns, the shell flies and grows, then the shell is put back and the parent returns to rest.
 * isFlying is raised at the start and drops only at the end of the chain, so the firing code can
 * use it to hold back a second shot. The callbacks hold engine::Ref handles and test them, because
 * the objects may be gone when a tween ends.
 */
#include "games/online/sea_battle/BulletBattleShip.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Tweening.h"
#include "framework/settings/AudioAgent.h"
#include "games/online/sea_battle/CellShipBattle.h"
#include "games/online/sea_battle/OnlineLink.h"
#include "games/online/sea_battle/rules/FleetRules.h"

namespace MultiplayerGames::SeaBattle {

void BulletBattleShip::Awake() { initialRotation = transform()->rotation(); }

void BulletBattleShip::HandleFire(engine::GameObject* target) {
    if (!target) return;
    isFlying = true;
    engine::Transform* shell = transform();
    engine::Transform* cannon = shell->parent();
    const engine::Vector3 to = target->transform()->position();
    engine::Vector3 d = to - shell->position();
    d.z = 0;
    const engine::Vector3 dir = d.magnitude() < 0.00001f ? engine::Vector3::zero() : d.normalized();
    // atan2 measures from the x axis while blue's cannon points up at zero, hence the 90 taken
    // off. A target straight above gives 90 - 90 = 0 for blue and -180 for red; one straight to
    // the right gives -90 and -270.
    const float a = std::atan2(dir.y, dir.x) * 180.0f / 3.14159265f - 90.0f;
    engine::Ref<BulletBattleShip> self(this);
    engine::Ref<engine::GameObject> aimed(target);
    auto land = [self, aimed] {
        if (!self) return;
        engine::Transform* t = self->transform();
        if (auto* sr = self->gameObject()->GetComponent<engine::SpriteRenderer>()) engine::DOFade(sr, 0, 0.01f);
        t->SetLocalPosition(self->defaultPos);
        self->gameObject()->SetActive(false);
        if (aimed)
            if (auto* c = aimed->GetComponent<CellShipBattle>(); c && c->aimmingPoint) c->aimmingPoint->SetActive(false);
        if (BattleshipOnlineLink* on = BattleshipOnlineLink::active) on->OnShellLanded(self->isBlue);
        const engine::Vector3 back = self->initialRotation.eulerAngles();
        engine::Transform* gun = t->parent();
        if (!gun) {
            self->isFlying = false;
            return;
        }
        // With both turns at 0.5 s and the flight at 1.5 s, the flag drops 2.5 s after the shot,
        // half a second after the cell shows its result.
        engine::DOLocalRotate(gun, {NonNegativeAngle(back.x), NonNegativeAngle(back.y), NonNegativeAngle(back.z)}, kTurnTime)
            ->OnComplete([self] { if (self) self->isFlying = false; });
    };
    auto fly = [self, to, land] {
        if (!self) return;
        engine::Transform* t = self->transform();
        Orvex::AudioAgent::PlaySoundIfAllowed(self->cannonShot);
        if (auto* sr = self->gameObject()->GetComponent<engine::SpriteRenderer>()) engine::DOFade(sr, 1, 0.01f);
        engine::DOLocalRotate(t, t->eulerAngles(), 0.01f);
        auto grow = engine::DOTween::Sequence();
        grow->Append(engine::DOScale(t, 3, 1))->Append(engine::DOScale(t, 1.5f, 0.95f));
        grow->SetTarget(t);
        engine::DOMove(t, to, kFlightTime)->OnComplete(land);
    };
    if (!cannon) {
        fly();
        return;
    }
    engine::DOLocalRotate(cannon, {0, 0, isBlue ? a : a - 180}, kTurnTime)->OnComplete(fly);
}

}  // namespace MultiplayerGames::SeaBattle
