/*
 * PlayLesson loads a text, has ReadLines split it into pairs of speaker and words, turns the box
 * on and shows the first pair; a tap goes through Next to the following one. Running past the last
 * pair and finding no pairs at all both lead to Finish, so the caller's action runs on either
 * path. lineIndex carries the state: -1 means no lesson is being read, otherwise it is an index
 * into lines.
 */
#include "presentation/tutorial/TutorialLessonBox.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    return s;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> TutorialLessonBox::ReadLines(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> out;
    size_t start = 0;
    // A text ending in a newline brings start to the size, which yields one empty line that is
    // skipped; after the last line start is size + 1 and the loop ends.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string_view line = Trimmed(std::string_view(text).substr(start, end - start));
        start = end + 1;
        if (line.empty()) continue;
        if (line.front() != ':') {
            out.emplace_back("", std::string(line));
            continue;
        }
        // ":speaker:text:expression"; the text is what lies between the second and the last colon.
        const size_t afterSpeaker = line.find(':', 1);
        if (afterSpeaker == std::string_view::npos) {
            out.emplace_back("", std::string(line.substr(1)));
            continue;
        }
        // ":cat:Ready: go:smile" gives speaker "cat" and words "Ready: go", so the text may hold
        // colons itself. In ":cat:Go" the second colon is also the last, and all that follows it
        // is the text.
        const size_t lastColon = line.rfind(':');
        std::string_view words = lastColon > afterSpeaker ? line.substr(afterSpeaker + 1, lastColon - afterSpeaker - 1)
                                                         : line.substr(afterSpeaker + 1);
        if (Trimmed(words).empty()) continue;
        out.emplace_back(std::string(line.substr(1, afterSpeaker - 1)), std::string(words));
    }
    return out;
}

void TutorialLessonBox::PlayLesson(const std::string& dialogueId, std::function<void()> done) {
    if (!dialogueId.empty()) dialogTextId = dialogueId;
    // Stored before the text is loaded, because the path for a text without lines calls Finish,
    // which runs it.
    onFinish = std::move(done);
    const std::string path = "maps/" + dialogTextId;
    auto text = engine::Resources::Load<engine::TextAsset>(path);
    lines = text ? ReadLines(text->text) : decltype(lines){};
    lineIndex = -1;
    if (lines.empty()) {
        engine::Debug::LogWarning("Lesson text " + path + (text ? " has no line" : " is missing") +
                                  "; the lesson is left out");
        Finish();
        return;
    }
    gameObject()->SetActive(true);
    Next();
}

void TutorialLessonBox::Next() {
    if (lineIndex + 1 >= static_cast<int>(lines.size())) {
        Finish();
        return;
    }
    ++lineIndex;
    ShowLine();
}

// Finish leaves the index at -1, so a tap arriving after the end cannot start the lines again.
void TutorialLessonBox::OnPointerClick(engine::PointerEventData&) {
    if (lineIndex >= 0) Next();
}

void TutorialLessonBox::ShowLine() {
    const auto& [speaker, words] = lines[static_cast<size_t>(lineIndex)];
    if (engine::Text* label = lessonText.get()) label->text = words;
    if (engine::Text* name = speakerText.get()) name->text = speaker;
}

void TutorialLessonBox::Finish() {
    lineIndex = -1;
    gameObject()->SetActive(false);
    // Cleared before it runs, so an action that opens another lesson on this box keeps its own.
    std::function<void()> action = std::move(onFinish);
    onFinish = nullptr;
    if (action) action();
}

}  // namespace game
