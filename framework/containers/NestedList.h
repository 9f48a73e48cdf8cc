/*
 * Thin wrappers around a vector, indexed by int, so that a list of lists can be built from named
 * element types.
 */
#pragma once
// Wrappers that let jagged data (arrays of lists) be kept as scene data.
#include <vector>

template <typename T>
struct NestedArray {
    std::vector<T> List;
    // The index must lie within List, because vector indexing does no range check.
    const T& operator[](int index) const { return List[static_cast<size_t>(index)]; }
    T& operator[](int index) { return List[static_cast<size_t>(index)]; }
};

template <typename T>
struct NestedList {
    std::vector<T> List;
    const T& operator[](int index) const { return List[static_cast<size_t>(index)]; }
    T& operator[](int index) { return List[static_cast<size_t>(index)]; }
    int Count() const { return static_cast<int>(List.size()); }
    // These let range-for loops run over the wrapper directly.
    auto begin() const { return List.begin(); }
    auto end() const { return List.end(); }
    auto begin() { return List.begin(); }
    auto end() { return List.end(); }
};
