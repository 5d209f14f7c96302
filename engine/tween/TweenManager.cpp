/*
 * Keeps tweens in one shared pool of records and moves them forward once a frame. Create takes a
 * free record and queues it; Update admits queued records to the running list, seeks them by the
 * frame time, then frees the dead. Seek turns a position in seconds into a pass and a time within
 * it, renders that and fires callbacks; rendering a sequence seeks its children in turn. A kill
 * only marks a record, so callbacks may kill tweens in mid-frame. Freeing a slot changes its
 * generation, which makes old handles miss.
 */
#include "engine/tween/TweenManager.h"

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace engine::detail {
namespace {

// Guards against a frame that would cross an absurd number of passes (a tiny duration on a long
// stall): the pass count is then advanced without replaying every pass.
constexpr int kMaxPassesPerSeek = 10000;
// Frame times are floats: a tween within a microsecond of its end has ended, so a 0.5 s tween
// ends on its 30th frame at 60 frames a second whatever the rounding.
constexpr double kEndTolerance = 1e-6;

// The other lists hold indices into records. Each record is its own allocation, so a TweenRecord
// reference stays valid when a callback creates tweens and the vector grows.
struct Pool {
    std::vector<std::unique_ptr<TweenRecord>> records;
    // Free records by what they were last: a sequence's record keeps the room of its item list,
    // so handing it to the next sequence (not to a plain tween) lets steady play add none.
    std::vector<uint32_t> freeTweens;
    std::vector<uint32_t> freeSequences;
    std::vector<uint32_t> running;  // top-level tweens in creation order
    std::vector<uint32_t> queued;   // created since the last pass began
};

Pool& P() {
    static Pool* pool = new Pool();
    return *pool;
}

TweenRecord& Rec(uint32_t index) { return *P().records[index]; }

bool Alive(const TweenRecord& r) { return r.state == TweenRecord::State::Alive; }

// Null for a callback item and for a child whose slot has been freed since, told by its changed
// generation. The index alone could by then name an unrelated tween.
TweenRecord* Child(const SequenceItem& item) {
    if (item.isCallback() || item.child >= P().records.size()) return nullptr;
    TweenRecord& c = Rec(item.child);
    return c.generation == item.childGeneration ? &c : nullptr;
}

// Runs a callback of the record. It is moved out while it runs, so a callback that replaces
// itself (or kills its tween) never destroys the function that is running. Answers whether the
// record is still alive afterwards.
bool Fire(TweenRecord& r, std::function<void()> TweenRecord::*member) {
    if (!(r.*member)) return Alive(r);
    std::function<void()> fn = std::move(r.*member);
    r.*member = nullptr;
    fn();
    // Puts the function back for its next call, unless the callback installed a new one meanwhile.
    if (!(r.*member)) r.*member = std::move(fn);
    return Alive(r);
}

// Leaves index and generation alone; callers raise the generation themselves. Clearing the
// functions also releases whatever they captured.
void ResetRecord(TweenRecord& r) {
    r.state = TweenRecord::State::Free;
    r.isSequence = r.owned = r.queued = r.started = r.completed = r.paused = r.unscaled = false;
    r.autoKill = true;
    r.hasTarget = false;
    r.parent = -1;
    r.delay = r.duration = 0;
    r.loops = 1;
    r.loopType = LoopType::Restart;
    r.ease = Ease::OutQuad;
    r.easeParams = {};
    r.position = 0;
    r.completedLoops = 0;
    r.target = {};
    r.subject = {};
    r.id.Clear();
    r.onStart = r.onUpdate = r.onStepComplete = r.onComplete = r.onKill = nullptr;
    r.mode = TweenMode::Lerp;
    r.access = nullptr;
    r.getValue = nullptr;
    r.setValue = nullptr;
    r.channels = 1;
    r.slerp = false;
    for (int i = 0; i < 4; ++i) r.from[i] = r.to[i] = r.change[i] = 0;
    r.vibration = {};
    r.segmentCount = 2;
    r.segment = 0;
    r.lastDirection = {1, 0, 0};
    r.text.clear();
    r.shownText.clear();
    r.richText = false;
    r.textLength = 0;
    r.textShown = -1;
    r.items.clear();  // keeps its capacity for the next sequence
    r.lastInsertStart = 0;
    r.previousLocal = -1;
}

// Frees the children of a sequence first, nested ones included. The early return covers a record
// reached twice, through its sequence and by itself; without it the index would enter a free list
// twice and be handed to two tweens.
void FreeRecord(uint32_t index) {
    TweenRecord& r = Rec(index);
    if (r.state == TweenRecord::State::Free) return;
    for (const SequenceItem& item : r.items)
        if (Child(item)) FreeRecord(item.child);
    uint32_t generation = r.generation + 1;
    const bool sequence = r.isSequence;
    ResetRecord(r);
    // Zero is skipped on wrap-around because Lookup takes generation 0 as no tween.
    r.generation = generation == 0 ? 1 : generation;
    (sequence ? P().freeSequences : P().freeTweens).push_back(index);
}

// Code further up the stack can still read a marked record and learn from Alive that it must stop.
// The onKill of children is not called.
void MarkKilled(TweenRecord& r) {
    r.state = TweenRecord::State::Killed;
    for (const SequenceItem& item : r.items)
        if (TweenRecord* c = Child(item); c && Alive(*c)) MarkKilled(*c);
}

int EffectiveLoops(const TweenRecord& r) { return r.loops == 0 ? 1 : r.loops; }

// --- Values ---------------------------------------------------------------------------------

bool ReadValue(TweenRecord& r, float* out) {
    // The object is looked up anew on each call, so one that no longer resolves gives false here
    // instead of a stale pointer.
    if (r.access) {
        Object* target = Object::Resolve(r.subject);
        if (!target || !r.access->get) return false;
        r.access->get(*target, out);
        return true;
    }
    if (!r.getValue) return false;
    r.getValue(out);
    return true;
}

void WriteValue(TweenRecord& r, const float* v) {
    if (r.access) {
        if (Object* target = Object::Resolve(r.subject); target && r.access->set) r.access->set(*target, v);
        return;
    }
    if (r.setValue) r.setValue(v);
}

// Brings an angle into the range above -180 up to 180: 340 becomes -20, -340 becomes 20 and -180
// becomes 180.
float WrapAngle(float degrees) {
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180.0f) degrees -= 360.0f;
    if (degrees <= -180.0f) degrees += 360.0f;
    return degrees;
}

// Counts UTF-8 characters by skipping continuation bytes, so a two-byte letter counts once. In
// rich text a tag counts as nothing, but an opening bracket that is never closed counts as a
// character. TypedPrefix must follow the same rules, or a full count could cut the text short.
int CountCharacters(const std::string& text, bool richText) {
    int count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (richText && text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string::npos) {
                i = close;
                continue;
            }
        }
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++count;
    }
    return count;
}

// The first `visible` characters of the text, with whole tags where tags are kept.
void TypedPrefix(const std::string& text, bool richText, int visible, std::string& out) {
    out.clear();
    int count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (richText && c == '<') {
            size_t close = text.find('>', i);
            if (close != std::string::npos) {
                out.append(text, i, close - i + 1);
                i = close;
                continue;
            }
        }
        bool leading = (c & 0xC0) != 0x80;
        // Stops at the next character, not as soon as the count is reached, so continuation bytes
        // and a closing tag right after the last visible character still get in.
        if (leading && count == visible) break;
        if (leading) ++count;
        out.push_back(text[i]);
    }
}

Vector3 RandomDirection() {
    for (int attempt = 0; attempt < 8; ++attempt) {
        Vector3 v{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        // Rejects vectors too short to normalise well; after eight misses the fixed direction
        // below is used.
        if (v.sqrMagnitude() > 1e-4f) return v.normalized();
    }
    return {1, 0, 0};
}

// The next shake waypoint: roughly back the way it came, turned by up to `randomness` degrees.
Vector3 NextShakeWaypoint(TweenRecord& r, int index) {
    const int n = r.segmentCount;
    // The last waypoint is the origin, so the shake ends on the value it began with.
    if (index >= n - 1) return Vector3::zero();
    Vector3 direction;
    if (index == 0) {
        direction = RandomDirection();
    } else {
        float spread = r.vibration.randomness;
        Quaternion turn = Quaternion::Euler(Random::Range(-spread, spread) * 0.5f, Random::Range(-spread, spread) * 0.5f,
                                            Random::Range(-spread, spread));
        direction = (turn * (-r.lastDirection)).normalized();
        if (direction.sqrMagnitude() < 1e-6f) direction = RandomDirection();
    }
    r.lastDirection = direction;
    // With n = 5 the factors for indices 0 to 3 are 1, 0.75, 0.5 and 0.25.
    float decay = r.vibration.fadeOut ? static_cast<float>(n - 1 - index) / static_cast<float>(n - 1) : 1.0f;
    return Vector3::Scale(direction, r.vibration.strength) * decay;
}

void SetSegment(TweenRecord& r, Vector3 from, Vector3 to) {
    r.segmentFrom[0] = from.x, r.segmentFrom[1] = from.y, r.segmentFrom[2] = from.z;
    r.segmentTo[0] = to.x, r.segmentTo[1] = to.y, r.segmentTo[2] = to.z;
}

// Walks n straight segments that each take an equal share of the pass. With n = 5 and t = 0.5,
// scaled is 2.5, so the offset lies halfway along segment 2. Only the current segment is stored,
// so moving back produces a new random path.
void ShakeOffset(TweenRecord& r, double t, float* out) {
    const int n = r.segmentCount;
    if (t >= 1.0) {
        out[0] = out[1] = out[2] = 0;
        return;
    }
    double scaled = std::max(0.0, t) * n;
    int seg = std::min(static_cast<int>(scaled), n - 1);
    if (seg < r.segment) {  // moved back: start the path again
        r.segment = 0;
        SetSegment(r, Vector3::zero(), NextShakeWaypoint(r, 0));
    }
    // Skipped segments are stepped through one at a time, since each waypoint is built from the
    // direction of the one before.
    while (r.segment < seg) {
        ++r.segment;
        Vector3 from{r.segmentTo[0], r.segmentTo[1], r.segmentTo[2]};
        SetSegment(r, from, NextShakeWaypoint(r, r.segment));
    }
    float local = static_cast<float>(scaled - seg);
    for (int i = 0; i < 3; ++i) out[i] = r.segmentFrom[i] + (r.segmentTo[i] - r.segmentFrom[i]) * local;
}

// A sine of segmentCount half waves that fades linearly to zero over the pass. Elasticity scales
// the negative half waves: 0 keeps the push to one side, 1 lets it swing back as strongly, apart
// from the fade.
void PunchOffset(const TweenRecord& r, double t, float* out) {
    float u = static_cast<float>(std::clamp(t, 0.0, 1.0));
    float halfWaves = static_cast<float>(r.segmentCount);
    float wave = std::sin(u * Mathf::PI * halfWaves);
    float amount = wave * (wave >= 0.0f ? 1.0f : r.vibration.elasticity) * (1.0f - u);
    Vector3 push = r.vibration.strength * amount;
    out[0] = push.x, out[1] = push.y, out[2] = push.z;
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // A quaternion and its negative are the same rotation, so flipping b here picks the shorter
    // way round.
    if (dot < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    float wa, wb;
    // For nearly equal rotations sin(theta) comes close to zero; linear weights avoid dividing by
    // it, and the result is normalised below.
    if (dot > 0.9995f) {
        wa = 1 - t;
        wb = t;
    } else {
        float theta = std::acos(std::min(dot, 1.0f));
        float s = std::sin(theta);
        wa = std::sin((1 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    Quaternion q{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return len > 0 ? Quaternion{q.x / len, q.y / len, q.z / len, q.w / len} : b;
}

// Captures the start value when the tween first plays, not when it was created, so a tween that
// follows another in a sequence begins where that one left the property.
void StartValue(TweenRecord& r) {
    float current[4] = {};
    bool read = ReadValue(r, current);
    switch (r.mode) {
        case TweenMode::Text:
            r.textLength = CountCharacters(r.text, r.richText);
            r.textShown = -1;
            return;
        case TweenMode::Shake:
        case TweenMode::Punch:
            for (int i = 0; i < 4; ++i) r.from[i] = current[i];
            // At least two segments, one out and one back. Otherwise the fraction is dropped: a
            // vibrato of 10 over 0.55 s gives 5.
            r.segmentCount = std::max(2, static_cast<int>(static_cast<float>(r.vibration.vibrato) * r.duration));
            if (r.mode == TweenMode::Shake) {
                r.segment = 0;
                SetSegment(r, Vector3::zero(), NextShakeWaypoint(r, 0));
            }
            return;
        case TweenMode::Lerp:
        case TweenMode::ShortestAngle:
            if (!read) {  // nothing to read (target gone): stay at the end value
                for (int i = 0; i < 4; ++i) r.from[i] = r.to[i];
            } else {
                for (int i = 0; i < 4; ++i) r.from[i] = current[i];
            }
            for (int i = 0; i < 4; ++i) {
                r.change[i] = r.to[i] - r.from[i];
                // From 350 to 10 the change of -340 wraps to 20, so the value runs up to 370
                // instead of back through 180.
                if (r.mode == TweenMode::ShortestAngle) r.change[i] = WrapAngle(r.change[i]);
            }
            return;
    }
}

void RenderValue(TweenRecord& r, int loop, double t) {
    float v[4] = {};
    switch (r.mode) {
        case TweenMode::Lerp:
        case TweenMode::ShortestAngle: {
            float e = EvaluateEase(r.ease, static_cast<float>(t), r.easeParams);
            if (r.slerp) {
                Quaternion q = Slerp({r.from[0], r.from[1], r.from[2], r.from[3]}, {r.to[0], r.to[1], r.to[2], r.to[3]}, e);
                v[0] = q.x, v[1] = q.y, v[2] = q.z, v[3] = q.w;
                break;
            }
            float passes = r.loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
            // An incremental loop adds the whole change once per finished pass: from 0 to 10, an
            // eased 0.5 in the third pass gives 10 * (2 + 0.5) = 25.
            for (int i = 0; i < r.channels; ++i) v[i] = r.from[i] + r.change[i] * (passes + e);
            break;
        }
        case TweenMode::Shake:
        case TweenMode::Punch: {
            float offset[3];
            if (r.mode == TweenMode::Shake) ShakeOffset(r, t, offset);
            else PunchOffset(r, t, offset);
            for (int i = 0; i < 3; ++i) v[i] = r.from[i] + offset[i];
            v[3] = r.from[3];
            break;
        }
        case TweenMode::Text: {
            float e = EvaluateEase(r.ease, static_cast<float>(t), r.easeParams);
            // At the end of a pass the full text shows whatever the ease returns; before that the
            // clamp keeps eased values outside 0 to 1 within the text.
            int shown = t >= 1.0 ? r.textLength
                                 : std::clamp(static_cast<int>(e * static_cast<float>(r.textLength)), 0, r.textLength);
            // The text is rebuilt only when the count changes. StartValue sets textShown to -1, so
            // the first render goes through even with zero characters.
            if (shown == r.textShown) return;
            r.textShown = shown;
            TypedPrefix(r.text, r.richText, shown, r.shownText);
            if (Object* target = Object::Resolve(r.subject); target && r.access && r.access->setText)
                r.access->setText(*target, r.shownText);
            return;
        }
    }
    WriteValue(r, v);
}

// --- Timeline -------------------------------------------------------------------------------

bool Seek(TweenRecord& r, double target, bool callbacks);

// Items with equal starts keep their list order, which decides whose write to a shared property
// comes last.
void SortItems(std::vector<SequenceItem>& items) {
    // Insertion sort: stable, and the lists are short.
    for (size_t i = 1; i < items.size(); ++i)
        for (size_t j = i; j > 0 && items[j].start < items[j - 1].start; --j) std::swap(items[j], items[j - 1]);
}

// Sorting can wait until here because a started sequence takes no more items.
void Start(TweenRecord& r) {
    r.started = true;
    if (r.isSequence) {
        SortItems(r.items);
        r.previousLocal = -1;
    } else {
        StartValue(r);
    }
}

// Moves the playhead to s and brings the children along; false means this sequence was killed on
// the way and the caller must stop. Going back runs last to first, without callbacks, so the
// earliest child has the last word on a shared property.
bool RenderSequence(TweenRecord& r, double s, bool callbacks) {
    double previous = r.previousLocal;
    r.previousLocal = s;
    if (s >= previous) {
        for (size_t i = 0; i < r.items.size(); ++i) {
            SequenceItem& item = r.items[i];
            if (item.isCallback()) {
                // The window excludes its left end and includes its right, so two frames that meet
                // at a callback's time fire it once. A previous value of -1 lets a callback placed
                // at 0 fire too.
                if (callbacks && item.callback && previous < item.start && item.start <= s) {
                    item.callback();
                    if (!Alive(r)) return false;
                }
                continue;
            }
            TweenRecord* c = Child(item);
            if (!c) continue;
            double local = s - item.start;
            // Not reached yet: seeking it now could start it and capture its start value too
            // early.
            if (local < 0 && !c->started) continue;
            // Clamping to the child's span makes a long frame land on its exact end, so the child
            // completes instead of being passed over.
            Seek(*c, std::clamp(local, 0.0, TweenManager::Span(*c)), callbacks);
            if (!Alive(r)) return false;
        }
    } else {
        for (size_t i = r.items.size(); i-- > 0;) {
            TweenRecord* c = Child(r.items[i]);
            if (c && c->started) Seek(*c, std::clamp(s - r.items[i].start, 0.0, TweenManager::Span(*c)), false);
        }
    }
    return true;
}

// The value (or timeline) at `u` seconds into pass `loop`.
bool Render(TweenRecord& r, int loop, double u, bool callbacks) {
    double d = r.duration;
    // A pass of zero length counts as finished, which also avoids dividing by zero.
    double t = d > 0 ? u / d : 1.0;
    // With two loops the last render of a yoyo is therefore at t = 0, the start value.
    if (r.loopType == LoopType::Yoyo && (loop % 2) == 1) t = 1.0 - t;
    if (r.isSequence) {
        double s = static_cast<double>(EvaluateEase(r.ease, static_cast<float>(t), r.easeParams)) * d;
        return RenderSequence(r, s, callbacks);
    }
    RenderValue(r, loop, t);
    return true;
}

// Between two passes of a sequence: put its parts back at their start, last first, so parts
// that animate one property one after another end up at the first part's start value.
void PrepareNextPass(TweenRecord& r, int nextLoop) {
    if (!r.isSequence) return;
    if (r.loopType == LoopType::Yoyo) {
        // A yoyo needs no rewind, since its odd passes play back to the start. Before an even,
        // forward pass the playhead goes to -1 so callbacks at 0 fire again.
        if (nextLoop % 2 == 0) r.previousLocal = -1;
        return;
    }
    for (size_t i = r.items.size(); i-- > 0;) {
        TweenRecord* c = Child(r.items[i]);
        // Children stay started, so they replay from the start values captured on their first run.
        if (c && c->started) Seek(*c, 0.0, false);
    }
    r.previousLocal = -1;
}

// Moves the record to target seconds on its own clock, delay included. False means the tween is
// dead, perhaps killed by one of its callbacks, and the caller must leave it alone. Values are
// rendered before the callbacks that report them.
bool Seek(TweenRecord& r, double target, bool callbacks) {
    if (!Alive(r)) return false;
    const bool forward = target >= r.position;
    // A completed tween ignores further forward seeks, so its end callbacks do not repeat every
    // frame.
    if (r.completed && forward) return true;
    target = std::clamp(target, 0.0, TweenManager::Span(r));
    r.position = target;
    if (target < r.delay) {
        // Coming back into the delay after a start shows the start value again and resets the pass
        // count.
        if (!forward && r.started) {
            r.completed = false;
            r.completedLoops = 0;
            if (r.isSequence) PrepareNextPass(r, 0);
            else Render(r, 0, 0.0, false);
        }
        return true;
    }
    if (!r.started) {
        Start(r);
        if (callbacks && !Fire(r, &TweenRecord::onStart)) return false;
    }
    const int loops = EffectiveLoops(r);
    const double d = r.duration;
    const double elapsed = target - r.delay;
    int loop;
    double u;
    bool finished = false;
    if (d <= 0) {
        loop = loops < 0 ? r.completedLoops : loops - 1;
        u = 0;
        finished = loops >= 0;
        if (loops < 0 && forward) loop = r.completedLoops + 1;  // endless and instant: one pass a frame
    } else if (loops >= 0 && elapsed >= d * loops - kEndTolerance) {
        // Pins the last pass to its exact end. Otherwise 2 s into two passes of 1 s would land at
        // the start of a third.
        loop = loops - 1;
        u = d;
        finished = true;
    } else {
        // Passes of 0.25 s with 0.6 s elapsed give loop = 2 and u = 0.1. The cap keeps the
        // conversion to int within range on endless tweens.
        double passes = std::floor(elapsed / d);
        loop = passes > std::numeric_limits<int>::max() - 1 ? std::numeric_limits<int>::max() - 1
                                                              : static_cast<int>(passes);
        u = elapsed - passes * d;
    }
    if (!forward) {
        r.completed = false;
        // The count follows the playhead back, so passes played again later report their ends
        // again.
        r.completedLoops = loop;
        return Render(r, loop, u, false);
    }
    int guard = 0;
    while (r.completedLoops < loop) {
        if (++guard > kMaxPassesPerSeek) {
            r.completedLoops = loop;
            PrepareNextPass(r, loop);
            break;
        }
        // Each crossed pass is rendered at its very end before the next begins, so a long frame
        // still reaches the callbacks inside it. From 0.2 s to 0.6 s with passes of 0.25 s, two
        // ends are rendered, then the third pass at 0.1 s.
        if (!Render(r, r.completedLoops, d, callbacks)) return false;
        ++r.completedLoops;
        if (callbacks && !Fire(r, &TweenRecord::onStepComplete)) return false;
        PrepareNextPass(r, r.completedLoops);
    }
    if (!Render(r, loop, d <= 0 ? 0.0 : u, callbacks)) return false;
    if (callbacks && !Fire(r, &TweenRecord::onUpdate)) return false;
    if (finished) {
        // Set before the last callbacks, so they already see the tween as completed. A kill in
        // onStepComplete keeps onComplete from running.
        r.completedLoops = loops;
        r.completed = true;
        if (callbacks && !Fire(r, &TweenRecord::onStepComplete)) return false;
        if (callbacks && !Fire(r, &TweenRecord::onComplete)) return false;
    }
    return true;
}

void KillSilently(TweenRecord& r) { MarkKilled(r); }

}  // namespace

// --- Pool -------------------------------------------------------------------------------------

TweenHandle TweenManager::Create(bool sequence) {
    Pool& p = P();
    uint32_t index;
    std::vector<uint32_t>& free = sequence ? p.freeSequences : p.freeTweens;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<uint32_t>(p.records.size());
        p.records.push_back(std::make_unique<TweenRecord>());
        p.records.back()->index = index;
    }
    TweenRecord& r = Rec(index);
    r.state = TweenRecord::State::Alive;
    r.isSequence = sequence;
    r.ease = sequence ? Ease::Linear : Ease::OutQuad;
    // Waiting in the queue gives the creating code time to set the tween up or add it to a
    // sequence, and leaves the running list untouched when a callback creates one.
    r.queued = true;
    p.queued.push_back(index);
    return {index, r.generation};
}

// Counts free records only, so those in use come on top of the numbers asked for.
void TweenManager::Reserve(int tweens, int sequences, int itemsPerSequence) {
    Pool& p = P();
    auto grow = [&p](std::vector<uint32_t>& free, int count, int items) {
        while (static_cast<int>(free.size()) < count) {
            const uint32_t index = static_cast<uint32_t>(p.records.size());
            p.records.push_back(std::make_unique<TweenRecord>());
            p.records.back()->index = index;
            p.records.back()->items.reserve(static_cast<size_t>(items));
            free.push_back(index);
        }
    };
    grow(p.freeTweens, tweens, 0);
    grow(p.freeSequences, sequences, itemsPerSequence);
    for (auto& r : p.records)
        if (r->isSequence || r->items.capacity() > 0) r->items.reserve(static_cast<size_t>(itemsPerSequence));
    // Each index list gets room for every record, so moving indices between lists does not
    // allocate until the pool itself grows.
    const size_t all = p.records.size();
    p.running.reserve(all);
    p.queued.reserve(all);
    p.freeTweens.reserve(all);
    p.freeSequences.reserve(all);
}

// A handle stops working at the kill, before Update frees the record.
TweenRecord* TweenManager::Lookup(TweenHandle h) {
    if (h.generation == 0 || h.index >= P().records.size()) return nullptr;
    TweenRecord& r = Rec(h.index);
    return r.generation == h.generation && Alive(r) ? &r : nullptr;
}

TweenHandle TweenManager::HandleOf(const TweenRecord& r) { return {r.index, r.generation}; }

TweenRecord& TweenManager::At(uint32_t index) { return Rec(index); }
uint32_t TweenManager::RunningCount() { return static_cast<uint32_t>(P().running.size()); }
uint32_t TweenManager::QueuedCount() { return static_cast<uint32_t>(P().queued.size()); }
uint32_t TweenManager::RunningAt(uint32_t i) { return P().running[i]; }
uint32_t TweenManager::QueuedAt(uint32_t i) { return P().queued[i]; }

// The delay counts once, not per pass: delay 0.5, duration 2 and 3 loops give 6.5. Infinity for
// endless tweens leaves the clamp in Seek without an upper limit.
double TweenManager::Span(const TweenRecord& r) {
    int loops = EffectiveLoops(r);
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(r.delay) + static_cast<double>(r.duration) * loops;
}

// Tweens inside a sequence do not match; they are reached through the sequence. An empty id
// matches nothing, not even an empty key.
bool TweenManager::Matches(const TweenRecord& r, const TweenId& key) {
    if (!Alive(r) || r.owned) return false;
    if (key.kind() == TweenId::Kind::Object && r.hasTarget && r.target == key.object()) return true;
    return !r.id.empty() && r.id == key;
}

int TweenManager::ActiveCount() {
    int count = 0;
    for (uint32_t index : P().running)
        if (Alive(Rec(index)) && !Rec(index).owned) ++count;
    for (uint32_t index : P().queued)
        if (Alive(Rec(index)) && !Rec(index).owned) ++count;
    return count;
}

// Loops by index because a callback run by Kill may create tweens and reallocate the queue. Kill
// only marks, so neither list shrinks here.
void TweenManager::KillAll(bool complete) {
    Pool& p = P();
    for (size_t i = 0, n = p.running.size(); i < n; ++i) Kill(Rec(p.running[i]), complete);
    for (size_t i = 0, n = p.queued.size(); i < n; ++i) Kill(Rec(p.queued[i]), complete);
}

// The queue is emptied before any tween advances, so tweens created by callbacks during this frame
// wait for the next one.
void TweenManager::Update() {
    Pool& p = P();
    for (uint32_t index : p.queued) {
        TweenRecord& r = Rec(index);
        r.queued = false;
        if (r.owned) continue;  // freed with its sequence
        if (Alive(r)) p.running.push_back(index);
        else FreeRecord(index);
    }
    p.queued.clear();

    const float scaled = Time::deltaTime;
    const float unscaled = Time::unscaledDeltaTime;
    for (size_t i = 0, n = p.running.size(); i < n; ++i) {
        TweenRecord& r = Rec(p.running[i]);
        if (!Alive(r) || r.paused || r.completed) continue;
        // A tween whose target or animated object is gone ends without onComplete or onKill.
        if ((r.hasTarget && !Object::Resolve(r.target)) || (r.access && !Object::Resolve(r.subject))) {
            KillSilently(r);
            continue;
        }
        double dt = r.unscaled ? unscaled : scaled;
        // With autoKill off a completed tween stays in the list and is skipped until it is moved
        // back or killed.
        if (Seek(r, r.position + dt, true) && r.completed && r.autoKill) Kill(r, false);
    }

    // Compaction in place; freed slots are reused from the next tween on.
    size_t kept = 0;
    // Survivors move down over the gaps, which keeps creation order. Freeing waits until the loop
    // above is over, when none of these callbacks is still running.
    for (size_t i = 0; i < p.running.size(); ++i) {
        uint32_t index = p.running[i];
        if (Alive(Rec(index))) p.running[kept++] = index;
        else FreeRecord(index);
    }
    p.running.resize(kept);
}

// Empties the pool without calling any callback. The raised generations invalidate the handles
// given out before, while the records stay allocated for reuse.
void TweenManager::Reset() {
    Pool& p = P();
    for (auto& record : p.records) record->state = TweenRecord::State::Killed;
    p.running.clear();
    p.queued.clear();
    p.freeTweens.clear();
    p.freeSequences.clear();
    for (uint32_t i = 0; i < p.records.size(); ++i) {
        TweenRecord& r = Rec(i);
        uint32_t generation = r.generation + 1;
        // A free record no longer has isSequence set, so the room in its item list tells which
        // free list it belongs to.
        const bool sequence = r.items.capacity() > 0;
        ResetRecord(r);
        r.generation = generation == 0 ? 1 : generation;
        (sequence ? p.freeSequences : p.freeTweens).push_back(i);
    }
}

void TweenManager::Kill(TweenRecord& r, bool complete) {
    if (!Alive(r) || r.owned) return;
    if (complete && !r.completed) {
        Complete(r);
        if (!Alive(r)) return;  // completing it let it go (it auto-kills)
    }
    // Marked dead before onKill runs, so a Kill from inside that callback returns at once.
    MarkKilled(r);
    Fire(r, &TweenRecord::onKill);
}

void TweenManager::Complete(TweenRecord& r) {
    if (!Alive(r) || r.owned || r.completed) return;
    if (r.loops < 0) {
        // An endless tween completes at the end of the pass it is in.
        int passesDone = r.started ? r.completedLoops : 0;
        // With three passes done, loops becomes 4, which makes Span finite and gives the seek
        // below an end to go to.
        r.loops = passesDone + 1;
    }
    if (!Seek(r, Span(r), true)) return;
    if (r.completed && r.autoKill) Kill(r, false);
}

// Jumps without firing callbacks; a position past the end lands on the end.
void TweenManager::Goto(TweenRecord& r, double position, bool andPlay) {
    if (!Alive(r) || r.owned) return;
    if (position < r.position) r.completed = false;
    Seek(r, position, false);
    if (andPlay) r.paused = false;
}

// Works out where the child begins and how long the sequence becomes. With 2 s so far, appending a
// 1 s tween starts it at 2 and gives 3 s; joining a 4 s tween then also starts at 2 and gives 6 s.
void TweenManager::AddToSequence(TweenRecord& sequence, TweenHandle childHandle, Placement placement, double at) {
    TweenRecord* child = Lookup(childHandle);
    if (!child || child == &sequence) return;
    if (sequence.started) {
        Debug::LogWarning("A sequence that has started takes no more tweens");
        return;
    }
    // A started child has already captured its start value, and one with an owner would be driven
    // by two timelines.
    if (child->owned || child->started) {
        Debug::LogWarning("A tween that has started or already belongs to a sequence cannot be added to one");
        return;
    }
    uint32_t sequenceIndex = sequence.index;
    // Follows the owners upwards. If the child is among them, adding it would close a circle in
    // which FreeRecord would recurse without end.
    for (int32_t up = sequence.parent; up >= 0; up = Rec(static_cast<uint32_t>(up)).parent)
        if (static_cast<uint32_t>(up) == childHandle.index) return;  // would contain itself
    if (child->loops < 0) {
        Debug::LogWarning("An endless tween inside a sequence plays one pass");
        // An infinite span would leave no finite start for anything appended after it.
        child->loops = 1;
    }
    double span = Span(*child);
    double start = 0;
    switch (placement) {
        case Placement::Append: start = sequence.duration; break;
        case Placement::Insert: start = std::max(0.0, at); break;
        case Placement::Join: start = sequence.lastInsertStart; break;
        case Placement::Prepend:
            // Existing items shift by the new child's span, delay and loops included, and the
            // sequence grows by the same amount.
            for (SequenceItem& item : sequence.items) item.start += span;
            start = 0;
            break;
    }
    SequenceItem item;
    item.start = start;
    item.child = childHandle.index;
    item.childGeneration = childHandle.generation;
    if (placement == Placement::Prepend) {
        sequence.items.insert(sequence.items.begin(), std::move(item));
        sequence.duration += static_cast<float>(span);
    } else {
        sequence.items.push_back(std::move(item));
        sequence.duration = static_cast<float>(std::max<double>(sequence.duration, start + span));
    }
    sequence.lastInsertStart = start;
    // From here on Kill, Complete and Goto ignore the child when called on it directly.
    child->owned = true;
    child->parent = static_cast<int32_t>(sequenceIndex);
}

void TweenManager::AddCallback(TweenRecord& sequence, double at, std::function<void()> fn) {
    if (sequence.started) {
        Debug::LogWarning("A sequence that has started takes no more callbacks");
        return;
    }
    SequenceItem item;
    item.start = std::max(0.0, at);
    item.callback = std::move(fn);
    // A callback placed past the end lengthens the sequence so that the playhead can reach it.
    sequence.duration = static_cast<float>(std::max<double>(sequence.duration, item.start));
    sequence.items.push_back(std::move(item));
}

// At the end an interval is just extra duration, after which the next Append starts; in front it
// also shifts the existing items.
void TweenManager::AddInterval(TweenRecord& sequence, double seconds, bool prepend) {
    if (sequence.started || seconds <= 0) return;
    if (prepend)
        for (SequenceItem& item : sequence.items) item.start += seconds;
    sequence.duration += static_cast<float>(seconds);
}

// Init starts from an empty pool and hooks Update into the tween phase; shutdown drops the
// remaining tweens without their onKill.
EngineModule TweenModule() {
    EngineModule m;
    m.name = "tweens";
    m.init = [](const EngineConfig&) {
        TweenManager::Reset();
        Engine::AddHook(Phase::Tweens, [] { TweenManager::Update(); });
    };
    m.shutdown = [] { TweenManager::Reset(); };
    return m;
}

}  // namespace engine::detail
