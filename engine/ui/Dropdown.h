#pragma once
// A pick-one list: a caption shows the chosen option's text; a tap opens the option list (the
// `list` object, hidden while closed), a tap on an option chooses it and closes the list, a tap
// on the dropdown again closes it unchanged. The option rows are copies of `itemTemplate` (a
// button with a text below it), made each time the list opens and stacked downwards.
//
// Rules:
// - `value` is an index into `options`; setting it is clamped to the options (0 when there are
//   none) and onValueChanged runs only when it changed.
// - Changing the options refreshes the caption; the value stays where it was, clamped.

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

class Dropdown : public ComponentOf<Dropdown, Selectable>, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
    };

    Ref<Text> captionText;           // shows the chosen option
    Ref<RectTransform> list;         // holds the rows while open
    Ref<Button> itemTemplate;        // one row: copied per option, kept hidden
    std::vector<OptionData> options;
    Event<int> onValueChanged;

    int value() const { return value_; }
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    // Shows the chosen option's text in the caption ("" when there are none).
    void RefreshShownValue();

    bool IsExpanded() const { return expanded_; }
    void Show();
    void Hide();

    void Start() override;
    void OnPointerClick(PointerEventData& e) override;

private:
    void Set(int value, bool notify);
    void Choose(int index);
    GameObject* MakeRow(int index, float rowHeight);
    int value_ = 0;
    bool expanded_ = false;
    std::vector<Ref<GameObject>> rows_;
};

}  // namespace engine
