#pragma once
#include <list>

struct LinkedListExtensions {
    // Appends each element of the sequence, in order, at the end of the list.
    template <typename T, typename Range>
    static void AppendRange(std::list<T>& linkedList, const Range& elementsToAdd) {
        for (const auto& e : elementsToAdd) linkedList.push_back(e);
    }
};
