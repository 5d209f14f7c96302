// The two-player song list's row and side picker, and the two-player result panel: their unlocks
// by advert under the song's two-player key, apart from free play's, the picker's choice, and
// the panel's reveal and replays. The game scenes are stand-ins that count their loads.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/DataTransaction.h"
#include "core/GameConfig.h"
#include "core/GameStatic.h"
#include "core/LevelController.h"
#include "core/SceneController.h"
#include "core/SongData.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/SelectMode.h"
#include "menus/SwapCharacterSelect.h"
#include "menus/TabHeader.h"
#include "modes/duel/TwoJondalGamePlay.h"
#include "modes/duel/TwoJondalGameResult.h"
#include "modes/duel/TwoJondalSongUI.h"
#include "modes/duel/TwoJondalSongUIDetail.h"
#include "platform/ads/AdScreen.h"
#include "platform/ads/AdSimulation.h"
#include "services/AdsManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MenuFixtures.h"
#include "tests/support/SongFixtures.h"

namespace {

using namespace game;
using engine::GameObject;
using platform::AdOutcome;
using platform::AdSimulation;

// Four cases of the lock: unlocked in the data, locked with no price of its own, online at price
// 0, and online at price 2. A song without costAds takes its price from
// GameConfig::adsToUnlockSong.
constexpr const char* kCatalogue = R"({"listSong": [
    {"id": "open", "songName": "Open", "singer": "A", "week": 1, "unlock": true},
    {"id": "locked", "songName": "Locked", "singer": "B", "week": 1},
    {"id": "online-free", "songName": "Online free", "singer": "C", "week": 1, "IsOnline": true, "costAds": 0},
    {"id": "online-two", "songName": "Online two", "singer": "D", "week": 1, "IsOnline": true, "costAds": 2}]})";

class TwoJondalSongRowTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Set before any song or row exists. This is the price of "locked", so three adverts are
        // needed to open it.
        GameConfig::adsToUnlockSong = 3;
        GameConfig::minSessionsForInterstitial = 100;  // no interstitial in the way
        testing_support::UseQuickAdverts(AdOutcome::Completed);
        // The callback copies `name`, since it runs long after the loop has ended, and writes into
        // this fixture's `loads`. Both scenes are replaced, so a load to the wrong one is recorded
        // too.
        for (const char* name : {SceneController::SCENE_GAME_TWO_JONDAL, SceneController::SCENE_LEVEL_SELECT_TWO_JONDAL})
            engine::SceneManager::ReplaceScene(name, [this, name] {
                loads.push_back(name);
                GameObject::Create("StandIn");
            });
        level = testing_support::MakeLevelController(SongData::Parse(kCatalogue, "test"));
        level->SetGameMode(GameMode::TwoJondal);
        ads = GameObject::Create("AdsManager")->AddComponent<AdsManager>();
        scene = GameObject::Create("Scene")->AddComponent<SceneController>();
        canvas = testing_support::PlaceToastCanvas();
        engine::DontDestroyOnLoad(canvas);
        engine::DontDestroyOnLoad(scene->gameObject());
        // Neither part is handed to the other: after an advert the row reaches the picker by
        // itself, so a picker has to exist by then.
        BuildPicker();
        BuildRow();
        StepSeconds(0.5);  // adverts load
    }

    void BuildPicker() {
        // The fields are filled while the scope is open, so the picker starts up with its parts
        // assigned.
        engine::ConstructionScope scope;
        GameObject* go = GameObject::Create("Picker", canvas->transform());
        picker = go->AddComponent<TwoJondalSongUIDetail>();
        // The visible panel is a child that is switched on and off, while the picker's own object
        // stays active and can still be asked to show it.
        picker->container = GameObject::Create("Panel", go->transform());
        picker->container->SetActive(false);
        picker->character1 = GameObject::Create("C1", go->transform())->AddComponent<engine::Image>();
        picker->character2 = GameObject::Create("C2", go->transform())->AddComponent<engine::Image>();
        picker->selectCharacter1 = GameObject::Create("Mark1", go->transform());
        picker->selectCharacter2 = GameObject::Create("Mark2", go->transform());
    }

    void BuildRow() {
        // As with the picker, the row's parts are added before its start-up code runs.
        engine::ConstructionScope scope;
        GameObject* go = GameObject::Create("Row", canvas->transform());
        go->AddComponent<engine::RectTransform>();
        row = go->AddComponent<TwoJondalSongUI>();
        testing_support::AddSongRowParts(*row, go);
    }

    // The list's own figures are free play's; the row replaces them.
    void Fill(const std::string& id) { row->SetInfo("1", level->GetSong(id), 0, 99, false, true, 99); }

    // Lets an advert run to its reward and the chain after it (which may show an interstitial):
    // up to a scene load, or `frames`.
    void RunAdvert(int frames = 240) {
        // Stops at the first recorded load, so `loads` must be empty on entry or no frame is run
        // at all. Where no scene is expected, the full number of frames passes.
        for (int i = 0; i < frames && loads.empty(); ++i) {
            // An advert can be closed once it allows it. Frames without a screen are stepped as
            // well, because the reward and what follows it may take several.
            if (platform::AdScreen* screen = AdSimulation::CurrentScreen(); screen && screen->canClose()) screen->Close();
            Step();
        }
    }

    std::vector<std::string> loads;
    LevelController* level = nullptr;
    AdsManager* ads = nullptr;
    SceneController* scene = nullptr;
    GameObject* canvas = nullptr;
    TwoJondalSongUIDetail* picker = nullptr;
    TwoJondalSongUI* row = nullptr;
};

TEST_F(TwoJondalSongRowTest, TheLockAndPriceComeFromTheTwoPlayerKey) {
    GameStatic::setSongStatus("locked", 1);  // a free-play unlock counts for nothing here
    // One of the two adverts counts as watched, so "online-two" shows x1 while its price stays 2.
    GameStatic::setNumberAdsOfSong(GameStatic::MakeKeyForTwoJondalMode("online-two"), 1);
    struct Row {
        const char* id;
        bool locked;
        const char* remaining;
        int price;
    };
    for (const Row& r : {Row{"open", false, "", 3}, Row{"locked", true, "x3", 3}, Row{"online-free", false, "", 0},
                         Row{"online-two", true, "x1", 2}}) {
        SCOPED_TRACE(r.id);
        // Emptied first, so the text found afterwards was written by this Fill and not left over
        // from the row before.
        row->numAdsRemainText->text = "";
        Fill(r.id);
        EXPECT_EQ(row->iconLock->activeSelf(), r.locked);
        // The remaining count is compared for locked songs alone; an unlocked row makes no promise
        // about that text.
        if (r.locked) {
            EXPECT_EQ(row->numAdsRemainText->text, r.remaining);
        }
        // Fill passes 99 as the list's figure, so 3, 0 or 2 here proves that the row worked out
        // the price itself.
        EXPECT_EQ(row->totalNumAdsToUnlock, r.price);
    }
}

TEST_F(TwoJondalSongRowTest, EachAdvertOpensThePickerAndTheLastStoresTheTwoPlayerUnlock) {
    Fill("locked");
    // At a price of 3 the first two adverts leave x2 and x1 and store no unlock. The third, after
    // the loop, completes it.
    for (const char* left : {"x2", "x1"}) {
        SCOPED_TRACE(left);
        // Closed before each advert, so an open panel afterwards was opened by that advert.
        picker->Hide();
        row->viewAdsToUnlock();
        RunAdvert(120);
        EXPECT_EQ(row->numAdsRemainText->text, left);
        EXPECT_TRUE(picker->container->activeSelf()) << "every watched advert goes on to the picker";
    }
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("unlock_song_locked-2jondal"));
    row->viewAdsToUnlock();
    RunAdvert(120);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("unlock_song_locked-2jondal", 0), 1);
    EXPECT_FALSE(GameStatic::isSongUnlock("locked")) << "free play keeps its own lock";
    EXPECT_FALSE(row->iconLock->activeSelf());
    EXPECT_EQ(testing_support::LastToast(), SongUI::kUnlockedToast);
    // The row reports its adverts under the two-player event name, all three of them, and none
    // under free play's.
    EXPECT_EQ(testing_support::DesignEvents("TwoJondalFreePlay:WatchAds:locked"), 3);
    EXPECT_EQ(testing_support::DesignEvents("FreePlay:WatchAds:locked"), 0);
    EXPECT_TRUE(loads.empty()) << "nothing starts before the picker's Play";
}

TEST_F(TwoJondalSongRowTest, ThePickerKeepsTheChoiceAndItsPlayStartsTheTwoPlayerSong) {
    picker->PlaySong();  // no row has opened it yet
    // A few frames are run so that a load started by mistake would have time to be recorded.
    Step(3);
    EXPECT_TRUE(loads.empty());

    auto texture = engine::Texture2D::Create(2, 4);
    auto song = level->GetSong("open");
    // The icons go onto the level's own song object before Fill, so they reach the picker through
    // the row.
    song->myCharacterIcon = engine::Sprite::Create(texture, {0, 0, 2, 4});
    song->opCharacterIcon = engine::Sprite::Create(texture, {0, 0, 2, 4});
    Fill("open");
    // Reads the tilt of a portrait: the chosen character stands at 0 degrees and the other is
    // turned by 180.
    auto turn = [](const engine::Ref<engine::Image>& image) { return image->transform()->localEulerAngles().z; };
    picker->Show(row);
    EXPECT_EQ(picker->character1->sprite, song->myCharacterIcon);
    EXPECT_TRUE(picker->selectCharacter1->activeSelf());
    EXPECT_FALSE(picker->selectCharacter2->activeSelf());
    EXPECT_EQ(turn(picker->character1), 0.0f);
    EXPECT_EQ(turn(picker->character2), 180.0f);
    picker->SelectCharacter2();
    // The choice is kept in the LevelController and not in the picker. That is why it survives
    // Hide and Show, and why the match can read it when it loads.
    EXPECT_FALSE(level->isSelectPlayer1);
    picker->Hide();
    picker->Show(row);
    EXPECT_TRUE(picker->selectCharacter2->activeSelf()) << "reopened on the last choice";
    EXPECT_EQ(turn(picker->character1), 180.0f);
    EXPECT_EQ(turn(picker->character2), 0.0f);

    picker->PlaySong();
    // Time is allowed for the scene change to go through before the list of loads is read.
    StepSeconds(1.5);
    EXPECT_EQ(loads, std::vector<std::string>{SceneController::SCENE_GAME_TWO_JONDAL});
    // Play must set the mode and the current song as well as load the scene, because the match
    // takes both from the level.
    EXPECT_EQ(level->gameMode, GameMode::TwoJondal);
    EXPECT_EQ(level->GetCurrentSong()->id, "open");
    EXPECT_EQ(testing_support::DesignEvents("TwoJondalFreePlay:PlaySong:open"), 1);
}

// The result panel over a finished pair whose first player lost.
class TwoJondalResultPanelTest : public TwoJondalSongRowTest {
  protected:
    TwoJondalGameResult* BuildPanel(const std::string& songId) {
        // Makes `songId` the current song in the two-player mode, which is the song the panel's
        // buttons replay or unlock.
        level->StartGame(GameMode::TwoJondal, songId, false);
        engine::ConstructionScope scope;
        // The controller sits on an object of its own, which stays active while the panel's object
        // is switched off below; it can therefore bring the panel up.
        auto* controller = GameObject::Create("Result")->AddComponent<TwoJondalGameResultController>();
        GameObject* go = GameObject::Create("Panel", canvas->transform());
        auto* panel = go->AddComponent<TwoJondalGameResult>();
        controller->twoJondalGameResult = panel;
        // Short enough for the whole reveal to finish within the one second that the tests step.
        panel->animTime = 0.1f;
        panel->gameResult = GameObject::Create("Verdict", go->transform())->AddComponent<engine::Text>();
        panel->firstPlayerIcon = GameObject::Create("Icon1", go->transform())->AddComponent<engine::Image>();
        panel->secondPlayerIcon = GameObject::Create("Icon2", go->transform())->AddComponent<engine::Image>();
        panel->firstPlayerGameInformation = GameObject::Create("Info1", go->transform())->AddComponent<engine::Text>();
        panel->secondPlayerGameInformation = GameObject::Create("Info2", go->transform())->AddComponent<engine::Text>();
        panel->txtFirstPlayerTag = GameObject::Create("Tag1", go->transform())->AddComponent<engine::Text>();
        panel->txtSecondPlayerTag = GameObject::Create("Tag2", go->transform())->AddComponent<engine::Text>();
        // The loop holds the addresses of the panel's fields, so each new object is stored in the
        // field itself. All parts begin hidden, and a visible one later was shown by the reveal.
        for (auto* slot : {&panel->firstPlayerContainer, &panel->secondPlayerContainer, &panel->buttonContainer,
                           &panel->btnReplay, &panel->btnUnlockAndReplay}) {
            *slot = GameObject::Create("Part", go->transform());
            (*slot)->SetActive(false);
        }
        go->SetActive(false);
        auto first = std::make_unique<TwoJondalPlayer>("Player 1", "P1", 16, 16, nullptr);
        auto second = std::make_unique<TwoJondalPlayer>("Player 2", "P2", 16, 16, nullptr);
        // The first record stays empty and the second gets one perfect of 16, which gives a clear
        // winner with easily checked percentages.
        second->AddPlayerHit(1, RatingKind::PERFECT);
        auto play = std::make_shared<TwoJondalGamePlay>(std::move(first), std::move(second));
        // Decided before the hand-over, because Result reads as a draw until then.
        play->DecideWinner();
        // The pair is in place before the scope closes, so the controller finds it when it starts
        // up.
        DataTransaction::Instance()->twoJondalGamePlay = play;
        return panel;
    }
};

TEST_F(TwoJondalResultPanelTest, TheRevealEndsOnTheButtonsWithTheLoserGrey) {
    TwoJondalGameResult* panel = BuildPanel("open");
    StepSeconds(1.0);
    EXPECT_EQ(panel->gameResult->text, "Win: Player 2");
    EXPECT_TRUE(panel->buttonContainer->activeSelf());
    // "open" is unlocked already, so the plain replay button is offered and the advert one stays
    // hidden.
    EXPECT_TRUE(panel->btnReplay->activeSelf());
    EXPECT_FALSE(panel->btnUnlockAndReplay->activeSelf());
    EXPECT_NE(panel->firstPlayerIcon->color, engine::Color::white()) << "the first player lost";
    EXPECT_EQ(panel->secondPlayerIcon->color, engine::Color::white());
    // 37.5 / (100 + 3 x 3.125) of the health for the first player.
    EXPECT_EQ(panel->firstPlayerGameInformation->text, "Health: 0.34\nAcc: 0.00%\nPerfect: 0.00%");
    // The second player's share is the rest, 1 - 0.34, and one perfect of 16 is 6.25 percent for
    // both accuracy and perfects.
    EXPECT_EQ(panel->secondPlayerGameInformation->text, "Health: 0.66\nAcc: 6.25%\nPerfect: 6.25%");
    EXPECT_EQ(panel->txtSecondPlayerTag->text, "P2");
}

TEST_F(TwoJondalResultPanelTest, EachAdvertReplaysTheSongAndTheThirdUnlocksIt) {
    // A new panel is built in each round, so the count of watched adverts has to be kept with the
    // song and not in the panel. The third one reaches the price of 3.
    for (int advert = 1; advert <= 3; ++advert) {
        SCOPED_TRACE(advert);
        // Each replay leaves the result scene; the next song's end opens a new one.
        TwoJondalGameResult* panel = BuildPanel("locked");
        StepSeconds(1.0);
        EXPECT_TRUE(panel->btnUnlockAndReplay->activeSelf());
        // Loads recorded so far are dropped: they would end RunAdvert at once and spoil the
        // comparison with exactly one load.
        loads.clear();
        panel->OnClickBtnUnlockAndReplay();
        RunAdvert();
        EXPECT_EQ(loads, std::vector<std::string>{SceneController::SCENE_GAME_TWO_JONDAL}) << "replayed";
        // False after the first two adverts and true after the third, although the song is
        // replayed every time.
        EXPECT_EQ(GameStatic::isSongUnlock(GameStatic::MakeKeyForTwoJondalMode("locked")), advert == 3);
    }
    EXPECT_EQ(engine::PlayerPrefs::GetInt("unlock_song_locked-2jondal", 0), 1);
    EXPECT_FALSE(GameStatic::isSongUnlock("locked"));
    // The panel's adverts are counted under free play's event name, unlike the row's, while the
    // unlock goes to the two-player key and leaves free play locked.
    EXPECT_EQ(testing_support::DesignEvents("FreePlay:WatchAds:locked"), 3);
}

}  // namespace
