#pragma once
// Plays a song's two tracks together: the instrumental and, for a song with vocals, the vocals.
// It loads them (from the stage, or from "MusicData/<name>.mp3" in the persistent data folder when
// the file is there, else from the game's content), tells the song clock when both are in
// (`onLoadMusicCompleted`, once per load) or that one cannot be had (`onLoadMusicError`), and plays,
// pauses and seeks them in the same frame, so they act on the same sample. The play position of
// the instrumental is the music time of the whole match.

#include <functional>
#include <memory>
#include <string>

#include "core/Song.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace game {

class MapData;

using MusicLoadHandler = std::function<void()>;

class MusicPlayer : public engine::ComponentOf<MusicPlayer> {
public:
    static constexpr const char* kMusicFolder = "/MusicData/";

    engine::Ref<engine::AudioSource> instSource;
    engine::Ref<engine::AudioSource> voiceSource;
    engine::Event<> onLoadMusicCompleted;
    engine::Event<> onLoadMusicError;
    std::shared_ptr<Song> song;
    bool completionAnnounced = false;
    bool ownsClips = false;

    void Awake() override;

    virtual bool IsReady() const;
    // Loads the song's tracks: the stage's clips when it carries an instrumental, else the files.
    virtual void LoadSongAudio(std::shared_ptr<Song> song, MapData* stage);
    // Seconds, clamped to [0, length].
    virtual void ChangeTime(float seconds);
    virtual void CheckAllTracksLoaded();
    virtual void Pause();
    // A clip prepared elsewhere becomes the instrumental; the song is then played without vocals.
    virtual void LoadSongAudio(std::shared_ptr<Song> song, std::shared_ptr<engine::AudioClip> clip);
    virtual void Play();
    // The vocals' volume when `vocals` is set, else the instrumental's.
    virtual void SetVolume(bool vocals, float volume);
    virtual void ChangePlaybackSpeed(float speed);
    virtual float GetTime() const;
    virtual float GetLength() const;

    engine::AudioSource* GetAudioSource() const { return instSource.get(); }
    // Unloads the clips this player loaded from files; stage clips and prepared clips stay.
    void Dispose();

    // Where a track of that name is read from: the persistent data folder's copy when it exists,
    // else the content's; nothing when the name cannot be a file of either.
    static std::optional<std::filesystem::path> TrackFile(const std::string& clipName);

protected:
    bool HasVocals() const { return song && song->hasVocal; }
    // A new load: nothing announced or reported yet; routines of earlier loads stop.
    void BeginLoad(std::shared_ptr<Song> song);
    // Raises onLoadMusicError once per load, with the reason in the log.
    void ReportLoadError(const std::string& why);
    void LoadTracksFromFiles();

private:
    engine::Routine LoadTrack(engine::Ref<engine::AudioSource> source, std::string clipName, int load);
    engine::Routine CheckAfterFixedStep(int load);
    int load_ = 0;  // loads started; a routine of an earlier load stops where it finds a later one
    bool errorReported_ = false;
};

}  // namespace game
