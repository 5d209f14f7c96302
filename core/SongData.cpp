/*
 * Turns catalogue JSON into Song objects and answers lookups over them. LoadResource fetches the
 * text and passes it to Parse, which builds the songs, the new-song ids and the event through
 * small readers that supply a fallback for a missing key. Both return a catalogue even on failure,
 * so callers need no null check on it. The lookups hand out shared pointers to the catalogue's own
 * songs, so a change made through one is seen by every holder.
 */
#include "core/SongData.h"

#include "core/GameStatic.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/Sprite.h"

namespace game {
namespace {
using engine::JsonNode;

// Unlike the number and flag readers below, this one also treats an explicit null as missing, so a
// null text gives the fallback.
std::string Text(const JsonNode& node, std::string_view key, const std::string& fallback = "") {
    return node.HasKey(key) && !node[key].IsNull() ? node[key].AsString() : fallback;
}
float Float(const JsonNode& node, std::string_view key, float fallback) {
    return node.HasKey(key) ? node[key].AsFloat() : fallback;
}
int Int(const JsonNode& node, std::string_view key, int fallback) {
    return node.HasKey(key) ? node[key].AsInt() : fallback;
}
bool Bool(const JsonNode& node, std::string_view key, bool fallback) {
    return node.HasKey(key) ? node[key].AsBool() : fallback;
}

// A picture named by its resource path; none when the song names none or it is missing.
std::shared_ptr<engine::Sprite> Icon(const JsonNode& node, std::string_view key, const std::string& owner) {
    // An absent, null or empty path means no picture was asked for and stays silent; only a named
    // picture that fails to load is logged.
    const std::string path = Text(node, key);
    if (path.empty()) return nullptr;
    auto sprite = engine::Resources::Load<engine::Sprite>(path);
    if (!sprite)
        engine::Debug::LogWarning(owner + ": the picture " + path + " (" + std::string(key) +
                                  ") is not in the resources");
    return sprite;
}

// Builds the event from its two lists, keeping the file order of rewards and week settings.
// Missing numbers become 0, except a reward's amount, which becomes 1.
EventData ReadEventData(const JsonNode& node) {
    EventData data;
    data.eventId = Text(node, "eventId");
    data.eventName = Text(node, "eventName");
    for (const JsonNode& r : node["listEventReward"].Elements()) {
        EventReward reward;
        reward.weekIndex = Int(r, "weekIndex", 0);
        reward.rewardType = static_cast<EventRewardType>(Int(r, "rewardType", 0));
        reward.rewardId = Text(r, "rewardId");
        reward.rewardName = Text(r, "rewardName");
        // Needs rewardId already read, because the warning names the reward by it.
        reward.rewardIcon = Icon(r, "rewardIcon", "Event reward " + reward.rewardId);
        reward.number = Int(r, "number", 1);
        data.listEventReward.push_back(std::move(reward));
    }
    for (const JsonNode& w : node["listWeekSetting"].Elements()) {
        EventWeekSetting setting;
        setting.index = Int(w, "index", 0);
        setting.weekName = Text(w, "weekName");
        setting.hardMode = static_cast<Difficulty>(Int(w, "hardMode", 0));
        data.listWeekSetting.push_back(std::move(setting));
    }
    return data;
}

}  // namespace

std::vector<std::shared_ptr<Song>> SongData::GetFavoriteSongs() const {
    std::vector<std::shared_ptr<Song>> favourites;
    for (const auto& song : listSong)
        if (GameStatic::isFavoriteSong(song->id)) favourites.push_back(song);
    return favourites;
}

void SongData::AddSong(const std::string& songName, const std::string& fileId, const std::string& singer,
                       const std::string& id) {
    // The constructor takes id and fileId first, unlike this method's parameters. The flags mean
    // locked, not online, with song data and with vocals. No check is made for an id already in
    // the list; FindSong would keep returning the earlier song.
    listSong.push_back(std::make_shared<Song>(id, fileId, songName, singer, false, false, true, true));
}

std::shared_ptr<Song> SongData::FindSong(std::string_view id) const {
    for (const auto& song : listSong)
        if (song->id == id) return song;
    return nullptr;
}

std::shared_ptr<SongData> SongData::Parse(std::string_view text, const std::string& name) {
    auto data = std::make_shared<SongData>();
    std::string error;
    auto json = JsonNode::Parse(text, &error);
    // Only a listSong that is present but not an array is rejected here; an object without that
    // key passes and is not reported as an error.
    if (!json || !json->IsObject() || (json->HasKey("listSong") && !(*json)["listSong"].IsArray())) {
        // Shows the parser's own message when there is one, and otherwise the expected shape, for
        // text that parsed but has the wrong layout.
        engine::Debug::LogError("Song catalogue " + name + " is not a catalogue (" +
                                (error.empty() ? "expected an object with a \"listSong\" array" : error) +
                                "); it is read as empty");
        return data;
    }
    // Entries that are not objects are counted and reported once after the loop, so one bad entry
    // does not cost the rest of the catalogue.
    int skipped = 0;
    for (const JsonNode& s : (*json)["listSong"].Elements()) {
        if (!s.IsObject()) {
            ++skipped;
            continue;
        }
        // Starts from a default Song, so the fallbacks below should stay equal to the defaults in
        // the Song class.
        auto song = std::make_shared<Song>();
        song->songName = Text(s, "songName");
        song->singer = Text(s, "singer");
        song->id = Text(s, "id");
        song->fileId = Text(s, "fileId");
        song->speedMultipleEasy = Float(s, "speedMultipleEasy", 1.0f);
        song->speedMultiple = Float(s, "speedMultiple", 1.0f);
        song->speedMultipleHard = Float(s, "speedMultipleHard", 1.0f);
        song->hasVocal = Bool(s, "hasVocal", true);
        song->week = Int(s, "week", 1);
        song->weekId = Text(s, "weekId");
        // The id is read before the pictures because their warnings name the song by it.
        song->myCharacterIcon = Icon(s, "myCharacterIcon", "Song " + song->id);
        song->opCharacterIcon = Icon(s, "opCharacterIcon", "Song " + song->id);
        song->isDataSwap = Bool(s, "isDataSwap", false);
        song->isSelectBackground = Bool(s, "isSelectBackground", true);
        song->isIncludeInBuild = Bool(s, "isIncludeInBuild", true);
        song->isFastFollow = Bool(s, "isFastFollow", false);
        song->isInstallTime = Bool(s, "isInstallTime", false);
        song->isMappingNote = Bool(s, "isMappingNote", false);
        song->hasNoteUpMode = Bool(s, "hasNoteUpMode", true);
        song->isFreePlayOnly = Bool(s, "isFreePlayOnly", false);
        song->startTime = Float(s, "startTime", 0.0f);
        song->endTime = Float(s, "endTime", 0.0f);
        song->unlock_ = Bool(s, "unlock", false);
        song->isOnline_ = Bool(s, "IsOnline", false);
        song->hasSongData_ = Bool(s, "hasSongData", true);
        song->costAds_ = Int(s, "costAds", 0);
        // Search keys come from the file as written. They are not computed here, so a song without
        // them has empty keys until RefreshSearchKeys is called.
        song->songNameUnicode_ = Text(s, "songNameUnicode");
        song->singerUnicode_ = Text(s, "singerUnicode");
        data->listSong.push_back(std::move(song));
    }
    if (skipped > 0)
        engine::Debug::LogError("Song catalogue " + name + ": " + std::to_string(skipped) +
                                " entries of \"listSong\" are not songs and were left out");
    for (const JsonNode& id : (*json)["listNewSongsID"].Elements()) data->listNewSongsID.push_back(id.AsString());
    data->eventData = ReadEventData((*json)["eventData"]);
    return data;
}

std::shared_ptr<SongData> SongData::LoadResource(const std::string& path) {
    auto text = engine::Resources::Load<engine::TextAsset>(path);
    // Returns before Parse, so a missing file gives one error log and not a second one about its
    // layout.
    if (!text) {
        engine::Debug::LogError("Song catalogue " + path + " is missing from the resources; it is read as empty");
        return std::make_shared<SongData>();
    }
    return Parse(text->text, path);
}

}  // namespace game
