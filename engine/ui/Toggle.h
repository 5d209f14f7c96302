#pragma once
// An on/off switch: a click flips isOn, shows or hides `graphic` and runs onValueChanged. In a
// ToggleGroup only one toggle is on at a time.

#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public ComponentOf<Toggle, Selectable>, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;  // the check mark
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* group);

    void Start() override;
    void OnPointerClick(PointerEventData& e) override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void UpdateGraphic();
    bool isOn_ = true;
    Ref<ToggleGroup> group_;
};

class ToggleGroup : public ComponentOf<ToggleGroup> {
public:
    bool allowSwitchOff = false;

    // Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    std::vector<Toggle*> Toggles() const;
    void SetAllTogglesOff(bool sendCallback = true);
};

}  // namespace engine
