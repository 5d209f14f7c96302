#pragma once
// The home intro: a short clip from an online video service, played over the title once per clip.
// On the first home visit of a run the home screen asks it to prepare the first clip of its list
// that the player has not seen; the clip plays when the title wait ends, is marked seen as it
// starts, and the next launch offers the next unseen clip. While the clip is prepared and plays,
// the intro panel is shown and the home objects under it are hidden; the skip control or the
// clip's end brings them back.
//
// A clip that fails to load (on this platform every one does) counts as prepared, so start-up
// goes on; when the title wait ends it hides the panel again instead of leaving it over the title.

#include <optional>
#include <memory>
#include <vector>

#include "core/GameIntroData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace game {

class GameIntroDataConfig;
class YoutubeVideoPlayer;

class GameIntroController : public engine::ComponentOf<GameIntroController> {
public:
    ENGINE_OPERATIONS;

    static inline engine::Ref<GameIntroController> ins;

    std::shared_ptr<GameIntroDataConfig> gameIntroDataConfig;
    engine::Ref<YoutubeVideoPlayer> youtubeVideoPlayer;
    engine::Ref<engine::GameObject> gameIntroContainer;  // the intro panel: video surface and skip
    std::vector<engine::Ref<engine::GameObject>> objectsDisableWhenPlay;
    std::optional<GameIntroData> currentIntro;  // chosen by the last preload
    bool isPlaying = false;

    void Awake() override;

    void PreloadGameIntro();
    bool IsPreloaded() const;
    void PlayGameIntro();
    engine::Routine FinishGameIntro();
    void SkipGameIntro();
    // The first clip of the list not yet seen; none when every one is.
    std::optional<GameIntroData> GetGameIntroDataAvaiable() const;

private:
    // Hides the intro panel and shows the home objects again.
    void ClosePanel();
    void ShowHomeObjects(bool shown);

    engine::Coroutine finishRoutine_;
};

}  // namespace game
