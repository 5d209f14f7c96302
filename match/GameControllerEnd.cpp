// How a match ends: the song's end with the stage's end sequence and the result, a loss with its
// lead-in, the stage's lose sequence and the revive offer, the revive itself, the hand-over of the
// result to the result scene, skipping the stage's sequences, and the ways out of the game scene
// (next song, replay, previous song, home).

#include <algorithm>
#include <chrono>
#include <cmath>

#include "chart/HealthBar.h"
#include "chart/MapData.h"
#include "chart/MusicController.h"
#include "core/CoroutineUtil.h"
#include "core/DataTransaction.h"
#include "core/GameConfig.h"
#include "core/GameModifiers.h"
#include "core/LevelController.h"
#include "core/NumberText.h"
#include "core/Utils.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "match/GameController.h"
#include "modes/scripted/PlayerHealth2.h"
#include "menus/SceneLoading.h"
#include "platform/Haptics.h"
#include "presentation/GameOverController.h"
#include "presentation/GameUI.h"
#include "presentation/PreGameOverController.h"
#include "presentation/ResultPanelRules.h"
#include "presentation/audio/AudioManager2.h"
#include "presentation/triggers/InGameAnimationControl.h"
#include "progression/GameActivityCenter.h"
#include "services/AdsManager.h"

namespace game {

namespace {

// Time between the HUD's switch to sequence mode and the first step, during which the end music is
// already playing.
constexpr float kSequenceLeadIn = 1.0f;
// Keeps the rewound song waiting briefly before ResumeAfterRevival moves the notes and starts play
// again.
constexpr float kReviveResumeDelay = 0.5f;
constexpr float kReplayLoadingDelay = 0.6f;
constexpr float kHomeDelay = 1.0f;

// May return null, so each use tests the result; a match without audio runs on silently.
AudioManager2* Audio() { return AudioManager2::Instance(); }

void StopMusic() {
    if (AudioManager2* audio = Audio()) audio->StopBGM();
}

void ShowBanner() {
    if (AdsManager* ads = AdsManager::ins.get()) ads->showBannerView(false);
}

// Without a LevelController the match counts as free play, which sends a win through the advert
// branch and has the match record filled.
GameMode CurrentMode() {
    const LevelController* level = LevelController::ins.get();
    return level ? level->gameMode : GameMode::FreePlay;
}

}  // namespace

const engine::OperationTable* GameController::EndOperations() const {
    // Built on the first call and shared by all controllers afterwards. The names are plain
    // strings beside the method pointers, so renaming a method does not change the name it is
    // found under.
    static const engine::OperationTable table(
        Super::Operations(),
        {engine::Op("SkipAnimation", &GameController::SkipAnimation),
         engine::Op("SkipAnimationOld", &GameController::SkipAnimationOld),
         engine::Op("AllowActiveScene", &GameController::AllowActiveScene),
         engine::Op("OnBtnNextClick", &GameController::OnBtnNextClick),
         engine::Op("OnBtnClearWeekClick", &GameController::OnBtnClearWeekClick),
         engine::Op("ReplayLevel", &GameController::ReplayLevel),
         engine::Op("GoToHome", &GameController::GoToHome),
         engine::Op("PreGameOver", &GameController::PreGameOver)});
    return &table;
}

// --- The song's end -----------------------------------------------------------------------------

void GameController::EndSong() {
    engine::Debug::Log("Song end. Start bonus time");
    // This state also keeps Revival out, which accepts GAME_OVER alone, so a finished song cannot
    // be revived during its end sequence.
    gameState = GameState::PRE_GAME_OVER;
    if (MusicController* clock = musicController.get()) clock->PauseMusic();
    if (LevelController* level = LevelController::ins.get()) {
        level->EndSong();
        // A win adds its score here, before the sequence. A loss adds it in gameOver, once the
        // revive offer is out of the way.
        level->AddScore(score);
    }
    MapData* stage = mapData.get();
    // A stage without end steps skips the HUD switch and the lead-in and goes straight to the
    // closing method.
    if (!stage || stage->listEndAnimation.empty()) {
        EndAnimationEnd();
        return;
    }
    StartSequence(stage->listEndAnimation, PlayEndAnimations());
}

void GameController::StartSequence(const std::vector<engine::Ref<engine::GameObject>>& steps,
                                   engine::Routine routine) {
    // Records what SkipAnimation needs: the list of steps to mark and the handle of the routine to
    // stop. The done flag stays false until the closing method sets it.
    isAnimationDone = false;
    currentAnimationList = steps;
    animationRoutine = StartCoroutine(std::move(routine));
}

engine::Routine GameController::PlayEndAnimations() {
    MapData* stage = mapData.get();
    // Not a coroutine itself; it hands back the one from PlaySequence. The steps are passed by
    // value, so the running sequence keeps its own copy even if the stage's list changes.
    return PlaySequence(stage ? stage->listEndAnimation : std::vector<engine::Ref<engine::GameObject>>{},
                        &GameController::EndAnimationEnd);
}

engine::Routine GameController::PlayLoseAnimations() {
    MapData* stage = mapData.get();
    return PlaySequence(stage ? stage->listLoseAnimation : std::vector<engine::Ref<engine::GameObject>>{},
                        &GameController::AfterLoseAnimations);
}

engine::Routine GameController::PlaySequence(std::vector<engine::Ref<engine::GameObject>> steps,
                                             void (GameController::*after)()) {
    ShowBanner();
    if (GameUI* ui = gameUI.get()) ui->StartAnimation();
    // Set before the first wait, so a skip during the lead-in already finds the right closing
    // method. It goes through a reference because the stored action may be called after the
    // controller is gone.
    afterAnimationAction = [self = engine::Ref<GameController>(this), after] {
        if (GameController* c = self.get()) (c->*after)();
    };
    // Centres the stage, so the steps don't play with the view still shifted towards the last
    // singer.
    FocusCharacter(nullptr);
    // Both sequences play the stage's end music.
    if (MapData* stage = mapData.get(); stage && stage->backgroundMusicEnd)
        if (AudioManager2* audio = Audio()) audio->PlayBGMusic(stage->backgroundMusicEnd, true);
    co_await engine::Wait(kSequenceLeadIn);
    // One step at a time: each must finish before the next begins, and steps already marked as
    // played return at once.
    for (const engine::Ref<engine::GameObject>& step : steps) co_await RunAnimation(step);
    (this->*after)();
}

void GameController::EndAnimationEnd() {
    // Ends the music of the sequence before the stage's instrumental starts in its place.
    StopMusic();
    isAnimationDone = true;
    if (MapData* stage = mapData.get(); stage && stage->musicInst)
        if (AudioManager2* audio = Audio()) audio->PlayBGMusic(stage->musicInst, true);
    // The boosts chosen for this song are used up.
    GameModifiers::Reset();
    ShowBanner();
    const GameMode mode = CurrentMode();
    AdsManager* ads = AdsManager::ins.get();
    // Modes other than the two free play ones go straight to the result, and so does free play
    // when there is no adverts manager to answer.
    if ((mode != GameMode::FreePlay && mode != GameMode::FreePlayNoteUp) || !ads) {
        ShowWinResult();
        return;
    }
    // Free play opens the result as soon as the interstitial shows or is refused.
    engine::Ref<GameController> self(this);
    // The first callback opens the result whatever its argument says, so the second one has
    // nothing left to do.
    ads->ShowAdsAndLoading(
        true,
        [self](bool shown) {
            if (GameController* c = self.get()) c->OnWinAdDone(shown);
        },
        [] {});
}

void GameController::OnWinAdDone(bool) { ShowWinResult(); }

void GameController::ShowWinResult() { ShowResult(GameResultKind::WIN); }

void GameController::ShowResult(GameResultKind kind) {
    // One result per match: a second way to the result (a skip after the sequence ended, a
    // second decline of the revive) would store it and add the score again.
    if (isResultShown) return;
    // Raised before anything is stored, so a call that comes in while the result is being handed
    // over is refused as well.
    isResultShown = true;
    // The hand-over reads this controller and its stage, so it has to be complete before the scene
    // is exchanged.
    StoreResult(kind);
    LogSongEnd(kind);
    LoadScene(SCENE_GAME_RESULT);
}

void GameController::LogSongEnd(GameResultKind kind) const {
    const LevelController* level = LevelController::ins.get();
    const char* difficulty = level ? ToString(level->gameDifficultMode) : "?";
    // The accuracy is rounded to two decimals by scaling: 97.4567 becomes 9745.67, then 9746, then
    // 97.46.
    engine::Debug::Log("Song " + songID + " on " + difficulty + (kind == GameResultKind::WIN ? " won" : " lost") +
                       ": score " + Utils::FormatThousands(score) + ", accuracy " +
                       NumberText::Float(std::round(GetAccuracy() * 100.0f) / 100.0f) + "%");
}

// --- The hand-over to the result scene ----------------------------------------------------------

void GameController::StoreResult(GameResultKind kind) {
    // Only the listed modes have their record filled here. In other modes it is passed on with
    // whatever it already holds.
    switch (CurrentMode()) {
        case GameMode::StoryMode:
        case GameMode::FreePlay:
        case GameMode::StoryModeNoteUp:
        case GameMode::FreePlayShottingGame:
        case GameMode::PebblonFreePlay:
            FillMatchRecord();
            break;
        default:
            break;
    }
    DataTransaction* handover = DataTransaction::Instance();
    std::shared_ptr<MatchRecorder> record = GetMatchRecorder();
    if (kind != GameResultKind::WIN) {
        // A loss marks the record and passes on the stage's own game-over animation; the counts
        // below are handed over for a win only. A win does not write IsWin here.
        if (record) record->IsWin = false;
        if (handover) KeepStageGameOver(*handover);
    } else if (handover) {
        handover->perfectCount = perfectCount;
        handover->goodCount = goodCount;
        handover->coolCount = coolCount;
        handover->badCount = badCount;
        handover->missCount = missCount;
        handover->gameAccuracy = GetAccuracy();
        handover->topPercent = GetTopPercent();
    }
    if (!handover) return;
    // Set for both outcomes. The record is shared, not copied, so it stays alive after this
    // controller and its scene are gone.
    handover->matchRecorder = record;
    handover->gameResult = kind;
}

void GameController::KeepStageGameOver(DataTransaction& handover) {
    MapData* stage = mapData.get();
    engine::Animator* original = stage ? stage->animCustomGameOver.get() : nullptr;
    if (!original) return;
    // Under the holder's object the copy outlives this scene; the game-over panel shows it.
    engine::GameObject* copy = engine::Instantiate(original->gameObject(), handover.transform());
    // Kept hidden, so the copy does not appear during the rest of this scene.
    copy->SetActive(false);
    handover.animCustomGameOver = copy->GetComponent<engine::Animator>();
}

// Overwrites the fields from the current counters, so it can run more than once per match; only
// the date differs if nothing else has changed. Without a level both week flags read false.
void GameController::FillMatchRecord() {
    std::shared_ptr<MatchRecorder> record = GetMatchRecorder();
    if (!record) return;
    const LevelController* level = LevelController::ins.get();
    record->SetGameMode(CurrentMode());
    record->IsClearWeek = level && level->IsClearWeek();
    record->IsTryWeek = level && level->isTryWeek;
    record->MissCount = missCount;
    record->Accuracy = GetAccuracy();
    record->Score = score;
    record->CoolCount = coolCount;
    record->GoodCount = goodCount;
    record->PerfectCount = perfectCount;
    record->TopPercent = GetTopPercent();
    record->Date = std::chrono::system_clock::now();
}

// Fills the record before posting, because the activity is handed this same record and not a copy
// of the counters.
void GameController::ReportMatchWon() {
    FillMatchRecord();
    PushFinishedGameActivity();
}

void GameController::ReportMatchLost() {
    FillMatchRecord();
    std::shared_ptr<MatchRecorder> record = GetMatchRecorder();
    // Must be set before the post below, so that whoever receives the activity already sees a
    // loss.
    if (record) record->IsWin = false;
    GameActivityCenter::Post(std::make_shared<MatchResultActivity>(record));
}

void GameController::PushFinishedGameActivity() {
    std::shared_ptr<MatchRecorder> record = GetMatchRecorder();
    engine::Debug::Log("PushFinishedGameActivity: " + (record ? record->ToString() : std::string()));
    GameActivityCenter::Post(std::make_shared<FinishedSongActivity>(record));
}

// --- A loss -------------------------------------------------------------------------------------

void GameController::PreGameOver() {
    // Reached when the singer loses. It stops the match at once and leads on to HandleLose, either
    // directly or after the lead-in presentation.
    const LevelController* level = LevelController::ins.get();
    const GameMode mode = CurrentMode();
    // The first story song cannot be lost.
    if (level && level->currentSongId == 0 &&
        (mode == GameMode::StoryMode || mode == GameMode::StoryModeNoteUp))
        return;
    // Health can run out on several notes in quick succession. The first call sets the state and
    // later ones stop here, so the failure is tracked and felt once.
    if (gameState == GameState::GAME_OVER) return;
    engine::Debug::Log("PreGameOver");
    gameState = GameState::GAME_OVER;
    if (MusicController* clock = musicController.get()) clock->PauseMusic();
    TrackLevelFail();
    platform::Haptics::Failure();
    // The lead-in is optional; without it the loss goes on immediately.
    if (!PreGameOverController::Instance) {
        HandleLose();
        return;
    }
    // A frame later, so the cause a wrong press records after the health has run out is in.
    engine::Ref<GameController> self(this);
    StartCoroutine(CoroutineUtil::PlayAfterTimeCor(engine::Time::deltaTime, [self] {
        if (GameController* c = self.get()) c->ShowPreGameOver();
    }));
}

void GameController::ShowPreGameOver() {
    // Looked up again, since the lead-in may have disappeared in the time since PreGameOver tested
    // it.
    PreGameOverController* leadIn = PreGameOverController::Instance.get();
    if (!leadIn) {
        HandleLose();
        return;
    }
    engine::Ref<GameController> self(this);
    // The loss continues only when the lead-in reports that it has finished.
    leadIn->PreGameOver([self] {
        if (GameController* c = self.get()) c->OnPreGameOverDone();
    });
}

void GameController::OnPreGameOverDone() { HandleLose(); }

void GameController::HandleLose() {
    // Refreshes the bar once more, so it shows the final health before the lose sequence starts.
    if (HealthBar* bar = healthBar.get()) bar->UpdateBar();
    // The score numbers of the notes go.
    boxNumPool.ReleaseAll();
    MapData* stage = mapData.get();
    // As at the song's end, a stage without steps goes directly to the closing method, here the
    // revive offer.
    if (!stage || stage->listLoseAnimation.empty()) {
        AfterLoseAnimations();
        return;
    }
    StartSequence(stage->listLoseAnimation, PlayLoseAnimations());
}

void GameController::AfterLoseAnimations() {
    // Stops the end music that PlaySequence may have started, so the offer does not appear over
    // it.
    StopMusic();
    isAnimationDone = true;
    const LevelController* level = LevelController::ins.get();
    // Revival raises this count. With a limit of 1, the first loss sees 0 and gets the offer, and
    // the second sees 1 and goes to gameOver.
    const int revivals = level ? level->numRevival : 0;
    GameUI* ui = gameUI.get();
    // Without a HUD there is no offer to answer: the song is lost rather than left hanging.
    if (revivals < GameConfig::maxRevivals && ui) ui->ShowReplayScreen();
    else gameOver();
}

void GameController::gameOver() {
    // Tested here as well as in ShowResult because the score is added before ShowResult is
    // reached; a second call would count it twice.
    if (isResultShown) return;
    engine::Debug::Log("GameOver");
    gameState = GameState::GAME_OVER;
    FocusCharacter(nullptr);
    if (LevelController* level = LevelController::ins.get()) {
        level->AddScore(score);
        level->ResetCustomSong();
    }
    GameModifiers::Reset();
    ShowBanner();
    ShowResult(GameResultKind::LOSE);
}

// --- The revive ---------------------------------------------------------------------------------

void GameController::Revival(bool free) {
    // Only a lost song revives, once per loss: a second revive would move the notes back again.
    if (gameState != GameState::GAME_OVER || isReviving || isResultShown) return;
    isReviving = true;
    // Counted when the revive starts, so the next loss already sees it in AfterLoseAnimations.
    if (LevelController* level = LevelController::ins.get()) ++level->numRevival;
    // A free revive gives half the bar and any other a full one: with a maximum of 100, that is 50
    // or 100.
    if (HealthBar* bar = healthBar.get())
        bar->SetPlayerHealth(free ? bar->MAX_HEALTH * 0.5f : bar->MAX_HEALTH);
    if (PlayerHealth2* stageHealth = PlayerHealth2::ins.get()) stageHealth->RecoverFull();
    // Cleared first, so without a clock the notes go back by timeMoving alone and not by the
    // amount of an earlier revive.
    reviveRewound = 0.0f;
    if (MusicController* clock = musicController.get()) {
        const float now = clock->GetCurrentTimePlay();
        // Never before the song's start: early in the song it goes back only as far as it can.
        const float to = std::max(0.0f, now - GameConfig::reviveRewindTime);
        // With a rewind of 3 seconds, a loss at 10 gives a target of 7 and a distance of 3, while
        // a loss at 2 gives 0 and 2. The outer limit covers a clock still before 0: at -1 the
        // distance would be -1 and is held at 0.
        reviveRewound = std::max(0.0f, now - to);
        clock->SetTimePlayMusic(to);
    }
    engine::Ref<GameController> self(this);
    // Until this delay is over isReviving stays set, which blocks a second press while the state
    // is still GAME_OVER.
    StartCoroutine(CoroutineUtil::PlayAfterTimeCor(kReviveResumeDelay, [self] {
        if (GameController* c = self.get()) c->ResumeAfterRevival();
    }));
}

void GameController::ResumeAfterRevival() {
    isReviving = false;
    // The notes go back by the music's rewind plus the run of a note to the line, so that they
    // scroll that run again before the music goes on and meet it where it left.
    const float back = reviveRewound + timeMoving;
    // The scroll clock and the container must go back by the same time, or the notes' places and
    // their timing would drift apart. With 3 seconds rewound and a run of 2, both go back 5; at
    // speed 4 the container moves 20 units, downwards when the notes travel from bottom to top.
    scrollTime -= back;
    if (engine::GameObject* container = boxsContainer.get()) {
        engine::Transform* t = container->transform();
        engine::Vector3 p = t->localPosition();
        p.y += (isNoteDownToUp ? -1.0f : 1.0f) * back * boxSpeed;
        t->SetLocalPosition(p);
    }
    MusicController* clock = musicController.get();
    // Measured in music time from the rewound position, so the protection covers the replayed
    // stretch first and not the delay before it.
    invincibleUntil = (clock ? clock->GetCurrentTimePlay() : 0.0f) + GameConfig::reviveInvincibleTime;
    // Passes the clock the tempo it already has; this comes after the position was changed and
    // before play starts again.
    if (clock) clock->ChangeBPM(clock->bpm);
    startGame(0);
}

// --- Leaving the scene --------------------------------------------------------------------------

void GameController::NextLevel() {
    gameState = GameState::PRE_GAME_OVER;
    TrackLevelComplete();
    LevelController* level = LevelController::ins.get();
    // No level or no further song gives null, and then the way out is the home screen.
    std::shared_ptr<Song> next = level ? level->NextSong() : nullptr;
    if (AudioManager2* audio = Audio()) audio->PlaySFX(kConfirmSound, "", -1.0f);
    if (!next) {
        GoToHome();
        return;
    }
    // Settled before the calls below read the mode, difficulty and try flag from the level, so
    // that they pick up whatever it changes. The level cannot be null here, since the next song
    // came from it.
    ResultPanelRules::SettleNextSong(*level, *next);
    if (level->IsStoryMode())
        StartCoroutine(EnterNextLevelCor(next, level->gameMode, level->gameDifficultMode, level->isTryWeek));
    else
        StartCoroutine(EnterGameCor(next, level->gameMode, level->gameDifficultMode, false, true, nullptr));
}

void GameController::OnBtnNextClick() {
    const LevelController* level = LevelController::ins.get();
    GameUI* ui = gameUI.get();
    // A cleared week shows its own screen first. Without a HUD to show it, the match simply goes
    // on to the next song.
    if (level && level->IsClearWeek() && ui) ui->ShowWeekClearScreen();
    else NextLevel();
}

void GameController::OnBtnClearWeekClick() {
    // The week is closed before NextLevel asks the level for the following song.
    if (LevelController* level = LevelController::ins.get()) level->ClearWeek();
    NextLevel();
}

void GameController::StartLoadNextLevel() {
    // One load at a time; a second request keeps the one already running.
    if (pendingSceneLoad) return;
    pendingSceneLoad = engine::SceneManager::LoadSceneAsync(LevelController::GetSceneGameName());
    // The scene loads in the background but is held back until AllowActiveScene lets it in, so the
    // advert or a boost offer can finish first.
    if (pendingSceneLoad) pendingSceneLoad->allowSceneActivation = false;
}

void GameController::ReplayLevel() {
    gameState = GameState::PRE_GAME_OVER;
    LevelController* level = LevelController::ins.get();
    // The level has to agree to the replay; if it refuses, or there is none, the player goes home.
    if (level && level->ReplaySong()) StartCoroutine(ReplayCor());
    else GoToHome();
}

void GameController::PreviousLevel() {
    StartLoadNextLevel();
    gameState = GameState::PRE_GAME_OVER;
    LevelController* level = LevelController::ins.get();
    // The song is being left without EndSong or gameOver, so its score is added here.
    if (level) level->AddScore(score);
    if (level && level->PreviousSong()) StartCoroutine(ReplayCor());
    else GoToHome();
}

engine::Routine GameController::ReplayCor() {
    if (SceneLoading* loading = SceneLoading::Instance()) loading->StartLoading();
    // Gives the loading screen time to cover the scene before the music stops and an advert may
    // open.
    co_await engine::Wait(kReplayLoadingDelay);
    StopMusic();
    AdsManager* ads = AdsManager::ins.get();
    if (!ads) {
        NextLevelCorFinish();
        co_return;
    }
    engine::Ref<GameController> self(this);
    // Unlike after a win, a shown advert must end before play goes on: the first callback
    // continues only if nothing was shown, the second once the advert is done.
    ads->ShowAdsAndLoading(
        true,
        [self](bool shown) {
            if (GameController* c = self.get()) c->OnReplayAdClosed(shown);
        },
        [self] {
            if (GameController* c = self.get()) c->OnReplayAdDone();
        });
}

void GameController::OnReplayAdClosed(bool shown) {
    if (!shown) NextLevelCorFinish();
}

void GameController::OnReplayAdDone() { NextLevelCorFinish(); }

void GameController::NextLevelCorFinish() {
    engine::GameObject* panel = gGameOver.get();
    // The replay boost is offered only if the game-over panel exists and its replay button was the
    // way here. Otherwise the held scene is let in directly.
    GameOverController* over = panel ? panel->GetComponent<GameOverController>() : nullptr;
    if (over && over->isReplayPress) {
        if (std::optional<BoostType> pick = ResultPanelRules::PickFreeReplayBoost()) {
            // The loading screen must go first, or it would cover the boost badge that the player
            // has to answer.
            if (SceneLoading* loading = SceneLoading::instance.get()) loading->EndLoading();
            // The badge's controls let the held scene in (AllowActiveScene).
            over->ShowBoostItemAutoUse(*pick);
            return;
        }
    }
    AllowActiveScene();
}

// Restarts within the same scene, without a load. The match is reset before the clock gets leave
// to start, so the song does not begin on old counters or notes.
void GameController::replay() {
    ResetMatch();
    if (MusicController* clock = musicController.get()) clock->SetCanStartGame(true);
}

void GameController::GoToHome() {
    StopMusic();
    if (SceneLoading* loading = SceneLoading::Instance()) loading->StartLoading();
    ShowBanner();
    StartCoroutine(GoToHomeCor());
}

void GameController::OnLoadFailHome() { GoToHome(); }

// Contains no wait, so the target is chosen as soon as this is called, while the level still
// describes the song being left; only the returned routine waits.
engine::Routine GameController::GoToHomeCor() {
    const LevelController* level = LevelController::ins.get();
    std::string scene = level && level->IsStoryMode() ? SCENE_MODE_SELECT : SCENE_LEVEL_SELECT;
    // A week event has a scene of its own; a mode's prefix ("note-up") names none.
    if (level && !level->IsDefaultEventID()) scene = level->eventId;
    return LeaveAfterAdvert(std::move(scene));
}

// The scene name is taken by value because it is needed after the wait and again in the callbacks.
engine::Routine GameController::LeaveAfterAdvert(std::string scene) {
    co_await engine::Wait(kHomeDelay);
    AdsManager* ads = AdsManager::ins.get();
    if (!ads) {
        engine::SceneManager::LoadScene(scene);
        co_return;
    }
    // The callbacks hold only the scene name, not the controller, so the change of scene goes
    // through even if this object is gone by then. A refused advert loads at once, a shown one
    // when it is done.
    ads->ShowAdsAndLoading(
        true,
        [scene](bool shown) {
            if (!shown) engine::SceneManager::LoadScene(scene);
        },
        [scene] { engine::SceneManager::LoadScene(scene); });
}

// --- Skipping the stage's sequences -------------------------------------------------------------

void GameController::SkipAnimation() {
    // Takes effect only once a sequence has been started.
    if (!animationRoutine) return;
    for (const engine::Ref<engine::GameObject>& ref : currentAnimationList) {
        engine::GameObject* step = ref.get();
        if (!step) continue;
        auto* control = step->GetComponent<InGameAnimationControl>();
        if (!control) control = step->AddComponent<InGameAnimationControl>();
        if (control->isPlayed) continue;
        // Marking stops at the first unplayed step that may not be skipped. With A playing, B
        // skippable, C not and D skippable, B is marked; the resumed routine then hides A and B
        // and plays C and D.
        if (!control->canIgnore) break;
        control->isPlayed = true;
    }
    // The old routine has to stop before the new one starts, or both would play the remaining
    // steps side by side.
    StopCoroutine(animationRoutine);
    animationRoutine = StartCoroutine(ResumeAnimationSequence());
}

void GameController::SkipAnimationOld() {
    // Jumps directly to the closing method and leaves out the remaining steps, whether or not they
    // may be skipped, whereas SkipAnimation respects canIgnore.
    if (afterAnimationAction) afterAnimationAction();
    if (animationRoutine) StopCoroutine(animationRoutine);
    // Hides active steps in all three lists, so it does not need to know which sequence was
    // running.
    if (MapData* stage = mapData.get())
        for (const auto* list :
             {&stage->listStartAnimation, &stage->listEndAnimation, &stage->listLoseAnimation})
            for (const engine::Ref<engine::GameObject>& step : *list)
                if (engine::GameObject* go = step.get(); go && go->activeSelf()) go->SetActive(false);
    if (GameUI* ui = gameUI.get()) ui->EndAnimation();
}

}  // namespace game
