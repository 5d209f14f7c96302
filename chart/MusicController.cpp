/*
 * Turns the audio player's play position into chart rows, beats and the end of the song. Init
 * builds the chart and chooses tempo and player, LoadMusic starts the tracks loading, and
 * OnMusicLoaded opens the feed and starts the match. From then on the match pulls rows while
 * Update fires beats. The segment and note indexes form one cursor shared by the feed, the skip
 * and the revival replay; it moves only forward until resetData puts it back to the start.
 */
#include "chart/MusicController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "chart/IMatchLink.h"
#include "chart/MapData.h"
#include "chart/MusicVideoPlayer.h"
#include "chart/YoutubeVideoPlayer.h"
#include "core/GameConfig.h"
#include "core/LevelController.h"
#include "core/NumberText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "platform/AudioAnalysisResult.h"

namespace game {
namespace {

Difficulty CurrentDifficulty() {
    LevelController* level = LevelController::ins.get();
    return level ? level->gameDifficultMode : Difficulty::normal;
}

// The frame duration the end test and the revival walk count with; never 0.
float LastFrameDuration() {
    const float dt = engine::Time::deltaTime;
    return dt > 0.0f ? dt : 1.0f / 60.0f;
}

}  // namespace

// The match is kept as a component and cast back to its interface on each use; the result is null
// without a match, so callers test it.
IMatchLink* MusicController::match() const { return dynamic_cast<IMatchLink*>(gameController.get()); }

// The match is stored before the chart is loaded, because LoadLevelData asks it for the stage. A
// null song leaves an empty chart and ends up with the fallback tempo.
void MusicController::Init(std::shared_ptr<Song> song, IMatchLink* match_) {
    if (song) song->LogSongInfo();
    currentSong = song;
    gameController = dynamic_cast<engine::Component*>(match_);
    LoadLevelData(song);
    resetData();

    bpm = levelData ? levelData->bpm : 0;
    LevelController* level = LevelController::ins.get();
    // A custom song's first beat entry overrides the chart's tempo, cut to a whole number: 128.9
    // becomes 128. The test for a usable tempo comes after this, so it covers both sources: 0.5 is
    // cut to 0 and falls back too.
    if (level && level->customSongData && !level->customSongData->beats.empty())
        bpm = engine::Mathf::TruncToInt(level->customSongData->beats.front().bpm);
    if (bpm <= 0) {
        engine::Debug::LogWarning("Song " + (song ? song->id : std::string("?")) + " has no tempo; beating at " +
                                  std::to_string(kFallbackBpm) + " bpm");
        bpm = kFallbackBpm;
    }
    SetUpPlayer(match_ ? match_->GetMapData() : nullptr);
}

// Only a stage with a video changes the player. A streamed player on the video's object wins;
// otherwise this object's MusicVideoPlayer is used, and added only when missing, so a repeated
// Init does not stack a second one.
void MusicController::SetUpPlayer(MapData* stage) {
    if (!stage || !stage->videoPlayer) return;
    if (auto* streamed = stage->videoPlayer->gameObject()->GetComponent<YoutubeVideoPlayer>()) {
        musicPlayer = streamed;
        return;
    }
    auto* video = GetComponent<MusicVideoPlayer>();
    musicPlayer = video ? video : gameObject()->AddComponent<MusicVideoPlayer>();
}

// Leaves a chart object in place even without a song, so the code after it finds an empty chart
// and no bonus budget.
void MusicController::LoadLevelData(std::shared_ptr<Song> song) {
    if (!song) {
        levelData = std::make_shared<LevelData>();
        maxNoteBonus = 0;
        return;
    }
    IMatchLink* link = match();
    levelData = std::make_shared<LevelData>(song->id, ChartFileName(*song), link ? link->GetMapData() : nullptr);
    maxNoteBonus = BonusBudget(levelData->noteTotal);
}

std::string MusicController::ChartFileName(const Song& song) {
    std::string name = song.GetFileId();
    const Difficulty difficulty = CurrentDifficulty();
    if (difficulty != Difficulty::normal) name += std::string("-") + ToString(difficulty);
    return name;
}

// The product is taken in 64 bits so a large note count cannot overflow, and before the division,
// which rounds down; dividing first would lose the fractions of each share.
int MusicController::BonusBudget(int noteTotal) {
    return static_cast<int>(static_cast<int64_t>(noteTotal) * IMatchLink::NUMBER_NOTE_BONUS /
                            IMatchLink::TOTAL_NOTE_ABS_PER_SONG);
}

// Clearing the note flags matters as much as moving the cursor back: GetNextRow refuses a row
// whose first note is still marked as handed out. The start gate closes here, so a caller that
// goes on playing must open it again. The beat counters are left alone.
void MusicController::resetData() {
    currentSegmentIndex = 0;
    currentNoteIndex = 0;
    currentNoteBonus = 0;
    if (levelData)
        for (ChartSegment& segment : levelData->segments)
            for (const ChartRowPtr& row : segment.notes)
                for (ChartSection& section : *row) {
                    for (ChartNote& note : section.notes) note.ResetFlags();
                    for (ChartNote& note : section.extra_notes) note.ResetFlags();
                }
    canStartGame = false;
    canGenerateNextNote = true;
    nextBonusTime = 0.0f;
    engine::Debug::Log("Reset music controller");
}

void MusicController::LoadMusic(std::shared_ptr<Song> song) {
    engine::Debug::Log("StartLoadMusic :: " + NumberText::Float(engine::Time::realtimeSinceStartup));
    MusicPlayer* player = musicPlayer.get();
    // A missing player is reported like a failed track, so the match's error path runs for both.
    if (!player) {
        engine::Debug::LogError("The song clock has no audio player");
        OnMusicLoadError();
        return;
    }
    // The listeners come off the player they were added to, which need not be the current one
    // after another Init. Left in place, a second load on the same player would call OnMusicLoaded
    // twice.
    if (MusicPlayer* old = listenedPlayer_.get()) {
        old->onLoadMusicCompleted.RemoveListener(loadedListener_);
        old->onLoadMusicError.RemoveListener(errorListener_);
    }
    // The listeners hold a ref and not `this`, and test it on each call, because the player can
    // report after this controller is gone.
    engine::Ref<MusicController> self(this);
    loadedListener_ = player->onLoadMusicCompleted.AddListener([self] {
        if (MusicController* c = self.get()) c->OnMusicLoaded();
    });
    errorListener_ = player->onLoadMusicError.AddListener([self] {
        if (MusicController* c = self.get()) c->OnMusicLoadError();
    });
    listenedPlayer_ = player;
    LevelController* level = LevelController::ins.get();
    // Loading starts after the listeners are attached, so a load that finishes within the call is
    // still heard. A custom clip takes precedence over the stage's tracks.
    if (level && level->customAudioClip) {
        player->LoadSongAudio(song, level->customAudioClip);
    } else {
        IMatchLink* link = match();
        player->LoadSongAudio(song, link ? link->GetMapData() : nullptr);
    }
}

void MusicController::OnMusicLoaded() {
    canStartGame = true;
    canGenerateNextNote = true;
    totalTime = musicPlayer ? musicPlayer->GetLength() : 0.0f;
    IMatchLink* link = match();
    // A song with a start time of its own is moved there before the match starts.
    if (currentSong && currentSong->startTime > 0.0f && link) link->SkipTime(currentSong->startTime);
    engine::Debug::Log("SongAudioLoadFinished");
    engine::Debug::Log("totalTime :: " + NumberText::Float(totalTime) +
                       " -- startTime :: " + NumberText::Float(GetCurrentTimePlay()));
    if (link) link->startGame(1);
    musicBeatIndex = 0;
    levelBeatIndex = 0;
}

void MusicController::OnMusicLoadError() {
    engine::Debug::Log("SongAudioLoadError");
    onLoadMusicError.Invoke();
}

// On true the cursor stands on a row with a first section and a first note, which callers then use
// without further tests. With segments of 2, 0 and 3 rows, a cursor at segment 0, row 2 moves to
// segment 1, row 0 and then to segment 2, row 0. A row passed over is warned about once per run
// through the chart, since the cursor leaves it behind.
bool MusicController::SettleCursor() {
    if (!levelData) return false;
    auto& segments = levelData->segments;
    while (currentSegmentIndex >= 0 && currentSegmentIndex < static_cast<int>(segments.size())) {
        const auto& rows = segments[currentSegmentIndex].notes;
        if (currentNoteIndex >= static_cast<int>(rows.size())) {
            ++currentSegmentIndex;
            currentNoteIndex = 0;
            continue;
        }
        const ChartRowPtr& row = rows[currentNoteIndex];
        if (row && !row->empty() && !row->front().notes.empty()) return true;
        engine::Debug::LogWarning("Chart " + levelData->songId + ": row " + std::to_string(currentNoteIndex) +
                                  " of segment " + std::to_string(currentSegmentIndex) +
                                  (row && !row->empty() ? " has a first section without notes" : " has no sections") +
                                  "; it is passed over");
        ++currentNoteIndex;
    }
    return false;
}

// Needs a SettleCursor that has just returned true, as the segment index is not checked. Stepping
// off a segment's last row moves to the next segment at once, so the index can equal the segment
// count right after the final row.
void MusicController::AdvanceCursor() {
    ++currentNoteIndex;
    if (currentNoteIndex >= static_cast<int>(levelData->segments[currentSegmentIndex].notes.size())) {
        ++currentSegmentIndex;
        currentNoteIndex = 0;
    }
}

ChartRowPtr MusicController::GetNextRow(float horizon) {
    if (!SettleCursor()) return nullptr;
    // Only the first section's start time is tested; the row's other sections are handed out with
    // it.
    const ChartRowPtr& row = levelData->segments[currentSegmentIndex].notes[currentNoteIndex];
    ChartSection& first = row->front();
    ChartNote& note = first.notes.front();
    if (note.isHandedOut) return nullptr;
    if (horizon < first.start_time) return nullptr;
    note.isHandedOut = true;
    // The pointer shares the row with the chart and copies no notes, so flags set on them later
    // land in the chart and last until resetData.
    ChartRowPtr handed = row;
    AdvanceCursor();
    return handed;
}

ChartRowPtr MusicController::getNextNotes(bool bonus, float time) {
    return bonus ? getNextNotesBonusTime(time) : GetNextRow(time);
}

void MusicController::SkipNoteToTime(float time) {
    // Rows of later segments count too: a note due before the new start would otherwise spawn late.
    while (SettleCursor()) {
        ChartSection& first = levelData->segments[currentSegmentIndex].notes[currentNoteIndex]->front();
        // A row exactly at the new start is consumed as well: skipping to 10 drops rows at 9.5 and
        // 10 and stops at 10.5.
        if (first.start_time > time) return;
        first.notes.front().isHandedOut = true;
        AdvanceCursor();
    }
}

// Builds rows that are not part of the chart, so neither the cursor nor the chart's notes are
// touched. Each row costs one unit of the budget, however many sections it has.
ChartRowPtr MusicController::getNextNotesBonusTime(float time) {
    if (currentNoteBonus >= maxNoteBonus || time < nextBonusTime) return nullptr;
    ++currentNoteBonus;
    IMatchLink* link = match();
    const float speed = link ? link->GetBoxSpeed() : GameConfig::baseBoxSpeed;
    // The time one box takes to pass: a box of 2 at speed 4 gives 0.5 s. Without a positive speed
    // the base speed stands in, which avoids a division by zero.
    const float length = speed > 0.0f ? GameConfig::boxSize / speed : GameConfig::boxSize / GameConfig::baseBoxSpeed;
    const int n = engine::Random::Range(2, 5);
    auto row = std::make_shared<ChartRow>();
    row->reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        ChartSection section;
        section.keys = ChartSection::kSpeed | ChartSection::kLength | ChartSection::kSizeY |
                       ChartSection::kExtraNotes | ChartSection::kNotes | ChartSection::kStartTime;
        section.speed = 1.0f;
        section.length = length;
        section.size_y = GameConfig::boxSize;
        section.notes.emplace_back(-1, 1.0f, 0.0f, 240.0f, 0, 0.0f);
        section.start_time = time;
        row->push_back(std::move(section));
    }
    // The next time counts on from its own last value and not from `time`, so when it lies far
    // behind, successive calls each return a row until it has caught up.
    nextBonusTime += length;
    return row;
}

// Without a player both length and time are 0, so the song counts as over at once.
bool MusicController::CheckEndSong() {
    const float length = musicPlayer ? musicPlayer->GetLength() : 0.0f;
    // A song whose end time lies past the end of its audio ends with the audio.
    float end = length;
    if (currentSong && currentSong->endTime > 0.0f) end = std::min(currentSong->endTime, length);
    // The margin lets a play position that stops just short of the end still finish the song. With
    // an end of 100 s and frames of 1/60 s the limit is about 99.87 s, and new notes stop after
    // about 98.87 s.
    const float limit = end - 2.0f * LastFrameDuration() - 0.1f;
    const float t = GetCurrentTimePlay();
    if (canGenerateNextNote && t > limit - 1.0f) canGenerateNextNote = false;
    if (t >= limit) {
        PauseMusic();
        return true;
    }
    return false;
}

void MusicController::ChangeBPM(int tempo) {
    bpm = tempo;
    // The index counts beats of the old length. At 60 s and 120 bpm it is about 121; kept after a
    // change to 60 bpm, it would silence the beat until 121 s. From 0 the next step past the
    // offsets beats and catches up.
    musicBeatIndex = 0;
}

void MusicController::PauseMusic() {
    if (musicPlayer) musicPlayer->Pause();
}

void MusicController::PlayMusic() {
    if (musicPlayer) musicPlayer->Play();
}

float MusicController::GetCurrentTimePlay() const { return musicPlayer ? musicPlayer->GetTime() : 0.0f; }

void MusicController::SetTimePlayMusic(float time) {
    if (musicPlayer) musicPlayer->ChangeTime(time);
}

void MusicController::Update() {
    MusicPlayer* player = musicPlayer.get();
    // Without a player there are no beats at all, not even on scene time.
    if (!player) return;
    StepBeats(player->GetTime(), player->GetLength());
}

// Fires at most one beat per call, and the index jumps to the beat after the current time, so a
// long frame or a skip leaves no backlog. At 120 bpm with offsets of 0.1 s, t = 10.2 passes index
// 20 and sets 21; if the next call comes at 12.3, it beats once and sets 25.
void MusicController::StepBeats(float t, float length) {
    const float beat = SecondsPerBeat(bpm);
    const float offsets = GameConfig::musicStartOffset + GameConfig::noteTimingOffset;
    // Near the start and the end of the track scene time takes over with an index of its own, so
    // the two clocks do not disturb each other.
    if (t < 0.1f || t >= length - GameConfig::musicStartOffset) {
        const float s = engine::Time::timeSinceLevelLoad;
        if (s - offsets > beat * static_cast<float>(levelBeatIndex)) {
            levelBeatIndex = engine::Mathf::TruncToInt(s / beat) + 1;
            FireBeat();
        }
    } else if (canStartGame) {
        if (t - offsets > beat * static_cast<float>(musicBeatIndex)) {
            musicBeatIndex = engine::Mathf::TruncToInt(t / beat) + 1;
            FireBeat();
        }
    }
}

void MusicController::FireBeat() {
    if (!onBPMTick.empty()) onBPMTick.Invoke(bpm);
    onTick.Invoke(bpm);
}

// The pointers lead into the current chart and are good only as long as it is kept; loading
// another chart can free them.
std::optional<std::vector<ChartSection*>> MusicController::GetAllNoteGroups() {
    if (!levelData || currentSegmentIndex >= static_cast<int>(levelData->segments.size())) return std::nullopt;
    std::vector<ChartSection*> sections;
    for (ChartSegment& segment : levelData->segments)
        for (const ChartRowPtr& row : segment.notes)
            for (ChartSection& section : *row) sections.push_back(&section);
    return sections;
}

// Counts sections, not single notes, and leaves out those with a tag. Once the feed has passed the
// last segment there are no sections to read and all four numbers are 0.
SongDetail MusicController::GetSongDetail(int side, float speed) {
    int myUnits = 0, opUnits = 0, myCount = 0, opCount = 0;
    const float boxSize = GameConfig::boxSize;
    if (auto sections = GetAllNoteGroups()) {
        for (const ChartSection* section : *sections) {
            std::string tag = section->note_tag;
            // Quote characters are removed first, so a tag made up of nothing but quotes counts as
            // no tag.
            std::erase(tag, '"');
            if (!tag.empty()) continue;
            // A section is as tall as its length times the speed, but at least one box. With a box
            // of 2 and speed 4, length 1.5 gives 6 and so 3 units, while length 0.6 gives 2.4,
            // below the long-note size, and so 1 unit.
            const float size = std::max(section->length * speed, boxSize);
            const int units = size >= kLongNoteMinSize ? engine::Mathf::CeilToInt(size / boxSize) : 1;
            if (section->mustHitSection) {
                myUnits += units;
                ++myCount;
            } else {
                opUnits += units;
                ++opCount;
            }
        }
    }
    // Side 0 reads the must-hit sections as the player's own; any other side sees the two halves
    // exchanged.
    if (side == 0) return {myUnits, opUnits, myCount, opCount};
    return {opUnits, myUnits, opCount, myCount};
}

// Stars follow the play position alone, taken one second ahead. For a 200 s song, 61 s is 31 % and
// one star, 119 s is exactly 60 % and still one, and three stars come only after 197 s.
int MusicController::GetGameStarByNotePass(int /*noteCount*/) {
    const float p = (GetCurrentTimePlay() + 1.0f) / totalTime * 100.0f;
    if (p > 99.0f) return 3;
    if (p > 60.0f) return 2;
    if (p > 30.0f) return 1;
    return 0;
}

// Replays the feed from the start in frame-sized steps, one row per step at most, and returns how
// many sections were handed out. It goes through the virtual getNextNotes, so a subclass's own
// feed is replayed too.
int MusicController::resetDataForRevival(float time) {
    resetData();
    int sections = 0;
    const float step = LastFrameDuration();
    for (float a = 0.0f; a <= time;) {
        if (ChartRowPtr row = getNextNotes(false, a)) sections += static_cast<int>(row->size());
        else if (!SettleCursor()) break;  // the chart is used up: later steps hand out nothing
        const float next = a + step;
        if (!(next > a)) break;  // so far out that a frame no longer moves the time
        a = next;
    }
    // resetData closed this gate, and no new load follows here to open it.
    canStartGame = true;
    return sections;
}

// The load listeners are removed before the player is disposed, so nothing it reports while
// shutting down reaches this controller. Clearing the ref makes a second call skip the removal.
void MusicController::Dispose() {
    if (MusicPlayer* player = listenedPlayer_.get()) {
        player->onLoadMusicCompleted.RemoveListener(loadedListener_);
        player->onLoadMusicError.RemoveListener(errorListener_);
    }
    listenedPlayer_ = nullptr;
    if (musicPlayer) musicPlayer->Dispose();
}

}  // namespace game
