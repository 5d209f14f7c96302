#pragma once
// The match controller of the game scene: one lives while a song is played, and every extra
// mode's controller derives from it. It sets the level up (stage, characters, song clock, note
// skin, tap lines, camera and layout), turns the chart's rows into falling notes in one scrolling
// container, reads the fingers and turns them into presses, holds and releases of notes, and runs
// the match's states: the two-gate start (start animations done, audio ready), the countdown,
// play, pause and the app going to the background.
//
// Presses are rated and scored and the player's health kept in GameControllerJudgement.cpp and
// GameControllerHealth.cpp. The end, loss and revive of a song live in GameControllerEnd.cpp, the
// stage direction (camera focus, slow motion, animation steps, chart events, zoom and shake) in
// GameControllerDirection.cpp and GameControllerEvents.cpp. Mode controllers override the
// operations marked as hooks.
//
// Notes do not move by themselves: the container moves down at `boxSpeed`, and the tap line's
// world y is the reference of every hit test.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "chart/BoxBase.h"
#include "chart/IMatchLink.h"
#include "core/AssetRoutine.h"
#include "core/MatchRecorder.h"
#include "core/ObjectPool.h"
#include "core/SceneController.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "match/GameState.h"
#include "match/KeyLanes.h"
#include "match/RatingKind.h"

namespace engine {
class Camera;
}

namespace game {

class Character;
struct ChartSection;
class DataTransaction;
enum class GameResultKind;
class GameUI;
class HealthBar;
class ImageAnimate;
class MapData;
class MusicController;
class NoteMappingData;
class Song;
class TextScoreBonusEffect;
class YoutubeVideoPlayer;

// A callback taking one note or none (`onTouchBox`, `onMissOrWrongTapBox`).
using BoxEventHandler = std::function<void(BoxBase*)>;

class GameController : public engine::ComponentOf<GameController, SceneController>, public IMatchLink {
  public:
    ENGINE_OPERATIONS;

    static constexpr int SCORE_NOTE_SINGLE = 1;
    static constexpr int SCORE_NOTE_BONUS = 5;
    static constexpr int NUMBER_NOTE_BONUS = IMatchLink::NUMBER_NOTE_BONUS;
    static constexpr int NUMBER_NOTE_GEN_BEFORE = 5;
    static constexpr int TOTAL_NOTE_ABS_PER_SONG = IMatchLink::TOTAL_NOTE_ABS_PER_SONG;
    static constexpr int NEXT_ROUND_STATE = 1;
    static constexpr int NEXT_BONUS_TIME = 2;
    static constexpr int PREVIEW_MODE = 99;
    static constexpr float DEFAULT_BOX_SIZE_OF_NOTE_SINGLE = 2.8f;
    static constexpr float TIME_CHECK_GEN_NOTE = 0.2f;
    static constexpr float TIME_RESET_DELAY = 0.25f;
    static constexpr float JUDGE_RANGE_PERFECT = 0.5f;
    static constexpr float JUDGE_RANGE_GOOD = 0.75f;
    static constexpr float JUDGE_RANGE_COOL = 0.9f;

    // Debug switch: the player's health never drops.
    static inline bool notDie = false;
    static inline int SCORE_TOUCHED_PERFECT = 3;
    static inline int SCORE_TOUCHED_GOOD = 2;
    static inline int SCORE_TOUCHED_COOL = 1;
    // The live controller, so that chart events, triggers and debug commands reach it.
    static inline engine::Ref<GameController> THIS;

    // Preference keys of the player's choices read at setup.
    static constexpr const char* kMapInUseKey = "MAP-InUseCharacter";
    static constexpr const char* kDefaultMapId = "default-map";
    static constexpr const char* kOpponentInUseKey = "OP-InUseCharacter";
    static constexpr const char* kNoteInUseKey = "NOTE-InUseCharacter";
    static constexpr const char* kDefaultNoteId = "default-note";
    static constexpr const char* kAssetFailTitle = "ERROR";
    static constexpr const char* kAssetFailMessage = "Load assets fail, please back to home and try again!";
    static constexpr const char* kAssetFailButton = "Home";
    static constexpr const char* kMissingSkinError =
        "Character selection khong ton tai trong Resources/notes. Kiem tra lai id cua nhan vat trong "
        "CharacterSelectCell->characterModel";

    // --- Data, in declared order ----------------------------------------------------------------
    ObjectPool boxSquarePool;  // plain short notes
    ObjectPool boxSquareLongPool;  // plain long notes
    ObjectPool boxNumPool;  // score texts the notes carry (BoxBase::scoreText)
    // Pools by effect id; nodes of a map stay put, so notes and effects may keep a pool's address.
    std::map<std::string, ObjectPool> touchEffectPoolHash;
    // Pools of tagged notes: key = tag, or tag + "-long"; walked in key order.
    std::map<std::string, ObjectPool> specialBoxPoolHash;
    ObjectPool textTouchEffPool;  // rating pop-ups (TextScoreBonusEffect)
    // A played hit effect waiting to go back to its pool once the scaled clock reaches `due`.
    struct EffectReturn {
        ObjectPool* pool = nullptr;
        engine::Ref<engine::GameObject> effect;
        double due = 0;
    };
    // In the order they were played; handed back after the frame's updates, where a routine's wait
    // would end (a routine per hit would cost heap blocks on every hit).
    std::vector<EffectReturn> effectReturns;
    engine::Ref<engine::GameObject> worldGame;  // parent of the rating pop-ups
    engine::Ref<engine::GameObject> boxsContainer;  // the scrolling note container
    engine::Ref<engine::GameObject> boxSquareTemplate;  // plain short note to copy into its pool
    engine::Ref<engine::GameObject> boxSquareLongTemplate;  // plain long note to copy into its pool
    engine::Ref<engine::GameObject> touchEffectTemplate;  // hit splash
    // Lane anchors: each lane's spawn point, as local positions in the note container.
    std::vector<engine::Ref<engine::Transform>> defaulBoxPos;
    engine::Ref<engine::Camera> mainCamera;
    GameState gameState = GameState::PREPARING;
    int score = 0;
    int generatedNoteCount = 0;  // chart notes handed out, spawned or dropped; ends at noteTotal
    int boxInScreenCount = 0;  // raised by countBoxInScreen, which nothing calls yet
    int passedBoxCount = 0;  // notes of either side that have run off the screen
    int passedPlayerNoteCount = 0;  // player notes among them: the accuracy's divisor
    std::vector<engine::Ref<engine::GameObject>> heldBoxes;  // notes under a finger in the last frame
    float gameSpeed = 1.0f;  // time scale and music rate (changeGameSpeed)
    float boxSpeed = 0.0f;  // world units per second the note container scrolls
    float timeMoving = 1.0f;  // seconds a note runs from its lane anchor to the tap line
    float distanceMoving = 0.0f;  // world units from a lane anchor to the tap line
    engine::Ref<engine::GameObject> pressedBox;  // the note last pressed
    engine::Ref<engine::Transform> batchFirstBox;  // first note spawned of the current row: the row's height
    float currentTimeMusic = 0.0f;  // seconds played in PLAYING, not music time; gates scrolling
    int timeWaitBeforStart = 4;  // seconds of play before the field scrolls (the countdown skips them)
    bool isGameStarted = false;  // startGame has run once
    engine::Ref<MusicController> musicController;  // the song clock
    engine::Ref<engine::Transform> bottom1Transform;  // trigger line below the screen
    engine::Ref<engine::Transform> topTransform;  // trigger line above the screen
    engine::Ref<engine::Transform> tTapArea;  // the tap line
    engine::Ref<engine::Transform> tTapArea2;  // the upper tap line (rising notes, two players)
    engine::Ref<engine::GameObject> gDefaultTapArea;  // tap-area template of a stage that has none
    engine::Ref<engine::Transform> perfectArea;  // the line presses are measured from
    // The rating-text template (a TextScoreBonusEffect) used when the stage has none.
    engine::Ref<engine::Component> defaultTextScoreBonusEffect;
    float safePositionY = 1000.0f;  // moved far up in test mode when the last note is hit; nothing reads it yet
    bool isRevival = false;  // a start after a revive resumes; nothing sets it yet
    std::string songID = "tutorial";
    std::vector<engine::Ref<ImageAnimate>> listTouchEffect;  // each lane's animation on the tap line
    std::vector<engine::Ref<ImageAnimate>> listNoteTargetEffect;  // the same on the upper tap line
    engine::Ref<engine::GameObject> background;  // the stage root: stages hang under it and it moves for the camera
    engine::Ref<HealthBar> healthBar;
    engine::Ref<engine::GameObject> gGameOver;  // the game-over panel
    engine::Ref<GameUI> gameUI;
    engine::Ref<MapData> mapData;  // the placed stage
    bool isAnimationDone = false;  // the stage's start animations have played (one of the two start gates)
    engine::Coroutine animationRoutine;  // the sequence of currentAnimationList in play
    // Steps of the start, end or lose sequence in play.
    std::vector<engine::Ref<engine::GameObject>> currentAnimationList;
    std::function<void()> afterAnimationAction;  // ends a sequence resumed after a skip
    int missCount = 0;
    int perfectCount = 0;
    int goodCount = 0;
    int coolCount = 0;
    int badCount = 0;
    bool isDataSwap = false;  // the song plays from the other side (Song.isDataSwap)
    float timeSinceFocus = 0.0f;  // seconds since the camera last changed its focus
    float focusSwapInterval = 0.0f;  // seconds without a change after which the focus swaps sides
    engine::Ref<Character> focusedCharacter;
    engine::Event<BoxBase*> onTouchBox;
    engine::Event<BoxBase*> onMissOrWrongTapBox;
    bool isFocusLocked = false;  // the camera's focus holds (intro zoom, LockFocusCharacter)
    bool isOpNoteSameWithPlayer = false;  // opponent notes wear the player's look
    bool canTouchedNote = true;  // fingers are read each frame; nothing turns it off yet
    float invincibleUntil = 0.0f;  // music time until which a revived player loses no health
    float cameraBaseSize = 0.0f;  // the camera size fitted to the screen, before zooms
    float mapBaseScale = 0.0f;  // the stage's own scale, before zooms
    float mapZoom = 0.0f;  // the stage zoom factor of the last zoom event
    bool isNoteDownToUp = false;  // notes rise from below to the upper tap line
    bool isTwoJondalMode = false;  // two players, one on each tap line
    float tapLineY = 0.0f;  // local y of the tap line at the reference camera size
    float upperTapLineY = 0.0f;  // the same for the upper tap line
    float baseSpeed = 0.0f;  // note speed before the song's and modifiers' factors; divides the judge scale
    float bfDamageReceivedRatio = 0.0f;  // share of the opponent's hit damage the player takes
    float minTimeBetweenTwoNote = 0.0f;  // seconds from a player note's end to the next plain one (NoteDropRule)
    float minTimeBetweenTwoSpecialNote = 0.0f;  // seconds between two tagged notes of one tag
    float maxHealth = 0.0f;  // the difficulty's health; 0 or less: the stage's or the default
    float damageReceivedWhenMissNote = 0.0f;
    std::string selectedMapId;  // the stage the player chose, or kDefaultMapId
    engine::Ref<YoutubeVideoPlayer> animationVideoPlayer;  // the video an animation step plays, resumed with the game
    float lastPlayerNoteEnd = -10.0f;  // chart end time of the last player note spawned
    // Chart start of each lane's last player note.
    std::array<float, 4> laneLastNoteTime{-10.0f, -10.0f, -10.0f, -10.0f};
    std::array<float, 4> laneLastNoteLength{-10.0f, -10.0f, -10.0f, -10.0f};  // and its length in seconds
    std::map<std::string, float> specialNoteLastTime;  // chart start of the last tagged note, by tag
    std::array<BoxLink, 4> laneLastBox;  // each lane's last player note, while it is in play
    bool isTestGroupNote = false;  // debug switch: every single note spawns as a three-note chord
    float spawnHorizon = 0.0f;  // music time up to which rows are spawned this frame
    float scrollTime = 0.0f;  // seconds the note container has scrolled
    BoxLink lastSpawnedBox;  // the newest note, which the next one links to
    std::shared_ptr<engine::SceneLoadOperation> pendingSceneLoad;  // the held replay load
    int combo = 0;
    int ratingTextOrder = 120;  // sorting order of the next rating pop-up, so newer ones draw on top
    float lastFocusChangeTime = 0.0f;  // scene time of the last focus change by a note
    bool isFocusOnOpponent = true;  // the camera frames the opponent's side
    bool isFocusingObject = false;  // the camera frames an object, not a singer
    bool isFollowingObject = false;  // and follows it every frame
    engine::Ref<engine::GameObject> followedObject;
    float followDuration = -1.0f;  // seconds to follow it; -1: until told to stop
    float followElapsed = 0.0f;  // seconds followed so far
    engine::Vector3 followOffset{};  // the stage root's offset from the object
    bool isIntroZoomDone = false;  // the first countdown's zoom has played
    float slowMotionTime = 0.0f;  // seconds the last slow motion lasts

    // Platforms without touch: the primary button acts as one finger.
    bool readPointer = false;

    GameController();

    // --- Life of the component ------------------------------------------------------------------
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
    // The start step (level setup) and the per-frame step, as the modes replace them.
    virtual void StartMatch();
    virtual void UpdateMatch();
    virtual void OnSceneEnd();

    // --- States, start, countdown, pause --------------------------------------------------------
    bool isPlaying() const { return gameState == GameState::PLAYING; }
    bool isPreparing() const { return gameState == GameState::PREPARING; }
    void startGame(int mode) override;
    virtual void PauseGame();
    virtual void ResumeGame();
    void PauseTutorial();
    void ResumeTutorial();
    virtual void OnStartAnimationsDone();
    void countBoxInScreen() { ++boxInScreenCount; }
    void ReloadScene() override;
    void AllowActiveScene() override;
    void loadOldGame() {}
    virtual std::shared_ptr<MatchRecorder> GetMatchRecorder() const { return matchRecorder_; }
    virtual void SetMatchRecorder(std::shared_ptr<MatchRecorder> record) { matchRecorder_ = std::move(record); }
    MatchRecorder& matchRecorder() const { return *matchRecorder_; }
    virtual bool IsOpNoteSameWithPlayer();

    // --- Level setup ----------------------------------------------------------------------------
    void initGame(std::shared_ptr<Song> song, const std::string& text, int number);
    virtual std::shared_ptr<MatchRecorder> CreateMatchRecorder(const std::string& songId, int week,
                                                               const std::string& weekId, int difficulty);
    virtual void InitLayoutDefaults();
    virtual engine::Routine LoadMapData(std::shared_ptr<Song> song);
    virtual void OnMapPlaced() {}
    engine::Routine LoadPlayerSkin(engine::Ref<MapData> replaced);
    engine::Routine LoadGirlfriendSkin(engine::Ref<MapData> replaced);
    engine::Routine LoadOpponentSkin(engine::Ref<MapData> replaced);
    virtual void LoadCustomHealthBar(MapData* stage);
    void LoadCustomCharacterHealthBar(Character* player, Character* opponent) override;
    virtual void LoadCustomTimeBar();
    virtual void ScaleLayout(float oldSize, float newSize);
    void ResetMatch();
    void ApplyDifficultyConfig();
    virtual void OnLevelSetupDone() {}
    virtual void TrackLevelStart();
    virtual void TrackLevelComplete();
    virtual void TrackLevelFail();
    // The progression name of the three: the song's index after the mode's prefix.
    virtual std::string ProgressionName() const;
    enum class CharacterSlot { Player, Girlfriend, Opponent };

    // --- Note speed and generation --------------------------------------------------------------
    void resetSpeed();
    void ChangeSpeed(float speed);
    virtual void ApplySpeedChange();
    void ComputeDistanceMoving();
    float GetSpeedRate() const;
    bool changeGameSpeed(float factor);
    void GenerateNote();

    // --- Spawning, pools, scrolling -------------------------------------------------------------
    BoxBase* SpawnBox(float startTime, int num, float length, float speed, float size, bool player, int noteId,
                      int batchIndex, bool shown, const std::string& tag, int midi);
    engine::GameObject* TakeBoxObject(int num, float size, int noteId, const std::string& tag, bool player);
    engine::GameObject* TakeSpecialBoxObject(int num, float size, int noteId, const std::string& tag,
                                             bool player);
    ObjectPool& GetPoolGameObject(const std::string& key);
    // The lane of a note id (modulo 4, clamped to 0..3) and its anchor's local position.
    std::pair<int, engine::Vector3> GetLanePosition(int noteId, int batchIndex, bool rising);
    virtual const std::vector<engine::Ref<engine::Transform>>& GetDefaultBoxPos(bool rising);
    virtual engine::GameObject* GetBoxsContainer(bool upper);
    virtual void ScrollBoxContainer();
    virtual void ReleaseBox(BoxBase* box, int touchIndex);
    engine::Routine ReturnToPoolAfter(ObjectPool* pool, engine::Ref<engine::GameObject> object, float seconds);
    virtual void ClearPools(bool destroy);
    // Hands back the hit effects whose time is up (the frame's late step).
    void ReturnPlayedEffects();
    // The pool of a hit-effect template: by its effect id, else by its name.
    ObjectPool& TouchEffectPool(const engine::GameObject& effectTemplate);
    // Makes at set-up the notes, rating pop-ups and hit effects a song keeps on screen at once.
    void FillPools();
    void SkipTime(float seconds) override;
    void DebugSkipTime(float seconds);
    static void DebugSkipTimeStatic(float seconds);

    // --- Touches and hit tests ------------------------------------------------------------------
    virtual void HandleTouch();
    // The notes at the finger's column on the tap line, best first. The list is reused from call to
    // call: read it before the next search.
    virtual const std::vector<BoxBase*>& getBoxTouched(engine::Vector3 point, bool longOnly, bool hold);
    virtual bool IsTouchOnBox(engine::Vector3 point, BoxBase* box, bool inLongPool, bool hold);
    virtual bool IsTouchNearBox(engine::Vector3 point, BoxBase* box, bool inLongPool, bool hold);
    virtual void PressBox(BoxBase* box, int touchIndex, engine::Vector3 point, engine::Vector2 finger);
    void HoldBox(BoxBase* box, int touchIndex, engine::Vector3 point);
    virtual void HandleEmptyTap(engine::Vector2 finger, const std::vector<engine::Ref<engine::GameObject>>& held);
    int GetLanePress(float x) const;
    virtual bool IsPressLine(float y);
    bool HasMissedBoxPastTapArea(engine::Vector3 point);
    virtual bool IsBoxPassTouchArea(BoxBase* box);
    virtual bool isTriggerPerfect(BoxBase* box);
    virtual bool isTriggerExitBottom1(BoxBase* box);
    virtual bool isTriggerEnterBottom1(BoxBase* box);
    virtual bool isTriggerEnterTop(BoxBase* box);
    virtual bool IsBoxOverLine(BoxBase* box, float distance);
    bool IsBoxTouchLine(BoxBase* box);

    // --- Tap lines, note skin, touch effects ----------------------------------------------------
    virtual engine::Routine LoadTapArea();
    virtual void BindPerfectArea();
    virtual engine::Transform* GetPerfectArea(bool upper);
    void ChangeTapArea(engine::GameObject* tapAreaTemplate);
    virtual void SetTapAreaSortingOrder() {}
    virtual void PlayTouchAnim(int lane, bool withUpperLine);
    virtual void PlayTouchAnimMiss(int lane, bool withUpperLine);
    virtual void StartLoopTouchAnim(int lane, bool withUpperLine);
    virtual void StopLoopTouchAnime(int lane, bool withUpperLine);
    virtual void addTouchEffect(BoxBase* box, engine::Vector3 position, int colorId,
                                engine::GameObject* effectTemplate);
    void CheckAndUpdateTapAreaButtonGroup();
    void ToggleTestGroupNoteStatus() { isTestGroupNote = !isTestGroupNote; }

    // --- Judgement and scoring -----------------------------------------------------------------
    // Seconds from a note's chart time to the moment it reaches the tap line: the music's start
    // offset, the note-timing offset and the player's delay setting.
    static float NoteArrivalOffset();
    // The timing text of a press `seconds` late (negative: early): milliseconds truncated toward
    // zero to two decimals, "ms" after ("12.34ms", "-5ms", "0ms").
    static std::string OffsetText(float seconds);
    float GetJudgeScale() const;
    virtual RatingKind JudgeBox(BoxBase* box);
    virtual RatingKind PlayBoxTouchedEffectText(BoxBase* box);
    void PlayBoxTouchedEffectTextByState(RatingKind rating);
    // A rating text from the pool, or a new copy of the stage's template; none without a template.
    virtual TextScoreBonusEffect* TakeRatingText();
    // A new copy of the stage's rating-text template (the scene's when the stage has none) under
    // `parent`, registered with the pool and not yet placed; none without a template.
    TextScoreBonusEffect* NewRatingText(engine::Transform* parent);
    int GetScoreTouchedBonus(RatingKind rating) const;
    void AddScore(int points);
    virtual void updateScore(int value);
    float GetAccuracy() const;
    float GetPerfectPercent() const;
    int GetTopPercent() const;
    void countBoxPass(bool isPlayer);
    // The bought lucky-star boost brings its item out once, when the music starts.
    virtual void ApplyLuckyStarBoost();
    virtual void TruePressButton(bool isOpponent);
    virtual void HandleTouchSuccessNote(BoxBase* box);
    virtual void HandleEndTouchSuccessNote(BoxBase*) {}
    virtual void OnTouchedBox(BoxBase* box);
    int GetScoreBonusBySpeed() const;
    int GetScoreBonusByGameSpeed() const;

    // --- Health and misses ----------------------------------------------------------------------
    virtual void MissNote(int lane, int damage);
    virtual void MissPressButton(int lane, bool withUpperLine);
    virtual void ApplyMiss(int lane, int damage);
    // The one guarded way health is lost (a negative damage heals).
    void DecreaseHP(float damage);
    bool IsUnDying() const;
    virtual void HandleMissNote(BoxBase*) {}

    // --- Song end, loss, revive and results --------------------------------------------------
    // The song is over: end sequence, then the result (through an interstitial in free play).
    virtual void EndSong();
    virtual void EndAnimationEnd();
    virtual void ShowWinResult();
    virtual void ShowResult(GameResultKind kind);
    // The hand-over to the result scene through DataTransaction.
    virtual void StoreResult(GameResultKind kind);
    // The one info line of a song's end: won or lost, score and accuracy.
    void LogSongEnd(GameResultKind kind) const;
    void FillMatchRecord();
    // The stage's own game-over animation, copied under the hand-over's object for the result
    // scene.
    void KeepStageGameOver(DataTransaction& handover);
    void ReportMatchWon();
    void ReportMatchLost();
    virtual void PushFinishedGameActivity();
    // Health reached 0: the lead-in, the lose sequence, then the revive offer or the loss.
    virtual void PreGameOver();
    void ShowPreGameOver();
    virtual void HandleLose();
    void AfterLoseAnimations();
    virtual void gameOver();
    virtual void Revival(bool free);
    void ResumeAfterRevival();
    // Leaving the scene: the next song, a replay, the previous song, home.
    virtual void NextLevel();
    void OnBtnNextClick();
    void OnBtnClearWeekClick();
    virtual void StartLoadNextLevel();
    void ReplayLevel();
    void NextLevelCorFinish();
    void PreviousLevel();
    void replay();
    virtual void GoToHome();
    virtual engine::Routine GoToHomeCor();
    // Waits a moment, then leaves for the scene behind the gated interstitial.
    engine::Routine LeaveAfterAdvert(std::string scene);
    // Skipping the stage's start, end and lose sequences.
    void SkipAnimation();
    void SkipAnimationOld();
    // What the advert service and the lead-in call back.
    void OnWinAdDone(bool shown);
    void OnReplayAdClosed(bool shown);
    void OnReplayAdDone();
    void OnPreGameOverDone();
    void OnLoadFailHome();
    // The seconds of music the last revive went back: the full rewind, or less near the song's
    // start, which it never goes past; the notes go back by the same.
    float reviveRewound = 0.0f;
    // A revive is under way (from the revive to the resumed countdown).
    bool isReviving = false;
    // The result has been stored and the result scene asked for; nothing ends the match again.
    bool isResultShown = false;

    // --- Stage direction: camera focus, slow motion, animation steps -----------------------------
    // The camera stays put: the stage root (`background`) moves under it so that the framed point
    // comes to x = 0.
    virtual void FocusCharacter(Character* character);
    // The x the camera frames a singer at: its focus point's when it has one, else the side of it
    // that faces the other singer.
    float FocusX(Character& character) const;
    virtual void CheckFocusCharacterChange(BoxBase* box);
    virtual void OnBoxTriggerPrefectLine(BoxBase* box);
    void LockFocusCharacter();
    void UnlockFocusCharacter();
    void FocusObject(engine::GameObject* object);
    void StartFollowObject();
    void UpdateFollowObject();
    void SetTimeCameraFocusObject(float seconds) { followDuration = seconds; }
    void StartSlowMotion();
    void FinishSlowMotion();
    void SetSlowMotionInTime(int seconds);
    void RestoreTimeScale();
    // Plays one step of a start, end or lose sequence, once per step for the life of the scene.
    engine::Routine RunAnimation(engine::Ref<engine::GameObject> step);
    // After a skip: plays the steps of `currentAnimationList` not yet played, hides the played.
    engine::Routine ResumeAnimationSequence();
    // The dialogue text of a dialogue step: the chosen stage's when the stage lets the player
    // change it, else the song's ("maps/<id>Dialogue").
    std::string DialogueResource() const;
    void DebugSwapCharacter();
    // Beat listeners of a stage: its characters idle on the song clock's beats, its object and
    // its tick list join the clock's tick list.
    void AddTick(MapData* stage) override;
    void RemoveTick(MapData* stage) override;
    // The character idles on every beat of the song clock (once, however often it is asked).
    void SubscribeBeat(Character* character) override;
    void UnsubscribeBeat(Character* character);

    // --- Stage direction: chart events, zoom and shake ------------------------------------------
    void HandleEvent(const NoteEventItem& rule) override;
    void SetCameraZoom(float zoom, float seconds);
    void SetMapZoom(float zoom, float seconds);
    // Each spec is "duration,strength"; the stage (first) and the camera (second) shake apart.
    void ScreenShake(const std::string& stageSpec, const std::string& cameraSpec, bool position, bool rotation,
                     bool scale);
    void ScreenShakePosition(const std::string& stageSpec, const std::string& cameraSpec);
    void ScreenShakeRotation(const std::string& stageSpec, const std::string& cameraSpec);
    void ScreenShakeScale(const std::string& stageSpec, const std::string& cameraSpec);
    virtual void IgnoreEventTouchNote();

    // --- What the chart layer reaches -----------------------------------------------------------
    MapData* GetMapData() const override;
    MusicController* GetMusicController() const override;
    float GetBoxSpeed() const override { return boxSpeed; }
    engine::GameObject* GetStageRoot() const override { return background.get(); }
    HealthBar* GetHealthBar() const override;
    float GetMaxHealth() const override { return maxHealth; }

  protected:
    engine::Routine PlayStartAnimations();
    engine::Routine StartGameCor(bool resume);
    engine::Routine CountdownCor(float delay, bool resume);
    engine::Routine IntroZoomCor();
    engine::Routine PlayEndAnimations();
    engine::Routine PlayLoseAnimations();
    // The end and lose sequences' shared shape; `after` runs when the last step has played.
    engine::Routine PlaySequence(std::vector<engine::Ref<engine::GameObject>> steps, void (GameController::*after)());
    void StartSequence(const std::vector<engine::Ref<engine::GameObject>>& steps, engine::Routine routine);
    engine::Routine ReplayCor();
    // Operations the scene's buttons and the stage's content reach by name.
    const engine::OperationTable* EndOperations() const;
    // The three skin routines' shared shape.
    engine::Routine LoadSkin(CharacterSlot slot, engine::Ref<MapData> replaced);
    // The stage's character of the slot, and the replaced stage's (the one that moves over).
    void SettleSlot(CharacterSlot slot, MapData& stage, Character* incoming);
    void ShowLoadFailure(const std::string& why);
    // The level-loading routine's steps. PlaceStage places the song's stage (or the player's chosen
    // one, keeping the song's in `replaced` until the characters have moved over) and answers false,
    // with the failure shown, when there is none; the two template finders show their own failure.
    bool PlaceStage(const Song& song, engine::Ref<MapData>& replaced);
    engine::GameObject* BuiltInStageTemplate(const Song& song, const std::string& suffix);
    engine::GameObject* PackStageTemplate(const Song& song, const std::string& suffix);
    // The song's stage when the player's chosen one took its place, else none.
    engine::Ref<MapData> SwapInChosenStage(const std::string& suffix);
    void StartSongClock(const std::shared_ptr<Song>& song);
    void ApplyCharacterSwap(const Song& song, MapData& stage);
    void AttachStageBars(MapData& stage);
    void BindChartEventReader(MapData& stage);
    // Fits the camera to the screen and answers the size it had.
    float FitCamera(MapData& stage);
    void StartStageAnimations(MapData& stage);
    void FinishLevelSetup(MapData& stage);
    void ApplyStageDefaults();
    void CollectTouchEffects();
    // The rows' and sections' values the match cannot play safely are fixed up with a warning, once
    // per chart; `describe()` gives the problem's text and runs only for the one logged.
    template <class Describe>
    void WarnChart(Describe&& describe);
    // Where a finger searches for notes: the base keeps only its x (the search uses the tap line's
    // height); a mode whose halves serve different streams passes the world point on unchanged.
    virtual engine::Vector3 TouchProbe(engine::Vector2 finger, float containerY) const;
    // The lanes a finger presses count towards the match record.
    virtual bool CountsPressedLanes() const { return true; }
    // Per-frame pieces of the touch path.
    void HandleTouchScreen();
    // The frame's touches with the fingers of the keys held on the lanes.
    const std::vector<engine::Touch>& FrameTouches();
    void HandlePointer();
    void PressWithPartner(BoxBase* box, int touchIndex, engine::Vector3 point, engine::Vector2 finger,
                          std::vector<engine::Ref<engine::GameObject>>* into);
    engine::Vector2 ScreenToWorld(engine::Vector2 screen) const;
    // Walks every note in play in the search order: the plain short notes, every special pool in
    // key order, then the plain long notes; `fn(box, inLongPool)` answers false to stop.
    template <class Fn>
    void ForEachNoteInPlay(bool withShort, Fn&& fn);
    float LineY(bool upper);
    // A speed the notes can run at: not above 0 falls back to the base speed, with a warning.
    float UsableSpeed(float speed, const char* what);
    // The speed the song starts with: the base speed plus the chart's offset, times the song's
    // multiple for the difficulty and the play modifiers (not yet checked by UsableSpeed).
    float SongSpeed() const;
    // The chart events' effects.
    void PlayAnimationEvent(const std::string& animation, const std::string& who);
    void ChangeCharacterEvent(const std::string& which, const std::string& name);
    void LyricEvent(const std::string& textObject, const std::string& text);
    void ChangeScrollSpeedEvent(const std::string& multiplier, const std::string& seconds);
    // The stage's player and opponent sides, as the character swap has them.
    Character* PlayerSide() const;
    Character* OpponentSide() const;

  private:
    std::shared_ptr<MatchRecorder> matchRecorder_;
    // The beat listeners this controller added; a copy of the controller has added none.
    struct BeatListeners {
        BeatListeners() = default;
        BeatListeners(const BeatListeners&) {}
        BeatListeners& operator=(const BeatListeners&) { return *this; }
        std::vector<std::pair<engine::Ref<Character>, int>> list;
    };
    BeatListeners beatListeners_;
    // Lists reused every frame, so steady play allocates nothing.
    std::vector<BoxBase*> touched_;
    std::vector<BoxBase*> batch_;
    std::vector<engine::Ref<engine::GameObject>> frameList_;
    KeyLanes keyLanes_;
    bool resumeOnReturn_ = false;  // the background paused the match, so coming back resumes it
    bool chartWarned_ = false;  // this chart's one warning has been logged
    // A section's tag without its quotes, and a pool key, built in place.
    std::string tag_;
    std::string poolKey_;
    float lastRowStart_ = -1.0e9f;  // chart start of the latest row so far

    // Note generation in steps: leave out a late row, then for each section fix its values, apply
    // the stage's mapping, ask the chart events for a veto, sort it by side and kind, drop a
    // crowded player note, and spawn it. Rows pair their chord notes at the end.
    struct RowState;
    struct NoteRequest;
    bool LeaveOutLateRow(float rowStart, size_t sections);
    void GenerateSection(ChartSection& section, RowState& row);
    NoteRequest FixSection(const ChartSection& section);
    bool ApplyNoteMapping(NoteRequest& note, NoteMappingData* mapping);
    bool VetoedByChartEvents(const NoteRequest& note);
    void SortNote(NoteRequest& note, const RowState& row) const;
    bool DropsPlayerNote(const NoteRequest& note) const;
    bool OpponentNoteShown(const NoteRequest& note) const;
    // Cuts the lane's long note where a long one begins, and moves the last player note's end.
    void MakeRoomForPlayerNote(const NoteRequest& note);
    void SpawnSection(const ChartSection& section, const NoteRequest& note, RowState& row);
    // The two extra notes of the test switch `isTestGroupNote`; they do not count against the chart.
    void SpawnTestChord(const ChartSection& section, const NoteRequest& note, bool shown, RowState& row);
    void RememberPlayerNote(const NoteRequest& note, BoxBase* box);
    void PairChordNotes();
    // The pointer path's finger was down in the last frame.
    bool pointerDown_ = false;
    engine::Coroutine countdown_;  // the countdown that waits, if any
    // A note has set the camera's focus: the first note of the song has been seen.
    bool notesHaveFocused_ = false;
    bool musicErrorHooked_ = false;  // the song clock's load error is listened to

    // Judgement: the counting and pop-up shared by a judged and a given rating, and the timing
    // text of a press.
    void PlayRating(RatingKind rating, const std::string& offsetText);
    std::string OffsetOf(const BoxBase& box) const;
    bool ratingTemplateWarned_ = false;

    void PauseGameOperation() { PauseGame(); }
    void ResumeGameOperation() { ResumeGame(); }
    void StartGameOperation(int mode) { startGame(mode); }
    void ChangeTapAreaOperation(engine::Ref<engine::Object> tapAreaTemplate);
};

// The match of the current scene (`GameStatic.ins.gameController`), or none.
GameController* SceneMatch();

}  // namespace game
