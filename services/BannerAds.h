#pragma once
// The legacy cross-promotion banner widget, used while GameConfig::bannerSystem is not 0. Every
// widget has a placement id; the first one to run (once the remote configuration is in) asks for
// one banner list per launch, from the remote values (key "banner") or from the legacy backend,
// and each widget then shows the banner of its placement: text, picture and background, the link
// opened on a tap, the tap counted by date on the hit counter. Banners that name a week the game
// does not have become extra story weeks (listWeekBanner, counted by LevelController::GetMaxWeek).
//
// The full-screen placement ("home-fullscreen") shows at most once per launch. Pictures come
// through the picture cache of ImageDownloader, under the placement id ("id" and id + "bg").

#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "services/BannerData.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class BannerAds : public engine::ComponentOf<BannerAds> {
public:
    ENGINE_OPERATIONS;
    static constexpr const char* kFullScreenId = "home-fullscreen";
    static constexpr const char* kTimeZone = "Europe/Amsterdam";

    engine::Ref<engine::GameObject> gShow;  // shown with a banner, hidden without one
    std::string id;                         // placement: "home-fullscreen", "result-" + week, ...
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Image> imageBg;
    engine::Ref<engine::Text> text;
    bool isLoadFromServer = true;  // this widget may ask for the shared list
    std::string url;               // the shown banner's link

    static inline std::optional<std::vector<BannerData>> listBanner;  // the launch's list, once loaded
    static inline std::vector<BannerData> listWeekBanner;             // banners of weeks the game lacks

    void Update() override;

    void LoadBanner();
    void SetData(const BannerData& data);
    // The close control: hides the banner and gives the bottom advert banner back after the
    // full-screen placement.
    void Close();
    void OnClick();

    // "<id>-<year>-<month>-<day>" on the date service's day (today's local date when it fails),
    // counted on the hit counter. Runs on the shared routine runner, so it outlives the widget.
    static engine::Routine CountBannerClick(std::string name);

    // The banner of a placement among the list, first match wins; none when nothing matches.
    static const BannerData* Pick(const std::vector<BannerData>& list, const std::string& gameKey,
                                  const std::string& placement);
    // The banners of weeks the game does not have (by `weekNames`), for Android games, one per
    // week in order of first appearance.
    static std::vector<BannerData> WeekBanners(const std::vector<BannerData>& list,
                                               const std::vector<std::string>& weekNames);
    static std::string GameKey();

private:
    void ShowPicture(const std::string& pictureUrl, const std::string& name, bool background);
    bool dataSet_ = false;
    static inline bool requested_ = false;         // the list was asked for this launch
    static inline bool fullScreenShown_ = false;   // the full-screen placement showed this launch
    static void ResetStatics();
    static const bool kResetRegistered;
};

}  // namespace game
