#pragma once
// A row of a character's song list in the character-test picker: the free-play row with the
// song's unlock, watched adverts and high score under "ctest-" + character id + "-" + song id
// (the key the character-test match stores its high score under), started in the character-test
// game scene. It has no favourite toggle.

#include "chart/CharacterData.h"
#include "menus/SongUI.h"

namespace game {

class CharacterTestSongUI : public engine::ComponentOf<CharacterTestSongUI, SongUI> {
public:
    static constexpr const char* kEventPrefix = "ctest-";
    static constexpr const char* kSceneName = "GameCharTestSimulator";
    static constexpr const char* kPlayEvent = "CharacterTestFreePlay:PlaySong:";
    static constexpr const char* kWatchAdsEvent = "CharacterTest:WatchAds:";

    // Before SetInfo; the picker's detail panel sets it for every row it makes.
    void SetCurrentCharacter(CharacterData character) { currentCharacter_ = std::move(character); }
    const CharacterData& currentCharacter() const { return currentCharacter_; }

    void SetInfo(const std::string& indexText, std::shared_ptr<Song> newSong, int stars, int adsRemaining,
                 bool isFavourite, bool isUnlocked, int adsToUnlock) override;
    void LoadGameScene() override;
    std::string SongKey() const override;
    GameMode StartMode() const override { return GameMode::CharacterTest; }
    std::string PlayEventName() const override { return kPlayEvent + songID; }
    std::string WatchAdsEventName() const override;

private:
    CharacterData currentCharacter_;
};

}  // namespace game
