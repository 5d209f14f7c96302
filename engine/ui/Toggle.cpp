#include "engine/ui/Toggle.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

ToggleGroup* Toggle::group() const { return group_.get(); }

void Toggle::SetGroup(ToggleGroup* g) {
    group_ = g;
    if (g && isOn_ && isActiveAndEnabled()) g->NotifyToggleOn(this);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    ToggleGroup* g = group_.get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // A group without switch-off keeps one toggle on: the last one cannot go off.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn_ = true;
            g->NotifyToggleOn(this, notify);
        }
    }
    UpdateGraphic();
    if (notify && isOn_ == on) onValueChanged.Invoke(isOn_);
}

void Toggle::UpdateGraphic() {
    if (Graphic* g = graphic.get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, 0.0f);
}

void Toggle::Start() {
    if (ToggleGroup* g = group_.get(); g && isOn_) g->NotifyToggleOn(this, false);
    UpdateGraphic();
}

void Toggle::OnPointerClick(PointerEventData& /*e*/) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : FindObjectsOfType<Toggle>())
        if (t->group() == this && t->isActiveAndEnabled()) out.push_back(t);
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    for (Toggle* t : Toggles()) {
        if (t == toggle || !t->isOn()) continue;
        t->isOn_ = false;
        t->UpdateGraphic();
        if (sendCallback) t->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : Toggles())
        if (t->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Toggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    for (Toggle* t : Toggles()) {
        if (!t->isOn()) continue;
        t->isOn_ = false;
        t->UpdateGraphic();
        if (sendCallback) t->onValueChanged.Invoke(false);
    }
}

}  // namespace engine
