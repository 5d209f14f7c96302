#pragma once
// The panel of the result scene that shows a won song: its text reveals itself line by line
// (song, score and high score, counts per rating, top percent), and its buttons offer home,
// replay and next, or, for free-play songs still locked, unlocking by an advert and then replay
// or next. When it starts it places the result screen's cross-promotion banner, may ask for a
// store review and may post the story score. Navigation belongs to GameResultSceneController.

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Text;
}

namespace game {

class Song;

class QuavGameResult : public engine::ComponentOf<QuavGameResult> {
public:
    ENGINE_OPERATIONS;

    static constexpr const char* kRevealSound = "confirmMenu";
    static constexpr float kRevealStepSeconds = 1.0f;
    // Below this top percent the panel tells the player where they stand.
    static constexpr int kTopPercentShown = 90;

    engine::Ref<engine::Text> txtResult;
    // The cross-promotion banner's object. Until the banner component exists its placement id
    // waits in `bannerId`.
    engine::Ref<engine::GameObject> banner;
    std::string bannerId;
    bool isAnimationDone = false;
    engine::Ref<engine::GameObject> btnHome;
    engine::Ref<engine::GameObject> btnNext;
    engine::Ref<engine::GameObject> btnUnlockAndNext;
    engine::Ref<engine::GameObject> btnReplay;
    engine::Ref<engine::GameObject> btnUnlockAndReplay;
    engine::Ref<engine::Text> txtNumAdsRemainCurrentSong;
    engine::Ref<engine::Text> txtNumAdsRemainNextSong;

    void OnEnable() override;
    void OnDisable() override;

    virtual void OnClickBtnReplay();
    virtual engine::Routine UpdateInfo();
    void Start() override;
    virtual void OnClickBtnNext();
    virtual void RefreshResultButtons();
    virtual void OnClickBtnUnlockAndNext();

    void OnClickBtnHome();
    void OnClickBtnUnlockAndReplay();

    // The four lines of the reveal, each starting with its line break (but the first).
    struct Lines {
        std::string song, score, counts, topPercent;
    };
    static Lines ResultLines();

protected:
    engine::Routine ReplayRoutine();
    // A rewarded advert; its reward counts towards the song and then `then` runs.
    void UnlockByAdvert(std::shared_ptr<Song> song, void (QuavGameResult::*then)());
    void GoNextLevel();
    void StartReplay();

private:
    engine::Coroutine reveal_;
};

}  // namespace game
