/*
 * Splits event logging into one interface per topic, all under a common base, with one final
 * implementation for each. Callers can hold just the interface of their topic, while the event
 * names and the analytics calls stay in the source file. Changing a name there does not touch the
 * callers.
 */
#pragma once
// The game's custom analytics events, one small logger per topic. Each call becomes one design
// event with a colon-joined name, or one progression event. The loggers keep no state.

#include <string>
#include <string_view>

namespace game {

// Common root of the topic interfaces; it declares no logging call itself.
class IEventLogger {
public:
    // Virtual, so deleting a logger through a pointer to its interface runs the right destructor.
    virtual ~IEventLogger() = default;
};

// Mixes both event kinds: achievements become design events, the three level calls become
// progression events.
class ICustomGameEventLogger : public IEventLogger {
public:
    virtual void OnCollectedAchievement(std::string_view achievementId) const = 0;
    virtual void OnLevelStart(std::string_view progression) const = 0;
    // The score travels beside the progression text as a separate value, not as part of it.
    virtual void OnLevelComplete(std::string_view progression, int score) const = 0;
    virtual void OnLevelFail(std::string_view progression, int score) const = 0;
};

class IBannerAdsEventLogger : public IEventLogger {
public:
    virtual void MarkBannerClicked(std::string_view bannerId) const = 0;
};

// Every member takes the challenge id and the goal id.
class IChallengeEventLogger : public IEventLogger {
public:
    // Both ids are plain text views, so swapped arguments still compile but produce a different
    // event name.
    virtual void OnStartedChallenge(std::string_view challenge, std::string_view goal) const = 0;
    virtual void OnChallengeCollected(std::string_view challenge, std::string_view goal) const = 0;
    virtual void OnWatchAdsToGetOver(std::string_view challenge, std::string_view goal) const = 0;
    virtual void OnWatchAdsToPlay(std::string_view challenge, std::string_view goal) const = 0;
    // The challenge broke during the song, or at its end.
    virtual void OnBrokeChallengePlaying(std::string_view challenge, std::string_view goal) const = 0;
    // Ends its event name with ":endGame" where the call above ends it with ":playing"; the rest
    // is the same.
    virtual void OnBrokeChallengeEndGame(std::string_view challenge, std::string_view goal) const = 0;
};

// Menu clicks are told apart by the label alone.
class INavigationMenuEventLogger : public IEventLogger {
public:
    virtual void Click(std::string_view label) const = 0;
};

// The methods are const and there are no fields, so one instance can serve any number of callers.
class CustomGameEventLogger final : public ICustomGameEventLogger {
public:
    void OnCollectedAchievement(std::string_view achievementId) const override;
    void OnLevelStart(std::string_view progression) const override;
    void OnLevelComplete(std::string_view progression, int score) const override;
    void OnLevelFail(std::string_view progression, int score) const override;
};

class BannerAdsEventLogger final : public IBannerAdsEventLogger {
public:
    void MarkBannerClicked(std::string_view bannerId) const override;
};

// The ids are copied into the event name during the call, so the views need not outlive it.
class ChallengeEventLogger final : public IChallengeEventLogger {
public:
    void OnStartedChallenge(std::string_view challenge, std::string_view goal) const override;
    void OnChallengeCollected(std::string_view challenge, std::string_view goal) const override;
    void OnWatchAdsToGetOver(std::string_view challenge, std::string_view goal) const override;
    void OnWatchAdsToPlay(std::string_view challenge, std::string_view goal) const override;
    void OnBrokeChallengePlaying(std::string_view challenge, std::string_view goal) const override;
    void OnBrokeChallengeEndGame(std::string_view challenge, std::string_view goal) const override;
};

class NavigationMenuEventLogger final : public INavigationMenuEventLogger {
public:
    void Click(std::string_view label) const override;
};

}  // namespace game
