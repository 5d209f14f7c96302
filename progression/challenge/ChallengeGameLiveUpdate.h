#pragma once
// The in-song line of a challenge run: the playing goal's live texts, from an empty record before
// the song starts, then from each live record the match sends. Empty when no challenge is playing.

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "progression/IGameActivityListener.h"

namespace engine {
class Text;
}

namespace game {

class ChallengeGameLiveUpdate : public engine::ComponentOf<ChallengeGameLiveUpdate>, public IGameActivityListener {
public:
    ACTIVITY_HANDLER(ChallengeGameLiveUpdate, PlayingSongActivity);

    engine::Ref<engine::Text> txtChallengeGameInformation;

    ChallengeGameLiveUpdate();
    ChallengeGameLiveUpdate(const ChallengeGameLiveUpdate& other);

    const std::string& Id() const override { return id_; }
    void Handle(const std::shared_ptr<IGameActivity>& activity) override;
    void Dispose() override;

    void Start() override;
    void OnDestroy() override;

private:
    void ShowRecord(const std::shared_ptr<MatchRecorder>& record);

    std::string id_;
};

}  // namespace game
