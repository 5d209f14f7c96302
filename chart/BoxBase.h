#pragma once
// One note on the stage: a head in a lane and, for a long note, a hold line with an end cap. The
// match takes it from a pool, places it in the scrolling note container and initialises it; the
// note then looks after itself each frame: it reports its miss, touches itself when it is the
// opponent's and reaches the line, follows and ends a hold, and returns to its pool when it
// leaves the screen. It scores hits, gives back health for finished holds, raises the chart
// events of touches and misses and makes the stage's characters sing.
//
// Links to other notes are `BoxLink`s: they read as none once the note they point at is
// destroyed, returned to its pool or spawned again, so no note acts on another's new life.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ObjectPool.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "match/RatingKind.h"

namespace game {

class BoxBase;
class Character;
class GameController;

// A link to one spawn of a note.
class BoxLink {
  public:
    BoxLink() = default;
    BoxLink(std::nullptr_t) {}
    BoxLink(BoxBase* box);
    BoxLink& operator=(BoxBase* box);
    BoxLink& operator=(std::nullptr_t) {
        reset();
        return *this;
    }

    BoxBase* get() const;
    BoxBase* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const BoxBase* box) const { return get() == box; }
    void reset() {
        box_.reset();
        spawn_ = 0;
    }

  private:
    engine::Ref<BoxBase> box_;
    uint64_t spawn_ = 0;
};

class BoxBase : public engine::ComponentOf<BoxBase> {
  public:
    static constexpr float SIZE_X = 0.79f;
    static constexpr float EXTRA_X = 0.3f;
    static constexpr float EXTRA_Y = 0.5f;
    static constexpr float OFFSET_Y_END_LONG_NOTE = 0.0f;
    static constexpr float OFFSET_Y_SHOW_TOUCH = 0.5f;
    static constexpr float SIZE_Y_SHOW_EFFECT = 3.0f;
    static constexpr float TOP_Y_OFFSET = 0.0f;
    // A note this long or longer is held.
    static constexpr float LONG_NOTE_SIZE = 2.8f;

    // What the per-frame passes read of every note (its own step and fixed step, the match's hit
    // tests and scans) comes first, beside the component's own fields, so that a pass over a few
    // thousand notes reads one or two cache lines of each instead of five.
    engine::Ref<GameController> gameController;
    float sizeY = 0.0f;  // world height: a box, or the hold's length for a long note
    float startTouchPositionY = 0.0f;  // world y when pressed; the hold is measured from it
    int lane = 0;
    int priorityCheckTouch = 10;  // lower goes first among the notes under one finger
    bool isTouched = false;  // pressed (or touched by itself, an opponent's note)
    bool isTouchEnded = false;  // the press is over: at once for a short note, on release for a long one
    bool canTouchLong = false;  // a pressed long note whose hold is under way
    bool isBoxTouchFail = false;  // stops the note's own checks; nothing sets it yet
    bool isTriggerMissed = false;  // has passed the tap area; unpressed, that was its miss
    bool hasExitedBottom = false;  // has passed the trigger line below the screen
    bool isMustTouch = true;  // passing it unpressed is a miss
    bool isMustTouchExactly = false;  // only a press on the note counts, not one near it
    bool isOpponent = false;
    bool isNoteDownToUp = false;  // rises towards the upper tap line
    bool ignoreTouch = false;  // presses pass through it (a hidden player note)
    bool isShowNote = true;  // drawn; a hidden player note ignores touches too

  private:
    bool settlePending_ = false;  // the next fixed step clears the touch state and shows the head

  public:
    using SpriteArray = std::vector<std::shared_ptr<engine::Sprite>>;
    SpriteArray iconSpriteList, iconSpriteListOpponent;  // head pictures by lane: the player's, the opponent's
    SpriteArray lineSpriteList, lineSpriteListOpponent;  // hold-line pictures by lane
    SpriteArray lineEndSpriteList, lineEndSpriteListOpponent;  // end-cap pictures by lane
    int boxID = 0;  // the spawn's place among the chart's notes (1: the first); tells notes apart
    int num = 0;  // the section's `num`, as the chart gives it
    float speed = 0.0f;  // the chart segment's speed; the container's scroll moves the note
    std::string noteTag;  // the section's tag without its quotes; empty for a plain note
    float noteStartTime = 0.0f;  // chart seconds
    int noteId = -1;  // the section's note id after the stage's mapping
    int midi = 0;  // the section's pitch
    float midiLengthNote = 0.0f;  // seconds given at spawn (for a length of 0, the chart's minimum)
    BoxLink relationshipBox;  // the chord partner in the lane beside
    engine::Ref<engine::GameObject> lineObj;  // the hold line
    engine::Ref<engine::GameObject> cloneLineObj;  // the hold line shown while held
    engine::Ref<engine::Text> scoreText;  // a score text from the match's boxNumPool, if one is shown
    engine::Ref<engine::SpriteRenderer> icon, line, lineEnd, lineClone, lineCloneEnd;  // head, line, cap, held copies
    bool isLastBox = false;  // the chart's last note
    // Owned by the match; used only while `gameController` lives.
    ObjectPool* pool = nullptr;
    float holdLength = 0.0f;  // world units held so far
    bool isTriggerPerfect = false;  // has reached the tap line; the match has seen it once
    bool isJudged = false;  // its press has been rated
    RatingKind rating = RatingKind::BAD;
    BoxLink nextBox, previousBox;  // the neighbours in spawn order
    int animIndex = 0;  // the singers' animation and hit-effect colour: the note id
    float lastHoldEffectAt = 0.0f;  // hold length at the last hit effect while held
    engine::Ref<engine::GameObject> touchEffTemplate;  // its own hit effect; none: the stage's or the match's
    int touchIndex = -1;  // -1 at every spawn; no finger is recorded on it yet

    void setInfo(GameController* controller, ObjectPool* ownPool);
    void initBox(int id, int sectionNum, float noteSpeed, float length, engine::Vector3 position,
                 int noteLane, int noteAnimIndex, bool opponent, bool show, const std::string& tag,
                 float startTime, int sectionNoteId, int pitch);
    void setScaleBox(float size, int sectionNum);
    // Turns this note's hold-line pictures for notes that rise, ahead of play (at set-up).
    void PrepareRisingLines() const;
    void SetScaleBoxForLongNote(float size);
    bool touchedBox(float offset, float containerY);
    void longTouchedBox(float hold);
    void touchEnd();
    int calculateScore() const;
    static int calculateLength(float size);
    int TotalTouchedNotes() const;
    bool IsLongNote() const { return sizeY >= LONG_NOTE_SIZE; }
    static bool IsLongNote(int sectionNum, float size);
    bool IsMustTouch() const { return isMustTouch && !ignoreTouch; }
    bool IsTouchEnd() const { return isTouched && isTouchEnded; }
    RatingKind GetBoxState() const { return rating; }
    bool isBonus() const { return false; }
    float getTopAnchor() const;
    float getTopAnchorLocal() const;
    void reset();

    void FixedUpdate() override;
    void Update() override;

    // Grows with every spawn and every return to the pool; links compare it.
    uint64_t spawnSerial() const { return spawnSerial_; }

  private:
    void ApplyLaneSprites();
    void ApplyMaskInteraction();
    void Miss(GameController& match);
    void Rate(GameController& match);
    void EndRun(GameController& match);
    void TwoPlayerStep(GameController& match);
    bool HoldPastEnd() const;
    float PerfectLineY() const;
    float ContainerY() const;
    // The characters that sing this note, in a list shared by every note (refilled on each call).
    const std::vector<Character*>& Singers() const;
    void ShowHeldLine();
    void NewSpawn();
    // The line sprites turned about the pivot a hold line needs (the head's end of the line). One
    // turned copy per picture and pivot serves every note, so a pooled note that changes lane or
    // direction makes none.
    static std::shared_ptr<engine::Sprite> WithPivot(const std::shared_ptr<engine::Sprite>& sprite,
                                                     engine::Vector2 pivot);
    void PlaceEndCap(engine::SpriteRenderer* cap, engine::SpriteRenderer* ofLine, float lineScaleY);

    uint64_t spawnSerial_ = 0;
};

}  // namespace game
