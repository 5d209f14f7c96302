// The harbour week's story stage in a headless match: the intro's dialogue step (typed, tapped
// through, then the countdown), its text missing, the stage script's events on health, score,
// camera, the activity bus and the word puzzle, the hull the script damages through its states
// (lost at 0, refilled by a revive), and free play, which leaves the story parts out.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "chart/HealthBar.h"
#include "content/prefabs/HudPrefabs.h"
#include "content/prefabs/StoryPrefabs.h"
#include "core/LevelController.h"
#include "engine/GameObject.h"
#include "engine/Operations.h"
#include "engine/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/EventSystem.h"
#include "engine/World.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "modes/scripted/PlayerHealth2.h"
#include "presentation/dialogue/Dialog.h"
#include "presentation/puzzle/TextGameController.h"
#include "presentation/scripting/AnimationTool.h"
#include "progression/ActionEvent.h"
#include "progression/GameActivity.h"
#include "progression/GameActivityCenter.h"
#include "tests/support/MatchFixture.h"

namespace {

namespace fs = std::filesystem;
using game::GameState;

// Plays one story song in complete matches and reads the outcome from live components, their
// static instances and the log. Most tests take the same road: open the match in story mode, wait
// for the dialogue box, tap it away, step to the playing state, and only then look at the stage
// script's work. That order is needed because the song stays in preparation while the box is up.
// Waits are counted in frames with an upper bound, so a condition that is not met ends in a failed
// check and not in a hang. The last fixture runs the same song from an altered copy of the
// content.
constexpr const char* kStorySong = "demo-tideline";

class StoryStageTest : public testing_support::MatchTest {
protected:
    // Passing true also finds an inactive box, so the skip test can still ask about the voice
    // after the box has closed. Being found therefore does not mean being shown, which is why
    // BoxUp looks at the hierarchy as well.
    static game::Dialog* Box() { return engine::FindObjectOfType<game::Dialog>(true); }
    static bool BoxUp() {
        const game::Dialog* box = Box();
        return box && box->gameObject()->activeInHierarchy();
    }
    // A tap in the middle of the screen, where the box's tap area is.
    void TapScreen() {
        // Press and release get a frame each, so one tap costs two frames. A line still being
        // typed takes one tap to finish and another to move on.
        FingerDown(0, 0.0f, 0.0f);
        Step(1);
        FingerUp(0, 0.0f, 0.0f);
        Step(1);
    }
    // The story song playing, past its dialogue.
    bool PlayStorySong() {
        // Answers false at the first stage that fails: no match, no box within 600 frames, or no
        // playing state. Callers assert the result, since everything after it reads objects of the
        // running stage.
        if (!OpenMatch(kStorySong, game::Difficulty::normal, game::GameMode::StoryMode)) return false;
        if (!StepUntil(BoxUp, 60 * 10)) return false;
        TapThroughDialogue();
        return StepToPlaying();
    }
    // The hull's damage state on show: the name of its one visible line.
    static std::string HullState() {
        std::string shown;
        engine::GameObject* hull = engine::GameObject::Find(content::StoryPrefabs::kHull);
        if (!hull) return "no hull";
        // Visible lines are joined with a plus sign, so two at once would read "Sound+Dented".
        // Comparing with a single name thus also proves that the other three are hidden. An empty
        // answer means that no line is shown.
        for (const char* state : {"Sound", "Dented", "Holed", "Sunk"}) {
            engine::Transform* line = hull->transform()->Find(state);
            if (line && line->gameObject()->activeSelf()) shown += shown.empty() ? state : std::string("+") + state;
        }
        return shown;
    }
    // Taps until the box is gone; answers the taps it took.
    int TapThroughDialogue() {
        int taps = 0;
        // The limit of 20 taps keeps a box that will not close from looping forever; the caller's
        // next check then fails instead.
        while (BoxUp() && taps < 20) {
            TapScreen();
            ++taps;
        }
        return taps;
    }
};

TEST_F(StoryStageTest, TheIntroTypesItsFirstLineTapsAdvanceAndTheLastLineStartsTheCountdown) {
    ASSERT_NE(OpenMatch(kStorySong, game::Difficulty::normal, game::GameMode::StoryMode), nullptr);
    ASSERT_TRUE(StepUntil(BoxUp, 60 * 10)) << "the dialogue step opens the box";
    // Twenty frames leave the first line partly typed. The checks below need that window: some
    // text must be there, but not the whole sentence.
    Step(20);
    game::Dialog* box = Box();
    EXPECT_TRUE(box->isTyping());
    const std::string shown = box->dialogText->text;
    EXPECT_FALSE(shown.empty());
    // The typed text has to be a prefix of the full line, so the test does not depend on how many
    // letters twenty frames bring.
    EXPECT_TRUE(std::string("The tide is turning, and so is your luck.").starts_with(shown)) << shown;
    EXPECT_NE(shown, "The tide is turning, and so is your luck.") << "mid-line";
    EXPECT_EQ(match()->gameState, GameState::PREPARING);

    TapScreen();
    EXPECT_EQ(box->dialogText->text, "The tide is turning, and so is your luck.") << "the tap finishes the line";
    // Finishing the text and moving on are separate steps: the first tap leaves the index at 0,
    // the second raises it to 1.
    EXPECT_EQ(box->lineIndex, 0);
    TapScreen();
    EXPECT_EQ(box->lineIndex, 1) << "the next tap shows the next line";
    StepSeconds(3.0);
    EXPECT_EQ(match()->gameState, GameState::PREPARING) << "the song waits for the dialogue";

    TapThroughDialogue();
    EXPECT_FALSE(BoxUp());
    EXPECT_TRUE(match()->isAnimationDone);
    ASSERT_TRUE(StepToPlaying()) << "the countdown runs and the song starts";
}

TEST_F(StoryStageTest, TheStageScriptChangesHealthScoreAndCameraFiresItsActionAndOpensThePuzzle) {
    ASSERT_NE(OpenMatch(kStorySong, game::Difficulty::normal, game::GameMode::StoryMode), nullptr);
    ASSERT_TRUE(StepUntil(BoxUp, 60 * 10));
    TapThroughDialogue();
    ASSERT_TRUE(StepToPlaying());
    game::GameController* m = match();
    game::HealthBar* bar = m->healthBar.get();
    ASSERT_NE(bar, nullptr);
    bar->currentHealth = bar->MAX_HEALTH - 10.0f;  // room for the heal, and far from a loss
    // A score of zero would hide the multiplication. Starting from 1000, the script's factor of
    // 1.5 has to give exactly 1500.
    m->updateScore(1000);  // nothing is touched, so only the script moves the score
    // Taken before the script begins, because the zoom is checked as a ratio: a size of 5 would
    // become 5 / 1.25 = 4.
    const float baseSize = m->mainCamera->orthographicSize;

    ASSERT_TRUE(StepUntil([this] { return MusicTime() > content::StoryPrefabs::kScriptStart; }, 60 * 30));
    float previous = bar->currentHealth;
    float largestRise = 0.0f;
    // The condition doubles as a sampler: each time it is asked, it compares the health with the
    // last reading and keeps the largest rise. Comparing only the start with the end would mix the
    // heal with the losses in between. Three seconds past the script's start are covered.
    StepUntil(
        [&] {
            largestRise = std::max(largestRise, bar->currentHealth - previous);
            previous = bar->currentHealth;
            return MusicTime() > content::StoryPrefabs::kScriptStart + 3.0f;
        },
        60 * 10);
    // Misses and the opponent's hits only ever take health: the one rise is the script's heal.
    EXPECT_NEAR(largestRise, 4.0f, 1e-3f);
    EXPECT_EQ(m->score, 1500) << "the score was multiplied by 1.5";
    EXPECT_NEAR(m->mainCamera->orthographicSize, baseSize / 1.25f, 1e-3f) << "the camera zoomed in";

    game::GameActivityCenter* bus = game::GameActivityCenter::Instance();
    ASSERT_NE(bus, nullptr);
    const auto& queued = bus->activities();
    // The game scene's achievement handler takes stage actions off the bus as they come.
    const bool waiting = std::any_of(queued.begin(), queued.end(), [](const auto& activity) {
        // The bus holds activities of several kinds. The cast gives null for the others, and the
        // test for null comes first so that their action is not read.
        auto* fired = dynamic_cast<const game::AnimationActionEvent*>(activity.get());
        return fired && fired->actionEvent->EventId() == content::StoryPrefabs::kWaveAction;
    });
    EXPECT_TRUE(waiting || logs->Contains("type: AnimationActionEvent"))
        << "the action reached the bus: waiting there or handled by a listener";
    ASSERT_TRUE(game::TextGameController::ins);
    EXPECT_TRUE(game::TextGameController::ins->isOpen()) << "the word puzzle is up";
    EXPECT_TRUE(logs->Contains("AnimationTool.ChangeBfHealth: health"));
    EXPECT_TRUE(logs->Contains("AnimationTool.AddGameScore: score 1500"));
}

// Records the hull at each change of health and compares the whole history, so a skipped state, an
// extra hit or a wrong order fails as well as a wrong end value.
TEST_F(StoryStageTest, TheScriptsWaveDamagesTheHullThroughItsStatesAndRepairsIt) {
    ASSERT_TRUE(PlayStorySong());
    game::PlayerHealth2* hull = game::PlayerHealth2::ins.get();
    ASSERT_NE(hull, nullptr) << "the story stage carries the hull";
    ASSERT_TRUE(hull->txtCurrentHealth);
    EXPECT_EQ(hull->currentHealth, content::StoryPrefabs::kHullFull);
    EXPECT_EQ(HullState(), "Sound");
    game::HealthBar* bar = match()->healthBar.get();
    ASSERT_NE(bar, nullptr);

    // Every state the hull passes through, with its line and count, until the script is done.
    struct Seen {
        int health;
        std::string state, count;
    };
    // The list starts with the untouched hull, which gives the sampler a last entry to compare
    // with and makes the full state part of the expected history.
    std::vector<Seen> seen = {{hull->currentHealth, HullState(), hull->txtCurrentHealth->text}};
    // One second beyond the repair leaves time for the last change to be recorded before sampling
    // stops.
    const float end = content::StoryPrefabs::kScriptStart + content::StoryPrefabs::kHullRepairAt + 1.0f;
    StepUntil(
        [&] {
            bar->currentHealth = bar->MAX_HEALTH;  // untouched notes must not lose the song first
            // An entry is added only when the health differs from the last one, so the many frames
            // between two hits leave no duplicates.
            if (hull->currentHealth != seen.back().health)
                seen.push_back({hull->currentHealth, HullState(), hull->txtCurrentHealth->text});
            return MusicTime() > end;
        },
        60 * 40);
    EXPECT_EQ(match()->gameState, GameState::PLAYING);
    // The hits are negative amounts and are added: 20 with the first hit of -8 gives 12, and the
    // second is taken from that result, not from the full hull.
    const int hit1 = content::StoryPrefabs::kHullFull + content::StoryPrefabs::kHullHits[0];
    const int hit2 = hit1 + content::StoryPrefabs::kHullHits[1];
    // The count on show is one below the health: 20 reads "19", and in the sunk hull's test 0
    // reads "-1". Whoever changes either number has to keep the pair in step.
    const std::vector<Seen> want = {{20, "Sound", "19"}, {hit1, "Dented", "11"}, {hit2, "Holed", "4"}, {20, "Sound", "19"}};
    // The sizes must agree before the loop, which indexes both lists with the same counter.
    ASSERT_EQ(seen.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].health, want[i].health);
        EXPECT_EQ(seen[i].state, want[i].state);
        EXPECT_EQ(seen[i].count, want[i].count);
    }
    EXPECT_TRUE(logs->Contains("ChangePlayerHealth2 -8"));
}

TEST_F(StoryStageTest, ASunkHullLosesTheSongAndTheReviveRefillsIt) {
    ASSERT_TRUE(PlayStorySong());
    // The song is the week's second, which can be lost.
    game::LevelController::ins->currentSongId = 1;
    game::PlayerHealth2* hull = game::PlayerHealth2::ins.get();
    ASSERT_NE(hull, nullptr);
    engine::GameObject* script = engine::GameObject::Find(content::StoryPrefabs::kStageScript);
    ASSERT_NE(script, nullptr);
    auto* tool = script->GetComponent<game::AnimationTool>();
    // The operation is called by name with a boxed value, so the test also proves that the tool
    // answers to that name. From 20 the hit of 25 would lead to -5, but the health stops at 0.
    ASSERT_TRUE(engine::InvokeOperation(*tool, "ChangePlayerHealth2", engine::Value(-25)));
    EXPECT_EQ(hull->currentHealth, 0);
    EXPECT_EQ(HullState(), "Sunk");
    EXPECT_EQ(hull->txtCurrentHealth->text, "-1");
    EXPECT_EQ(match()->gameState, GameState::GAME_OVER) << "the loss began";
    EXPECT_TRUE(logs->Contains("PreGameOver"));
    Step(5);

    // The revive comes a few frames into the loss. The hull is refilled within the call itself,
    // while the return to the playing state is waited for below, for up to 300 frames.
    match()->Revival(false);
    EXPECT_EQ(hull->currentHealth, content::StoryPrefabs::kHullFull);
    EXPECT_EQ(HullState(), "Sound");
    EXPECT_EQ(hull->txtCurrentHealth->text, "19");
    ASSERT_TRUE(StepUntil([this] { return match()->gameState == GameState::PLAYING; }, 60 * 5)) << "the song goes on";
}

TEST_F(StoryStageTest, ThePuzzlesTilesAnswerFingersAndASolvedWordNeverTimesOut) {
    ASSERT_NE(OpenMatch(kStorySong, game::Difficulty::normal, game::GameMode::StoryMode), nullptr);
    ASSERT_TRUE(StepUntil(BoxUp, 60 * 10));
    TapThroughDialogue();
    ASSERT_TRUE(StepToPlaying());
    ASSERT_TRUE(StepUntil([] { return game::TextGameController::ins && game::TextGameController::ins->isOpen(); },
                          60 * 20));
    game::TextGameController* puzzle = game::TextGameController::ins.get();
    std::vector<std::string> events;
    // The listeners are attached once the puzzle is open and before the first tile is tapped, so
    // the list holds the complete order of events. Wrong and time-out are recorded too, because
    // their absence is part of what is checked.
    puzzle->onTrueText.AddListener([&events] { events.push_back("true"); });
    puzzle->onClose.AddListener([&events] { events.push_back("close"); });
    puzzle->onCompleteText.AddListener([&events] { events.push_back("complete"); });
    puzzle->onOutOfTime.AddListener([&events] { events.push_back("timeout"); });
    puzzle->onWrongText.AddListener([&events] { events.push_back("wrong"); });
    const std::string word = puzzle->word;
    ASSERT_FALSE(word.empty());
    for (char letter : word) {
        engine::Transform* tile = nullptr;
        // Tiles that are no longer active are passed over, so a letter occurring twice in the word
        // needs a second tile of its own. With several candidates the last one in the list is
        // tapped.
        for (const auto& label : puzzle->textList)
            if (label && label->text == std::string(1, letter) && label->transform()->parent()->gameObject()->activeSelf())
                tile = label->transform()->parent();
        ASSERT_NE(tile, nullptr) << letter;
        const engine::Vector3 at = tile->position();
        FingerDown(1, at.x, at.y);
        Step(1);
        FingerUp(1, at.x, at.y);
        Step(1);
    }
    // A three-letter word has to give true, true, true, close, complete: one event for each
    // letter, and the closing before the completion.
    std::vector<std::string> want(word.size(), "true");
    want.push_back("close");
    want.push_back("complete");
    EXPECT_EQ(events, want);
    // The wait gives a countdown left running the chance to fire; comparing the list a second time
    // would reveal its event.
    StepSeconds(12.0);
    EXPECT_EQ(events, want) << "no time-out after the word was found";
}

TEST_F(StoryStageTest, TheHudsSkipButtonStaysInReachAndClosesTheDialogueAndStartsTheSong) {
    ASSERT_NE(OpenMatch(kStorySong, game::Difficulty::normal, game::GameMode::StoryMode), nullptr);
    ASSERT_TRUE(StepUntil(BoxUp, 60 * 10));
    Step(60);  // the loading screen has faded out
    engine::GameObject* skip = engine::GameObject::Find(content::HudPrefabs::kSkipButton);
    ASSERT_TRUE(skip && skip->activeInHierarchy());
    engine::Vector3 corners[4];
    skip->transformAs<engine::RectTransform>()->GetWorldCorners(corners);  // screen pixels
    engine::RawInputEvent press;
    press.pointerId = 0;
    // Corners 0 and 2 are diagonal opposites, so their average is the button's centre. The event
    // is built by hand because it takes screen pixels, while the finger helpers are given world
    // positions elsewhere.
    press.position = {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    // Picking before pressing shows that the button, and not the box, gets the press. A tap
    // reaching the box would only advance its text.
    EXPECT_EQ(engine::EventSystem::Pick(press.position), skip) << "the box's tap area lies under the HUD";
    press.kind = engine::RawInputEvent::Kind::PointerDown;
    engine::Input::Push(press);
    Step(1);
    press.kind = engine::RawInputEvent::Kind::PointerUp;
    engine::Input::Push(press);
    Step(3);
    EXPECT_FALSE(BoxUp());
    EXPECT_FALSE(Box()->isVoicePlaying());
    ASSERT_TRUE(StepToPlaying());
}

TEST_F(StoryStageTest, FreePlayOfTheSameSongHasNoDialogueAndNoScript) {
    // Called without difficulty and mode, which opens the song in free play.
    ASSERT_NE(OpenMatch(kStorySong), nullptr);
    ASSERT_TRUE(StepToPlaying()) << "no dialogue waits for a tap";
    EXPECT_FALSE(BoxUp());
    engine::GameObject* script = engine::GameObject::Find(content::StoryPrefabs::kStageScript);
    // Either outcome will do: the object may be absent or merely inactive. The same holds for the
    // hull, but its static instance must be empty.
    EXPECT_TRUE(script == nullptr || !script->activeInHierarchy());
    engine::GameObject* hull = engine::GameObject::Find(content::StoryPrefabs::kHull);
    EXPECT_TRUE(hull == nullptr || !hull->activeInHierarchy());
    EXPECT_EQ(game::PlayerHealth2::ins.get(), nullptr);
}

// The content folder without the song's dialogue text.
class MissingDialogueTest : public StoryStageTest {
protected:
    void Configure(engine::EngineConfig& config) override {
        const fs::path copy = content_.path() / "resources";
        // The copy is made only if it does not exist yet, so a repeated call neither copies again
        // nor tries to remove the text twice. The file is deleted from the temporary copy, and the
        // real content stays as it was.
        if (!fs::exists(copy)) {
            const fs::path source = testing_support::FixturePath("") / ".." / ".." / "content" / "resources";
            fs::copy(source, copy, fs::copy_options::recursive);
            fs::remove(copy / "maps" / "demo-tidelineDialogue.json");
        }
        // The setting names the folder that contains "resources", not that folder itself.
        config.contentDir = content_.path();
    }
    testing_support::TempFolder content_;
};

TEST_F(MissingDialogueTest, OneErrorLineNamesTheTextAndTheSongStartsWithoutIt) {
    // Earlier lines are dropped so that the exact counts below cover only the opening and start of
    // this match.
    logs->Clear();
    ASSERT_NE(OpenMatch(kStorySong, game::Difficulty::normal, game::GameMode::StoryMode), nullptr);
    ASSERT_TRUE(StepToPlaying()) << "nothing waits on the missing dialogue";
    EXPECT_EQ(logs->CountContaining("Error load text assets"), 1);
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Error, "Error load text assets maps/demo-tidelineDialogue"));
    // The total of one also rules out follow-on errors, such as a later step stumbling over the
    // absent text.
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 1);
}

}  // namespace
