/*
 * Turns a loaded chart into timed finger presses and releases, plus the score they should earn.
 * NotePicker filters the chart's sections into notes, FromChart puts press and release times on
 * them, and AssignFingers and then BuildTouches turn these into a sorted touch list. That list can
 * feed a live match by music time, or be written as JSON on the unscaled clock once a Timebase
 * says where music time 0 lies. Touches refer to their notes by index, so the note list must not
 * be reordered after the touches are built.
 */
#include "tests/support/PerfectScript.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>

#include <gtest/gtest.h>

#include "chart/BoxBase.h"
#include "chart/LevelData.h"
#include "chart/MusicController.h"
#include "content/prefabs/NotePrefabs.h"
#include "core/GameConfig.h"
#include "core/LevelController.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/input/TouchScript.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "match/GameController.h"
#include "match/KeyLanes.h"
#include "match/NoteDropRule.h"

namespace testing_support {

namespace {

using Kind = engine::RawInputEvent::Kind;

// Negative, infinite and NaN values become 0; NaN fails the first comparison, so it needs no test
// of its own.
float Usable(float value) { return value >= 0.0f && std::isfinite(value) ? value : 0.0f; }

// At 6.25 units per second a 0.5 s note spans 3.125 units and is long, while one of 0.4 s spans
// 2.5 and is short. The size never counts as less than one box.
bool IsLong(float seconds, float speed) {
    return std::max(seconds * speed, game::GameConfig::boxSize) >= game::BoxBase::LONG_NOTE_SIZE;
}

// Walks the chart as the match's generation does and keeps its player notes; what it leaves out
// the match's own drop rule decides.
class NotePicker {
  public:
    explicit NotePicker(const PerfectScriptOptions& options)
        : options_(options), rule_{options.minTimeBetweenTwoNote, 0.0f} {}

    // Rows must be visited in chart order, since each is judged against what was kept before it,
    // and that state carries over from one segment to the next. The result is moved out while the
    // lane state still holds indexes into it, so a picker serves one chart only.
    std::vector<PerfectNote> Pick(const game::LevelData& chart) {
        for (const game::ChartSegment& segment : chart.segments)
            for (const game::ChartRowPtr& row : segment.notes)
                // The song clock passes over rows it cannot test.
                if (row && !row->empty() && !row->front().notes.empty()) Row(*row);
        return std::move(notes_);
    }

  private:
    // The first section's start time stands for the whole row, so a late row loses all its
    // sections. A dropped row leaves lastRowStart_ alone, and the next row is compared with the
    // last one kept.
    void Row(const game::ChartRow& row) {
        const float start = row.front().start_time;
        if (game::NoteDropRule::IsLateRow(start, lastRowStart_)) return;
        lastRowStart_ = start;
        for (const game::ChartSection& section : row) Section(section);
    }

    void Section(const game::ChartSection& section) {
        if (section.note_id < 0) return;
        // A swap turns the sides round: a mustHitSection section with sidesFlipped set belongs to
        // the other side. The next test then keeps the player's sections, or with otherSide set
        // exactly the opposite ones.
        const bool player = section.mustHitSection != options_.sidesFlipped;
        if (player == options_.otherSide) return;
        const float T = Usable(section.start_time);
        const float L = Usable(section.length);
        // The two low bits pick the lane, so id 6 lands in lane 2. Negative ids have already been
        // turned away.
        const size_t lane = static_cast<size_t>(section.note_id & 3);
        // The other side's notes go straight into the list, without the drop rule and without
        // touching the lane records.
        if (options_.otherSide) {
            const bool isLong = IsLong(L, options_.boxSpeed);
            notes_.push_back({T, static_cast<int>(lane), isLong, isLong ? L : 0.0f});
            return;
        }
        // Copied before the record is overwritten below, because the cut test still needs the
        // previous note's values.
        const game::LaneLastNote last = lanes_[lane];
        const int lastNote = laneNotes_[lane];
        // Both tests return before anything is recorded, so a note left out neither becomes its
        // lane's last note nor moves lastPlayerNoteEnd_.
        if (rule_.DropsPlain(T, L, last, lastPlayerNoteEnd_)) return;
        // The index tells whether the lane has a note yet; without it the default record would
        // pass for a real note at its default time.
        const std::optional<float> inPlayStart = lastNote >= 0 ? std::optional(last.time) : std::nullopt;
        if (game::NoteDropRule::StartsWithLaneNote(T, inPlayStart)) return;
        const bool isLong = IsLong(L, options_.boxSpeed);
        // Only a long newcomer shortens the note before it, which then ends where the new one
        // starts. At speed 6.25, a long note from 10.0 cut at 11.0 keeps 1 s and stays long; cut
        // at 10.3 it spans 1.875 units and turns short. It then still has a length above 0, so
        // readers must test isLong first.
        if (lastNote >= 0 && game::NoteDropRule::CutsLaneNote(T, last) && isLong) {
            PerfectNote& previous = notes_[static_cast<size_t>(lastNote)];
            if (previous.isLong) {
                previous.length = T - previous.chartTime;
                previous.isLong = IsLong(previous.length, options_.boxSpeed);
            }
        }
        // The drop rule sees the charted length even for a short note, whose own length field is
        // set to 0.
        lastPlayerNoteEnd_ = T + L;
        PerfectNote note;
        note.chartTime = T;
        note.lane = static_cast<int>(lane);
        note.isLong = isLong;
        note.length = isLong ? L : 0.0f;
        lanes_[lane] = {T, L};
        // Taken before the push, so the size is the index the new note is about to get.
        laneNotes_[lane] = static_cast<int>(notes_.size());
        notes_.push_back(note);
    }

    PerfectScriptOptions options_;
    game::NoteDropRule rule_;
    std::vector<PerfectNote> notes_;
    std::array<game::LaneLastNote, 4> lanes_{};
    std::array<int, 4> laneNotes_{-1, -1, -1, -1};  // index into the notes, -1 before the first
    float lastPlayerNoteEnd_ = -10.0f;
    float lastRowStart_ = -1.0e9f;
};

// Time order; at equal times releases first.
bool Earlier(const PerfectTouch& a, const PerfectTouch& b) {
    // Two presses or two releases at one time compare as equal, so the stable sorts keep them in
    // note order.
    if (a.musicTime != b.musicTime) return a.musicTime < b.musicTime;
    return a.phase == Kind::PointerUp && b.phase != Kind::PointerUp;
}

// BuildTouches makes only presses and releases, so whatever is not a press can be named "up".
const char* PhaseName(Kind kind) { return kind == Kind::PointerDown ? "down" : "up"; }

// Sends a script's touches as the live match's music reaches them.
class MusicTimeFeed final : public engine::InputSource {
  public:
    MusicTimeFeed(std::vector<PerfectTouch> touches, engine::Ref<game::GameController> match)
        : touches_(std::move(touches)), match_(std::move(match)) {}

    // Without a match, clock or camera it returns before moving next_, so waiting touches are held
    // back, not lost.
    void Poll(std::vector<engine::RawInputEvent>& out) override {
        game::GameController* match = match_.get();
        game::MusicController* clock = match ? match->musicController.get() : nullptr;
        engine::Camera* camera = match ? match->mainCamera.get() : nullptr;
        if (!clock || !camera) return;
        // The music time read here is the last frame's; this frame's audio step moves it on by a
        // frame, which is when the touch is handled.
        const double now = clock->GetCurrentTimePlay() + engine::Time::unscaledDeltaTime;
        // next_ only moves forward, so a touch goes out once, and the list must be in time order.
        // After a slow frame several touches can leave in one poll. The small margin keeps
        // rounding from delaying a touch by a frame.
        for (; next_ < touches_.size() && touches_[next_].musicTime <= now + 1e-6; ++next_) {
            const PerfectTouch& t = touches_[next_];
            const engine::Vector3 s = camera->WorldToScreenPoint({t.world.x, t.world.y, 0.0f});
            engine::RawInputEvent e;
            e.kind = t.phase;
            e.pointerId = t.finger;
            e.position = {s.x, s.y};
            out.push_back(e);
        }
    }

  private:
    std::vector<PerfectTouch> touches_;
    engine::Ref<game::GameController> match_;
    size_t next_ = 0;
};

}  // namespace

// --- Options --------------------------------------------------------------------------------------

PerfectScriptOptions PerfectScriptOptions::Default() {
    PerfectScriptOptions o;
    o.boxSpeed = game::GameConfig::baseBoxSpeed;
    for (int lane = 0; lane < 4; ++lane) o.laneX[static_cast<size_t>(lane)] = content::LaneX(lane);
    o.tapLineY = game::GameConfig::tapLineY;
    return o;
}

PerfectScriptOptions PerfectScriptOptions::FromMatch(const game::GameController& match) {
    PerfectScriptOptions o = Default();
    o.boxSpeed = match.boxSpeed;
    const game::LevelController* level = game::LevelController::ins.get();
    // Two swaps cancel out: with both the character and the data swapped, the player is back on
    // the mustHitSection side. Without a level controller only the data swap counts.
    o.sidesFlipped = (level && level->isSwapCharacter) != match.isDataSwap;
    o.minTimeBetweenTwoNote = match.minTimeBetweenTwoNote;
    // A lane without an anchor keeps the x that Default gave it.
    for (size_t lane = 0; lane < 4 && lane < match.defaulBoxPos.size(); ++lane)
        if (engine::Transform* anchor = match.defaulBoxPos[lane].get()) o.laneX[lane] = anchor->position().x;
    const engine::Ref<engine::Transform>& line = match.isNoteDownToUp ? match.tTapArea2 : match.tTapArea;
    if (line) o.tapLineY = line->position().y;
    return o;
}

PerfectScriptOptions PerfectScriptOptions::ForStream(const game::GameController& match, bool upper) {
    PerfectScriptOptions o = FromMatch(match);
    const game::LevelController* level = game::LevelController::ins.get();
    // Without a level controller the first character is assumed. The upper stream then plays the
    // other side and the lower one the player's; with the second character chosen it is the
    // reverse.
    const bool selectsPlayer1 = !level || level->isSelectPlayer1;
    // A player-side note rises exactly when the side choice is the second character.
    o.otherSide = upper == selectsPlayer1;
    // Replaces the line FromMatch picked from the note direction, since here each stream has its
    // own.
    const engine::Ref<engine::Transform>& line = upper ? match.tTapArea2 : match.tTapArea;
    if (line) o.tapLineY = line->position().y;
    // The lower stream would need eleven fingers at once to reach id 10.
    o.firstFinger = upper ? 10 : 0;
    return o;
}

// --- Screen and time ------------------------------------------------------------------------------

ScreenMap ScreenMap::Headless() { return {}; }

// A snapshot: if the camera or the screen size changes later, the map has to be made again.
ScreenMap ScreenMap::Of(const engine::Camera& camera) {
    ScreenMap m;
    const engine::Vector3 p = camera.transform()->position();
    m.cameraPosition = {p.x, p.y};
    m.orthographicSize = camera.orthographicSize;
    m.width = static_cast<float>(engine::Screen::width());
    m.height = static_cast<float>(engine::Screen::height());
    return m;
}

// The orthographic size is half the view's height, so the height sets the scale for both axes.
// With size 8 on 720 x 1280 a unit is 80 pixels, and world x 1.5 under a camera at 0 lands at 360
// + 120 = 480.
engine::Vector2 ScreenMap::ToScreen(engine::Vector2 world) const {
    const float pixelsPerUnit = height / (2.0f * orthographicSize);
    return {width / 2.0f + (world.x - cameraPosition.x) * pixelsPerUnit,
            height / 2.0f + (world.y - cameraPosition.y) * pixelsPerUnit};
}

Timebase Timebase::Measure(const game::GameController& match) {
    Timebase t;
    const game::MusicController* clock = match.musicController.get();
    // With the unscaled clock at 12.5 s and the music at 4.0 s, music time 0 lies at 8.5 s, so a
    // touch at music time 6.0 is written as 14.5.
    t.musicZero = engine::Time::unscaledTimeAsDouble - (clock ? clock->GetCurrentTimePlay() : 0.0f);
    if (const engine::Camera* camera = match.mainCamera.get()) t.screen = ScreenMap::Of(*camera);
    return t;
}

// --- The script -----------------------------------------------------------------------------------

PerfectScript PerfectScript::FromChart(const game::LevelData& chart, const PerfectScriptOptions& options) {
    PerfectScript script;
    script.options_ = options;
    script.notes_ = NotePicker(options).Pick(chart);
    const double lead = game::GameController::NoteArrivalOffset();
    for (PerfectNote& note : script.notes_) {
        note.press = note.chartTime + lead;
        // Uses the length left after any cut by a later note, so picking must be complete before
        // this loop.
        note.release = note.press + (note.isLong ? note.length : options.shortHold);
    }
    // Fingers come first because BuildTouches copies them into the touches.
    script.AssignFingers();
    script.BuildTouches();
    return script;
}

PerfectScript PerfectScript::FromMatch(const game::GameController& match) {
    const game::MusicController* clock = match.musicController.get();
    const game::LevelData* chart = clock ? clock->levelData.get() : nullptr;
    // ADD_FAILURE marks the test as failed but does not stop it, so the caller goes on with an
    // empty script that sends nothing.
    if (!chart) {
        ADD_FAILURE() << "the match has no chart loaded";
        return {};
    }
    return FromChart(*chart, PerfectScriptOptions::FromMatch(match));
}

PerfectScript PerfectScript::FromStream(const game::GameController& match, bool upper) {
    const game::MusicController* clock = match.musicController.get();
    const game::LevelData* chart = clock ? clock->levelData.get() : nullptr;
    if (!chart) {
        ADD_FAILURE() << "the match has no chart loaded";
        return {};
    }
    return FromChart(*chart, PerfectScriptOptions::ForStream(match, upper));
}

// The halves keep the fingers they were given, as their id ranges differ. The result carries the
// lower stream's options; the note speed in them is the same for both, being read from one match.
PerfectScript PerfectScript::BothStreams(const game::GameController& match) {
    PerfectScript both = FromStream(match, false);
    const PerfectScript upper = FromStream(match, true);
    const int offset = static_cast<int>(both.notes_.size());
    both.notes_.insert(both.notes_.end(), upper.notes_.begin(), upper.notes_.end());
    for (PerfectTouch t : upper.touches_) {
        // Upper notes now follow the lower ones, so with 40 lower notes the upper note 3 becomes
        // note 43.
        t.note += offset;
        both.touches_.push_back(t);
    }
    std::stable_sort(both.touches_.begin(), both.touches_.end(), Earlier);
    return both;
}

int PerfectScript::Score(int difficulty, int* longNotes) const {
    struct End {
        double press;
        double end;
        int units;  // 0 for a short note
    };
    const float box = game::GameConfig::boxSize;
    const double frameScroll = options_.boxSpeed / 60.0;
    std::vector<End> ends;
    for (const PerfectNote& n : notes_) {
        if (!n.isLong) {
            ends.push_back({n.press, n.press, 0});
            continue;
        }
        const double held = n.length * options_.boxSpeed - box / 2.0f;
        // A started box counts as a whole one. With a box of 1 unit, a 1 s hold at 6.25 gives 5.75
        // units and 6 points. The check below repeats this one frame's scroll earlier (about 5.65,
        // still 6) and fails the test when the count would depend on the frame.
        const int units = static_cast<int>(std::ceil(held / box));
        // The last hold is measured within a frame's scroll of that point.
        EXPECT_EQ(units, static_cast<int>(std::ceil((held - frameScroll) / box))) << "at " << n.chartTime;
        // A long note counts as ended when its last half box reaches the line, which is before the
        // finger's release time.
        ends.push_back({n.press, n.press + held / options_.boxSpeed, units});
    }
    if (longNotes) *longNotes = 0;
    int score = 0;
    for (size_t i = 0; i < ends.size(); ++i) {
        const End& n = ends[i];
        // Notes pressed together (a chord) are taken one after the other in the same frame, each
        // ending at once when short: one counted before the other.
        int combo = 0;
        // Counts the notes pressed before this one ends, itself included. For two short notes
        // opening a song together the combos are 1 and 2, the bonuses 3 and 4, and on normal the
        // scores 5 and 6.
        for (size_t j = 0; j < ends.size(); ++j)
            if (ends[j].press < n.end || (ends[j].press == n.end && j <= i)) ++combo;
        const int bonus = combo + 2;
        if (n.units > 0 && longNotes) ++*longNotes;
        score += n.units > 0 ? n.units + bonus + difficulty : bonus + difficulty + 1;
    }
    return score;
}

void PerfectScript::AssignFingers() {
    // Sorts indexes instead of notes, so notes_ keeps its order while fingers are handed out by
    // press time.
    std::vector<size_t> order(notes_.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [this](size_t a, size_t b) { return notes_[a].press < notes_[b].press; });
    // A finger is free again a frame after it lifted, so its up and next down never share a frame.
    std::vector<double> busyUntil;
    for (size_t i : order) {
        PerfectNote& note = notes_[i];
        // Takes the lowest finger that has rested for shortHold. One lifted at 2.000 is free from
        // about 2.017, so a press at 2.010 goes to the next finger.
        size_t finger = 0;
        while (finger < busyUntil.size() && busyUntil[finger] + options_.shortHold > note.press) ++finger;
        if (finger == busyUntil.size()) busyUntil.push_back(0.0);
        busyUntil[finger] = note.release;
        note.finger = options_.firstFinger + static_cast<int>(finger);
    }
}

void PerfectScript::BuildTouches() {
    touches_.clear();
    for (size_t i = 0; i < notes_.size(); ++i) {
        const PerfectNote& n = notes_[i];
        const engine::Vector2 at{options_.laneX[static_cast<size_t>(n.lane)], options_.tapLineY};
        touches_.push_back({n.press, n.finger, Kind::PointerDown, at, static_cast<int>(i)});
        touches_.push_back({n.release, n.finger, Kind::PointerUp, at, static_cast<int>(i)});
    }
    // shortHold must be above 0: at equal times a release sorts ahead of its own press.
    std::stable_sort(touches_.begin(), touches_.end(), Earlier);
}

// The feed gets its own copy of the touches, so it may outlive the script, and each new feed
// starts from the first touch.
std::shared_ptr<engine::InputSource> PerfectScript::Feed(engine::Ref<game::GameController> match) const {
    return std::make_shared<MusicTimeFeed>(touches_, std::move(match));
}

std::string PerfectScript::ToJson(const Timebase& timebase) const {
    std::string out = "[";
    char line[160];
    for (size_t i = 0; i < touches_.size(); ++i) {
        const PerfectTouch& t = touches_[i];
        const engine::Vector2 s = timebase.screen.ToScreen(t.world);
        // snprintf cuts off what does not fit, so a longer format needs a larger buffer.
        std::snprintf(line, sizeof line, "%s\n {\"time\": %.6f, \"finger\": %d, \"phase\": \"%s\", \"x\": %.2f, \"y\": %.2f}",
                      i ? "," : "", timebase.musicZero + t.musicTime, t.finger, PhaseName(t.phase), s.x, s.y);
        out += line;
    }
    out += "\n]\n";
    return out;
}

bool PerfectScript::WriteJson(const std::filesystem::path& path, const Timebase& timebase, std::string* error) const {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) file << ToJson(timebase);
    // Buffered output may fail only when it is flushed, so the file is closed before the last
    // check of its state.
    if (file) file.close();
    if (file) return true;
    if (error) *error = "cannot write " + path.string();
    return false;
}

// Goes through the JSON text, so a script used in the process has the same rounded times and
// points as one read from a file.
std::shared_ptr<engine::TouchScript> PerfectScript::ToTouchScript(const Timebase& timebase) const {
    return engine::TouchScript::Parse(ToJson(timebase), "perfect touch script");
}

std::string PerfectScript::ToKeyJson(const Timebase& timebase) const {
    std::string out = "[";
    char line[128];
    for (size_t i = 0; i < touches_.size(); ++i) {
        const PerfectTouch& t = touches_[i];
        // A touch holds a position but no lane, so the lane is looked up through its note. Fingers
        // play no part here; press and release name the same key.
        const int lane = notes_[static_cast<size_t>(t.note)].lane;
        const char* key = engine::TouchScript::KeyName(game::KeyLanes::KeysOf(lane)[0]);
        std::snprintf(line, sizeof line, "%s\n {\"time\": %.6f, \"key\": \"%s\", \"phase\": \"%s\"}", i ? "," : "",
                      timebase.musicZero + t.musicTime, key, PhaseName(t.phase));
        out += line;
    }
    out += "\n]\n";
    return out;
}

std::shared_ptr<engine::TouchScript> PerfectScript::ToKeyScript(const Timebase& timebase) const {
    return engine::TouchScript::Parse(ToKeyJson(timebase), "perfect key script");
}

}  // namespace testing_support
