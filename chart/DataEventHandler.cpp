/*
 * Reads the stage's two event texts into record lists at Start, then on each Update compares those
 * lists with the match's music time and sends what has come due to the scene's EventHandler. Both
 * layouts end as the same kind of record, so firing and skipping treat them alike. The triggered
 * flag on each record is the shared state: Fire and Skip set it, and nothing here clears it.
 */
#include "chart/DataEventHandler.h"

#include <algorithm>
#include <optional>
#include <string>

#include "chart/EventHandler.h"
#include "chart/IMatchLink.h"
#include "chart/MusicController.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace game {
namespace {

using engine::JsonNode;

std::optional<JsonNode> ParseEvents(std::string_view text, std::string_view source) {
    std::string error;
    auto doc = JsonNode::Parse(text, &error);
    if (!doc) engine::Debug::LogError("Chart events " + std::string(source) + " are not readable: " + error);
    return doc;
}

// Null stays apart from empty text in the record; only JoinedTag treats the two alike.
std::optional<std::string> TextOf(const JsonNode& n) {
    return n.IsNull() ? std::nullopt : std::optional<std::string>(n.AsString());
}

// Both dashes are written even when a part is absent: name "Shake" with value1 "2" and no value2
// gives "Shake-2-".
std::string JoinedTag(const std::optional<std::string>& name, const std::optional<std::string>& value1,
                      const std::optional<std::string>& value2) {
    return name.value_or("") + "-" + value1.value_or("") + "-" + value2.value_or("");
}

float Seconds(const JsonNode& milliseconds) { return milliseconds.AsFloat() / 1000.0f; }

void Fire(std::vector<ChartEventRecord>& records, float musicTime, DataEventHandler& sender) {
    // By index: a rule's callbacks may reach back into this list.
    for (size_t i = 0; i < records.size(); ++i) {
        // The scan goes on past events not yet due, because nothing here sorts the records by
        // time.
        if (records[i].triggered || !(records[i].time < musicTime)) continue;
        // Marked before the call, so a callback that reaches TriggerEvent again cannot fire this
        // record twice. Without a handler the event is used up all the same.
        records[i].triggered = true;
        EventHandler* handler = EventHandler::ins.get();
        if (!handler) continue;
        JsonNode data = JsonNode::MakeObject();
        data.Set("note_id", records[i].noteId);
        data.Set("note_tag", records[i].tag);
        data.Set("mustHitSection", records[i].mustHitSection);
        handler->HandleEvent(&sender, EventKind::DATA_MUSIC_TRIGGER, data);
    }
}

// Same strict bound as Fire: after a skip to 2.0 s, an event at exactly 2.0 s is still waiting.
void Skip(std::vector<ChartEventRecord>& records, float musicTime) {
    for (ChartEventRecord& record : records)
        if (record.time < musicTime) record.triggered = true;
}

}  // namespace

void DataEventHandler::Awake() { ins = this; }

void DataEventHandler::Start() { PrepareListNoteEvents(); }

void DataEventHandler::Update() {
    IMatchLink* match = IMatchLink::Current();
    // While this returns early no record is marked, so events passed meanwhile stay waiting and
    // fire together once the conditions hold.
    if (!match || !EventHandler::ins || listNoteEvents.empty()) return;
    if (MusicController* clock = match->GetMusicController()) TriggerEvent(clock->GetCurrentTimePlay());
}

void DataEventHandler::PrepareListNoteEvents() {
    // Cleared first, so a second call does not double the events and an absent text leaves its
    // list empty.
    listNoteEventsData.clear();
    listNoteEventsDataV2.clear();
    if (asset) listNoteEventsData = ReadEventsV1(asset->text, isConvertEventV1ToV2, asset->name);
    if (eventJsonV2) listNoteEventsDataV2 = ReadEventsV2(eventJsonV2->text, eventJsonV2->name);
}

std::vector<ChartEventRecord> DataEventHandler::ReadEventsV1(std::string_view text, bool convertToV2Tags,
                                                             std::string_view source) {
    std::vector<ChartEventRecord> records;
    auto doc = ParseEvents(text, source);
    if (!doc) return records;
    for (const JsonNode& section : (*doc)["song"]["notes"].Elements()) {
        const bool mustHit = section["mustHitSection"].AsBool();
        for (const JsonNode& entry : section["sectionNotes"].Elements()) {
            auto name = TextOf(entry[2]);
            auto value1 = TextOf(entry[3]);
            auto value2 = TextOf(entry[4]);
            std::string tag;
            if (convertToV2Tags) {
                tag = JoinedTag(name, value1, value2);
            } else {
                tag = entry[2].ToString();
                std::erase(tag, '"');
            }
            // The tag has to be built before this line, which moves the three texts away.
            records.emplace_back(entry[1].AsInt(), std::move(tag), std::move(name), std::move(value1),
                                 std::move(value2), Seconds(entry[0]), mustHit);
        }
    }
    return records;
}

std::vector<ChartEventRecord> DataEventHandler::ReadEventsV2(std::string_view text, std::string_view source) {
    std::vector<ChartEventRecord> records;
    auto doc = ParseEvents(text, source);
    if (!doc) return records;
    for (const JsonNode& group : (*doc)["song"]["events"].Elements()) {
        const float time = Seconds(group[0]);
        for (const JsonNode& event : group[1].Elements()) {
            auto name = TextOf(event[0]);
            auto value1 = TextOf(event[1]);
            auto value2 = TextOf(event[2]);
            std::string tag = JoinedTag(name, value1, value2);
            records.emplace_back(-1, std::move(tag), std::move(name), std::move(value1), std::move(value2), time, true);
        }
    }
    return records;
}

// Due events of the first layout go out before those of the second, even when their times are
// later.
void DataEventHandler::TriggerEvent(float musicTime) {
    Fire(listNoteEventsData, musicTime, *this);
    Fire(listNoteEventsDataV2, musicTime, *this);
}

void DataEventHandler::SkipEventToTime(float musicTime) {
    Skip(listNoteEventsData, musicTime);
    Skip(listNoteEventsDataV2, musicTime);
}

}  // namespace game
