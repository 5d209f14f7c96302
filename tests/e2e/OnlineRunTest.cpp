// The online screens as a person meets them, against the project's backend in process: a story
// song won posts its score once, the leaderboard asks a nameless player for a name and shows the
// player's row, a stopped backend shows the leaderboard's failure text and the game goes on, and
// the feedback form checks its address before it sends. Screenshots of the leaderboard are kept
// in the test temporary folder (leaderboard-*.png) for a person to look at.

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/GameConfig.h"
#include "core/LevelController.h"
#include "core/PlayerStatsStore.h"
#include "core/SceneController.h"
#include "core/StoreProvider.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/ModeSelectController.h"
#include "progression/LeaderboardController.h"
#include "services/cloud/DeviceIdentifier.h"
#include "services/support/PlayerNamePopup.h"
#include "tests/e2e/MenuRunTest.h"
#include "tests/support/BackendFixture.h"

namespace {

using game::SceneController;

// Judges the online screens by what reached the backend: tests count and read the requests in its
// log instead of relying on the game's state alone. GoogleTest builds a new fixture for each test,
// so the backend member and its log are not shared between tests. Requests a test sends itself,
// such as PostRival's, are in the log too and belong in the expected counts.
class OnlineRunTest : public testing_support::MenuRunTest {
protected:
    // Online calls on (the cached remote value of an earlier run) and online.json for the backend;
    // `prepare` runs on the fresh engine before the scene opens.
    void OpenOnline(const std::string& scene, const std::function<void()>& prepare = [] {}) {
        // The first of two restarts: the files and preferences below are prepared on this engine,
        // then OpenScene restarts it and loads the scene with them in place.
        Restart();
        std::ofstream(dataDir / "remote-config.json") << R"({"ISCLLAPI": "1"})";
        engine::PlayerPrefs::SetString("ISCLLAPI", "1");
        backend.PointGameAtIt(dataDir);
        prepare();
        // Preferences set above and by `prepare` have to outlive the restart inside OpenScene, so
        // they are saved before it.
        engine::PlayerPrefs::Save();
        OpenScene(scene, testing_support::kQuickAdverts);
        Step(10);
        // Guards the tests that expect no request: with online calls off, an empty log would prove
        // nothing.
        ASSERT_EQ(game::GameConfig::isApiEnabled, 1);
    }
    // Both method and path must match exactly, so a GET of "/leaderboard/" is not counted among
    // the posts to "/leaderboard/player". The entries are copies, in the order the backend lists
    // them.
    std::vector<engine::JsonNode> Logged(const std::string& method, const std::string& path) const {
        std::vector<engine::JsonNode> out;
        for (auto& r : backend.Requests())
            if (r["method"].AsString() == method && r["path"].AsString() == path) out.push_back(r);
        return out;
    }
    // A player of another device on the story board.
    void PostRival(const std::string& name, int score) {
        // Talks to the backend directly, so the game need not be running. The name goes into the
        // JSON text as it is, so it must hold no quotes or backslashes.
        httplib::Client client(backend.Url(""));
        const std::string body = R"({"gameModeName":"StoryMode","gameMode":1,"player":{"name":")" + name +
                                 R"(","playerId":"rival-device","gamePackageId":"com.tapline.game"},"score":)" +
                                 std::to_string(score) + "}";
        auto answer = client.Post("/leaderboard/player", {{"cloudToken", backend.tokens().cloud}}, body,
                                  "application/json");
        // The answer is empty when the connection failed, so it is tested before its status is
        // read.
        ASSERT_TRUE(answer && answer->status == 200);
    }

    testing_support::BackendFixture backend;
};

// The same, drawn by the software renderer at half size so screenshots can be taken.
class OnlineScreenTest : public OnlineRunTest {
protected:
    // The base configuration runs first, so that the renderer and size set here are the ones that
    // stay.
    void Configure(engine::EngineConfig& config) override {
        OnlineRunTest::Configure(config);
        config.renderer = engine::RendererKind::Offscreen;
        config.screenWidth = 360;
        config.screenHeight = 640;
    }
    // Saves the frame and answers it; a copy stays in the test temporary folder.
    std::shared_ptr<engine::Texture2D> Screenshot(const std::string& name) {
        // Draws a fresh frame, so the picture shows changes made since the last step.
        Step();
        const auto file = dataDir / name;
        EXPECT_TRUE(engine::Render::SaveScreenshot(file));
        // The copy is only for a person to look at; with an error code passed in, a failed copy
        // neither throws nor fails the test.
        std::error_code ignored;
        std::filesystem::copy_file(file, std::filesystem::path(testing::TempDir()) / name,
                                   std::filesystem::copy_options::overwrite_existing, ignored);
        return engine::Texture2D::LoadFile(file);
    }
    // The colour a few pixels inside the left edge of the object's rectangle, half way up.
    static engine::Color LeftEdge(const engine::Texture2D& shot, const engine::GameObject* object) {
        engine::Vector3 c[4];
        object->transformAs<engine::RectTransform>()->GetWorldCorners(c);
        // World corners are used directly as pixel positions, which works because the screenshot
        // has the size of the configured screen. Corners (20, 300) and (340, 340) give pixel (23,
        // 320).
        return shot.GetPixel(static_cast<int>(c[0].x) + 3, static_cast<int>((c[0].y + c[2].y) / 2));
    }
};

// Follows one score through three places: the body the backend received, the best stored under
// "LeaderboardStoryMode" and the song's own high score must all agree.
TEST_F(OnlineRunTest, AStorySongWonPerfectlyPostsItsScoreOnceAndStoresTheBest) {
    OpenOnline(SceneController::SCENE_MODE_SELECT,
               [] { game::StoreProvider::instance.PlayerProfileStore().SetCurrentWeekUnlock(1); });
    ASSERT_TRUE(StepUntil([] { return engine::FindObjectOfType<game::ModeSelectController>() != nullptr; }, 60));
    EXPECT_TRUE(Named("Leaderboard")->activeSelf()) << "the board's entry shows while online calls are on";
    Tap(Named("StoryMode"));
    Step(20);
    ASSERT_EQ(game::LevelController::ins->currentWeek, 1) << "week 0 has no board";
    Tap(Named("WeekSelect/StartGame/Start"));
    ASSERT_TRUE(StepUntilPlayingWall());
    PlayPerfectly();
    const std::string song = game::LevelController::ins->GetCurrentSong()->id;
    // The post is answered in real time, so stepping frames alone could finish before the stored
    // best appears.
    ASSERT_TRUE(StepUntilWall([] { return engine::PlayerPrefs::GetInt("LeaderboardStoryMode", 0) > 0; }, 10.0));
    StepUntilWall([] { return false; }, 1.0);  // time for a second post, were one sent

    const auto posts = Logged("POST", "/leaderboard/player");
    ASSERT_EQ(posts.size(), 1u) << backend.RequestLogText();
    // The log keeps the request body as text, so it is parsed a second time before its fields can
    // be read.
    auto body = engine::JsonNode::Parse(posts[0]["body"].AsString());
    ASSERT_TRUE(body.has_value());
    const int best = engine::PlayerPrefs::GetInt("LeaderboardStoryMode", 0);
    EXPECT_EQ((*body)["score"].AsInt(), best);
    EXPECT_EQ(best, game::LevelController::ins->GetHighScore(0, song)) << "the song's high score is posted";
    EXPECT_EQ((*body)["player"]["playerId"].AsString(), game::DeviceIdentifier::Get());
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

TEST_F(OnlineScreenTest, ANamelessPlayerNamesThemselfAndTheBoardLoadsOnceWithTheirRowHighlighted) {
    // Posted before the scene opens, so the board's first load already holds this row. Its 50,000
    // beats the player's 12,345, which puts the player second, and the tags in the name show
    // whether markup is taken literally.
    PostRival("<b>Rival</b>", 50000);
    OpenOnline(SceneController::SCENE_LEADERBOARD,
               [] { engine::PlayerPrefs::SetInt(std::string("high_score_") + "mode-story", 12345); });
    auto* popup = engine::FindObjectOfType<game::PlayerNamePopup>(true);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->gameObject()->activeInHierarchy()) << "\"Anonymous\" is asked for a name first";
    EXPECT_TRUE(Logged("GET", "/leaderboard/").empty()) << "nothing is loaded before the name";

    popup->nameField->SetText("Tap-Line Star!");
    EXPECT_EQ(popup->nameField->text(), "TapLine Star") << "symbols go as they are typed";
    Tap(Named("PlayerNamePopup/Save"));
    EXPECT_EQ(game::StoreProvider::instance.PlayerProfileStore().GetPlayerName(), "TapLine Star");
    // The score was set only as the story high score; finding 12345 under the leaderboard's key
    // shows that opening the board passed it on.
    ASSERT_TRUE(StepUntilWall([] { return engine::PlayerPrefs::GetInt("LeaderboardStoryMode", 0) == 12345; }, 10.0));
    Step(5);
    EXPECT_EQ(Logged("GET", "/leaderboard/").size(), 1u) << "one load for the save (not one more for the close)";
    EXPECT_EQ(Logged("POST", "/leaderboard/player").size(), 2u) << "the rival's, and the story high score once";

    engine::GameObject* rows = Named("Board/Rows");
    ASSERT_NE(rows, nullptr);
    // Asserted before GetChild, so the two lookups below have rows to find.
    ASSERT_EQ(rows->transform()->childCount(), 2);
    auto* rival = rows->transform()->GetChild(0)->gameObject()->GetComponent<game::LeaderboardItemController>();
    auto* mine = rows->transform()->GetChild(1)->gameObject()->GetComponent<game::LeaderboardItemController>();
    EXPECT_EQ(rival->txtPlayerName->text, "<b>Rival</b>");
    EXPECT_FALSE(rival->txtPlayerName->supportRichText) << "a name cannot restyle its row";
    EXPECT_EQ(mine->txtPlayerName->text, "TapLine Star");
    EXPECT_EQ(mine->txtOrder->text, "2");
    EXPECT_EQ(mine->textPlayerScore->text, "12,345");
    EXPECT_EQ(mine->background->color, game::LeaderboardItemController::kMainPlayerColor);
    EXPECT_EQ(rival->background->color, engine::Color::white());
    // The checks above read the colours set on the components; the picture shows whether they are
    // really drawn that way.
    auto shot = Screenshot("leaderboard-named.png");
    ASSERT_TRUE(shot);
    const engine::Color own = LeftEdge(*shot, mine->gameObject());
    EXPECT_GT(own.g, 0.8f);
    EXPECT_LT(own.r, 0.3f) << "the player's row is green";
    // Red tells the rows apart: it is high in white and, by the check above, below 0.3 in the
    // player's green.
    EXPECT_GT(LeftEdge(*shot, rival->gameObject()).r, 0.8f) << "another player's row is white";
}

TEST_F(OnlineRunTest, ClosingTheNamePopupWithoutANameStillLoadsTheBoardOnce) {
    // Nothing is prepared, so the player has neither a name nor a story high score.
    OpenOnline(SceneController::SCENE_LEADERBOARD);
    Tap(Named("PlayerNamePopup/Close"));
    ASSERT_TRUE(StepUntilWall([this] { return !Logged("GET", "/leaderboard/").empty(); }, 10.0));
    // The condition never holds, so this spends the full half second, in which a second load would
    // show up in the log and the answer to the first can be handled.
    StepUntilWall([] { return false; }, 0.5);
    EXPECT_EQ(Logged("GET", "/leaderboard/").size(), 1u);
    EXPECT_TRUE(Logged("POST", "/leaderboard/player").empty()) << "no story high score yet: nothing to post";
    EXPECT_EQ(Named("Board/Rows")->transform()->childCount(), 0);
    EXPECT_EQ(game::StoreProvider::instance.PlayerProfileStore().GetPlayerName(), "Anonymous");
}

TEST_F(OnlineScreenTest, AStoppedBackendShowsTheFailureTextAndTheGameGoesOn) {
    // The name keeps the name popup from coming first. The backend stops after the game was
    // pointed at it but before the scene opens, so the very first load meets an address that no
    // longer answers.
    OpenOnline(SceneController::SCENE_LEADERBOARD, [this] {
        game::StoreProvider::instance.PlayerProfileStore().SetPlayerName("Tester");
        backend.Stop();
    });
    engine::GameObject* warning = Named("LoadWarning");
    ASSERT_TRUE(StepUntilWall([&] { return warning->activeInHierarchy(); }, 10.0));
    EXPECT_EQ(warning->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>()->text,
              game::LeaderboardController::kLoadFailedText);
    // The picture is not examined here, but the call still checks that it could be saved.
    Screenshot("leaderboard-offline.png");
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0) << "offline is not an error";
    Tap(Named("LoadWarning/Ok"));
    Tap(Named("Back"));
    ASSERT_TRUE(StepUntilWall([] { return ActiveScene() == SceneController::SCENE_MODE_SELECT; }, 10.0));
}

TEST_F(OnlineRunTest, FeedbackChecksTheAddressFirstAndAValidOneSendsOneRequest) {
    OpenOnline(SceneController::SCENE_MODE_SELECT);
    ASSERT_TRUE(StepUntil([] { return engine::FindObjectOfType<game::ModeSelectController>() != nullptr; }, 60));
    Tap(Named("Support"));
    Tap(Named("SupportPanel/Feedback"));
    engine::GameObject* form = Named("FeedbackForm");
    ASSERT_TRUE(StepUntilWall([&] { return form->activeInHierarchy(); }, 10.0)) << "shown once the user information came";
    EXPECT_EQ(Logged("GET", "/supporter/user-information").size(), 1u);
    StepSeconds(1.0);  // the translucent overlay fades out
    auto* email = Named("FeedbackForm/Email")->GetComponent<engine::InputField>();
    auto* text = Named("FeedbackForm/Feedback")->GetComponent<engine::InputField>();
    // This address is refused by the game itself, so the toast is expected right after the tap,
    // with no wait for the backend.
    email->SetText("player@localhost");
    text->SetText("More songs please");
    Tap(Named("FeedbackForm/Send"));
    EXPECT_EQ(LastToast(), "Please submit your correct email!");

    email->SetText("Player@Example.com");
    Tap(Named("FeedbackForm/Send"));
    // LastToast gives the newest toast, so the earlier refusal cannot satisfy this wait; the new
    // text comes only after the backend has answered.
    ASSERT_TRUE(StepUntilWall([] { return LastToast() == "Success!"; }, 10.0));
    const auto sent = Logged("POST", "/supporter/feedback");
    // Counts both taps on Send: a single request means the refused address sent nothing.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0]["headers"].HasKey("cloudToken"));
    EXPECT_FALSE(form->activeInHierarchy()) << "a sent feedback closes its form";
    // Neither the player's address nor their message may end up in the game's log.
    EXPECT_FALSE(logs->Contains("Player@Example.com"));
    EXPECT_FALSE(logs->Contains("More songs please"));
}

}  // namespace
