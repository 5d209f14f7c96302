// The song audio players on the null backend: where tracks come from, when completion is
// announced, what a load error does, how both tracks play together, and the video variants over
// the platform's video stand-in (which has no video, so their error paths run).

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "chart/MapData.h"
#include "chart/MusicController.h"
#include "chart/MusicPlayer.h"
#include "chart/MusicVideoPlayer.h"
#include "chart/YoutubeVideoPlayer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "platform/StreamVideoPlayer.h"
#include "tests/chart/ChartTestSupport.h"
#include "tests/support/AudioTestUtil.h"
#include "tests/support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using game::MusicPlayer;
using game::Song;

// The id also serves as the other names, and only the vocals flag changes between tests. With it
// on, the player looks for the id with _Inst and with _Voices; with it off, for the bare id alone.
std::shared_ptr<Song> MakeSong(const std::string& fileId, bool vocals) {
    return std::make_shared<Song>(fileId, fileId, fileId, "", true, false, true, vocals);
}

// The song tests share one pattern: make a player, start a load, step frames until it ends, then
// read the two counters, the sources and the log. Decoding finishes on other threads, so the file
// tests wait for a result and do not count on a fixed number of frames.
class MusicPlayerTest : public testing_support::EngineTest {
protected:
    // The type parameter lets the video tests build their own player with the same listeners.
    // Players made in one test add to the same counters, so a test that looks at a second load
    // sets them back to 0 first.
    template <class Player = MusicPlayer>
    Player* NewPlayer() {
        auto* player = engine::GameObject::Create("MusicPlayer")->AddComponent<Player>();
        player->onLoadMusicCompleted.AddListener([this] { ++completions; });
        player->onLoadMusicError.AddListener([this] { ++errors; });
        return player;
    }
    // Steps frames (the decodes run on worker threads) until `done` or 30 s of real time.
    bool StepUntil(const std::function<bool()>& done) {
        // The condition is tested before the first step, so one that already holds costs no frame.
        // On a time-out the result is false and not a failure, which lets the caller's ASSERT stop
        // the test at the right place.
        for (auto start = std::chrono::steady_clock::now(); !done();) {
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(30)) return false;
            Step();
            // Stepping does not wait for the decoders. The short sleep gives them processor time
            // and keeps the loop from running through a huge number of frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // An error ends the wait as well as a completion does, so a failed load is reported at once
    // and not after 30 s. Counters left over from an earlier load would make this true too soon.
    bool Settled() { return completions + errors > 0; }
    // A demo track copied into the data folder under another name.
    fs::path CopyToData(const std::string& track, const std::string& as) {
        fs::create_directories(dataDir / "MusicData");
        fs::path target = dataDir / "MusicData" / (as + ".mp3");
        // This form of copy_file throws if the target exists, so a test can use each name only
        // once.
        fs::copy_file(engine::Resources::Root() / "MusicData" / (track + ".mp3"), target);
        return target;
    }
    // Reads the length from the content itself, so expected values follow the real tracks and are
    // not typed in.
    static float LengthOf(const std::string& track) {
        return engine::Resources::Load<engine::AudioClip>("MusicData/" + track)->length();
    }
    int completions = 0;
    int errors = 0;
};

TEST_F(MusicPlayerTest, CompletionIsAnnouncedOnceWhenBothTracksAreInEitherOrder) {
    for (bool instFirst : {true, false}) {
        SCOPED_TRACE(instFirst ? "instrumental first" : "vocals first");
        completions = 0;
        MusicPlayer* player = NewPlayer();
        player->song = MakeSong("s", true);
        engine::AudioSource* first = instFirst ? player->instSource.get() : player->voiceSource.get();
        engine::AudioSource* second = instFirst ? player->voiceSource.get() : player->instSource.get();
        // The clips are put on the sources by hand and the check is called directly. That fixes
        // the order in which the tracks arrive, which real decoding would leave to chance.
        first->SetClip(testing_support::MakeToneClip(1.0));
        player->CheckAllTracksLoaded();
        EXPECT_EQ(completions, 0);
        EXPECT_FALSE(player->IsReady());
        second->SetClip(testing_support::MakeToneClip(1.0));
        player->CheckAllTracksLoaded();
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(player->completionAnnounced);
        // Both clips are still there, so only completionAnnounced keeps this call from announcing
        // the same pair again.
        player->CheckAllTracksLoaded();
        EXPECT_EQ(completions, 1) << "once for the pair";
    }
    EXPECT_TRUE(logs->Contains("Load song complete  audio 1  audio 2"));
    EXPECT_TRUE(logs->Contains("Init audio source"));
    EXPECT_FALSE(NewPlayer()->IsReady()) << "not without a song";

    // The two sources are child objects and are cloned along with the player. A copy that made its
    // own as well would have four children.
    MusicPlayer* copy = engine::Instantiate(NewPlayer());
    EXPECT_EQ(copy->gameObject()->transform()->childCount(), 2) << "a copy keeps its two sources, and makes none";
    // The copy's reference has to point to its own child. If it still pointed to the original's
    // source, the two players would control the same sound.
    EXPECT_EQ(copy->instSource->gameObject()->transform()->parent(), copy->transform());
}

TEST_F(MusicPlayerTest, ThroughTheClockTheDataFolderCopyIsPreferredAndTheMatchStarts) {
    // The tutorial's instrumental is stored under the demo's name. Its length then tells whether
    // the copy or the content's own track was loaded.
    const fs::path copy = CopyToData("tutorial_Inst", "demo-sunrise_Inst");
    auto* match = testing_support::MakeMatch();
    auto* clock = engine::GameObject::Create("MusicController")->AddComponent<game::MusicController>();
    MusicPlayer* player = NewPlayer();
    clock->musicPlayer = player;
    auto song = MakeSong("demo-sunrise", true);
    song->startTime = 2.0f;
    // Init hands the clock its match before the load begins, so that a completion has something to
    // start.
    clock->Init(song, match);
    clock->LoadMusic(song);
    ASSERT_TRUE(StepUntil([&] { return Settled(); }));
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(logs->Contains("load from directory :: path :: file://" + copy.string()));
    // Source choice is made per track: the instrumental comes from the data folder while the
    // vocals of the same song come from the content.
    EXPECT_TRUE(logs->Contains("load from directory :: path :: file://" +
                               (engine::Resources::Root() / "MusicData" / "demo-sunrise_Voices.mp3").string()))
        << "the vocals are only in the content";
    EXPECT_FLOAT_EQ(player->GetLength(), LengthOf("tutorial_Inst")) << "the copy, not the content's instrumental";
    EXPECT_FLOAT_EQ(player->voiceSource->clip()->length(), LengthOf("demo-sunrise_Voices"));
    EXPECT_TRUE(player->ownsClips);

    EXPECT_TRUE(clock->canStartGame);
    // The clock takes the length of the song from the loaded track, so it is only known after
    // completion.
    EXPECT_FLOAT_EQ(clock->totalTime, player->GetLength());
    // Comparing whole lists also checks the number of calls: one skip, to 2.0, and one start.
    EXPECT_EQ(match->skips, (std::vector<float>{2.0f})) << "the song's start time";
    EXPECT_EQ(match->starts, (std::vector<int>{1}));
    EXPECT_TRUE(logs->Contains("SongAudioLoadFinished"));
    EXPECT_TRUE(logs->Contains("StartLoadMusic :: "));
    EXPECT_EQ(logs->Count(LogLevel::Error), 0);

    // The clock passes the disposal on to its player. The clips were made from files and belong to
    // the player, so both sources end up empty.
    clock->Dispose();
    EXPECT_FALSE(player->instSource->clip()) << "file clips are unloaded";
    EXPECT_FALSE(player->voiceSource->clip());
}

TEST_F(MusicPlayerTest, ASongWithoutVocalsLoadsTheBareFileName) {
    // The file is called solo.mp3, without the _Inst ending that a song with vocals would need.
    const fs::path copy = CopyToData("tutorial_Voices", "solo");
    MusicPlayer* player = NewPlayer();
    player->LoadSongAudio(MakeSong("solo", false), nullptr);
    ASSERT_TRUE(StepUntil([&] { return Settled(); }));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(logs->Contains("load from directory :: path :: file://" + copy.string()));
    EXPECT_EQ(logs->CountContaining("load from directory"), 1) << "one track only";
    // The vocals source stays empty, and completion must not wait for it.
    EXPECT_FALSE(player->voiceSource->clip());
}

TEST_F(MusicPlayerTest, ALoadErrorIsReportedOnceAndNeverLeavesTheMatchWaiting) {
    auto* match = testing_support::MakeMatch();
    auto* clock = engine::GameObject::Create("MusicController")->AddComponent<game::MusicController>();
    int clockErrors = 0;
    clock->onLoadMusicError.AddListener([&] { ++clockErrors; });
    MusicPlayer* player = NewPlayer();
    clock->musicPlayer = player;
    auto ghost = MakeSong("ghost", true);
    clock->Init(ghost, match);
    clock->LoadMusic(ghost);  // neither track exists anywhere
    // Neither file exists, so nothing is decoded and a few frames are enough for the error to come
    // through.
    Step(3);
    EXPECT_EQ(errors, 1) << "once for the pair";
    // The clock passes the player's error on to its own listeners, again once for the two missing
    // tracks.
    EXPECT_EQ(clockErrors, 1);
    EXPECT_TRUE(logs->Contains(LogLevel::Info, "SongAudioLoadError"));
    EXPECT_TRUE(logs->Contains(LogLevel::Error, "Song audio cannot be loaded: /MusicData/ghost_Inst.mp3"));
    // An error must not start the match. The match object only records calls, so an empty list
    // means that no start was asked for.
    EXPECT_TRUE(match->starts.empty());
    EXPECT_FALSE(clock->canStartGame);

    // A file that is there but does not decode fails only after it was requested.
    fs::create_directories(dataDir / "MusicData");
    // The file exists, so the look-up succeeds and the failure has to come from the decoder. The
    // temporary stream closes here, which puts the text on disk before the load.
    std::ofstream(dataDir / "MusicData" / "junk.mp3") << "not audio at all";
    // Without this the error from the ghost song would satisfy Settled at once and the junk load
    // would not be waited for.
    errors = 0;
    player->LoadSongAudio(MakeSong("junk", false), nullptr);
    ASSERT_TRUE(StepUntil([&] { return Settled(); }));
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(completions, 0);

    auto* lonely = engine::GameObject::Create("Clock")->AddComponent<game::MusicController>();
    int lonelyErrors = 0;
    lonely->onLoadMusicError.AddListener([&] { ++lonelyErrors; });
    // This clock has no player. The error is raised inside the call, so no frame is stepped before
    // the check.
    lonely->LoadMusic(ghost);
    EXPECT_EQ(lonelyErrors, 1) << "no player at all is an error too";
}

TEST_F(MusicPlayerTest, BothTracksPlayPauseAndSeekTogether) {
    MusicPlayer* player = NewPlayer();
    player->LoadSongAudio(MakeSong("tutorial", true), nullptr);
    ASSERT_TRUE(StepUntil([&] { return Settled(); }));
    ASSERT_EQ(completions, 1);
    engine::AudioSource* inst = player->instSource.get();
    engine::AudioSource* voices = player->voiceSource.get();
    player->Play();
    Step(31);
    EXPECT_TRUE(inst->isPlaying() && voices->isPlaying());
    EXPECT_NEAR(player->GetTime(), 0.5f, 1e-4f);
    // Sample positions are whole numbers, so even a drift of one sample shows; times in seconds
    // could hide it in rounding.
    EXPECT_EQ(inst->timeSamples(), voices->timeSamples()) << "on the same sample";

    player->ChangeTime(10.0f);
    EXPECT_FLOAT_EQ(player->GetTime(), 10.0f);
    EXPECT_FLOAT_EQ(voices->time(), 10.0f);
    // -3 goes to 0 and 1e6 to the end of the clip, on both sources.
    player->ChangeTime(-3.0f);
    EXPECT_FLOAT_EQ(player->GetTime(), 0.0f) << "seeks are clamped to the clip";
    player->ChangeTime(1e6f);
    EXPECT_FLOAT_EQ(player->GetTime(), player->GetLength());
    EXPECT_FLOAT_EQ(voices->time(), player->GetLength());
    // NaN compares false with both limits, so an ordinary clamp would let it through. It has to be
    // caught separately and goes to the start.
    player->ChangeTime(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(player->GetTime(), 0.0f);

    player->Pause();
    EXPECT_FALSE(inst->isPlaying() || voices->isPlaying());
    // The first argument picks the track: true is the vocals, false the instrumental. Each change
    // must leave the other one alone.
    player->SetVolume(true, 0.25f);
    EXPECT_FLOAT_EQ(voices->volume, 0.25f);
    EXPECT_FLOAT_EQ(inst->volume, 1.0f);
    player->SetVolume(false, 0.5f);
    EXPECT_FLOAT_EQ(inst->volume, 0.5f);
    // Speed is the pitch of the sources. Both have to get the same value, or the tracks would
    // drift apart.
    player->ChangePlaybackSpeed(0.5f);
    EXPECT_FLOAT_EQ(inst->pitch, 0.5f);
    EXPECT_FLOAT_EQ(voices->pitch, 0.5f);
    EXPECT_EQ(player->GetAudioSource(), inst);
}

TEST_F(MusicPlayerTest, StageClipsAndPreparedClipsAreNeverUnloaded) {
    auto* stage = engine::GameObject::Create("Stage")->AddComponent<game::MapData>();
    stage->musicInst = testing_support::MakeToneClip(2.0);
    stage->musicVoice = testing_support::MakeToneClip(2.0);
    MusicPlayer* player = NewPlayer();
    // Given a stage that has its own clips, the player uses those instead of looking for files.
    // Completion still comes with a later step and not inside the call.
    player->LoadSongAudio(MakeSong("staged", true), stage);
    EXPECT_EQ(completions, 0) << "after the next fixed step";
    Step(2);
    EXPECT_EQ(completions, 1);
    // The same clip object and not a copy, so unloading it would take the sound away from the
    // stage.
    EXPECT_EQ(player->instSource->clip(), stage->musicInst);
    player->Dispose();
    // The stage owns its clips, so disposal leaves them loaded and even leaves them on the
    // sources.
    EXPECT_TRUE(stage->musicInst->loaded());
    EXPECT_EQ(player->instSource->clip(), stage->musicInst);

    // The song still says that it has vocals, but the stage has none to give. This has to end as
    // an error, because the pair could not become complete.
    stage->musicVoice = nullptr;
    player->LoadSongAudio(MakeSong("staged", true), stage);
    Step(2);
    EXPECT_EQ(errors, 1) << "vocals the stage does not carry would be waited for for ever";

    auto clip = testing_support::MakeToneClip(3.0);
    auto song = MakeSong("custom", true);
    completions = 0;
    // This overload gets a finished clip, so nothing has to load and completion is announced
    // inside the call.
    player->LoadSongAudio(song, clip);
    EXPECT_EQ(completions, 1) << "at once";
    // The one clip carries the whole song, so the flag is turned off. The record is shared, so
    // whoever else holds this song sees the change as well.
    EXPECT_FALSE(song->hasVocal) << "on the song record itself";
    EXPECT_FALSE(player->ownsClips);
    player->Dispose();
    EXPECT_TRUE(clip->loaded());
}

TEST_F(MusicPlayerTest, TheStageVideoCannotPlayHereAndTheAudioStillDoes) {
    auto* stage = engine::GameObject::Create("Stage")->AddComponent<game::MapData>();
    stage->videoPlayer = engine::GameObject::Create("Video")->AddComponent<platform::VideoPlayer>();
    auto* player = NewPlayer<game::MusicVideoPlayer>();
    player->LoadSongAudio(MakeSong("tutorial", true), stage);
    // The load turns off playing on awake, so that the picture waits for Play and begins with the
    // sound.
    EXPECT_FALSE(stage->videoPlayer->playOnAwake);
    ASSERT_TRUE(StepUntil([&] { return Settled(); }));
    EXPECT_EQ(completions, 1);
    player->Play();
    Step(2);
    // The video fails with a warning only. The audio must not depend on it, so the song plays and
    // pauses as it would without a picture.
    EXPECT_TRUE(player->instSource->isPlaying());
    EXPECT_TRUE(logs->Contains(LogLevel::Warning, platform::VideoPlayer::kUnavailable));
    player->Pause();
    EXPECT_FALSE(player->instSource->isPlaying());
}

class StreamedVideoTest : public MusicPlayerTest {
protected:
    // Builds a stage whose video is a stream. With `videoOnly` the stream supplies just the
    // picture and the song's own tracks are loaded; without it the stream is meant to bring the
    // sound too, so its failure is the song's failure.
    game::MapData* StreamedStage(bool videoOnly) {
        auto* stage = engine::GameObject::Create("Stage")->AddComponent<game::MapData>();
        engine::GameObject* video = engine::GameObject::Create("Video");
        stage->videoPlayer = video->AddComponent<platform::VideoPlayer>();
        video->AddComponent<platform::StreamVideoEvents>();
        video->AddComponent<platform::StreamVideoPlayer>()->youtubeUrl = "https://video.example/clip";
        stage->isYoutubeVideoOnly = videoOnly;
        return stage;
    }
};

TEST_F(StreamedVideoTest, AClipThatCarriesTheSongReportsTheLoadError) {
    auto* player = NewPlayer<game::YoutubeVideoPlayer>();
    // The tutorial's tracks do exist in the content, but the player must not fall back to them:
    // the stage says that the sound is in the stream.
    player->LoadSongAudio(MakeSong("tutorial", true), StreamedStage(false));
    Step(2);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(player->isYoutubeLoadError);
    EXPECT_FALSE(player->instSource->clip()) << "the song's own tracks are not loaded";
}

TEST_F(StreamedVideoTest, WithTheSongsOwnTracksTheSongPlaysWithoutThePicture) {
    auto* player = NewPlayer<game::YoutubeVideoPlayer>();
    // The same failing stream, but now the sound comes from elsewhere. The failure is only logged,
    // and completion depends on the two tracks alone.
    player->LoadSongAudio(MakeSong("tutorial", true), StreamedStage(true));
    ASSERT_TRUE(StepUntil([&] { return Settled(); }));
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(logs->Contains(LogLevel::Warning, "the song plays without it"));
    player->ChangeTime(3.0f);
    // This flag tells that the picture has reached the new position. It has to become true without
    // a working video too, or code waiting for the seek would hang.
    EXPECT_TRUE(player->isVideoPlayerSeekComplete) << "the stand-in completes seeks at once";
    player->Play();
    Step();
    EXPECT_TRUE(player->instSource->isPlaying());
    // The first frame after Play still reads the position set by the seek, so starting does not go
    // back to 0.
    EXPECT_FLOAT_EQ(player->GetTime(), 3.0f);
    player->Pause();
    EXPECT_FALSE(player->instSource->isPlaying());
}

TEST_F(StreamedVideoTest, StandAlonePreloadEndsInTheErrorFlags) {
    engine::GameObject* object = engine::GameObject::Create("Intro");
    object->AddComponent<platform::VideoPlayer>();
    object->AddComponent<platform::StreamVideoEvents>();
    object->AddComponent<platform::StreamVideoPlayer>();
    // The player sits on the same object as the stream parts and is given neither a song nor a
    // stage, as a clip outside a match would be.
    auto* player = object->AddComponent<game::YoutubeVideoPlayer>();
    player->Preload();
    // Preload only starts the work, and its result arrives with later frames.
    EXPECT_FALSE(player->isYoutubeReadyToStart);
    Step(2);
    // Ready is set after a failure too, so it means "finished" and not "playable". Callers that
    // wait for it have to look at isYoutubeLoadError before they play anything.
    EXPECT_TRUE(player->isYoutubeReadyToStart);
    EXPECT_TRUE(player->isVideoPlayerSeekComplete);
    EXPECT_TRUE(player->isYoutubeLoadError) << "waiting callers go on and see the error";
    EXPECT_FALSE(player->usesSongAudio);
    EXPECT_EQ(errors, 0) << "stand-alone clips are no song";
}

}  // namespace
