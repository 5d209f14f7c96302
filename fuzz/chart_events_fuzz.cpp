// Fuzzes the readers of a stage's chart-event texts in both layouts (with and without the tag
// conversion), then fires and skips what they read through a stage rule that answers every event.

#include <cstddef>
#include <cstdint>
#include <string>

#include "chart/DataEventHandler.h"
#include "chart/EventHandler.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "fuzz/FuzzEngine.h"

namespace {

struct Stage {
    engine::Ref<game::EventHandler> rules;
    engine::Ref<game::DataEventHandler> events;
};

Stage& TheStage() {
    static Stage stage;
    if (!stage.rules) {
        stage.rules = engine::GameObject::Create("EventHandler")->AddComponent<game::EventHandler>();
        game::NoteEventItem any(-2, std::string(), "Lyric", "", "", true, game::EventKind::DATA_MUSIC_TRIGGER, 0.0f);
        stage.rules->AppendNoteEventListener({any});
        stage.events = engine::GameObject::Create("Stage")->AddComponent<game::DataEventHandler>();
    }
    return stage;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::StartEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto text = std::make_shared<engine::TextAsset>();
    text->name = "fuzz";
    text->text.assign(reinterpret_cast<const char*>(data), size);
    game::DataEventHandler* events = TheStage().events.get();
    events->asset = text;
    events->eventJsonV2 = text;
    for (bool convert : {false, true}) {
        events->isConvertEventV1ToV2 = convert;
        events->PrepareListNoteEvents();
        events->SkipEventToTime(0.5f);
        events->TriggerEvent(1e30f);
    }
    return 0;
}
