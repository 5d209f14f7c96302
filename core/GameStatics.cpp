/*
 * Collects reset functions during start-up and runs them all on request.
 */
#include "core/GameStatics.h"

#include <vector>

namespace game {
namespace {
std::vector<std::function<void()>>& Resets() {
    // Created on first use, so registrations from other files' static initialisers work in
    // whatever order they run; it is never freed.
    static auto* list = new std::vector<std::function<void()>>();
    return *list;
}
}  // namespace

void RegisterStaticReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetStaticsForTests() {
    // The order across files is not fixed, so no reset may rely on another having run.
    for (auto& fn : Resets()) fn();
}

}  // namespace game
