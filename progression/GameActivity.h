#pragma once
// Activities on the activity bus: something that happened in a match, told to the progression
// features without calling them. Each activity has its own identity (a new GUID), also two built
// from the same record.

#include <memory>
#include <string>

#include "progression/AchievementCondition.h"

namespace game {

class IGameActivity {
public:
    virtual ~IGameActivity() = default;
    virtual const std::string& Id() const = 0;
    // A new condition object on each call, carrying the payload.
    virtual std::shared_ptr<IAchievementCondition> GetCondition() const = 0;
    // Removed on the first dispatch pass even when no listener takes it.
    virtual bool DropWhenUnhandled() const = 0;
};

class GameActivity : public IGameActivity {
public:
    const std::string& Id() const override { return id; }
    bool DropWhenUnhandled() const override { return false; }
    // The type's simple name, which listeners declare ("FinishedSongActivity").
    std::string TypeName() const;

    const std::string id;

    // A new random GUID in its 36-character text form (lower-case hexadecimal, 8-4-4-4-12).
    static std::string NewGuid();

protected:
    GameActivity() : id(NewGuid()) {}
};

// A won song.
class FinishedSongActivity final : public GameActivity {
public:
    explicit FinishedSongActivity(std::shared_ptr<MatchRecorder> record) : matchRecorder(std::move(record)) {}
    std::shared_ptr<IAchievementCondition> GetCondition() const override;
    const std::shared_ptr<MatchRecorder> matchRecorder;
};

// A song that was not won; dropped when nobody takes it.
class MatchResultActivity final : public GameActivity {
public:
    explicit MatchResultActivity(std::shared_ptr<MatchRecorder> record) : matchRecorder(std::move(record)) {}
    std::shared_ptr<IAchievementCondition> GetCondition() const override;
    bool DropWhenUnhandled() const override { return true; }
    const std::shared_ptr<MatchRecorder> matchRecorder;
};

// The record of a challenge run changed.
class PlayingSongActivity final : public GameActivity {
public:
    explicit PlayingSongActivity(std::shared_ptr<MatchRecorder> record) : matchRecorder(std::move(record)) {}
    std::shared_ptr<IAchievementCondition> GetCondition() const override;
    const std::shared_ptr<MatchRecorder> matchRecorder;
};

// A challenge goal broke during the run.
class BrokeChallengeActivity final : public GameActivity {
public:
    BrokeChallengeActivity(std::shared_ptr<IChallenge> c, std::shared_ptr<MatchRecorder> record)
        : challenge(std::move(c)), matchRecorder(std::move(record)) {}
    std::shared_ptr<IAchievementCondition> GetCondition() const override;
    const std::shared_ptr<IChallenge> challenge;
    const std::shared_ptr<MatchRecorder> matchRecorder;
};

// An action fired by a stage animation.
class AnimationActionEvent final : public GameActivity {
public:
    explicit AnimationActionEvent(std::shared_ptr<const ActionEvent> event) : actionEvent(std::move(event)) {}
    std::shared_ptr<IAchievementCondition> GetCondition() const override;
    const std::shared_ptr<const ActionEvent> actionEvent;
};

}  // namespace game
