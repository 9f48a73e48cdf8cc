#pragma once
// A dictionary whose stored form is a list of pairs (`data`), rebuilt into the lookup map after
// loading (the last pair with a key wins). Changes through the indexer live only in the map.
#include <functional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "framework/containers/ValueKeyPair.h"

template <typename TKey, typename TValue, typename Hash = std::hash<TKey>>
class SerializedDictionary {
public:
    std::unordered_map<TKey, TValue, Hash> map;
    std::vector<ValueKeyPair<TKey, TValue>> data;

    // Reading a key that is not held is a caller's error (std::out_of_range).
    const TValue& operator[](const TKey& key) const { return map.at(key); }
    TValue& operator[](const TKey& key) { return map[key]; }
    void Set(const TKey& key, TValue value) { map[key] = std::move(value); }
    bool ContainsKey(const TKey& key) const { return map.count(key) > 0; }
    int Count() const { return static_cast<int>(map.size()); }

    // Scene-data hooks: the builder fills `data`, then calls OnAfterDeserialize.
    void OnBeforeSerialize() {}
    void OnAfterDeserialize() {
        map.clear();
        for (const auto& p : data) map[p.Key] = p.Value;
    }
};
