#include "presentation/widgets/FpsCounter.h"

#include <charconv>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Time.h"
#include "menus/SettingController.h"

namespace game {

void FpsCounter::Awake() { ins = this; }

void FpsCounter::Start() { ShowFPS(SettingController::IsShowFPSStatus()); }

void FpsCounter::ShowFPS(bool show) {
    if (_fpsText) _fpsText->gameObject()->SetActive(show);
}

void FpsCounter::Update() {
    const float now = engine::Time::unscaledTime;
    if (now <= nextRefresh_) return;
    const float frame = engine::Time::unscaledDeltaTime;
    // A frame of no measurable length (the first one, a paused clock) says nothing of the rate.
    if (!(frame > 0.0f) || !std::isfinite(frame)) return;
    if (engine::Text* label = _fpsText.get()) {
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, engine::Mathf::TruncToInt(1.0f / frame)).ptr;
        // Rewritten in place, so the label keeps its room from one refresh to the next.
        label->text.assign(kPrefix).append(digits, end);
    }
    nextRefresh_ = now + _hudRefreshRate;
}

}  // namespace game
