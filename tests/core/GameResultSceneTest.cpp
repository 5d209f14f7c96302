// The result scene's controller: the outcome screen and its activity, the next song, the way home
// and the replay, each behind an interstitial gate that goes on exactly once.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/DataTransaction.h"
#include "core/GameConfig.h"
#include "core/GameModifiers.h"
#include "core/GameResultSceneController.h"
#include "core/GameStatic.h"
#include "core/LevelController.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "platform/ads/AdScreen.h"
#include "platform/ads/AdSimulation.h"
#include "presentation/GameOverController.h"
#include "progression/GameActivityCenter.h"
#include "progression/IGameActivityListener.h"
#include "services/AdsManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SongFixtures.h"

using game::GameMode;
using game::GameResultSceneController;
using platform::AdSimulation;

namespace {

// How often each scene was built in this test.
std::map<std::string, int> g_built;

// Listens on the activity bus for the two activities a result scene can send, and keeps what
// arrived so that a test can check both kind and payload. It is a component so that it can live on
// a game object and be destroyed with it between rounds.
class ActivityLog : public engine::ComponentOf<ActivityLog>, public game::IGameActivityListener {
  public:
    ACTIVITY_HANDLER(ActivityLog, game::FinishedSongActivity, game::MatchResultActivity)
    std::string id = game::GameActivity::NewGuid();
    // Grows by one entry per delivered activity, in order of arrival, so a double send shows up as
    // a second entry.
    std::vector<std::string> types;
    // Runs parallel to the type names: both handled activity types carry a recorder, so each
    // delivery adds one pointer here too.
    std::vector<std::shared_ptr<game::MatchRecorder>> records;
    const std::string& Id() const override { return id; }
    // The static cast relies on each delivered activity deriving from GameActivity. The two
    // dynamic casts then pick out the concrete type, because the recorder is a field of the
    // concrete classes.
    void Handle(const std::shared_ptr<game::IGameActivity>& activity) override {
        auto& a = static_cast<game::GameActivity&>(*activity);
        types.push_back(a.TypeName());
        if (auto* f = dynamic_cast<game::FinishedSongActivity*>(&a)) records.push_back(f->matchRecorder);
        if (auto* m = dynamic_cast<game::MatchResultActivity*>(&a)) records.push_back(m->matchRecorder);
    }
    // Takes this listener off the bus, which was handed a raw pointer to it. The check covers a
    // bus that is already gone, as can happen in a teardown.
    void Dispose() override {
        if (auto* bus = game::GameActivityCenter::Instance()) bus->Unregister(this);
    }
};

class GameResultSceneTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The map is shared by the tests of this process, so counts left by an earlier test would
        // spoil the exact numbers expected here.
        g_built.clear();
        for (const char* name : {"Game", "LevelSelect2", "ModeSelect2", "LevelSelectPebblon", "event-halloween"}) {
            std::string scene = name;
            // The name is captured by value because the builder runs long after this loop variable
            // is gone.
            engine::SceneManager::ReplaceScene(scene, [scene] { ++g_built[scene]; });
        }
        {
            engine::ConstructionScope scope;
            // Three songs in week 1 and one in week 2: "b" follows "a", "c" ends a week without
            // ending the list, and "d" ends the list.
            level = testing_support::MakeLevelController(
                testing_support::MakeCatalogue({{"a", 1}, {"b", 1}, {"c", 1}, {"d", 2}}));
            // The tests load other scenes and read the controller afterwards, so it must outlive a
            // scene change.
            engine::DontDestroyOnLoad(level->gameObject());
        }
        Step();
        // Makes "a" the current song, index 0, which is the starting point for the later checks on
        // currentSongId.
        level->StartGame(GameMode::FreePlay, "a", false);
        handover = game::DataTransaction::Instance();
        handover->matchRecorder = std::make_shared<game::MatchRecorder>();
    }
    // The result scene as content builds it, for the outcome in the hand-over.
    GameResultSceneController* Open() {
        // Panels are created and wired inside one scope, so the controller has its three panel
        // references before the scope closes. The outcome must already be in the hand-over when
        // this is called. Each call overwrites the fixture's pointers, so after a second Open they
        // refer to the newest scene.
        engine::ConstructionScope scope;
        engine::GameObject* root = engine::GameObject::Create("GameResultSceneController");
        scene = root->AddComponent<GameResultSceneController>();
        scene->delayLoadingTime = 0.2f;
        result = engine::GameObject::Create("Result");
        // The panels start hidden, so a panel found active later was turned on by the controller.
        result->SetActive(false);
        gameOver = engine::GameObject::Create("GameOver");
        gameOver->SetActive(false);
        over = gameOver->AddComponent<game::GameOverController>();
        weekClear = engine::GameObject::Create("WeekClear");
        weekClear->SetActive(false);
        scene->gGameResult = result;
        scene->gGameOver = gameOver;
        scene->gWeekClear = weekClear;
        return scene;
    }
    // Starts a simulated advert service and then removes the waiting time between adverts, so that
    // the next request for an interstitial is shown at once. Tests that skip this call run without
    // an advert manager.
    game::AdsManager* StartAdsWithOpenGate() {
        platform::AdSettings s;
        s.primary = {true, 0.05, 0.1, 1.0};
        s.fallback = {true, 0.05, 0.1, 1.0};
        s.interstitialSeconds = 0.3;
        AdSimulation::UseSettings(s);
        engine::GameObject* go = engine::GameObject::Create("AdsManager");
        engine::DontDestroyOnLoad(go);
        auto* ads = go->AddComponent<game::AdsManager>();
        // Gives the manager and the simulated networks time to start before the gate is opened by
        // hand below.
        StepSeconds(0.5);
        game::GameConfig::interstitialInterval = 0;
        game::GameConfig::menuInterstitialInterval = 0;
        // With an interval of 0 and a last showing 1000 seconds before time zero, enough time has
        // passed whatever the clock says.
        ads->lastTimeShowAdsFullVideo = ads->lastTimeShowAdsFullVideo2 = -1000.0f;
        ads->lastTimeShowAdsReward = -100.0f;
        return ads;
    }
    // Steps until the advert may be closed, for at most 120 steps, so an advert that never allows
    // it cannot hang the test. The assertion guards the dereference after it; a failure leaves
    // this helper but does not stop the calling test.
    void CloseAdvert() {
        for (int i = 0; i < 120 && AdSimulation::CurrentScreen() && !AdSimulation::CurrentScreen()->canClose(); ++i)
            Step();
        ASSERT_NE(AdSimulation::CurrentScreen(), nullptr);
        AdSimulation::CurrentScreen()->Close();
        // A few frames let the closing travel back to whoever waits behind the gate.
        Step(4);
    }
    game::LevelController* level = nullptr;
    game::DataTransaction* handover = nullptr;
    GameResultSceneController* scene = nullptr;
    engine::GameObject* result = nullptr;
    engine::GameObject* gameOver = nullptr;
    game::GameOverController* over = nullptr;
    engine::GameObject* weekClear = nullptr;
};

TEST_F(GameResultSceneTest, AWonSongShowsTheResultAndALostOneTheGameOverPanelEachWithOneActivity) {
    for (auto kind : {game::GameResultKind::WIN, game::GameResultKind::LOSE}) {
        SCOPED_TRACE(static_cast<int>(kind));
        ActivityLog* log = nullptr;
        engine::Animator* stageAnimation = nullptr;
        {
            engine::ConstructionScope scope;
            log = engine::GameObject::Create("Log")->AddComponent<ActivityLog>();
            if (kind == game::GameResultKind::LOSE) {
                engine::GameObject* anim = engine::GameObject::Create("StageGameOver");
                // Hidden at first, so that the later check on activeSelf proves the panel switched
                // it on.
                anim->SetActive(false);
                stageAnimation = anim->AddComponent<engine::Animator>();
                handover->animCustomGameOver = stageAnimation;
            }
        }
        // Registration comes before Open, as the scene sends its activity while starting and a
        // late listener would miss it.
        game::GameActivityCenter::Instance()->Register(log);
        handover->gameResult = kind;
        Open();
        Step(3);
        const bool won = kind == game::GameResultKind::WIN;
        EXPECT_EQ(GameResultSceneController::ins.get(), scene);
        EXPECT_EQ(result->activeSelf(), won);
        EXPECT_EQ(gameOver->activeSelf(), !won);
        EXPECT_EQ(log->types, (std::vector<std::string>{won ? "FinishedSongActivity" : "MatchResultActivity"}));
        ASSERT_EQ(log->records.size(), 1u);
        // Compares pointers: the activity must carry the very recorder from the hand-over, not a
        // copy.
        EXPECT_EQ(log->records[0], handover->matchRecorder);
        if (!won) {
            EXPECT_EQ(over->animator.get(), stageAnimation) << "the stage's own game-over animation plays";
            EXPECT_TRUE(stageAnimation->gameObject()->activeSelf());
        }
        // Clears this round's scene, panel and listener before the other outcome is played, so
        // neither round sees the other's objects.
        engine::Destroy(scene->gameObject());
        engine::Destroy(gameOver);
        engine::Destroy(log->gameObject());
        Step();
    }
    EXPECT_FALSE(handover->animCustomGameOver) << "the panel destroys the stage's animation when it goes";
}

TEST_F(GameResultSceneTest, NextWaitsForTheShownAdvertAndGoesOnOnce) {
    StartAdsWithOpenGate();
    handover->gameResult = game::GameResultKind::WIN;
    Open();
    Step();
    scene->OnBtnNextClick();
    Step(3);
    ASSERT_NE(AdSimulation::CurrentScreen(), nullptr) << "a gated interstitial";
    // Much longer than the advert's 0.3 seconds: it stays up until closed, and no timer may load
    // the scene behind it.
    StepSeconds(2.0);
    EXPECT_EQ(g_built["Game"], 0) << "nothing goes on while the advert is up";
    CloseAdvert();
    StepSeconds(2.0);
    // From index 0 to 1, so one click moved on by exactly one song.
    EXPECT_EQ(level->currentSongId, 1);
    EXPECT_EQ(g_built["Game"], 1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Game");
    // Waits again to catch a late second continuation, for example from a timer still running
    // after the advert callback.
    StepSeconds(2.0);
    EXPECT_EQ(g_built["Game"], 1);
}

TEST_F(GameResultSceneTest, NextAfterTheLastSongGoesHomeAndAStoryWeekEndOpensTheWeekClear) {
    // "d" is the last song of the free-play list, so there is no next song to load.
    level->StartGame(GameMode::FreePlay, "d", false);
    handover->gameResult = game::GameResultKind::WIN;
    Open();
    Step();
    scene->OnBtnNextClick();
    StepSeconds(1.2);
    EXPECT_EQ(g_built["LevelSelect2"], 1) << "no advert manager: home at once after the second";
    EXPECT_EQ(g_built["Game"], 0);

    // "c" closes week 1 (a, b, c) although "d" still follows in the catalogue. In story mode the
    // end of the week decides, not the end of the list.
    level->StartGame(GameMode::StoryMode, "c", false);
    Open();
    Step();
    ASSERT_TRUE(level->IsClearWeek());
    scene->OnBtnNextClick();
    // Checked without a step in between: the panels are swapped inside the click itself.
    EXPECT_TRUE(weekClear->activeSelf());
    EXPECT_FALSE(result->activeSelf());
}

TEST_F(GameResultSceneTest, HomeGoesToTheModesMenuOrTheEventsOwnScene) {
    // The last column is the event id expected after going home: it survives in event mode, while
    // the Pebblon row shows a leftover id being cleared.
    const struct {
        GameMode mode;
        const char* eventId;
        const char* scene;
        const char* eventIdAfter;
    } cases[] = {
        {GameMode::FreePlay, "", "LevelSelect2", ""},
        {GameMode::StoryMode, "", "ModeSelect2", ""},
        {GameMode::PebblonFreePlay, "pebblon-", "LevelSelectPebblon", ""},
        {GameMode::EventMode, "event-halloween", "event-halloween", "event-halloween"},
    };
    handover->gameResult = game::GameResultKind::LOSE;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // The lookup with [] further down inserts an entry even for a scene that was not built, so
        // the map must be emptied for the empty() check to mean anything.
        g_built.clear();
        level->gameMode = c.mode;
        level->eventId = c.eventId;
        Open();
        Step();
        scene->OnBtnHomeClick();
        StepSeconds(0.9);
        EXPECT_TRUE(g_built.empty()) << "a second after the end sound";
        // The two waits, 0.9 and 0.3 seconds, bracket the one-second delay: nothing at 0.9, the
        // scene by 1.2.
        StepSeconds(0.3);
        EXPECT_EQ(g_built[c.scene], 1);
        EXPECT_EQ(level->eventId, c.eventIdAfter);
    }
    const std::pair<GameMode, const char*> menus[] = {
        {GameMode::FreePlayNoteUp, "LevelSelect2"},       {GameMode::FreePlayShottingGame, "LevelSelectShottingGame"},
        {GameMode::CharacterTest, "CharacterSelect"},     {GameMode::TwoJondal, "LevelSelectTwoJondal"},
        {GameMode::Challenge, "ModeSelect2"},             {GameMode::StoryModeNoteUp, "ModeSelect2"}};
    Open();
    for (const auto& [mode, name] : menus) {
        level->gameMode = mode;
        EXPECT_EQ(scene->GetLevelSelectSceneName(), name);
    }
}

TEST_F(GameResultSceneTest, AReplayOpensTheHeldGameSceneOrFirstOffersAFreeBoost) {
    handover->gameResult = game::GameResultKind::LOSE;
    Open();
    Step();
    scene->StartLoadNextLevel();
    // Kept to compare identity: a second request must return to the same held load instead of
    // starting another.
    auto held = scene->pendingLoad;
    scene->StartLoadNextLevel();
    EXPECT_EQ(scene->pendingLoad, held) << "one held load";
    scene->ReplayLevel();
    StepSeconds(0.5);
    EXPECT_EQ(g_built["Game"], 0) << "the loading screen shows for 0.6 s first";
    // 0.5 and 0.3 make 0.8 seconds, just past the loading screen's minimum.
    StepSeconds(0.3);
    EXPECT_EQ(g_built["Game"], 1);
    // A replay keeps the song: the index is still that of "a".
    EXPECT_EQ(level->currentSongId, 0);

    // From the game-over panel, with no health boost on: a badge shows and the load waits.
    std::vector<engine::GameObject*> badges;
    {
        // The badges are found by name under the panel, so they are added before the first step
        // after Open and are in place when the panel starts.
        Open();
        engine::ConstructionScope scope;
        for (const char* name : {game::GameOverController::kHealthBadge, game::GameOverController::kGhostTapBadge,
                                 game::GameOverController::kLuckyStarBadge}) {
            badges.push_back(engine::GameObject::Create(name, gameOver->transform()));
            badges.back()->SetActive(false);
        }
    }
    Step();
    game::GameModifiers::healthBoost = false;
    over->OnBtnReplayClick();
    over->OnBtnReplayClick();  // a double tap
    // Far longer than the 0.6 seconds of the loading screen, so a load that was not held would
    // have shown by now.
    StepSeconds(3.0);
    int shown = 0;
    for (auto* badge : badges) shown += badge->activeSelf() ? 1 : 0;
    // One offer out of the three, whichever was chosen; the test does not depend on which.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(g_built["Game"], 1) << "held behind the badge";
    // Lets the held load go on, as the badge would once the player has answered it. The count then
    // rises from 1 to 2.
    scene->AllowActiveScene();
    Step(3);
    EXPECT_EQ(g_built["Game"], 2);
    StepSeconds(2.0);
    EXPECT_EQ(g_built["Game"], 2) << "one replay for two taps";
}

TEST_F(GameResultSceneTest, TheNextSongFallsBackToWhatThePlayerHasUnlocked) {
    level->gameDifficultMode = game::Difficulty::hard;
    level->StartGame(GameMode::FreePlayNoteUp, "a", false);
    handover->gameResult = game::GameResultKind::WIN;
    Open();
    Step();
    scene->NextLevel();
    // Both fallbacks are checked before any step, because they must be settled before the game
    // scene is built and reads them.
    EXPECT_EQ(level->gameMode, GameMode::FreePlay) << "the next song has no note-up version";
    EXPECT_EQ(level->gameDifficultMode, game::Difficulty::normal) << "HARD is locked for it";
    StepSeconds(2.0);
    EXPECT_EQ(g_built["Game"], 1);
}

}  // namespace
