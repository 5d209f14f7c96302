/*
 * Raises the shared counter that a Watch compares with its starting value, then logs.
 */
#include "progression/filters/FilterFailure.h"

#include "engine/Log.h"

namespace game {

void FilterFailure::Report(std::string_view message) {
    ++reported_;
    engine::Debug::LogError(message);
}

}  // namespace game
