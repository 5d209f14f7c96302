/*
 * Check goes through the listed stages once and compares lower-case names only, never the audio
 * itself. It logs what it finds and changes nothing.
 */
#include "core/MapDataUnitTest.h"

#include <algorithm>
#include <cctype>

#include "chart/MapData.h"
#include "engine/Log.h"

namespace game {

namespace {

std::string Lower(std::string text) {
    // The parameter is unsigned char because std::tolower is undefined for negative char values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool NamedAfter(const engine::AudioClip& clip, const std::string& stageName) {
    return Lower(stageName).find(MapDataUnitTest::ClipStem(clip.name)) != std::string::npos;
}

}  // namespace

std::string MapDataUnitTest::ClipStem(const std::string& clipName) {
    // Without an underscore find returns npos, and substr then takes the whole name.
    return Lower(clipName.substr(0, clipName.find('_')));
}

void MapDataUnitTest::Check() const {
    engine::Debug::Log("TestAllMusicFileInMapData");
    for (const auto& ref : listMap) {
        const MapData* stage = ref.get();
        // Empty slots in the list are skipped without a message.
        if (!stage) continue;
        const std::string& name = stage->gameObject()->name;
        if (!stage->musicInst) {
            engine::Debug::LogError("Chua gan file nhac cho map " + name);
            continue;
        }
        if (!NamedAfter(*stage->musicInst, name))
            engine::Debug::LogError("File nhac inst gan vao map bi sai ten " + name);
        // A voice track is optional, so only a present one is checked.
        if (stage->musicVoice && !NamedAfter(*stage->musicVoice, name))
            engine::Debug::LogError("File nhac voice gan vao map bi sai ten " + name);
    }
}

}  // namespace game
