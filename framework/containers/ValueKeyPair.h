#pragma once
// Storable pair records: ValueKeyPair<K, V> (Key, Value) and ValueKeyPair<K, V1, V2> (Key, V1, V2).
#include <utility>

template <typename TKey, typename... TValues>
struct ValueKeyPair;

template <typename TKey, typename TValue>
struct ValueKeyPair<TKey, TValue> {
    TKey Key{};
    TValue Value{};
    ValueKeyPair() = default;
    ValueKeyPair(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}
};

template <typename TKey, typename T1, typename T2>
struct ValueKeyPair<TKey, T1, T2> {
    TKey Key{};
    T1 V1{};
    T2 V2{};
    ValueKeyPair() = default;
    ValueKeyPair(TKey key, T1 v1, T2 v2) : Key(std::move(key)), V1(std::move(v1)), V2(std::move(v2)) {}
};
