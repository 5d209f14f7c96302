#pragma once
// The box the tutorial's lessons are read in: one line at a time, the speaker's name in its band,
// a tap anywhere on the screen for the next line; after the last line it hides and runs its
// action once. Lesson texts are the plain dialogue form, one line each: ":speaker:text:expression"
// (a line without the leading colon is text alone; the expression is not shown here).
//
// A text that is missing or has no line is a warning, and the box hides and runs the action at
// once, so the song it holds goes on.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "presentation/tutorial/ILessonDialog.h"

namespace engine {
class Text;
}

namespace game {

class TutorialLessonBox : public engine::ComponentOf<TutorialLessonBox>,
                          public engine::IPointerClickHandler,
                          public ILessonDialog {
public:
    engine::Ref<engine::Text> lessonText;
    engine::Ref<engine::Text> speakerText;  // optional
    std::string dialogTextId;  // the box's own text, "maps/" + this id
    // Speaker and text of each line.
    std::vector<std::pair<std::string, std::string>> lines;
    int lineIndex = -1;  // the line shown
    std::function<void()> onFinish;

    void PlayLesson(const std::string& dialogueId, std::function<void()> done) override;
    // The next line, or the end after the last.
    void Next();
    void OnPointerClick(engine::PointerEventData& e) override;

    // The lines of a lesson text; lines that are blank are left out.
    static std::vector<std::pair<std::string, std::string>> ReadLines(const std::string& text);

private:
    void ShowLine();
    void Finish();
};

}  // namespace game
