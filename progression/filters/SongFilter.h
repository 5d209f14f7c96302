#pragma once
// One song of the play state's song list, by id or by index. Gives the song's portrait as icon
// and its name, singer and week as keywords.

#include <memory>

#include "core/Song.h"
#include "progression/filters/AchievementFilter.h"

namespace game {

class SongFilter final : public BaseAchievementFilter, public IKeywordFilter, public IIconFilter {
public:
    bool targetSpecificSong = false;
    std::string songId;
    int songIndex = 0;

    bool TargetSpecificSong() const { return targetSpecificSong; }
    // The song with songId (exactly one must exist), or the one at songIndex (past the end: the
    // last, with an error line). None, after a failure report, when there is no such song; none
    // either when the list is empty.
    std::shared_ptr<Song> GetTargetSong() const;

    bool Match(const IAchievementCondition* condition) override;
    std::shared_ptr<engine::Sprite> Icon() override;
    // "~songName~", "~singer~", "~week~".
    std::string ReplaceKeywords(std::string text) override;
    std::string Description() override;
    std::string KindName() const override { return "SongFilter"; }
    void Read(const engine::JsonNode& data, const FilterReader& reader) override;
};

}  // namespace game
