#pragma once
#include <algorithm>
#include <iterator>

namespace engine {

/// Sorts in place keeping the order of equals, as `std::stable_sort` does, without its working buffer:
/// for the short lists sorted in a frame (the moves grow with the square of the length).
template <class It, class Less>
void StableSortInPlace(It first, It last, Less less) {
    for (It i = first; i != last; ++i) {
        // After every equal already placed, so that equals keep their order.
        const It at = std::upper_bound(first, i, *i, less);
        std::rotate(at, i, std::next(i));
    }
}

}  // namespace engine
