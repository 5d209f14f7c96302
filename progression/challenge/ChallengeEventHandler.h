#pragma once
// The judge of a challenge run, a component of every challenge game scene. On each live record it
// asks the playing node whether its goal is broken and, the first time it is, sends one
// BrokeChallengeActivity (later records of the run send no more, also when several break in one
// frame). On the finished song it asks whether the goal is met, which passes it by playing, and
// keeps that verdict for the result scene, which shows it without judging the song again.
//
// A scene opened with no challenge playing logs one error and judges nothing.

#include <memory>
#include <string>

#include "engine/Component.h"
#include "progression/IGameActivityListener.h"

namespace game {

class ChallengeEventHandler : public engine::ComponentOf<ChallengeEventHandler>, public IGameActivityListener {
public:
    ACTIVITY_HANDLER(ChallengeEventHandler, PlayingSongActivity, FinishedSongActivity);

    ChallengeEventHandler();
    ChallengeEventHandler(const ChallengeEventHandler& other);

    const std::string& Id() const override { return id_; }
    void Handle(const std::shared_ptr<IGameActivity>& activity) override;
    void Dispose() override;

    void Start() override;
    void OnDestroy() override;

private:
    void OnPlayingSong(const PlayingSongActivity& activity);
    void OnFinishedSong(const std::shared_ptr<IGameActivity>& activity);

    std::string id_;
    bool broke_ = false;  // this run's broken goal has been sent
};

}  // namespace game
