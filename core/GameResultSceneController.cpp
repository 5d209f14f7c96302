/*
 * Runs the result scene from the handed-over match result to the next scene. Start picks the panel
 * by the outcome and posts the match; the buttons then start routines that wait for sounds and
 * animation, pass the advert gate and change the scene. LevelController supplies the mode, the
 * next song and the event id, and is looked up afresh at each step because it may be absent. A
 * replay uses a scene load held in this class's own pendingLoad, apart from the base's field of
 * the same name.
 */
#include "core/GameResultSceneController.h"

#include <vector>

#include "core/DataTransaction.h"
#include "core/GameStatic.h"
#include "core/GameStatics.h"
#include "core/LevelController.h"
#include "engine/anim/Animator.h"
#include "match/GameController.h"
#include "menus/SceneLoading.h"
#include "presentation/AdvertGate.h"
#include "presentation/GameOverController.h"
#include "presentation/ResultPanelRules.h"
#include "presentation/audio/AudioManager2.h"
#include "progression/BoostType.h"
#include "progression/GameActivityCenter.h"

namespace game {

namespace {

// The reference is class-wide and would otherwise still point at the old scene's controller after
// a restart.
const bool kResetRegistered = (RegisterStaticReset([] { GameResultSceneController::ins = nullptr; }), true);

constexpr float kConfirmDelay = 1.0f;
constexpr float kReplayLoadingDelay = 0.6f;

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

void StopMusic() {
    if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
}

// Null both for an unset panel and for one without the component, so callers need a single check.
GameOverController* PanelOf(const engine::Ref<engine::GameObject>& panel) {
    engine::GameObject* go = panel.get();
    return go ? go->GetComponent<GameOverController>() : nullptr;
}

}  // namespace

const engine::OperationTable* GameResultSceneController::Operations() const {
    // Built on the first call and shared by all instances; it starts from the parent's table, so
    // the base's operations stay available.
    static const engine::OperationTable table(
        Super::Operations(),
        {engine::Op("OnBtnNextClick", &GameResultSceneController::OnBtnNextClick),
         engine::Op("OnBtnClearWeekClick", &GameResultSceneController::OnBtnClearWeekClick),
         engine::Op("OnBtnHomeClick", &GameResultSceneController::OnBtnHomeClick),
         engine::Op("OnBtnReplayClick", &GameResultSceneController::OnBtnReplayClick),
         engine::Op("AllowActiveScene", &GameResultSceneController::AllowActiveScene)});
    return &table;
}

void GameResultSceneController::Awake() {
    SceneController::Awake();
    ins = this;
}

void GameResultSceneController::Start() {
    SceneController::Start();
    if (SceneLoading* loading = SceneLoading::instance.get()) loading->EndLoading();
    ShowOutcomeScreen();
}

void GameResultSceneController::ShowOutcomeScreen() {
    DataTransaction* handover = DataTransaction::Instance();
    // Without a handover no panel is shown and no activity is posted.
    if (!handover) return;
    // Every result other than WIN takes the game-over path.
    if (handover->gameResult != GameResultKind::WIN) {
        ShowGameOverScreen(engine::Ref<engine::Object>(handover->animCustomGameOver.get()));
        GameActivityCenter::Post(std::make_shared<MatchResultActivity>(handover->matchRecorder));
    } else {
        ShowResultScreen();
        GameActivityCenter::Post(std::make_shared<FinishedSongActivity>(handover->matchRecorder));
    }
}

void GameResultSceneController::ShowResultScreen() { SetActive(gGameResult.get(), true); }

void GameResultSceneController::ShowGameOverScreen(engine::Ref<engine::Object> animatorRef) {
    // A custom animator replaces the panel's own before the panel is activated, so code that runs
    // on activation already finds it, and ConfirmGameOver later triggers the same one. With none
    // handed over, the cast gives null and the panel keeps its animator.
    if (auto* animator = dynamic_cast<engine::Animator*>(animatorRef.get())) {
        if (GameOverController* over = PanelOf(gGameOver)) over->animator = animator;
        animator->gameObject()->SetActive(true);
    }
    SetActive(gGameOver.get(), true);
}

void GameResultSceneController::ShowWeekClearScreen() {
    SetActive(gWeekClear.get(), true);
    SetActive(gGameResult.get(), false);
}

void GameResultSceneController::OnBtnNextClick() {
    const LevelController* level = LevelController::ins.get();
    // Without a LevelController this goes on to NextLevel, which then finds no song and heads for
    // the menus.
    if (level && level->IsClearWeek()) ShowWeekClearScreen();
    else NextLevel();
}

void GameResultSceneController::OnBtnClearWeekClick() {
    // The week is cleared first, so NextSong is asked in the state that ClearWeek leaves.
    if (LevelController* level = LevelController::ins.get()) level->ClearWeek();
    NextLevel();
}

void GameResultSceneController::OnBtnHomeClick() { StartCoroutine(HomeCor()); }

void GameResultSceneController::OnBtnReplayClick() { StartCoroutine(GameOverReplayCor()); }

void GameResultSceneController::ReplayLevel() {
    LevelController* level = LevelController::ins.get();
    // When ReplaySong answers false there is nothing to play again and the player goes back to the
    // menus.
    if (level && level->ReplaySong()) StartCoroutine(ReplayCor());
    else StartCoroutine(HomeCor());
}

void GameResultSceneController::StartLoadNextLevel() {
    // A load already held is kept; a second press must not start another one.
    if (pendingLoad) return;
    pendingLoad = engine::SceneManager::LoadSceneAsync(LevelController::GetSceneGameName());
    // The scene loads in the background but does not take over until AllowActiveScene sets this
    // flag.
    if (pendingLoad) pendingLoad->allowSceneActivation = false;
}

void GameResultSceneController::AllowActiveScene() {
    // A load of the base's own routines is waiting for its gate: it keeps it.
    if (SceneController::pendingLoad || !pendingLoad) {
        SceneController::AllowActiveScene();
        return;
    }
    pendingLoad->allowSceneActivation = true;
}

std::string GameResultSceneController::GetLevelSelectSceneName() const {
    const LevelController* level = LevelController::ins.get();
    // Without a play state the free-play list is the way back. Both story modes, EventMode and
    // Challenge fall to the default, the mode selection.
    switch (level ? level->gameMode : GameMode::FreePlay) {
        case GameMode::FreePlay:
        case GameMode::FreePlayNoteUp: return SCENE_LEVEL_SELECT;
        case GameMode::PebblonFreePlay: return SCENE_LEVEL_SELECT_PEBBLON;
        case GameMode::FreePlayShottingGame: return SCENE_LEVEL_SELECT_SHOTTING_GAME;
        case GameMode::CharacterTest: return SCENE_LEVEL_SELECT_CHARACTER_TEST;
        case GameMode::TwoJondal: return SCENE_LEVEL_SELECT_TWO_JONDAL;
        default: return SCENE_MODE_SELECT;
    }
}

void GameResultSceneController::NextLevel() {
    if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(kConfirmSound, "", -1.0f);
    LevelController* level = LevelController::ins.get();
    std::shared_ptr<Song> next;
    // A character test has no following song, so next stays null and the player goes to the menus.
    if (level && level->gameMode != GameMode::CharacterTest) next = level->NextSong();
    if (!next) {
        StartCoroutine(HomeCor());
        return;
    }
    // Settled before the advert, while the play state is known to be there.
    ResultPanelRules::SettleNextSong(*level, *next);
    // The gate may call back later, so the callback holds a reference it can test and does nothing
    // once this controller is gone. The shared pointer keeps the song alive meanwhile.
    engine::Ref<GameResultSceneController> self(this);
    AdvertGate::Then(true, [self, next] {
        if (self) self->EnterNextSong(next);
    });
}

void GameResultSceneController::EnterNextSong(std::shared_ptr<Song> next) {
    const LevelController* level = LevelController::ins.get();
    // The play state is read again because it may have gone while the advert was up.
    if (!level) return;
    if (level->IsStoryMode())
        StartCoroutine(EnterNextLevelCor(next, level->gameMode, level->gameDifficultMode, level->isTryWeek));
    else
        StartCoroutine(EnterGameCor(next, level->gameMode, level->gameDifficultMode, false, true, nullptr));
}

// HomeCor also comes here after a won song. A missing panel or animator skips only the trigger;
// the music still stops and the sound still plays.
void GameResultSceneController::ConfirmGameOver() {
    StopMusic();
    if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(kGameOverEndSound, "", -1.0f);
    GameOverController* over = PanelOf(gGameOver);
    if (engine::Animator* animator = over ? over->animator.get() : nullptr) animator->SetTrigger(kConfirmTrigger);
}

engine::Routine GameResultSceneController::HomeCor() {
    ConfirmGameOver();
    // Leaves the end sound and the confirm animation a second before the scene goes.
    co_await engine::Wait(kConfirmDelay);
    std::string scene = GetLevelSelectSceneName();
    if (LevelController* level = LevelController::ins.get()) {
        // In these three modes the event id is emptied before the check below reads it. In the
        // other modes an id that is not the default one replaces the scene chosen by mode: the id
        // itself is the scene's name.
        if (level->gameMode == GameMode::PebblonFreePlay || level->gameMode == GameMode::FreePlayShottingGame ||
            level->gameMode == GameMode::CharacterTest)
            level->eventId.clear();
        // A week event has a scene of its own.
        if (!level->IsDefaultEventID()) scene = level->eventId;
    }
    // Captures only a copy of the name, so the scene change does not depend on this controller
    // still existing.
    AdvertGate::Then(true, [scene] { engine::SceneManager::LoadScene(scene); });
}

engine::Routine GameResultSceneController::ReplayCor() {
    if (SceneLoading* loading = SceneLoading::Instance()) loading->StartLoading();
    // The music plays on while the loading screen comes in and stops only after 0.6 seconds.
    co_await engine::Wait(kReplayLoadingDelay);
    StopMusic();
    engine::Ref<GameResultSceneController> self(this);
    AdvertGate::Then(true, [self] {
        if (self) self->NextLevelCorFinish();
    });
}

void GameResultSceneController::NextLevelCorFinish() {
    GameOverController* over = PanelOf(gGameOver);
    if (over && over->isReplayPress) {
        // On a pressed replay a free boost may be offered. The loading screen then has to go so
        // that the badge can be seen, and the method returns with the scene still held; going on
        // to AllowActiveScene would switch scenes under the badge.
        if (std::optional<BoostType> pick = ResultPanelRules::PickFreeReplayBoost()) {
            if (SceneLoading* loading = SceneLoading::instance.get()) loading->EndLoading();
            // The badge's controls let the held scene in (AllowActiveScene).
            over->ShowBoostItemAutoUse(*pick);
            return;
        }
    }
    AllowActiveScene();
}

engine::Routine GameResultSceneController::GameOverReplayCor() {
    ConfirmGameOver();
    // Started before the wait, so the second of confirm animation is loading time too.
    StartLoadNextLevel();
    co_await engine::Wait(kConfirmDelay);
    GameStatic* statics = GameStatic::ins.get();
    if (GameController* match = statics ? statics->gameController.get() : nullptr) match->ReplayLevel();
}

}  // namespace game
