#pragma once
// The week selector of the story sub-screens of mode select: one story week at a time (its
// singer, a decorated week item whose singer dances to a beat, the week's track list, the week's
// best score), arrows that step through the weeks with wrap-around, the lock or the start controls,
// and the HARD lock of the difficulty picker for that week. Weeks without songs are skipped. The
// week shown is the play state's `currentWeek`, so the panel reopens where the player left it.
//
// Week items are the resources "weekselect/<week id>", or "weekselect/Default"; a later week with
// no template of its own shares the first item, refilled whenever it is shown.

#include <set>
#include <vector>

#include "chart/BPMTick.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"
#include "menus/SelectMode.h"
#include "presentation/widgets/HighScore.h"
#include "services/BannerAds.h"

namespace game {

class WeekSelectItem : public engine::ComponentOf<WeekSelectItem> {
public:
    std::vector<engine::Ref<engine::Text>> listTrack;  // one line per track
    engine::Ref<engine::GameObject> character;        // the singer, moved by the beat; may be none
};

class WeekSelect : public engine::ComponentOf<WeekSelect> {
public:
    ENGINE_OPERATIONS;
    static constexpr const char* kTemplateFolder = "weekselect/";
    static constexpr const char* kDefaultTemplate = "weekselect/Default";
    static constexpr const char* kHardOfferTitle = "HARD MODE";
    static constexpr const char* kHardOfferText = "Clear this week in NORMAL mode or watch an ads to unlock HARD mode";
    static inline engine::Ref<WeekSelect> ins;

    engine::Ref<HighScore> highScore;                   // the week's best score
    std::vector<engine::Ref<engine::Text>> listTracks;  // the shown item's track lines
    engine::Ref<engine::Text> currentWeek;              // the week's title
    engine::Ref<engine::GameObject> gNextWeek;
    engine::Ref<engine::GameObject> gPrevWeek;
    engine::Ref<engine::GameObject> gLockWeek;   // shown on a locked week
    engine::Ref<engine::GameObject> gStartGame;  // start and try, shown on a playable week
    engine::Ref<BannerAds> bannerAds;            // shown on the weeks of cross-promotion banners
    engine::Ref<engine::Transform> tWeekItemHolder;
    engine::Ref<BPMTick> bPMTick;  // the beat the shown singer dances to
    engine::Ref<SelectMode> selectMode;
    std::vector<engine::Ref<WeekSelectItem>> weekItems;  // by week number
    engine::Ref<engine::GameObject> firstWeekItem;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void NextWeek();
    void PrevWeek();
    void SelectWeek(int week);
    // Shows the play state's current week; false when that week is to be skipped.
    bool UpdateWeek();
    void UpdateInfo();
    // The cross-promotion banner of a week past the last local one; false when it has none.
    bool ShowWeekBanner(int week);
    engine::Routine LoadWeekSelect();
    // The week shown has songs to start.
    bool CanStartWeek() const;

private:
    void OfferHardUnlock();
    void UnlockHard();
    std::set<int> dancing_;  // objects whose beat handler was added already (instance ids)
};

}  // namespace game
