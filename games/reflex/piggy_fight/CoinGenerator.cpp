/*
 * Keeps a chain of timed calls going that puts pooled coins on the table. Start fills the pools
 * and keys and makes the first GenerateCoin call, and each call schedules the next. The coins set
 * holds what is in play: CoinController takes coins out through UncountCoin, and RandomCoin draws
 * from it.
 */
#include "games/reflex/piggy_fight/CoinGenerator.h"

#include <iterator>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "framework/pooling/ObjectPooler.h"
#include "framework/scheduling/Watchers.h"
#include "framework/settings/AudioAgent.h"
#include "framework/utils/Supporter.h"
#include "games/reflex/piggy_fight/CoinController.h"
#include "hub/effects/Effects.h"
#include "hub/game/GameManager.h"

namespace MultiplayerGames::PiggyFight {

void CoinGenerator::Start() {
    keys.clear();
    for (size_t i = 0; i < coinPrefabs.size(); ++i) {
        const std::string key = "Coin" + std::to_string(i);
        Orvex::ObjectPooler::PoolWithinScene(coinPrefabs[i], key, kPoolCount);
        keys.push_back(key);
    }
    std::tie(cw, ch) = Orvex::Supporter::GetCameraOrthographicSize();
    GenerateCoin();
}

CoinController* CoinGenerator::RandomCoin() const {
    if (coins.empty()) return nullptr;
    auto it = coins.begin();
    std::advance(it, engine::Random::Range(0, static_cast<int>(coins.size())));
    return *it;
}

void CoinGenerator::GenerateCoin() {
    if (static_cast<int>(coins.size()) < maxCoin && GameManager::IsPlaying() && !keys.empty()) {
        const std::string& key = keys[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(keys.size())))];
        if (engine::GameObject* go = Orvex::ObjectPooler::GetNextGameObject(key)) {
            // With cw 10, x falls between -4 and 4; y stays well inside the bank lines at 1.5 and
            // -1.5.
            const engine::Vector3 at{0.8f * engine::Random::Range(-0.5f * cw, 0.5f * cw), engine::Random::Range(-0.5f, 0.5f), 0};
            go->transform()->SetPosition(at);
            go->transform()->SetLocalScale({1, 1, 1});
            // The coin is placed and scaled before activation, because activation runs its
            // OnEnable, which may store the scale as its resting size.
            go->SetActive(true);
            if (CommonEffectRandomizer* fx = CommonEffectRandomizer::instance.get()) fx->ShowEffectAt(at, 0);
            if (auto* coin = go->GetComponent<CoinController>()) coins.insert(coin);
            Orvex::AudioAgent::PlaySoundIfAllowed(tickSound);
        }
    }
    // Reached whether or not a coin was placed, so the chain goes on before play starts and while
    // the table is full.
    engine::Ref<CoinGenerator> self(this);
    Orvex::LWatcher::Schedule([self] { if (self) self->GenerateCoin(); }, engine::Random::Range(1.f, 3.f));
}

}  // namespace MultiplayerGames::PiggyFight
