/*
 * Shows the playing goal's progress while the song runs. Start registers on the activity bus and
 * shows an empty record, so the line has content before the first live one; Handle then passes the
 * record of each playing-song activity to ShowRecord. Destruction unregisters the listener.
 */
#include "progression/challenge/ChallengeGameLiveUpdate.h"

#include "engine/ui/Text.h"
#include "progression/GameActivityCenter.h"
#include "progression/challenge/BaseChallenge.h"
#include "progression/challenge/ChallengeAchievement.h"

namespace game {

ChallengeGameLiveUpdate::ChallengeGameLiveUpdate() : id_(GameActivity::NewGuid()) {}

// The copy keeps the reference to the text but takes a new id, so it is a listener separate from
// its source.
ChallengeGameLiveUpdate::ChallengeGameLiveUpdate(const ChallengeGameLiveUpdate& other)
    : engine::ComponentOf<ChallengeGameLiveUpdate>(other),
      IGameActivityListener(other),
      txtChallengeGameInformation(other.txtChallengeGameInformation),
      id_(GameActivity::NewGuid()) {}

void ChallengeGameLiveUpdate::Start() {
    if (GameActivityCenter* bus = GameActivityCenter::Instance()) bus->Register(this);
    ShowRecord(PlayingSongCondition::Empty()->matchRecorder);
}

void ChallengeGameLiveUpdate::OnDestroy() { Dispose(); }

void ChallengeGameLiveUpdate::Dispose() {
    if (GameActivityCenter* bus = GameActivityCenter::instance.get()) bus->Unregister(this);
}

void ChallengeGameLiveUpdate::Handle(const std::shared_ptr<IGameActivity>& activity) {
    if (!activity || !dynamic_cast<const PlayingSongActivity*>(activity.get())) return;
    if (auto condition = std::dynamic_pointer_cast<PlayingSongCondition>(activity->GetCondition()))
        ShowRecord(condition->matchRecorder);
}

// The goal is read from BaseChallenge on every call, not cached. A missing goal or record empties
// the line.
void ChallengeGameLiveUpdate::ShowRecord(const std::shared_ptr<MatchRecorder>& record) {
    engine::Text* text = txtChallengeGameInformation.get();
    if (!text) return;
    const std::shared_ptr<ChallengeAchievement> goal = BaseChallenge::PlayingChallengeAchievement;
    text->text = goal && record ? goal->LiveUpdate(*record) : std::string();
}

}  // namespace game
