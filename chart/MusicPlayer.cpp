/*
 * Fills two audio sources for a song by one of three routes: clips carried by a stage, files
 * decoded in the background, or one prepared clip. Each load passes through BeginLoad, which
 * resets the flags and raises the load number that waiting routines compare on waking. Stage and
 * file loads then reach CheckAllTracksLoaded, which announces completion once IsReady() agrees; a
 * prepared clip is announced directly. Playback calls act on both sources, while time and length
 * come from the instrumental.
 */
#include "chart/MusicPlayer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "chart/MapData.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace game {
namespace fs = std::filesystem;

void MusicPlayer::Awake() {
    for (auto* source : {&instSource, &voiceSource}) {
        if (*source) continue;  // a copy of a player brings its sources along
        engine::GameObject* child = engine::GameObject::Create(source == &instSource ? "Inst" : "Voices", transform());
        auto* audio = child->AddComponent<engine::AudioSource>();
        audio->playOnAwake = false;
        *source = audio;
    }
    engine::Debug::Log("Init audio source");
}

void MusicPlayer::BeginLoad(std::shared_ptr<Song> song_) {
    song = std::move(song_);
    completionAnnounced = false;
    ownsClips = false;
    errorReported_ = false;
    ++load_;
}

void MusicPlayer::LoadSongAudio(std::shared_ptr<Song> song_, MapData* stage) {
    // Comes before the null test, so even a load without a song stops earlier routines and can
    // raise its own error.
    BeginLoad(std::move(song_));
    const int load = load_;
    if (!song) {
        ReportLoadError("no song to load");
        return;
    }
    if (stage && stage->musicInst) {
        if (instSource) instSource->SetClip(stage->musicInst);
        if (HasVocals()) {
            if (!stage->musicVoice) {
                // The ready test would wait for vocals that never come.
                ReportLoadError("stage " + stage->name() + " carries the instrumental but no vocals");
                return;
            }
            if (voiceSource) voiceSource->SetClip(stage->musicVoice);
        }
        // The clips are already set, but the announcement waits for a fixed step, so a caller such
        // as MusicVideoPlayer can finish its setup before listeners run.
        StartCoroutine(CheckAfterFixedStep(load));
        return;
    }
    LoadTracksFromFiles();
}

void MusicPlayer::LoadTracksFromFiles() {
    // A clip left from an earlier load must not count as arrived.
    if (instSource) instSource->SetClip(nullptr);
    if (voiceSource) voiceSource->SetClip(nullptr);
    // The two routines may finish in either order. Each runs the completion check: the first finds
    // the other source still empty, the second announces.
    StartCoroutine(LoadTrack(instSource, song->InstClipName(), load_));
    if (HasVocals()) StartCoroutine(LoadTrack(voiceSource, song->VoicesClipName(), load_));
}

std::optional<fs::path> MusicPlayer::TrackFile(const std::string& clipName) {
    // Dropping the leading slash gives a relative path: clip name "abc" becomes
    // "MusicData/abc.mp3".
    const std::string relative = std::string(kMusicFolder).substr(1) + clipName + ".mp3";
    std::error_code ec;
    const fs::path data = engine::Application::persistentDataPath();
    // An empty data path skips this lookup; with the error_code, a file test that fails counts as
    // absent instead of throwing.
    if (auto persistent = data.empty() ? std::nullopt : engine::Files::Confine(data, relative);
        persistent && fs::is_regular_file(*persistent, ec))
        return persistent;
    return engine::Resources::FindFile(relative, {""});
}

engine::Routine MusicPlayer::LoadTrack(engine::Ref<engine::AudioSource> source, std::string clipName, int load) {
    auto file = TrackFile(clipName);
    const std::string path = kMusicFolder + clipName + ".mp3";
    engine::Debug::Log("load from directory :: path :: " + (file ? "file://" + file->string() : path));
    if (!file) {
        ReportLoadError(path + " is neither in the data folder nor in the game's content");
        co_return;
    }
    auto request = engine::AudioClip::LoadFileAsync(*file);
    if (request->isError()) {
        ReportLoadError(request->error);
        co_return;
    }
    co_await engine::Await(request);
    // If this routine began as load 1 and load_ is now 2, it leaves without touching the source,
    // which belongs to the later load.
    if (load != load_) co_return;
    if (!request->clip) {
        // Waiting on would leave the match waiting for this track for ever.
        ReportLoadError(request->error.empty() ? path + " could not be decoded" : request->error);
        co_return;
    }
    if (source) source->SetClip(request->clip);
    ownsClips = true;
    CheckAllTracksLoaded();
}

engine::Routine MusicPlayer::CheckAfterFixedStep(int load) {
    co_await engine::FixedStep();
    if (load == load_) CheckAllTracksLoaded();
}

void MusicPlayer::ReportLoadError(const std::string& why) {
    engine::Debug::LogError("Song audio cannot be loaded: " + why);
    if (errorReported_) return;
    errorReported_ = true;
    onLoadMusicError.Invoke();
}

// Completion is raised inside this call, so listeners must be added beforehand. Clearing hasVocal
// changes the shared Song for its other holders too.
void MusicPlayer::LoadSongAudio(std::shared_ptr<Song> song_, std::shared_ptr<engine::AudioClip> clip) {
    BeginLoad(std::move(song_));
    if (song) song->hasVocal = false;
    if (instSource) instSource->SetClip(std::move(clip));
    onLoadMusicCompleted.Invoke();
    completionAnnounced = true;
}

// With vocals this turns false again once completion is announced; without vocals the instrumental
// clip alone decides, before and after.
bool MusicPlayer::IsReady() const {
    if (!song) return false;
    const bool inst = instSource && instSource->clip();
    if (!HasVocals()) return inst;
    return inst && voiceSource && voiceSource->clip() && !completionAnnounced;
}

void MusicPlayer::CheckAllTracksLoaded() {
    const bool inst = instSource && instSource->clip();
    const bool voices = voiceSource && voiceSource->clip();
    engine::Debug::Log(std::string("Load song complete ") + (inst ? " audio 1 " : " ") + (voices ? " audio 2" : ""));
    if (!IsReady()) return;
    // The flag is set after the event, so a listener that asks IsReady() meanwhile still gets
    // true.
    onLoadMusicCompleted.Invoke();
    completionAnnounced = true;
}

void MusicPlayer::Play() {
    if (instSource) instSource->Play();
    // A prepared-clip load leaves any old clip in the voice source; the HasVocals() test keeps it
    // from sounding.
    if (HasVocals() && voiceSource) voiceSource->Play();
}

void MusicPlayer::Pause() {
    if (instSource) instSource->Pause();
    if (HasVocals() && voiceSource) voiceSource->Pause();
}

void MusicPlayer::ChangeTime(float seconds) {
    const float length = GetLength();
    // For a length of 120, 130 becomes 120 and -2 becomes 0. NaN and both infinities go to 0,
    // since clamp cannot order a NaN.
    seconds = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, std::max(length, 0.0f)) : 0.0f;
    if (instSource) instSource->SetTime(seconds);
    if (HasVocals() && voiceSource) voiceSource->SetTime(seconds);
}

float MusicPlayer::GetTime() const { return instSource ? instSource->time() : 0.0f; }

float MusicPlayer::GetLength() const {
    return instSource && instSource->clip() ? instSource->clip()->length() : 0.0f;
}

void MusicPlayer::SetVolume(bool vocals, float volume) {
    if (engine::AudioSource* source = vocals ? voiceSource.get() : instSource.get()) source->volume = volume;
}

void MusicPlayer::ChangePlaybackSpeed(float speed) {
    if (instSource) instSource->pitch = speed;
    if (voiceSource) voiceSource->pitch = speed;
}

void MusicPlayer::Dispose() {
    if (!instSource || !ownsClips) return;
    for (engine::AudioSource* source : {instSource.get(), voiceSource.get()}) {
        if (!source || !source->clip()) continue;
        // This reference keeps the clip alive after the source lets go of it, so its data is
        // unloaded only once nothing plays it here.
        std::shared_ptr<engine::AudioClip> clip = source->clip();
        source->Stop();
        source->SetClip(nullptr);
        clip->UnloadAudioData();
    }
    ownsClips = false;
}

}  // namespace game
