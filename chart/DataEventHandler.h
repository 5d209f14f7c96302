#pragma once
// On a stage template: timed events from the stage's chart-event texts, each fired once, as a
// music-time event for the stage rules, in the first frame whose music time is past it.
//
// Both texts are JSON with a "song" object; times are milliseconds of music time.
// - First layout (`asset`): "song"."notes" is a list of sections, each with "mustHitSection" and
//   "sectionNotes", a list of entries [time, note id, name, value1, value2]; every entry is an event.
// - Second layout (`eventJsonV2`): "song"."events" is a list of groups [time, [[name, value1,
//   value2], ...]]; every inner list is an event, on the player's side, with note id -1.
// A text that is not JSON is logged and gives no events; parts of other shapes are passed over.

#include <memory>
#include <string_view>
#include <vector>

#include "chart/ChartEventRecord.h"
#include "chart/NoteEventItem.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Resources.h"

namespace game {

class EventHandler;

class DataEventHandler : public engine::ComponentOf<DataEventHandler> {
public:
    static inline engine::Ref<DataEventHandler> ins;

    std::shared_ptr<engine::TextAsset> asset;        // first layout
    std::shared_ptr<engine::TextAsset> eventJsonV2;  // second layout
    // First layout: tags made as the second layout makes them (name-value1-value2).
    bool isConvertEventV1ToV2 = false;
    std::vector<ChartEventRecord> listNoteEventsData;
    std::vector<ChartEventRecord> listNoteEventsDataV2;
    // The stage's rules, handed to the scene's EventHandler when the match loads the stage.
    std::vector<NoteEventItem> listNoteEvents;
    engine::Ref<EventHandler> eventHandler;  // not used
    bool isShakePostion = true;
    bool isShakeRotation = false;
    bool isShakeScale = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    void PrepareListNoteEvents();
    // Fires every waiting event whose time is strictly before `musicTime`, in list order.
    void TriggerEvent(float musicTime);
    // Marks every waiting event strictly before `musicTime` as fired, without firing it.
    void SkipEventToTime(float musicTime);

    // The readers of the two layouts; `source` names the text in the log.
    static std::vector<ChartEventRecord> ReadEventsV1(std::string_view text, bool convertToV2Tags,
                                                      std::string_view source);
    static std::vector<ChartEventRecord> ReadEventsV2(std::string_view text, std::string_view source);
};

}  // namespace game
