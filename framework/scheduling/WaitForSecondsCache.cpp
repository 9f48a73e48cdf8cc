#include "framework/scheduling/WaitForSecondsCache.h"

#include <cmath>

#include "framework/base/Contemplator.h"

namespace Orvex {

const engine::WaitForSeconds WaitForSecondsCache::WAIT_ONE{1};
const engine::WaitForSeconds WaitForSecondsCache::WAIT_TWO{2};
const engine::WaitForSecondsRealtime WaitForSecondsCache::WAIT_REAL_ONE{1};
const engine::WaitForSecondsRealtime WaitForSecondsCache::WAIT_REAL_TWO{2};

// NaN is no duration, and as a map key it breaks the map's order for every other key: refused,
// with a wait that ends at once.
const engine::WaitForSeconds& WaitForSecondsCache::Get(float key) {
    if (std::isnan(key)) {
        static const engine::WaitForSeconds none{0};
        Contemplator::E("WaitForSecondsCache: NaN is not a duration; the wait ends at once");
        return none;
    }
    static std::map<float, engine::WaitForSeconds> dictionaryWPS;  // std::map: entries never move
    auto it = dictionaryWPS.find(key);
    if (it == dictionaryWPS.end()) it = dictionaryWPS.emplace(key, engine::WaitForSeconds{key}).first;
    return it->second;
}

const engine::WaitForSecondsRealtime& WaitForSecondsCache::GetRealTime(float key) {
    if (std::isnan(key)) {
        static const engine::WaitForSecondsRealtime none{0};
        Contemplator::E("WaitForSecondsCache: NaN is not a duration; the wait ends at once");
        return none;
    }
    static std::map<float, engine::WaitForSecondsRealtime> rdictionaryWPS;
    auto it = rdictionaryWPS.find(key);
    if (it == rdictionaryWPS.end()) it = rdictionaryWPS.emplace(key, engine::WaitForSecondsRealtime{key}).first;
    return it->second;
}

}  // namespace Orvex
