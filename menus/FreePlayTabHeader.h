#pragma once
// The tab strip of the free-play list: ALL, NEW (when the catalogue names new songs), Favorite
// (when there are favourites) and one tab per story week that has songs, captioned with the week's
// singer and showing the opponent's portrait. Built once when the strip starts; building loads no
// list, the scene's controller does.

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "menus/TabHeader.h"
#include "menus/WeekInfo.h"

namespace game {

class ListSongController;

class FreePlayTabHeader : public engine::ComponentOf<FreePlayTabHeader, TabHeader> {
public:
    engine::Ref<engine::Image> icon;
    int week = 0;  // the week a week tab opens

    // Sets the picture when there is one and fits the icon's height to it.
    void SetIcon(const std::shared_ptr<engine::Sprite>& picture);
};

class FreePlayTabHeaderController : public engine::ComponentOf<FreePlayTabHeaderController, TabController> {
public:
    static constexpr const char* kAllCaption = "ALL";
    static constexpr const char* kNewCaption = "NEW";
    static constexpr const char* kFavoriteCaption = "Favorite";

    engine::Ref<FreePlayTabHeader> tabAllTemplate;
    engine::Ref<FreePlayTabHeader> tabNewTemplate;
    engine::Ref<FreePlayTabHeader> tabFavoriteTemplate;
    engine::Ref<FreePlayTabHeader> tabHeaderTemplate;  // the week tabs
    engine::Ref<engine::GameObject> gSearchBox;          // moved after the tabs
    engine::Ref<ListSongController> listSongController;

    void Start() override;
    void LoadListTabHeader();
    static std::vector<WeekInfo> GetWeekInfos();

private:
    // A copy of the template under the strip with its caption and icon; none without a template.
    FreePlayTabHeader* AddTab(const FreePlayTabHeader* tabTemplate, const std::string& caption,
                              const std::shared_ptr<engine::Sprite>& picture);
    void OnClick(FreePlayTabHeader* tab, std::function<void(ListSongController&)> load);
};

}  // namespace game
