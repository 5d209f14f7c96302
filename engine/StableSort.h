#pragma once
// A stable sort for per-frame lists that allocates nothing once its scratch vector has grown:
// std::stable_sort takes a temporary buffer from the heap on every call. Equal elements keep
// their order, so the result is the one std::stable_sort gives.

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
template <class T, class Less>
void InsertionSort(std::vector<T>& items, size_t lo, size_t hi, Less& less) {
    for (size_t i = lo + 1; i < hi; ++i) {
        T moving = std::move(items[i]);
        size_t j = i;
        for (; j > lo && less(moving, items[j - 1]); --j) items[j] = std::move(items[j - 1]);
        items[j] = std::move(moving);
    }
}
}  // namespace detail

// Sorts `items`; `scratch` is the caller's to keep between calls (its contents are left over).
// Lists of up to 16 elements never touch it.
template <class T, class Less>
void StableSort(std::vector<T>& items, std::vector<T>& scratch, Less less) {
    constexpr size_t kRun = 16;
    const size_t n = items.size();
    // A list already in order, as a frame's draw items mostly are from one frame to the next, is
    // left as it is after one look instead of going through every merge pass.
    if (std::is_sorted(items.begin(), items.end(), less)) return;
    for (size_t lo = 0; lo < n; lo += kRun) detail::InsertionSort(items, lo, std::min(lo + kRun, n), less);
    if (n <= kRun) return;
    scratch.resize(n);
    for (size_t width = kRun; width < n; width *= 2) {
        for (size_t lo = 0; lo < n; lo += 2 * width) {
            const size_t mid = std::min(lo + width, n), hi = std::min(lo + 2 * width, n);
            auto from = [&](size_t i) { return std::make_move_iterator(items.begin() + static_cast<long>(i)); };
            std::merge(from(lo), from(mid), from(mid), from(hi), scratch.begin() + static_cast<long>(lo), less);
        }
        std::swap(items, scratch);  // the merged runs become the list; the old storage the scratch
    }
}

}  // namespace engine
