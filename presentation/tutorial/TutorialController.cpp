/*
 * Holds the song for tutorial hints and lessons and lets it go on. Update scans the notes in use
 * while the match is playing; touches and misses arrive through listeners added in Start. Each
 * stop pauses, logs, places a marker and, for a lesson, opens a dialogue box. A touch or the
 * closing box ends it, and the match state and pauseCount_ keep the two from ending the wrong
 * pause. The opponent-note, long-note and wrong-tap lessons each have a flag that limits them to
 * one showing; the hand hint has none and can return for later notes.
 */
#include "presentation/tutorial/TutorialController.h"

#include <utility>

#include "chart/BoxBase.h"
#include "chart/MusicController.h"
#include "core/GameConfig.h"
#include "core/NumberText.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "match/GameController.h"
#include "presentation/dialogue/Dialog.h"

namespace game {

namespace {

// Null stands both for an object that is gone and for one without a BoxBase, so callers need one
// check.
BoxBase* NoteOf(const engine::Ref<engine::GameObject>& ref) {
    engine::GameObject* go = ref.get();
    return go ? go->GetComponent<BoxBase>() : nullptr;
}

std::string MusicTimeOf(const GameController& match) {
    const MusicController* clock = match.musicController.get();
    return NumberText::Float(clock ? clock->GetCurrentTimePlay() : 0.0f);
}

// One line per pause and resume, with the music time, so a run's log shows the song held.
void LogPause(const GameController& match, const char* why, const BoxBase* note) {
    engine::Debug::Log("Tutorial: paused at music time " + MusicTimeOf(match) + " for " + why +
                       (note ? " on lane " + std::to_string(note->lane) : std::string()));
}

void LogResume(const GameController& match, const char* how) {
    engine::Debug::Log("Tutorial: resumed at music time " + MusicTimeOf(match) + " " + how);
}

}  // namespace

void TutorialController::Start() {
    GameController* match = GameController::THIS.get();
    // SceneMatch is asked only when the global match is not set.
    if (!match) match = SceneMatch();
    if (!match) {
        engine::Debug::LogWarning("The tutorial of " + gameObject()->name + " finds no match; it stays idle");
        return;
    }
    match_ = match;
    current = this;
    // The listeners hold a Ref and check it on each call, so an event that outlives this component
    // does nothing.
    engine::Ref<TutorialController> self(this);
    touchListener_ = match->onTouchBox.AddListener([self](BoxBase* note) {
        if (TutorialController* t = self.get()) t->OnTouchBox(note);
    });
    missListener_ = match->onMissOrWrongTapBox.AddListener([self](BoxBase* note) {
        if (TutorialController* t = self.get()) t->OnMissOrWrongTap(note);
    });
    // Opponent notes start closed; the first touch that ends a tutorial pause opens them, here and
    // in GameConfig.
    opponentNotesOpen = false;
    GameConfig::isTutorialEnabled = 0;
}

void TutorialController::OnDestroy() {
    // The match can be gone first. If it is still there, the handles saved in Start take both
    // listeners off it.
    if (GameController* match = match_.get()) {
        match->onTouchBox.RemoveListener(touchListener_);
        match->onMissOrWrongTapBox.RemoveListener(missListener_);
    }
    // Another tutorial may have taken the slot since; only the current one clears it.
    if (current.get() == this) current = engine::Ref<TutorialController>();
}

// A live tutorial answers with its own flag; without one, the value left in GameConfig decides.
bool TutorialController::OpponentNotesShown() {
    if (const TutorialController* tutorial = current.get()) return tutorial->opponentNotesOpen;
    return GameConfig::isTutorialEnabled == 1;
}

void TutorialController::Update() {
    GameController* match = match_.get();
    // A pause can only be made from play; outside it a marker would stand over a song that goes on.
    if (!match || match->gameState != GameState::PLAYING) return;
    // One pause a frame at most: long notes are looked at only when no short note has just stopped
    // the song.
    if (CheckShortNotes(*match)) return;
    CheckLongNotes(*match);
}

bool TutorialController::CheckShortNotes(GameController& match) {
    const auto& notes = match.boxSquarePool.usedObjects;
    for (size_t i = 0; i < notes.size(); ++i) {
        BoxBase* note = NoteOf(notes[i]);
        if (!note) continue;
        // Only the player's own untouched notes call for the hand. The line check gets half of
        // hitTolerance: a tolerance of 0.2 would pass 0.1.
        if (!note->isTouched && !note->isOpponent && match.IsBoxOverLine(note, GameConfig::hitTolerance * 0.5f)) {
            Pause(match);
            LogPause(match, "the hand", note);
            PlaceMarker(match, kHandPrefab, note->transform()->position().x);
            return true;
        }
        // This lesson waits for opponentNotesOpen, so it cannot come before the player has ended a
        // pause by a touch.
        if (!isOpponentNoteShown && opponentNotesOpen && note->isOpponent && match.IsBoxTouchLine(note)) {
            isOpponentNoteShown = true;
            Pause(match);
            LogPause(match, "the opponent-note lesson", note);
            PlaceMarker(match, kWarningPrefab, note->transform()->position().x);
            // The icon is raised for the lesson and its old order travels in the callback, which
            // restores it even when the tutorial itself is gone by then.
            engine::Ref<engine::SpriteRenderer> icon = note->icon;
            const int order = icon ? icon->sortingOrder : 0;
            if (icon) icon->sortingOrder = kLessonNoteOrder;
            // The empty id keeps the box's own text. pauseCount_ is captured after Pause has
            // raised it, so the number stands for this very pause.
            OpenLesson("", [self = engine::Ref<TutorialController>(this), pause = pauseCount_, icon, order] {
                if (engine::SpriteRenderer* r = icon.get()) r->sortingOrder = order;
                if (TutorialController* t = self.get()) t->EndLesson(pause);
            });
            return true;
        }
    }
    return false;
}

bool TutorialController::CheckLongNotes(GameController& match) {
    // Once the lesson has been shown, the long notes are no longer scanned.
    if (isLongNoteShown) return false;
    const auto& notes = match.boxSquareLongPool.usedObjects;
    for (size_t i = 0; i < notes.size(); ++i) {
        BoxBase* note = NoteOf(notes[i]);
        if (!note || note->isTouched || note->isOpponent || !match.IsBoxTouchLine(note)) continue;
        isLongNoteShown = true;
        Pause(match);
        LogPause(match, "the long-note lesson", note);
        PlaceMarker(match, kHandPrefab, note->transform()->position().x);
        OpenLesson(kLongNoteLesson, [self = engine::Ref<TutorialController>(this), pause = pauseCount_] {
            if (TutorialController* t = self.get()) t->EndLesson(pause);
        });
        return true;
    }
    return false;
}

// Which note was touched does not matter: a touch reported during a tutorial pause resumes the
// song, even while a lesson box is open.
void TutorialController::OnTouchBox(BoxBase*) {
    GameController* match = match_.get();
    if (!match || match->gameState != GameState::PAUSE_TUTORIAL) return;
    match->ResumeTutorial();
    LogResume(*match, "by a touch");
    RemoveMarker();
    opponentNotesOpen = true;
    GameConfig::isTutorialEnabled = 1;
}

void TutorialController::OnMissOrWrongTap(BoxBase*) {
    GameController* match = match_.get();
    // A miss outside play is dropped without using up the lesson, as the flag is set only after
    // this check.
    if (!match || match->gameState != GameState::PLAYING || isWrongTapShown) return;
    isWrongTapShown = true;
    Pause(*match);
    LogPause(*match, "the wrong-tap lesson", nullptr);
    // No single note sets the place here, so the marker stands at x 0 on the tap line.
    PlaceMarker(*match, kWarningPrefab, 0.0f);
    OpenLesson(kWrongTapLesson, [self = engine::Ref<TutorialController>(this), pause = pauseCount_] {
        if (TutorialController* t = self.get()) t->EndLesson(pause);
    });
}

// Every pause has to go through here: the count gives each one its own number, which EndLesson
// compares.
void TutorialController::Pause(GameController& match) {
    match.PauseTutorial();
    ++pauseCount_;
}

void TutorialController::PlaceMarker(GameController& match, const char* prefab, float x) {
    // A marker left by a pause that ended without a touch (a lesson's) goes with the new one.
    RemoveMarker();
    engine::GameObject* original = engine::Resources::LoadPrefab(prefab);
    if (!original) {
        engine::Debug::LogWarning(std::string("Tutorial marker ") + prefab + " is missing; the pause shows none");
        return;
    }
    engine::GameObject* marker = engine::Instantiate(original);
    engine::Transform* line = match.tTapArea.get();
    // The marker takes the given x and the height of the tap area, or height 0 when there is none.
    marker->transform()->SetPosition({x, line ? line->position().y : 0.0f, 0.0f});
    markerObject = marker;
}

// `after` may run before this returns, so callers pause, place the marker and change the icon
// first.
void TutorialController::OpenLesson(const std::string& dialogueId, std::function<void()> after) {
    engine::GameObject* original = engine::Resources::LoadPrefab(kLessonPrefab);
    engine::GameObject* box = original ? engine::Instantiate(original) : nullptr;
    Dialog* dialog = box ? box->GetComponentInChildren<Dialog>(true) : nullptr;
    if (!dialog) {
        // Without a box the lesson cannot be read, so it must not hold the song.
        engine::Debug::LogWarning(std::string("Tutorial lesson box ") + kLessonPrefab + " is missing; the song goes on");
        after();
        return;
    }
    // Set before Load, because the box finds its text by this id; an empty id leaves the one it
    // already has.
    if (!dialogueId.empty()) dialog->dialogTextId = dialogueId;
    // The box reads "maps/" + its dialogue id, so the path is left empty.
    dialog->Load("", std::move(after));
}

// Say a lesson opens as pause 3, a touch resumes the song and a later stop becomes pause 4. When
// the first box closes, 3 is not 4, so the newer pause and its marker stay. With no later pause
// the numbers match, but the state check keeps a song that is already playing from being resumed
// twice.
void TutorialController::EndLesson(int pause) {
    // A touch may have ended the lesson's pause already, and a later pause is not the lesson's to end.
    if (pause != pauseCount_) return;
    GameController* match = match_.get();
    if (match && match->gameState == GameState::PAUSE_TUTORIAL) {
        match->ResumeTutorial();
        LogResume(*match, "after the lesson");
    }
    RemoveMarker();
}

// Can be called with no marker placed; clearing the reference keeps a second call from destroying
// the same object again.
void TutorialController::RemoveMarker() {
    if (engine::GameObject* marker = markerObject.get()) engine::Destroy(marker);
    markerObject = engine::Ref<engine::GameObject>();
}

}  // namespace game
