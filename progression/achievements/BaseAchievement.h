#pragma once
// An authored achievement: id, texts (with keywords that its keyword filters replace), icon and an
// ordered list of filters. The kinds say which activities they take and whether they are listed.
//
// Matching evaluates every filter, even after one has failed, so counting filters count every
// qualifying activity. A filter that fails outright (FilterFailure) skips the achievement for the
// activity: the filters after it are not asked, nothing is collected, and the activity is not
// offered again.

#include <memory>
#include <string>

#include "progression/achievements/IAchievement.h"
#include "progression/filters/AchievementFilter.h"

namespace engine {
class JsonNode;
}

namespace game {

class FilterReader;

class BaseAchievement : public IAchievement {
public:
    std::string id;
    std::shared_ptr<engine::Sprite> icon;
    // Allows the avatar icon of a song or week filter.
    bool usedSongOrWeekSprite = false;
    std::string title;
    std::string content;
    FilterList filters;

    const std::string& Id() const override { return id; }
    std::shared_ptr<engine::Sprite> Icon() const override { return icon; }
    std::shared_ptr<engine::Sprite> SecondaryIcon() override;
    std::string Title() override { return ReplaceKeywords(title); }
    std::string Content() override { return ReplaceKeywords(content); }
    bool Collected() const override;
    AchievementProgress Progress() override;
    bool UseAvatarAchievementFilter() const override;

    // Listed on the achievement screen.
    virtual bool Show() const = 0;
    FilterList KeyworkFilters() const;
    // The kind's name in achievement data ("GeneralAchievement").
    virtual std::string KindName() const = 0;
    // Reads the kind's own fields (the common ones are read by the collection's reader).
    virtual void Read(const engine::JsonNode&) {}

protected:
    // Every filter in order against the activity's condition; marks collected when all pass.
    bool MatchFilters(const IGameActivity& activity);
    // A won song that is not the tutorial.
    static bool IsFinishedSong(const IGameActivity* activity);

private:
    std::string ReplaceKeywords(std::string text) const;
};

}  // namespace game
