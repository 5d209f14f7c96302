/*
 * Reveals the verdict of a finished two-player match step by step, then offers a replay, either
 * directly or for a rewarded advert. The match comes from DataTransaction through
 * ShowOutcomeScreen(); Show() picks the replay button and starts the coroutine that uncovers the
 * panel. Both buttons end in the same replay coroutine. The verdict is read from Result() and not
 * worked out here, so DecideWinner() has to run before this scene opens.
 */
#include "modes/duel/TwoJondalGameResult.h"

#include <cstdio>

#include "core/DataTransaction.h"
#include "core/GameStatic.h"
#include "core/LevelController.h"
#include "core/Song.h"
#include "engine/Log.h"
#include "engine/Operations.h"
#include "menus/ToastManager.h"
#include "modes/duel/TwoJondalGamePlay.h"
#include "modes/duel/TwoJondalSongUI.h"
#include "platform/Analytics.h"
#include "presentation/ResultPanelRules.h"
#include "presentation/audio/AudioManager2.h"
#include "presentation/layout/ImageFitHelpers.h"
#include "services/AdsManager.h"

namespace game {

namespace {

const engine::Color kLoserTint(0.5f, 0.5f, 0.5f, 1.0f);

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

void Effect(const char* name) {
    if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(name, "", -1.0f);
}

}  // namespace

const engine::OperationTable* TwoJondalGameResult::Operations() const {
    static const engine::OperationTable table(
        Super::Operations(), {engine::Op("OnClickBtnReplay", &TwoJondalGameResult::OnClickBtnReplay),
                              engine::Op("OnClickBtnUnlockAndReplay", &TwoJondalGameResult::OnClickBtnUnlockAndReplay)});
    return &table;
}

// Any result other than the two wins reads as a draw, the initial value of a match included.
std::string TwoJondalGameResult::VerdictText(const ITwoJondalGamePlay& gamePlay) {
    switch (gamePlay.Result()) {
        case TwoJondalGamePlay::kFirstWins: return "Win: " + gamePlay.FirstPlayer().Name();
        case TwoJondalGamePlay::kSecondWins: return "Win: " + gamePlay.SecondPlayer().Name();
        default: return "Draw";
    }
}

// Health is a share from 0 to 1, while the other two are printed as percentages: 0.63 gives
// "Health: 0.63". snprintf cuts the text at the buffer's size instead of writing past it.
std::string TwoJondalGameResult::InformationText(double health, float accuracy, float perfectPercent) {
    char text[96];
    std::snprintf(text, sizeof text, "Health: %.2f\nAcc: %.2f%%\nPerfect: %.2f%%", health,
                  static_cast<double>(accuracy), static_cast<double>(perfectPercent));
    return text;
}

void TwoJondalGameResult::Show(std::shared_ptr<ITwoJondalGamePlay> gamePlay) {
    const LevelController* level = LevelController::ins.get();
    std::shared_ptr<Song> song = level ? level->GetCurrentSong() : nullptr;
    // Without a current song there is nothing to unlock, so the plain replay button shows. The two
    // buttons exclude each other.
    const bool unlocked = !song || TwoJondalSongUI::IsOpen(*song);
    SetActive(btnReplay.get(), unlocked);
    SetActive(btnUnlockAndReplay.get(), !unlocked);
    // Comes before the null check so that the panel also appears when there is no match to show.
    gameObject()->SetActive(true);
    if (!gamePlay) {
        engine::Debug::LogError("The two-player result scene opened without a finished two-player match");
        if (engine::Text* verdict = gameResult.get()) verdict->text = "No result";
        // The reveal, which otherwise shows the buttons as its last step, doesn't start on this
        // path, so they have to appear here.
        SetActive(buttonContainer.get(), true);
        return;
    }
    engine::Debug::Log("FIRST PLAYER RESULT: " + gamePlay->FirstPlayer().ToString());
    engine::Debug::Log("SECOND PLAYER RESULT: " + gamePlay->SecondPlayer().ToString());
    // The same exact test DecideWinner() uses for a draw: a tie opens without the cheer.
    if (gamePlay->GetFirstPlayerHealth() != 0.5f) Effect(kCheerSound);
    StartCoroutine(ShowResultCor(std::move(gamePlay)));
}

// Fills in one side and only then shows its container. Scene pieces that are not set are skipped
// one by one, so the rest still appears.
void TwoJondalGameResult::ShowPlayer(ITwoJondalPlayer& player, bool lost, double health, engine::Image* icon,
                                     engine::Text* tag, engine::Text* information, engine::GameObject* container) {
    if (icon) {
        icon->sprite = player.Icon();
        icon->color = lost ? kLoserTint : engine::Color::white();
        ImageFitHelpers::FitImageToSprite(icon);
    }
    if (tag) tag->text = player.Tag();
    if (information) information->text = InformationText(health, player.Accuracy(), player.PerfectPercent());
    SetActive(container, true);
}

// Takes the pointer by value: the coroutine's own copy keeps the match alive across the waits,
// after Show() has returned.
engine::Routine TwoJondalGameResult::ShowResultCor(std::shared_ptr<ITwoJondalGamePlay> gamePlay) {
    const double share = gamePlay->GetFirstPlayerHealth();
    const int result = gamePlay->Result();
    if (engine::Text* verdict = gameResult.get()) {
        verdict->text = VerdictText(*gamePlay);
        verdict->gameObject()->SetActive(true);
    }
    Effect(kStepSound);
    co_await engine::Wait(animTime);
    // A side counts as lost only when the other one won, so a draw dims neither icon.
    ShowPlayer(gamePlay->FirstPlayer(), result == TwoJondalGamePlay::kSecondWins, share, firstPlayerIcon.get(),
               txtFirstPlayerTag.get(), firstPlayerGameInformation.get(), firstPlayerContainer.get());
    Effect(kStepSound);
    co_await engine::Wait(animTime);
    // The second player's health is what the first leaves: a share of 0.63 shows as 0.63 and 0.37.
    ShowPlayer(gamePlay->SecondPlayer(), result == TwoJondalGamePlay::kFirstWins, 1.0 - share,
               secondPlayerIcon.get(), txtSecondPlayerTag.get(), secondPlayerGameInformation.get(),
               secondPlayerContainer.get());
    Effect(kStepSound);
    co_await engine::Wait(animTime);
    SetActive(buttonContainer.get(), true);
    Effect(kStepSound);
}

void TwoJondalGameResult::OnClickBtnReplay() { StartCoroutine(ReplayFromResultCor()); }

engine::Routine TwoJondalGameResult::ReplayFromResultCor() {
    if (GameResultSceneController* scene = GameResultSceneController::ins.get()) scene->StartLoadNextLevel();
    co_await engine::Wait(1.0f);
    // Looked up again, as the scene controller may have gone during the second of waiting.
    if (GameResultSceneController* scene = GameResultSceneController::ins.get()) scene->ReplayLevel();
}

void TwoJondalGameResult::OnClickBtnUnlockAndReplay() {
    AdsManager* ads = AdsManager::ins.get();
    if (!ads) {
        ResultPanelRules::ReportNoAdvert();
        return;
    }
    // The advert ends later, when this panel may no longer exist; the callback therefore holds a
    // Ref and checks it instead of capturing `this`.
    engine::Ref<TwoJondalGameResult> self(this);
    ads->ShowRewardedAd(
        [self] {
            if (TwoJondalGameResult* panel = self.get()) panel->OnUnlockAdvertWatched();
        },
        [] { ResultPanelRules::ReportNoAdvert(); }, nullptr, /*hideLoading=*/true);
}

// Every watched advert counts and replays the song; the last one the price asks for unlocks it,
// under the song's two-player key.
void TwoJondalGameResult::OnUnlockAdvertWatched() {
    const LevelController* level = LevelController::ins.get();
    if (std::shared_ptr<Song> song = level ? level->GetCurrentSong() : nullptr) {
        const std::string key = TwoJondalSongUI::KeyOf(*song);
        const int watched = GameStatic::getNumberAdsOfSong(key);
        GameStatic::setNumberAdsOfSong(key, watched + 1);
        // `watched` is the count before this advert, hence the extra 1. At a price of 3 with 2
        // already watched, 3 - 2 - 1 = 0 and the song unlocks; with 1 watched, 1 is left and it
        // stays locked.
        if (TwoJondalSongUI::AdsCost(*song) - watched - 1 <= 0) {
            GameStatic::setSongStatus(key, 1);
            GameStatic::setLastSongsUnlock(song->id);
            GameStatic::countTotalNumberSongUnlock();
            if (ToastManager* toasts = ToastManager::Instance())
                toasts->showToast(ResultPanelRules::kUnlockedToast, 0, nullptr);
        }
        platform::Analytics::NewDesignEvent(ResultPanelRules::kWatchAdsEvent + song->id);
    }
    StartCoroutine(ReplayFromResultCor());
}

// A missing handover is passed on as null, which Show() answers with "No result".
void TwoJondalGameResultController::ShowOutcomeScreen() {
    DataTransaction* handover = DataTransaction::Instance();
    if (TwoJondalGameResult* panel = twoJondalGameResult.get())
        panel->Show(handover ? handover->twoJondalGamePlay : nullptr);
}

}  // namespace game
