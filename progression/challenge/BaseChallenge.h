#pragma once
// A node of the challenge road map: its goals and the nodes it leads to. A node is got over as
// soon as one of its goals is passed (or every node is unlocked by the debug flag); a node is
// playable when a node that leads to it is got over, which the road map's builder writes into
// `CanPlay` each time it builds.
//
// Nodes belong to their road map (ChallengeRoadMap keeps them alive); a node refers to the nodes
// it leads to weakly, so data with a cycle leaks nothing. The playing pointers are one pair for the
// whole game: set when a goal is started, read by the run and the result screens, never cleared.

#include <memory>
#include <string>
#include <vector>

#include "progression/IChallenge.h"

namespace game {

class ChallengeAchievement;

class BaseChallenge : public IChallenge, public std::enable_shared_from_this<BaseChallenge> {
public:
    std::string id;  // unique per node; part of every store key
    std::vector<std::shared_ptr<ChallengeAchievement>> challengeAchievements;  // the node's goals, in order
    std::vector<std::weak_ptr<BaseChallenge>> nextChallenges;  // empty entries are skipped
    bool CanPlay = false;  // written by the road map's builder; never stored

    static inline std::shared_ptr<BaseChallenge> PlayingChallenge;
    static inline std::shared_ptr<ChallengeAchievement> PlayingChallengeAchievement;
    // The road map's vertical scroll position when a goal was opened.
    static inline float VerticalMapScrollValue = 0.0f;

    const std::string& Id() const { return id; }
    const std::vector<std::shared_ptr<ChallengeAchievement>>& ChallengeAchievements() const {
        return challengeAchievements;
    }
    // The nodes this one leads to that still exist, in order.
    std::vector<std::shared_ptr<BaseChallenge>> NextChallenges() const;
    bool HasNextChallenge() const;
    // Some goal is passed, or every node is unlocked.
    bool IsGotOver() const;
    bool Locked() const { return !CanPlay && !IsGotOver(); }

    virtual void SetPlaying(std::shared_ptr<ChallengeAchievement> goal);
    // The playing goal against a finished song; a match passes it by playing and is reported.
    bool Match(const std::shared_ptr<IGameActivity>& activity) override;
    bool IsBroke(const std::shared_ptr<MatchRecorder>& record) override;

    // Forgets the playing pointers and the remembered scroll (a fresh run, or a test).
    static void ResetPlaying();
};

class GeneralChallenge final : public BaseChallenge {};

// A node that no finished song ever passes.
class EmptyChallenge final : public BaseChallenge {
public:
    bool Match(const std::shared_ptr<IGameActivity>&) override { return false; }
};

}  // namespace game
