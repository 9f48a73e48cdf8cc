#include "framework/scheduling/WaitForSecondsCache.h"

namespace Orvex {

const engine::WaitForSeconds WaitForSecondsCache::WAIT_ONE{1};
const engine::WaitForSeconds WaitForSecondsCache::WAIT_TWO{2};
const engine::WaitForSecondsRealtime WaitForSecondsCache::WAIT_REAL_ONE{1};
const engine::WaitForSecondsRealtime WaitForSecondsCache::WAIT_REAL_TWO{2};

const engine::WaitForSeconds& WaitForSecondsCache::Get(float key) {
    static std::map<float, engine::WaitForSeconds> dictionaryWPS;  // std::map: entries never move
    auto it = dictionaryWPS.find(key);
    if (it == dictionaryWPS.end()) it = dictionaryWPS.emplace(key, engine::WaitForSeconds{key}).first;
    return it->second;
}

const engine::WaitForSecondsRealtime& WaitForSecondsCache::GetRealTime(float key) {
    static std::map<float, engine::WaitForSecondsRealtime> rdictionaryWPS;
    auto it = rdictionaryWPS.find(key);
    if (it == rdictionaryWPS.end()) it = rdictionaryWPS.emplace(key, engine::WaitForSecondsRealtime{key}).first;
    return it->second;
}

}  // namespace Orvex
