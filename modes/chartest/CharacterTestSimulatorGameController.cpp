/*
 * Runs the inherited match with a chosen character and a song that stops for the player.
 * StartMatch picks the character and its voices first; LoadMapData then readies the clock, the
 * character, the tap area and the scroll in that order. HandleTouch turns the pointer or the
 * fingers into presses, holds and releases on the notes getBoxTouched lists, and ends with
 * StopAtLine, which may pause the song until PressBox resumes it. A finger is tied to its note by
 * the note's touchIndex, while the mouse relies on the order of heldBoxes.
 */
#include "modes/chartest/CharacterTestSimulatorGameController.h"

#include <algorithm>

#include "chart/Character.h"
#include "chart/MapData.h"
#include "chart/MusicController.h"
#include "core/GameConfig.h"
#include "core/GameStatic.h"
#include "core/LevelController.h"
#include "core/PlayerStatsStore.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "menus/SceneLoading.h"
#include "presentation/GameUI.h"
#include "presentation/audio/PianoSoundController.h"

namespace game {

namespace {

// Null both for an empty reference and for an object without a note component, so callers need a
// single check.
BoxBase* BoxOf(const engine::Ref<engine::GameObject>& ref) {
    engine::GameObject* go = ref.get();
    return go ? go->GetComponent<BoxBase>() : nullptr;
}

// A touchIndex of -1 marks a note that no finger has claimed. A note claimed by finger 1 passes
// for finger 1 and fails for finger 0.
bool ClaimedBy(const BoxBase& box, int touchIndex) { return box.touchIndex == -1 || box.touchIndex == touchIndex; }

}  // namespace

// --- Start and level loading --------------------------------------------------------------------

void CharacterTestSimulatorGameController::StartMatch() {
    // Must come first: ApplyCharacterVoices reads currentCharacter just below, and PlaceCharacter
    // and ScoreKey build their path and key from it later.
    currentCharacter = LoadCurrentCharacterData();
    const LevelController* level = LevelController::ins.get();
    if (std::shared_ptr<Song> song = level ? level->GetCurrentSong() : nullptr) ApplyCharacterVoices(*song);
    GameController::StartMatch();
}

CharacterData CharacterTestSimulatorGameController::LoadCurrentCharacterData() const {
    std::shared_ptr<CharacterConfig> config = engine::Resources::Load<CharacterConfig>(CharacterConfig::kResource);
    // The empty list is turned away here because front() further down needs at least one entry.
    if (!config || config->characterData.empty()) {
        engine::Debug::LogError("The character test has no characters (\"CharacterConfig\" is missing or empty)");
        return {};
    }
    const LevelController* level = LevelController::ins.get();
    const int index = level ? level->currentCharacterIndex : 0;
    const int count = static_cast<int>(config->characterData.size());
    if (index < 0 || index >= count) {
        engine::Debug::LogError("Character index " + std::to_string(index) + " is not in the character list (" +
                                std::to_string(count) + " characters); character 0 is tested");
        return config->characterData.front();
    }
    return config->characterData[static_cast<size_t>(index)];
}

void CharacterTestSimulatorGameController::ApplyCharacterVoices(const Song& song) {
    PianoSoundController* piano = PianoSoundController::Instance();
    const std::vector<std::shared_ptr<engine::AudioClip>>& voices = currentCharacter.voices;
    if (voices.size() > static_cast<size_t>(kVoiceLanes))
        engine::Debug::LogWarning("Character " + currentCharacter.characterID + " has " +
                                  std::to_string(voices.size()) + " voices; only the first " +
                                  std::to_string(kVoiceLanes) + " lanes take one");
    // The list is grown but not shrunk, so instruments beyond the voice lanes survive and the loop
    // below can write its lanes by index.
    if (piano->customInstruments.size() < static_cast<size_t>(kVoiceLanes))
        piano->customInstruments.resize(static_cast<size_t>(kVoiceLanes));
    // Lanes past the character's last voice keep the instruments the player has.
    const size_t lanes = std::min(voices.size(), static_cast<size_t>(kVoiceLanes));
    // An empty voice slot takes Instrument1, so the lane does not keep a clip set for an earlier
    // character. With two voices, lanes 0 and 1 are written and lanes 2 and 3 are left as they
    // were.
    for (size_t lane = 0; lane < lanes; ++lane)
        piano->customInstruments[lane] = voices[lane] ? voices[lane] : piano->Instrument1;
    // The offsets depend on the song as well as on the character, hence the song parameter.
    piano->SetInstOffsets(currentCharacter.GetInstOffsets(song.id));
}

engine::Routine CharacterTestSimulatorGameController::LoadMapData(std::shared_ptr<Song> song) {
    MapData* stage = mapData.get();
    if (!stage) {
        ShowLoadFailure("The character test scene has no stage for " + song->id);
        co_return;
    }
    stage->gameObject()->SetActive(true);
    // A template the stage brings itself wins; the scene's default just fills the gap.
    if (!stage->textScoreBonusEffect) stage->textScoreBonusEffect = defaultTextScoreBonusEffect;
    StartSongClock(song);
    ResetMatch();
    // The character has to stand on the stage before AddTick runs, since AddTick subscribes
    // whoever is in stage->myPlayer to the beat.
    PlaceCharacter(*stage);
    if (LevelController* level = LevelController::ins.get()) level->isSwapCharacter = false;

    co_await LoadTapArea();
    // The wait above can span frames in which the stage goes away, so the pointer is fetched again
    // and the setup stops quietly if it is gone.
    stage = mapData.get();
    if (!stage) co_return;
    AddTick(stage);
    BindPerfectArea();
    // FitCamera hands back the size that ScaleLayout scales from, so the camera is fitted before
    // the layout follows it to cameraBaseSize.
    const float oldSize = FitCamera(*stage);
    ScaleLayout(oldSize, cameraBaseSize);
    ComputeDistanceMoving();
    resetSpeed();
    if (SceneLoading* loading = SceneLoading::instance.get()) loading->EndLoading();
    StartStageAnimations(*stage);
    FinishLevelSetup(*stage);
}

// Replaces the stage's player with a copy of the character's template. A template that is missing
// or lacks a Character component leaves the stage's own player in place, switched on.
void CharacterTestSimulatorGameController::PlaceCharacter(MapData& stage) {
    const std::string path = kCharacterFolder + currentCharacter.characterID;
    engine::GameObject* source = engine::Resources::LoadPrefab(path);
    if (!source || !source->GetComponent<Character>()) {
        engine::Debug::LogError("No character template " + path + "; the stage's own player sings");
        if (Character* own = stage.myPlayer.get()) own->gameObject()->SetActive(true);
        return;
    }
    engine::GameObject* made = engine::Instantiate(source);
    auto* incoming = made->GetComponent<Character>();
    // The swap works on both characters, so the old one is destroyed only after it.
    if (Character* old = stage.myPlayer.get()) {
        stage.SwapCharacter(incoming, old, true);
        engine::Destroy(old->gameObject());
    }
    // From here on the rest of the match reaches the new character through this slot.
    stage.myPlayer = incoming;
    made->SetActive(true);
}

void CharacterTestSimulatorGameController::AddTick(MapData* stage) {
    MusicController* clock = musicController.get();
    if (!stage || !clock) return;
    SubscribeBeat(stage->myPlayer.get());
    // The stage's own object goes first, followed by the entries of its listTick that are still
    // set.
    std::vector<engine::GameObject*> objects{stage->gameObject()};
    for (const auto& o : stage->listTick)
        if (o) objects.push_back(o.get());
    for (engine::GameObject* o : objects) {
        // The object is listed on the clock in either case; a clock that has already started is
        // also given it through Add at once.
        clock->listTick.emplace_back(o);
        if (clock->started()) clock->Add(o);
    }
}

// --- Touches ------------------------------------------------------------------------------------

const std::vector<BoxBase*>& CharacterTestSimulatorGameController::getBoxTouched(bool hold, bool end, int touchIndex) {
    // The result lives in waiting_, so a returned list holds good until the next call and must not
    // be kept across one.
    waiting_.clear();
    auto take = [&](ObjectPool& pool, bool inLongPool) {
        for (const auto& ref : pool.usedObjects) {
            BoxBase* box = BoxOf(ref);
            if (!box || box->isOpponent || !ClaimedBy(*box, touchIndex)) continue;
            // For short notes isTouched must equal end: a press query (end false) takes the
            // untouched ones, a release query (end true) the touched ones.
            const bool wanted = inLongPool ? !box->IsTouchEnd() && (!end || box->isTouched) : box->isTouched == end;
            if (wanted) waiting_.push_back(box);
        }
    };
    // A hold query skips the short pools, as a finger that stays down matters to long notes alone.
    if (!hold) {
        take(boxSquarePool, false);
        for (auto& [key, pool] : specialBoxPoolHash) take(pool, false);
    }
    take(boxSquareLongPool, true);
    // The lowest note comes first, which is the one FingerDown presses. The sort is stable, so
    // notes at the same height stay in the order they were gathered: square, tagged, long.
    std::stable_sort(waiting_.begin(), waiting_.end(), [](const BoxBase* a, const BoxBase* b) {
        return a->transform()->localPosition().y < b->transform()->localPosition().y;
    });
    return waiting_;
}

// With a note of midi 60 on lane 1 and a step s, a tap on lane 3 gives 60 + 2s and a tap on lane 0
// gives 60 - s.
int CharacterTestSimulatorGameController::GetLaneMidi(int lane, const BoxBase& note) {
    if (lane == note.lane) return note.midi;
    return note.midi + (lane - note.lane) * GameConfig::charTestMidiStep;
}

// Presses one note per finger, the lowest waiting one. The order matters: pitch, press, claim,
// then the clock.
void CharacterTestSimulatorGameController::FingerDown(int touchIndex, engine::Vector2 world, bool claim) {
    const std::vector<BoxBase*>& found = getBoxTouched(false, false, touchIndex);
    if (found.empty()) return;
    BoxBase* note = found.front();
    const int lane = GetLanePress(world.x);
    // The pitch is written before the press because OnTouchedBox plays box->midi. A tap outside
    // the lanes (negative lane) counts as the note's own lane and leaves the pitch alone.
    note->midi = GetLaneMidi(lane >= 0 ? lane : note->lane, *note);
    PressBox(note, touchIndex, {world.x, world.y, 0.0f}, world);
    heldBoxes.emplace_back(note->gameObject());
    // The mouse path passes claim as false: its notes stay unclaimed and are released through
    // heldBoxes.
    if (claim) note->touchIndex = touchIndex;
    // Comes after the press, so the press sees the note where it stood when it was tapped and not
    // where the jump puts it.
    PullClockTo(*note);
}

// The clock is only moved forward. With the clock at 4.0 and the note at 4.3 it jumps to 4.3; with
// the clock at 4.5 nothing changes.
void CharacterTestSimulatorGameController::PullClockTo(const BoxBase& note) {
    MusicController* clock = musicController.get();
    if (!clock || clock->GetCurrentTimePlay() >= note.noteStartTime) return;
    clock->SetTimePlayMusic(note.noteStartTime);
    // The scroll time and the container must follow the clock in the same step, or the notes would
    // be drawn for the old time. At speed 5 and scroll time 6 the container stands at y -30.
    scrollTime = clock->GetCurrentTimePlay() + timeMoving - NoteArrivalOffset();
    if (engine::GameObject* container = boxsContainer.get())
        container->transform()->SetLocalPosition({0.0f, -boxSpeed * scrollTime, 0.0f});
}

void CharacterTestSimulatorGameController::HandleTouch() {
    if (readPointer) {
        const engine::Vector3 mouse = engine::Input::mousePosition();
        const engine::Vector2 world = ScreenToWorld({mouse.x, mouse.y});
        if (engine::Input::GetMouseButtonDown(0)) {
            FingerDown(0, world, false);
        } else if (engine::Input::GetMouseButton(0)) {
            for (BoxBase* box : getBoxTouched(true, false, 0)) HoldBox(box, 0, {world.x, world.y, 0.0f});
        } else if (engine::Input::GetMouseButtonUp(0) && !heldBoxes.empty()) {
            // A button release ends the oldest held note, one per release.
            BoxBase* first = BoxOf(heldBoxes.front());
            // Removed before the release and even when its object is gone, so a dead entry cannot
            // block the ones behind it.
            heldBoxes.erase(heldBoxes.begin());
            if (first) ReleaseBox(first, 0);
        }
    } else {
        const std::vector<engine::Touch>& touches = FrameTouches();
        // Finger releases find their notes through getBoxTouched and do not shorten this list, so
        // it is emptied once no finger is down.
        if (touches.empty()) heldBoxes.clear();
        for (size_t i = 0; i < touches.size(); ++i) {
            const int index = static_cast<int>(i);
            const engine::Vector2 world = ScreenToWorld(touches[i].position);
            switch (touches[i].phase) {
                case engine::TouchPhase::Began: FingerDown(index, world, true); break;
                case engine::TouchPhase::Moved:
                case engine::TouchPhase::Stationary:
                    for (BoxBase* box : getBoxTouched(true, false, index))
                        HoldBox(box, index, {world.x, world.y, 0.0f});
                    break;
                case engine::TouchPhase::Ended:
                case engine::TouchPhase::Canceled:
                    for (BoxBase* box : getBoxTouched(false, true, index)) ReleaseBox(box, index);
                    break;
            }
        }
    }
    // Runs after the input, so a press made in this same call counts before a waiting note can
    // stop the song.
    StopAtLine();
}

void CharacterTestSimulatorGameController::StopAtLine() {
    // In these states the song is already standing or not yet running, so there is nothing to
    // stop.
    if (gameState == GameState::PREPARING || gameState == GameState::PAUSE || gameState == GameState::PAUSE_TUTORIAL)
        return;
    // Tagged notes are left out: the player may let them pass.
    for (ObjectPool* pool : {&boxSquarePool, &boxSquareLongPool})
        for (const auto& ref : pool->usedObjects) {
            BoxBase* box = BoxOf(ref);
            if (box && !box->isOpponent && !box->isTouched && IsBoxOverLine(box, lineStopOffset)) {
                // One waiting note is enough, so the search ends here and the pause is asked for
                // once.
                PauseTutorial();
                return;
            }
        }
}

void CharacterTestSimulatorGameController::PressBox(BoxBase* box, int touchIndex, engine::Vector3 point,
                                                    engine::Vector2 finger) {
    GameController::PressBox(box, touchIndex, point, finger);
    // Lifts just the pause that StopAtLine or MissNote set; a pause from PauseGame has another
    // state and stays.
    if (gameState == GameState::PAUSE_TUTORIAL) ResumeTutorial();
}

void CharacterTestSimulatorGameController::OnTouchedBox(BoxBase* box) {
    GameController::OnTouchedBox(box);
    if (!box || box->isOpponent) return;
    PianoSoundController* piano = PianoSoundController::Instance();
    // A negative lane is raised to 0 before the cast, which would otherwise turn -1 into a huge
    // index. The sound call below still gets the lane unchanged.
    const size_t lane = static_cast<size_t>(std::max(0, box->lane));
    std::shared_ptr<engine::AudioClip> voice =
        lane < piano->customInstruments.size() ? piano->customInstruments[lane] : piano->Instrument1;
    piano->PlaySound(box->midi, box->midiLengthNote, 1.0f, std::move(voice), box->lane);
}

// --- Misses, pause and the end ------------------------------------------------------------------

void CharacterTestSimulatorGameController::MissNote(int, int) {
    // The lane and the damage are ignored and the inherited miss is not called, so a miss costs
    // the combo and stops the song, nothing else.
    combo = 0;
    PauseTutorial();
}

void CharacterTestSimulatorGameController::PauseGame() {
    // A match that is already paused or ending keeps its state, so a second call has no effect.
    if (gameState != GameState::PREPARING && gameState != GameState::PLAYING &&
        gameState != GameState::PAUSE_TUTORIAL)
        return;
    gameState = GameState::PAUSE;
    if (MusicController* clock = musicController.get()) clock->PauseMusic();
}

std::string CharacterTestSimulatorGameController::ScoreKey() const {
    return GameStatic::MakeKeyForCharacterTestMode(songID, currentCharacter.characterID);
}

void CharacterTestSimulatorGameController::EndSong() {
    // Before the inherited end, which may already ask for the result scene.
    PlayerStatsStore::TrySetHighScore(ScoreKey(), score);
    GameController::EndSong();
}

void CharacterTestSimulatorGameController::NextLevel() {
    // The state changes before leaving, which puts it outside the states PauseGame accepts.
    gameState = GameState::PRE_GAME_OVER;
    TrackLevelComplete();
    GoToHome();
}

engine::Routine CharacterTestSimulatorGameController::GoToHomeCor() {
    // CharacterTestSongUI::LoadGameScene set this id for the run; it is cleared so that it does
    // not stick to the next level. No co_await stands here, so the clearing happens at the call
    // itself.
    if (LevelController* level = LevelController::ins.get()) level->eventId.clear();
    return LeaveAfterAdvert(SCENE_LEVEL_SELECT_CHARACTER_TEST);
}

}  // namespace game
