#pragma once
// A picker of one option among a row of option objects: only the chosen one is shown, next and
// previous buttons step through them (and a tap on the option area, when there is one, steps
// forward). Without wrap-around it stops at both ends and hides the button that would step past
// them; with it, it goes round. Screens read the chosen index; the step callbacks report each step.

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class CustomSelectOptionUI : public engine::ComponentOf<CustomSelectOptionUI> {
public:
    int currentIndex = -1;
    int count = 0;
    bool isCircleLoop = false;
    std::vector<engine::Ref<engine::GameObject>> optionObjs;
    engine::Ref<engine::Button> btnNext;
    engine::Ref<engine::Button> btnPrevious;
    engine::Ref<engine::Button> btnSelection;  // may be none
    std::function<void(int)> onNextAction;      // may be none
    std::function<void(int)> onPreviousAction;  // may be none

    void Start() override;

    int GetCurrentSelection() const { return currentIndex; }
    // Shows another option without calling the step callbacks; an index out of range, or the one
    // shown, changes nothing.
    void SetCurrentSelection(int index);

    void Next();
    void Previous();

private:
    void RefreshOptions();
    void RefreshButtons();
};

}  // namespace game
