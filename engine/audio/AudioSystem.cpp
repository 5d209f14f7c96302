#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <unordered_map>
#include <vector>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/PulseAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"

namespace engine {
namespace {

using audio::MixCommand;

struct VoiceRecord {
    Ref<AudioSource> owner;
    std::shared_ptr<const audio::PcmBuffer> pcm;  // kept until the mixer has let go of the voice
    bool oneShot = false;
    float volumeScale = 1.0f;
    float gain = 0.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool paused = false;  // by its source
    bool held = false;    // paused in the mixer while the application is in the background
    bool stopping = false;
    uint64_t pendingBatch = 0;  // batch carrying the last start, seek, pause or stop
    double predicted = 0;       // where the voice stands until that batch is applied
    double floor = 0;           // music time never runs backwards while playing
};

struct PendingDecode {
    std::shared_ptr<AudioClipRequest> request;
    std::filesystem::path path;
    std::future<audio::DecodeResult> result;
};

struct State {
    std::unique_ptr<audio::AudioBackend> backend;
    std::unordered_map<uint32_t, VoiceRecord> voices;
    std::vector<MixCommand> batch;
    uint64_t nextBatch = 1;
    uint32_t nextVoice = 1;
    std::vector<PendingDecode> decodes;
};

State& S() {
    static State* s = new State();
    return *s;
}

VoiceRecord* Find(uint32_t voice) {
    auto it = S().voices.find(voice);
    return it == S().voices.end() ? nullptr : &it->second;
}

void Push(MixCommand c) { S().batch.push_back(c); }

double Wrap(double frames, double length, bool loop) {
    if (length <= 0) return 0;
    if (loop) return std::fmod(frames, length);
    return std::min(frames, length);
}

// Keeps a voice in line with its source's fields; answers false once the source is gone.
bool SyncWithOwner(uint32_t id, VoiceRecord& r) {
    AudioSource* owner = r.owner.get();
    if (!owner) return false;
    float gain = owner->EffectiveGain() * r.volumeScale;
    if (gain != r.gain) {
        r.gain = gain;
        MixCommand c{.kind = MixCommand::Kind::SetGain, .voice = id};
        c.gain = gain;
        Push(c);
    }
    float pitch = owner->EffectivePitch();
    if (pitch != r.pitch) {
        r.pitch = pitch;
        MixCommand c{.kind = MixCommand::Kind::SetPitch, .voice = id};
        c.pitch = pitch;
        Push(c);
    }
    if (!r.oneShot && owner->loop != r.loop) {
        r.loop = owner->loop;
        MixCommand c{.kind = MixCommand::Kind::SetLoop, .voice = id};
        c.loop = r.loop;
        Push(c);
    }
    return true;
}

void FinishDecodes() {
    auto& list = S().decodes;
    const bool deterministic = dynamic_cast<SteppingClock*>(&Engine::clock()) != nullptr;
    for (size_t i = 0; i < list.size();) {
        auto& d = list[i];
        // On the stepping clock (tests, headless runs) a decode always completes on the next
        // frame, however long the worker takes, so those runs repeat exactly.
        if (d.result.valid() && deterministic) d.result.wait();
        // A request that failed at once (a missing file) has no decode to wait for.
        if (d.result.valid() && d.result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++i;
            continue;
        }
        audio::DecodeResult result = d.result.valid() ? d.result.get() : audio::DecodeResult{};
        if (result.pcm) {
            AudioClip::WarnIfCutShort("file " + d.path.string(), result);
            d.request->clip = AudioClip::Create(d.path.stem().string(), std::move(*result.pcm));
        } else {
            if (d.request->error.empty()) d.request->error = result.error;
            Debug::LogError("Audio file " + d.path.string() + " could not be loaded: " + d.request->error);
        }
        auto request = std::move(d.request);
        list.erase(list.begin() + static_cast<ptrdiff_t>(i));
        request->Complete();
    }
}

// Pauses a voice in the mixer while the application is in the background, and lets it go on
// afterwards unless its source paused it meanwhile. A voice started in the background is held in
// the batch that starts it, so it plays not one frame.
void Hold(uint32_t id, VoiceRecord& r, bool held) {
    r.held = held;
    if (r.paused) return;
    AudioSystem::VoiceStatus now = AudioSystem::Status(id);
    if (now.state == AudioSystem::VoiceStatus::State::Gone) return;
    r.predicted = now.frames;
    r.pendingBatch = S().nextBatch;
    Push({.kind = held ? MixCommand::Kind::Pause : MixCommand::Kind::Resume, .voice = id});
}

}  // namespace

EngineModule AudioSystem::Module() { return {"audio", &AudioSystem::Init, &AudioSystem::Shutdown}; }

void AudioSystem::Init(const EngineConfig& config) {
    State& s = S();
    s.voices.clear();
    s.batch.clear();
    bool device = config.audioBackend == AudioBackendChoice::Sdl ||
                  (config.audioBackend == AudioBackendChoice::Auto && !config.headless);
    if (device) {
        std::string error;
        // A PulseAudio server's own stream keeps music time steadier than SDL's on it.
        if (audio::PulseAudioBackend::Wanted()) s.backend = audio::PulseAudioBackend::Open(config.audioSampleRate, config.audioBufferFrames);
        if (!s.backend) s.backend = audio::SdlAudioBackend::Open(config.audioSampleRate, config.audioBufferFrames, &error);
        if (!s.backend) Debug::LogWarning("No audio output at all (" + error + "); the game runs silent");
    }
    if (!s.backend) s.backend = std::make_unique<audio::NullAudioBackend>(config.audioSampleRate, config.audioBufferFrames);
    Debug::Log("Audio: " + s.backend->name() + ", " + std::to_string(s.backend->sampleRate()) + " Hz, " +
               std::to_string(s.backend->bufferFrames()) + " frames per block");
    AudioClip::RegisterResourceLoader();
    AudioMixer::RegisterResourceLoader();
    Engine::AddHook(Phase::Input, &AudioSystem::BeginFrame);
    Engine::AddHook(Phase::Audio, &AudioSystem::SubmitFrame);
}

void AudioSystem::Shutdown() {
    State& s = S();
    for (auto& d : s.decodes)
        if (d.result.valid()) d.result.wait();
    s.decodes.clear();
    s.backend.reset();  // closes the device before the samples it plays are released
    s.voices.clear();
    s.batch.clear();
}

bool AudioSystem::running() { return S().backend != nullptr; }
int AudioSystem::sampleRate() { return S().backend ? S().backend->sampleRate() : 44100; }
int AudioSystem::bufferFrames() { return S().backend ? S().backend->bufferFrames() : 512; }
std::string AudioSystem::backendName() { return S().backend ? S().backend->name() : "none"; }
audio::AudioBackend* AudioSystem::backend() { return S().backend.get(); }
int AudioSystem::VoiceCount() { return static_cast<int>(S().voices.size()); }
uint64_t AudioSystem::lastBatch() { return S().nextBatch - 1; }

uint32_t AudioSystem::StartVoice(const AudioSource& owner, std::shared_ptr<const audio::PcmBuffer> pcm,
                                 double startFrame, bool oneShot, float volumeScale) {
    State& s = S();
    if (!s.backend || !pcm || pcm->frames() == 0) return 0;
    uint32_t id = s.nextVoice++;
    if (s.nextVoice == 0) s.nextVoice = 1;
    VoiceRecord r;
    r.owner = const_cast<AudioSource*>(&owner);
    r.oneShot = oneShot;
    r.volumeScale = volumeScale;
    r.gain = owner.EffectiveGain() * volumeScale;
    r.pitch = owner.EffectivePitch();
    r.loop = !oneShot && owner.loop;
    r.pendingBatch = s.nextBatch;
    r.predicted = r.floor = std::clamp(startFrame, 0.0, static_cast<double>(pcm->frames()));
    MixCommand c{.kind = MixCommand::Kind::Start, .voice = id};
    c.pcm = pcm.get();
    c.position = audio::ToFixed(r.predicted);
    c.gain = r.gain;
    c.pitch = r.pitch;
    c.loop = r.loop;
    r.pcm = std::move(pcm);
    Push(c);
    s.voices.emplace(id, std::move(r));
    return id;
}

void AudioSystem::StopVoice(uint32_t voice) {
    VoiceRecord* r = Find(voice);
    if (!r || r->stopping) return;
    r->stopping = true;
    r->pendingBatch = S().nextBatch;
    Push({.kind = MixCommand::Kind::Stop, .voice = voice});
}

void AudioSystem::PauseVoice(uint32_t voice, bool paused) {
    VoiceRecord* r = Find(voice);
    if (!r || r->stopping || r->paused == paused) return;
    VoiceStatus now = Status(voice);
    if (now.state == VoiceStatus::State::Gone) return;
    r->predicted = now.frames;
    r->paused = paused;
    // A held voice stays paused in the mixer; its source's wish acts when the hold ends.
    if (r->held) return;
    r->pendingBatch = S().nextBatch;
    Push({.kind = paused ? MixCommand::Kind::Pause : MixCommand::Kind::Resume, .voice = voice});
}

void AudioSystem::SeekVoice(uint32_t voice, double frame) {
    VoiceRecord* r = Find(voice);
    if (!r || r->stopping) return;
    frame = std::clamp(frame, 0.0, static_cast<double>(r->pcm->frames()));
    r->predicted = r->floor = frame;
    r->pendingBatch = S().nextBatch;
    MixCommand c{.kind = MixCommand::Kind::Seek, .voice = voice};
    c.position = audio::ToFixed(frame);
    Push(c);
}

AudioSystem::VoiceStatus AudioSystem::Status(uint32_t voice) {
    VoiceStatus out;
    VoiceRecord* r = Find(voice);
    if (!r || r->stopping || !S().backend) return out;
    audio::VoiceReading reading = S().backend->Query(voice, MonotonicSeconds());
    const double length = static_cast<double>(r->pcm->frames());
    if (reading.applied < r->pendingBatch) {
        // The mixer has not seen the last command yet: answer what it will do. A held voice
        // answers as its source left it, so nothing takes the hold for an ended song.
        out.state = r->paused ? VoiceStatus::State::Paused : VoiceStatus::State::Playing;
        out.frames = Wrap(r->predicted, length, r->loop);
        return out;
    }
    if (!reading.found) return out;
    double frames = reading.frames;
    if (!reading.paused) frames = std::max(frames, r->floor);
    r->floor = frames;
    const bool paused = r->held ? r->paused : reading.paused;
    out.state = paused ? VoiceStatus::State::Paused : VoiceStatus::State::Playing;
    out.frames = Wrap(frames, length, reading.loop);
    return out;
}

void AudioSystem::BeginFrame() {
    State& s = S();
    FinishDecodes();
    if (s.backend) s.backend->BeginFrame(Time::unscaledTimeAsDouble);
}

void AudioSystem::SubmitFrame() {
    State& s = S();
    if (!s.backend) return;
    const bool background = Application::isPaused();
    for (auto& [id, r] : s.voices) {
        if (r.stopping) continue;
        if (!SyncWithOwner(id, r)) StopVoice(id);  // its source was destroyed
        else if (r.held != background) Hold(id, r, background);
    }
    const uint64_t sequence = s.nextBatch++;
    s.backend->Submit(s.batch, sequence);
    // Forget voices the mixer no longer has: stopped ones once the stop is applied, and ones that
    // ended by themselves (their sources notice through Status answering Gone).
    const double now = MonotonicSeconds();
    std::erase_if(s.voices, [&](const auto& entry) {
        audio::VoiceReading reading = s.backend->Query(entry.first, now);
        return reading.applied >= entry.second.pendingBatch && !reading.found;
    });
}

void AudioSystem::QueueDecode(std::shared_ptr<AudioClipRequest> request, std::filesystem::path path) {
    const int rate = sampleRate();
    PendingDecode d;
    d.request = std::move(request);
    d.path = path;
    if (!d.request->isError()) d.result = std::async(std::launch::async, [path, rate] { return audio::DecodeFile(path, rate); });
    S().decodes.push_back(std::move(d));
}

}  // namespace engine
