/*
 * Judges the running challenge from the activities on the bus. Start clears the previous verdict
 * and registers; Handle then sends live records to OnPlayingSong and the finished song to
 * OnFinishedSong. The two share broke_: once the goal has broken, neither judges further. The
 * verdict goes to DataTransaction, and a met goal is also marked in the challenge store.
 */
#include "progression/challenge/ChallengeEventHandler.h"

#include "core/AnalyticsEventLoggers.h"
#include "core/DataTransaction.h"
#include "core/StoreProvider.h"
#include "engine/Log.h"
#include "progression/GameActivityCenter.h"
#include "progression/challenge/BaseChallenge.h"
#include "progression/challenge/ChallengeAchievement.h"

namespace game {

namespace {
bool ChallengePlaying() { return BaseChallenge::PlayingChallenge && BaseChallenge::PlayingChallengeAchievement; }
}  // namespace

ChallengeEventHandler::ChallengeEventHandler() : id_(GameActivity::NewGuid()) {}

// A copy gets an id of its own, so the two listeners stay distinct, and its broke_ starts false
// instead of being taken over.
ChallengeEventHandler::ChallengeEventHandler(const ChallengeEventHandler& other)
    : engine::ComponentOf<ChallengeEventHandler>(other), IGameActivityListener(other), id_(GameActivity::NewGuid()) {}

void ChallengeEventHandler::Start() {
    if (!ChallengePlaying()) {
        engine::Debug::LogError("ChallengeEventHandler: no challenge is playing; the run is not judged");
        return;
    }
    // DataTransaction can still hold the verdict of an earlier run. It is cleared before listening
    // starts, so a run that ends without judgement does not count as passed.
    if (DataTransaction* handover = DataTransaction::Instance()) handover->challengeGoalPassed = false;
    if (GameActivityCenter* bus = GameActivityCenter::Instance()) bus->Register(this);
}

void ChallengeEventHandler::OnDestroy() { Dispose(); }

void ChallengeEventHandler::Dispose() {
    if (GameActivityCenter* bus = GameActivityCenter::instance.get()) bus->Unregister(this);
}

void ChallengeEventHandler::Handle(const std::shared_ptr<IGameActivity>& activity) {
    // Checked for each activity, not just in Start, because both handlers below dereference the
    // playing node and goal without a check of their own.
    if (!activity || !ChallengePlaying()) return;
    if (auto* playing = dynamic_cast<const PlayingSongActivity*>(activity.get())) OnPlayingSong(*playing);
    else if (dynamic_cast<const FinishedSongActivity*>(activity.get())) OnFinishedSong(activity);
}

void ChallengeEventHandler::OnPlayingSong(const PlayingSongActivity& activity) {
    if (broke_) return;
    const std::shared_ptr<MatchRecorder>& record = activity.matchRecorder;
    engine::Debug::Log("Handle OnPlayingChallengeSongActivity: " + (record ? record->ToString() : std::string()));
    auto condition = std::dynamic_pointer_cast<PlayingSongCondition>(activity.GetCondition());
    const std::shared_ptr<BaseChallenge> challenge = BaseChallenge::PlayingChallenge;
    if (!condition || !challenge->IsBroke(condition->matchRecorder)) return;
    // Set before posting, so a live record that arrives while listeners are still handling the
    // broken goal returns early.
    broke_ = true;
    GameActivityCenter::Post(std::make_shared<BrokeChallengeActivity>(challenge, record));
    AnalyticsEventLoggers::instance.ChallengeEventLogger().OnBrokeChallengePlaying(
        challenge->id, BaseChallenge::PlayingChallengeAchievement->id);
}

void ChallengeEventHandler::OnFinishedSong(const std::shared_ptr<IGameActivity>& activity) {
    // A run already broken has its result; the song's end judges nothing more.
    if (broke_) return;
    const std::shared_ptr<BaseChallenge> challenge = BaseChallenge::PlayingChallenge;
    const std::string goalId = BaseChallenge::PlayingChallengeAchievement->id;
    // Match is called once and its result reused, since a counting goal would count the song
    // again. A finished song that misses the goal stores false, marks nothing and logs the
    // end-of-game event.
    const bool passed = challenge->Match(activity);
    if (DataTransaction* handover = DataTransaction::Instance()) handover->challengeGoalPassed = passed;
    if (passed) {
        StoreProvider::instance.ChallengeStore().MarkGotOver(challenge->id, goalId);
        return;
    }
    AnalyticsEventLoggers::instance.ChallengeEventLogger().OnBrokeChallengeEndGame(challenge->id, goalId);
}

}  // namespace game
