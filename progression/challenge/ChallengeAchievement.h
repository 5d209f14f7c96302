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
#include "progression/achievements/BaseAchievement.h"

namespace game {

class SongFilter;

class ChallengeAchievement : public BaseAchievement {
public:
    std::shared_ptr<SongFilter> songFilter;  // names the goal's song
    Difficulty difficultMode = Difficulty::normal;
    std::vector<GameMode> gameModes;  // empty: free play only

    // The title with the keyword filters applied in order, the song's last.
    std::string Title() override;
    // Every condition's description, one a line.
    std::string Description() const;
    std::string SongId() const;
    std::vector<GameMode> GameModes() const;
    bool Show() const override { return true; }
    std::string KindName() const override { return "ChallengeAchievement"; }

    // A finished song meets every condition; every filter is asked, so counting ones count. A
    // filter that cannot answer makes it no match.
    bool Match(const IGameActivity* activity) override;
    bool IsBroke(const MatchRecorder& record) const;
    std::string LiveUpdate(const MatchRecorder& record) const;
    std::string EndUpdate(const std::shared_ptr<MatchCondition>& condition) const;

    void PassByPlaying(const std::string& challengeId);
    void PassByAds(const std::string& challengeId);
    bool IsPassed(const std::string& challengeId) const;
    bool IsPassedByAds(const std::string& challengeId) const;

    std::vector<IChallengeCheckerFilter*> GetCheckerFilters() const;
};

}  // namespace game
