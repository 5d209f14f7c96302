// Fetching a week's asset pack for a song: the status text, success and failure, the mobile-data
// prompt while the download waits for Wi-Fi, and a new load superseding one under way.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/Song.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "platform/packs/AssetPackDelivery.h"
#include "platform/packs/CellularDataDialog.h"
#include "services/AssetDeliveryDownload.h"
#include "tests/support/EngineTest.h"

using game::AssetDeliveryDownload;
using platform::AssetPackDelivery;

namespace {

// Loads asset packs through a simulated delivery service and follows each load until the
// downloader reports that it is done, whether it worked or not. SetUp puts one stage of week-2 on
// disk and registers its prefab; other weeks and stages do not exist and serve as the failing
// cases. Tests choose the delivery's behaviour before calling LoadPack, then step frames and check
// the callbacks, the week id and the loaded map. The downloader holds one pack at a time, so a new
// load first lets go of the last.
class AssetDeliveryDownloadTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AssetPackDelivery::SetSimulation({8, false, false});
        auto folder = dataDir / "packs" / "week-2";
        std::filesystem::create_directories(folder);
        // The stage exists both as a file in the pack folder and as a prefab under the matching
        // path. Nothing is set up for stage-9, so LoadMap answers null for it.
        std::ofstream(folder / "stage-2.json") << "{}";
        engine::Resources::RegisterPrefab("packs/week-2/stage-2", [](engine::GameObject&) {});
        download = AssetDeliveryDownload::Instance();
    }
    static std::shared_ptr<game::Song> SongOfWeek(const std::string& weekId) {
        auto song = std::make_shared<game::Song>();
        song->id = "song-" + weekId;
        song->weekId = weekId;
        song->isIncludeInBuild = false;
        return song;
    }
    void RunUntilDone(int limit = 200) {
        // The limit keeps a load that never ends from hanging the run; the isDone check in the
        // test then fails instead.
        for (int i = 0; i < limit && !download->isDone; ++i) Step();
    }
    AssetDeliveryDownload* download = nullptr;
};

TEST_F(AssetDeliveryDownloadTest, StatusTextCutsThePercentage) {
    // The percentage is cut and not rounded: 0.4567 gives 45.67 and shows 45, and 0.999 still
    // shows 99, so 100% appears only at full progress.
    const std::pair<float, const char*> cases[] = {
        {0.0f, "Downloading data...0%"}, {0.4567f, "Downloading data...45%"},
        {0.999f, "Downloading data...99%"}, {1.0f, "Downloading data...100%"}};
    for (const auto& [progress, text] : cases) EXPECT_EQ(AssetDeliveryDownload::StatusText(progress), text);
}

TEST_F(AssetDeliveryDownloadTest, ALoadedPackServesItsStagesAndReportsProgressMeanwhile) {
    int done = 0;
    download->LoadPack(SongOfWeek("week-2"), [&] { ++done; }, nullptr);
    EXPECT_FALSE(download->isDone);
    Step(4);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The next check shows that the number has moved on from 0%.
    EXPECT_EQ(download->statusText.rfind("Downloading data...", 0), 0u);
    EXPECT_NE(download->statusText, "Downloading data...0%");
    RunUntilDone();
    EXPECT_TRUE(download->isDone);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(download->weekId, "week-2");
    EXPECT_TRUE(download->HasLoadedMap());
    EXPECT_NE(download->LoadMap("stage-2"), nullptr);
    EXPECT_EQ(download->LoadMap("stage-9"), nullptr);
    EXPECT_TRUE(logs->Contains("All asset packs loaded"));
}

TEST_F(AssetDeliveryDownloadTest, AFailedPackLeavesNothingLoadedButEndsTheWait) {
    // A successful load comes first so that the failing one has a pack to unload.
    download->LoadPack(SongOfWeek("week-2"));
    RunUntilDone();
    ASSERT_TRUE(download->HasLoadedMap());

    AssetPackDelivery::SetSimulation({8, false, true});
    int failed = 0;
    download->LoadPack(SongOfWeek("week-2"), nullptr, [&] { ++failed; });
    // Checked before a frame is stepped, so the old pack is gone as soon as the new load is asked
    // for, not when it ends.
    EXPECT_FALSE(download->HasLoadedMap()) << "the previous pack is unloaded first";
    RunUntilDone();
    EXPECT_TRUE(download->isDone);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(download->weekId, "");
    EXPECT_FALSE(download->HasLoadedMap());
    EXPECT_EQ(download->LoadMap("stage-2"), nullptr);
    EXPECT_TRUE(logs->Contains("Couldn't load pack week-2 : NetworkError"));
}

TEST_F(AssetDeliveryDownloadTest, ThePromptComesBackAfterEveryAnswerWhileWaitingForWifi) {
    AssetPackDelivery::SetSimulation({4, true, false});
    download->LoadPack(SongOfWeek("week-2"));
    // Each refusal must bring up a new prompt within three frames. Three refusals and the prompt
    // left open afterwards make the four counted below.
    for (int answer = 0; answer < 3; ++answer) {
        Step(3);
        ASSERT_NE(AssetPackDelivery::CurrentDialog(), nullptr) << "prompt " << answer;
        AssetPackDelivery::CurrentDialog()->Answer(false);
    }
    Step(3);
    EXPECT_EQ(AssetPackDelivery::DialogsShown(), 4);
    EXPECT_FALSE(download->isDone);
    AssetPackDelivery::CurrentDialog()->Answer(true);
    RunUntilDone();
    EXPECT_TRUE(download->HasLoadedMap());
    EXPECT_EQ(AssetPackDelivery::DialogsShown(), 4) << "no prompt once mobile data is allowed";
}

TEST_F(AssetDeliveryDownloadTest, ANewLoadSupersedesOneUnderWay) {
    int firstDone = 0;
    download->LoadPack(SongOfWeek("week-2"), [&] { ++firstDone; }, nullptr);
    // Two frames are too few for the first download to finish, so it is still under way when the
    // second load starts.
    Step(2);
    // This week has no pack folder, so the second load fails. If the first one still delivered its
    // pack, the week id and the loaded map below would show it.
    download->LoadPack(SongOfWeek("week-missing"));
    RunUntilDone();
    // Extra frames after the second load has ended give the superseded one time to call back, if
    // it were still running.
    Step(20);
    EXPECT_EQ(firstDone, 0) << "the earlier load ended without a word";
    EXPECT_TRUE(download->isDone);
    EXPECT_EQ(download->weekId, "") << "the pack asked for last decides";
    EXPECT_FALSE(download->HasLoadedMap());
}

}  // namespace
