// Boost buttons: their labels, which mode hides which button, the mark that follows the flag, the
// design event (with an empty song id when no song is current), an advert that fails or is
// skipped, and what the flags do to the next song's health and note speed.

#include <gtest/gtest.h>

#include "chart/HealthBar.h"
#include "core/GameConfig.h"
#include "core/GameModifiers.h"
#include "core/LevelController.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/Analytics.h"
#include "progression/BoostItem.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SongFixtures.h"

namespace {

using game::BoostItem;
using game::BoostType;
using game::GameMode;
using game::GameModifiers;

class BoostItemTest : public testing_support::EngineTest {
protected:
    // Builds the button with the parts the item refers to: an info text and an in-use mark, both
    // as children. The fields are filled in after AddComponent, so tests call Step before they
    // look at anything the item sets up by itself.
    BoostItem* MakeButton(BoostType type) {
        auto* go = engine::GameObject::Create("Boost");
        go->AddComponent<engine::RectTransform>();
        go->AddComponent<engine::Button>();
        auto* item = go->AddComponent<BoostItem>();
        item->boostType = type;
        auto* info = engine::GameObject::Create("Info", go->transform());
        info->AddComponent<engine::RectTransform>();
        item->txtInfo = info->AddComponent<engine::Text>();
        item->gInUse = engine::GameObject::Create("InUse", go->transform());
        return item;
    }
    // The catalogue has a single song, so the current song is song-a, the id that appears in the
    // recorded event.
    game::LevelController* Level(GameMode mode) {
        game::LevelController* level =
            testing_support::MakeLevelController(testing_support::MakeCatalogue({{"song-a", 0}}));
        level->SetGameMode(mode);
        return level;
    }
    // Compares whole names, so an event that ends in a song id cannot pass for one with an empty
    // id.
    static bool Recorded(const std::string& name) {
        for (const auto& e : platform::Analytics::RecordedEvents())
            if (e.name == name) return true;
        return false;
    }
};

TEST_F(BoostItemTest, LabelsShowTheFactorsOfTheThreeKindsThatHaveOne) {
    const std::pair<BoostType, const char*> cases[] = {{BoostType::Health, "x2"},
                                                       {BoostType::SpeedDown, "x0.8"},
                                                       {BoostType::SpeedUp, "x2"},
                                                       {BoostType::GhostTap, ""},
                                                       {BoostType::LuckyStar, ""}};
    for (const auto& [type, label] : cases) {
        SCOPED_TRACE(BoostItem::Name(type));
        EXPECT_EQ(BoostItem::Label(type), label);
    }
    Level(GameMode::FreePlay);
    // The static label was checked above. This part shows that the item writes it into its own
    // text during its first step.
    BoostItem* speed = MakeButton(BoostType::SpeedDown);
    Step();
    EXPECT_EQ(speed->txtInfo->text, "x0.8");
}

TEST_F(BoostItemTest, ButtonsTheModeDoesNotOfferHideThemselves) {
    struct Case {
        GameMode mode;
        BoostType type;
        bool shown;
    } cases[] = {{GameMode::FreePlay, BoostType::GhostTap, true},
                 {GameMode::FreePlayShottingGame, BoostType::GhostTap, false},
                 {GameMode::PebblonFreePlay, BoostType::GhostTap, false},
                 {GameMode::PebblonFreePlay, BoostType::LuckyStar, false},
                 {GameMode::FreePlayShottingGame, BoostType::LuckyStar, true},
                 {GameMode::PebblonFreePlay, BoostType::Health, true}};
    // One controller serves all rows. The mode is set before each button is made, since the button
    // decides during its first step whether to hide.
    game::LevelController* level = Level(GameMode::FreePlay);
    for (const Case& c : cases) {
        // Puts mode and type into one number, the type being the last digit, to tell which row
        // failed.
        SCOPED_TRACE(static_cast<int>(c.mode) * 10 + static_cast<int>(c.type));
        level->SetGameMode(c.mode);
        BoostItem* item = MakeButton(c.type);
        Step();
        EXPECT_EQ(item->gameObject()->activeSelf(), c.shown);
    }
    level->SetGameMode(GameMode::CharacterTest);
    auto* row = engine::GameObject::Create("Boosts");
    // In this mode the whole row object is switched off by its own component, without any button
    // being asked.
    row->AddComponent<game::BoostItemUI>();
    Step();
    EXPECT_FALSE(row->activeSelf()) << "no boosts in the character test";
}

TEST_F(BoostItemTest, ATakenBoostSetsItsFlagMarkAndEventAndAFailedAdvertClearsTheMarkOnly) {
    game::LevelController* level = Level(GameMode::FreePlay);
    BoostItem* item = MakeButton(BoostType::SpeedUp);
    Step();
    // The mark starts out hidden because the flag is not set yet, so the check after OnActive
    // shows a real change.
    EXPECT_FALSE(item->gInUse->activeSelf());
    item->OnActive();
    EXPECT_TRUE(GameModifiers::speedUp);
    EXPECT_TRUE(item->gInUse->activeSelf());
    EXPECT_TRUE(Recorded("BoostItem:SpeedUp:song-a"));

    // A second button of the same type stands for a reopened panel. It shares nothing with the
    // first but the static flag, so its mark must come from there.
    BoostItem* again = MakeButton(BoostType::SpeedUp);
    Step();
    EXPECT_TRUE(again->gInUse->activeSelf()) << "the panel opened again shows the boost as taken";
    again->OnAdFailed();
    EXPECT_FALSE(again->gInUse->activeSelf());
    EXPECT_TRUE(GameModifiers::speedUp) << "a failed advert takes nothing away";

    // Index 5 lies outside the catalogue of one song, so there is no current song. The event is
    // still sent, with nothing after the last colon.
    level->currentSongId = 5;  // no such song
    MakeButton(BoostType::Health)->OnActive();
    EXPECT_TRUE(Recorded("BoostItem:Health:")) << "no current song: an empty song id";
}

TEST_F(BoostItemTest, WithoutAnAdvertManagerAClickSetsNothing) {
    Level(GameMode::FreePlay);
    BoostItem* item = MakeButton(BoostType::GhostTap);
    Step();
    // The mark is switched on by hand, so finding it off afterwards shows that the click itself
    // cleared it.
    item->gInUse->SetActive(true);
    // No advert manager is created here. The click ends like a failed advert: the mark goes off
    // and the boost flag stays unset.
    item->OnBtnClick();
    EXPECT_FALSE(GameModifiers::ghostTap);
    EXPECT_FALSE(item->gInUse->activeSelf());
}

TEST_F(BoostItemTest, TheHealthBoostDoublesTheBarsMaximumAndBothSpeedsMultiply) {
    auto* bar = engine::GameObject::Create("Bar")->AddComponent<game::HealthBar>();
    bar->Reset(nullptr);
    // Read after a reset without any boost, so both maximums come from the same path and differ
    // only by the flag.
    const float plain = bar->MAX_HEALTH;
    MakeButton(BoostType::Health)->OnActive();
    // The bar is reset again after the boost is taken, as it would be for a next song, and only
    // then is the new maximum read.
    bar->Reset(nullptr);
    EXPECT_FLOAT_EQ(bar->MAX_HEALTH, plain * game::GameConfig::healthBoostFactor);
    MakeButton(BoostType::SpeedDown)->OnActive();
    MakeButton(BoostType::SpeedUp)->OnActive();
    // With both speed boosts taken, the factors multiply: 0.8 times 2 is 1.6. Neither replaces the
    // other.
    EXPECT_FLOAT_EQ(GameModifiers::PlayFactor(), 1.6f);
    // The flags are static and outlive the buttons that set them, so they have to be reset
    // explicitly. The factor then returns to 1.
    GameModifiers::Reset();
    EXPECT_FLOAT_EQ(GameModifiers::PlayFactor(), 1.0f);
}

}  // namespace
