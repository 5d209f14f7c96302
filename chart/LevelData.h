#pragma once
// The parsed chart of one song and difficulty: a small header (tempo, note count, speed offset,
// star thresholds, names) and the chart body (segments of rows of sections, see ChartRows.h).
//
// Chart files are JSON whose keys may be written in a two-character short form ("b1" for
// "start_time"). What a chart means is defined by blind text replacement over the whole text,
// keys and values alike, before parsing (`ExpandShortForms`, `ReadChartTree`); the loader gets
// the same chart in one pass with a fast parser that maps the short forms of each key and string
// as it reads them (`ChartTextReader`), and leaves the texts that reader declines to the tree
// reader.
//
// The loading constructor takes the text from the first source that has a readable chart: the
// stage's chart for the current difficulty, the file "<name>.json" in the persistent data
// folder, the resource "Level/<name>" ("LevelCharacterTest/<name>" in the character-test mode),
// and last the tutorial chart "Level/tutorial". A source whose text is not JSON, or not shaped
// like a chart, is logged and the next one is tried. With no chart anywhere the chart stays
// empty, and a running match goes back to the home scene.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/ChartRows.h"
#include "engine/Json.h"

namespace game {

class MapData;

class LevelData {
public:
    static constexpr int kShortFormCount = 15;
    static constexpr const char* kTutorialChart = "Level/tutorial";

    LevelData() = default;
    // Loads the chart named `chartFileName` (the song's file id, plus "-easy" or "-hard").
    LevelData(std::string songId, const std::string& chartFileName, const MapData* stage);

    std::vector<ChartSegment> segments;
    int maxLength = 0;
    float speedOffset = 0.0f;
    int minLength = 0;
    int noteTotal = 0;
    std::array<int, 3> starScores{};
    std::array<int, 3> starNoteCounts{};
    int bpm = 0;
    std::optional<std::string> songName;
    std::optional<std::string> singer;
    std::string songId;
    // No chart field sets it; the ball-hop mode reads it as where its song starts.
    float startTime = 0.0f;

    // The first `count` short forms replaced by their long forms, one after the other in their
    // fixed order, each over the result of the one before.
    static std::string ExpandShortForms(std::string text, int count = kShortFormCount);

    // Reads a chart text into this chart (header and segments). False, with one error line naming
    // `source`, when the text is not JSON or not shaped like a chart; the chart is then unchanged.
    bool ReadChart(std::string_view text, std::string_view source);
    // The same through the reference reader: the whole text expanded, then parsed into a node tree.
    bool ReadChartTree(std::string_view text, std::string_view source);

protected:
    // The expanded, parsed document when it is a chart (logged otherwise).
    static std::optional<engine::JsonNode> ParseChart(std::string_view text, int shortForms, std::string_view source);
    // The header fields, star scores and star note counts.
    void ReadHeader(const engine::JsonNode& doc);
    // The chart text of the persistent data folder, when the file is there and readable.
    static std::optional<std::string> PersistentChartText(const std::string& chartFileName);

private:
    void LoadFromSources(const std::string& chartFileName, const MapData* stage);
    bool ReadStageChart(const MapData& stage);
    void ReadSegments(const engine::JsonNode& doc);
};

}  // namespace game
