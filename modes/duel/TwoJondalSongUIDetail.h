#pragma once
// The side picker of the two-player song list: the players choose which of the song's two
// characters plays at the lower end of the phone (LevelController::isSelectPlayer1, kept for the
// next song), then start the song. The chosen character stands upright, the other upside down,
// as the player at the lower end sees them.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

namespace game {

class SongUI;

class TwoJondalSongUIDetail : public engine::ComponentOf<TwoJondalSongUIDetail> {
  public:
    ENGINE_OPERATIONS;

    static inline engine::Ref<TwoJondalSongUIDetail> ins;

    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::Image> character1;
    engine::Ref<engine::Image> character2;
    engine::Ref<engine::GameObject> selectCharacter1;
    engine::Ref<engine::GameObject> selectCharacter2;
    engine::Ref<SongUI> currentSongUI;

    void Start() override { ins = this; }

    void Show(SongUI* row);
    void SelectCharacter1() { Select(true); }
    void SelectCharacter2() { Select(false); }
    void Hide();
    // Nothing until a row has opened the picker.
    void PlaySong();

  private:
    void Select(bool player1);
    // The marks and the characters' turns of the current choice.
    void ShowChoice();
};

}  // namespace game
