#include "presentation/widgets/NumberRunning.h"

#include <charconv>
#include <cmath>

#include "core/Utils.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Time.h"

namespace game {

namespace {

// The general text form of a number: the shortest text that reads back the same, in plain
// digits unless the number is very large or very small.
std::string GeneralText(double v) {
    char buf[64];
    double a = std::fabs(v);
    bool plain = a == 0.0 || (a >= 1e-5 && a < 1e15);
    auto r = plain ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed)
                   : std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string();
}

}  // namespace

const engine::OperationTable* NumberRunning::Operations() const {
    static const engine::OperationTable table(
        Super::Operations(), {engine::Op("setPrefix", &NumberRunning::setPrefix),
                              engine::Op("setSuffic", &NumberRunning::setSuffic),
                              engine::Op("setText", &NumberRunning::setText)});
    return &table;
}

void NumberRunning::Start() {
    if (!text) text = GetComponent<engine::Text>();
}

void NumberRunning::setText(const std::string& value) {
    if (text) text->text = value;
}

void NumberRunning::startRun(double from, double to, float seconds, std::function<void()> callback) {
    numFrom = from;
    numTo = to;
    // A zero duration or frame time makes the share infinite or not a number; the truncation
    // saturates (one big step) or gives 0 (steps of one) instead of overflowing.
    double frames = double(seconds) / double(engine::Time::deltaTime);
    step_ = engine::Mathf::TruncToInt((to - from) / frames);
    if (step_ == 0) {
        if (from < to) step_ = 1;
        else if (from > to) step_ = -1;
        else {
            running_ = false;
            if (callback) callback();
            return;
        }
    }
    onDone_ = std::move(callback);
    running_ = true;
}

void NumberRunning::Update() {
    if (!running_) return;
    bool up = step_ >= 1;
    if ((up && numFrom < numTo - step_) || (!up && numFrom > numTo - step_)) {
        numFrom += step_;
    } else {
        running_ = false;
        numFrom = numTo;
        ShowNumber();
        // Moved out first: the callback may start the next run.
        auto done = std::move(onDone_);
        onDone_ = nullptr;
        if (done) done();
        return;
    }
    ShowNumber();
}

void NumberRunning::ShowNumber() {
    if (!text) return;
    text->text = prefix + (isDotFormat ? Utils::FormatThousands(numFrom) : GeneralText(numFrom)) + suffix;
}

}  // namespace game
