#pragma once
// The song clock: the match's link between the chart and the music. It builds the chart of the
// current song and difficulty, has its audio player load the song's tracks, starts the match when
// they are in, hands the match the chart's rows one at a time as the music reaches them, says when
// the song is over, and beats in time with the song's tempo (on scene time before the music runs
// and after it ends, on music time in between).
//
// Music time is the instrumental's play position (MusicPlayer::GetTime).
//
// Rows a chart cannot be fed from (a row without sections, or whose first section has no notes)
// are passed over with a warning; a segment without rows is passed over too. An audio load error
// is logged and raised as `onLoadMusicError`, which the match hooks for its error path.

#include <memory>
#include <optional>
#include <vector>

#include "chart/BPMTick.h"
#include "chart/ChartRows.h"
#include "chart/LevelData.h"
#include "chart/MusicPlayer.h"
#include "core/Song.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace game {

class IMatchLink;
class MapData;

struct SongDetail {
    int myTouchUnits = 0;
    int opTouchUnits = 0;
    int myNoteCount = 0;
    int opNoteCount = 0;
};

class MusicController : public engine::ComponentOf<MusicController, BPMTick> {
public:
    // A note counts as long from this size on (the note object's rule).
    static constexpr float kLongNoteMinSize = 2.8f;

    // The match, as the component that implements IMatchLink; set by Init.
    engine::Ref<engine::Component> gameController;
    std::shared_ptr<LevelData> levelData;
    int currentSegmentIndex = 0;
    int currentNoteIndex = 0;
    int currentNoteBonus = 0;
    int maxNoteBonus = 0;
    bool canStartGame = false;
    bool canGenerateNextNote = true;
    float nextBonusTime = 0.0f;
    float totalTime = 0.0f;
    std::shared_ptr<Song> currentSong;
    engine::Ref<MusicPlayer> musicPlayer;
    engine::Event<int> onBPMTick;
    int musicBeatIndex = 0;
    int levelBeatIndex = 0;
    // Raised after the audio player reports a track it cannot load; the match shows its error here.
    engine::Event<> onLoadMusicError;

    void Update() override;

    virtual bool CanGenerateNextNote() const { return canGenerateNextNote; }
    virtual int resetDataForRevival(float time);
    virtual bool CheckEndSong();
    virtual bool CanStartGame() const { return canStartGame; }
    virtual void LoadMusic(std::shared_ptr<Song> song);
    virtual void LoadLevelData(std::shared_ptr<Song> song);
    virtual ChartRowPtr getNextNotes(bool bonus, float time);
    virtual void PauseMusic();
    virtual void resetData();
    virtual void PlayMusic();
    virtual ChartRowPtr getNextNotesBonusTime(float time);
    virtual int GetGameStarByNotePass(int noteCount);
    virtual void Init(std::shared_ptr<Song> song, IMatchLink* match);
    virtual float GetTotalTimePlay() const { return totalTime; }
    virtual void SetTimePlayMusic(float time);
    virtual void OnMusicLoaded();
    virtual void SetCanGenerateNextNote(bool value) { canGenerateNextNote = value; }
    virtual float GetCurrentTimePlay() const;
    virtual void SetCanStartGame(bool value) { canStartGame = value; }
    virtual bool IsOnlineSong() const { return false; }

    // The chart's file name for the song at the current difficulty: the file id, and "-easy" or
    // "-hard" after it for those difficulties.
    static std::string ChartFileName(const Song& song);
    // The match's bonus-row budget for a chart of that many notes.
    static int BonusBudget(int noteTotal);

    // The next row of the chart once `horizon` has reached its time, at most one per call, in
    // chart order; none when the cursor row is later or the chart is used up.
    ChartRowPtr GetNextRow(float horizon);
    // Consumes the rows up to `time` without handing them out, in this segment and the following
    // ones, passing over the rows and segments the feed cannot test.
    void SkipNoteToTime(float time);
    void ChangeBPM(int tempo);
    void OnMusicLoadError();
    SongDetail GetSongDetail(int side, float speed);
    // Every section of the chart in chart order; none once the feed is past the last segment.
    std::optional<std::vector<ChartSection*>> GetAllNoteGroups();
    void Dispose();

    ListenerId AddBPMTickListener(BeatHandler handler) { return onBPMTick.AddListener(std::move(handler)); }
    void RemoveBPMTickListener(ListenerId id) { onBPMTick.RemoveListener(id); }

    // The match set by Init, or none.
    IMatchLink* match() const;

protected:
    // The frame's beat at music time `t` of a song `length` long: on scene time outside the music,
    // on `t` inside it once the game may start.
    void StepBeats(float t, float length);

private:
    // The cursor on a row the feed can test, passing over rows and segments it cannot; false once
    // the chart is used up.
    bool SettleCursor();
    void AdvanceCursor();
    void FireBeat();
    void SetUpPlayer(MapData* stage);

    engine::Event<>::ListenerId loadedListener_ = 0;
    engine::Event<>::ListenerId errorListener_ = 0;
    engine::Ref<MusicPlayer> listenedPlayer_;
};

}  // namespace game
