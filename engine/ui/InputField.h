#pragma once
// A text entry box. A tap focuses it; typed characters (filtered by the content type and the
// character limit) go into `text`, Backspace removes the last character, Return (on one-line
// fields), the back key or a press elsewhere end the edit. The label shows the text (masked for
// passwords) with a blinking caret while focused; the placeholder shows while the text is empty.

#include <string>

#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

class InputField : public ComponentOf<InputField, Selectable>, public IPointerClickHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password };
    enum class LineType { SingleLine, MultiLineNewline };

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;  // 0: no limit
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    // Filtered and cut to the limit like typing; onValueChanged runs when it changed.
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // True while any field has the focus (the window turns the system's text input on).
    static bool anyFocused();

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& e) override;

    // What the content type lets through of `typed` after `current`; exposed for tests.
    std::string Filter(const std::string& current, const std::string& typed) const;

private:
    void Apply(std::string value, bool notify);
    void EndEdit();
    void RefreshLabel();
    std::string text_;
    bool focused_ = false;
    float caretTime_ = 0;
};

}  // namespace engine
