/*
 * Writes the result of a finished song line by line with a sound for each, and decides which
 * buttons the panel offers. Enabling the panel starts the reveal, and disabling it stops the
 * reveal; `isAnimationDone` keeps a completed one from running again. Start sets up the banner and
 * the buttons once. Button clicks go on to the result scene's controller, the unlock buttons by
 * way of a rewarded advert that is recorded for the song before the replay or the next level
 * begins.
 */
#include "presentation/QuavGameResult.h"

#include "core/DataTransaction.h"
#include "core/GameResultSceneController.h"
#include "core/GameStatic.h"
#include "core/LevelController.h"
#include "core/NumberText.h"
#include "core/StringUtils.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "platform/StoreReview.h"
#include "presentation/ResultPanelRules.h"
#include "presentation/audio/AudioManager2.h"
#include "services/AdsManager.h"
#include "services/AppOpenAdsManager.h"

namespace game {

namespace {

constexpr float kReplayDelay = 1.0f;

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

GameResultSceneController* Scene() { return GameResultSceneController::ins.get(); }

void PlayRevealSound() {
    if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(QuavGameResult::kRevealSound, "", -1.0f);
}

// A song that still needs three adverts reads "x3".
void WriteRemaining(engine::Text* label, const Song& song) {
    if (label) label->text = "x" + std::to_string(ResultPanelRules::AdsStillNeeded(song));
}

}  // namespace

// Each name is a string apart from the method pointer, so renaming a method does not change the
// name it is registered under.
const engine::OperationTable* QuavGameResult::Operations() const {
    static const engine::OperationTable table(
        Super::Operations(), {engine::Op("OnClickBtnHome", &QuavGameResult::OnClickBtnHome),
                              engine::Op("OnClickBtnNext", &QuavGameResult::OnClickBtnNext),
                              engine::Op("OnClickBtnReplay", &QuavGameResult::OnClickBtnReplay),
                              engine::Op("OnClickBtnUnlockAndReplay", &QuavGameResult::OnClickBtnUnlockAndReplay),
                              engine::Op("OnClickBtnUnlockAndNext", &QuavGameResult::OnClickBtnUnlockAndNext)});
    return &table;
}

void QuavGameResult::OnEnable() {
    // Once the reveal has completed, showing the panel again leaves the finished text in place.
    if (!isAnimationDone) reveal_ = StartCoroutine(UpdateInfo());
}

// A reveal cut short starts again from the first line when the panel shows again.
void QuavGameResult::OnDisable() { StopCoroutine(reveal_); }

void QuavGameResult::Start() {
    const LevelController* level = LevelController::ins.get();
    const auto current = level ? level->GetCurrentSong() : nullptr;
    if (current) {
        // The banner id comes from the first song of the current song's week, not from the current
        // song. With no current song or an empty week, the banner is not switched on and no store
        // review is requested.
        const auto week = level->GetWeekSong(current->week);
        if (!week.empty()) {
            const auto& first = week.front();
            bannerId = "result-" + first->singer;
            SetActive(banner.get(), true);
            if (first->id != Song::TutorialId) platform::StoreReview::RequestReview();
        }
    }
    // Stamps this moment as the last app-open advert, although none is shown here.
    if (AppOpenAdsManager* appOpen = AppOpenAdsManager::Instance())
        appOpen->lastTimeShowAppOpenAd = engine::Time::realtimeSinceStartup;
    RefreshResultButtons();
    ResultPanelRules::PostStoryScoreWhenDue();
}

// Builds all the text in one go from the level and the handed-over counts. Missing sources give
// zeros, and without a song the song line stays empty and the high score equals the score. Every
// line but the first begins with its own line break, so UpdateInfo can simply append them.
QuavGameResult::Lines QuavGameResult::ResultLines() {
    Lines lines;
    const LevelController* level = LevelController::ins.get();
    const auto song = level ? level->GetCurrentSong() : nullptr;
    const int score = level ? level->currentScore : 0;
    const int high = level && song ? level->GetHighScore(score, song->id) : score;
    struct Counts {
        int perfect = 0, good = 0, cool = 0, bad = 0, miss = 0, topPercent = 0;
        float accuracy = 0.0f;
    } d;
    // Values are matched by position, so their order must follow the members of Counts, with
    // accuracy last.
    if (const DataTransaction* h = DataTransaction::instance.get())
        d = {h->perfectCount, h->goodCount, h->coolCount, h->badCount, h->missCount, h->topPercent, h->gameAccuracy};
    if (song)
        lines.song = song->singer + " - " + song->songName + " - " + ToString(level->gameDifficultMode);
    lines.score = "\nScore:" + StringUtils::getNumberDot(score) + " - <color=#FBEF73>High score: " +
                  StringUtils::getNumberDot(high) + "</color>";
    // The labels do not follow the field names: the cool count is shown as "Bad" and the bad count
    // under the label after it.
    lines.counts = "\n<color=#43FFED>Sick:" + std::to_string(d.perfect) + "</color> - <color=#44FF46>Good:" +
                   std::to_string(d.good) + "</color> - Bad:" + std::to_string(d.cool) +
                   " - <color=#B3B3B3>Shit:" + std::to_string(d.bad) + "</color> - <color=#FF5F5F>Misses:" +
                   std::to_string(d.miss) + "</color> - Accuracy:" + NumberText::Float(d.accuracy) + "%";
    lines.topPercent = "\n<color=#4BCEFF>Top " + std::to_string(d.topPercent) + "% player</color>";
    return lines;
}

engine::Routine QuavGameResult::UpdateInfo() {
    // Taken before the first wait, so the numbers cannot change halfway through a reveal.
    const Lines lines = ResultLines();
    const DataTransaction* handover = DataTransaction::instance.get();
    const int topPercent = handover ? handover->topPercent : 0;
    engine::Text* text = txtResult.get();
    // A restarted reveal would otherwise append to the lines left by the one that was cut short.
    if (text) text->text.clear();
    co_await engine::Wait(kRevealStepSeconds);
    for (const std::string* line : {&lines.song, &lines.score, &lines.counts}) {
        PlayRevealSound();
        // The label is fetched again after each wait, as it may have been destroyed in the
        // meantime.
        if ((text = txtResult.get())) text->text += *line;
        co_await engine::Wait(kRevealStepSeconds);
    }
    // A smaller percentage is a better rank; one above the limit gets neither the line nor its
    // sound and pause.
    if (topPercent <= kTopPercentShown) {
        PlayRevealSound();
        if ((text = txtResult.get())) text->text += lines.topPercent;
        co_await engine::Wait(kRevealStepSeconds);
    }
    // Set only at the very end, so a reveal stopped earlier plays again in full.
    isAnimationDone = true;
}

void QuavGameResult::RefreshResultButtons() {
    const LevelController* level = LevelController::ins.get();
    // Outside free play, or without a level controller, Next is the only one of these buttons
    // left.
    if (!level || !ResultPanelRules::IsFreePlayMode(level->gameMode)) {
        for (auto* b : {&btnHome, &btnReplay, &btnUnlockAndNext, &btnUnlockAndReplay}) SetActive(b->get(), false);
        SetActive(btnNext.get(), true);
        return;
    }
    const auto current = level->GetCurrentSong();
    const auto next = level->GetNextSong();
    SetActive(btnHome.get(), true);
    // A missing current song counts as open, which also keeps the dereference below valid. With an
    // open current song and a locked next one, the panel shows Home, Replay and the
    // unlock-and-next button.
    const bool currentOpen = !current || ResultPanelRules::IsSongOpen(*current);
    SetActive(btnReplay.get(), currentOpen);
    SetActive(btnUnlockAndReplay.get(), !currentOpen);
    if (!currentOpen) WriteRemaining(txtNumAdsRemainCurrentSong.get(), *current);
    // With no next song nothing is locked, so the plain Next button stays.
    const bool nextLocked = next && !ResultPanelRules::IsSongOpen(*next);
    SetActive(btnNext.get(), !nextLocked);
    SetActive(btnUnlockAndNext.get(), nextLocked);
    if (nextLocked) WriteRemaining(txtNumAdsRemainNextSong.get(), *next);
}

void QuavGameResult::OnClickBtnHome() {
    if (GameResultSceneController* scene = Scene()) scene->OnBtnHomeClick();
}

void QuavGameResult::OnClickBtnNext() {
    if (GameResultSceneController* scene = Scene()) scene->OnBtnNextClick();
}

void QuavGameResult::OnClickBtnReplay() { StartReplay(); }

// Split from the click handler so that UnlockByAdvert can take it as its follow-up step.
void QuavGameResult::StartReplay() { StartCoroutine(ReplayRoutine()); }

// Calls NextLevel directly, where the plain Next button goes through OnBtnNextClick.
void QuavGameResult::GoNextLevel() {
    if (GameResultSceneController* scene = Scene()) scene->NextLevel();
}

engine::Routine QuavGameResult::ReplayRoutine() {
    if (GameResultSceneController* scene = Scene()) scene->StartLoadNextLevel();
    co_await engine::Wait(kReplayDelay);
    // Looked up again, since the controller may have gone during the wait.
    if (GameResultSceneController* scene = Scene()) scene->ReplayLevel();
}

// `then` is the member to run after the reward, such as StartReplay. A missing song or advert
// manager is reported in the same way as an advert that fails.
void QuavGameResult::UnlockByAdvert(std::shared_ptr<Song> song, void (QuavGameResult::*then)()) {
    AdsManager* ads = AdsManager::ins.get();
    if (!song || !ads) {
        ResultPanelRules::ReportNoAdvert();
        return;
    }
    engine::Ref<QuavGameResult> self(this);
    ads->ShowRewardedAd(
        [self, song, then] {
            // The advert is recorded even if the panel has gone by now; only the follow-up needs
            // the panel. The captured shared pointer keeps the song alive until then.
            ResultPanelRules::RecordWatchedAdvert(*song);
            if (QuavGameResult* panel = self.get()) (panel->*then)();
        },
        [] { ResultPanelRules::ReportNoAdvert(); }, nullptr, true);
}

void QuavGameResult::OnClickBtnUnlockAndReplay() {
    const LevelController* level = LevelController::ins.get();
    // Without a level controller the song is null, and UnlockByAdvert reports that no advert is
    // available.
    UnlockByAdvert(level ? level->GetCurrentSong() : nullptr, &QuavGameResult::StartReplay);
}

void QuavGameResult::OnClickBtnUnlockAndNext() {
    const LevelController* level = LevelController::ins.get();
    UnlockByAdvert(level ? level->GetNextSong() : nullptr, &QuavGameResult::GoNextLevel);
}

}  // namespace game
