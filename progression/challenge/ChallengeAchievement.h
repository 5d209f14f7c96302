#pragma once
// A goal of a challenge node: one song at one difficulty, the modes it may be played in, and the
// conditions (filters) the run must meet. Its passed state lives in the challenge store only, per
// node; it is never marked collected as an achievement is.
//
// Checker filters among the conditions also judge the live run: `IsBroke` as soon as one of them
// can no longer be met, and the texts the in-song line and the result screens show.

#include <memory>
#include <string>
#include <vector>

#include "core/GameMode.h"
#include "core/Song.h"

namespace game {

class BaseAchievementFilter;
class IChallengeCheckerFilter;
class IGameActivity;
class IKeywordFilter;
class MatchCondition;
class MatchRecorder;
class SongFilter;

class ChallengeAchievement {
public:
    virtual ~ChallengeAchievement() = default;

    std::string id;  // unique within its node; part of every store key
    std::string title;  // may hold the keywords of the goal's song ("~songName~")
    std::vector<std::shared_ptr<BaseAchievementFilter>> filters;  // the conditions, in order
    std::shared_ptr<SongFilter> songFilter;  // names the goal's song
    Difficulty difficultMode = Difficulty::normal;
    std::vector<GameMode> gameModes;  // empty: free play only

    const std::string& Id() const { return id; }
    // The title with the keyword filters (and the song's) applied in order.
    std::string Title() const;
    // Every condition's description, one a line.
    std::string Description() const;
    std::string SongId() const;
    std::vector<GameMode> GameModes() const;
    bool Show() const { return true; }

    // A finished song meets every condition; every filter is asked, so counting ones count.
    bool Match(const std::shared_ptr<IGameActivity>& activity);
    bool IsBroke(const MatchRecorder& record);
    std::string LiveUpdate(const MatchRecorder& record);
    std::string EndUpdate(const std::shared_ptr<MatchCondition>& condition);

    void PassByPlaying(const std::string& challengeId);
    void PassByAds(const std::string& challengeId);
    bool IsPassed(const std::string& challengeId) const;
    bool IsPassedByAds(const std::string& challengeId) const;

private:
    std::vector<IChallengeCheckerFilter*> GetCheckerFilters() const;
    std::vector<IKeywordFilter*> KeyworkFilters() const;
};

}  // namespace game
