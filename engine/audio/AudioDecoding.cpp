/*
 * Reads mp3 and WAV files into interleaved float samples and brings them to a wanted rate.
 * DecodeFile picks the decoder by file extension, then folds extra channels and resamples, in that
 * order. Failures travel as a DecodeResult without pcm and with an error text, so callers test pcm
 * first. Resampling runs a cubic through four neighbouring input frames for each output frame,
 * with clamped reads near the ends and direct reads between them.
 */
#include "engine/audio/AudioDecoding.h"

#include <mpg123.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>

#include "engine/Files.h"

namespace engine::audio {
namespace {

// Clips longer than this are refused rather than allocated: nothing the game plays comes close.
constexpr int64_t kMaxFrames = int64_t{48000} * 60 * 30;

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

DecodeResult Fail(std::string message) {
    DecodeResult r;
    r.error = std::move(message);
    return r;
}

DecodeResult Ok(PcmBuffer pcm) {
    DecodeResult r;
    r.pcm = std::move(pcm);
    return r;
}

struct Mpg123Closer {
    void operator()(mpg123_handle* mh) const {
        mpg123_close(mh);
        mpg123_delete(mh);
    }
};

}  // namespace

DecodeResult DecodeMp3File(const std::filesystem::path& path) {
    // Files can be decoded on the main thread and on a worker, so the one-time library setup goes
    // through call_once.
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
    int err = MPG123_OK;
    std::unique_ptr<mpg123_handle, Mpg123Closer> mh(mpg123_new(nullptr, &err));
    if (!mh) return Fail(std::string("mp3 decoder unavailable: ") + mpg123_plain_strerror(err));
    // Gapless trimming is what makes note times sample-exact; it is the library's default, but
    // a build could change that, so ask for it.
    mpg123_param(mh.get(), MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0.0);
    // Clearing the format table and then allowing just 32-bit float makes the decoder deliver
    // float, which the cast in the read loop relies on.
    mpg123_format_none(mh.get());
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i)
        mpg123_format(mh.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
    if (mpg123_open(mh.get(), path.c_str()) != MPG123_OK)
        return Fail(std::string("cannot open mp3: ") + mpg123_strerror(mh.get()));

    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_getformat(mh.get(), &rate, &channels, &encoding) != MPG123_OK)
        return Fail("not an mp3 stream (" + std::string(mpg123_strerror(mh.get())) + ")");
    if (encoding != MPG123_ENC_FLOAT_32 || channels < 1 || channels > 2 || rate <= 0)
        return Fail("unsupported mp3 output format");

    // The header's frame count (a LAME or Xing tag) tells the length before decoding: the buffer
    // is sized once and decoded into directly, and a file that ends early is told apart.
    long accurate = 0;
    const bool lengthKnown = mpg123_getstate(mh.get(), MPG123_ACCURATE, &accurate, nullptr) == MPG123_OK && accurate != 0;
    const off_t declared = mpg123_length(mh.get());
    PcmBuffer pcm;
    pcm.channels = channels;
    pcm.sampleRate = static_cast<int>(rate);
    constexpr size_t kSlack = 1152 * 4;  // an estimated length may be short by a few mp3 frames
    size_t filled = 0;                  // samples decoded so far
    if (declared > 0 && declared <= kMaxFrames)
        pcm.samples.resize((static_cast<size_t>(declared) + kSlack) * static_cast<size_t>(channels));
    for (;;) {
        // Keeps at least 9216 free samples ahead of each read, also when no length was declared: a
        // stereo stream then starts with 4608 * 4 * 2 = 36864 samples.
        if (pcm.samples.size() - filled < kSlack * 2)
            pcm.samples.resize(std::max(pcm.samples.size() * 3 / 2, filled + kSlack * 4 * static_cast<size_t>(channels)));
        size_t got = 0;
        const int rc = mpg123_read(mh.get(), reinterpret_cast<unsigned char*>(pcm.samples.data() + filled),
                                   (pcm.samples.size() - filled) * sizeof(float), &got);
        // Counted before rc is looked at, because the call that ends the stream can still hand
        // over samples.
        filled += got / sizeof(float);
        // Checked on what was really decoded, since the declared length may be absent or too low.
        // The limit counts frames at the file's own rate: 86400000 frames are 30 minutes at 48000
        // Hz and about 32.7 at 44100 Hz.
        if (static_cast<int64_t>(filled / static_cast<size_t>(channels)) > kMaxFrames) return Fail("mp3 too long");
        if (rc == MPG123_DONE) break;
        // A report that repeats the known rate and channel count is harmless, so reading goes on.
        // A real change is refused because one PcmBuffer holds a single format.
        if (rc == MPG123_NEW_FORMAT) {
            long r2 = 0;
            int c2 = 0;
            int e2 = 0;
            mpg123_getformat(mh.get(), &r2, &c2, &e2);
            if (r2 != rate || c2 != channels) return Fail("mp3 changes its format midway");
            continue;
        }
        if (rc != MPG123_OK) return Fail(std::string("mp3 decoding failed: ") + mpg123_strerror(mh.get()));
    }
    // Cuts off the unused tail, and half a stereo frame if one was left, so the size is a multiple
    // of the channel count.
    pcm.samples.resize(filled - filled % static_cast<size_t>(channels));
    if (pcm.frames() == 0) return Fail("mp3 holds no audio");
    DecodeResult result = Ok(std::move(pcm));
    // Needs an exact length, as an estimate may exceed the true one. With 441000 frames declared
    // at 44100 Hz and 396900 decoded, the text says 1.00 s of 10.00 s are missing.
    if (lengthKnown && declared > 0 && result.pcm->frames() < declared) {
        const double missing = static_cast<double>(declared - result.pcm->frames()) / static_cast<double>(rate);
        char text[128];
        std::snprintf(text, sizeof text, "the mp3 ends early (cut short?): %.2f s of its %.2f s are missing", missing,
                      static_cast<double>(declared) / static_cast<double>(rate));
        result.warning = text;
    }
    return result;
}

namespace {

struct Reader {
    std::string_view data;
    size_t pos = 0;
    bool Has(size_t n) const { return pos + n <= data.size(); }
    uint32_t U32(size_t at) const {
        auto b = reinterpret_cast<const unsigned char*>(data.data()) + at;
        return uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24;
    }
    uint16_t U16(size_t at) const {
        auto b = reinterpret_cast<const unsigned char*>(data.data()) + at;
        return static_cast<uint16_t>(b[0] | b[1] << 8);
    }
};

struct WavFormat {
    int tag = 0;  // 1 integer PCM, 3 IEEE float
    int channels = 0;
    int rate = 0;
    int bits = 0;
    int blockAlign = 0;
};

float ReadSample(const unsigned char* p, const WavFormat& f) {
    // Float formats get 100 added, so 32-bit float lands on case 132 and 32-bit integer on case
    // 32.
    switch (f.tag == 3 ? 100 + f.bits : f.bits) {
        // 8-bit WAV is unsigned with silence at 128: byte 0 gives -1 and byte 255 gives 127 / 128.
        case 8: return (static_cast<int>(p[0]) - 128) / 128.0f;
        case 16: return static_cast<int16_t>(p[0] | p[1] << 8) / 32768.0f;
        case 24: {
            // The three bytes go to the top of the word, and the shift back down copies the sign:
            // bytes FF FF FF become -1, not 16777215.
            int32_t v = (p[0] << 8 | p[1] << 16 | p[2] << 24) >> 8;
            return static_cast<float>(v) / 8388608.0f;
        }
        case 32: {
            int32_t v = static_cast<int32_t>(uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24);
            return static_cast<float>(v / 2147483648.0);
        }
        case 132: {
            float v;
            std::memcpy(&v, p, 4);
            // Infinities and NaN become silence. std::clamp alone would pass NaN through, and one
            // such sample would spoil the output frames interpolated from it.
            return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
        }
        case 164: {
            double v;
            std::memcpy(&v, p, 8);
            return std::isfinite(v) ? static_cast<float>(std::clamp(v, -1.0, 1.0)) : 0.0f;
        }
        default: return 0.0f;
    }
}

// Reads fields at fixed offsets, so the caller must have made sure that `size` bytes are present
// at `at`.
bool ParseFormat(const Reader& r, size_t at, uint32_t size, WavFormat& f, std::string& error) {
    if (size < 16) {
        error = "WAV format chunk too short";
        return false;
    }
    f.tag = r.U16(at);
    f.channels = r.U16(at + 2);
    f.rate = static_cast<int>(r.U32(at + 4));
    f.blockAlign = r.U16(at + 12);
    f.bits = r.U16(at + 14);
    if (f.tag == 0xFFFE && size >= 40) f.tag = r.U16(at + 24);  // extensible: the sub-format's tag
    bool intOk = f.tag == 1 && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    bool floatOk = f.tag == 3 && (f.bits == 32 || f.bits == 64);
    if (!intOk && !floatOk) {
        error = "WAV encoding not supported (format " + std::to_string(f.tag) + ", " + std::to_string(f.bits) + " bits)";
        return false;
    }
    // The blockAlign check also proves it is above zero, so DecodeWav can divide by it, and that
    // samples lie bits / 8 bytes apart: 16-bit stereo needs 4.
    if (f.channels < 1 || f.channels > 8 || f.rate < 1000 || f.rate > 384000 ||
        f.blockAlign != f.channels * (f.bits / 8)) {
        error = "WAV format chunk is inconsistent";
        return false;
    }
    return true;
}

}  // namespace

// Walks the chunks after the 12-byte RIFF header and skips unknown ones. The first data chunk ends
// the walk, and the format must have come before it.
DecodeResult DecodeWav(std::string_view bytes) {
    Reader r{bytes};
    if (!r.Has(12) || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return Fail("not a RIFF/WAVE file");
    r.pos = 12;
    WavFormat format;
    bool haveFormat = false;
    std::string error;
    while (r.Has(8)) {
        std::string_view id = bytes.substr(r.pos, 4);
        uint32_t size = r.U32(r.pos + 4);
        size_t body = r.pos + 8;
        // A data chunk cut short (a partly copied file) still yields what is there.
        uint32_t available = static_cast<uint32_t>(std::min<size_t>(size, bytes.size() - body));
        if (id == "fmt ") {
            if (available < size || !ParseFormat(r, body, size, format, error)) return Fail(error.empty() ? "WAV format chunk cut short" : error);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return Fail("WAV data before its format");
            // The division drops a partial last frame: 10 bytes of 16-bit stereo give 2 frames.
            int64_t frames = available / format.blockAlign;
            if (frames <= 0) return Fail("WAV holds no audio");
            if (frames > kMaxFrames) return Fail("WAV too long");
            PcmBuffer pcm;
            pcm.channels = format.channels;
            pcm.sampleRate = format.rate;
            pcm.samples.resize(static_cast<size_t>(frames) * format.channels);
            auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + body;
            const size_t step = format.bits / 8;
            for (size_t i = 0; i < pcm.samples.size(); ++i) pcm.samples[i] = ReadSample(p + i * step, format);
            return Ok(std::move(pcm));
        }
        // RIFF pads odd chunks to an even length: a 5-byte body at offset 20 puts the next header
        // at 26.
        r.pos = body + size + (size & 1u);
        if (r.pos < body) break;  // overflow on a silly size
    }
    return Fail(haveFormat ? "WAV has no data chunk" : "WAV has no format chunk");
}

void FoldToStereo(PcmBuffer& pcm) {
    if (pcm.channels <= 2) return;
    const int64_t frames = pcm.frames();
    const int c = pcm.channels;
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    for (int64_t i = 0; i < frames; ++i) {
        out[i * 2] = pcm.samples[i * c];
        out[i * 2 + 1] = pcm.samples[i * c + 1];
    }
    pcm.samples = std::move(out);
    pcm.channels = 2;
}

namespace {

// Catmull-Rom through p1..p2 at t in [0, 1).
inline float Cubic(float p0, float p1, float p2, float p3, float t) {
    // The curve gives p1 at t = 0 and p2 at t = 1, so an output frame that falls on an input frame
    // reproduces it.
    const float a = -0.5f * p0 + 1.5f * p1 - 1.5f * p2 + 0.5f * p3;
    const float b = p0 - 2.5f * p1 + 2.0f * p2 - 0.5f * p3;
    const float c = -0.5f * p0 + 0.5f * p2;
    return ((a * t + b) * t + c) * t + p1;
}

// One output frame from the four input frames around it; `at` reads one input sample.
template <int C, class At>
inline void CubicFrame(At at, int64_t i, float t, float* out) {
    for (int ch = 0; ch < C; ++ch) out[ch] = Cubic(at(i - 1, ch), at(i, ch), at(i + 1, ch), at(i + 2, ch), t);
}

// The first and last output frames reach past the input and read its edge samples again; all
// others are taken without bounds checks, which is where a song's time goes.
template <int C>
void ResampleInto(const PcmBuffer& in, PcmBuffer& out, int64_t m) {
    const float* src = in.samples.data();
    float* dst = out.samples.data();
    const int64_t n = in.frames();
    const double ratio = static_cast<double>(in.sampleRate) / out.sampleRate;
    auto clamped = [&](int64_t i, int ch) { return src[std::clamp<int64_t>(i, 0, n - 1) * C + ch]; };
    auto direct = [&](int64_t i, int ch) { return src[i * C + ch]; };
    // Output frames j with 1 <= floor(j * ratio) <= n - 3 need no clamp; one frame more on each
    // side goes the careful way, so rounding of j * ratio near the bounds cannot read outside.
    const double firstX = std::ceil(1.0 / ratio) + 1.0;
    // For 441 frames from 44100 to 48000 Hz, ratio is 0.91875 and m is 480. firstX is then 3 and
    // endX 477, so frames 3 to 476 read directly and three on each side are clamped.
    const double endX = std::ceil((static_cast<double>(n) - 2.0) / ratio) - 1.0;
    const int64_t firstSafe = std::min(m, static_cast<int64_t>(firstX));
    // With a very short input endX falls at or below firstSafe. The direct range is then empty and
    // the last loop carries on from firstSafe, so each output frame is still written once.
    const int64_t endSafe = endX <= static_cast<double>(firstSafe) ? firstSafe : std::min(m, static_cast<int64_t>(endX));
    auto frame = [&](int64_t j, auto at) {
        // Computed from j each time, not by adding up ratio, so rounding errors do not pile up
        // over a long song.
        const double x = static_cast<double>(j) * ratio;
        const auto i = static_cast<int64_t>(x);
        CubicFrame<C>(at, i, static_cast<float>(x - static_cast<double>(i)), dst + j * C);
    };
    for (int64_t j = 0; j < firstSafe; ++j) frame(j, clamped);
    for (int64_t j = firstSafe; j < endSafe; ++j) frame(j, direct);
    for (int64_t j = endSafe; j < m; ++j) frame(j, clamped);
}

}  // namespace

PcmBuffer Resample(const PcmBuffer& in, int targetRate) {
    if (targetRate <= 0 || in.sampleRate == targetRate || in.frames() == 0) return in;
    if (in.channels < 1 || in.channels > 2) {
        PcmBuffer folded = in;
        FoldToStereo(folded);
        return Resample(folded, targetRate);
    }
    const int64_t n = in.frames();
    // Adding half the source rate rounds to nearest: 100 frames from 44100 to 48000 Hz are 108.8
    // and become 109, where plain division would give 108.
    const int64_t m = (n * targetRate + in.sampleRate / 2) / in.sampleRate;
    PcmBuffer out;
    out.channels = in.channels;
    out.sampleRate = targetRate;
    out.samples.resize(static_cast<size_t>(m) * static_cast<size_t>(in.channels));
    if (in.channels == 1)
        ResampleInto<1>(in, out, m);
    else
        ResampleInto<2>(in, out, m);
    return out;
}

DecodeResult DecodeFile(const std::filesystem::path& path, int targetRate) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return Fail("file not found");
    std::string ext = Lower(path.extension().string());
    DecodeResult result;
    if (ext == ".mp3") {
        result = DecodeMp3File(path);
    } else if (ext == ".wav") {
        std::string error;
        auto bytes = Files::ReadAll(path, &error);
        if (!bytes) return Fail("cannot read: " + error);
        result = DecodeWav(*bytes);
    } else {
        return Fail("unsupported audio file type '" + ext + "'");
    }
    if (!result.pcm) return result;
    // Folding first spares the resampler channels that would be dropped. Replacing pcm alone keeps
    // a decoder's warning in the result.
    FoldToStereo(*result.pcm);
    if (targetRate > 0 && result.pcm->sampleRate != targetRate) result.pcm = Resample(*result.pcm, targetRate);
    return result;
}

}  // namespace engine::audio
