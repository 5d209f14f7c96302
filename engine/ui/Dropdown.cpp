/*
 * Keeps a chosen index within the option list, mirrors it in the caption, and opens a list of rows
 * cloned from a template. Changes of value pass through Set, while a clicked row goes through
 * Choose, which closes the list and then sets the value.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

void Dropdown::SetValue(int value) { Set(value, true); }
void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

void Dropdown::Set(int value, bool notify) {
    const int last = static_cast<int>(options.size()) - 1;
    // With no options last is -1, and the inner max keeps the range at 0 to 0. With three options,
    // 7 becomes 2.
    value = std::clamp(value, 0, std::max(last, 0));
    const bool changed = value != value_;
    value_ = value;
    // Runs even for an unchanged index, since the option texts may differ, and before the
    // listeners are told.
    RefreshShownValue();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options.push_back({t});
    Set(value_, false);
}

void Dropdown::ClearOptions() {
    options.clear();
    Set(0, false);
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = captionText.get())
        caption->text = value_ < static_cast<int>(options.size()) ? options[static_cast<size_t>(value_)].text : "";
}

void Dropdown::Start() {
    if (Button* item = itemTemplate.get()) item->gameObject()->SetActive(false);
    if (RectTransform* l = list.get()) l->gameObject()->SetActive(false);
    RefreshShownValue();
}

void Dropdown::OnPointerClick(PointerEventData& /*e*/) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    if (expanded_) Hide();
    else Show();
}

void Dropdown::Show() {
    RectTransform* l = list.get();
    Button* item = itemTemplate.get();
    if (expanded_ || !l || !item) return;
    expanded_ = true;
    l->gameObject()->SetActive(true);
    const float rowHeight = item->gameObject()->GetComponent<RectTransform>()->sizeDelta().y;
    // Rows are built at opening, so options changed while the list is open appear only the next
    // time.
    for (int i = 0; i < static_cast<int>(options.size()); ++i) rows_.emplace_back(MakeRow(i, rowHeight));
}

GameObject* Dropdown::MakeRow(int index, float rowHeight) {
    GameObject* row = Instantiate(itemTemplate->gameObject(), list->transform(), false);
    row->name = "Item " + std::to_string(index) + ": " + options[static_cast<size_t>(index)].text;
    auto* rect = row->GetComponent<RectTransform>();
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
    // Anchors and pivot sit on the top edge, so row 2 at height 40 starts at -80.
    rect->SetAnchoredPosition({0, -rowHeight * static_cast<float>(index)});
    if (Text* label = row->GetComponentInChildren<Text>(true)) {
        label->text = options[static_cast<size_t>(index)].text;
        label->supportRichText = false;  // an option's text is shown as it is
    }
    // The listener holds a Ref instead of a bare pointer, so a click after the dropdown is gone
    // does nothing.
    row->GetComponent<Button>()->onClick.AddListener([self = Ref<Dropdown>(this), index] {
        if (Dropdown* d = self.get()) d->Choose(index);
    });
    row->SetActive(true);
    return row;
}

void Dropdown::Choose(int index) {
    // Closing first lets listeners of the value find the list already shut.
    Hide();
    SetValue(index);
}

void Dropdown::Hide() {
    if (!expanded_) return;
    expanded_ = false;
    for (const Ref<GameObject>& row : rows_) Destroy(row);
    rows_.clear();
    if (RectTransform* l = list.get()) l->gameObject()->SetActive(false);
}

}  // namespace engine
