#include "presentation/TimeCountDown.h"

#include <cmath>
#include <limits>

#include "core/Utils.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

float Now() { return engine::Time::realtimeSinceStartup; }

// Whole seconds shown for a time left, never below none; a time that is not a number shows as
// none left.
int WholeSeconds(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0f) return 0;
    const float up = std::ceil(seconds);
    if (up >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(up);
}

}  // namespace

void TimeCountDown::Start() {
    if (!text) text = GetComponent<engine::Text>();
    if (time > 0.0f) {
        time = std::trunc(time);
        lastUpdateTime = Now();
        isRunning = true;
        isUpdateText = true;
        RefreshText();
        lastWholeSecond = WholeSeconds(time);
    }
}

void TimeCountDown::Update() {
    if (!isRunning) return;
    // Whole-second steps on an even clock land on 0 exactly: that is the end too, rather than a
    // further second that would read -1.
    if (time <= 0.0f) {
        isRunning = false;
        if (onFinish) onFinish(true);
        return;
    }
    const float now = Now();
    if (now < lastUpdateTime + updateInterval) return;
    time -= now - lastUpdateTime;
    const int whole = WholeSeconds(time);
    if (whole < lastWholeSecond) {
        lastWholeSecond = whole;
        if (onTick) onTick(whole);
    }
    RefreshText();
    lastUpdateTime = now;
}

void TimeCountDown::OnDisable() { Stop(); }

void TimeCountDown::StartRun(int seconds, FinishCallback finish, TickCallback tick) {
    time = static_cast<float>(seconds);
    lastUpdateTime = Now();
    isRunning = true;
    isUpdateText = true;
    RefreshText();
    lastWholeSecond = seconds;
    onFinish = std::move(finish);
    onTick = std::move(tick);
}

void TimeCountDown::Stop() { isRunning = false; }

int TimeCountDown::GetTime() const {
    if (!std::isfinite(time)) return 0;
    return static_cast<int>(std::trunc(time));
}

void TimeCountDown::setText(const std::string& value) {
    // A count started before this component's start step already writes to its own label.
    if (!text) text = GetComponent<engine::Text>();
    if (engine::Text* label = text.get()) label->text = value;
}

std::string TimeCountDown::Label(float seconds) const {
    const int whole = WholeSeconds(seconds);
    return prefixTxt + (isTimeFormat ? Utils::FormatDuration(whole) : std::to_string(whole)) + endTxt;
}

void TimeCountDown::RefreshText() {
    if (isUpdateText) setText(Label(time));
}

}  // namespace game
