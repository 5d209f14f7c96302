#pragma once
// How a filter says that it cannot answer (a counting filter without an achievement id, a song
// filter whose song is missing): the text is logged as an error and the filter answers safely (no
// match, an empty text, no sprite). Game code raises no exceptions, so an achievement or goal that
// must skip an activity when one of its filters fails watches for such a report around its
// filters.

#include <string_view>

namespace game {

class FilterFailure {
public:
    // Logs the text as an error and counts it.
    static void Report(std::string_view message);

    // Tells whether any filter failed since it was made.
    class Watch {
    public:
        Watch() : start_(reported_) {}
        bool Failed() const { return reported_ != start_; }

    private:
        unsigned start_;
    };

private:
    static inline unsigned reported_ = 0;
};

}  // namespace game
