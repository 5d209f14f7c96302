/*
 * Carries a pooled note from spawn to release. initBox clears the state of the previous use and
 * picks the lane's sprites, setScaleBox then shapes a tap or a long note, and Update watches for
 * the miss, the end of a hold and the exit, where EndRun gives the note back to its pool. A hit
 * enters through touchedBox: a tap runs straight on into touchEnd, while a long note swaps its
 * line for a held copy that longTouchedBox shortens. Flags such as isTouched, isTouchEnded and
 * hasExitedBottom keep these steps from repeating, and the spawn serial lets a BoxLink notice that
 * its note has been reused.
 */
#include "chart/BoxBase.h"

#include <algorithm>
#include <cmath>

#include "chart/Character.h"
#include "chart/EventHandler.h"
#include "chart/HealthBar.h"
#include "chart/MapData.h"
#include "chart/NoteSkins.h"
#include "core/GameConfig.h"
#include "core/GameModifiers.h"
#include "core/LevelController.h"
#include "engine/Json.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "match/GameController.h"
#include "platform/Haptics.h"
#include "presentation/PreGameOverController.h"
#include "presentation/widgets/ImageAnimate.h"

namespace game {

namespace {

// Null for a lane outside the list, so callers leave the renderer's sprite as it is.
const std::shared_ptr<engine::Sprite>* At(const BoxBase::SpriteArray& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

const SpriteListData* At(const std::vector<SpriteListData>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

void Show(engine::SpriteRenderer* r, bool visible) {
    if (r) r->SetEnabled(visible);
}

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

// A miss passes true for mustHitSection because Miss has already turned opponent notes away; a
// touch passes !isOpponent.
engine::JsonNode NoteEventData(int animIndex, const std::string& tag, bool mustHitSection) {
    engine::JsonNode data = engine::JsonNode::MakeObject();
    data.Set("note_id", animIndex);
    data.Set("note_tag", tag);
    data.Set("mustHitSection", mustHitSection);
    return data;
}

// The stage's rules for this kind of note event, or none when no rule could answer it (the
// common case), so a hit builds no event data.
EventHandler* RulesFor(EventKind kind) {
    EventHandler* events = EventHandler::ins.get();
    return events && events->HasRulesFor(kind) ? events : nullptr;
}

// One list for every note's singers, with its room taken at start-up, not at the first hit; only
// the main thread plays notes.
std::vector<Character*> g_singers = [] {
    std::vector<Character*> room;
    room.reserve(8);
    return room;
}();

// The enum's number goes straight into the score, so reordering the difficulties would change
// scores. Without a level controller it counts as normal.
int DifficultyNumber() {
    LevelController* level = LevelController::ins.get();
    return static_cast<int>(level ? level->gameDifficultMode : Difficulty::normal);
}

}  // namespace

// --- Links --------------------------------------------------------------------------------------

BoxLink::BoxLink(BoxBase* box) : box_(box), spawn_(box ? box->spawnSerial() : 0) {}

// The serial is stored with the pointer because the pool reuses the object: the pointer alone
// would go on matching a later note.
BoxLink& BoxLink::operator=(BoxBase* box) {
    box_ = box;
    spawn_ = box ? box->spawnSerial() : 0;
    return *this;
}

// A link made at serial 4 gives null once EndRun has raised the serial to 5, although the object
// itself still exists.
BoxBase* BoxLink::get() const {
    BoxBase* box = box_.get();
    return box && box->spawnSerial() == spawn_ ? box : nullptr;
}

// --- Set-up -------------------------------------------------------------------------------------

void BoxBase::setInfo(GameController* controller, ObjectPool* ownPool) {
    gameController = controller;
    pool = ownPool;
}

bool BoxBase::IsLongNote(int, float size) {
    return size >= LONG_NOTE_SIZE;
}

// Raising the serial cuts every BoxLink that points here, and the resets drop the links this note
// holds. Both initBox and EndRun call it, so a full run moves the serial by two.
void BoxBase::NewSpawn() {
    ++spawnSerial_;
    relationshipBox.reset();
    nextBox.reset();
    previousBox.reset();
}

void BoxBase::initBox(int id, int sectionNum, float noteSpeed, float length, engine::Vector3 position,
                      int noteLane, int noteAnimIndex, bool opponent, bool show, const std::string& tag,
                      float startTime, int sectionNoteId, int pitch) {
    NewSpawn();
    isJudged = canTouchLong = isTouchEnded = hasExitedBottom = isTriggerPerfect = isTriggerMissed = false;
    holdLength = 0.0f;
    isLastBox = false;
    lastHoldEffectAt = 0.0f;
    isTouched = false;
    ignoreTouch = false;
    boxID = id;
    num = sectionNum;
    speed = noteSpeed;
    lane = noteLane;
    isShowNote = show;
    isOpponent = opponent;
    animIndex = noteAnimIndex;
    noteTag = tag;
    noteStartTime = startTime;
    noteId = sectionNoteId;
    midi = pitch;
    midiLengthNote = length;
    touchIndex = -1;
    transform()->SetLocalPosition(position);
    scoreText = nullptr;

    // At the next fixed step the touch state is cleared once more and the head shown (FixedUpdate).
    settlePending_ = true;
    engine::World::SetFixedStepWanted(this, true);

    // Needs lane, isOpponent and isShowNote from above, and the controller from setInfo, which
    // therefore has to come before initBox for the match's own rules to count.
    ApplyLaneSprites();
    GameController* match = gameController.get();
    if (match && match->isTwoJondalMode) ApplyMaskInteraction();
}

void BoxBase::ApplyMaskInteraction() {
    const auto mode = isNoteDownToUp ? engine::SpriteMaskInteraction::VisibleInsideMask
                                     : engine::SpriteMaskInteraction::VisibleOutsideMask;
    for (engine::SpriteRenderer* r :
         {icon.get(), line.get(), lineEnd.get(), lineClone.get(), lineCloneEnd.get()})
        if (r) r->maskInteraction = mode;
}

void BoxBase::ApplyLaneSprites() {
    GameController* match = gameController.get();
    // Opponent notes take the opponent lists unless the match says both sides look the same.
    const bool opponentLook = isOpponent && !(match && match->IsOpNoteSameWithPlayer());
    const SpriteArray& heads = opponentLook ? iconSpriteListOpponent : iconSpriteList;
    const SpriteArray& lines = opponentLook ? lineSpriteListOpponent : lineSpriteList;
    const SpriteArray& ends = opponentLook ? lineEndSpriteListOpponent : lineEndSpriteList;

    // Without frame lists, a lane that has no sprite keeps the old one, yet the line and its end
    // are still shown or hidden by isShowNote.
    NoteSpriteList* frames = GetComponent<NoteSpriteList>();
    if (!frames) {
        if (auto* s = At(heads, lane); s && icon) icon->sprite = *s;
        if (auto* s = At(lines, lane)) {
            if (line) line->sprite = *s;
            if (lineClone) lineClone->sprite = *s;
        }
        if (auto* s = At(ends, lane)) {
            if (lineEnd) lineEnd->sprite = *s;
            if (lineCloneEnd) lineCloneEnd->sprite = *s;
        }
        Show(line.get(), isShowNote);
        Show(lineEnd.get(), isShowNote);
    } else {
        const auto& headFrames = opponentLook ? frames->iconSpriteListOpponent : frames->iconSpriteList;
        const auto& lineFrames = opponentLook ? frames->lineSpriteListOpponent : frames->lineSpriteList;
        const auto& endFrames = opponentLook ? frames->lineEndSpriteListOpponent : frames->lineEndSpriteList;
        // A renderer with an ImageAnimate plays the lane's frames; any other takes the lane's sprite.
        auto apply = [this](engine::SpriteRenderer* r, const std::vector<SpriteListData>& list,
                            const SpriteArray& own) {
            if (!r) return;
            ImageAnimate* anim = r->GetComponent<ImageAnimate>();
            // Both the animator and frames for the lane are needed; if either is missing, the
            // still sprite is used.
            if (const SpriteListData* f = At(list, lane); anim && f) {
                anim->spriteList = f->sprites;
                anim->Play();
            } else if (auto* s = At(own, lane)) {
                r->sprite = *s;
            }
        };
        apply(icon.get(), headFrames, heads);
        // A lane with neither sprite nor frames leaves the line's visibility untouched, unlike the
        // branch above.
        if (At(lines, lane) || At(lineFrames, lane)) {
            apply(line.get(), lineFrames, lines);
            apply(lineClone.get(), lineFrames, lines);
            Show(line.get(), isShowNote);
        }
        if (At(ends, lane) || At(endFrames, lane)) {
            apply(lineEnd.get(), endFrames, ends);
            apply(lineCloneEnd.get(), endFrames, ends);
            Show(lineEnd.get(), isShowNote);
        }
    }
    Show(icon.get(), isShowNote);
}

// Call it after initBox: that puts the lane's own line sprite back, which would undo the pivot
// chosen for a long note here.
void BoxBase::setScaleBox(float size, int) {
    if (size >= LONG_NOTE_SIZE) {
        SetScaleBoxForLongNote(size);
        return;
    }
    sizeY = size;
    transform()->SetLocalScale({GameConfig::boxSize, GameConfig::boxSize, 1.0f});
}

namespace {

// The source is held weakly, so an entry does not itself keep the original sprite alive, while the
// turned copy is owned by the cache.
struct PivotedSprite {
    std::weak_ptr<engine::Sprite> source;
    std::shared_ptr<engine::Sprite> pivoted;
};

// Only the main thread plays notes.
std::vector<PivotedSprite>& PivotCache() {
    static std::vector<PivotedSprite> cache;
    return cache;
}

}  // namespace

// Returns the same sprite when it is null or already has the pivot; otherwise a copy that notes
// share, so a sprite and pivot pair is built once while its source lives.
std::shared_ptr<engine::Sprite> BoxBase::WithPivot(const std::shared_ptr<engine::Sprite>& sprite,
                                                   engine::Vector2 pivot) {
    if (!sprite || sprite->pivot == pivot) return sprite;
    std::vector<PivotedSprite>& cache = PivotCache();
    // Neither owner_before being true means both share one control block. That works without
    // locking the weak pointer, and a new sprite at a freed one's address cannot match an old
    // entry.
    for (const PivotedSprite& p : cache)
        if (p.pivoted->pivot == pivot && !p.source.owner_before(sprite) && !sprite.owner_before(p.source))
            return p.pivoted;
    auto turned =
        engine::Sprite::Create(sprite->texture, sprite->rect, pivot, sprite->pixelsPerUnit, sprite->border);
    turned->name = sprite->name;
    // Dead entries are swept only when a new copy is made, so lookups that hit do no extra work.
    std::erase_if(cache, [](const PivotedSprite& p) { return p.source.expired(); });
    cache.push_back({sprite, turned});
    return turned;
}

// Uses the pivot SetScaleBoxForLongNote asks for on rising notes, so their first long note finds
// its line in the cache. Falling notes and the frames of NoteSpriteList are not covered.
void BoxBase::PrepareRisingLines() const {
    for (const SpriteArray* list : {&lineSpriteList, &lineSpriteListOpponent})
        for (const auto& sprite : *list) WithPivot(sprite, {0.5f, 1.0f});
}

// The cap sits on the line's far end (the end away from the head) and keeps its own size however
// long the line is drawn.
void BoxBase::PlaceEndCap(engine::SpriteRenderer* cap, engine::SpriteRenderer* ofLine, float lineScaleY) {
    if (!cap) return;
    engine::Transform* t = cap->transform();
    engine::Vector3 p = t->localPosition();
    if (ofLine) {
        const engine::Rect drawn = ofLine->localRect();
        // A rising note's line hangs down from its head, so its far end is yMin; a falling note's
        // is yMax.
        p.y = isNoteDownToUp ? drawn.yMin() : drawn.yMax();
    }
    t->SetLocalPosition(p);
    // Undoes the line's stretch: at a line scale of 4 the cap gets -0.25 on a falling note, which
    // comes out as size 1, flipped. A scale of 0 is skipped, as it cannot be divided by.
    if (lineScaleY != 0.0f) t->SetLocalScale({1.0f, (isNoteDownToUp ? 1.0f : -1.0f) / lineScaleY, 1.0f});
}

void BoxBase::SetScaleBoxForLongNote(float size) {
    sizeY = size;
    // The root stays at 1 and the length goes on lineObj, so that size is not also multiplied by
    // boxSize as a tap's scale is.
    transform()->SetLocalScale(engine::Vector3::one());
    const engine::Vector2 pivot{0.5f, isNoteDownToUp ? 1.0f : 0.0f};
    // Must come before PlaceEndCap, which reads the line's drawn rectangle, and that depends on
    // the pivot.
    if (line) line->sprite = WithPivot(line->sprite, pivot);
    PlaceEndCap(lineEnd.get(), line.get(), size);
    if (engine::GameObject* l = lineObj.get()) {
        // touchedBox hides the line object when a long note is hit, so a reused note has to turn
        // it on again.
        l->SetActive(true);
        l->transform()->SetLocalScale({1.0f, size, 1.0f});
    }
}

// --- Per frame ----------------------------------------------------------------------------------

void BoxBase::FixedUpdate() {
    // Nothing more to do here until the next spawn, so the fixed steps pass the note by till then.
    engine::World::SetFixedStepWanted(this, false);
    if (!settlePending_) return;
    settlePending_ = false;
    isTouchEnded = isTouched = canTouchLong = false;
    Show(icon.get(), isShowNote);
}

// Falls back to 0 when the match or its perfect area is missing, as ContainerY does for the
// container.
float BoxBase::PerfectLineY() const {
    GameController* match = gameController.get();
    engine::Transform* t = match ? match->GetPerfectArea(isNoteDownToUp) : nullptr;
    return t ? t->position().y : 0.0f;
}

float BoxBase::ContainerY() const {
    GameController* match = gameController.get();
    engine::GameObject* c = match ? match->GetBoxsContainer(isNoteDownToUp) : nullptr;
    return c ? c->transform()->position().y : 0.0f;
}

// True once the tail has reached the perfect line. For a rising note of size 5 and a line at 3,
// that is when y reaches 8; a falling note tests y + 5 plus the end offset against the line.
bool BoxBase::HoldPastEnd() const {
    const float y = transform()->position().y;
    if (isNoteDownToUp) return PerfectLineY() <= y - sizeY;
    return PerfectLineY() >= y + sizeY + OFFSET_Y_END_LONG_NOTE;
}

void BoxBase::Update() {
    GameController* match = gameController.get();
    if (!match || isBoxTouchFail || !match->isPlaying()) return;
    if (match->isTwoJondalMode) {
        TwoPlayerStep(*match);
        return;
    }
    // The flag is set before Miss decides, so the miss is considered once even when Miss turns it
    // down.
    if (!isTriggerMissed && match->IsBoxPassTouchArea(this)) {
        isTriggerMissed = true;
        Miss(*match);
    }
    if (!hasExitedBottom && match->isTriggerExitBottom1(this)) {
        hasExitedBottom = true;
        // Test mode credits the full length before ending the hold. touchEnd still ignores a note
        // that was not touched.
        if (GameConfig::isTestMode) {
            holdLength = sizeY;
            touchEnd();
        }
        EndRun(*match);
        // The note is back in its pool by now, so nothing below may act on it.
        return;
    }
    // isOpponent is tested last on purpose to keep in mind: the match is asked isTriggerPerfect
    // about the player's notes too. Only an opponent note then touches itself.
    if (isMustTouch && match->isTriggerPerfect(this) && isOpponent) touchedBox(0.0f, ContainerY());
    if (isOpponent) {
        // An opponent hold is measured by the distance travelled since the touch: touched at y 2
        // and now at -1 gives 3.
        if (sizeY >= LONG_NOTE_SIZE && isTouched && isMustTouch)
            longTouchedBox(std::fabs(startTouchPositionY - transform()->position().y));
        return;
    }
    if (IsLongNote() && isTouched && HoldPastEnd()) touchEnd();
}

// In two-player mode no note touches itself, whichever side it is on, and a miss goes to
// HandleMissNote without the event rules or the damage worked out in Miss.
void BoxBase::TwoPlayerStep(GameController& match) {
    if (!isTriggerMissed && match.IsBoxPassTouchArea(this)) {
        isTriggerMissed = true;
        if (!isTouched && match.isPlaying() && isMustTouch) match.HandleMissNote(this);
    }
    if (!hasExitedBottom && match.isTriggerExitBottom1(this)) {
        hasExitedBottom = true;
        if (GameConfig::isTestMode) {
            holdLength = sizeY;
            touchEnd();
        }
        EndRun(match);
        return;
    }
    if (isMustTouch) match.isTriggerPerfect(this);
    if (IsLongNote() && isTouched && HoldPastEnd()) touchEnd();
}

void BoxBase::Miss(GameController& match) {
    if (isTouched || !match.isPlaying() || isOpponent || !isMustTouch || ignoreTouch) return;
    if (EventHandler* events = RulesFor(EventKind::MISS_NOTE)) {
        // A rule that answers the miss takes it over: no damage, no miss pose.
        if (events->HandleEvent(this, EventKind::MISS_NOTE, NoteEventData(animIndex, noteTag, true))) return;
    }
    // The match's own damage wins when it is above 0, and is truncated, so 2.7 costs 2. Otherwise
    // a long note costs its length in units and a tap costs 1.
    int damage = 1;
    if (match.damageReceivedWhenMissNote > 0.0f)
        damage = engine::Mathf::TruncToInt(match.damageReceivedWhenMissNote);
    else if (IsLongNote())
        damage = calculateLength(sizeY);
    engine::Ref<BoxBase> self(this);
    match.MissNote(lane, damage);
    if (PreGameOverController* lead = PreGameOverController::Instance.get()) lead->missNoteTarget = self;
}

void BoxBase::EndRun(GameController& match) {
    // The label is taken off the note first, so the pooled note no longer refers to a text that is
    // about to return to its own pool.
    engine::Ref<engine::Text> score = scoreText;
    scoreText = nullptr;
    gameObject()->SetActive(false);
    if (pool) pool->Release(gameObject());
    match.countBoxPass(!isOpponent);
    SetActive(cloneLineObj.get(), false);
    if (engine::Text* t = score.get()) match.boxNumPool.Release(t->gameObject(), false);
    // Links to this spawn die with it.
    NewSpawn();
}

// --- Touches ------------------------------------------------------------------------------------

const std::vector<Character*>& BoxBase::Singers() const {
    // The result is the one shared list, valid until the next call on any note. Nothing called
    // while walking it may call Singers again, since that clears the list.
    std::vector<Character*>& singers = g_singers;
    singers.clear();
    GameController* match = gameController.get();
    MapData* stage = match ? match->mapData.get() : nullptr;
    if (!stage) return singers;
    if (isOpponent) stage->GetOpPlayer(noteTag, singers);
    else stage->GetMyPlayer(noteTag, singers);
    return singers;
}

void BoxBase::Rate(GameController& match) {
    // Kept in rating because calculateScore reads it for the bonus and longTouchedBox for the hold
    // effects. The effect is drawn on the perfect line rather than at the note's own height.
    rating = match.PlayBoxTouchedEffectText(this);
    if (rating == RatingKind::PERFECT)
        match.addTouchEffect(this, {transform()->position().x, PerfectLineY(), 0.0f}, animIndex,
                             touchEffTemplate.get());
}

void BoxBase::ShowHeldLine() {
    engine::GameObject* held = cloneLineObj.get();
    if (!held) return;
    held->SetActive(isShowNote);
    if (engine::GameObject* l = lineObj.get()) {
        // The line object is already inactive here, but its transform still holds the placement to
        // copy.
        held->transform()->SetLocalPosition(l->transform()->localPosition());
        held->transform()->SetLocalScale(l->transform()->localScale());
    }
    // The copied position and scale match the original line only if both sprites share a pivot.
    if (lineClone && line)
        lineClone->sprite =
            WithPivot(lineClone->sprite, line->sprite ? line->sprite->pivot : engine::Vector2{0.5f, 0.0f});
    if (lineCloneEnd && lineEnd) {
        lineCloneEnd->transform()->SetLocalPosition(lineEnd->transform()->localPosition());
        lineCloneEnd->transform()->SetLocalScale(lineEnd->transform()->localScale());
    }
}

// False means the note was already touched or has no match. Both parameters are unused.
bool BoxBase::touchedBox(float, float) {
    if (isTouched) return false;
    GameController* match = gameController.get();
    if (!match) return false;
    engine::Ref<BoxBase> self(this);
    match->TruePressButton(isOpponent);
    // When a rule answers the touch, HandleTouchSuccessNote is skipped and the note is recorded as
    // the reason for a game over. The rest of the touch runs either way.
    if (EventHandler* events = RulesFor(EventKind::TOUCHED_NOTE)) {
        if (!events->HandleEvent(this, EventKind::TOUCHED_NOTE,
                                 NoteEventData(animIndex, noteTag, !isOpponent))) {
            match->HandleTouchSuccessNote(this);
        } else if (PreGameOverController* lead = PreGameOverController::Instance.get()) {
            lead->gameOverReason = GameOverReason::HURT_NOTE;
            lead->touchNoteTarget = self;
        }
    } else {
        match->HandleTouchSuccessNote(this);
    }
    Show(icon.get(), false);
    // Set before any touchEnd below, which returns at once for an untouched note.
    isTouched = true;
    startTouchPositionY = transform()->position().y;
    // Has to come before touchEnd, whose score includes the rating's bonus. Two-player mode and
    // opponent notes are not rated here.
    if (!match->isTwoJondalMode && !isOpponent && !isJudged) {
        Rate(*match);
        isJudged = true;
    }
    const bool animatesLane = !isOpponent || match->isTwoJondalMode;
    if (IsLongNote()) {
        canTouchLong = true;
        SetActive(lineObj.get(), false);
        ShowHeldLine();
        if (HoldPastEnd()) touchEnd();
        for (Character* c : Singers())
            if (c) c->SingLongStart(animIndex);
        if (animatesLane) match->StartLoopTouchAnim(lane, isNoteDownToUp);
    } else {
        for (Character* c : Singers())
            if (c) c->Sing(animIndex);
        if (animatesLane) match->PlayTouchAnim(lane, isNoteDownToUp);
        touchEnd();
    }
    if (GameConfig::isTestMode && isLastBox) match->safePositionY = getTopAnchor() + 99999.0f;
    match->OnTouchedBox(this);
    return true;
}

void BoxBase::longTouchedBox(float hold) {
    if (isTouchEnded || !IsLongNote()) return;
    GameController* match = gameController.get();
    if (!match) return;
    // Keeps the longest hold reported, so a smaller later value takes nothing off the score.
    holdLength = std::max(holdLength, hold);
    const bool showsEffects = !isOpponent || match->isTwoJondalMode;
    // The next effect is due one spacing after the hold that last showed one, not at fixed marks:
    // with a spacing of 1, an effect at 1.2 puts the next beyond 2.2.
    if (showsEffects && rating == RatingKind::PERFECT && hold > lastHoldEffectAt + SIZE_Y_SHOW_EFFECT) {
        lastHoldEffectAt = hold;
        match->addTouchEffect(this, {transform()->position().x, ContainerY(), 0.0f}, animIndex,
                              touchEffTemplate.get());
        platform::Haptics::MediumImpact();
    }
    if (engine::GameObject* held = cloneLineObj.get()) {
        engine::Transform* t = held->transform();
        // Pins the held copy to the perfect line while the note itself moves on.
        engine::Vector3 p = t->position();
        p.y = PerfectLineY();
        t->SetPosition(p);
        // What remains of the line: size 5 held for 2 leaves 3. The cap below gets the inverse
        // scale to keep its size, and is left alone at 0.
        const float left = std::max(0.0f, std::fabs(sizeY - hold));
        t->SetLocalScale({t->localScale().x, left, 1.0f});
        if (left != 0.0f && lineCloneEnd)
            lineCloneEnd->transform()->SetLocalScale({1.0f, (isNoteDownToUp ? 1.0f : -1.0f) / left, 1.0f});
    }
    if (HoldPastEnd()) touchEnd();
}

// Runs once per touch, as isTouchEnded blocks a second call. holdLength must be final by now,
// because both score and healing are taken from it; an opponent's note gives neither.
void BoxBase::touchEnd() {
    if (!isTouched || isTouchEnded) return;
    GameController* match = gameController.get();
    if (match && !isOpponent) match->AddScore(calculateScore());
    if (IsLongNote()) {
        if (match) match->StopLoopTouchAnime(lane, isNoteDownToUp);
        for (Character* c : Singers())
            if (c) c->SingLongEnd(animIndex);
        if (!isOpponent && match) {
            // The first unit heals nothing: a hold of 3 units gives 2, a hold of 1 gives none.
            const int heal = std::max(0, calculateLength(holdLength) - 1);
            if (HealthBar* bar = match->healthBar.get(); bar && heal > 0) bar->Increase(heal);
        }
    }
    isTouchEnded = true;
    SetActive(cloneLineObj.get(), false);
}

// --- Score --------------------------------------------------------------------------------------

int BoxBase::calculateLength(float size) {
    // With boxSize 0.5 a size of 2.6 gives 2.6 / 0.5 * 0.5 = 2.6, rounded up to 3 units.
    const int units = engine::Mathf::CeilToInt(size / GameConfig::boxSize * 0.5f);
    // The inner max keeps the upper bound from falling below 1, since std::clamp requires ordered
    // bounds.
    return std::clamp(units, 1, std::max(1, GameConfig::maxLongNoteUnits));
}

// Long notes score by length held: 2.6 at boxSize 0.5 is 5.2, rounded up to 6, plus bonus and
// difficulty. Only taps are multiplied by PlayFactor: factor 1.5, bonus 3 and difficulty 1 give
// 1.5 * 5 = 7.5, cut to 7.
int BoxBase::calculateScore() const {
    GameController* match = gameController.get();
    const int bonus = match ? match->GetScoreTouchedBonus(rating) : 0;
    const int difficulty = DifficultyNumber();
    if (IsLongNote()) return engine::Mathf::CeilToInt(holdLength / GameConfig::boxSize) + bonus + difficulty;
    return engine::Mathf::TruncToInt(GameModifiers::PlayFactor() *
                                     static_cast<float>(bonus + difficulty + 1));
}

// A long note that was not held counts 0, while a tap counts 1 whether touched or not.
int BoxBase::TotalTouchedNotes() const {
    return IsLongNote() ? engine::Mathf::CeilToInt(holdLength / GameConfig::boxSize) : 1;
}

float BoxBase::getTopAnchor() const {
    return transform()->position().y + sizeY;
}

float BoxBase::getTopAnchorLocal() const {
    return transform()->localPosition().y + sizeY + 0.1f;
}

// Does not raise the spawn serial, so links to this note survive it. nextBox, previousBox, rating
// and sizeY keep their values as well.
void BoxBase::reset() {
    canTouchLong = isTouched = isJudged = false;
    num = 0;
    speed = 0.0f;
    noteStartTime = 0.0f;
    holdLength = 0.0f;
    isTouchEnded = false;
    lastHoldEffectAt = 0.0f;
    isLastBox = false;
    relationshipBox.reset();
    hasExitedBottom = isTriggerPerfect = isTriggerMissed = false;
}

}  // namespace game
