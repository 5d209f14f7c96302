#pragma once
// Shuffles lists in place for the random picks of the trigger components (which triggers of a
// list fire, which clips of a list play).
//
// The shared generator is the game's random source (engine::Random): the engine seeds it from the
// clock at every start, so picks differ between runs, and a run started with a fixed seed repeats.

#include <functional>
#include <utility>
#include <vector>

namespace game {

class ListShuffler {
public:
    // Draws an int uniformly from [0, bound); bound is at least 2 when the shuffle asks.
    using Generator = std::function<int(int bound)>;

    // Fisher-Yates from the end. Lists of 0 or 1 entries draw nothing. Without a generator the
    // shared one draws.
    template <class T>
    static void Shuffle(std::vector<T>& list, const Generator& generator = {}) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = Draw(n, generator);
            --n;
            std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
        }
    }

    // A shuffled copy of the items cut to `count` entries. `count` is clamped to the number of
    // items and keeps the clamped value, as the components' random counts do after a first pick.
    template <class T>
    static std::vector<T> PickRandom(const std::vector<T>& items, int& count) {
        std::vector<T> list = items;
        Shuffle(list);
        if (count > static_cast<int>(list.size())) count = static_cast<int>(list.size());
        if (count < 0) count = 0;
        list.resize(static_cast<size_t>(count));
        return list;
    }

    static int Draw(int bound, const Generator& generator);
};

}  // namespace game
