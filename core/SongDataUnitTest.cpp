/*
 * Checks each catalogue song's files and logs every gap without stopping, so one run lists them
 * all.
 */
#include "core/SongDataUnitTest.h"

#include "engine/Log.h"
#include "engine/Resources.h"

namespace game {

void SongDataUnitTest::Start() {
    if (songData) {
        for (const auto& song : songData->listSong) {
            // Songs left out of the build skip the stage check, but their chart is still checked
            // below.
            if (song->isIncludeInBuild && !engine::Resources::HasPrefab("maps/" + song->id))
                engine::Debug::LogError("Thieu map trong build " + song->id);
            auto chart = engine::Resources::Load<engine::TextAsset>("Level/" + song->GetFileId());
            if (!chart || chart->text.empty()) engine::Debug::LogError("Thieu level trong build " + song->id);
        }
    }
    // Logged even after errors or without a catalogue, so it marks the end, not success.
    engine::Debug::Log("Hoan thanh unit test songData");
}

}  // namespace game
