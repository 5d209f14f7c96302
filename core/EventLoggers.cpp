/*
 * Turns each logger call into one analytics event. Most calls build a design event name from fixed
 * text and the caller's ids, through one of two helpers. The level calls skip the helpers and send
 * a progression status with the caller's text.
 */
#include "core/EventLoggers.h"

#include "platform/Analytics.h"

namespace game {
namespace {

// The prefix must bring its own separator, since nothing is put between the two parts.
void Design(std::string_view prefix, std::string_view rest) {
    std::string name(prefix);
    name += rest;
    platform::Analytics::NewDesignEvent(name);
}

// The suffix also carries its own colon: "OnBrokeChallenge", "c1", "g2" and ":playing" give
// "IChallengeEvent:OnBrokeChallenge:c1:g2:playing". Left out, it adds nothing and the name ends
// with the goal.
void ChallengeEvent(std::string_view what, std::string_view challenge, std::string_view goal,
                    std::string_view suffix = {}) {
    std::string name = "IChallengeEvent:";
    name += what;
    name += ":";
    name += challenge;
    name += ":";
    name += goal;
    name += suffix;
    platform::Analytics::NewDesignEvent(name);
}

}  // namespace

void CustomGameEventLogger::OnCollectedAchievement(std::string_view achievementId) const {
    Design("ICustomGameEvent:OnCollectedAchievement:", achievementId);
}

// A start has no score to report, unlike the complete and fail events.
void CustomGameEventLogger::OnLevelStart(std::string_view progression) const {
    platform::Analytics::NewProgressionEvent(platform::ProgressionStatus::Start, progression);
}

void CustomGameEventLogger::OnLevelComplete(std::string_view progression, int score) const {
    platform::Analytics::NewProgressionEvent(platform::ProgressionStatus::Complete, progression, score);
}

void CustomGameEventLogger::OnLevelFail(std::string_view progression, int score) const {
    platform::Analytics::NewProgressionEvent(platform::ProgressionStatus::Fail, progression, score);
}

// The id follows a hyphen, so "b1" gives "BannerAds:Click-b1", with the id inside the second
// segment.
void BannerAdsEventLogger::MarkBannerClicked(std::string_view bannerId) const {
    Design("BannerAds:Click-", bannerId);
}

void ChallengeEventLogger::OnStartedChallenge(std::string_view challenge, std::string_view goal) const {
    ChallengeEvent("OnStartedChallenge", challenge, goal);
}

void ChallengeEventLogger::OnChallengeCollected(std::string_view challenge, std::string_view goal) const {
    ChallengeEvent("OnChallengeCollected", challenge, goal);
}

void ChallengeEventLogger::OnWatchAdsToGetOver(std::string_view challenge, std::string_view goal) const {
    ChallengeEvent("OnWatchAdsToGetOver", challenge, goal);
}

void ChallengeEventLogger::OnWatchAdsToPlay(std::string_view challenge, std::string_view goal) const {
    ChallengeEvent("OnWatchAdsToPlay", challenge, goal);
}

// Both ways of breaking a challenge share one event name and differ only in the last segment.
void ChallengeEventLogger::OnBrokeChallengePlaying(std::string_view challenge, std::string_view goal) const {
    ChallengeEvent("OnBrokeChallenge", challenge, goal, ":playing");
}

void ChallengeEventLogger::OnBrokeChallengeEndGame(std::string_view challenge, std::string_view goal) const {
    ChallengeEvent("OnBrokeChallenge", challenge, goal, ":endGame");
}

// The label ends the name, so a colon inside it would add a segment.
void NavigationMenuEventLogger::Click(std::string_view label) const { Design("INavigationMenu:click:", label); }

}  // namespace game
