// Stage rules and timed chart events: which rule answers an event, what running it does, how the
// two chart-event layouts read, and when a timed event fires.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/DataEventHandler.h"
#include "chart/EventHandler.h"
#include "chart/MusicController.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "tests/chart/ChartTestSupport.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::JsonNode;
using game::ChartEventRecord;
using game::DataEventHandler;
using game::EventHandler;
using game::EventKind;
using game::NoteEventItem;
using game::NoteEventType;

// A null tag pointer becomes a JSON null, which is kept apart from an empty text. The matching
// test depends on this difference.
JsonNode Data(int noteId, const char* tag, bool mustHit) {
    JsonNode data = JsonNode::MakeObject();
    data.Set("note_id", noteId);
    data.Set("note_tag", tag ? JsonNode(tag) : JsonNode());
    data.Set("mustHitSection", mustHit);
    return data;
}

// Both values and the start time of 0 are fixed, because the tests that use these rules match on
// kind, id, tag and side.
NoteEventItem Rule(EventKind kind, int noteId, std::optional<std::string> tag, bool mustHit, const char* name) {
    return NoteEventItem(noteId, std::move(tag), name, "1", "2", mustHit, kind, 0.0f);
}

class ChartEventsTest : public testing_support::EngineTest {
protected:
    EventHandler* Handler(std::vector<NoteEventItem> rules) {
        auto* handler = engine::GameObject::Create("EventHandler")->AddComponent<EventHandler>();
        handler->AppendNoteEventListener(rules);
        return handler;
    }
};

// Rules are tried in list order, and kind, id, tag and side must all fit. A rule with id -2 takes
// any note id, 0 and -1 included. Since the first match wins, "second any id" is never returned.
TEST_F(ChartEventsTest, FirstMatchingRuleWins) {
    EventHandler* handler = Handler({
        Rule(EventKind::TOUCHED_NOTE, 3, "x", true, "touch 3"),
        Rule(EventKind::MISS_NOTE, -2, "x", true, "any id"),
        Rule(EventKind::MISS_NOTE, -2, "x", true, "second any id"),
        Rule(EventKind::GENERATE_NOTE, -2, "x", false, "opponent side"),
        Rule(EventKind::GENERATE_NOTE, -2, "x", true, "player side"),
        Rule(EventKind::GENERATE_NOTE, 1, std::nullopt, true, "no tag"),
        Rule(EventKind::GENERATE_NOTE, 2, "", true, "empty tag"),
    });
    auto name = [&](EventKind kind, const JsonNode& data) {
        const NoteEventItem* rule = handler->GetEvent(kind, data);
        return rule ? rule->eventName : std::string("none");
    };
    EXPECT_EQ(name(EventKind::TOUCHED_NOTE, Data(3, "x", true)), "touch 3");
    EXPECT_EQ(name(EventKind::TOUCHED_NOTE, Data(7, "x", true)), "none") << "id 3 does not match 7";
    for (int id : {0, 5, -1}) EXPECT_EQ(name(EventKind::MISS_NOTE, Data(id, "x", true)), "any id") << id;
    EXPECT_EQ(name(EventKind::GENERATE_NOTE, Data(4, "x", true)), "player side") << "the other side's rule is passed over";
    EXPECT_EQ(name(EventKind::GENERATE_NOTE, Data(4, "X", true)), "none") << "tags are case-sensitive";
    EXPECT_EQ(name(EventKind::GENERATE_NOTE, Data(1, nullptr, true)), "no tag") << "none matches null";
    EXPECT_EQ(name(EventKind::GENERATE_NOTE, Data(1, "", true)), "none") << "none does not match the empty text";
    EXPECT_EQ(name(EventKind::GENERATE_NOTE, Data(2, nullptr, true)), "none") << "nor the empty text null";
    EXPECT_EQ(name(EventKind::GENERATE_NOTE, Data(2, "", true)), "empty tag");
    EXPECT_EQ(name(EventKind::NONE, Data(3, "x", true)), "none");
    EXPECT_EQ(name(static_cast<EventKind>(9), Data(3, "x", true)), "none");

    JsonNode sloppy = JsonNode::MakeObject();  // ids and sides as the reading rules read them
    // The text "3.9" is read as the number 3 and the side 1 as true, so this data still meets the
    // rule for id 3.
    sloppy.Set("note_id", "3.9");
    sloppy.Set("note_tag", "x");
    sloppy.Set("mustHitSection", 1);
    EXPECT_EQ(name(EventKind::TOUCHED_NOTE, sloppy), "touch 3");
}

// The result of HandleEvent tells the caller whether the event is taken over. For GENERATE_NOTE
// that is so only when the rule has ignoreGenerateNote set; otherwise the callbacks run and the
// note is still made.
TEST_F(ChartEventsTest, RunningARuleByKind) {
    auto* match = testing_support::MakeMatch();
    NoteEventItem music = Rule(EventKind::DATA_MUSIC_TRIGGER, -2, "cam", true, "Add Camera Zoom");
    NoteEventItem later = Rule(EventKind::DATA_MUSIC_TRIGGER, -2, "later", true, "Lyric");
    later.delayTime = 0.5f;
    NoteEventItem touch = Rule(EventKind::TOUCHED_NOTE, -2, "t", true, "touch");
    NoteEventItem keep = Rule(EventKind::GENERATE_NOTE, -2, "keep", true, "keep");
    NoteEventItem drop = Rule(EventKind::GENERATE_NOTE, -2, "drop", true, "drop");
    drop.ignoreGenerateNote = true;
    drop.delayTime = 0.25f;
    EventHandler* handler = Handler({music, later, touch, keep, drop});
    std::vector<std::string> callbacks;
    for (NoteEventItem& rule : handler->noteEvents)
        rule.onTrigger.AddListener([&callbacks, name = rule.eventName] { callbacks.push_back(name); });

    EXPECT_TRUE(handler->HandleEvent(nullptr, EventKind::DATA_MUSIC_TRIGGER, Data(0, "cam", true)));
    EXPECT_EQ(match->handledEvents, (std::vector<std::string>{"Add Camera Zoom"}));
    EXPECT_TRUE(callbacks.empty()) << "a music-time rule goes to the match, not to its callbacks";

    EXPECT_TRUE(handler->HandleEvent(nullptr, EventKind::TOUCHED_NOTE, Data(0, "t", true)));
    EXPECT_FALSE(handler->HandleEvent(nullptr, EventKind::GENERATE_NOTE, Data(0, "keep", true)))
        << "the note is still generated";
    EXPECT_EQ(callbacks, (std::vector<std::string>{"touch", "keep"}));

    // HandleEvent answers true straight away although the effect is still waiting for its delay,
    // so the caller never has to wait for it.
    EXPECT_TRUE(handler->HandleEvent(nullptr, EventKind::GENERATE_NOTE, Data(0, "drop", true)));
    EXPECT_TRUE(handler->HandleEvent(nullptr, EventKind::DATA_MUSIC_TRIGGER, Data(0, "later", true)));
    EXPECT_EQ(callbacks.size(), 2u) << "delayed";
    // After 0.3 s the delay of 0.25 is over and that of 0.5 is not. The second 0.3 s brings the
    // total to 0.6 and lets the lyric through.
    StepSeconds(0.3);
    EXPECT_EQ(callbacks.back(), "drop");
    EXPECT_EQ(match->handledEvents.size(), 1u);
    StepSeconds(0.3);
    EXPECT_EQ(match->handledEvents.back(), "Lyric");

    EXPECT_FALSE(handler->HandleEvent(nullptr, EventKind::MISS_NOTE, Data(0, "cam", true))) << "no rule";
    engine::DestroyImmediate(match->gameObject());
    EXPECT_TRUE(handler->HandleEvent(nullptr, EventKind::DATA_MUSIC_TRIGGER, Data(0, "cam", true)))
        << "without a match the rule still answers; it just does nothing";

    handler->SampleEvent();
    EXPECT_TRUE(logs->Contains("Trigger Sample Event"));
    EXPECT_EQ(EventHandler::ins.get(), handler);
}

// The constructor's last argument is the first start time. AddTime keeps the list sorted: 3, then
// 1, then 2 ends as 1, 2, 3.
TEST_F(ChartEventsTest, RuleConstructionNamesItsStageDirection) {
    NoteEventItem rule(4, "tag", "Screen Shake", "0.5", "2", false, EventKind::DATA_MUSIC_TRIGGER, 3.0f);
    EXPECT_EQ(rule.triggerType, NoteEventType::Screen_Shake);
    EXPECT_EQ(rule.mappingEventData1, "0.5");
    EXPECT_EQ(rule.mappingEventData2, "2");
    rule.AddTime(1.0f);
    rule.AddTime(2.0f);
    EXPECT_EQ(rule.startTimes, (std::vector<float>{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(game::NoteEventTypeFromName("Add Camera Zoom"), NoteEventType::Add_Camera_Zoom);
    EXPECT_EQ(game::NoteEventTypeFromName("Add Map Zoom"), NoteEventType::Add_Map_Zoom);
    // A type name must fit in full and in case. Neither a part of a name nor "lyric" in lower case
    // is accepted, and both give None.
    EXPECT_EQ(game::NoteEventTypeFromName("Camera Zoom"), NoteEventType::None);
    EXPECT_EQ(game::NoteEventTypeFromName("lyric"), NoteEventType::None);
}

// In the older layout an entry is a time in milliseconds, an id, a name and up to two values,
// grouped by sections that supply the side. Four records come out: three from the first section,
// none from the one without notes, and one from the last.
TEST_F(ChartEventsTest, BothLayoutsRead) {
    const char* v1 = R"({"song":{"notes":[
        {"mustHitSection":true,"sectionNotes":[[1000,0,"Lyric","Hi"],[2500,3,{"a":"b"},"x","y"],[0,1]]},
        {"mustHitSection":false},
        {"mustHitSection":false,"sectionNotes":[[1500.5,"2","Play Animation",7,null]]}]}})";
    auto plain = DataEventHandler::ReadEventsV1(v1, false, "v1");
    ASSERT_EQ(plain.size(), 4u);
    EXPECT_EQ(plain[0].tag, "Lyric") << "quotes removed";
    EXPECT_FLOAT_EQ(plain[0].time, 1.0f);
    EXPECT_EQ(plain[0].name, "Lyric");
    EXPECT_EQ(plain[0].value1, "Hi");
    EXPECT_FALSE(plain[0].value2.has_value());
    EXPECT_TRUE(plain[0].mustHitSection);
    EXPECT_EQ(plain[1].tag, "{a:b}");
    EXPECT_EQ(plain[1].noteId, 3);
    EXPECT_EQ(plain[2].tag, "null") << "an entry without a name";
    EXPECT_EQ(plain[3].noteId, 2);
    EXPECT_FALSE(plain[3].mustHitSection);
    // Times are turned into seconds with their fraction kept: 1500.5 ms becomes 1.5005 s.
    EXPECT_FLOAT_EQ(plain[3].time, 1.5005f);
    EXPECT_EQ(plain[3].value1, "7");

    // With conversion on, the tag is name, first value and second value joined by dashes, the same
    // form the newer layout gives. One set of rules can then answer both.
    auto converted = DataEventHandler::ReadEventsV1(v1, true, "v1");
    EXPECT_EQ(converted[0].tag, "Lyric-Hi-") << "an absent part is empty";
    EXPECT_EQ(converted[2].tag, "--");
    EXPECT_EQ(converted[3].tag, "Play Animation-7-");

    auto v2 = DataEventHandler::ReadEventsV2(
        R"({"song":{"events":[[2000,[["Screen Shake","0.5","1"],["Lyric","La"]]],[500,[]],[750]]}})", "v2");
    // One entry may hold several events for the same time. The entries at 500 and 750 hold none
    // and add no record. This layout has no id or side, so -1 and true are filled in.
    ASSERT_EQ(v2.size(), 2u);
    EXPECT_EQ(v2[0].tag, "Screen Shake-0.5-1");
    EXPECT_EQ(v2[1].tag, "Lyric-La-");
    EXPECT_EQ(v2[1].noteId, -1);
    EXPECT_TRUE(v2[1].mustHitSection);
    EXPECT_FLOAT_EQ(v2[1].time, 2.0f);

    // Broken JSON logs an error with the file's name. JSON that can be read but has the wrong
    // shape simply gives an empty list.
    EXPECT_TRUE(DataEventHandler::ReadEventsV2("{not json", "broken.json").empty());
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Error, "Chart events broken.json are not readable"));
    EXPECT_TRUE(DataEventHandler::ReadEventsV1(R"({"song":[1,2]})", false, "odd").empty());
    EXPECT_TRUE(DataEventHandler::ReadEventsV1(R"([{"song":{}}])", false, "odd").empty());
}

// The tags show how the rules are reached: ["Shake"] has no values and becomes "Shake--". The
// records carry id -1, which the first rule names outright and the second accepts through -2.
TEST_F(ChartEventsTest, TimedEventsFireOnceStrictlyAfterTheirTime) {
    auto* match = testing_support::MakeMatch();
    Handler({Rule(EventKind::DATA_MUSIC_TRIGGER, -1, "Lyric-Hi-", true, "lyric"),
             Rule(EventKind::DATA_MUSIC_TRIGGER, -2, "Shake--", true, "shake")});
    engine::GameObject* stage = engine::GameObject::Create("Stage");
    auto* events = stage->AddComponent<DataEventHandler>();
    events->eventJsonV2 = testing_support::TextAssetOf(
        "events", R"({"song":{"events":[[1500,[["Lyric","Hi"]]],[1000,[["Shake"]]],[3000,[["Shake"]]]]}})");
    events->PrepareListNoteEvents();
    ASSERT_EQ(events->listNoteEventsDataV2.size(), 3u);

    // A skip marks the events before the given time as triggered without running them, so the one
    // at 1000 ms never reaches the match.
    events->SkipEventToTime(1.5f);
    EXPECT_FALSE(events->listNoteEventsDataV2[0].triggered) << "a skip to exactly 1.5 s leaves the 1500 ms event";
    EXPECT_TRUE(events->listNoteEventsDataV2[1].triggered);
    events->TriggerEvent(1.5f);
    EXPECT_TRUE(match->handledEvents.empty()) << "nor does a play time of exactly 1.5 s fire it";
    // This is the next float above 1.5, the smallest step that counts as later.
    events->TriggerEvent(std::nextafter(1.5f, 2.0f));
    EXPECT_EQ(match->handledEvents, (std::vector<std::string>{"lyric"}));
    events->TriggerEvent(10.0f);
    events->TriggerEvent(10.0f);
    // There is one shake, from the event at 3000 ms. The skipped one stays silent, and the second
    // call at the same time adds nothing.
    EXPECT_EQ(match->handledEvents, (std::vector<std::string>{"lyric", "shake"})) << "once each";
}

// Here the component runs by itself: its first Step reads the texts, and later Steps compare the
// events with the match's clock. That clock stays at 0, so the event is placed at -10 ms to be
// already due.
TEST_F(ChartEventsTest, EachFrameFollowsTheSongClockOnlyWithRulesAndAMatch) {
    auto* match = testing_support::MakeMatch();
    match->clock = engine::GameObject::Create("Clock")->AddComponent<game::MusicController>();
    engine::GameObject* stage = engine::GameObject::Create("Stage");
    auto* events = stage->AddComponent<DataEventHandler>();
    events->asset = testing_support::TextAssetOf("v1", R"({"song":{"notes":[{"sectionNotes":[[-10,0,"Go"]]}]}})");
    Step();  // start: the texts are read
    ASSERT_EQ(events->listNoteEventsData.size(), 1u);
    EXPECT_EQ(DataEventHandler::ins.get(), events);
    Step();
    EXPECT_FALSE(events->listNoteEventsData[0].triggered) << "no EventHandler and no rules: nothing fires";

    // Both are filled before the event fires: the handler, which answers the event, and the
    // component's own rule list. The section names no side, which reads as false, so the rule has
    // to ask for false too.
    Handler({Rule(EventKind::DATA_MUSIC_TRIGGER, 0, "Go", false, "go")});
    events->listNoteEvents.push_back(Rule(EventKind::DATA_MUSIC_TRIGGER, 0, "Go", false, "go"));
    Step();
    EXPECT_TRUE(events->listNoteEventsData[0].triggered) << "music time 0 is past -10 ms";
    EXPECT_EQ(match->handledEvents, (std::vector<std::string>{"go"}));
}

}  // namespace
