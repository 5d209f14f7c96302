/*
 * Decides for each kind which activities it accepts and builds the five mode unlocks. Every Match
 * first tests the type of the activity and only then runs the filters, so filters never see an
 * activity their kind does not take. The mode unlocks are general achievements made by one helper
 * and differ in id, texts and filter.
 */
#include "progression/achievements/AchievementKinds.h"

#include "engine/Json.h"
#include "engine/Resources.h"
#include "engine/render/Sprite.h"
#include "progression/filters/StoryModeWeekFilter.h"

namespace game {
namespace {
// Turning show off keeps the unlock out of the list without affecting Match, so it can still be
// earned. All mode unlocks use the same icon.
std::shared_ptr<GeneralAchievement> ModeUnlock(const char* id, const char* title, const char* content,
                                               std::shared_ptr<BaseAchievementFilter> filter) {
    auto achievement = std::make_shared<GeneralAchievement>();
    achievement->id = id;
    achievement->title = title;
    achievement->content = content;
    achievement->show = false;
    achievement->icon = engine::Resources::Load<engine::Sprite>(GeneralAchievement::kUnlockModeIcon);
    achievement->filters.push_back(std::move(filter));
    return achievement;
}
}  // namespace

bool GeneralAchievement::Match(const IGameActivity* activity) {
    if (!IsFinishedSong(activity) && !dynamic_cast<const AnimationActionEvent*>(activity)) return false;
    return MatchFilters(*activity);
}

void GeneralAchievement::Read(const engine::JsonNode& data) {
    // Without the key the default of true stays, so an entry is hidden only when its data says so.
    if (data.HasKey("show")) show = data["show"].AsBool();
}

// Stage action events are refused here, unlike in the general kind.
bool HiddenAchievement::Match(const IGameActivity* activity) {
    return IsFinishedSong(activity) && MatchFilters(*activity);
}

bool LostGameAchievement::Match(const IGameActivity* activity) {
    // The cast also fails on a null activity, so the dereference after it is never reached with
    // null.
    return dynamic_cast<const MatchResultActivity*>(activity) && MatchFilters(*activity);
}

void LostGameAchievement::Read(const engine::JsonNode& data) {
    if (data.HasKey("show")) show = data["show"].AsBool();
}

// The condition comes from StoryModeWeekFilter, so the week that opens a mode is changed there,
// not here.
std::shared_ptr<GeneralAchievement> GeneralAchievement::TwoJondalModeAchievement() {
    return ModeUnlock("TwoJondalModeAchievement", "Two Jondal mode is unlocked",
                      "You unlock Two Jondal mode! Let's enjoy!", StoryModeWeekFilter::UnlockTwoJondalFilter());
}
std::shared_ptr<GeneralAchievement> GeneralAchievement::ShottingModeAchievement() {
    return ModeUnlock("ShottingModeAchievement", "Shooting mode is unlocked", "You unlock Shooting mode! Let's enjoy!",
                      StoryModeWeekFilter::UnlockShottingModeFilter());
}
std::shared_ptr<GeneralAchievement> GeneralAchievement::PebblonModeAchievement() {
    return ModeUnlock("PebblonModeAchievement", "Pebblon mode is unlocked", "You unlock Pebblon mode! Let's enjoy!",
                      StoryModeWeekFilter::UnlockPebblonModeFilter());
}
std::shared_ptr<GeneralAchievement> GeneralAchievement::ChallengeAchievement() {
    return ModeUnlock("ChallengeAchievement", "Challenge mode is unlocked", "You unlock Challenge mode! Let's enjoy!",
                      StoryModeWeekFilter::UnlockChallengeModeFilter());
}
// A further mode unlock needs a factory like this one and an entry in
// AchievementCollection::BuiltInAchievements; without the entry it is never matched.
std::shared_ptr<GeneralAchievement> GeneralAchievement::NodeUpModeAchievement() {
    return ModeUnlock("NodeUpModeAchievement", "Note Up mode is unlocked", "You unlock Note Up mode! Let's enjoy!",
                      StoryModeWeekFilter::UnlockNoteUpModeFilter());
}

}  // namespace game
