/*
 * Sends zombies out in waves and walks each toward the other side's wall. The generator fills its
 * pools at Start, then on a repeating timer places up to one random zombie for each side. From
 * there a zombie moves itself until it reaches the wall, reports the hit to ZombiesLM and switches
 * itself off. Copies are used again, so what must be fresh for each walk is set in OnEnable, not
 * in Start.
 */
#include "games/action/zombies/Horde.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TransformTweens.h"
#include "framework/pooling/ObjectPooler.h"
#include "framework/scheduling/Watchers.h"
#include "framework/settings/AudioAgent.h"
#include "framework/utils/Supporter.h"
#include "framework/utils/TransformUtility.h"
#include "games/action/zombies/SceneValues.h"
#include "games/action/zombies/ZombiesLM.h"
#include "games/action/zombies/rules/ZombieRules.h"

namespace MultiplayerGames::Zombies {

void ZombieController::Start() {
    spriteRenderer = gameObject()->GetComponentInChildren<engine::SpriteRenderer>();
    engine::Ref<ZombieController> self(this);
    // Started once per object, so a reused zombie doesn't gain a second frame timer.
    Orvex::LWatcher::RunMeEveryNSeconds([self] {
        if (self) self->ChangeSprite();
    }, kFrameTime);
    if (spriteRenderer)
        engine::DOScale(spriteRenderer->transform(), kPulse, kPulseTime)->SetLoops(-1, engine::LoopType::Yoyo);
}

void ZombieController::OnEnable() {
    // Without this a zombie that has reached a wall once would walk through it on its next use.
    hit = false;
    walkingSpeed = engine::Random::Range(kWalkMin, kWalkMax);
}

void ZombieController::ChangeSprite() {
    if (walkingSprites.empty() || !spriteRenderer) return;
    // Wraps round: with 4 sprites, 3 is followed by 0. The empty test above keeps the modulo from
    // dividing by zero.
    spriteIndex = (spriteIndex + 1) % static_cast<int>(walkingSprites.size());
    spriteRenderer->sprite = walkingSprites[static_cast<size_t>(spriteIndex)];
}

void ZombieController::Update() {
    engine::Vector3 p = transform()->position();
    p.y += (isPlayer2 ? -1.f : 1.f) * walkingSpeed * engine::Time::deltaTime;
    transform()->SetPosition(p);
    if (hit || !ReachedWall(isPlayer2, p.y)) return;
    hit = true;
    // Names the side opposite the zombie's own: a red zombie passes false, for blue.
    if (ZombiesLM::instance) ZombiesLM::instance->Hit(!isPlayer2);
    Orvex::AudioAgent::VibrateIfAllowed();
    gameObject()->SetActive(false);
}

void ZombieGenerator::Start() {
    engine::Transform* red = Orvex::TransformUtility::FindFirstChildWithName(transform(), kRedSide, true);
    engine::Transform* blue = Orvex::TransformUtility::FindFirstChildWithName(transform(), kBlueSide, true);
    redKeys.clear();
    blueKeys.clear();
    for (const engine::Prefab& z : redZombies) redKeys.push_back(Orvex::ObjectPooler::PoolUnderCustomTransform(Orvex::PoolTemplate(z), red, kZombieCopies));
    for (const engine::Prefab& z : blueZombies)
        blueKeys.push_back(Orvex::ObjectPooler::PoolUnderCustomTransform(Orvex::PoolTemplate(z), blue, kZombieCopies));
    std::tie(cw, ch) = Orvex::Supporter::GetCameraOrthographicSize();
    engine::Ref<ZombieGenerator> self(this);
    // The interval is drawn once, so the waves keep an even pace for as long as this generator
    // runs.
    repeat_ = Orvex::LWatcher::RunMeEveryNSeconds([self] {
        if (self) self->Generate();
    }, engine::Random::Range(kWaveMin, kWaveMax));
}

void ZombieGenerator::OnDestroy() {
    if (repeat_) Orvex::LWatcher::StopLocalCoroutine(repeat_);
}

void ZombieGenerator::Generate() {
    const auto send = [this](const std::vector<std::string>& keys, float yMin, float yMax) {
        if (keys.empty()) return;
        // Relies on the integer Range leaving out its upper bound; size() itself would be past the
        // end.
        engine::GameObject* z = Orvex::ObjectPooler::GetNextGameObject(keys[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(keys.size())))]);
        if (!z) return;
        // Placed before it is switched on, because a used copy may still stand at the wall. In a
        // view 6 wide, an inset of 0.5 would give x from -2.5 to 2.5.
        z->transform()->SetPosition(
            {engine::Random::Range(kSpawnInset - cw / 2, cw / 2 - kSpawnInset), engine::Random::Range(yMin, yMax), 0});
        z->SetActive(true);
    };
    send(redKeys, kSpawnYMin, kSpawnYMax);
    // Red's band mirrored across y = 0; the bounds swap places so that the lower one still comes
    // first.
    send(blueKeys, -kSpawnYMax, -kSpawnYMin);
    ++waves;
}

}  // namespace MultiplayerGames::Zombies
