#pragma once
// The song row's character picker: the player sings as their usual character (1) or as the
// opponent (2). Character 2 is unlocked per song by one rewarded advert, except for the songs
// listed as free; the row hands the choice to the play state when the song starts.

#include <memory>
#include <string>
#include <vector>

#include "core/Song.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

namespace game {

class SwapCharacterSelect : public engine::ComponentOf<SwapCharacterSelect> {
public:
    ENGINE_OPERATIONS;
    static constexpr const char* kNoAdsToast = "No ads! Please try again later!";
    static constexpr const char* kSkipToast = "You skip ads! Finish ads to unlock character!";
    static constexpr const char* kUnlockEvent = "SwapCharacter:Unlock:";
    // Songs whose second character needs no advert.
    static inline const std::vector<std::string> defaultUnlockSongIds{"tutorial", "Plindo"};

    engine::Ref<engine::Image> char1Image;
    engine::Ref<engine::Image> char2Image;
    engine::Ref<engine::GameObject> gSelect1;   // mark on character 1 while chosen
    engine::Ref<engine::GameObject> gSelect2;   // mark on character 2 while chosen
    engine::Ref<engine::GameObject> gLockChar2;  // over character 2 while it is locked
    std::shared_ptr<Song> song;
    bool isSwapCharacter = false;  // character 2 chosen

    void Init(std::shared_ptr<Song> newSong);
    void SelectChar1();
    void SelectChar2();
    void SwapCharacter();

private:
    void UpdateLock();
    void OnUnlocked();
};

}  // namespace game
