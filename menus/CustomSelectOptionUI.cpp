/*
 * Moves currentIndex through the option list and shows just that option. Clicks bound in Start go
 * to Next and Previous, which change the index, refresh the objects and buttons, and then report
 * the new index. The count is taken once in Start, so the options must be in place by then.
 */
#include "menus/CustomSelectOptionUI.h"

namespace game {

void CustomSelectOptionUI::Start() {
    count = static_cast<int>(optionObjs.size());
    engine::Ref<CustomSelectOptionUI> self(this);
    auto bind = [&self](engine::Button* button, void (CustomSelectOptionUI::*step)()) {
        if (!button) return;
        // Clears earlier listeners, so a repeated Start does not make one click step twice.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self, step] {
            if (self) (self.get()->*step)();
        });
    };
    bind(btnNext.get(), &CustomSelectOptionUI::Next);
    bind(btnPrevious.get(), &CustomSelectOptionUI::Previous);
    bind(btnSelection.get(), &CustomSelectOptionUI::Next);
    // currentIndex starts at -1, so 0 counts as a change and triggers the first refresh; with no
    // options it is out of range and nothing happens.
    SetCurrentSelection(0);
}

void CustomSelectOptionUI::Next() {
    if (!isCircleLoop && currentIndex >= count - 1) return;
    // With three options, 2 goes on to 0; Previous wraps 0 back to 2.
    currentIndex = currentIndex + 1 >= count ? 0 : currentIndex + 1;
    RefreshButtons();
    RefreshOptions();
    if (onNextAction) onNextAction(currentIndex);
}

void CustomSelectOptionUI::Previous() {
    if (!isCircleLoop && currentIndex <= 0) return;
    currentIndex = currentIndex - 1 < 0 ? count - 1 : currentIndex - 1;
    RefreshButtons();
    RefreshOptions();
    if (onPreviousAction) onPreviousAction(currentIndex);
}

void CustomSelectOptionUI::SetCurrentSelection(int index) {
    if (index < 0 || index >= count || index == currentIndex) return;
    currentIndex = index;
    RefreshOptions();
    RefreshButtons();
}

void CustomSelectOptionUI::RefreshOptions() {
    for (int i = 0; i < static_cast<int>(optionObjs.size()); ++i)
        if (engine::GameObject* option = optionObjs[i].get()) option->SetActive(i == currentIndex);
}

void CustomSelectOptionUI::RefreshButtons() {
    if (isCircleLoop) return;
    if (engine::Button* next = btnNext.get()) next->gameObject()->SetActive(currentIndex < count - 1);
    if (engine::Button* previous = btnPrevious.get()) previous->gameObject()->SetActive(currentIndex > 0);
}

}  // namespace game
