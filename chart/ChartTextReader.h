#pragma once
// Reads a chart text in one pass with simdjson's on-demand parser, straight into the chart model.
// The short forms of each key and string are mapped as the reader meets them, where the tree
// reader (`LevelData::ReadChartTree`) first rewrites the whole text and then parses it into nodes.
//
// For every text it takes, the chart equals the tree reader's: each key and string is expanded as
// it is written (escapes and all) and only then decoded, a repeated key counts with its last value,
// and every value goes through the same reading rule (chart/ChartFields.h). A text it cannot vouch
// for alone it declines, and the tree reader decides, logging the texts that are no chart: one
// that is not JSON or not shaped like a chart, one nesting deeper than kMaxDepth, one holding a
// number with "e1" in it (the expansion turns it into a word, so the text is no JSON any more),
// and one holding an escaped key or string that stops being a string once expanded.

#include <optional>
#include <string_view>
#include <vector>

#include "chart/ChartRows.h"
#include "engine/Json.h"

namespace game {

class ChartTextReader {
public:
    // Below the tree reader's own limit, so that limit is always the tree reader's to apply.
    static constexpr int kMaxDepth = 256;

    struct Chart {
        engine::JsonNode header;  // the top level's members that the header reads
        std::vector<ChartSegment> segments;
    };

    // The chart of `text`, or nothing when the tree reader has to decide.
    static std::optional<Chart> Read(std::string_view text);
};

}  // namespace game
