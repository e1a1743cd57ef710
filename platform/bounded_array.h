// A dynamic array with the bounds the programs give it (lower to upper,
// inclusive), as the hand-over block carries it across a chain: bounds and
// contents travel together, and a program that did not size it never resizes it.
#pragma once

#include <cstddef>
#include <vector>

namespace pc {

// An index outside an array's bounds: the runtime's error 9. The program
// stops there (terminal given back, "Subscript out of range" with the index
// and the bounds on standard error, exit status 9) rather than read or write
// memory that is not the array's. In every build, not by assert alone.
[[noreturn]] void SubscriptOutOfRange(int index, int lower, int upper);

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
    T& operator()(int i) { return items[Offset(i)]; }
    const T& operator()(int i) const { return items[Offset(i)]; }
    T* data() { return items.data(); }
    const T* data() const { return items.data(); }
    bool operator==(const BoundedArray&) const = default;

  private:
    // The bounds and the items' size are checked alike: a block read back
    // with bounds that disagree with its items is refused too.
    std::size_t Offset(int i) const {
        const long long k = static_cast<long long>(i) - lower;
        if (i < lower || i > upper || k >= static_cast<long long>(items.size()))
            SubscriptOutOfRange(i, lower, upper);
        return static_cast<std::size_t>(k);
    }
};

}  // namespace pc
