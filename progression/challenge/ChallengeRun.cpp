/*
 * Carries a challenge run from its live updates to the result scene. The id is the only state an
 * object holds; the static functions work on the match passed in and on shared singletons. Handle
 * picks an outcome from the bus, ShowResult fixes it through isResultShown, and DataTransaction
 * carries it to the next scene.
 */
#include "progression/challenge/ChallengeRun.h"

#include "core/DataTransaction.h"
#include "core/LevelController.h"
#include "core/SceneController.h"
#include "engine/Log.h"
#include "match/GameController.h"
#include "menus/SceneLoading.h"
#include "presentation/audio/AudioManager2.h"
#include "progression/GameActivityCenter.h"
#include "services/AdsManager.h"

namespace game {

ChallengeRun::ChallengeRun() : id_(GameActivity::NewGuid()) {}

void ChallengeRun::Listen(IGameActivityListener& match) {
    if (GameActivityCenter* bus = GameActivityCenter::Instance()) bus->Register(&match);
}

void ChallengeRun::StopListening(const IGameActivityListener& match) {
    if (GameActivityCenter* bus = GameActivityCenter::instance.get()) bus->Unregister(&match);
}

void ChallengeRun::PlayAsChallenge() {
    if (LevelController* level = LevelController::ins.get()) level->gameMode = GameMode::Challenge;
}

void ChallengeRun::PushLiveUpdate(GameController& match) {
    // The record must be filled before it is posted, or listeners would see the figures of the
    // previous update.
    match.FillMatchRecord();
    GameActivityCenter::Post(std::make_shared<PlayingSongActivity>(match.GetMatchRecorder()));
}

void ChallengeRun::Handle(GameController& match, const std::shared_ptr<IGameActivity>& activity) {
    if (!activity || match.isResultShown) return;
    if (auto broke = std::dynamic_pointer_cast<BrokeChallengeActivity>(activity)) {
        engine::Debug::Log("Broke Challenge!!!");
        match.PauseGame();
        // The context is stored before ShowResult, which loads the scene; a condition of another
        // type is stored as null, replacing any earlier context.
        if (DataTransaction* handover = DataTransaction::Instance())
            handover->onBrokeChallengeContext = std::dynamic_pointer_cast<BrokeChallengeContext>(broke->GetCondition());
        match.ShowResult(GameResultKind::CHALLENGE_BROKEN);
        return;
    }
    if (auto finished = std::dynamic_pointer_cast<FinishedSongActivity>(activity)) {
        if (DataTransaction* handover = DataTransaction::Instance()) handover->onFinishedSongActivity = finished;
        const std::shared_ptr<MatchRecorder> record = match.GetMatchRecorder();
        // A match without a record counts as LOSE.
        match.ShowResult(record && record->IsWin ? GameResultKind::WIN : GameResultKind::LOSE);
    }
}

void ChallengeRun::ShowResult(GameController& match, GameResultKind kind) {
    if (match.isResultShown) return;
    // Set before the calls below, so an outcome arriving while they run is turned away by the
    // check above.
    match.isResultShown = true;
    match.StoreResult(kind);
    match.LogSongEnd(kind);
    match.LoadScene(SceneController::SCENE_CHALLENGE_GAME_RESULT);
}

void ChallengeRun::StoreResult(GameResultKind kind) {
    if (DataTransaction* handover = DataTransaction::Instance()) handover->gameResult = kind;
}

void ChallengeRun::ReportLoss(GameController& match) {
    match.ReportMatchLost();
    // Handle reads IsWin to choose between WIN and LOSE.
    if (const std::shared_ptr<MatchRecorder> record = match.GetMatchRecorder()) record->IsWin = false;
    if (DataTransaction* handover = DataTransaction::Instance()) match.KeepStageGameOver(*handover);
}

void ChallengeRun::HoldReplayLoad(std::shared_ptr<engine::SceneLoadOperation>& pending, const std::string& scene) {
    // The caller owns pending, which doubles as the started flag; if no operation came back it
    // stays null and a later call tries again.
    if (pending) return;
    pending = engine::SceneManager::LoadSceneAsync(scene);
    if (pending) pending->allowSceneActivation = false;
}

void ChallengeRun::PrepareLeave() {
    if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
    if (SceneLoading* loading = SceneLoading::Instance()) loading->StartLoading();
    if (AdsManager* ads = AdsManager::ins.get()) ads->showBannerView(false);
}

std::string ChallengeRun::ModeSelectScene() {
    const LevelController* level = LevelController::ins.get();
    // The event id doubles as the name of its scene, so it is returned as it is.
    if (level && !level->eventId.empty()) return level->eventId;
    return SceneController::SCENE_MODE_SELECT;
}

}  // namespace game
