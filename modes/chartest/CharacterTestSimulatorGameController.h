#pragma once
// The character test's match (scene "GameCharTestSimulator"): the chart scrolls without music and
// the player sings it with the character's voices. A tap anywhere presses the lowest waiting note
// (where the finger is only decides whether the press counts, as in the match); the lane tapped
// shifts the note's pitch. The song waits for the player: a note that reaches the tap line
// untouched, or is missed, pauses it until the next press, and an early tap pulls the silent clock
// forward to the note. No health is lost or gained. Everything else (spawning, scrolling,
// judgement, score, the countdown, pause and the song's end) is the inherited match.
//
// The character is `LevelController.currentCharacterIndex` in the built-in "CharacterConfig"; a
// stale index plays character 0 with an error line. Its template "chars_test_sim/<id>" takes the
// player's place on the scene's stage. Its voices become the piano player's lane instruments (only
// the first four; more is a warning), and its best score is kept under
// GameStatic::MakeKeyForCharacterTestMode, the key the character-test song rows read.

#include <memory>
#include <string>
#include <vector>

#include "chart/CharacterData.h"
#include "match/GameController.h"

namespace game {

class CharacterTestSimulatorGameController
    : public engine::ComponentOf<CharacterTestSimulatorGameController, GameController> {
public:
    static constexpr const char* kCharacterFolder = "chars_test_sim/";
    static constexpr int kVoiceLanes = 4;

    CharacterData currentCharacter;
    engine::Ref<engine::GameObject> defaultCharacterTemplate;  // a slot of the scene; the logic reads none
    float lineStopOffset = -0.2f;  // a note this far past the line (negative: short of it) stops the song

    void StartMatch() override;
    engine::Routine LoadMapData(std::shared_ptr<Song> song) override;
    void AddTick(MapData* stage) override;
    void HandleTouch() override;
    void PressBox(BoxBase* box, int touchIndex, engine::Vector3 point, engine::Vector2 finger) override;
    void OnTouchedBox(BoxBase* box) override;
    void HandleTouchSuccessNote(BoxBase*) override {}
    void MissNote(int lane, int damage) override;
    void PauseGame() override;
    void FocusCharacter(Character*) override {}
    void EndSong() override;
    void NextLevel() override;
    engine::Routine GoToHomeCor() override;

    // The picker's character; index 0 (with an error line) for an index the list does not have,
    // an empty one when the list is empty.
    CharacterData LoadCurrentCharacterData() const;
    void ApplyCharacterVoices(const Song& song);
    // The note's pitch sung from `lane`: a step of GameConfig::charTestMidiStep per lane away from
    // the note's own.
    static int GetLaneMidi(int lane, const BoxBase& note);
    // Pauses the song while an untouched player note stands at the line.
    void StopAtLine();
    // The player's notes in play a finger may take, lowest first, whatever the finger's position:
    // without `hold` the single and tagged notes untouched (or, with `end`, touched), and always
    // the long notes whose touch has not ended (with `end`, touched ones only); each unclaimed
    // or claimed by finger `touchIndex`.
    using GameController::getBoxTouched;
    const std::vector<BoxBase*>& getBoxTouched(bool hold, bool end, int touchIndex);
    // Where the best score is kept.
    std::string ScoreKey() const;

private:
    void FingerDown(int touchIndex, engine::Vector2 world, bool claim);
    // The clock and the note container jump to the note when it is still to come.
    void PullClockTo(const BoxBase& note);
    void PlaceCharacter(MapData& stage);

    std::vector<BoxBase*> waiting_;  // reused by getBoxTouched
};

}  // namespace game
