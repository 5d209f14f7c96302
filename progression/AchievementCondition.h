#pragma once
// What an activity carries, in the form achievement and challenge filters test: each filter reads
// one condition type and tests for it by exact type.

#include <memory>

#include "core/MatchRecorder.h"
#include "progression/ActionEvent.h"
#include "progression/IChallenge.h"

namespace game {

class IAchievementCondition {
public:
    virtual ~IAchievementCondition() = default;
};

// A finished or lost song.
class MatchCondition final : public IAchievementCondition {
public:
    explicit MatchCondition(std::shared_ptr<MatchRecorder> record) : matchRecorder(std::move(record)) {}
    const std::shared_ptr<MatchRecorder> matchRecorder;
};

// The live record of a challenge run.
class PlayingSongCondition final : public IAchievementCondition {
public:
    explicit PlayingSongCondition(std::shared_ptr<MatchRecorder> record) : matchRecorder(std::move(record)) {}
    // Over a new, empty record: the texts of a run that has not started.
    static std::shared_ptr<PlayingSongCondition> Empty() {
        return std::make_shared<PlayingSongCondition>(std::make_shared<MatchRecorder>());
    }
    const std::shared_ptr<MatchRecorder> matchRecorder;
};

// A broken challenge run: its record and its challenge.
class BrokeChallengeContext final : public IAchievementCondition {
public:
    BrokeChallengeContext(std::shared_ptr<MatchRecorder> record, std::shared_ptr<IChallenge> c)
        : matchRecorder(std::move(record)), challenge(std::move(c)) {}
    const std::shared_ptr<MatchRecorder> matchRecorder;
    const std::shared_ptr<IChallenge> challenge;
};

// An action fired by a stage animation.
class ActionEventCondition final : public IAchievementCondition {
public:
    explicit ActionEventCondition(std::shared_ptr<const ActionEvent> event) : actionEvent(std::move(event)) {}
    const std::shared_ptr<const ActionEvent> actionEvent;
};

}  // namespace game
