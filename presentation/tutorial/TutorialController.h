#pragma once
// The tutorial song's teacher, placed with that song's stage. It watches the notes in play and
// pauses the song (the match's PAUSE_TUTORIAL) at four kinds of moment:
//   - a player note passing the line untouched: a hand on its lane, until a note is touched;
//   - the first opponent note at the line: a warning on it and a lesson (opponent notes are left);
//   - the first long player note at the line: a hand and a lesson;
//   - the first miss or wrong tap: a warning and a lesson.
// Each lesson runs once per stage; the hand comes whenever a player note gets past.
//
// Rules of the walk: it runs only while the song plays, and stops at the first pause it makes,
// so one pause shows one marker (two notes past the line in one frame give one hand, and the
// touch that resumes removes it).
//
// The opponent notes of the tutorial song stay hidden until the first pause has been passed by a
// touch. That gate is the running tutorial's own (`opponentNotesOpen`): the game-wide switch
// `GameConfig::isTutorialEnabled` is still set as a tutorial goes (0 at its start, 1 at the first
// touch), but a remote refresh of that switch mid-song does not open or close the gate.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace game {

class BoxBase;
class GameController;

class TutorialController : public engine::ComponentOf<TutorialController> {
public:
    // Resource templates.
    static constexpr const char* kHandPrefab = "tutorial-hand";
    static constexpr const char* kWarningPrefab = "tutorial-warning";
    static constexpr const char* kLessonPrefab = "tutorial-opponent-note";
    // Lesson texts ("maps/" + id); the opponent-note lesson plays the lesson box's own text.
    static constexpr const char* kLongNoteLesson = "tutorial-long-note";
    static constexpr const char* kWrongTapLesson = "tutorial-wrong-tap";
    // The opponent note of the lesson draws above the other notes until the lesson ends.
    static constexpr int kLessonNoteOrder = 200;

    // The tutorial of the scene while it runs.
    static inline engine::Ref<TutorialController> current;

    engine::Ref<engine::GameObject> markerObject;  // the hand or warning shown; removed when play resumes
    bool isOpponentNoteShown = false;  // the lessons that have run
    bool isLongNoteShown = false;
    bool isWrongTapShown = false;
    bool opponentNotesOpen = false;  // the first pause has been passed by a touch

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnTouchBox(BoxBase* note);
    void OnMissOrWrongTap(BoxBase* note);

    // Whether the note spawner shows the opponent notes of the tutorial song: the running
    // tutorial's gate, or the game-wide switch when no tutorial runs.
    static bool OpponentNotesShown();

private:
    // The walks of one frame; each answers true when it paused the song.
    bool CheckShortNotes(GameController& match);
    bool CheckLongNotes(GameController& match);
    void PlaceMarker(GameController& match, const char* prefab, float x);
    // A dialogue box from the template reading "maps/" + `dialogueId` (its own text when empty);
    // `after` runs once, when the box hides after its last line.
    void OpenLesson(const std::string& dialogueId, std::function<void()> after);
    void Pause(GameController& match);
    // The end of the lesson's pause number `pause`: play again and the marker gone.
    void EndLesson(int pause);
    void RemoveMarker();

    engine::Ref<GameController> match_;
    int touchListener_ = 0;
    int missListener_ = 0;
    int pauseCount_ = 0;  // pauses made so far; a lesson ends only its own
};

}  // namespace game
