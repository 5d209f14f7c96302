// Note speed, note generation from the chart's rows, spawning from pools into the scrolling
// container, scrolling, and jumping the note field ahead.

#include <algorithm>
#include <cmath>
#include <optional>

#include "chart/ChartRows.h"
#include "chart/DataEventHandler.h"
#include "chart/EventHandler.h"
#include "chart/LevelData.h"
#include "chart/MapData.h"
#include "chart/MusicController.h"
#include "chart/NoteMappingData.h"
#include "core/GameConfig.h"
#include "core/GameModifiers.h"
#include "core/LevelController.h"
#include "core/NumberText.h"
#include "core/Song.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "match/GameController.h"
#include "match/NoteDropRule.h"
#include "menus/SettingController.h"
#include "presentation/triggers/TimeMusicTrigger.h"
#include "presentation/tutorial/TutorialController.h"

namespace game {

namespace {

// Without a level controller the match counts as normal difficulty.
Difficulty CurrentDifficulty() {
    LevelController* level = LevelController::ins.get();
    return level ? level->gameDifficultMode : Difficulty::normal;
}

bool IsSwapCharacter() {
    LevelController* level = LevelController::ins.get();
    return level && level->isSwapCharacter;
}

float LocalY(const engine::Ref<engine::Transform>& t) { return t ? t->localPosition().y : 0.0f; }

// The pointer is null for an empty list, but the reference it points to may be empty as well;
// callers need both checks, the second of which LocalY does.
const engine::Ref<engine::Transform>* FirstAnchor(const std::vector<engine::Ref<engine::Transform>>& anchors) {
    return anchors.empty() ? nullptr : &anchors.front();
}

}  // namespace

float GameController::NoteArrivalOffset() {
    // In seconds; the player's delay setting is in milliseconds, hence the division. Spawning,
    // speed changes and the press's timing text all add this one value, so a change here shifts
    // them together.
    return GameConfig::musicStartOffset + GameConfig::noteTimingOffset + SettingController::timeNoteDelay() / 1000.0f;
}

// --- Speed --------------------------------------------------------------------------------------

float GameController::UsableSpeed(float speed, const char* what) {
    // NaN fails the first comparison and infinity the second. boxSpeed is a divisor for
    // timeMoving, so zero must not get through either.
    if (speed > 0.0f && std::isfinite(speed)) return speed;
    const float fallback = GameConfig::baseBoxSpeed > 0.0f ? GameConfig::baseBoxSpeed : 6.25f;
    engine::Debug::LogWarning(std::string(what) + " gives a note speed of " + NumberText::Float(speed) +
                              "; the notes run at " + NumberText::Float(fallback));
    return fallback;
}

namespace {

// The clock's song comes first; the level's current song stands in when there is no clock or it
// has no song. The result may still be null.
std::shared_ptr<Song> SongOf(const MusicController* clock) {
    std::shared_ptr<Song> song = clock ? clock->currentSong : nullptr;
    if (!song)
        if (LevelController* level = LevelController::ins.get()) song = level->GetCurrentSong();
    return song;
}

float SpeedMultiple(const MusicController* clock) {
    std::shared_ptr<Song> song = SongOf(clock);
    return song ? song->GetSpeedMultiple(CurrentDifficulty()) : 1.0f;
}

}  // namespace

float GameController::SongSpeed() const {
    const MusicController* clock = musicController.get();
    const LevelData* chart = clock ? clock->levelData.get() : nullptr;
    const float offset = chart ? chart->speedOffset : 0.0f;
    // The chart's offset is added before the factors apply: a base of 6, an offset of 1, a song
    // multiple of 1.5 and a play factor of 1 give 10.5.
    return (baseSpeed + offset) * SpeedMultiple(clock) * GameModifiers::PlayFactor();
}

void GameController::resetSpeed() {
    boxSpeed = UsableSpeed(SongSpeed(), "The song's speed");
    // Travel time from spawn anchor to tap line: 10 units at speed 5 take 2 s.
    // ComputeDistanceMoving must have run before this, or the time comes from an old distance.
    timeMoving = distanceMoving / boxSpeed;
    ApplySpeedChange();
    engine::Debug::Log("resetSpeed :: " + NumberText::Float(boxSpeed) + " - timeMoving :: " +
                       NumberText::Float(timeMoving) + " - distanceMoving :: " + NumberText::Float(distanceMoving) +
                       "--- speed multiple : " + NumberText::Float(SpeedMultiple(musicController.get())));
}

// Unlike resetSpeed this takes the speed as given, without the song's or the modifiers' factors.
void GameController::ChangeSpeed(float speed) {
    boxSpeed = UsableSpeed(speed, "A speed change");
    timeMoving = distanceMoving / boxSpeed;
    ApplySpeedChange();
}

void GameController::ApplySpeedChange() {
    // The container is put where it would be had the whole scroll run at the new speed. The notes
    // below are then laid out at that same speed; doing only one of the two would make every note
    // jump.
    if (engine::GameObject* container = boxsContainer.get())
        container->transform()->SetLocalPosition({0.0f, -boxSpeed * scrollTime, 0.0f});
    // scrollTime cancels out between container and note. With scrollTime 5, horizon 9, no offset
    // and speed 4, the container is at -20 and a falling note due at 10 s gets 24 above its
    // anchor, so it appears 4 above it; at speed 6 it appears 6 above.
    const float t = scrollTime - spawnHorizon + NoteArrivalOffset();
    const auto* down = FirstAnchor(GetDefaultBoxPos(false));
    const auto* up = FirstAnchor(GetDefaultBoxPos(true));
    const float downY = down ? LocalY(*down) : 0.0f;
    const float upY = up ? LocalY(*up) : 0.0f;
    auto place = [&](ObjectPool& pool) {
        for (const auto& ref : pool.usedObjects) {
            engine::GameObject* go = ref.get();
            BoxBase* box = go ? go->GetComponent<BoxBase>() : nullptr;
            // A touched note keeps its place; only untouched ones are laid out anew.
            if (!box || box->isTouched) continue;
            engine::Vector3 p = box->transform()->localPosition();
            p.y = box->isNoteDownToUp ? upY - (t + box->noteStartTime) * boxSpeed
                                      : downY + (t + box->noteStartTime) * boxSpeed;
            box->transform()->SetLocalPosition(p);
        }
    };
    place(boxSquarePool);
    for (auto& [key, pool] : specialBoxPoolHash) place(pool);
    place(boxSquareLongPool);
}

void GameController::ComputeDistanceMoving() {
    const auto* anchor = FirstAnchor(GetDefaultBoxPos(isNoteDownToUp));
    engine::Transform* line = GetPerfectArea(isNoteDownToUp);
    // World heights, because anchor and line may have different parents. If either is missing the
    // distance is 0, and so is the travel time computed from it.
    distanceMoving = anchor && *anchor && line ? std::fabs((*anchor)->position().y - line->position().y) : 0.0f;
    engine::Debug::Log("distanceMoving :: " + NumberText::Float(distanceMoving));
}

float GameController::GetSpeedRate() const { return baseSpeed > 0.0f ? boxSpeed / baseSpeed : 1.0f; }

bool GameController::changeGameSpeed(float factor) {
    // Written as a negation so that NaN is refused too. False means nothing changed, either for a
    // bad factor or for the one already set.
    if (!(factor > 0.0f) || factor == gameSpeed) return false;
    // Engine time and music playback take the same factor, so the scrolling keeps pace with the
    // song.
    engine::Time::timeScale = factor;
    gameSpeed = factor;
    if (MusicController* clock = musicController.get())
        if (MusicPlayer* player = clock->musicPlayer.get()) player->ChangePlaybackSpeed(factor);
    return true;
}

// --- Generation ---------------------------------------------------------------------------------

// A chart problem is logged once per chart; `describe` builds its text only for that one line, so
// a chart full of late rows or bad lengths costs no text per row.
template <class Describe>
void GameController::WarnChart(Describe&& describe) {
    if (chartWarned_) return;
    chartWarned_ = true;
    engine::Debug::LogWarning("Chart of " + songID + ": " + describe() +
                              " (further problems of this chart are not logged)");
}

// What one row shares between its sections, read once for the row.
struct GameController::RowState {
    // A reference, so a RowState must not outlive the GenerateNote call that made it.
    MusicController& clock;
    NoteMappingData* mapping = nullptr;
    bool swap = false;  // the player plays the other side
    // Position within the row; it also advances for player notes that are dropped and for notes
    // that could not be made.
    int batchIndex = 0;
};

// One section on its way to a note: the chart's values made playable, the stage's mapping
// applied, then sorted by side and kind. Its tag is `tag_`.
struct GameController::NoteRequest {
    int num = 0;
    float start = 0.0f;   // chart seconds
    float length = 0.0f;  // chart seconds
    float size = 0.0f;    // world height: the length at the note speed, at least a box
    bool mustHit = false;
    int id = 0;
    bool player = false;
    bool isLong = false;
    bool special = false;  // tagged, with a template of its own
    int lane = 0;
};

void GameController::GenerateNote() {
    MusicController* clock = musicController.get();
    LevelData* chart = clock ? clock->levelData.get() : nullptr;
    // A call takes at most one row, and none once the chart's total has been reached.
    if (!chart || generatedNoteCount >= chart->noteTotal || !clock->CanGenerateNextNote()) return;
    ChartRowPtr row = clock->getNextNotes(false, spawnHorizon);
    if (!row || row->empty()) return;

    batch_.clear();
    // The row's notes take the height of the first note actually spawned.
    batchFirstBox = nullptr;
    // The first section's start stands for the whole row, and the raw chart value is compared,
    // before FixSection has corrected anything.
    if (LeaveOutLateRow(row->front().start_time, row->size())) return;

    MapData* stage = mapData.get();
    RowState state{*clock, stage ? stage->noteMappingData.get() : nullptr, IsSwapCharacter()};
    for (ChartSection& section : *row) GenerateSection(section, state);
    // Pairing waits for the whole row, since an outer note's partner may be spawned after it.
    PairChordNotes();
}

bool GameController::LeaveOutLateRow(float rowStart, size_t sections) {
    if (!NoteDropRule::IsLateRow(rowStart, lastRowStart_)) {
        // Only an accepted row moves this mark; a row left out does not change what later rows are
        // compared with.
        lastRowStart_ = rowStart;
        return false;
    }
    WarnChart([rowStart] {
        return "a row at " + NumberText::Float(rowStart) + " s comes after a later one; it is left out";
    });
    // Counted as dropped notes are, so the chart's note total is still reached.
    generatedNoteCount += static_cast<int>(sections);
    return true;
}

void GameController::GenerateSection(ChartSection& section, RowState& row) {
    NoteRequest note = FixSection(section);
    // Done before any of the returns below, so a section that yields no note still changes the
    // tempo.
    if (section.bpm > 0) row.clock.ChangeBPM(section.bpm);
    // Mapping comes before the veto and the sorting because it can change the id, the tag and the
    // side that both of them read.
    if (!ApplyNoteMapping(note, row.mapping)) return;
    // Tested after mapping, which can turn an id negative or give a negative one a real value. It
    // also keeps negative ids out of the lane calculation.
    if (note.id < 0) return;
    if (VetoedByChartEvents(note)) return;
    // The corrected start goes back into the chart row, so readers of the row see the time the
    // note is played at.
    if (!section.notes.empty()) section.notes.front().startTime = note.start;
    SortNote(note, row);
    if (note.player && DropsPlayerNote(note)) {
        // Still counted against the chart's total, and it keeps its place in the row.
        ++generatedNoteCount;
        ++row.batchIndex;
        return;
    }
    SpawnSection(section, note, row);
}

GameController::NoteRequest GameController::FixSection(const ChartSection& section) {
    NoteRequest note;
    note.num = section.num;
    note.length = section.length;
    note.start = section.start_time;
    // The negated comparison catches NaN as well as negative lengths.
    if (!(note.length >= 0.0f) || !std::isfinite(note.length)) {
        const float bad = note.length;
        WarnChart([bad] { return "a note has the length " + NumberText::Float(bad) + "; it is played short"; });
        note.length = 0.0f;
    }
    if (!(note.start >= 0.0f) || !std::isfinite(note.start)) {
        const float bad = note.start;
        WarnChart([bad] { return "a note starts at " + NumberText::Float(bad) + " s; it is moved to 0"; });
        note.start = 0.0f;
    }
    note.mustHit = section.mustHitSection;
    // tag_ is shared by the steps that follow and holds this section's tag until the next section
    // replaces it. Quote marks are removed before the mapping looks the tag up.
    tag_.assign(section.note_tag);
    std::erase(tag_, '"');
    note.id = section.note_id;
    // Half a second at speed 6 makes 3 units; a length of 0 gets the height of a box. The size
    // depends on the speed at spawn time.
    note.size = std::max(note.length * boxSpeed, GameConfig::boxSize);
    return note;
}

bool GameController::ApplyNoteMapping(NoteRequest& note, NoteMappingData* mapping) {
    if (!mapping) return true;
    auto item = mapping->GetNoteMapping(note.id, tag_, note.mustHit);
    if (!item) return true;
    // An entry without a tag clears the note's tag instead of keeping it.
    tag_ = item->mappingTag.value_or(std::string());
    // -2 keeps the chart's id; other values replace it.
    if (item->mappingId != -2) note.id = item->mappingId;
    // Type -1 leaves the section out, 1 clears mustHit and 2 sets it; other types keep the chart's
    // choice.
    if (item->mappingNoteType == -1) return false;
    if (item->mappingNoteType == 1) note.mustHit = false;
    else if (item->mappingNoteType == 2) note.mustHit = true;
    return true;
}

bool GameController::VetoedByChartEvents(const NoteRequest& note) {
    // A registry without rules answers no to every note: the event data is built only for one
    // that may veto.
    EventHandler* events = EventHandler::ins.get();
    if (!events || events->noteEvents.empty()) return false;
    engine::JsonNode data = engine::JsonNode::MakeObject();
    data.Set("note_id", note.id);
    data.Set("note_tag", tag_);
    data.Set("mustHitSection", note.mustHit);
    // True means the note is vetoed. The rules see the mapped id, tag and side, not the chart's
    // own.
    return events->HandleEvent(this, EventKind::GENERATE_NOTE, data);
}

void GameController::SortNote(NoteRequest& note, const RowState& row) const {
    // Each swap flips the side, and two swaps cancel out: mustHit with both swaps set gives the
    // player the note, with just one of them it goes to the opponent.
    note.player = (note.mustHit != row.swap) != isDataSwap;
    note.isLong = BoxBase::IsLongNote(note.num, note.size);
    // A tag alone is not enough. Without a template for this id, side and length the note is
    // spaced like a plain one.
    note.special =
        !tag_.empty() && row.mapping && row.mapping->GetNoteTemplate(note.id, tag_, note.player, note.isLong);
    // The low two bits, so 6 lands in lane 2. The result is always 0 to 3, which the lane arrays
    // rely on when indexed.
    note.lane = note.id & 3;
}

bool GameController::DropsPlayerNote(const NoteRequest& note) const {
    const NoteDropRule rule{minTimeBetweenTwoNote, minTimeBetweenTwoSpecialNote};
    const size_t lane = static_cast<size_t>(note.lane);
    bool drop = false;
    if (!note.special) {
        // A plain note is measured against the last note of its lane and the end of the last
        // player note; a tagged one only against the last note with the same tag.
        drop = rule.DropsPlain(note.start, note.length, {laneLastNoteTime[lane], laneLastNoteLength[lane]},
                               lastPlayerNoteEnd);
    } else {
        const auto it = specialNoteLastTime.find(tag_);
        const std::optional<float> lastOfTag =
            it != specialNoteLastTime.end() ? std::optional(it->second) : std::nullopt;
        drop = rule.DropsTagged(note.start, lastOfTag);
    }
    const BoxBase* inPlay = laneLastBox[lane].get();
    const std::optional<float> inPlayStart = inPlay ? std::optional(inPlay->noteStartTime) : std::nullopt;
    // This check holds for plain and tagged notes alike, so a tag does not let two notes start
    // together in one lane.
    return drop || NoteDropRule::StartsWithLaneNote(note.start, inPlayStart);
}

bool GameController::OpponentNoteShown(const NoteRequest& note) const {
    const bool tutorialAllows = songID != Song::TutorialId || TutorialController::OpponentNotesShown();
    // The two-player match shows all opponent notes. Otherwise the gap must be exceeded: with a
    // minimum of 0.5 and a player note ending at 12, a note at 12.5 stays hidden. A hidden note is
    // still spawned and counted.
    return isTwoJondalMode || (note.start - lastPlayerNoteEnd > GameConfig::opponentNoteMinGap &&
                               SettingController::isDisplayOpNote() && tutorialAllows);
}

void GameController::MakeRoomForPlayerNote(const NoteRequest& note) {
    const size_t lane = static_cast<size_t>(note.lane);
    BoxBase* previous = laneLastBox[lane].get();
    if (previous && NoteDropRule::CutsLaneNote(note.start, {laneLastNoteTime[lane], laneLastNoteLength[lane]}) &&
        previous->IsLongNote() && note.isLong)
        previous->SetScaleBoxForLongNote((note.start - previous->noteStartTime) * boxSpeed);
    lastPlayerNoteEnd = note.start + note.length;
}

void GameController::SpawnSection(const ChartSection& section, const NoteRequest& note, RowState& row) {
    bool shown = true;
    // Must come before RememberPlayerNote, which overwrites the lane's previous note that is read
    // here.
    if (note.player) MakeRoomForPlayerNote(note);
    else shown = OpponentNoteShown(note);

    BoxBase* box = SpawnBox(note.start, note.num, note.length, section.speed, note.size, note.player, note.id,
                            row.batchIndex, shown, tag_, section.midi);
    ++row.batchIndex;
    if (!box) return;
    batch_.push_back(box);
    // Applies to sections with a single note. The two extra notes are not remembered for lane
    // spacing.
    if (isTestGroupNote && section.notes.size() == 1) SpawnTestChord(section, note, shown, row);
    if (note.player) RememberPlayerNote(note, box);
}

void GameController::SpawnTestChord(const ChartSection& section, const NoteRequest& note, bool shown, RowState& row) {
    for (int step = 1; step <= 2; ++step) {
        // The ids wrap round the four lanes: note 3 gets companions 0 and 1.
        BoxBase* extra = SpawnBox(note.start, note.num, note.length, section.speed, note.size, note.player,
                                  (note.id + step) % 4, row.batchIndex, shown, tag_, section.midi);
        ++row.batchIndex;
        // SpawnBox counts what it makes, but the chart's total does not include these extras, so
        // the count is taken back.
        --generatedNoteCount;
        if (extra) batch_.push_back(extra);
    }
}

// Called only for a note that was really spawned, so a dropped note does not affect the spacing of
// later ones.
void GameController::RememberPlayerNote(const NoteRequest& note, BoxBase* box) {
    const size_t lane = static_cast<size_t>(note.lane);
    laneLastNoteTime[lane] = note.start;
    laneLastNoteLength[lane] = note.length;
    laneLastBox[lane] = box;
    if (note.special) specialNoteLastTime[tag_] = note.start;
}

// Chords: an outer lane's player note pairs with the first note of the row in the inner lane
// beside it.
void GameController::PairChordNotes() {
    // Rows that gave two notes or fewer are left unpaired.
    if (batch_.size() <= 2) return;
    for (BoxBase* note : batch_) {
        if (note->isOpponent || note->relationshipBox) continue;
        int partnerLane = -1;
        if (note->lane == 0) partnerLane = 1;
        else if (note->lane == 3) partnerLane = 2;
        if (partnerLane < 0) continue;
        for (BoxBase* other : batch_) {
            if (other->lane != partnerLane) continue;
            // The link is set on both notes, so either one leads to the other.
            note->relationshipBox = other;
            other->relationshipBox = note;
            break;
        }
    }
}

// --- Spawning -----------------------------------------------------------------------------------

BoxBase* GameController::SpawnBox(float T, int num, float L, float speed, float size, bool player, int noteId,
                                  int batchIndex, bool shown, const std::string& tag, int midi) {
    // The size passed here decides between the long and the short pool. The short-note override
    // further down comes later and changes only the drawn size, not the pool.
    engine::GameObject* obj = TakeBoxObject(num, size, noteId, tag, player);
    BoxBase* note = obj ? obj->GetComponent<BoxBase>() : nullptr;
    if (!note) return nullptr;
    // All three branches write the flag, because a pooled note still carries the direction of its
    // last use. In the two-player match the player's notes fall when player 1 is selected and the
    // opponent's rise; with the other selection it is reversed.
    if (isNoteDownToUp) {
        note->isNoteDownToUp = true;
    } else if (isTwoJondalMode) {
        LevelController* level = LevelController::ins.get();
        note->isNoteDownToUp = player != (level ? level->isSelectPlayer1 : true);
    } else {
        note->isNoteDownToUp = false;
    }
    const bool rising = note->isNoteDownToUp;
    if (engine::GameObject* container = GetBoxsContainer(rising)) obj->transform()->SetParent(container->transform(), false);

    MapData* stage = mapData.get();
    if (NoteMappingData* mapping = stage ? stage->noteMappingData.get() : nullptr)
        if (const NoteMappingTemplate* entry = mapping->GetNoteTemplateEntry(noteId, tag, player);
            entry && entry->isShortNoteOnly)
            size = 0.5f;

    // Seconds from the anchor in the container's own coordinates. With scrollTime 5, horizon 9, no
    // offset and a start of 9 this is 5; at speed 4 a falling note goes 20 above its anchor, which
    // a container scrolled to -20 brings exactly onto the anchor.
    const float t = scrollTime - spawnHorizon + NoteArrivalOffset() + T;
    const auto* anchor = FirstAnchor(GetDefaultBoxPos(rising));
    const float anchorY = anchor ? LocalY(*anchor) : 0.0f;
    // A note's position is its head, which meets the line at the note's time; a rising note's
    // tail hangs below it.
    float y = rising ? anchorY - t * boxSpeed : anchorY + t * boxSpeed;

    const auto [lane, lanePosition] = GetLanePosition(noteId, batchIndex, rising);
    float z = lanePosition.z;
    // GenerateNote clears this as well, which covers a row whose first note was dropped and whose
    // first spawned note therefore has a higher index.
    if (batchIndex == 0) batchFirstBox = nullptr;
    // The chart's very first note keeps its anchor's depth and its own height. Later ones get a
    // fixed depth, which differs when the stage has a video player.
    if (generatedNoteCount != 0) {
        z = stage && stage->videoPlayer ? -2.0f : 0.0f;
        // A row's notes share its height within one container; in the two-player match a row may
        // hold notes of both streams.
        engine::Transform* first = batchFirstBox.get();
        if (first && first->parent() == obj->transform()->parent()) y = first->localPosition().y;
    }
    if (!batchFirstBox) batchFirstBox = obj->transform();

    // Raised before initBox, so notes are numbered from 1 and the one whose number equals the
    // chart's total is marked as the last.
    ++generatedNoteCount;
    MusicController* clock = musicController.get();
    LevelData* chart = clock ? clock->levelData.get() : nullptr;
    // A length of exactly 0 takes the chart's minimum length; the height was already worked out
    // from the original length.
    const float length = L == 0.0f && chart ? static_cast<float>(chart->minLength) : L;
    note->initBox(generatedNoteCount, num, speed, length, {lanePosition.x, y, z}, lane, noteId, !player, shown, tag, T,
                  noteId, midi);
    note->setScaleBox(size, num);
    note->isLastBox = chart && generatedNoteCount == chart->noteTotal;
    if (player && !shown) note->ignoreTouch = true;
    // Notes form a chain in spawn order, linked both ways across rows and sides.
    if (BoxBase* last = lastSpawnedBox.get()) {
        note->previousBox = last;
        last->nextBox = note;
    }
    lastSpawnedBox = note;
    return note;
}

engine::GameObject* GameController::TakeBoxObject(int num, float size, int noteId, const std::string& tag,
                                                  bool player) {
    if (!tag.empty()) return TakeSpecialBoxObject(num, size, noteId, tag, player);
    const bool isLong = BoxBase::IsLongNote(num, size);
    ObjectPool& pool = isLong ? boxSquareLongPool : boxSquarePool;
    // The template is needed only when the pool has nothing to give, so a missing one goes
    // unnoticed while pooled notes last.
    if (engine::GameObject* obj = pool.Get()) return obj;
    engine::GameObject* source = (isLong ? boxSquareLongTemplate : boxSquareTemplate).get();
    if (!source) {
        engine::Debug::LogError(std::string("The match has no ") + (isLong ? "long" : "short") + " note template");
        return nullptr;
    }
    engine::GameObject* container = boxsContainer.get();
    engine::GameObject* obj = engine::Instantiate(source, container ? container->transform() : nullptr, false);
    BoxBase* box = obj->GetComponent<BoxBase>();
    if (!box) {
        engine::Debug::LogError("The note template " + source->name + " carries no note");
        engine::Destroy(obj);
        return nullptr;
    }
    // Tracked only once the note component is known to exist; an object without one is destroyed
    // and never enters the pool. setInfo then tells the note which match and pool it belongs to.
    pool.Track(obj);
    box->setInfo(this, &pool);
    return obj;
}

engine::GameObject* GameController::TakeSpecialBoxObject(int num, float size, int noteId, const std::string& tag,
                                                         bool player) {
    const bool isLong = BoxBase::IsLongNote(num, size);
    // Long and short notes of one tag use separate pools, such as "x" and "x-long". The key is
    // built in a member so its storage can be reused from note to note.
    poolKey_.assign(tag);
    if (isLong) poolKey_.append("-long");
    ObjectPool& pool = GetPoolGameObject(poolKey_);
    if (engine::GameObject* obj = pool.Get()) return obj;
    MapData* stage = mapData.get();
    NoteMappingData* mapping = stage ? stage->noteMappingData.get() : nullptr;
    engine::GameObject* source = mapping ? mapping->GetNoteTemplate(noteId, tag, player, isLong) : nullptr;
    // The fallback passes an empty tag, which sends TakeBoxObject down its plain path, so the two
    // methods cannot call each other endlessly.
    if (!source) return TakeBoxObject(num, size, noteId, std::string(), player);
    engine::GameObject* container = boxsContainer.get();
    engine::GameObject* obj = engine::Instantiate(source, container ? container->transform() : nullptr, false);
    BoxBase* box = obj->GetComponent<BoxBase>();
    if (!box) {
        engine::Debug::LogWarning("The note template " + source->name + " carries no note; a plain note is used");
        engine::Destroy(obj);
        return TakeBoxObject(num, size, noteId, std::string(), player);
    }
    pool.Track(obj);
    box->setInfo(this, &pool);
    return obj;
}

ObjectPool& GameController::GetPoolGameObject(const std::string& key) {
    auto it = specialBoxPoolHash.find(key);
    if (it != specialBoxPoolHash.end()) return it->second;
    // The pool is built in place on first use. Its address is handed to the notes made for it, so
    // entries must not move when the map grows.
    return specialBoxPoolHash.try_emplace(key).first->second;
}

std::pair<int, engine::Vector3> GameController::GetLanePosition(int noteId, int, bool rising) {
    // A negative id leaves a negative remainder, which the clamp turns into lane 0.
    const int lane = std::clamp(noteId % 4, 0, 3);
    const auto& anchors = GetDefaultBoxPos(rising);
    // A lane without an anchor still gets its number, with a zero position.
    if (lane < static_cast<int>(anchors.size()) && anchors[static_cast<size_t>(lane)])
        return {lane, anchors[static_cast<size_t>(lane)]->localPosition()};
    return {lane, engine::Vector3{}};
}

// Both directions share one set of anchors, and likewise one container below; the flag has no
// effect here.
const std::vector<engine::Ref<engine::Transform>>& GameController::GetDefaultBoxPos(bool) { return defaulBoxPos; }

engine::GameObject* GameController::GetBoxsContainer(bool) { return boxsContainer.get(); }

// --- Scrolling, release, pools ------------------------------------------------------------------

void GameController::ScrollBoxContainer() {
    engine::GameObject* container = boxsContainer.get();
    if (!container) return;
    engine::Transform* t = container->transform();
    engine::Vector3 p = t->localPosition();
    // ApplySpeedChange sets this same position from scrollTime, so the two must advance by equal
    // steps or a speed change would shift the field.
    p.y -= boxSpeed * engine::Time::deltaTime;
    t->SetLocalPosition(p);
}

void GameController::ReleaseBox(BoxBase* box, int) {
    if (!box) return;
    box->touchEnd();
    pressedBox = nullptr;
    engine::GameObject* go = box->gameObject();
    // Compared by object, so all entries for this note go, even if it was listed more than once.
    std::erase_if(heldBoxes, [go](const engine::Ref<engine::GameObject>& r) { return r.get() == go; });
}

engine::Routine GameController::ReturnToPoolAfter(ObjectPool* pool, engine::Ref<engine::GameObject> object,
                                                   float seconds) {
    co_await engine::Wait(seconds);
    // The object may have been destroyed during the wait, which the reference reveals. The pool is
    // a plain pointer and must outlive the wait.
    if (pool && object) pool->Release(object.get());
}

void GameController::ClearPools(bool destroy) {
    auto clear = [destroy](ObjectPool& pool) {
        // Destroying empties the pools for good; releasing keeps the objects for reuse.
        if (destroy) pool.Clear();
        else pool.ReleaseAll();
    };
    clear(boxSquarePool);
    clear(boxSquareLongPool);
    clear(boxNumPool);
    for (auto& [key, pool] : specialBoxPoolHash) clear(pool);
    scrollTime = 0.0f;
    currentTimeMusic = 0.0f;
    generatedNoteCount = 0;
    boxInScreenCount = 0;
    passedBoxCount = 0;
    // Far below any real start time, so the first row after a reset is not taken for a late one.
    lastRowStart_ = -1.0e9f;
    // The origin matches the scrollTime of 0 set above; resetting only one would misplace the next
    // notes.
    if (engine::GameObject* container = boxsContainer.get()) container->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    heldBoxes.clear();
}

// --- Skipping ahead -----------------------------------------------------------------------------

namespace {

// The first four steps of a skip, shared by the quiet and the firing form; answers the music time
// skipped to.
float SkipNotes(GameController& match, float seconds) {
    MusicController* clock = match.musicController.get();
    const float a = (clock ? clock->GetCurrentTimePlay() : 0.0f) + seconds;
    if (clock) clock->SetTimePlayMusic(a);
    // Notes in play belong to the stretch being skipped, so they go back to their pools before the
    // field moves.
    match.boxSquarePool.ReleaseAll();
    match.boxSquareLongPool.ReleaseAll();
    match.boxNumPool.ReleaseAll();
    for (auto& [key, pool] : match.specialBoxPoolHash) pool.ReleaseAll();
    // The field moves by the travel time on top of the skip: 10 s with a travel time of 2 s at
    // speed 5 shifts it by 60 units, while the music moves on by 10 s only.
    const float jump = match.timeMoving + seconds;
    if (engine::GameObject* container = match.boxsContainer.get()) {
        engine::Transform* t = container->transform();
        engine::Vector3 p = t->localPosition();
        p.y += (match.isNoteDownToUp ? 1.0f : -1.0f) * jump * match.boxSpeed;
        t->SetLocalPosition(p);
    }
    // Takes the same jump as the container, because spawning and speed changes work out note
    // heights from scrollTime.
    match.scrollTime += jump;
    if (clock) clock->SkipNoteToTime(a);
    return a;
}

}  // namespace

// The quiet form: triggers and chart events up to the new time are passed over without firing.
void GameController::SkipTime(float seconds) {
    const float a = SkipNotes(*this, seconds);
    // Hidden ones too: a trigger the skip passed must not fire when its object is shown later.
    for (TimeMusicTrigger* trigger : engine::FindObjectsOfType<TimeMusicTrigger>(true)) trigger->SkipAll(a);
    if (DataEventHandler* events = DataEventHandler::ins.get()) events->SkipEventToTime(a);
}

// The firing form: triggers are checked and chart events triggered at the new time. Unlike
// SkipTime, the search leaves out hidden objects.
void GameController::DebugSkipTime(float seconds) {
    const float a = SkipNotes(*this, seconds);
    for (TimeMusicTrigger* trigger : engine::FindObjectsOfType<TimeMusicTrigger>()) trigger->CheckAndTrigger(a);
    if (DataEventHandler* events = DataEventHandler::ins.get()) events->TriggerEvent(a);
}

void GameController::DebugSkipTimeStatic(float seconds) {
    // Does nothing when no match is running.
    if (GameController* match = THIS.get()) match->DebugSkipTime(seconds);
}

}  // namespace game
