/*
 * Turns JSON text resources into song objects and reads won stars from the player preferences.
 * LoadResource fetches the text and passes it to Parse; both return null when there is nothing
 * usable. The audio clip is requested only when song() is called.
 */
#include "modes/hop/SongPebblon.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"

namespace game {

std::shared_ptr<engine::AudioClip> SongPebblon::song() const {
    return songPath.empty() ? nullptr : engine::Resources::Load<engine::AudioClip>(songPath);
}

void SongPebblon::LoadStars() {
    // A song named "Abc" reads "AbcStars". The result replaces the count Parse took from the
    // asset, even when it is the default 0.
    stars = engine::PlayerPrefs::GetInt(name + "Stars", 0);
}

std::shared_ptr<SongPebblon> SongPebblon::LoadResource(const std::string& path) {
    auto text = engine::Resources::Load<engine::TextAsset>(path);
    if (!text) return nullptr;
    return Parse(text->text, text->name, path);
}

std::shared_ptr<SongPebblon> SongPebblon::Parse(std::string_view text, const std::string& name,
                                                const std::string& origin) {
    std::string error;
    auto json = engine::JsonNode::Parse(text, &error);
    // The tests run left to right, so the field is looked up only in a parsed object.
    if (!json || !json->IsObject() || !(*json)["song"].IsString()) {
        engine::Debug::LogError("Song asset " + origin + " could not be read (" +
                                (error.empty() ? std::string("no \"song\" clip path") : error) +
                                "); it is left out");
        return nullptr;
    }
    auto asset = std::make_shared<SongPebblon>();
    asset->name = name;
    asset->songPath = (*json)["song"].AsString();
    asset->BPM = (*json)["BPM"].AsFloat();
    asset->stars = (*json)["stars"].AsInt();
    return asset;
}

}  // namespace game
