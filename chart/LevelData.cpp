/*
 * A level is filled from the first source that reads: the stage's own chart, the persistent file,
 * the resource, then the tutorial chart. ReadChart tries ChartTextReader first and falls back to a
 * JSON tree, which ParseChart expands, parses and checks before ReadHeader and ReadSegments walk
 * it. Both routes end in ReadHeader, so the star values are worked out in one place. The header
 * and segments are touched only after a text has been accepted, so a rejected source leaves
 * nothing behind for the next one.
 */
#include "chart/LevelData.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <utility>

#include "chart/ChartFields.h"
#include "chart/ChartTextReader.h"
#include "chart/IMatchLink.h"
#include "chart/MapData.h"
#include "core/GameConfig.h"
#include "core/LevelController.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "services/ImageDownloader.h"

namespace game {
namespace {

using engine::JsonNode;

// ExpandShortForms clamps its count to kShortFormCount and indexes the table with it, so the two
// sizes have to agree.
static_assert(std::size(kChartShortForms) == LevelData::kShortFormCount);

// The scene a match goes back to when no chart can be found at all.
constexpr const char* kHomeScene = "Home";

// JSON null counts as absent, and absent lists have no elements; anything else must be a list.
bool IsListOrAbsent(const JsonNode& n) { return n.IsNull() || n.IsArray(); }

// The chart body the loader walks: objects where it reads keys, lists where it iterates. Values
// of the wrong type inside them are fine (the reading rules give them a value); a list where an
// object belongs is not a chart.
bool HasChartShape(const JsonNode& doc, std::string& why) {
    // The comma stores the reason first and then returns false; ParseChart logs that reason.
    if (!doc.IsObject()) return why = "the document is not an object", false;
    const JsonNode& track = doc["track_1"];
    if (!IsListOrAbsent(track)) return why = "\"track_1\" is not a list", false;
    for (const JsonNode& segment : track.Elements()) {
        if (!segment.IsObject()) return why = "a segment is not an object", false;
        if (!IsListOrAbsent(segment["notes"])) return why = "a segment's \"notes\" is not a list", false;
        for (const JsonNode& row : segment["notes"].Elements()) {
            if (!row.IsArray()) return why = "a row is not a list", false;
            for (const JsonNode& section : row.Elements()) {
                if (!section.IsObject()) return why = "a section is not an object", false;
                for (const char* key : {"notes", "extra_notes"}) {
                    const JsonNode& notes = section[key];
                    if (!IsListOrAbsent(notes)) return why = "a section's notes are not a list", false;
                    for (const JsonNode& note : notes.Elements())
                        if (!note.IsObject()) return why = "a note is not an object", false;
                }
            }
        }
    }
    return true;
}

// Walks the members that are present instead of looking up each field, so a key missing from the
// chart leaves the ChartNote default in place.
ChartNote ReadNote(const JsonNode& n, bool extra) {
    ChartNote note;
    for (const auto& [key, value] : n.MembersList()) ReadNoteValue(note, ChartKeyOf(key), value, extra);
    return note;
}

void ReadNotes(const JsonNode& list, bool extra, std::vector<ChartNote>& out) {
    out.reserve(list.Count());
    for (const JsonNode& n : list.Elements()) out.push_back(ReadNote(n, extra));
}

// One pass over the section's members (keys are unique after parsing: the last one written wins).
ChartSection ReadSection(const JsonNode& s, float segmentSpeed) {
    ChartSection section;
    // Set before the members are read, so that the segment's speed cannot overwrite anything they
    // set.
    section.speed = segmentSpeed;
    for (const auto& [key, value] : s.MembersList()) {
        const ChartKey k = ChartKeyOf(key);
        if (k == ChartKey::Notes) ReadNotes(value, false, section.notes);
        else if (k == ChartKey::ExtraNotes) ReadNotes(value, true, section.extra_notes);
        else ReadSectionValue(section, k, value);
    }
    return section;
}

// Without a level controller the normal difficulty is used.
int DifficultyIndex() {
    LevelController* level = LevelController::ins.get();
    return static_cast<int>(level ? level->gameDifficultMode : Difficulty::normal);
}

bool IsCharacterTestMode() {
    LevelController* level = LevelController::ins.get();
    return level && level->gameMode == GameMode::CharacterTest;
}

}  // namespace

// Works on the raw text before parsing, so a short form is replaced wherever it occurs. The forms
// are applied one after another in table order, each to the result of the one before, which makes
// the table's order matter.
std::string LevelData::ExpandShortForms(std::string text, int count) {
    count = std::clamp(count, 0, kShortFormCount);
    for (int i = 0; i < count; ++i) {
        const auto [shortForm, longForm] = kChartShortForms[i];
        size_t at = text.find(shortForm);
        // A form that does not occur costs one search and no copy of the text.
        if (at == std::string::npos) continue;
        std::string out;
        // Room for an eighth more text is only an estimate; a longer result makes the string grow.
        out.reserve(text.size() + text.size() / 8);
        size_t from = 0;
        for (; at != std::string::npos; at = text.find(shortForm, from)) {
            out.append(text, from, at - from).append(longForm);
            // The search goes on in the old text behind the match, so an inserted long form is not
            // searched again in this pass. Replacing "ab" by "abc" turns "ab,ab" into "abc,abc"
            // and stops.
            from = at + shortForm.size();
        }
        out.append(text, from);
        text = std::move(out);
    }
    return text;
}

LevelData::LevelData(std::string songId_, const std::string& chartFileName, const MapData* stage)
    : songId(std::move(songId_)) {
    engine::Debug::Log("Load file name " + chartFileName);
    try {
        // An exception is logged and the object still gets built, holding whatever had been set by
        // then.
        LoadFromSources(chartFileName, stage);
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
    }
}

void LevelData::LoadFromSources(const std::string& chartFileName, const MapData* stage) {
    if (stage && !stage->noteDatas.empty() && ReadStageChart(*stage)) return;

    // An unreadable persistent file does not end the search; the resource is tried next.
    if (auto text = PersistentChartText(chartFileName); text && ReadChart(*text, "/" + chartFileName + ".json"))
        return;

    const std::string resource = (IsCharacterTestMode() ? "LevelCharacterTest/" : "Level/") + chartFileName;
    auto asset = engine::Resources::Load<engine::TextAsset>(resource);
    if (asset && ReadChart(asset->text, resource)) return;
    // Only a missing resource is reported here, as ParseChart has already logged one that cannot
    // be read.
    if (!asset) engine::Debug::LogError("Khong tim thay Level " + chartFileName);

    auto tutorial = engine::Resources::Load<engine::TextAsset>(kTutorialChart);
    if (tutorial && ReadChart(tutorial->text, kTutorialChart)) return;

    engine::Debug::LogError(std::string("No chart to play: ") + kTutorialChart + " is missing or unreadable");
    // The scene changes only when a match is live. A level loaded without one just stays empty.
    if (IMatchLink::Current()) engine::SceneManager::LoadScene(kHomeScene);
}

bool LevelData::ReadStageChart(const MapData& stage) {
    const int difficulty = DifficultyIndex();
    const auto& charts = stage.noteDatas;
    // The difficulty is an index into the stage's charts: with two charts, index 2 fails here. An
    // index out of range or an empty slot returns false, and the caller moves on to the next
    // source.
    if (difficulty < 0 || difficulty >= static_cast<int>(charts.size()) || !charts[difficulty]) {
        engine::Debug::LogWarning("Stage " + stage.name() + " has no chart for difficulty " +
                                  ToString(static_cast<Difficulty>(difficulty)));
        return false;
    }
    return ReadChart(charts[difficulty]->text, "stage " + stage.name() + " chart " + charts[difficulty]->name);
}

// No file gives nullopt, which the callers take as the sign to try the next source.
std::optional<std::string> LevelData::PersistentChartText(const std::string& chartFileName) {
    const std::string file = "/" + chartFileName + ".json";
    if (!ImageDownloader::isFileExist(file)) return std::nullopt;
    return ImageDownloader::loadText(file);
}

std::optional<engine::JsonNode> LevelData::ParseChart(std::string_view text, int shortForms, std::string_view source) {
    std::string error;
    auto doc = JsonNode::Parse(ExpandShortForms(std::string(text), shortForms), &error);
    // The parser and the shape check write to the same string, so the log line below gives the
    // reason of whichever one refused the text.
    if (doc && !HasChartShape(*doc, error)) doc.reset();
    if (!doc) engine::Debug::LogError("Chart " + std::string(source) + " is not readable: " + error);
    return doc;
}

bool LevelData::ReadChart(std::string_view text, std::string_view source) {
    // A refusal by this reader is not logged, because the tree reader then goes through the whole
    // text again and decides whether it is a chart.
    if (auto chart = ChartTextReader::Read(text)) {
        ReadHeader(chart->header);
        segments = std::move(chart->segments);
        return true;
    }
    return ReadChartTree(text, source);
}

bool LevelData::ReadChartTree(std::string_view text, std::string_view source) {
    auto doc = ParseChart(text, kShortFormCount, source);
    if (!doc) return false;
    ReadHeader(*doc);
    ReadSegments(*doc);
    return true;
}

void LevelData::ReadHeader(const JsonNode& doc) {
    minLength = doc["min_length"].AsInt();
    maxLength = doc["max_length"].AsInt();
    const JsonNode& name = doc["songName"];
    // An absent name stays nullopt, distinct from a name that is present but empty.
    songName = name.IsNull() ? std::nullopt : std::optional<std::string>(name.AsString());
    const JsonNode& artist = doc["singer"];
    singer = artist.IsNull() ? std::nullopt : std::optional<std::string>(artist.AsString());
    noteTotal = doc["num_note"].AsInt();
    bpm = doc["bpm"].AsInt();
    speedOffset = doc["speed_offset"].AsFloat();
    // The first score alone decides: without it all three defaults apply, even if the chart gives
    // the other two.
    if (doc["score_star_1"].IsNull()) {
        starScores = {GameConfig::defaultStarScore1, GameConfig::defaultStarScore2, GameConfig::defaultStarScore3};
    } else {
        starScores = {doc["score_star_1"].AsInt(), doc["score_star_2"].AsInt(), doc["score_star_3"].AsInt()};
    }
    const float total = static_cast<float>(noteTotal);
    // Counts are rounded down: a fraction of 0.5 of 75 notes gives 37.
    starNoteCounts = {engine::Mathf::FloorToInt(GameConfig::starNoteFraction1 * total),
                      engine::Mathf::FloorToInt(GameConfig::starNoteFraction2 * total),
                      engine::Mathf::FloorToInt(GameConfig::starNoteFraction3 * total)};
}

void LevelData::ReadSegments(const JsonNode& doc) {
    segments.clear();
    const JsonNode& track = doc["track_1"];
    segments.reserve(track.Count());
    for (const JsonNode& s : track.Elements()) {
        ChartSegment segment;
        // All the segment's own values are read before its rows, because each section starts from
        // the segment's speed. A speed written after "notes" in the text therefore still reaches
        // them.
        for (const auto& [key, value] : s.MembersList()) ReadSegmentValue(segment, ChartKeyOf(key), value);
        const JsonNode& rows = s["notes"];
        segment.notes.reserve(rows.Count());
        for (const JsonNode& r : rows.Elements()) {
            auto row = std::make_shared<ChartRow>();
            row->reserve(r.Count());
            for (const JsonNode& section : r.Elements()) row->push_back(ReadSection(section, segment.speed));
            // A row without sections is kept as an empty row, so positions in the list match the
            // chart's rows.
            segment.notes.push_back(std::move(row));
        }
        segments.push_back(std::move(segment));
    }
}

}  // namespace game
