// Whole matches of the demo song from the countdown to their end: the loss, its lead-in and the
// revive offer, free and paid revives, the third loss, a revive early in the song, the win, the
// hand-over to the result scene, the replay from the pause panel and the way home.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "chart/HealthBar.h"
#include "chart/MusicController.h"
#include "content/prefabs/HudPrefabs.h"
#include "core/DataTransaction.h"
#include "core/GameConfig.h"
#include "core/GameResultSceneController.h"
#include "core/LevelController.h"
#include "core/PlayerStatsStore.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Button.h"
#include "platform/ads/AdSimulation.h"
#include "presentation/GameUI.h"
#include "presentation/triggers/InGameAnimationControl.h"
#include "services/AdsManager.h"
#include "tests/match/DirectionStage.h"
#include "tests/support/InstantAds.h"
#include "tests/support/MatchFixture.h"
#include "tests/support/PerfectScript.h"

namespace {

using game::GameState;
using platform::AdFormat;
using platform::AdNetwork;
using platform::AdOutcome;
using platform::AdSimulation;

constexpr const char* kSong = "demo-sunrise";

class MatchEndTest : public testing_support::MatchTest {
  protected:
    game::GameController* Play() {
        game::GameController* m = OpenMatch(kSong);
        if (m && StepToPlaying()) return m;
        ADD_FAILURE() << "the match never started";
        return nullptr;
    }

    // The loss comes straight from the bar, as a miss's would.
    void RunOutOfHealth() {
        game::HealthBar* bar = match()->healthBar.get();
        ASSERT_NE(bar, nullptr);
        bar->Decrease(bar->currentHealth + 1.0f);
    }

    game::GameUI& Hud() { return *match()->gameUI.get(); }
    bool OfferShown() {
        game::GameUI& ui = Hud();
        return ui.gReplayScreen->activeSelf() || ui.gReplayAutoScreen->activeSelf();
    }
    void Press(engine::GameObject* panel, const char* button) {
        engine::Button* b = content::FindButton(panel, button);
        ASSERT_NE(b, nullptr) << button;
        ASSERT_TRUE(b->gameObject()->activeInHierarchy()) << button;
        b->onClick.Invoke();
    }
    float Health() { return match()->healthBar->currentHealth; }
    float MaxHealth() { return match()->healthBar->MAX_HEALTH; }
    int Revivals() { return game::LevelController::ins->numRevival; }
    std::string SceneName() { return engine::SceneManager::GetActiveScene().name; }

    // The advert manager with both networks filling at once; adverts play `seconds` (and then close
    // by themselves when `autoClose`).
    void StartAds(double seconds = 0.3, bool autoClose = false) {
        testing_support::InstantAds{seconds, seconds, autoClose}.Start();
    }
    void Launches(int count) {
        while (game::PlayerStatsStore::GetSessionCount() < count)
            game::PlayerStatsStore::IncrementSessionCount();
    }

    // The result scene, once it has started.
    bool StepToResultScene() {
        if (!StepUntil([&] { return SceneName() == "GameResult"; })) return false;
        Step();
        return true;
    }

    // Scrolled time runs ahead of the music by a note's run to the line while the music plays.
    float ScrollLead() { return match()->scrollTime - MusicTime() - match()->timeMoving; }
};

TEST_F(MatchEndTest, ALossOffersTwoRevivesFreeAtHalfAndPaidAtFullHealthAndTheThirdLossEndsTheSong) {
    StartAds();
    game::GameController* m = Play();
    ASSERT_NE(m, nullptr);
    auto record = m->GetMatchRecorder();
    StepSeconds(3.0);

    // An early loss: the lead-in, then the plain panel with its free button.
    RunOutOfHealth();
    EXPECT_EQ(m->gameState, GameState::GAME_OVER);
    ASSERT_TRUE(StepUntil([&] { return OfferShown(); }));
    EXPECT_TRUE(Hud().gReplayScreen->activeSelf());
    Press(Hud().gReplayScreen.get(), "FreeRevive");
    EXPECT_EQ(Revivals(), 1);
    EXPECT_FLOAT_EQ(Health(), MaxHealth() * 0.5f);
    EXPECT_EQ(m->gameState, GameState::GAME_OVER) << "until the countdown has run again";
    // The pause button does nothing until the song plays again: no panel over the countdown.
    StepSeconds(1.0);
    Press(Hud().gameObject(), "Pause");
    EXPECT_EQ(m->gameState, GameState::GAME_OVER);
    EXPECT_FALSE(content::FindButton(Hud().gameObject(), "Resume")->gameObject()->activeInHierarchy());
    ASSERT_TRUE(StepToPlaying());

    // Later in the song, with the run's free revive used: the advert's revive gives full health.
    Launches(5);
    StepSeconds(14.0);
    ASSERT_GT(MusicTime(), static_cast<float>(game::GameConfig::freeReviveMaxSongTime));
    AdSimulation::Script(AdNetwork::Primary, AdFormat::Rewarded, AdOutcome::Completed);
    RunOutOfHealth();
    ASSERT_TRUE(StepUntil([&] { return OfferShown(); }));
    Press(Hud().gReplayScreen.get(), "AdRevive");
    ASSERT_TRUE(StepUntil([&] { return Revivals() == 2; }));
    EXPECT_FLOAT_EQ(Health(), MaxHealth());
    ASSERT_TRUE(StepToPlaying());

    // The third loss goes from the lead-in straight to the lost result.
    StepSeconds(2.0);
    RunOutOfHealth();
    ASSERT_TRUE(StepUntil([&] { return SceneName() == "GameResult" || (match() && OfferShown()); }));
    ASSERT_EQ(SceneName(), "GameResult") << "no third offer";
    Step();  // the result scene starts
    game::DataTransaction* handover = game::DataTransaction::instance.get();
    ASSERT_NE(handover, nullptr);
    EXPECT_EQ(handover->gameResult, game::GameResultKind::LOSE);
    EXPECT_EQ(handover->matchRecorder, record);
    EXPECT_FALSE(record->IsWin);
    EXPECT_EQ(record->SongId, kSong);
    EXPECT_EQ(record->GetGameMode(), game::GameMode::FreePlay);
    game::GameResultSceneController* result = game::GameResultSceneController::ins.get();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->gGameOver->activeSelf());
    EXPECT_FALSE(result->gGameResult->activeSelf());
}

TEST_F(MatchEndTest, ASongPlayedWithoutATouchIsLostByItsMissesAfterTheReviveOffer) {
    game::GameController* m = Play();
    ASSERT_NE(m, nullptr);
    auto record = m->GetMatchRecorder();

    ASSERT_TRUE(StepUntil([&] { return m->gameState == GameState::GAME_OVER; }, 60 * 60));
    EXPECT_GT(m->missCount, 0);
    ASSERT_TRUE(StepUntil([&] { return OfferShown(); }));
    // The run's free revive, late in the song: full health.
    Press(Hud().gReplayScreen.get(), "FreeRevive");
    EXPECT_FLOAT_EQ(Health(), MaxHealth());
    ASSERT_TRUE(StepToPlaying());

    ASSERT_TRUE(StepUntil([&] { return m->gameState == GameState::GAME_OVER; }, 60 * 60));
    const int misses = m->missCount;
    ASSERT_TRUE(StepUntil([&] { return OfferShown(); }));
    EXPECT_EQ(Revivals(), 1);
    Press(Hud().gReplayScreen.get(), "NoThanks");
    ASSERT_TRUE(StepToResultScene());
    EXPECT_EQ(logs->CountContaining("PreGameOver"), 2);
    EXPECT_EQ(game::DataTransaction::instance->gameResult, game::GameResultKind::LOSE);
    EXPECT_EQ(game::DataTransaction::instance->matchRecorder, record);
    EXPECT_FALSE(record->IsWin);
    EXPECT_EQ(record->MissCount, misses);
    EXPECT_TRUE(game::GameResultSceneController::ins->gGameOver->activeSelf());
}

TEST_F(MatchEndTest, APerfectRunThatPausesAndResumesFinishesWithAWin) {
    game::GameController* m = Play();
    ASSERT_NE(m, nullptr);
    const testing_support::PerfectScript script = testing_support::PerfectScript::FromMatch(*m);
    engine::Input::AddSource(script.Feed(m));
    ASSERT_TRUE(StepUntil([&] { return m->perfectCount >= 5; }, 60 * 30));

    engine::GameObject* hud = Hud().gameObject();
    Press(hud, "Pause");
    Step();  // the music's clock reads the paused track from the next audio step
    const float pausedAt = MusicTime();
    StepSeconds(2.0);
    EXPECT_EQ(m->gameState, GameState::PAUSE);
    EXPECT_NEAR(MusicTime(), pausedAt, 1e-3f) << "the music holds while paused";
    Press(hud, "Resume");
    ASSERT_TRUE(StepToPlaying());

    ASSERT_TRUE(StepToResultScene());
    game::DataTransaction* handover = game::DataTransaction::instance.get();
    EXPECT_EQ(handover->gameResult, game::GameResultKind::WIN);
    EXPECT_EQ(handover->perfectCount, static_cast<int>(script.notes().size()));
    EXPECT_EQ(handover->missCount, 0);
    EXPECT_FLOAT_EQ(handover->gameAccuracy, 100.0f);
    EXPECT_EQ(handover->topPercent, 1);
    EXPECT_TRUE(handover->matchRecorder->IsWin);
    EXPECT_GT(handover->matchRecorder->Score, 0);
    EXPECT_TRUE(game::GameResultSceneController::ins->gGameResult->activeSelf());
}

TEST_F(MatchEndTest, DecliningTheReviveLosesOnceAndNothingFollowsTheCountdownOfTheAutomaticPanel) {
    StartAds();
    game::GameConfig::replayDialogType = 0;
    Launches(5);
    game::GameController* m = Play();
    ASSERT_NE(m, nullptr);
    m->SkipTime(12.0f);
    game::AdsManager* ads = game::AdsManager::ins.get();
    ASSERT_TRUE(StepUntil([&] { return ads->IsRewardedInterstitialAdReady(); }, 300));
    game::LevelController::ins->currentScore = 0;
    m->score = 40;
    RunOutOfHealth();
    ASSERT_TRUE(StepUntil([&] { return OfferShown(); }));
    ASSERT_TRUE(Hud().gReplayAutoScreen->activeSelf());
    Press(Hud().gReplayAutoScreen.get(), "NoThanks");
    ASSERT_TRUE(StepToResultScene());
    StepSeconds(4.0);
    EXPECT_EQ(AdSimulation::ScreensOpened(), 0) << "no advert after the player declined";
    EXPECT_EQ(game::LevelController::ins->currentScore, 40) << "the song's score is added once";
    EXPECT_EQ(game::DataTransaction::instance->gameResult, game::GameResultKind::LOSE);
}

TEST_F(MatchEndTest, AReviveEarlyInTheSongGoesBackOnlyToItsStartAndKeepsNotesAndMusicTogether) {
    game::GameController* m = Play();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(StepUntil([&] { return MusicTime() > 0.8f; }));
    const float lead = ScrollLead();
    const float music = MusicTime();
    const float containerY = m->boxsContainer->transform()->localPosition().y;
    const float scrolled = m->scrollTime;

    RunOutOfHealth();
    ASSERT_TRUE(StepUntil([&] { return OfferShown(); }));
    const float lostAt = MusicTime();
    EXPECT_NEAR(lostAt, music, 0.05f) << "the music stopped with the loss";
    ASSERT_LT(lostAt, game::GameConfig::reviveRewindTime);
    Press(Hud().gReplayScreen.get(), "FreeRevive");
    EXPECT_NEAR(MusicTime(), 0.0f, 1e-3f) << "never before the song's start";
    StepSeconds(0.6);
    ASSERT_EQ(m->gameState, GameState::GAME_OVER) << "the countdown has begun, play has not";
    // Back by the music's actual rewind plus a note's run, not by the full rewind.
    const float back = lostAt + m->timeMoving;
    EXPECT_NEAR(m->scrollTime, scrolled - back, 1e-3f);
    EXPECT_NEAR(m->boxsContainer->transform()->localPosition().y - containerY, back * m->boxSpeed, 1e-2f);

    // Once the music plays again, notes and music meet as they did before the loss.
    ASSERT_TRUE(StepUntil([&] { return MusicTime() > 0.5f; }));
    EXPECT_NEAR(ScrollLead(), lead, 0.05f);
    EXPECT_NEAR(m->invincibleUntil, game::GameConfig::reviveInvincibleTime, 0.05f);
}

TEST_F(MatchEndTest, AWonSongHandsItsCountsAndRecordToTheResultSceneAndAddsItsScore) {
    game::GameController* m = Play();
    ASSERT_NE(m, nullptr);
    game::LevelController* level = game::LevelController::ins.get();
    level->currentScore = 100;
    auto record = m->GetMatchRecorder();
    game::GameController::notDie = true;  // the notes of the last seconds pass untouched
    // To two seconds before the chart's last row: the skip consumes every row before that.
    const float lastRow = m->musicController->levelData->segments.back().notes.back()->front().start_time;
    m->SkipTime(lastRow - 2.0f - MusicTime());
    m->score = 77;
    m->perfectCount = 5;
    m->goodCount = 4;
    m->coolCount = 3;
    m->missCount = 2;
    ASSERT_TRUE(StepUntil([&] { return m->gameState == GameState::PRE_GAME_OVER; }));
    // The notes of the last seconds went by untouched and added their misses.
    const int misses = m->missCount;
    EXPECT_GT(misses, 2);
    EXPECT_EQ(level->currentScore, 177);
    ASSERT_TRUE(StepToResultScene());
    game::DataTransaction* handover = game::DataTransaction::instance.get();
    ASSERT_NE(handover, nullptr);
    EXPECT_EQ(handover->gameResult, game::GameResultKind::WIN);
    EXPECT_EQ(handover->matchRecorder, record);
    EXPECT_EQ(handover->perfectCount, 5);
    EXPECT_EQ(handover->goodCount, 4);
    EXPECT_EQ(handover->coolCount, 3);
    EXPECT_EQ(handover->missCount, misses);
    EXPECT_TRUE(record->IsWin);
    EXPECT_EQ(record->Score, 77);
    EXPECT_EQ(record->PerfectCount, 5);
    EXPECT_EQ(record->MissCount, misses);
    EXPECT_TRUE(record->Date.has_value());
    EXPECT_EQ(logs->CountContaining("Song end. Start bonus time"), 1);
    ASSERT_NE(game::GameResultSceneController::ins.get(), nullptr);
    EXPECT_TRUE(game::GameResultSceneController::ins->gGameResult->activeSelf());
}

TEST_F(MatchEndTest, AFreePlayWinOpensTheResultWhileItsInterstitialIsStillOnScreen) {
    StartAds(3.0, true);
    game::GameController* m = Play();
    ASSERT_NE(m, nullptr);
    game::GameController::notDie = true;  // the last notes pass untouched
    m->SkipTime(m->musicController->musicPlayer->GetLength() - MusicTime() - 2.0f);
    ASSERT_TRUE(StepUntil([&] { return AdSimulation::CurrentScreen() != nullptr; }, 60 * 5));
    ASSERT_TRUE(StepToResultScene());
    EXPECT_NE(AdSimulation::CurrentScreen(), nullptr) << "the result came as the advert showed";
    EXPECT_EQ(game::DataTransaction::instance->gameResult, game::GameResultKind::WIN);
    ASSERT_TRUE(StepUntil([] { return AdSimulation::CurrentScreen() == nullptr; }, 60 * 5));
    StepSeconds(2.0);
    EXPECT_EQ(SceneName(), "GameResult") << "the advert's close leads nowhere else";
    EXPECT_EQ(AdSimulation::ScreensOpened(), 1);
}

TEST_F(MatchEndTest, TheReplayOfThePausePanelReopensTheGameSceneWithTwoNewRevives) {
    game::GameController* m = Play();
    ASSERT_NE(m, nullptr);
    StepSeconds(2.0);
    RunOutOfHealth();
    ASSERT_TRUE(StepUntil([&] { return OfferShown(); }));
    Press(Hud().gReplayScreen.get(), "FreeRevive");
    ASSERT_TRUE(StepToPlaying());
    ASSERT_EQ(Revivals(), 1);

    engine::GameObject* hud = Hud().gameObject();
    Press(hud, "Pause");
    EXPECT_EQ(m->gameState, GameState::PAUSE);
    Press(hud, content::HudPrefabs::kReplayButton);  // the pause panel's, the first one
    const engine::Ref<game::GameController> old(m);
    ASSERT_TRUE(StepUntil([&] { return !old && match(); }));
    EXPECT_EQ(SceneName(), "Game");
    EXPECT_EQ(Revivals(), 0);
    EXPECT_TRUE(StepToPlaying());
}

TEST_F(MatchEndTest, GoingHomeOpensTheMenuOfTheModeOrTheScenesOfAWeekEvent) {
    // The menus' scenes are the content's; a week event's scene is the test's own.
    if (!engine::SceneManager::HasScene("halloween-week"))
        engine::SceneManager::RegisterScene("halloween-week", [] {});
    const struct {
        game::GameMode mode;
        const char* eventId;
        const char* scene;
    } cases[] = {
        {game::GameMode::FreePlay, "", "LevelSelect2"},
        {game::GameMode::StoryMode, "", "ModeSelect2"},
        {game::GameMode::EventMode, "halloween-week", "halloween-week"},
        // A mode's prefix is no scene of its own.
        {game::GameMode::FreePlayNoteUp, "note-up", "LevelSelect2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        game::GameController* m = OpenMatch(kSong);
        ASSERT_NE(m, nullptr);
        game::LevelController* level = game::LevelController::ins.get();
        level->gameMode = c.mode;
        level->eventId = c.eventId;
        m->GoToHome();
        ASSERT_TRUE(StepUntil([&] { return SceneName() != "Game"; }, 200));
        EXPECT_EQ(SceneName(), c.scene);
        level->eventId.clear();
    }
}

// The stage's end sequence on a match without a song: a skip passes over the steps that may be
// skipped up to the first that may not, and the result still comes once.
class EndSequenceTest : public testing_support::DirectionStageTest {
  protected:
    // A step whose animation plays `seconds`.
    engine::GameObject* MakeStep(const char* name, float seconds, bool canIgnore) {
        engine::GameObject* go = engine::GameObject::Create(name, s.stage->transform());
        go->SetActive(false);
        auto controller = engine::AnimatorController::Create(name);
        controller->AddState("Play", engine::AnimationClip::Create("Play", seconds), 1.0f);
        go->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(controller);
        go->AddComponent<game::InGameAnimationControl>()->canIgnore = canIgnore;
        return go;
    }
};

TEST_F(EndSequenceTest, ASkipPassesOverTheSkippableStepsUpToOneThatIsNotAndTheResultComesOnce) {
    engine::GameObject* intro = MakeStep("intro", 10.0f, true);
    engine::GameObject* bow = MakeStep("bow", 1.0f, false);
    engine::GameObject* wave = MakeStep("wave", 1.0f, true);
    s.stage->listEndAnimation = {intro, bow, wave};
    m->score = 12;
    m->EndSong();
    EXPECT_EQ(m->gameState, GameState::PRE_GAME_OVER);
    EXPECT_FALSE(m->isAnimationDone);
    StepSeconds(1.2);
    ASSERT_TRUE(intro->activeSelf());

    m->SkipAnimation();
    EXPECT_FALSE(intro->activeSelf()) << "skipped";
    EXPECT_TRUE(bow->activeSelf()) << "cannot be skipped: it plays";
    EXPECT_FALSE(wave->GetComponent<game::InGameAnimationControl>()->isPlayed)
        << "the walk stopped at the bow";
    StepSeconds(1.1);
    EXPECT_TRUE(wave->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return m->isAnimationDone; }, 200));
    EXPECT_FALSE(wave->activeSelf());
    m->SkipAnimation();  // after the end: nothing more
    m->SkipAnimationOld();
    ASSERT_TRUE(StepUntil([&] { return engine::SceneManager::GetActiveScene().name == "GameResult"; }, 300));
    EXPECT_EQ(game::DataTransaction::instance->gameResult, game::GameResultKind::WIN);
    EXPECT_EQ(game::DataTransaction::instance->matchRecorder->Score, 12);
    EXPECT_EQ(logs->CountContaining("Song end. Start bonus time"), 1);
}

}  // namespace
