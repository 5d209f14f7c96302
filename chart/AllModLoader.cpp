/*
 * Runs a stage medley with two coroutines that share currentMapIndex. Start launches
 * PreloadStages, which fills a window of entries with inactive instances, and Update polls the
 * music clock and launches SwitchToNextStage once the next entry's time has passed. A switch
 * covers the screen, waits, advances the index, lets SetCurrentMap hand the new stage to the
 * match, destroys the old stage object and preloads again. While isSwitching is set, Update starts
 * no further switch.
 */
#include "chart/AllModLoader.h"

#include <algorithm>
#include <string>

#include "chart/Character.h"
#include "chart/IMatchLink.h"
#include "chart/MapData.h"
#include "chart/MusicController.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "menus/AlphaLoading.h"

namespace game {

namespace {

// Used both as the overlay's fade time and as the wait before a swap, so change the two together.
constexpr float kOverlaySeconds = 0.1f;

void ShowOverlay() {
    if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->StartLoading(kOverlaySeconds);
}

void HideOverlay() {
    if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->EndLoading(kOverlaySeconds);
}

// An instance of the template that stays asleep (no hooks run) until it is placed.
engine::GameObject* InstantiateInactive(engine::GameObject* prefab) {
    // The scope stays open over both calls, so the instance is already inactive when it closes.
    engine::ConstructionScope scope;
    engine::GameObject* stage = engine::Instantiate(prefab);
    if (stage) stage->SetActive(false);
    return stage;
}

// Loads the entry's template and keeps an inactive instance; a missing template leaves it none.
void LoadEntry(TimingMap& entry) {
    engine::GameObject* prefab = engine::Resources::LoadPrefab("maps/" + entry.mapId);
    if (prefab)
        entry.map = InstantiateInactive(prefab);
    else
        engine::Debug::LogWarning("All mod load map: no stage maps/" + entry.mapId);
}

}  // namespace

// Null when the index is outside the list. The pointer refers into listMapId, so it must not be
// kept across a change to that vector.
TimingMap* AllModLoader::GetCurrentMap() {
    if (currentMapIndex < 0 || currentMapIndex >= static_cast<int>(listMapId.size())) return nullptr;
    return &listMapId[static_cast<size_t>(currentMapIndex)];
}

// Null on the last entry, which is what stops Update from switching: with 3 entries and index 2,
// next is 3.
TimingMap* AllModLoader::GetNextMap() {
    const int next = currentMapIndex + 1;
    if (next < 0 || next >= static_cast<int>(listMapId.size())) return nullptr;
    return &listMapId[static_cast<size_t>(next)];
}

void AllModLoader::Start() {
    if (AlphaLoading* overlay = AlphaLoading::Instance()) {
        overlay->Init();
        overlay->StartLoading(kOverlaySeconds);
    }
    StartCoroutine(PreloadStages(true));
}

engine::Routine AllModLoader::PreloadStages(bool showLoading) {
    isLoadMapDone = false;
    const int base = currentMapIndex;
    // The window starts at the current entry: with 10 entries, index 2 and a pool of 5, n is
    // min(8, 5) = 5 and entries 2 to 6 are loaded. An index past the end makes n negative and the
    // loop does not run.
    const int n = std::min(static_cast<int>(listMapId.size()) - base, mapPoolSize);
    for (int i = 0; i < n; ++i) {
        const size_t index = static_cast<size_t>(base + i);
        if (listMapId[index].map) continue;
        // Copied because the list may change while the coroutine is suspended.
        const std::string id = listMapId[index].mapId;
        auto progressText = [&](int percent) {
            if (!showLoading) return;
            if (AlphaLoading* overlay = AlphaLoading::Instance())
                overlay->ShowCustomLoadingText("Loading map " + id + " - progress " +
                                               std::to_string(percent));
        };
        progressText(0);
        // Gives the text above a frame before the load, which runs in one go.
        co_await engine::NextFrame();
        progressText(100);
        // Another preload may have placed it meanwhile.
        if (index < listMapId.size() && !listMapId[index].map) LoadEntry(listMapId[index]);
    }
    co_await engine::NextFrame();
    isLoadMapDone = true;
    if (showLoading) HideOverlay();
}

void AllModLoader::Update() {
    IMatchLink* match = IMatchLink::Current();
    if (!match || isSwitching) return;
    const TimingMap* next = GetNextMap();
    MusicController* clock = match->GetMusicController();
    if (!next || !clock) return;
    // One entry is taken per switch; if the song has passed two, the second waits until
    // isSwitching is cleared.
    if (clock->GetCurrentTimePlay() > next->time) StartCoroutine(SwitchToNextStage());
}

engine::Routine AllModLoader::SwitchToNextStage() {
    isSwitching = true;
    ShowOverlay();
    co_await engine::Wait(kOverlaySeconds);
    // Looked up only after the wait, since the match or the list may have changed during it.
    IMatchLink* match = IMatchLink::Current();
    TimingMap* next = GetNextMap();
    if (match && next) {
        if (!next->map) LoadEntry(*next);  // outside the preloaded window
        if (!next->map) {
            // Nothing to place: the live stage stays, and the medley moves on past the entry.
            engine::Debug::LogWarning("All mod load map " + next->mapId + " has no stage; the stage stays");
            // Without this step Update would find the same entry overdue and try it again.
            ++currentMapIndex;
        } else {
            // The map data is off the tick list while SetCurrentMap rewrites its fields, and goes
            // back on afterwards.
            match->RemoveTick(match->GetMapData());
            // Must be read before SetCurrentMap overwrites live_. It is null when no stage has
            // been placed through SetCurrentMap yet, and then nothing is destroyed.
            engine::GameObject* leaving = live_.get();
            ++currentMapIndex;
            SetCurrentMap();
            if (leaving && leaving != live_.get()) engine::Destroy(leaving);
            match->AddTick(match->GetMapData());
        }
        StartCoroutine(PreloadStages(false));
    }
    HideOverlay();
    // Reached also when the match or the entry has gone; a flag left set would block later
    // switches.
    isSwitching = false;
}

// Changes nothing unless there is a current entry with an instance and a match, so live_ then
// keeps its old value.
void AllModLoader::SetCurrentMap() {
    TimingMap* current = GetCurrentMap();
    IMatchLink* match = IMatchLink::Current();
    if (!current || !match || !current->map) return;
    engine::Debug::Log("All mod load map " + current->mapId);
    engine::GameObject* stageObject = current->map.get();
    stageObject->SetActive(true);
    MapData* from = stageObject->GetComponent<MapData>();
    if (MapData* to = match->GetMapData(); from && to) {
        if (from->myPlayer) to->myPlayer = from->myPlayer;
        if (from->opPlayer) to->opPlayer = from->opPlayer;
        to->girlFriendPlayer = from->girlFriendPlayer;
        if (from->textScoreBonusEffect) to->textScoreBonusEffect = from->textScoreBonusEffect;
        to->tapEffect = from->tapEffect;
        to->animCustomGameOver = from->animCustomGameOver;
    }
    if (engine::GameObject* backdrop = match->GetStageRoot())
        stageObject->transform()->SetParent(backdrop->transform(), false);
    live_ = stageObject;
}

}  // namespace game
