/*
 * Runs one clip in steps that must come in order: PreloadGameIntro chooses it and covers the home,
 * IsPreloaded tells when it is ready, PlayGameIntro starts it, and FinishGameIntro or
 * SkipGameIntro closes the panel. currentIntro links the steps: while it is empty, IsPreloaded is
 * true and PlayGameIntro returns at once, so a caller can go through them without a clip.
 */
#include "menus/GameIntroController.h"

#include "chart/YoutubeVideoPlayer.h"
#include "core/StoreProvider.h"
#include "engine/Log.h"
#include "engine/Operations.h"
#include "menus/GameIntroDataConfig.h"

namespace game {

const engine::OperationTable* GameIntroController::Operations() const {
    static const engine::OperationTable table(Super::Operations(),
                                              {engine::Op("SkipGameIntro", &GameIntroController::SkipGameIntro)});
    return &table;
}

void GameIntroController::Awake() { ins = this; }

std::optional<GameIntroData> GameIntroController::GetGameIntroDataAvaiable() const {
    if (!gameIntroDataConfig) return std::nullopt;
    IGameIntroSeenStore& seen = StoreProvider::instance.GameIntroSeenStore();
    for (const GameIntroData& data : gameIntroDataConfig->listGameIntroData)
        if (!seen.IsSeen(data)) return data;
    return std::nullopt;
}

void GameIntroController::PreloadGameIntro() {
    currentIntro = GetGameIntroDataAvaiable();
    if (!currentIntro) return;
    if (engine::GameObject* panel = gameIntroContainer.get()) panel->SetActive(true);
    if (YoutubeVideoPlayer* player = youtubeVideoPlayer.get()) {
        // The preload streams through the player on the same object.
        if (auto* stream = player->GetComponent<platform::StreamVideoPlayer>()) stream->youtubeUrl = currentIntro->url;
        player->startTime = currentIntro->startTime;
        player->endTime = currentIntro->endTime;
        // Called last, once the address and the time range are set.
        player->Preload();
    }
    ShowHomeObjects(false);
}

bool GameIntroController::IsPreloaded() const {
    const YoutubeVideoPlayer* player = youtubeVideoPlayer.get();
    // With no clip or no player there is nothing to wait for, so the answer is true.
    if (!currentIntro || !player) return true;
    return player->isYoutubeReadyToStart && player->isVideoPlayerSeekComplete;
}

void GameIntroController::PlayGameIntro() {
    if (!currentIntro) return;
    YoutubeVideoPlayer* player = youtubeVideoPlayer.get();
    if (!player || player->isYoutubeLoadError) {
        // Nothing will play: the title comes back rather than staying under an empty panel.
        ClosePanel();
        return;
    }
    isPlaying = true;
    player->Play();
    // Marked at the start, so a clip skipped midway is not offered again.
    StoreProvider::instance.GameIntroSeenStore().SetSeen(*currentIntro);
    // The handle is kept so that SkipGameIntro can stop the wait.
    finishRoutine_ = StartCoroutine(FinishGameIntro());
}

engine::Routine GameIntroController::FinishGameIntro() {
    const YoutubeVideoPlayer* player = youtubeVideoPlayer.get();
    // The length is read once, as playback starts; the routine waits that long and does not ask
    // the player whether the clip has ended.
    const float length = player ? player->GetLength() : 0.0f;
    co_await engine::Wait(length);
    isPlaying = false;
    ClosePanel();
}

void GameIntroController::SkipGameIntro() {
    // Stopping the wait keeps FinishGameIntro from closing the panel a second time later, which
    // would switch the home objects on again.
    if (finishRoutine_) engine::Routines::Stop(finishRoutine_);
    finishRoutine_ = {};
    isPlaying = false;
    ClosePanel();
}

void GameIntroController::ClosePanel() {
    if (engine::GameObject* panel = gameIntroContainer.get()) panel->SetActive(false);
    ShowHomeObjects(true);
}

void GameIntroController::ShowHomeObjects(bool shown) {
    for (const auto& object : objectsDisableWhenPlay)
        if (engine::GameObject* go = object.get()) go->SetActive(shown);
}

}  // namespace game
