// The song result panel and the game-over panel: the line-by-line reveal, the buttons by mode,
// unlocking a song by adverts, the store review, the story leaderboard post, replays and badges.

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "core/DataTransaction.h"
#include "core/GameResultSceneController.h"
#include "core/GameStatic.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/Toast.h"
#include "menus/ToastHolder.h"
#include "platform/Analytics.h"
#include "platform/StoreReview.h"
#include "platform/ads/AdSimulation.h"
#include "presentation/GameOverController.h"
#include "presentation/QuavGameResult.h"
#include "progression/LeaderboardService.h"
#include "services/AdsManager.h"
#include "services/AppOpenAdsManager.h"
#include "tests/presentation/hud/HudFixtures.h"
#include "tests/support/InstantAds.h"

using game::GameMode;
using game::GameOverController;
using game::QuavGameResult;
using platform::AdFormat;
using platform::AdNetwork;
using platform::AdOutcome;
using platform::AdSimulation;

namespace {

// The result scene's controller, counting the navigation the panels ask for.
class CountingScene : public engine::ComponentOf<CountingScene, game::GameResultSceneController> {
  public:
    int loads = 0, nexts = 0;
    // Left empty so that the scene opens no panel of its own and the tests decide which panels
    // exist.
    void ShowOutcomeScreen() override {}
    void StartLoadNextLevel() override { ++loads; }
    void NextLevel() override { ++nexts; }
};

// A board with players (or none) that counts the scores posted to it.
class CountingBoard : public game::IGameModeLeaderboard {
  public:
    // A loaded board is one with at least one player in it, so a single entry is enough.
    explicit CountingBoard(bool loaded) {
        if (loaded) players.push_back({{"top", "", ""}, 1000});
    }
    std::vector<game::LeaderboardPlayer> players;
    std::vector<int> posted;
    GameMode GetGameMode() const override { return GameMode::StoryMode; }
    const std::vector<game::LeaderboardPlayer>& Players() const override { return players; }
    // Fetches nothing and calls neither action, so an empty board stays empty through the whole
    // test.
    void LoadLeaderboard(PlayersAction, Action) override {}
    // Notes the score and leaves the player list as it was, so posting does not turn an unloaded
    // board into a loaded one.
    void PostScore(int score, PlayersAction, Action) override { posted.push_back(score); }
};

// Starts switched off, so a button found on was switched on by the panel.
engine::GameObject* Button(const char* name, engine::GameObject* parent) {
    return hud_test::Child(name, parent, false);
}

engine::Text* Label(const char* name, engine::GameObject* parent) {
    engine::GameObject* go = hud_test::Child(name, parent);
    go->AddComponent<engine::RectTransform>();
    return go->AddComponent<engine::Text>();
}

// A result scene with a small catalogue, a place for toasts and a game already started on song "a"
// in free play. Tests then set the run's figures in the handover object and build the panel they
// need.
class ResultPanelsTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        audio = hud_test::PlaceAudio();
        {
            engine::ConstructionScope scope;
            // The tutorial is alone in week 0 and the other three songs share week 1, so "c" is
            // the last song and the week rules can be tried from both sides.
            level = testing_support::MakeLevelController(testing_support::MakeCatalogue(
                {{"tutorial", 0}, {"a", 1}, {"b", 1}, {"c", 1}}));
            scene = engine::GameObject::Create("Scene")->AddComponent<CountingScene>();
            auto* canvas = engine::GameObject::Create("Canvas");
            canvas->AddComponent<engine::RectTransform>();
            canvas->AddComponent<engine::Canvas>();
            toasts = engine::GameObject::Create("Toasts", canvas->transform());
            toasts->AddComponent<engine::RectTransform>()->Stretch();
            toasts->AddComponent<game::ToastHolder>();
        }
        Step();
        level->StartGame(GameMode::FreePlay, "a", false);
        handover = game::DataTransaction::Instance();
        // The request count is kept outside the fixture, so it is set back here to let a test
        // expect exact numbers.
        platform::StoreReview::ResetCount();
    }
    void TearDown() override {
        // The leaderboard service is shared by the whole program. A counting board left in it
        // would be found by the next test.
        game::LeaderboardService::Instance().Clear();
        EngineTest::TearDown();
    }
    // The panel is built switched off and shown only after its fields are filled, so it does not
    // start with empty references. Pass false to get it fully wired but hidden.
    QuavGameResult* MakeResultPanel(bool shown) {
        engine::ConstructionScope scope;
        engine::GameObject* go = hud_test::Child("Result", nullptr, false);
        auto* p = go->AddComponent<QuavGameResult>();
        p->txtResult = Label("Text", go);
        p->banner = Button("Banner", go);
        p->btnHome = Button("Home", go);
        p->btnNext = Button("Next", go);
        p->btnUnlockAndNext = Button("UnlockNext", go);
        p->btnReplay = Button("Replay", go);
        p->btnUnlockAndReplay = Button("UnlockReplay", go);
        p->txtNumAdsRemainCurrentSong = Label("CurrentAds", go);
        p->txtNumAdsRemainNextSong = Label("NextAds", go);
        go->SetActive(shown);
        return p;
    }
    // Returned hidden, so a test can still change it before switching it on.
    GameOverController* MakeGameOverPanel() {
        engine::ConstructionScope scope;
        engine::GameObject* go = hud_test::Child("GameOver", nullptr, false);
        auto* p = go->AddComponent<GameOverController>();
        p->btnReplay = Button("Replay", go);
        p->btnUnlockAndReplay = Button("UnlockReplay", go);
        p->txtNumAdsRemain = Label("Ads", go);
        // Badges are not assigned to any field of the panel. It has to find them among its
        // children by name, so the names must come from its own constants.
        for (const char* badge : {GameOverController::kHealthBadge, GameOverController::kGhostTapBadge,
                                  GameOverController::kLuckyStarBadge})
            Button(badge, go);
        p->listGameOverObject.emplace_back(hud_test::Child("Skull", go));
        return p;
    }
    // The text of each toast under the holder, in the order the search yields them.
    std::vector<std::string> Toasts() const {
        std::vector<std::string> out;
        for (auto* t : toasts->GetComponentsInChildren<game::Toast>()) out.push_back(t->text->text);
        return out;
    }
    // An empty or destroyed reference counts as not shown. It looks at the object's own switch, so
    // the state of the parent does not matter.
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

    hud_test::RecordingAudio* audio = nullptr;
    game::LevelController* level = nullptr;
    CountingScene* scene = nullptr;
    engine::GameObject* toasts = nullptr;
    game::DataTransaction* handover = nullptr;
};

TEST_F(ResultPanelsTest, TheResultRevealsALineASecondAndTheTopPercentOnlyUpTo90) {
    // Five different counts, so a swapped pair would show in the text. The labels do not follow
    // the field names: coolCount is printed as Bad and badCount as Shit.
    handover->perfectCount = 120;
    handover->goodCount = 30;
    handover->coolCount = 4;
    handover->badCount = 2;
    handover->missCount = 1;
    handover->gameAccuracy = 92.5f;
    level->currentScore = 12345;
    // The limit and the first value past it: 90 adds a fourth line, 91 ends the reveal after
    // three.
    for (int top : {90, 91}) {
        SCOPED_TRACE(top);
        handover->topPercent = top;
        // The sounds are counted for each round, so those of the round before are dropped.
        audio->effects.clear();
        QuavGameResult* panel = MakeResultPanel(true);
        Step();
        StepSeconds(0.5);  // half a second into each step of the reveal
        EXPECT_EQ(panel->txtResult->text, "");
        StepSeconds(1.0);
        EXPECT_EQ(panel->txtResult->text, "Singer a - Song a - normal");
        StepSeconds(1.0);
        // The high score equals the score, as this run is the best one stored for the song.
        EXPECT_EQ(panel->txtResult->text,
                  "Singer a - Song a - normal\nScore:12,345 - <color=#FBEF73>High score: 12,345</color>");
        // Jumps from 2.5 to 4.5 seconds, past the third line at three seconds and the top-percent
        // line at four. With 91 the text must still end after the third line.
        StepSeconds(2.0);
        const std::string three =
            "Singer a - Song a - normal\nScore:12,345 - <color=#FBEF73>High score: 12,345</color>"
            "\n<color=#43FFED>Sick:120</color> - <color=#44FF46>Good:30</color> - Bad:4 - "
            "<color=#B3B3B3>Shit:2</color> - <color=#FF5F5F>Misses:1</color> - Accuracy:92.5%";
        EXPECT_EQ(panel->txtResult->text, top <= 90 ? three + "\n<color=#4BCEFF>Top 90% player</color>" : three);
        StepSeconds(1.0);
        EXPECT_TRUE(panel->isAnimationDone);
        // One sound per line shown, so the count follows the extra line: 4 with it and 3 without.
        EXPECT_EQ(audio->Count("confirmMenu"), top <= 90 ? 4 : 3);
        // Shown again, it keeps its text instead of revealing it again.
        panel->gameObject()->SetActive(false);
        // A finished reveal must not run again when the panel is switched back on, so two seconds
        // later no further sound has been played.
        panel->gameObject()->SetActive(true);
        StepSeconds(2.0);
        EXPECT_EQ(audio->Count("confirmMenu"), top <= 90 ? 4 : 3);
        engine::Destroy(panel->gameObject());
    }
}

TEST_F(ResultPanelsTest, ARevealCutShortStartsAgainFromTheTop) {
    QuavGameResult* panel = MakeResultPanel(true);
    // 2.1 seconds is past the second line and before the third, so the reveal is caught in the
    // middle.
    StepSeconds(2.1);
    EXPECT_FALSE(panel->txtResult->text.empty());
    panel->gameObject()->SetActive(false);
    // Longer than a full reveal takes, which shows that it does not go on while the panel is off.
    StepSeconds(5.0);
    EXPECT_FALSE(panel->isAnimationDone);
    panel->gameObject()->SetActive(true);
    Step();
    // The lines shown before the cut are cleared. Keeping them would repeat them when the reveal
    // starts again.
    EXPECT_EQ(panel->txtResult->text, "");
}

TEST_F(ResultPanelsTest, TheButtonsFollowTheModeAndTheLocksOfThisSongAndTheNext) {
    // The adverts left are three minus those watched: 1 watched gives x2, 0 gives x3 and 2 gives
    // x1. Story mode offers only the next button whatever the locks say, and an unlocked song has
    // an empty label. At the last song there is no next one to lock, so the plain next button is
    // shown.
    const struct {
        GameMode mode;
        const char* song;
        int watchedCurrent;  // -1: unlocked
        int watchedNext;
        bool home, replay, unlockReplay, next, unlockNext;
        const char* currentAds;
        const char* nextAds;
    } cases[] = {
        {GameMode::StoryMode, "a", 0, 0, false, false, false, true, false, "", ""},
        {GameMode::FreePlay, "a", -1, -1, true, true, false, true, false, "", ""},
        {GameMode::FreePlay, "a", 1, 0, true, false, true, false, true, "x2", "x3"},
        {GameMode::FreePlay, "c", -1, 0, true, true, false, true, false, "", ""},  // the last song
        {GameMode::PebblonFreePlay, "a", 2, -1, true, false, true, true, false, "x1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << c.song << c.watchedCurrent);
        // Comes first because the current and the next song asked for below depend on the mode and
        // song just started.
        level->StartGame(c.mode, c.song, false);
        const auto current = level->GetCurrentSong();
        const auto next = level->GetNextSong();
        for (auto [song, watched] : {std::pair{current, c.watchedCurrent}, std::pair{next, c.watchedNext}}) {
            // After the last song there is no next one, so there is no lock to set.
            if (!song) continue;
            const std::string key = level->GetSongIdKey(song->id);
            // Both values are written in each case, for locked and unlocked alike, because the
            // ones stored by the case before would otherwise still count.
            game::GameStatic::setSongStatus(key, watched < 0 ? 1 : 0);
            game::GameStatic::setNumberAdsOfSong(key, watched < 0 ? 0 : watched);
        }
        QuavGameResult* panel = MakeResultPanel(true);
        Step();
        EXPECT_EQ(Shown(panel->btnHome), c.home);
        EXPECT_EQ(Shown(panel->btnReplay), c.replay);
        EXPECT_EQ(Shown(panel->btnUnlockAndReplay), c.unlockReplay);
        EXPECT_EQ(Shown(panel->btnNext), c.next);
        EXPECT_EQ(Shown(panel->btnUnlockAndNext), c.unlockNext);
        EXPECT_EQ(panel->txtNumAdsRemainCurrentSong->text, c.currentAds);
        EXPECT_EQ(panel->txtNumAdsRemainNextSong->text, c.nextAds);
        engine::Destroy(panel->gameObject());
    }
}

TEST_F(ResultPanelsTest, SongsTheCatalogueGivesAwayShowNoUnlockButtons) {
    // "a" and "b" are free in the catalogue; the player has unlocked neither.
    for (size_t i = 0; i < level->songData->listSong.size(); ++i) {
        const auto old = level->songData->listSong[i];
        if (old->id != "a" && old->id != "b") continue;
        // Builds a new song in place of the old one; the assertion further down confirms that its
        // unlock() answers true.
        auto song = std::make_shared<game::Song>(old->id, old->id, old->songName, old->singer, true, false, true, true);
        // The constructor is not given the week, so both week fields are carried over by hand.
        // Without them the new song would no longer belong to week 1.
        song->week = old->week;
        song->weekId = old->weekId;
        level->songData->listSong[i] = song;
        // The play state holds a second list with the same songs. Replacing only the catalogue's
        // entry would leave the old, locked song in use there.
        std::replace(level->listSong.begin(), level->listSong.end(), old, song);
    }
    level->StartGame(GameMode::FreePlay, "a", false);
    // These two checks fix the case to be tested: the catalogue gives the song away while the
    // player's stored status still says locked. Looking at the stored status alone would bring up
    // the unlock buttons.
    ASSERT_TRUE(level->GetCurrentSong()->unlock());
    ASSERT_FALSE(game::GameStatic::isSongUnlock(level->GetSongIdKey("a")));
    QuavGameResult* panel = MakeResultPanel(true);
    GameOverController* over = MakeGameOverPanel();
    over->gameObject()->SetActive(true);
    Step();
    EXPECT_TRUE(Shown(panel->btnReplay));
    EXPECT_FALSE(Shown(panel->btnUnlockAndReplay));
    EXPECT_TRUE(Shown(panel->btnNext));
    EXPECT_FALSE(Shown(panel->btnUnlockAndNext));
    EXPECT_TRUE(Shown(over->btnReplay));
    EXPECT_FALSE(Shown(over->btnUnlockAndReplay));
}

TEST_F(ResultPanelsTest, EachWatchedAdvertCountsTowardsTheSongAndReplaysIt) {
    game::AdsManager* ads = testing_support::InstantAds{}.Start();
    // One advert already watched, so the next makes two and the one after it reaches the three
    // that unlock the song.
    game::GameStatic::setNumberAdsOfSong("a", 1);
    QuavGameResult* panel = MakeResultPanel(true);
    Step();
    // Sets the result of a rewarded advert before the click that asks for it.
    AdSimulation::Script(AdNetwork::Primary, AdFormat::Rewarded, AdOutcome::Completed);
    panel->OnClickBtnUnlockAndReplay();
    StepSeconds(1.0);
    EXPECT_EQ(game::GameStatic::getNumberAdsOfSong("a"), 2);
    // Two of three: the count has grown, but the song is still locked and no toast appears.
    EXPECT_FALSE(game::GameStatic::isSongUnlock("a"));
    EXPECT_TRUE(Toasts().empty());
    EXPECT_EQ(scene->loads, 1) << "the song replays after every advert";
    bool event = false;
    // Searches all recorded events, since others may have been recorded before this one.
    for (const auto& e : platform::Analytics::RecordedEvents()) event = event || e.name == "FreePlay:WatchAds:a";
    EXPECT_TRUE(event);

    // The third advert unlocks the song; unlocking the next one goes on to it.
    AdSimulation::Script(AdNetwork::Primary, AdFormat::Rewarded, AdOutcome::Completed);
    panel->OnClickBtnUnlockAndReplay();
    StepSeconds(1.0);
    EXPECT_TRUE(game::GameStatic::isSongUnlock("a"));
    // Exactly one toast over both adverts, so the message belongs to the unlock and not to each
    // advert.
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"Unlock song success!"}));
    AdSimulation::Script(AdNetwork::Primary, AdFormat::Rewarded, AdOutcome::Completed);
    panel->OnClickBtnUnlockAndNext();
    StepSeconds(1.0);
    // Song "b" has one of its three adverts and is still locked, yet the panel moves on to it: one
    // watched advert is enough to play it this time.
    EXPECT_EQ(game::GameStatic::getNumberAdsOfSong("b"), 1);
    EXPECT_EQ(scene->nexts, 1);

    // No advert: a toast and nothing else.
    engine::Destroy(ads->gameObject());
    Step();
    panel->OnClickBtnUnlockAndNext();
    StepSeconds(1.0);
    EXPECT_EQ(game::GameStatic::getNumberAdsOfSong("b"), 1);
    // Unchanged, like the count above it: without an advert there is neither progress nor a way on
    // to the next song.
    EXPECT_EQ(scene->nexts, 1);
    EXPECT_TRUE(logs->Contains("No ads avaiable now"));
    ASSERT_FALSE(Toasts().empty());
    EXPECT_EQ(Toasts().back(), "No ads! Please try again later!");
}

TEST_F(ResultPanelsTest, StartingPlacesTheBannerAsksForAReviewOutsideTheTutorialAndHoldsOffTheAppOpenAdvert) {
    // Lets the clock move away from start-up first, so the time stamped by the panel can be told
    // apart from an initial zero.
    StepSeconds(1.0);
    QuavGameResult* panel = MakeResultPanel(true);
    Step();
    EXPECT_EQ(panel->bannerId, "result-Singer a") << "the singer of the week's first song";
    EXPECT_TRUE(Shown(panel->banner));
    EXPECT_EQ(platform::StoreReview::requestCount(), 1);
    // Stamping the present moment as the last app-open advert makes the manager treat one as just
    // shown, which keeps the next away from the result screen.
    EXPECT_NEAR(game::AppOpenAdsManager::Instance()->lastTimeShowAppOpenAd, engine::Time::realtimeSinceStartup, 0.05f);

    level->StartGame(GameMode::StoryMode, "tutorial", false);
    MakeResultPanel(true);
    Step();
    // Still the one request from the first panel, although a second panel has started.
    EXPECT_EQ(platform::StoreReview::requestCount(), 1) << "never in the tutorial week";
}

TEST_F(ResultPanelsTest, AStoryScoreIsPostedFromWeekOneWhenInTheTopFivePercentOrTheBoardIsLoaded) {
    // A post needs story mode and a week after the tutorial, and then either a top percent of 5 or
    // less or a board with players. 5 and 6 on an empty board are the two sides of that limit, and
    // 40 passes because the board is loaded. The tutorial and free play post nothing even at 1
    // percent with a loaded board.
    const struct {
        GameMode mode;
        const char* song;
        int topPercent;
        bool loaded;
        bool posted;
    } cases[] = {
        {GameMode::StoryMode, "a", 5, false, true},   {GameMode::StoryMode, "a", 6, false, false},
        {GameMode::StoryMode, "a", 40, true, true},   {GameMode::StoryMode, "tutorial", 1, true, false},
        {GameMode::FreePlay, "a", 1, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.song << " " << c.topPercent << " " << c.loaded);
        // A new board for each case. Panels from earlier cases are not destroyed, so counting on a
        // shared board could mix their posts with the new ones.
        auto board = std::make_shared<CountingBoard>(c.loaded);
        game::LeaderboardService::Instance().SetGameModeLeaderboard(GameMode::StoryMode, board);
        level->StartGame(c.mode, c.song, false);
        level->currentScore = 777;
        handover->topPercent = c.topPercent;
        MakeResultPanel(true);
        GameOverController* over = MakeGameOverPanel();
        over->gameObject()->SetActive(true);
        Step();
        // Two entries, one from the result panel and one from the game-over panel, or none from
        // either.
        EXPECT_EQ(board->posted, c.posted ? (std::vector<int>{777, 777}) : std::vector<int>{})
            << "both panels post the run's best";
    }
    // A fresh story board has nothing cached.
    game::LeaderboardService::Instance().Clear();
    // After the clear the service still answers with a board, so a caller may ask for its players
    // without checking first.
    EXPECT_TRUE(game::LeaderboardService::Instance().GetGameModeLeaderboard(GameMode::StoryMode)->Players().empty());
}

TEST_F(ResultPanelsTest, TheGameOverPanelOffersReplayOrUnlockByModeAndReplaysOncePerDoubleTap) {
    // The adverts matter in free play only: with 2 watched the label says x1. Story mode and
    // challenge offer the replay although the song is stored as locked here, and the try week
    // swaps it for the unlock button with an empty label.
    const struct {
        GameMode mode;
        bool tryWeek;
        int watched;  // -1: unlocked
        bool replay;
        const char* ads;
    } cases[] = {
        {GameMode::FreePlay, false, -1, true, ""},
        {GameMode::FreePlay, false, 2, false, "x1"},
        {GameMode::StoryMode, false, 0, true, ""},
        {GameMode::StoryMode, true, 0, false, ""},  // a try week offers only the unlock
        {GameMode::Challenge, false, 0, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << c.tryWeek << c.watched);
        level->StartGame(c.mode, "a", c.tryWeek);
        game::GameStatic::setSongStatus("a", c.watched < 0 ? 1 : 0);
        game::GameStatic::setNumberAdsOfSong("a", c.watched < 0 ? 0 : c.watched);
        GameOverController* over = MakeGameOverPanel();
        over->gameObject()->SetActive(true);
        Step();
        EXPECT_EQ(Shown(over->btnReplay), c.replay);
        // Exactly one of the two buttons is on in each case, so the player is never left without
        // either.
        EXPECT_EQ(Shown(over->btnUnlockAndReplay), !c.replay);
        EXPECT_EQ(over->txtNumAdsRemain->text, c.ads);
        engine::Destroy(over->gameObject());
    }

    GameOverController* over = MakeGameOverPanel();
    engine::Animator* animator = nullptr;
    {
        // Added and assigned while the panel is still hidden, so it is there when the panel
        // starts.
        engine::ConstructionScope scope;
        animator = over->gameObject()->AddComponent<engine::Animator>();
    }
    over->animator = animator;
    over->gameObject()->SetActive(true);
    Step();
    over->OnBtnReplayClick();
    // The second click comes before any step, so the guard must be set by the first click itself
    // and not at the end of an animation. One load and one sound prove that the second click did
    // nothing.
    over->OnBtnReplayClick();
    EXPECT_TRUE(over->isReplayPress);
    EXPECT_EQ(scene->loads, 1);
    EXPECT_EQ(audio->Count("gameOverEnd"), 1);
}

TEST_F(ResultPanelsTest, BoostBadgesAndTheStagesOwnGameOverAnimation) {
    GameOverController* over = MakeGameOverPanel();
    const std::pair<game::BoostType, const char*> badges[] = {
        {game::BoostType::Health, GameOverController::kHealthBadge},
        {game::BoostType::GhostTap, GameOverController::kGhostTapBadge},
        {game::BoostType::LuckyStar, GameOverController::kLuckyStarBadge}};
    // This boost has no badge, so asking for it must leave all of them hidden and not fail.
    over->ShowBoostItemAutoUse(game::BoostType::SpeedUp);
    for (engine::Transform* child : over->transform()->children())
        if (child->gameObject()->name.find("UseAuto") != std::string::npos) {
            EXPECT_FALSE(child->gameObject()->activeSelf());
        }
    for (const auto& [kind, name] : badges) {
        over->ShowBoostItemAutoUse(kind);
        // Stays false when no child has that name, so a missing badge fails like a hidden one.
        // Badges shown in earlier rounds are not checked again.
        bool shown = false;
        for (engine::Transform* child : over->transform()->children())
            if (child->gameObject()->name == name) shown = child->gameObject()->activeSelf();
        EXPECT_TRUE(shown) << name;
    }

    engine::GameObject* stageAnimation = nullptr;
    {
        engine::ConstructionScope scope;
        stageAnimation = engine::GameObject::Create("StageGameOver");
        // The stage leaves its animator in the handover object, where the panel picks it up when
        // it starts.
        handover->animCustomGameOver = stageAnimation->AddComponent<engine::Animator>();
    }
    engine::Ref<engine::GameObject> held(stageAnimation);
    over->gameObject()->SetActive(true);
    Step();
    // The skull was created switched on, so it is the panel that has turned it off.
    EXPECT_FALSE(over->listGameOverObject[0]->activeSelf()) << "the stage's animation replaces the panel's own";
    // The panel takes the stage's animation with it when it goes: a step later the object is
    // destroyed and the handover reference is empty, so the next game over does not find an old
    // one.
    engine::Destroy(over->gameObject());
    Step();
    EXPECT_FALSE(held);
    EXPECT_FALSE(handover->animCustomGameOver);
}

}  // namespace
