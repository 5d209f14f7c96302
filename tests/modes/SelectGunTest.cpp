// The gun chooser over the three built-in guns: the chosen one shown first without the offer,
// stepping round both ways, and a gun paid for with an advert kept at once: the preference file
// on disk holds it the moment the advert pays, before any later write or close (as after a kill).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/PlayerStatsStore.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "modes/shooting/GunsConfig.h"
#include "modes/shooting/SelectGunController.h"
#include "tests/support/EngineTest.h"
#include "tests/support/InstantAds.h"

namespace {

namespace fs = std::filesystem;
using game::SelectGunController;

class SelectGunTest : public testing_support::EngineTest {
protected:
    SelectGunController* MakeChooser() {
        engine::GameObject* panel = engine::GameObject::Create("SelectGun");
        auto* chooser = panel->AddComponent<SelectGunController>();
        chooser->gunsConfig = game::GunsConfig::Load();
        chooser->container = engine::GameObject::Create("Container", panel->transform())->transform();
        chooser->btnSelectGun = engine::GameObject::Create("BtnSelectGun", panel->transform());
        chooser->guideText = engine::GameObject::Create("Guide", panel->transform())->AddComponent<engine::Text>();
        panel->SetActive(false);
        return chooser;
    }
    // The index of the one model shown, -1 for none or several.
    static int ShownModel(const SelectGunController& chooser) {
        int shown = -1;
        for (size_t i = 0; i < chooser.listGuns.size(); ++i)
            if (chooser.listGuns[i] && chooser.listGuns[i]->activeSelf()) {
                if (shown >= 0) return -1;
                shown = static_cast<int>(i);
            }
        return shown;
    }
};

TEST_F(SelectGunTest, TheChosenGunComesFirstAndTheModelsGoRoundBothWays) {
    game::PlayerStatsStore::selectedGunId() = "gun-2";
    SelectGunController* chooser = MakeChooser();
    chooser->Show();
    ASSERT_EQ(chooser->gunCount, 3);
    struct Row {
        const char* step;
        int shown;
        bool offer;
    };
    const Row rows[] = {{"show", 1, false}, {"next", 2, true}, {"next", 0, true}, {"prev", 2, true}, {"prev", 1, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.step);
        if (std::string(row.step) == "next") chooser->NextGun();
        if (std::string(row.step) == "prev") chooser->PrevGun();
        EXPECT_EQ(ShownModel(*chooser), row.shown);
        EXPECT_EQ(chooser->btnSelectGun->activeSelf(), row.offer);
        EXPECT_EQ(chooser->guideText->text,
                  row.offer ? SelectGunController::kOfferText : SelectGunController::kSelectedText);
    }
    EXPECT_EQ(chooser->listGuns[2]->name, "gun-3");
}

TEST_F(SelectGunTest, AStoredIdTheListDoesNotHaveShowsTheDefaultGunAsChosen) {
    game::PlayerStatsStore::selectedGunId() = "gun-old";
    SelectGunController* chooser = MakeChooser();
    chooser->Show();
    EXPECT_EQ(ShownModel(*chooser), 0);
    EXPECT_FALSE(chooser->btnSelectGun->activeSelf());
}

TEST_F(SelectGunTest, AGunPaidForWithAnAdvertIsOnDiskAtOnce) {
    game::PlayerStatsStore::selectedGunId() = "gun-1";
    testing_support::InstantAds ads;
    ASSERT_TRUE(ads.Start());
    SelectGunController* chooser = MakeChooser();
    chooser->Show();
    chooser->NextGun();
    chooser->NextGun();
    chooser->SelectGun();
    const double until = engine::Time::timeAsDouble + 5.0;
    while (game::PlayerStatsStore::selectedGunId() != "gun-3" && engine::Time::timeAsDouble < until) Step();
    ASSERT_EQ(game::PlayerStatsStore::selectedGunId(), "gun-3");
    EXPECT_FALSE(chooser->btnSelectGun->activeSelf());
    EXPECT_EQ(chooser->guideText->text, SelectGunController::kSelectedText);

    // The files as a kill would leave them this moment: a copy read as a fresh start reads them.
    const fs::path copy = dataDir / "after-kill";
    fs::create_directories(copy);
    for (const auto& entry : fs::directory_iterator(dataDir))
        if (entry.is_regular_file()) fs::copy_file(entry.path(), copy / entry.path().filename());
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::Open(copy / "prefs.db");
    EXPECT_EQ(engine::PlayerPrefs::GetString("current_gun_id"), "gun-3");
    EXPECT_EQ(game::PlayerStatsStore::CurrentGunId(), "gun-3");
}

}  // namespace
