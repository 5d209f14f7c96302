// The match controller's life: creation, the start step, the per-frame step, the two-gate start
// and its countdown, pause, resume and the app going to the background.

#include "match/GameController.h"

#include <cmath>

#include "chart/Character.h"
#include "chart/HealthBar.h"
#include "chart/MapData.h"
#include "chart/MusicController.h"
#include "chart/YoutubeVideoPlayer.h"
#include "core/GameConfig.h"
#include "core/GameStatic.h"
#include "core/GameStatics.h"
#include "core/GameModifiers.h"
#include "core/LevelController.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tween.h"
#include "presentation/GameUI.h"
#include "presentation/audio/AudioManager2.h"
#include "presentation/widgets/HealthBarAnimation.h"
#include "progression/lucky/LuckyItemManager.h"
#include "services/AdsManager.h"

namespace game {

namespace {
const bool kResetRegistered = (RegisterStaticReset([] {
                                   GameController::THIS = nullptr;
                                   GameController::notDie = false;
                                   GameController::SCORE_TOUCHED_PERFECT = 3;
                                   GameController::SCORE_TOUCHED_GOOD = 2;
                                   GameController::SCORE_TOUCHED_COOL = 1;
                               }),
                               true);

// The stage's intro zoom lasts this many beats' worth of 150 / bpm seconds.
constexpr float kIntroZoomBeats = 150.0f;
constexpr float kIntroZoom = 0.4f;
constexpr float kCountdownSeconds = 3.0f;
}  // namespace

GameController* SceneMatch() {
    GameStatic* statics = GameStatic::ins.get();
    return statics ? statics->gameController.get() : nullptr;
}

GameController::GameController() : matchRecorder_(std::make_shared<MatchRecorder>()) {
    // The lists walked every frame keep their room, so steady play allocates nothing.
    touched_.reserve(32);
    batch_.reserve(16);
    frameList_.reserve(16);
    heldBoxes.reserve(16);
}

const engine::OperationTable* GameController::Operations() const {
    static const engine::OperationTable table(
        EndOperations(),
        {engine::Op("PauseGame", &GameController::PauseGameOperation),
         engine::Op("ResumeGame", &GameController::ResumeGameOperation),
         engine::Op("startGame", &GameController::StartGameOperation),
         engine::Op("ChangeTapArea", &GameController::ChangeTapAreaOperation),
         engine::Op("ToggleTestGroupNoteStatus", &GameController::ToggleTestGroupNoteStatus)});
    return &table;
}

// --- Life of the component ----------------------------------------------------------------------

void GameController::Awake() {
    Super::Awake();
    THIS = this;
    engine::Application::targetFrameRate = 60;
    // Poses that follow the health read the bar's slider only while a match is played.
    HealthBarAnimation::SetHealthSliderSource([]() -> engine::Slider* {
        GameController* match = THIS.get();
        HealthBar* bar = match && match->isPlaying() ? match->healthBar.get() : nullptr;
        return bar ? bar->iconSlider.get() : nullptr;
    });
}

void GameController::Start() { StartMatch(); }

void GameController::StartMatch() {
    if (GameConfig::isTestMode && bottom1Transform) {
        engine::Vector3 p = bottom1Transform->localPosition();
        p.y = -2.85f;
        bottom1Transform->SetLocalPosition(p);
    }
    LevelController* level = LevelController::ins.get();
    std::shared_ptr<Song> song = level ? level->GetCurrentSong() : nullptr;
    if (!song) {
        engine::Debug::LogWarning("GameController: no song to play (no play state or no current song)");
        return;
    }
    initGame(song, "", 0);
    if (GameUI* ui = gameUI.get()) ui->UpdateScoreInfo();
    if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
    TrackLevelStart();
}

void GameController::Update() { UpdateMatch(); }

void GameController::LateUpdate() { ReturnPlayedEffects(); }

// Deactivated, the match would have lost the routines that returned its effects; so it forgets them.
void GameController::OnDisable() { effectReturns.clear(); }

void GameController::UpdateMatch() {
    const float dt = engine::Time::deltaTime;
    if (gameState == GameState::PLAYING) {
        currentTimeMusic += dt;
        timeSinceFocus += dt;
        if (currentTimeMusic > static_cast<float>(timeWaitBeforStart)) {
            scrollTime += dt;
            MusicController* clock = musicController.get();
            spawnHorizon = scrollTime < timeMoving || !clock ? scrollTime : clock->GetCurrentTimePlay() + timeMoving;
            GenerateNote();
            ScrollBoxContainer();
            if (clock && clock->CheckEndSong()) EndSong();
        }
        if (timeSinceFocus > focusSwapInterval) {
            if (MapData* stage = mapData.get()) {
                const bool onPlayer = focusedCharacter && focusedCharacter == stage->myPlayer;
                FocusCharacter(onPlayer ? stage->opPlayer.get() : stage->myPlayer.get());
            }
        }
        if (gameState != GameState::PLAYING && gameState != GameState::PAUSE_TUTORIAL) return;
    } else if (gameState != GameState::PAUSE_TUTORIAL) {
        return;
    }
    if (canTouchedNote) HandleTouch();
    CheckAndUpdateTapAreaButtonGroup();
    UpdateFollowObject();
}

void GameController::OnDestroy() {
    OnSceneEnd();
    if (THIS.get() == this) THIS = nullptr;
}

void GameController::OnSceneEnd() {
    engine::tween::Kill(engine::TweenId(static_cast<const engine::Object*>(this)));
    if (MusicController* clock = musicController.get()) clock->Dispose();
}

// --- The two-gate start and the countdown -------------------------------------------------------

void GameController::OnStartAnimationsDone() {
    if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
    isAnimationDone = true;
    if (!isGameStarted) startGame(1);
}

engine::Routine GameController::PlayStartAnimations() {
    if (GameUI* ui = gameUI.get()) ui->StartAnimation();
    afterAnimationAction = [self = engine::Ref<GameController>(this)] {
        if (GameController* c = self.get()) c->OnStartAnimationsDone();
    };
    MapData* stage = mapData.get();
    if (stage && stage->backgroundMusicStart)
        if (AudioManager2* audio = AudioManager2::Instance()) audio->PlayBGMusic(stage->backgroundMusicStart, true);
    std::vector<engine::Ref<engine::GameObject>> steps;
    if (stage) steps = stage->listStartAnimation;
    for (const engine::Ref<engine::GameObject>& step : steps) co_await RunAnimation(step);
    OnStartAnimationsDone();
}

void GameController::startGame(int mode) {
    if (!isAnimationDone) return;
    MusicController* clock = musicController.get();
    if (mode != 2 && !(clock && clock->CanStartGame())) return;
    isGameStarted = true;
    bool resume = false;
    if (mode <= 0) {
        resume = isRevival;
    } else if (clock) {
        clock->SetCanGenerateNextNote(true);
    }
    if (!resume) FillPools();
    StartCoroutine(StartGameCor(resume));
}

engine::Routine GameController::StartGameCor(bool resume) {
    co_await engine::EndOfFrame();
    const float delay = resume ? kCountdownSeconds : std::fabs(kCountdownSeconds - timeMoving);
    // One countdown at a time: a resume that starts a new one ends any that still waits, which
    // would otherwise set the match clock back and start the music a second time mid-song.
    StopCoroutine(countdown_);
    countdown_ = StartCoroutine(CountdownCor(delay, resume));
    if (GameUI* ui = gameUI.get()) ui->StartGameCount();
    StartCoroutine(IntroZoomCor());
}

engine::Routine GameController::CountdownCor(float delay, bool resume) {
    co_await engine::Wait(delay);
    if (gameState == GameState::PAUSE) co_return;
    // A countdown that ends with the game in the background (behind a full-screen advert) does
    // not start play there: the match pauses, and coming back resumes it with a new countdown.
    // (A revive's countdown runs from the lost state, which PauseGame leaves alone.)
    if (engine::Application::isPaused()) {
        gameState = GameState::PAUSE;
        if (MusicController* clock = musicController.get()) clock->PauseMusic();
        resumeOnReturn_ = true;
        co_return;
    }
    if (GameUI* ui = gameUI.get()) ui->EndAnimation();
    gameState = GameState::PLAYING;
    if (!resume) {
        currentTimeMusic = static_cast<float>(timeWaitBeforStart);
        co_await engine::Wait(timeMoving);
        if (gameState == GameState::PAUSE) co_return;
    }
    if (MusicController* clock = musicController.get()) clock->PlayMusic();
    ApplyLuckyStarBoost();
}

void GameController::ApplyLuckyStarBoost() {
    if (!GameModifiers::luckyStar) return;
    LuckyItemManager* lucky = LuckyItemManager::ins.get();
    if (!lucky) return;
    lucky->GenerateLuckyItem(LuckyItemType::LuckyStarItemBoost);
    GameModifiers::luckyStar = false;
}

engine::Routine GameController::IntroZoomCor() {
    if (isIntroZoomDone) {
        co_await engine::NextFrame();
        co_return;
    }
    isFocusLocked = true;
    isIntroZoomDone = true;
    SetCameraZoom(kIntroZoom, 0.0f);
    co_await engine::EndOfFrame();
    MusicController* clock = musicController.get();
    const int bpm = clock ? clock->bpm : 0;
    // A tempo of 0 would make the zoom back last for ever.
    const float seconds = kIntroZoomBeats / static_cast<float>(bpm > 0 ? bpm : BPMTick::kFallbackBpm);
    SetCameraZoom(0.0f, seconds);
    co_await engine::Wait(seconds);
    isFocusLocked = false;
    co_await engine::NextFrame();
}

// --- Pause and resume ---------------------------------------------------------------------------

void GameController::PauseGame() {
    // Only a match that is counting down or playing pauses: pausing a lost or finished song would
    // let a later resume run its end a second time.
    if (gameState != GameState::PREPARING && gameState != GameState::PLAYING) return;
    gameState = GameState::PAUSE;
    if (MusicController* clock = musicController.get()) clock->PauseMusic();
}

void GameController::ResumeGame() {
    // Only a paused match resumes: a resume behind a pause panel left open would start a second
    // countdown mid-song.
    if (gameState != GameState::PAUSE) return;
    gameState = GameState::PREPARING;
    if (isGameStarted) StartCoroutine(StartGameCor(scrollTime > 0.0f));
    else startGame(1);
    if (AdsManager* ads = AdsManager::ins.get()) ads->hideBannerView(false);
}

void GameController::PauseTutorial() {
    if (gameState != GameState::PLAYING) return;
    gameState = GameState::PAUSE_TUTORIAL;
    if (MusicController* clock = musicController.get()) clock->PauseMusic();
}

void GameController::ResumeTutorial() {
    if (gameState != GameState::PAUSE_TUTORIAL) return;
    gameState = GameState::PLAYING;
    if (MusicController* clock = musicController.get()) clock->PlayMusic();
}

void GameController::OnApplicationPause(bool paused) {
    GameStatic* statics = GameStatic::ins.get();
    const bool inGame = statics && statics->currentScreen == ScreenKind::GAME_SCREEN;
    if (paused) {
        if (inGame && gameState == GameState::PLAYING) {
            PauseGame();
            resumeOnReturn_ = true;
        }
        return;
    }
    // Only a pause the background made is undone on coming back: one the player made (the pause
    // panel, or the pause an advert from it resumes) stays until the player resumes.
    const bool resume = resumeOnReturn_;
    resumeOnReturn_ = false;
    if (resume && inGame && gameState == GameState::PAUSE) ResumeGame();
    if (YoutubeVideoPlayer* video = animationVideoPlayer.get()) video->Play();
}

// --- Scene changes ------------------------------------------------------------------------------

void GameController::ReloadScene() {
    if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
    engine::SceneManager::LoadScene(LevelController::GetSceneGameName());
}

void GameController::AllowActiveScene() {
    // A load of the base's own routines (the result scene, the next song) waits for the base's
    // gate; only the held replay load is let in here.
    if (SceneController::pendingLoad) SceneController::AllowActiveScene();
    else if (pendingSceneLoad) pendingSceneLoad->allowSceneActivation = true;
}

bool GameController::IsOpNoteSameWithPlayer() { return isOpNoteSameWithPlayer; }

MapData* GameController::GetMapData() const { return mapData.get(); }
MusicController* GameController::GetMusicController() const { return musicController.get(); }
HealthBar* GameController::GetHealthBar() const { return healthBar.get(); }

}  // namespace game
