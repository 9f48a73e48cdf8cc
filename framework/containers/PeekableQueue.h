#pragma once
// A growable ring buffer that can be read at any position counted from either end, in constant
// time. It never shrinks. Main thread only.
#include <utility>
#include <vector>

namespace Orvex {

template <typename T>
class PeekableQueue {
public:
    explicit PeekableQueue(int initialCapacity = 1024) {
        capacity_ = initialCapacity <= 0 ? 1024 : initialCapacity;
        array_.resize(static_cast<size_t>(capacity_));
    }

    // Stores the value as the newest element, growing the buffer first when it is full.
    bool Enqueue(T value) {
        for (int i = 0; i < 3 && count_ >= capacity_; ++i) Grow();
        if (count_ >= capacity_) return false;
        array_[static_cast<size_t>(right_)] = std::move(value);
        right_ = (right_ + 1) % capacity_;
        ++count_;
        return true;
    }

    // Drops the oldest element; false when empty. The slot keeps its stale value.
    bool Dequeue() {
        if (count_ <= 0) return false;
        --count_;
        return true;
    }

    // The element `index` places after the oldest (0 = oldest). Out of range: T's default, or with
    // returnCloset the newest element. Negative indexes, and returnCloset on an empty queue, give
    // the default.
    T PeekOldestOnwardsAt(int index = 0, bool returnCloset = false) const {
        if (index < 0 || count_ == 0) return T{};
        if (index >= count_) {
            if (!returnCloset) return T{};
            index = count_ - 1;
        }
        return array_[static_cast<size_t>((Left() + index) % capacity_)];
    }

    // The element `index` places before the newest (0 = newest). Out of range: T's default, or
    // with returnCloset the oldest element.
    T PeekLatestBackwardsAt(int index = 0, bool returnCloset = false) const {
        if (index < 0 || count_ == 0) return T{};
        if (index >= count_) {
            if (!returnCloset) return T{};
            index = count_ - 1;
        }
        return array_[static_cast<size_t>((right_ - 1 - index + capacity_) % capacity_)];
    }

    int Count() const { return count_; }
    int capacity() const { return capacity_; }

private:
    int Left() const { return (right_ + capacity_ - count_) % capacity_; }
    void Grow() {
        std::vector<T> next(static_cast<size_t>(capacity_) * 2);
        int left = Left();
        for (int i = 0; i < count_; ++i) next[static_cast<size_t>(i)] = std::move(array_[static_cast<size_t>((left + i) % capacity_)]);
        array_ = std::move(next);
        right_ = count_;
        capacity_ *= 2;
    }

    std::vector<T> array_;
    int capacity_ = 1024;
    int count_ = 0;
    int right_ = 0;
};

}  // namespace Orvex
