// Level setup: the match record, the stage and its characters, the song clock, the note skin and
// tap lines, the health bar, the chart events, camera and layout, the note speed and the
// difficulty's values.

#include <algorithm>
#include <cmath>

#include "chart/AllModLoader.h"
#include "chart/Character.h"
#include "chart/DataEventHandler.h"
#include "chart/EventHandler.h"
#include "chart/HealthBar.h"
#include "chart/MapData.h"
#include "chart/MusicController.h"
#include "core/AnalyticsEventLoggers.h"
#include "core/GameConfig.h"
#include "core/GameStatic.h"
#include "core/LevelController.h"
#include "core/NumberText.h"
#include "core/PlayerStatsStore.h"
#include "core/SelectedCharacterResource.h"
#include "core/StoreProvider.h"
#include "core/TestMap.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "match/GameController.h"
#include "menus/CommonPopup.h"
#include "menus/SceneLoading.h"
#include "presentation/GameUI.h"
#include "services/AssetDeliveryDownload.h"

namespace game {

namespace {

// The camera shows this many world units from the centre to each side at the widest aspect.
constexpr float kCameraHalfWidth = 3.2f;

// Reads the live LevelController on each call and uses normal when there is none. The match
// record, the stage lookup and the difficulty values each ask again, so they agree only while
// gameDifficultMode stays unchanged during loading.
Difficulty CurrentDifficulty() {
    LevelController* level = LevelController::ins.get();
    return level ? level->gameDifficultMode : Difficulty::normal;
}

// "" for normal, "-easy" or "-hard" otherwise.
std::string DifficultySuffix(Difficulty difficulty) {
    return difficulty == Difficulty::normal ? std::string() : std::string("-") + ToString(difficulty);
}

// Falls back to index 0 without a LevelController, so the analytics names can still be built.
int CurrentSongIndex() {
    LevelController* level = LevelController::ins.get();
    return level ? level->currentSongId : 0;
}

// The size test must come first: for "ab" and "abc" the subtraction 2 - 3 would wrap round, as
// sizes are unsigned. An empty ending matches any text.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The stage template of a resource name, with the difficulty's suffix first.
engine::GameObject* LoadStageTemplate(const std::string& id, const std::string& suffix) {
    // For id "abc" and suffix "-hard" this tries maps/abc-hard and then maps/abc, so a song
    // without a stage for that difficulty still gets its plain one. The result is null only when
    // the plain one is missing too.
    if (!suffix.empty())
        if (engine::GameObject* t = engine::Resources::LoadPrefab("maps/" + id + suffix)) return t;
    return engine::Resources::LoadPrefab("maps/" + id);
}

// Hands out the stage's own reference, not a copy, because SettleSlot assigns through it. The
// default branch serves the girlfriend slot.
engine::Ref<Character>& SlotOf(MapData& stage, GameController::CharacterSlot slot) {
    switch (slot) {
        case GameController::CharacterSlot::Player: return stage.myPlayer;
        case GameController::CharacterSlot::Opponent: return stage.opPlayer;
        default: return stage.girlFriendPlayer;
    }
}

void SetActive(Character* c, bool active) {
    if (c) c->gameObject()->SetActive(active);
}

}  // namespace

// --- Entry --------------------------------------------------------------------------------------

void GameController::initGame(std::shared_ptr<Song> song, const std::string&, int) {
    // A null song leaves the controller as it was: no recorder is set and no loading starts.
    if (!song) return;
    SetMatchRecorder(CreateMatchRecorder(song->id, song->week, song->weekId, static_cast<int>(CurrentDifficulty())));
    songID = song->id;
    isDataSwap = song->isDataSwap;
    // Must come before the routine, since LoadTapArea and ScaleLayout place the tap lines from
    // tapLineY and upperTapLineY.
    InitLayoutDefaults();
    StartCoroutine(LoadMapData(song));
}

std::shared_ptr<MatchRecorder> GameController::CreateMatchRecorder(const std::string& songId, int week,
                                                                   const std::string& weekId, int difficulty) {
    auto record = std::make_shared<MatchRecorder>();
    record->SongId = songId;
    record->Week = week;
    record->WeekId = weekId;
    record->DifficultMode = static_cast<Difficulty>(difficulty);
    return record;
}

void GameController::InitLayoutDefaults() {
    tapLineY = GameConfig::tapLineY;
    upperTapLineY = GameConfig::upperTapLineY;
    baseSpeed = GameConfig::baseBoxSpeed;
}

// --- The level-loading routine ------------------------------------------------------------------

void GameController::ShowLoadFailure(const std::string& why) {
    // Both branches lead to GoToHome, after the button press with a popup and at once without one.
    // The call itself doesn't wait or stop anything, so a loading step that fails has to return by
    // itself afterwards.
    engine::Debug::LogError(why);
    if (CommonPopup* popup = CommonPopup::ins.get()) {
        // The popup can outlive this controller, so the callback holds a Ref and does nothing once
        // the controller is gone.
        engine::Ref<GameController> self(this);
        popup->Show(kAssetFailTitle, kAssetFailMessage, kAssetFailButton,
                    [self] {
                        if (GameController* c = self.get()) c->GoToHome();
                    },
                    false);
    } else {
        GoToHome();
    }
}

// Runs the whole setup in a fixed order: stage, clock, characters, tap lines, bars and events,
// camera and layout, then the match values. The routine gives up frames on the way, and the stage
// may disappear during them, so mapData is read again after the waits instead of keeping one
// pointer throughout.
engine::Routine GameController::LoadMapData(std::shared_ptr<Song> song) {
    chartWarned_ = false;
    selectedMapId = engine::PlayerPrefs::GetString(kMapInUseKey, kDefaultMapId);
    engine::Ref<MapData> replaced;
    // Without a background nothing is placed, and mapData must already point at a stage or the
    // next check ends the loading. PlaceStage reports its own failures, so this only stops. It
    // fills `replaced` when the player's chosen stage took over from the song's.
    if (background && !PlaceStage(*song, replaced)) co_return;
    if (!mapData) {
        ShowLoadFailure("The game scene has no stage for " + song->id);
        co_return;
    }
    // The wait ends either when the loader has finished or when it was destroyed, hence the second
    // look at the reference before SetCurrentMap.
    if (engine::Ref<AllModLoader> switcher = mapData->allModLoader) {
        while (switcher && !switcher->isLoadMapDone) co_await engine::NextFrame();
        if (AllModLoader* live = switcher.get()) live->SetCurrentMap();
        if (!mapData) co_return;
    }
    OnMapPlaced();
    StartSongClock(song);

    co_await LoadPlayerSkin(replaced);
    co_await LoadGirlfriendSkin(replaced);
    co_await LoadOpponentSkin(replaced);
    // The three skin steps can still take characters out of the replaced stage, so it has to live
    // until the last of them has finished.
    if (MapData* old = replaced.get()) engine::Destroy(old->gameObject());
    if (!mapData) co_return;
    // Comes after the skin steps so that the swap works on the characters that ended up in the
    // slots, not on those the stage was placed with.
    ApplyCharacterSwap(*song, *mapData);

    co_await LoadTapArea();
    MapData* stage = mapData.get();
    if (!stage) co_return;
    AttachStageBars(*stage);
    BindChartEventReader(*stage);
    BindPerfectArea();
    // The previous camera size is kept because ScaleLayout needs the ratio of new to old, and
    // FitCamera overwrites both the camera's size and cameraBaseSize.
    const float oldSize = FitCamera(*stage);
    ResetMatch();
    ScaleLayout(oldSize, cameraBaseSize);
    ComputeDistanceMoving();
    // ResetMatch has already called this, but before the layout was scaled and the moving distance
    // computed, so the speed is set again here.
    resetSpeed();
    if (SceneLoading* loading = SceneLoading::instance.get()) loading->EndLoading();
    StartStageAnimations(*stage);
    // Runs without waiting for the start animations, so OnLevelSetupDone can be called while they
    // are still playing. With an empty animation list, OnStartAnimationsDone has been called
    // before it.
    FinishLevelSetup(*stage);
}

// --- Level-loading steps ------------------------------------------------------------------------

bool GameController::PlaceStage(const Song& song, engine::Ref<MapData>& replaced) {
    // The stage comes from one of three sources: a test map wins over everything, then the song's
    // isIncludeInBuild flag decides between built-in resources and the downloaded pack. The suffix
    // matters only for the last two.
    const std::string suffix = DifficultySuffix(CurrentDifficulty());
    TestMap* testMap = TestMap::instance.get();
    const bool fromTestMap = testMap && testMap->mapData;
    engine::GameObject* stageTemplate = fromTestMap          ? testMap->mapData->gameObject()
                                        : song.isIncludeInBuild ? BuiltInStageTemplate(song, suffix)
                                                                : PackStageTemplate(song, suffix);
    // The two template helpers have already told the player about a missing stage, so no second
    // message is shown.
    if (!stageTemplate) return false;
    // Placed with the local scale, position and rotation the template has.
    engine::GameObject* placed = engine::Instantiate(stageTemplate, background->transform(), false);
    mapData = placed ? placed->GetComponent<MapData>() : nullptr;
    if (!mapData) {
        // An object without MapData would otherwise stay under the background with nothing
        // pointing at it.
        if (placed) engine::Destroy(placed);
        ShowLoadFailure("Stage of " + song.id + " carries no stage data");
        return false;
    }
    // A chosen stage replaces the song's only outside a test map and where the song's own stage
    // allows changes. The saved key is deleted after the attempt, even if the chosen stage could
    // not be loaded, so a choice serves one song. Where changes aren't allowed the key stays for a
    // later song.
    const bool choosesStage = !selectedMapId.empty() && selectedMapId != kDefaultMapId;
    if (!fromTestMap && choosesStage && mapData->isAllowChangeCharacter) {
        replaced = SwapInChosenStage(suffix);
        engine::PlayerPrefs::DeleteKey(kMapInUseKey);
    }
    // Read only now, because SwapInChosenStage may have pointed mapData at another stage.
    MapData* stage = mapData.get();
    stage->gameObject()->SetActive(true);
    // The characters stay hidden until LoadSkin has settled each slot and shows it, so a character
    // about to be replaced isn't seen first.
    SetActive(stage->myPlayer.get(), false);
    SetActive(stage->opPlayer.get(), false);
    SetActive(stage->girlFriendPlayer.get(), false);
    if (!stage->textScoreBonusEffect) stage->textScoreBonusEffect = defaultTextScoreBonusEffect;
    return true;
}

engine::GameObject* GameController::BuiltInStageTemplate(const Song& song, const std::string& suffix) {
    LevelController* level = LevelController::ins.get();
    engine::GameObject* stageTemplate = nullptr;
    // The ending is compared, so a preload id with a path before it, such as maps/abc, also fits
    // song abc. The preload is used for normal only; easy and hard go through LoadStageTemplate,
    // which looks for their suffixed stage first.
    if (level && level->mapPreload && EndsWith(level->mapPreloadId, song.id) &&
        CurrentDifficulty() == Difficulty::normal)
        stageTemplate = level->mapPreload.get();
    else
        stageTemplate = LoadStageTemplate(song.id, suffix);
    if (!stageTemplate) ShowLoadFailure("Stage maps/" + song.id + " is missing");
    return stageTemplate;
}

engine::GameObject* GameController::PackStageTemplate(const Song& song, const std::string& suffix) {
    AssetDeliveryDownload* packs = AssetDeliveryDownload::Instance();
    engine::GameObject* stageTemplate = nullptr;
    // The loaded pack must belong to this song's week; a pack of another week counts as no pack at
    // all. Within it the suffixed stage is tried before the plain one, as for built-in songs.
    if (packs && packs->HasLoadedMap() && packs->weekId == song.weekId) {
        stageTemplate = packs->LoadMap(song.id + suffix);
        if (!stageTemplate) stageTemplate = packs->LoadMap(song.id);
    }
    if (!stageTemplate) ShowLoadFailure("Map is not found from downloaded asset " + song.weekId);
    return stageTemplate;
}

engine::Ref<MapData> GameController::SwapInChosenStage(const std::string& suffix) {
    // Returns the song's own stage, switched off but not destroyed, once the chosen one has taken
    // its place. A null result means nothing changed: the chosen stage was not found or has no
    // MapData, and the song's stage stays in use.
    engine::GameObject* chosen = LoadStageTemplate(selectedMapId, suffix);
    if (!chosen) return nullptr;
    engine::GameObject* chosenPlaced = engine::Instantiate(chosen, background->transform(), false);
    MapData* chosenStage = chosenPlaced->GetComponent<MapData>();
    if (!chosenStage) {
        engine::Destroy(chosenPlaced);
        return nullptr;
    }
    MapData* stage = mapData.get();
    stage->gameObject()->SetActive(false);
    // The chosen stage takes over the song's tracks, or the match would run with the music set on
    // that stage instead of this song's. This has to be done while mapData still points at the
    // song's stage.
    chosenStage->musicInst = stage->musicInst;
    chosenStage->musicVoice = stage->musicVoice;
    mapData = chosenStage;
    return stage;
}

void GameController::StartSongClock(const std::shared_ptr<Song>& song) {
    MusicController* clock = musicController.get();
    // Without a clock the rest of the level still loads; only the music and the focus interval are
    // left out.
    if (!clock) return;
    // A song whose tracks cannot be had cannot be played: the player is told and goes home.
    if (!musicErrorHooked_) {
        // The flag keeps a second load on this controller from adding another listener, which
        // would report one failure twice. Hooking comes before LoadMusic so that an error raised
        // during that call is heard as well.
        musicErrorHooked_ = true;
        engine::Ref<GameController> self(this);
        clock->onLoadMusicError.AddListener([self] {
            if (GameController* c = self.get()) c->ShowLoadFailure("The song's audio cannot be loaded");
        });
    }
    clock->Init(song, this);
    clock->LoadMusic(song);
    // A bpm of zero or less is replaced before the division. The interval is beats times 60 over
    // bpm: 8 beats at 120 bpm would give 4 seconds.
    const int bpm = clock->bpm > 0 ? clock->bpm : BPMTick::kFallbackBpm;
    focusSwapInterval = static_cast<float>(GameConfig::beatsPerFocusChange) * 60.0f / static_cast<float>(bpm);
    engine::Debug::Log(" time change focus num " + NumberText::Float(focusSwapInterval) + " + bpm " +
                       std::to_string(clock->bpm) + " ");
}

void GameController::ApplyCharacterSwap(const Song& song, MapData& stage) {
    LevelController* level = LevelController::ins.get();
    // A swap needs both the player's wish and an unlocked second character. If either is absent
    // the wish is cleared, so it doesn't carry over to the next song.
    if (level && level->isSwapCharacter && song.IsChar2Unlocked()) stage.SwapCharacter();
    else if (level) level->isSwapCharacter = false;
}

void GameController::AttachStageBars(MapData& stage) {
    // The order counts: LoadCustomHealthBar may put another bar into healthBar, and the character
    // colours and the onDie listener must go to the bar that stays in use.
    AddTick(&stage);
    LoadCustomHealthBar(&stage);
    LoadCustomCharacterHealthBar(stage.myPlayer.get(), stage.opPlayer.get());
    if (HealthBar* bar = healthBar.get()) {
        engine::Ref<GameController> self(this);
        bar->onDie.AddListener([self] {
            if (GameController* c = self.get()) c->PreGameOver();
        });
    }
    LoadCustomTimeBar();
}

void GameController::BindChartEventReader(MapData& stage) {
    EventHandler* events = EventHandler::ins.get();
    if (!events) return;
    // The search goes from the stage's own object to its children, inactive ones included, and
    // then to the reader already registered. The one found becomes DataEventHandler::ins, so code
    // that asks for the global reader gets the one whose events are attached here.
    DataEventHandler* reader = stage.GetComponent<DataEventHandler>();
    if (!reader) reader = stage.GetComponentInChildren<DataEventHandler>(true);
    if (!reader) reader = DataEventHandler::ins.get();
    if (!reader) return;
    DataEventHandler::ins = reader;
    events->AppendNoteEventListener(reader->listNoteEvents);
}

float GameController::FitCamera(MapData& stage) {
    // Returns the size before the change. An orthographic size is half the visible height, so
    // dividing the half width by the aspect keeps the same width in view: aspect 0.5 gives 6.4 and
    // aspect 0.64 gives 5. A screen wider than maxCameraAspect is treated as having that aspect
    // and shows more at the sides.
    float oldSize = cameraBaseSize;
    if (engine::Camera* camera = mainCamera.get()) {
        oldSize = camera->orthographicSize;
        float aspect = std::min(camera->aspect(), GameConfig::maxCameraAspect);
        // Written as a negation so that a NaN aspect is caught along with zero and negative ones.
        if (!(aspect > 0.0f)) aspect = GameConfig::maxCameraAspect > 0.0f ? GameConfig::maxCameraAspect : 0.6f;
        camera->orthographicSize = kCameraHalfWidth / aspect;
        cameraBaseSize = camera->orthographicSize;
    }
    // This is the stage's own local scale, so scaling the background above it in ScaleLayout
    // doesn't change the value.
    mapBaseScale = mapZoom = stage.transform()->localScale().x;
    return oldSize;
}

void GameController::StartStageAnimations(MapData& stage) {
    if (stage.listStartAnimation.empty()) {
        OnStartAnimationsDone();
        return;
    }
    // The flag and the list must be set before the routine that plays them is started.
    isAnimationDone = false;
    currentAnimationList = stage.listStartAnimation;
    animationRoutine = StartCoroutine(PlayStartAnimations());
}

void GameController::FinishLevelSetup(MapData& stage) {
    if (LevelController* level = LevelController::ins.get()) {
        // The stage has been placed by now, so the preloaded template is let go. The id is cleared
        // with it to keep BuiltInStageTemplate from matching a later song against a stale one.
        level->mapPreload = nullptr;
        level->mapPreloadId.clear();
    }
    // Sets maxHealth and the damage values, so they are in place before the bar is reset and the
    // setup is declared done.
    ApplyDifficultyConfig();
    if (HealthBar* bar = healthBar.get()) bar->Reset(&stage);
    if (GameUI* ui = gameUI.get()) ui->UpdateScoreInfo();
    OnLevelSetupDone();
}

// --- Characters ---------------------------------------------------------------------------------

engine::Routine GameController::LoadPlayerSkin(engine::Ref<MapData> replaced) {
    return LoadSkin(CharacterSlot::Player, std::move(replaced));
}
engine::Routine GameController::LoadGirlfriendSkin(engine::Ref<MapData> replaced) {
    return LoadSkin(CharacterSlot::Girlfriend, std::move(replaced));
}
engine::Routine GameController::LoadOpponentSkin(engine::Ref<MapData> replaced) {
    return LoadSkin(CharacterSlot::Opponent, std::move(replaced));
}

// Makes `incoming` the slot's character and destroys the one it replaces. A null or identical
// character leaves the slot alone; without the identity test the character would be swapped with
// itself and then destroyed.
void GameController::SettleSlot(CharacterSlot slot, MapData& stage, Character* incoming) {
    engine::Ref<Character>& own = SlotOf(stage, slot);
    Character* current = own.get();
    if (!incoming || incoming == current) return;
    if (current) {
        // SwapCharacter is given both characters, so the old one may be destroyed only afterwards.
        stage.SwapCharacter(incoming, current, true);
        engine::Destroy(current->gameObject());
    }
    own = incoming;
}

// Fills one slot either with the character the player chose or, with no usable choice, with the
// one from the replaced stage or the stage's own. Each path that still finds a stage ends by
// showing the slot.
engine::Routine GameController::LoadSkin(CharacterSlot slot, engine::Ref<MapData> replaced) {
    MapData* stage = mapData.get();
    if (!stage) co_return;
    IPlayerProfileStore& profile = StoreProvider::instance.PlayerProfileStore();
    bool chosen = false;
    switch (slot) {
        case CharacterSlot::Player: chosen = profile.HasInUseCharacter(); break;
        case CharacterSlot::Girlfriend: chosen = profile.HasInUseGirlfriend() && stage->girlFriendPlayer; break;
        case CharacterSlot::Opponent: chosen = profile.HasInUseOpponent(); break;
    }
    // A stage that forbids changes overrules the player's choice for all three slots.
    chosen = chosen && stage->isAllowChangeCharacter;

    if (!chosen) {
        MapData* old = replaced.get();
        // When a chosen stage replaced the song's, the song's character moves into it. The
        // girlfriend moves only if both stages have one, so a stage designed without her stays
        // without her.
        if (old && (slot != CharacterSlot::Girlfriend || (old->girlFriendPlayer && stage->girlFriendPlayer))) {
            Character* moving = SlotOf(*old, slot).get();
            SettleSlot(slot, *stage, moving);
        }
        SetActive(SlotOf(*stage, slot).get(), true);
        co_return;
    }

    // The stage's own character is hidden while the chosen one loads, which can take several
    // frames.
    SetActive(SlotOf(*stage, slot).get(), false);
    // The key is dropped before the load starts, so the opponent choice is used up even if no
    // character is found. The other slots' choices are not touched here.
    if (slot == CharacterSlot::Opponent) engine::PlayerPrefs::DeleteKey(kOpponentInUseKey);
    std::shared_ptr<SelectedCharacterSource> source = slot == CharacterSlot::Player      ? SelectedCharacterResource::Boyfriend
                                                     : slot == CharacterSlot::Girlfriend ? SelectedCharacterResource::Girlfriend
                                                                                          : SelectedCharacterResource::Opponent;
    if (source) {
        AssetRoutine load = source->Load(this);
        // One load step runs per frame. Each character found is placed and settled, destroying the
        // one before it, so the last one found remains. The stage is looked up at each step
        // because it may have gone during the wait.
        while (load.Next()) {
            if (Character* found = FoundAsset<Character>(load.Current())) {
                if (MapData* live = mapData.get()) {
                    Character* placed = engine::Instantiate(found);
                    SettleSlot(slot, *live, placed);
                }
            }
            co_await engine::NextFrame();
        }
    }
    // If the load found nothing, the slot still holds the stage's own character, and that one is
    // shown again.
    if (MapData* live = mapData.get()) SetActive(SlotOf(*live, slot).get(), true);
}

// --- Bars ---------------------------------------------------------------------------------------

void GameController::LoadCustomHealthBar(MapData* stage) {
    HealthBar* old = healthBar.get();
    if (!stage || !stage->healthBarCustom || !old) return;
    engine::Transform* oldT = old->transform();
    // The copy takes the old bar's parent, scale, position and sibling index, so it appears in the
    // same place and in the same drawing order. Both bars are off while the copy is checked.
    engine::GameObject* made = engine::Instantiate(stage->healthBarCustom.get(), oldT->parent(), false);
    made->transform()->SetLocalScale(oldT->localScale());
    made->transform()->SetLocalPosition(oldT->localPosition());
    made->transform()->SetSiblingIndex(oldT->GetSiblingIndex());
    made->SetActive(false);
    old->gameObject()->SetActive(false);
    // Inactive objects must be included, as the copy has just been switched off.
    HealthBar* bar = made->GetComponentInChildren<HealthBar>(true);
    if (!bar) {
        engine::Debug::LogWarning("The stage's health bar carries no HealthBar; the scene's bar stays");
        engine::Destroy(made);
        old->gameObject()->SetActive(true);
        return;
    }
    healthBar = bar;
    if (GameUI* ui = gameUI.get()) {
        // The first HUD entry that carries a health bar is pointed at the new one, so the HUD
        // switches on the stage's bar and not the one it replaced.
        for (auto& entry : ui->listStartGame) {
            if (entry && entry->GetComponentInChildren<HealthBar>(true)) {
                entry = made;
                return;
            }
        }
        // A HUD that lists no health bar shows the stage's one with its other parts.
        ui->listStartGame.emplace_back(made);
    }
}

void GameController::LoadCustomCharacterHealthBar(Character* player, Character* opponent) {
    HealthBar* bar = healthBar.get();
    if (!bar) return;
    if (player && player->isCustomHealthBarColor && bar->myHealthImage)
        bar->myHealthImage->color = player->healthBarColor;
    if (opponent && opponent->isCustomHealthBarColor && bar->opHealthImage)
        bar->opHealthImage->color = opponent->healthBarColor;
}

// The time bar of the HUD is what a stage's own time bar replaces; this HUD has none yet.
void GameController::LoadCustomTimeBar() {}

// --- Layout, reset and difficulty ---------------------------------------------------------------

void GameController::ScaleLayout(float oldSize, float newSize) {
    // Growing the camera from 5 to 6 gives r = 1.2 and moves an object from y 4 to 4.8, keeping
    // its place on the screen. An old size of zero or less leaves everything unscaled.
    const float r = oldSize > 0.0f ? newSize / oldSize : 1.0f;
    for (engine::Transform* t : {bottom1Transform.get(), topTransform.get()})
        if (t) t->SetLocalPosition(t->localPosition() * r);
    // The tap lines are computed from their configured heights, whereas the top, bottom and
    // background are multiplied from their present values. For those, oldSize must be the size
    // they were last laid out for, or the scaling would add up over repeated calls.
    if (engine::Transform* line = tTapArea.get()) line->SetLocalPosition(engine::Vector3{0.0f, tapLineY, 0.0f} * r);
    if ((isNoteDownToUp || isTwoJondalMode) && tTapArea2)
        tTapArea2->SetLocalPosition(engine::Vector3{0.0f, upperTapLineY, 0.0f} * r);
    if (engine::GameObject* root = background.get())
        root->transform()->SetLocalScale(root->transform()->localScale() * r);
}

void GameController::ResetMatch() {
    resetSpeed();
    ClearPools(true);
    passedPlayerNoteCount = 0;
    score = 0;
    // Each call counts one more song as played, so this method isn't a plain way to clear the
    // score.
    PlayerStatsStore::IncrementSongsPlayed();
    if (GameStatic* statics = GameStatic::ins.get()) statics->numberRevival = 0;
    isRevival = false;
    safePositionY = 1000.0f;
    combo = 0;
    isFocusLocked = false;
    badCount = missCount = perfectCount = goodCount = coolCount = 0;
}

void GameController::ApplyDifficultyConfig() {
    MapData* stage = mapData.get();
    // Without a stage the previous values stay in force.
    if (!stage) return;
    const MapDataConfig& c = stage->mapDataConfig;
    float missDamage = 0.0f;
    switch (CurrentDifficulty()) {
        case Difficulty::easy:
            bfDamageReceivedRatio = c.bfDamageReceivedRatioEasy;
            minTimeBetweenTwoNote = c.minTimeBetweenTwoNoteEasy;
            minTimeBetweenTwoSpecialNote = c.minTimeBetweenTwoSpecialNoteEasy;
            maxHealth = c.maxHealthEasy;
            missDamage = c.damageReceivedWhenMissNoteEasy;
            break;
        case Difficulty::normal:
            bfDamageReceivedRatio = c.bfDamageReceivedRatioNormal;
            minTimeBetweenTwoNote = c.minTimeBetweenTwoNoteNormal;
            minTimeBetweenTwoSpecialNote = c.minTimeBetweenTwoSpecialNoteNormal;
            maxHealth = c.maxHealthNormal;
            missDamage = c.damageReceivedWhenMissNoteNormal;
            break;
        // Every difficulty other than easy and normal uses the hard values.
        default:
            bfDamageReceivedRatio = c.bfDamageReceivedRatioHard;
            minTimeBetweenTwoNote = c.minTimeBetweenTwoNoteHard;
            minTimeBetweenTwoSpecialNote = c.minTimeBetweenTwoSpecialNoteHard;
            maxHealth = c.maxHealthHard;
            missDamage = c.damageReceivedWhenMissNoteHard;
            break;
    }
    // A stage value of exactly -1 means it sets no damage of its own, and the game-wide value
    // applies. Zero is a real setting and stays zero.
    damageReceivedWhenMissNote = missDamage == -1.0f ? static_cast<float>(GameConfig::missDamage) : missDamage;
}

// --- Analytics ----------------------------------------------------------------------------------

std::string GameController::ProgressionName() const {
    // The start, complete and fail events share this name only while the current song index
    // doesn't change during the match.
    return AnalyticsEventLoggers::SongProgression(CurrentSongIndex());
}

void GameController::TrackLevelStart() {
    AnalyticsEventLoggers::instance.CustomGameEventLogger().OnLevelStart(ProgressionName());
}

void GameController::TrackLevelComplete() {
    AnalyticsEventLoggers::instance.CustomGameEventLogger().OnLevelComplete(ProgressionName(), score);
}

void GameController::TrackLevelFail() {
    AnalyticsEventLoggers::instance.CustomGameEventLogger().OnLevelFail(ProgressionName(), score);
}

}  // namespace game
