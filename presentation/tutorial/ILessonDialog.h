#pragma once
// What the tutorial asks of the dialogue box on its lesson template: play a lesson text and call
// back once, after the box has hidden itself following the last line. The box on the template
// is found by this interface, so any dialogue box that can play a text by id can stand there.

#include <functional>
#include <string>

namespace game {

class ILessonDialog {
public:
    virtual ~ILessonDialog() = default;
    // Plays the text "maps/" + `dialogueId`, or the box's own text when the id is empty; `done`
    // runs once when the box hides (at once when there is no text to play).
    virtual void PlayLesson(const std::string& dialogueId, std::function<void()> done) = 0;
};

}  // namespace game
