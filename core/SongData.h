#pragma once
// A song catalogue: its songs in authoring order, the ids of the NEW tab and the week event it
// belongs to. Catalogues are data files of the content ("SongData", "SongDataCharacterTest", event
// catalogues), read through engine::Resources::Load<SongData>(path).
//
// File layout: {"listSong": [{"id": ..., "songName": ..., "week": 0, ...}, ...],
//               "listNewSongsID": [...], "eventData": {"eventId": ..., ...}}
// Song members are named after the Song fields; a missing member is the field's default.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Song.h"
#include "progression/EventData.h"

namespace game {

class SongData {
public:
    std::vector<std::shared_ptr<Song>> listSong;
    EventData eventData;
    std::vector<std::string> listNewSongsID;

    // The favourite songs, in catalogue order.
    std::vector<std::shared_ptr<Song>> GetFavoriteSongs() const;
    // The first song with that id, or none.
    std::shared_ptr<Song> FindSong(std::string_view id) const;
    // Catalogue tools: empty the catalogue; add a plain locked song.
    void ClearSongs() { listSong.clear(); }
    void AddSong(const std::string& songName, const std::string& fileId, const std::string& singer, const std::string& id);

    // Reads a catalogue text. A text that is not a catalogue is one error log and an empty
    // catalogue, never none; `name` names it in the log.
    static std::shared_ptr<SongData> Parse(std::string_view text, const std::string& name);
    // The resource loader: the text resource at `path`, parsed. A missing file is one error log
    // and an empty catalogue.
    static std::shared_ptr<SongData> LoadResource(const std::string& path);
};

}  // namespace game
