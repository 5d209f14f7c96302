/*
 * Turns a held finger into hits on the notes that the gun's sight covers. Loading runs the
 * inherited map load and then places the gun, lowering or raising its sight to the tap line if
 * there is one. A touch frame goes from HandleTouch to ShootUnderSight, whose exact-window passes
 * note what they dealt with in handled_, so that the near-window passes after them leave those
 * notes alone. Without a gun that has a sight, shooting does nothing, while lifting the finger
 * still releases held long notes.
 */
#include "modes/shooting/ShottingGameController.h"

#include <algorithm>

#include "chart/MapData.h"
#include "chart/MusicController.h"
#include "core/AnalyticsEventLoggers.h"
#include "core/CoroutineUtil.h"
#include "core/GameConfig.h"
#include "core/GameMode.h"
#include "core/LevelController.h"
#include "core/PlayerStatsStore.h"
#include "core/SceneController.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tween.h"
#include "modes/shooting/GunController.h"
#include "modes/shooting/GunsConfig.h"
#include "services/AdsManager.h"

namespace game {
namespace {

constexpr float kHomeDelay = 1.0f;
constexpr float kBlinkAlpha = 0.2f;
constexpr float kBlinkSeconds = 1.0f;

// Null both for an emptied reference and for an object without a BoxBase, so the walks over the
// pools need one test for the two cases.
BoxBase* BoxOf(const engine::Ref<engine::GameObject>& ref) {
    engine::GameObject* go = ref.get();
    return go ? go->GetComponent<BoxBase>() : nullptr;
}

// Only the player's shown notes take shots.
bool Counts(const BoxBase& box) { return !box.isOpponent && box.isShowNote; }

engine::Vector3 WorldOf(const BoxBase& box) { return box.transform()->position(); }

// Without a level controller the index is 0, the same as for song 0.
int SongIndex() {
    const LevelController* level = LevelController::ins.get();
    return level ? level->currentSongId : 0;
}

// The tap line's first picture fades down and up for the whole song.
void Blink(engine::Transform* line) {
    auto* picture = line ? line->gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true) : nullptr;
    if (!picture) return;
    // One cycle lasts two seconds: one second down to alpha 0.2, one second back to 1.
    engine::Sequence blink = engine::tween::NewSequence();
    blink.Append(engine::tween::Fade(picture, kBlinkAlpha, kBlinkSeconds));
    blink.Append(engine::tween::Fade(picture, 1.0f, kBlinkSeconds));
    blink.SetLoops(-1);
}

}  // namespace

void ShottingGameController::StartMatch() {
    GameController::StartMatch();
    // Written after the inherited start, so this mode is the one that stands when the method
    // returns.
    if (LevelController* level = LevelController::ins.get()) level->gameMode = GameMode::FreePlayShottingGame;
}

void ShottingGameController::InitLayoutDefaults() {
    GameController::InitLayoutDefaults();
    // Replaces the inherited height; LoadTapArea later spawns the line at this y.
    tapLineY = GameConfig::shootingTapLineY;
}

engine::Routine ShottingGameController::LoadMapData(std::shared_ptr<Song> song) {
    // PlaceGun reads the tap line's height through tTapArea, so it waits until the inherited load
    // has finished.
    co_await GameController::LoadMapData(std::move(song));
    PlaceGun();
}

engine::Routine ShottingGameController::LoadTapArea() {
    MapData* stage = mapData.get();
    if (!stage) co_return;
    // The stage's own note templates take over only where it has them; otherwise the ones already
    // set stay.
    if (stage->shortNote) boxSquareTemplate = stage->shortNote;
    if (stage->longNote) boxSquareLongTemplate = stage->longNote;
    // A stage's own line is part of the stage: it goes out of sight, the scene's line stands in.
    if (engine::GameObject* own = stage->tapArea.get(); own && own->transform()->parent()) own->SetActive(false);
    // The stage now refers to the scene's source line, not to the copy made below, which is
    // reached through tTapArea.
    stage->tapArea = gDefaultTapArea;
    if (engine::GameObject* source = gDefaultTapArea.get()) {
        engine::GameObject* line =
            engine::Instantiate(source, {0.0f, tapLineY, 0.0f}, engine::Quaternion::identity(), transform());
        tTapArea = line->transform();
        // The HUD shows it when the intro ends.
        line->SetActive(false);
        Blink(line->transform());
        // The clock may already be running by now; the line is then added to it directly as well
        // as listed.
        if (MusicController* clock = musicController.get()) {
            clock->listTick.emplace_back(line);
            if (clock->started()) clock->Add(line);
        }
    } else {
        engine::Debug::LogError("The shooting match has no tap line: the scene gives no default one");
    }
    SetTapAreaSortingOrder();
}

void ShottingGameController::OnLevelSetupDone() {
    GameController::OnLevelSetupDone();
    IgnoreEventTouchNote();
}

// Without a config the stored id is used as it stands. When the id that failed to load is already
// the default one, the search ends at once instead of loading the same prefab again. The result
// can be null, which PlaceGun has to handle.
engine::GameObject* ShottingGameController::GunTemplate() {
    const GunsConfig* config = GunsConfig::Load();
    const std::string chosen = config ? config->UsableGunId() : PlayerStatsStore::selectedGunId();
    if (engine::GameObject* gun = engine::Resources::LoadPrefab(kGunFolder + chosen)) return gun;
    if (chosen == GameConfig::defaultGunId) return nullptr;
    engine::Debug::LogWarning("No gun template \"" + chosen + "\"; the default gun stands in");
    return engine::Resources::LoadPrefab(kGunFolder + GameConfig::defaultGunId);
}

void ShottingGameController::PlaceGun() {
    engine::GameObject* source = GunTemplate();
    // The template is checked before anything is instantiated, so a gun without a controller or a
    // sight leaves no object behind and GunController::ins untouched.
    GunController* templateGun = source ? source->GetComponent<GunController>() : nullptr;
    if (!templateGun || !templateGun->gunSightTrans) {
        engine::Debug::LogError("No usable gun template (neither the chosen nor the default one): the song plays "
                                "without a sight and hits nothing");
        return;
    }
    engine::GameObject* gunObject = engine::Instantiate(source, gunContainerTrans.get(), false);
    gunObject->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    gunObject->transform()->SetLocalScale(engine::Vector3::one());
    auto* gun = gunObject->GetComponent<GunController>();
    // Known before the gun's own start, so the first frame's shots see it.
    GunController::ins = gun;
    // Only y comes from the line; the sight keeps its own x and z. Without a line it stays at the
    // height the prefab gives it.
    if (engine::Transform* line = tTapArea.get()) {
        engine::Transform* sight = gun->gunSightTrans.get();
        engine::Vector3 p = sight->position();
        p.y = line->position().y;
        sight->SetPosition(p);
    }
    // The range is half the orthographic size to either side of 0: a size of 10 gives -5 to 5.
    // Without a camera both ends are 0 and the range has no width.
    const float size = mainCamera ? mainCamera->orthographicSize : 0.0f;
    gun->SetGunPosXConfig(-0.5f * size, 0.5f * size);
    gunObject->SetActive(false);
    // The callback runs after this method has returned, so it holds references and tests them
    // instead of using raw pointers. A stage that is gone by then counts as one without a start
    // animation, and the gun is shown.
    engine::Ref<engine::GameObject> placed(gunObject);
    engine::Ref<MapData> stage(mapData.get());
    StartCoroutine(CoroutineUtil::PlayAfterTimeCor(engine::Time::deltaTime, [placed, stage] {
        // With a start animation the HUD shows it when the intro ends.
        if (engine::GameObject* g = placed.get(); g && (!stage || stage->listStartAnimation.empty()))
            g->SetActive(true);
    }));
}

// Gives the shared gun only while it still has its sight, because the window tests read the
// sight's position without a check of their own.
GunController* ShottingGameController::Gun() const {
    GunController* gun = GunController::ins.get();
    return gun && gun->gunSightTrans ? gun : nullptr;
}

// --- Touch --------------------------------------------------------------------------------------

void ShottingGameController::HandleTouch() {
    // The button test comes first: while the button is down the frame shoots, and the frame in
    // which it goes up falls through to the release.
    if (readPointer) {
        if (engine::Input::GetMouseButton(0)) ShootUnderSight();
        else if (engine::Input::GetMouseButtonUp(0)) ReleaseHeldNotes();
        return;
    }
    const std::vector<engine::Touch>& touches = engine::Input::touches();
    if (touches.empty()) return;
    // Only the first touch is looked at, so a second finger neither shoots nor releases. Phases
    // other than Ended and Canceled shoot, which lets a resting finger go on holding a long note.
    const engine::TouchPhase phase = touches.front().phase;
    if (phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled) ReleaseHeldNotes();
    else ShootUnderSight();
}

// The reach grows with the scroll speed, since faster notes move further between two frames. With
// a tolerance of 0.3, twice the base speed gives 0.6, and four times gives 1.2, cut to 1. A base
// speed of 0 or less is taken as 1, which avoids a division by zero.
float ShottingGameController::NearTolerance() const {
    const float base = GameConfig::baseBoxSpeed > 0.0f ? GameConfig::baseBoxSpeed : 1.0f;
    return std::clamp(sightTolerance * boxSpeed / base, 0.0f, 1.0f);
}

// Sideways the edges count as inside: for a note at x 0, a sight at 0.79 hits and one at 0.8 does
// not. The height is uneven: half a box below the note's position, but up to sizeY above it when
// that is more, so a long note stays covered along its length.
bool ShottingGameController::IsBoxUnderSight(const BoxBase& box) const {
    const GunController* gun = Gun();
    if (!gun) return false;
    const engine::Vector3 sight = gun->gunSightTrans->position();
    const engine::Vector3 note = WorldOf(box);
    const float half = 0.5f * GameConfig::boxSize;
    return note.x - kSightHalfWidth <= sight.x && sight.x <= note.x + kSightHalfWidth && note.y - half <= sight.y &&
           sight.y <= note.y + std::max(half, box.sizeY);
}

// Sideways the tolerance is added to the exact window: with 0.3 the half-width becomes 1.09. In
// height it takes the place of the half box, so a tolerance smaller than half a box reaches less
// far down than the exact window does. Neither window can be assumed to contain the other.
bool ShottingGameController::IsBoxNearSight(const BoxBase& box) const {
    const GunController* gun = Gun();
    if (!gun) return false;
    const engine::Vector3 sight = gun->gunSightTrans->position();
    const engine::Vector3 note = WorldOf(box);
    const float t = NearTolerance();
    return note.x - kSightHalfWidth - t <= sight.x && sight.x <= note.x + kSightHalfWidth + t &&
           note.y - t <= sight.y && sight.y <= note.y + std::max(t, box.sizeY);
}

void ShottingGameController::Press(BoxBase* box) { PressBox(box, 0, {}, {}); }

// Compares addresses and does not read the note, which may already be back in its pool.
bool ShottingGameController::Handled(const BoxBase* box) const {
    return std::find(handled_.begin(), handled_.end(), box) != handled_.end();
}

void ShottingGameController::ShootSinglePool(ObjectPool& pool, bool near, GunController& gun) {
    // Pressing can hand a note back to its pool; the walk goes by index over what is left.
    for (size_t i = 0; i < pool.usedObjects.size(); ++i) {
        BoxBase* box = BoxOf(pool.usedObjects[i]);
        if (!box || !Counts(*box) || (near && Handled(box))) continue;
        // A note is pressed when it is covered but untouched and released when it is touched but
        // no longer covered, so a finger resting on a touched note does nothing here. The exact
        // pass records only the notes it pressed or released; the near pass judges the others
        // again with its own window.
        const bool covered = near ? IsBoxNearSight(*box) : IsBoxUnderSight(*box);
        if (covered && !box->isTouched) {
            Press(box);
            gun.PlayShotEff();
            if (!near) handled_.push_back(box);
        } else if (!covered && box->isTouched) {
            ReleaseBox(box, false);
            if (!near) handled_.push_back(box);
        }
    }
}

// Records the covered long notes, pressed or held, so that the near pass does not hold them a
// second time in the same frame. Nothing is released here: a note that has left the exact window
// may still be in the near one, and ShootLongNearSight decides that.
void ShottingGameController::ShootLongUnderSight(GunController& gun, bool& loopStarted) {
    for (size_t i = 0; i < boxSquareLongPool.usedObjects.size(); ++i) {
        BoxBase* box = BoxOf(boxSquareLongPool.usedObjects[i]);
        if (!box || !Counts(*box) || !IsBoxUnderSight(*box)) continue;
        if (box->isTouched) {
            HoldBox(box, 0, {});
        } else {
            Press(box);
            gun.PlayShotEffLoop();
            loopStarted = true;
        }
        handled_.push_back(box);
    }
}

// The only pass that releases long notes, so it has to come after the exact one. loopStarted says
// that a press in this frame began the loop effect. If the sight slides from held note A onto note
// B, B's press starts the loop and A's release then leaves it running. Without a new press, the
// release stops it.
void ShottingGameController::ShootLongNearSight(GunController& gun, bool& loopStarted) {
    for (size_t i = 0; i < boxSquareLongPool.usedObjects.size(); ++i) {
        BoxBase* box = BoxOf(boxSquareLongPool.usedObjects[i]);
        if (!box || !Counts(*box) || Handled(box)) continue;
        const bool near = IsBoxNearSight(*box);
        if (near && box->isTouched) {
            HoldBox(box, 0, {});
        } else if (near) {
            Press(box);
            if (!loopStarted) {
                gun.PlayShotEffLoop();
                loopStarted = true;
            }
        } else if (box->isTouched && !box->IsTouchEnd()) {
            ReleaseBox(box, false);
            if (!loopStarted) gun.StopShotEffLoop();
        }
    }
}

void ShottingGameController::ShootUnderSight() {
    GunController* gun = Gun();
    if (!gun) return;
    // The records hold for one frame only. The three exact passes must all run before the near
    // ones, which rely on the filled list.
    handled_.clear();
    bool loopStarted = false;
    ShootSinglePool(boxSquarePool, false, *gun);
    for (auto& [tag, pool] : specialBoxPoolHash) ShootSinglePool(pool, false, *gun);
    ShootLongUnderSight(*gun, loopStarted);
    ShootSinglePool(boxSquarePool, true, *gun);
    for (auto& [tag, pool] : specialBoxPoolHash) ShootSinglePool(pool, true, *gun);
    ShootLongNearSight(*gun, loopStarted);
}

// The notes are released even when the gun is missing; only the effect needs it. Long notes whose
// touch has already ended are skipped, so they are not released twice, and single notes are left
// as they are.
void ShottingGameController::ReleaseHeldNotes() {
    GunController* gun = Gun();
    for (size_t i = 0; i < boxSquareLongPool.usedObjects.size(); ++i) {
        BoxBase* box = BoxOf(boxSquareLongPool.usedObjects[i]);
        if (!box || !Counts(*box) || !box->isTouched || box->IsTouchEnd()) continue;
        ReleaseBox(box, false);
        if (gun) gun->StopShotEffLoop();
    }
}

// --- Analytics and leaving ----------------------------------------------------------------------

void ShottingGameController::TrackLevelStart() {
    AnalyticsEventLoggers::instance.CustomGameEventLogger().OnLevelStart(
        AnalyticsEventLoggers::ShootingSongProgression(SongIndex()));
}

void ShottingGameController::TrackLevelComplete() {
    AnalyticsEventLoggers::instance.CustomGameEventLogger().OnLevelComplete(
        AnalyticsEventLoggers::ShootingSongProgression(SongIndex()), score);
}

void ShottingGameController::TrackLevelFail() {
    AnalyticsEventLoggers::instance.CustomGameEventLogger().OnLevelFail(
        AnalyticsEventLoggers::ShootingSongProgression(SongIndex()), score);
}

engine::Routine ShottingGameController::GoToHomeCor() {
    co_await engine::Wait(kHomeDelay);
    // Both callbacks capture their own copy of the name, because they may run after this coroutine
    // has ended.
    const std::string scene = SceneController::SCENE_LEVEL_SELECT_SHOTTING_GAME;
    // Drops the event id that the song list set when it started the match.
    if (LevelController* level = LevelController::ins.get()) level->eventId.clear();
    AdsManager* ads = AdsManager::ins.get();
    if (!ads) {
        engine::SceneManager::LoadScene(scene);
        co_return;
    }
    // When no advert was shown, the first callback loads the scene itself; otherwise the load is
    // left to the second one.
    ads->ShowAdsAndLoading(
        true,
        [scene](bool shown) {
            if (!shown) engine::SceneManager::LoadScene(scene);
        },
        [scene] { engine::SceneManager::LoadScene(scene); });
}

}  // namespace game
