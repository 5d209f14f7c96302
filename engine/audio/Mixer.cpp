/*
 * Mixes playing voices into interleaved stereo float blocks. Apply changes the voice list from a
 * batch of commands, Render advances each voice by one block and drops those that ended, and
 * Snapshot reports where each voice stood before and after that block. Positions and steps are
 * fixed-point sample frames, so long playback adds up without rounding drift. Nothing here locks,
 * so these calls must not overlap on one mixer.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

// Up to this many voices can start without the list allocating.
Mixer::Mixer(size_t reserveVoices) { voices_.reserve(reserveVoices); }

// The pointer goes into voices_ and is invalid once a voice is added or erased.
Mixer::Voice* Mixer::Find(uint32_t id) {
    for (auto& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

bool Mixer::Has(uint32_t voice) const {
    return std::any_of(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
}

FixedPos Mixer::StepFor(float pitch) {
    // Written this way round so that NaN also gives 0.
    if (!(pitch > 0.0f)) return 0;
    return static_cast<FixedPos>(std::llround(static_cast<double>(std::min(pitch, 16.0f)) * static_cast<double>(kFixedOne)));
}

// Commands act in order and before any rendering, so a Start followed by a Pause in one batch
// sounds not one frame.
void Mixer::Apply(const MixCommand* commands, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const MixCommand& c = commands[i];
        if (c.kind == MixCommand::Kind::Start) {
            if (!c.pcm || c.pcm->frames() == 0) continue;
            Voice* v = Find(c.voice);
            if (!v) v = &voices_.emplace_back();
            *v = Voice{};
            v->id = c.voice;
            v->pcm = c.pcm;
            v->pos = std::min(c.position, Length(*v));
            v->blockStart = v->pos;
            v->step = StepFor(c.pitch);
            // Both gains are equal, so a new voice starts at its level without a ramp.
            v->gain = v->gainNow = c.gain;
            v->loop = c.loop;
            v->paused = c.paused;
            continue;
        }
        Voice* v = Find(c.voice);
        if (!v) continue;  // a voice that already ended, or was never started
        switch (c.kind) {
            case MixCommand::Kind::Stop:
                voices_.erase(voices_.begin() + (v - voices_.data()));
                break;
            case MixCommand::Kind::Pause: v->paused = true; break;
            case MixCommand::Kind::Resume: v->paused = false; break;
            case MixCommand::Kind::Seek:
                // Moving blockStart too lets a Snapshot taken before the next Render show the new
                // place.
                v->pos = v->blockStart = std::min(c.position, Length(*v));
                v->passes = v->blockPasses = 0;
                break;
            // Only the target changes; the next rendered block ramps to it, which avoids a click.
            case MixCommand::Kind::SetGain: v->gain = c.gain; break;
            case MixCommand::Kind::SetPitch: v->step = StepFor(c.pitch); break;
            case MixCommand::Kind::SetLoop: v->loop = c.loop; break;
            case MixCommand::Kind::Start: break;
        }
    }
}

// Answers false when the voice has ended. A null out advances the position without mixing.
bool Mixer::RenderVoice(Voice& v, float* out, int frames) {
    const FixedPos len = Length(v);
    const float g0 = v.gainNow;
    const float g1 = v.gain;
    // Done before the pause check, so a gain changed during a pause is already in force on resume.
    v.gainNow = v.gain;
    if (v.paused) return true;
    if (v.step == 0) return v.pos < len || v.loop;  // pitch 0 holds the position, silently
    const float* data = v.pcm->samples.data();
    const int64_t n = v.pcm->frames();
    const bool stereo = v.pcm->channels == 2;
    const float slope = (g1 - g0) / static_cast<float>(frames);
    int i = 0;
    while (i < frames) {
        if (v.pos >= len) {
            if (!v.loop) return false;
            // The remainder keeps the overshoot and so the loop's timing: in a 100-frame clip,
            // position 100.5 becomes 0.5.
            v.pos %= len;
            ++v.passes;
        }
        const FixedPos remaining = len - v.pos;
        // Rounded up, this counts the reads that fall before the end: with 10 frames left and a
        // step of 4, reads at 0, 4 and 8 make 3. It is at least 1, so the loop always advances.
        const FixedPos toEnd = (remaining + v.step - 1) / v.step;
        const int chunk = static_cast<int>(std::min<FixedPos>(toEnd, static_cast<FixedPos>(frames - i)));
        if (out) {
            float* o = out + static_cast<ptrdiff_t>(i) * 2;
            // At normal speed on a whole frame, samples are used as they are, without
            // interpolation.
            if (v.step == kFixedOne && (v.pos & (kFixedOne - 1)) == 0) {
                const int64_t base = static_cast<int64_t>(v.pos >> kFixedShift);
                for (int k = 0; k < chunk; ++k) {
                    const float g = g0 + slope * static_cast<float>(i + k);
                    if (stereo) {
                        o[k * 2] += data[(base + k) * 2] * g;
                        o[k * 2 + 1] += data[(base + k) * 2 + 1] * g;
                    } else {
                        const float s = data[base + k] * g;
                        o[k * 2] += s;
                        o[k * 2 + 1] += s;
                    }
                }
            } else {
                FixedPos p = v.pos;
                for (int k = 0; k < chunk; ++k, p += v.step) {
                    const float g = g0 + slope * static_cast<float>(i + k);
                    const int64_t a = static_cast<int64_t>(p >> kFixedShift);
                    // The last frame blends into frame 0 when looping, otherwise into itself, so
                    // no read passes the end of the data.
                    const int64_t b = a + 1 < n ? a + 1 : (v.loop ? 0 : a);
                    const float t = static_cast<float>(p & (kFixedOne - 1)) * (1.0f / 4294967296.0f);
                    if (stereo) {
                        o[k * 2] += (data[a * 2] + (data[b * 2] - data[a * 2]) * t) * g;
                        o[k * 2 + 1] += (data[a * 2 + 1] + (data[b * 2 + 1] - data[a * 2 + 1]) * t) * g;
                    } else {
                        const float s = (data[a] + (data[b] - data[a]) * t) * g;
                        o[k * 2] += s;
                        o[k * 2 + 1] += s;
                    }
                }
            }
        }
        v.pos += v.step * static_cast<FixedPos>(chunk);
        i += chunk;
    }
    // Catches an end that falls exactly on the block boundary, so the voice is dropped now and not
    // one block later.
    if (v.pos >= len) {
        if (!v.loop) return false;
        v.pos %= len;
        ++v.passes;
    }
    return true;
}

void Mixer::Render(float* out, int frames) {
    if (frames <= 0) return;
    // Voices add to the buffer, so it must start at zero.
    if (out) std::fill(out, out + static_cast<ptrdiff_t>(frames) * 2, 0.0f);
    for (auto& v : voices_) {
        v.blockStart = v.pos;
        v.blockPasses = v.passes;
    }
    for (auto& v : voices_) v.ended = !RenderVoice(v, out, frames);
    std::erase_if(voices_, [](const Voice& v) { return v.ended; });
    // Clamped only after the sum: two voices at 0.8 give 1.6, which becomes 1.
    if (out)
        for (ptrdiff_t k = 0; k < static_cast<ptrdiff_t>(frames) * 2; ++k) out[k] = std::clamp(out[k], -1.0f, 1.0f);
    rendered_ += static_cast<uint64_t>(frames);
}

void Mixer::Snapshot(std::vector<VoiceState>& out) const {
    out.clear();
    for (const auto& v : voices_) {
        VoiceState s;
        s.voice = v.id;
        s.start = v.blockStart;
        s.now = v.pos;
        // A step of 0 keeps a position worked out from start and step in place during a pause.
        s.step = v.paused ? 0 : v.step;
        s.passes = v.blockPasses;
        s.passesNow = v.passes;
        s.length = Length(v);
        s.paused = v.paused;
        s.loop = v.loop;
        out.push_back(s);
    }
}

}  // namespace engine::audio
