#pragma once
// A typewriter label for lyrics: types the text in at 0.05 s a character and may hide itself
// when done, at once or some whole seconds later.

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"

namespace game {

class TextAnimation : public engine::ComponentOf<TextAnimation> {
public:
    ENGINE_OPERATIONS;

    static constexpr float kSecondsPerCharacter = 0.05f;

    engine::Ref<engine::Text> textUI;
    bool isPlayAnimation = true;
    bool autoHideWhenFinish = true;
    int timeDisplayBeforeHide = 0;  // whole seconds

    void Play(const std::string& text);

private:
    void Finished();
    engine::Coroutine pendingHide_;
};

}  // namespace game
