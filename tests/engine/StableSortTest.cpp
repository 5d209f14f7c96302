// The frame's sort and borrowed lists: the sort must give exactly std::stable_sort's order (the
// draw order of equal keys depends on it), and a nested borrower must not clobber its caller.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "engine/Borrowed.h"
#include "engine/StableSort.h"

using namespace engine;

namespace {

TEST(StableSortTest, GivesStdStableSortsOrderWithTheScratchKeptBetweenCalls) {
    std::mt19937 rng(7);
    std::vector<std::pair<int, int>> scratch;  // (key, position): only the key is compared
    auto byKey = [](const std::pair<int, int>& a, const std::pair<int, int>& b) { return a.first < b.first; };
    for (size_t n : {0u, 1u, 2u, 15u, 16u, 17u, 31u, 32u, 33u, 100u, 1000u, 40u, 5u}) {
        for (int keys : {1, 3, 1000}) {
            std::vector<std::pair<int, int>> items;
            for (size_t i = 0; i < n; ++i)
                items.emplace_back(static_cast<int>(rng() % static_cast<unsigned>(keys)), static_cast<int>(i));
            auto expected = items;
            std::stable_sort(expected.begin(), expected.end(), byKey);
            StableSort(items, scratch, byKey);
            EXPECT_EQ(items, expected) << n << " items over " << keys << " keys";
            // A list already in order takes the short way and must come out the same.
            StableSort(items, scratch, byKey);
            EXPECT_EQ(items, expected) << n << " items over " << keys << " keys, sorted again";
        }
    }
}

TEST(BorrowedTest, ANestedBorrowerWorksOnItsOwnListAndTheSpareKeepsItsRoom) {
    std::vector<int> spare;
    {
        Borrowed<int> outer(spare);
        outer->assign({1, 2, 3});
        {
            Borrowed<int> inner(spare);
            EXPECT_TRUE(inner->empty()) << "the spare is out with the caller";
            inner->assign({9});
        }
        EXPECT_EQ(*outer, (std::vector<int>{1, 2, 3}));
    }
    EXPECT_EQ(spare, (std::vector<int>{1, 2, 3})) << "the outermost borrower gives back last";
    const int* room = spare.data();
    Borrowed<int> again(spare);
    EXPECT_EQ(again->data(), room) << "the next borrower gets the same storage";
}

}  // namespace
