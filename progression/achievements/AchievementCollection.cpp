/*
 * Turns the authored data into achievement objects and picks out those an activity earns.
 * LoadDefault fetches the text and passes it to Parse, which builds the entries one by one; both
 * return a collection even on failure, never null. The queries are chained: Match narrows
 * UncollectedAchievements, which narrows AllAchievements, so the built-ins take part in matching
 * and come first.
 */
#include "progression/achievements/AchievementCollection.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/Sprite.h"
#include "progression/achievements/AchievementKinds.h"
#include "progression/filters/FilterReader.h"

namespace game {
namespace {

// Names must match exactly, including case. A new kind needs a line here, or its entries are
// logged as unknown and dropped.
std::shared_ptr<BaseAchievement> NewOfKind(const std::string& kind) {
    if (kind == "GeneralAchievement") return std::make_shared<GeneralAchievement>();
    if (kind == "HiddenAchievement") return std::make_shared<HiddenAchievement>();
    if (kind == "LostGameAchievement") return std::make_shared<LostGameAchievement>();
    return nullptr;
}

std::shared_ptr<BaseAchievement> ReadAchievement(const engine::JsonNode& data, const FilterReader& reader,
                                                 const std::string& source) {
    std::string kind = data["kind"].AsString();
    auto achievement = NewOfKind(kind);
    if (!achievement) {
        engine::Debug::LogError(source + ": unknown achievement kind \"" + kind + "\"");
        return nullptr;
    }
    achievement->id = data["id"].AsString();
    // Checked before the icon and filters are read, so a rejected entry loads nothing.
    if (achievement->id.empty()) {
        engine::Debug::LogError(source + ": an achievement without an id is left out");
        return nullptr;
    }
    achievement->title = data["title"].AsString();
    achievement->content = data["content"].AsString();
    achievement->usedSongOrWeekSprite = data["usedSongOrWeekSprite"].AsBool();
    if (std::string icon = data["icon"].AsString(); !icon.empty()) {
        achievement->icon = engine::Resources::Load<engine::Sprite>(icon);
        // A missing icon only warns: the achievement stays in the list and can still be earned.
        if (!achievement->icon) engine::Debug::LogWarning(source + ": no icon at " + icon + " for " + achievement->id);
    }
    achievement->filters = reader.ReadList(data["filters"]);
    // Runs last, when the shared fields are filled in, and lets the kind read its own keys, such
    // as "show".
    achievement->Read(data);
    return achievement;
}

}  // namespace

// Since each call makes new objects, pointers from two calls never compare equal, and a change
// made to one object is not seen by the next call.
AchievementCollection::List AchievementCollection::BuiltInAchievements() {
    return {GeneralAchievement::TwoJondalModeAchievement(), GeneralAchievement::ShottingModeAchievement(),
            GeneralAchievement::PebblonModeAchievement(), GeneralAchievement::ChallengeAchievement(),
            GeneralAchievement::NodeUpModeAchievement()};
}

AchievementCollection::List AchievementCollection::AllAchievements() const {
    List all = BuiltInAchievements();
    all.insert(all.end(), allAchievements.begin(), allAchievements.end());
    return all;
}

AchievementCollection::List AchievementCollection::UncollectedAchievements() const {
    List uncollected;
    // The list is a temporary copy, so its pointers can be moved out; allAchievements keeps its
    // own hold on the authored ones.
    for (auto& achievement : AllAchievements())
        if (!achievement->Collected()) uncollected.push_back(std::move(achievement));
    return uncollected;
}

// Does not stop at the first hit, so one activity can earn several achievements.
AchievementCollection::List AchievementCollection::Match(const IGameActivity* activity) const {
    List collected;
    for (auto& achievement : UncollectedAchievements())
        if (achievement->Match(activity)) collected.push_back(std::move(achievement));
    return collected;
}

std::shared_ptr<AchievementCollection> AchievementCollection::Parse(std::string_view text, const std::string& source) {
    auto collection = std::make_shared<AchievementCollection>();
    std::string error;
    auto root = engine::JsonNode::Parse(text, &error);
    // Text that does not parse logs the parser's error; text that parses to something else, such
    // as a top-level array, logs "not an object".
    if (!root || !root->IsObject()) {
        engine::Debug::LogError(source + " is not an achievement collection (" + (root ? "not an object" : error) +
                                "); no authored achievements this run");
        return collection;
    }
    FilterReader reader;
    // A rejected entry comes back null and is skipped: of three entries where the second has no
    // id, the first and third are kept.
    for (const auto& entry : (*root)["achievements"].Elements())
        if (auto achievement = ReadAchievement(entry, reader, source)) collection->allAchievements.push_back(achievement);
    return collection;
}

std::shared_ptr<AchievementCollection> AchievementCollection::LoadDefault() {
    auto text = engine::Resources::Load<engine::TextAsset>(kResourcePath);
    if (!text) {
        engine::Debug::LogError(std::string("No achievement collection at ") + kResourcePath);
        return std::make_shared<AchievementCollection>();
    }
    return Parse(text->text, kResourcePath);
}

}  // namespace game
