// The simple song menu: song assets of "Songs" with the stars stored under their names, a row per
// asset, and the content's own song assets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/hop/SongHolder.h"
#include "modes/hop/SongManager.h"
#include "modes/hop/SongPebblon.h"
#include "tests/support/EngineTest.h"

using namespace game;
using engine::GameObject;

namespace {

// Follows the song menu from its assets to the filled rows. Assets are loaded from one folder or
// parsed from text, the manager makes a row for each from a template, and each row takes its name
// from the asset and its stars from PlayerPrefs. Stars are stored under the asset's name plus
// "Stars", so the name ties an asset to its progress.
class SongMenuTest : public testing_support::EngineTest {};

TEST_F(SongMenuTest, TheContentsSongAssetsPointAtSongsThatDecode) {
    auto songs = engine::Resources::LoadAll<SongPebblon>(SongPebblon::kFolder);
    // Stops here on a short list, since the loop below would pass without checking anything if the
    // folder came back empty.
    ASSERT_GE(songs.size(), 3u);
    for (const auto& song : songs) {
        SCOPED_TRACE(song->name);
        EXPECT_GT(song->BPM, 0.0f);
        auto clip = song->song();
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->length(), 10.0f);
    }
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

TEST_F(SongMenuTest, ABrokenAssetIsLeftOutWithAnErrorLine) {
    struct Case {
        const char* text;
        bool read;
    };
    // Only the first text is read. The others are JSON that breaks off, an object without a song,
    // an array at the root and a song that is a number instead of a string.
    for (const Case& c : {Case{R"({"song": "MusicData/x", "BPM": 90, "stars": 2})", true}, Case{"{", false},
                          Case{R"({"BPM": 90})", false}, Case{"[1]", false}, Case{R"({"song": 3})", false}}) {
        SCOPED_TRACE(c.text);
        // The log keeps growing over the cases, so each one is judged by the difference: 0 new
        // error lines for a text that is read, exactly 1 for one that is refused.
        const int errors = logs->Count(engine::LogLevel::Error);
        auto song = SongPebblon::Parse(c.text, "X", "Songs/X");
        EXPECT_EQ(song != nullptr, c.read);
        EXPECT_EQ(logs->Count(engine::LogLevel::Error) - errors, c.read ? 0 : 1);
    }
}

TEST_F(SongMenuTest, RowsShowEachSongsNameAndTheStarsStoredUnderIt) {
    auto songs = engine::Resources::LoadAll<SongPebblon>(SongPebblon::kFolder);
    ASSERT_GE(songs.size(), 2u);
    // Stored before the manager runs, because a row reads its stars when it is filled.
    engine::PlayerPrefs::SetInt(songs[0]->name + "Stars", 2);
    engine::PlayerPrefs::SetInt(songs[1]->name + "Stars", 5);

    const engine::Color lit(1, 0.8f, 0, 1), unlit(0.2f, 0.2f, 0.2f, 1);
    GameObject* row = GameObject::Create("Row");
    {
        auto* holder = row->AddComponent<SongHolder>();
        holder->songName = GameObject::Create("Name", row->transform())->AddComponent<engine::Text>();
        for (size_t i = 0; i < 3; ++i)
            holder->stars[i] = GameObject::Create("Star", row->transform())->AddComponent<engine::Image>();
        holder->activeStars = lit;
        holder->inactiveStars = unlit;
    }
    row->SetActive(false);  // a template
    GameObject* content = GameObject::Create("Content");
    auto* manager = GameObject::Create("Menu")->AddComponent<SongManager>();
    manager->songHolderTemplate = row;
    manager->contentHolder = content->transform();
    // The rows are made once a frame runs, so the template and the content holder have to be set
    // before this step.
    Step();
    ASSERT_EQ(manager->songs.size(), songs.size());
    // The true includes inactive objects, so the rows are found whatever active state they have
    // after being copied from the inactive template.
    std::vector<SongHolder*> rows = content->GetComponentsInChildren<SongHolder>(true);
    ASSERT_EQ(rows.size(), songs.size());
    // A stored 2 lights stars 0 and 1 and leaves star 2 dark; a stored 5 lights all three, as a
    // row has no more.
    const int expectedLit[] = {2, 3};
    for (size_t r = 0; r < 2; ++r) {
        SCOPED_TRACE(songs[r]->name);
        // Rows must come in the order in which LoadAll returns the assets, as both lists are
        // compared by index.
        EXPECT_EQ(rows[r]->song, songs[r]);
        EXPECT_EQ(rows[r]->songName->text, songs[r]->name);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(rows[r]->stars[static_cast<size_t>(i)]->color, i < expectedLit[r] ? lit : unlit)
                << "star " << i;
    }
    // Stars won later show once the row is filled again.
    engine::PlayerPrefs::SetInt(songs[0]->name + "Stars", 0);
    rows[0]->UpdateInfo();
    // With 0 stored even the first star, lit until now, has to go dark.
    EXPECT_EQ(rows[0]->stars[0]->color, unlit);
}

}  // namespace
