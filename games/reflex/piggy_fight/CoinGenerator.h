#pragma once
// Places a coin near the middle every 1 to 3 s of game time while fewer than three are in play.
#include <set>
#include <string>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "framework/base/UBehavior.h"

namespace engine {
class AudioSource;
}

namespace MultiplayerGames::PiggyFight {

class CoinController;

class CoinGenerator : public Orvex::UBehavior<CoinGenerator> {
public:
    static constexpr int maxCoin = 3;
    static constexpr int kPoolCount = 20;

    engine::Ref<engine::AudioSource> tickSound;
    std::vector<engine::Prefab> coinPrefabs;
    std::vector<std::string> keys;
    float cw = 0, ch = 0;
    std::set<CoinController*> coins;

    void Start() override;
    void GenerateCoin();
    void UncountCoin(CoinController* coin) { coins.erase(coin); }
    // One of the coins in play, drawn uniformly (none when there are none).
    CoinController* RandomCoin() const;
};

}  // namespace MultiplayerGames::PiggyFight
