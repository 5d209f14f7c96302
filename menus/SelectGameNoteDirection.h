#pragma once
// The song row's note-direction picker: notes falling (the normal match) or rising (the note-up
// mode, unlocked per song by one rewarded advert). The row starts the song in the note-up mode
// while rising notes are chosen.

#include <memory>

#include "core/GameMode.h"
#include "core/Song.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "menus/TabHeader.h"

namespace game {

class SelectGameNoteDirection : public engine::ComponentOf<SelectGameNoteDirection> {
public:
    ENGINE_OPERATIONS;
    static constexpr const char* kNoAdsToast = "No ads! Please try again later!";
    static constexpr const char* kSkipToast = "You skip ads! Finish ads to unlock mode!";
    static constexpr const char* kUnlockEvent = "SelectGameNoteDirection:Unlock:";

    NoteDirection noteDirection = NoteDirection::UP_TO_DOWN;
    engine::Ref<TabHeader> tabNoteUp;
    engine::Ref<TabHeader> tabNoteDown;
    engine::Ref<engine::GameObject> iconNoteUpLock;  // over the rising choice while it is locked
    std::shared_ptr<Song> song;                      // the song of the row

    // A row reused for another song starts again from falling notes, so it never starts a song
    // in the direction chosen for the previous one.
    void Init(std::shared_ptr<Song> newSong);
    void SelectGameNoteUp();
    void SelectGameNoteDown();
    void SwapGameNote();

private:
    void ShowDirection(NoteDirection direction);
    void OnUnlocked();
};

}  // namespace game
