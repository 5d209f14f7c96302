// The asset-pack service stand-in: packs are folders, downloads take frames, can wait for Wi-Fi
// until the player allows mobile data, can fail, and refuse names that are not plain folder names.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "platform/packs/AssetPackDelivery.h"
#include "platform/packs/CellularDataDialog.h"
#include "tests/support/EngineTest.h"

using namespace platform;

namespace {

class AssetPackDeliveryTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The three values are the length of a download in frames, whether it waits for Wi-Fi, and
        // whether it fails. Ten frames leave room to look at a request halfway through.
        AssetPackDelivery::SetSimulation({10, false, false});
    }
    // Each file holds a single "x", so the tests rest on the file names in the pack and not on
    // what the files contain.
    void MakePack(const std::string& name, const std::vector<std::string>& files) {
        auto folder = dataDir / "packs" / name;
        std::filesystem::create_directories(folder);
        for (const auto& f : files) std::ofstream(folder / f) << "x";
    }
    // Frames until the request ends (at most `limit`).
    int RunToEnd(const std::shared_ptr<AssetBundlePackRequest>& r, int limit = 200) {
        // A request that never ends returns the limit instead of hanging the test, so callers
        // still have to check its status or isDone.
        int frames = 0;
        while (!r->isDone() && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(AssetPackDeliveryTest, APackFolderDownloadsOverFramesAndServesItsTemplates) {
    MakePack("week-demo", {"stage-a.json", "stage-b.json"});
    // Only stage-a gets a template, registered under the pack's path without the file extension.
    // That makes stage-b a name which is listed but cannot be loaded, and stage-c one which is
    // neither.
    engine::Resources::RegisterPrefab("packs/week-demo/stage-a", [](engine::GameObject&) {});
    auto request = AssetPackDelivery::RetrieveAssetBundleAsync("week-demo");
    // Five of the ten frames have passed, so progress must lie strictly between 0 and 1, and at
    // least five more frames must follow before the request ends.
    Step(5);
    EXPECT_EQ(request->status, AssetDeliveryStatus::Retrieving);
    EXPECT_GT(request->downloadProgress, 0.0f);
    EXPECT_LT(request->downloadProgress, 1.0f);
    int frames = RunToEnd(request);
    EXPECT_GE(frames, 5);
    EXPECT_EQ(request->status, AssetDeliveryStatus::Loaded);
    EXPECT_EQ(request->error, AssetDeliveryErrorCode::NoError);
    ASSERT_TRUE(request->assetBundle);
    EXPECT_EQ(request->assetBundle->GetAllAssetNames(), (std::vector<std::string>{"stage-a", "stage-b"}));
    EXPECT_NE(request->assetBundle->LoadAsset("stage-a"), nullptr);
    EXPECT_EQ(request->assetBundle->LoadAsset("stage-b"), nullptr) << "no template was made for it";
    EXPECT_EQ(request->assetBundle->LoadAsset("stage-c"), nullptr);
    request->assetBundle->Unload(true);
    // The same name loaded a moment ago; after Unload the bundle gives out nothing.
    EXPECT_EQ(request->assetBundle->LoadAsset("stage-a"), nullptr);
}

TEST_F(AssetPackDeliveryTest, MissingFailingAndUnsafePacksEndWithAnError) {
    MakePack("week-demo", {"stage.json"});
    struct Case {
        std::string name;
        bool fail;
        AssetDeliveryErrorCode error;
    };
    // The pack folder exists, so the names with a path in them are refused for their form: from
    // the packs folder, "../packs/week-demo" leads straight back to week-demo. An empty name would
    // stand for the packs folder itself. Only the second row gets past the lookup and then fails
    // in the download, hence its different error.
    const Case cases[] = {
        {"week-missing", false, AssetDeliveryErrorCode::BundleUnavailable},
        {"week-demo", true, AssetDeliveryErrorCode::NetworkError},
        {"../packs/week-demo", false, AssetDeliveryErrorCode::BundleUnavailable},
        {"packs/week-demo", false, AssetDeliveryErrorCode::BundleUnavailable},
        {"", false, AssetDeliveryErrorCode::BundleUnavailable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AssetPackDelivery::SetSimulation({10, false, c.fail});
        // A refused name still gives a request to wait on; the failure is reported through its
        // status and error, not by a null pointer.
        auto request = AssetPackDelivery::RetrieveAssetBundleAsync(c.name);
        RunToEnd(request);
        EXPECT_TRUE(request->isDone());
        EXPECT_EQ(request->status, AssetDeliveryStatus::Failed);
        EXPECT_EQ(request->error, c.error);
        EXPECT_FALSE(request->assetBundle);
    }
    // A name that climbs out of the folder yields no path to try, so the disk is not searched for
    // it.
    EXPECT_TRUE(AssetPackDelivery::CandidateFolders("../x").empty());
}

TEST_F(AssetPackDeliveryTest, WaitsForWifiUntilThePlayerAllowsMobileData) {
    MakePack("week-demo", {"stage.json"});
    AssetPackDelivery::SetSimulation({4, true, false});
    auto request = AssetPackDelivery::RetrieveAssetBundleAsync("week-demo");
    // Twenty frames are five times the 4-frame download, so progress of 0 means the request is
    // waiting and not merely slow.
    Step(20);
    EXPECT_EQ(request->status, AssetDeliveryStatus::WaitingForWifi);
    EXPECT_FLOAT_EQ(request->downloadProgress, 0.0f);

    auto no = AssetPackDelivery::ShowCellularDataConfirmation();
    ASSERT_NE(AssetPackDelivery::CurrentDialog(), nullptr);
    // A refusal finishes the confirmation but neither fails nor starts the download, so the player
    // can be asked again.
    AssetPackDelivery::CurrentDialog()->Answer(false);
    EXPECT_TRUE(no->isDone());
    EXPECT_FALSE(no->allowed);
    Step(10);
    EXPECT_EQ(request->status, AssetDeliveryStatus::WaitingForWifi);

    auto yes = AssetPackDelivery::ShowCellularDataConfirmation();
    AssetPackDelivery::CurrentDialog()->Answer(true);
    EXPECT_TRUE(yes->allowed);
    // The permission reaches the request that is already waiting; no second request is made.
    RunToEnd(request);
    EXPECT_EQ(request->status, AssetDeliveryStatus::Loaded);
    EXPECT_EQ(AssetPackDelivery::DialogsShown(), 2);
}

TEST_F(AssetPackDeliveryTest, SettingsComeFromThePlatformFile) {
    std::ofstream(dataDir / "platform.json") << R"({"assetPacks": {"downloadFrames": 3, "fail": true}})";
    Restart();  // a new run reads the file afresh
    // SetUp forced 10 frames through SetSimulation; the 3 shows that the new run dropped that and
    // took the file's value. waitForWifi is not in the file and stays false.
    EXPECT_EQ(AssetPackDelivery::simulation().downloadFrames, 3);
    EXPECT_TRUE(AssetPackDelivery::simulation().fail);
    EXPECT_FALSE(AssetPackDelivery::simulation().waitForWifi);
}

}  // namespace
