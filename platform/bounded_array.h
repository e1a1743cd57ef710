// A dynamic array with the bounds the programs give it (lower to upper,
// inclusive), as the hand-over block carries it across a chain: bounds and
// contents travel together, and a program that did not size it never resizes it.
#pragma once

#include <cassert>
#include <cstddef>
#include <vector>

namespace pc {

template <class T>
struct BoundedArray {
    int lower = 0;
    int upper = -1;  // upper < lower: not dimensioned
    std::vector<T> items;

    // Sizes the array anew; every element starts at T{}.
    void Redim(int lo, int hi) {
        lower = lo;
        upper = hi < lo ? lo - 1 : hi;
        items.assign(static_cast<std::size_t>(upper - lower + 1), T{});
    }
    bool Dimensioned() const { return upper >= lower; }
    int Count() const { return upper - lower + 1; }
    T& operator()(int i) {
        assert(i >= lower && i <= upper);
        return items[static_cast<std::size_t>(i - lower)];
    }
    const T& operator()(int i) const {
        assert(i >= lower && i <= upper);
        return items[static_cast<std::size_t>(i - lower)];
    }
    T* data() { return items.data(); }
    const T* data() const { return items.data(); }
    bool operator==(const BoundedArray&) const = default;
};

}  // namespace pc
