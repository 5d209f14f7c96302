#pragma once
// A vector that per-frame code borrows from a spare it keeps (a static or a member) for the
// length of a call and gives back afterwards, so its capacity carries over from frame to frame
// and the frame allocates nothing. A nested call of the same code (a hook that runs it again)
// finds the spare taken and works on a fresh vector of its own. The contents are what the last
// borrower left (so lists of lists keep their inner room too); clear or refill them.

#include <utility>
#include <vector>

namespace engine {

template <class T>
class Borrowed {
public:
    explicit Borrowed(std::vector<T>& spare) : spare_(spare), items_(std::move(spare)) {}
    ~Borrowed() { spare_ = std::move(items_); }
    Borrowed(const Borrowed&) = delete;
    Borrowed& operator=(const Borrowed&) = delete;

    std::vector<T>& operator*() { return items_; }
    std::vector<T>* operator->() { return &items_; }

private:
    std::vector<T>& spare_;
    std::vector<T> items_;
};

}  // namespace engine
