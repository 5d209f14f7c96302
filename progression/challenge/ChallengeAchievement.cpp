/*
 * Judges a song run against a goal's filters and keeps the goal's passed marks in the challenge
 * store. Match asks the filters once a song has finished, while IsBroke, LiveUpdate and EndUpdate
 * go through the subset that GetCheckerFilters picks out. Match itself sets no passed mark:
 * BaseChallenge::Match calls PassByPlaying after a match. The marks are keyed by node id and goal
 * id together.
 */
#include "progression/challenge/ChallengeAchievement.h"

#include "core/StoreProvider.h"
#include "engine/Log.h"
#include "progression/filters/FilterFailure.h"
#include "progression/filters/SongFilter.h"

namespace game {

namespace {

// Breaks go between lines only: two lines get one break, and an empty list gives an empty string.
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) joined += "\n";
        joined += lines[i];
    }
    return joined;
}

}  // namespace

std::string ChallengeAchievement::Title() {
    std::string text = BaseAchievement::Title();
    return songFilter ? songFilter->ReplaceKeywords(std::move(text)) : text;
}

std::string ChallengeAchievement::Description() const {
    std::vector<std::string> lines;
    for (const auto& filter : filters)
        if (filter) lines.push_back(filter->Description());
    return JoinLines(lines);
}

std::string ChallengeAchievement::SongId() const {
    const std::shared_ptr<Song> song = songFilter ? songFilter->GetTargetSong() : nullptr;
    return song ? song->id : std::string();
}

std::vector<GameMode> ChallengeAchievement::GameModes() const {
    // The result is never empty, which lets ChallengeAchievementDetail::Show take its front.
    if (gameModes.empty()) return {GameMode::FreePlay};
    return gameModes;
}

bool ChallengeAchievement::Match(const IGameActivity* activity) {
    if (!dynamic_cast<const FinishedSongActivity*>(activity)) return false;
    const std::shared_ptr<IAchievementCondition> condition = activity->GetCondition();
    bool result = true;
    // One watch spans the whole loop, so the filters after a failed one are still asked, unlike in
    // BaseAchievement::MatchFilters.
    FilterFailure::Watch watch;
    for (const auto& filter : filters) {
        if (!filter) continue;
        filter->achievementId = id;
        // Match stands left of the &&; with the operands swapped, an earlier false would skip the
        // call and a counting filter would miss this song.
        result = filter->Match(condition.get()) && result;
    }
    if (watch.Failed()) {
        engine::Debug::LogWarning("Challenge goal " + id + ": a condition could not be judged; the goal is not met");
        return false;
    }
    return result;
}

// The pointers are borrowed from filters and hold only while that list keeps its entries; a null
// entry casts to null and drops out.
std::vector<IChallengeCheckerFilter*> ChallengeAchievement::GetCheckerFilters() const {
    std::vector<IChallengeCheckerFilter*> checkers;
    for (const auto& filter : filters)
        if (auto* checker = dynamic_cast<IChallengeCheckerFilter*>(filter.get())) checkers.push_back(checker);
    return checkers;
}

bool ChallengeAchievement::IsBroke(const MatchRecorder& record) const {
    for (IChallengeCheckerFilter* checker : GetCheckerFilters())
        if (checker->IsBroke(record)) return true;
    return false;
}

std::string ChallengeAchievement::LiveUpdate(const MatchRecorder& record) const {
    std::vector<std::string> lines;
    for (IChallengeCheckerFilter* checker : GetCheckerFilters()) lines.push_back(checker->LiveUpdate(record));
    return JoinLines(lines);
}

std::string ChallengeAchievement::EndUpdate(const std::shared_ptr<MatchCondition>& condition) const {
    if (!condition) return "";
    std::vector<std::string> lines;
    for (IChallengeCheckerFilter* checker : GetCheckerFilters()) lines.push_back("- " + checker->EndUpdate(*condition));
    return JoinLines(lines);
}

void ChallengeAchievement::PassByPlaying(const std::string& challengeId) {
    IChallengeStore& store = StoreProvider::instance.ChallengeStore();
    store.MarkGotOver(challengeId, id);
    // Passing by play lifts the ads mark, so OnPlayButtonClicked no longer asks for a rewarded ad.
    store.ClearGotOverByAds(challengeId, id);
}

// Sets both marks: the first makes IsPassed true, the second makes the detail panel ask for a
// rewarded ad before the goal is played.
void ChallengeAchievement::PassByAds(const std::string& challengeId) {
    IChallengeStore& store = StoreProvider::instance.ChallengeStore();
    store.MarkGotOver(challengeId, id);
    store.MarkGotOverByAds(challengeId, id);
}

bool ChallengeAchievement::IsPassed(const std::string& challengeId) const {
    return StoreProvider::instance.ChallengeStore().HasGotOver(challengeId, id);
}

bool ChallengeAchievement::IsPassedByAds(const std::string& challengeId) const {
    return StoreProvider::instance.ChallengeStore().HasGotOverByAds(challengeId, id);
}

}  // namespace game
