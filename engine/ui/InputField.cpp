/*
 * Runs a text box that takes typed input while it is focused. A click focuses it and makes it the
 * selected object; Update then edits a copy of the text, passes new characters through Filter and
 * hands the result to Apply, which stores it, redraws the label and notifies. Focus lasts only
 * while the field stays selected, so a press elsewhere ends the edit. Text is UTF-8, and limits
 * and deletions count code points, not bytes.
 */
#include "engine/ui/InputField.h"

#include <cctype>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

// Length of the UTF-8 sequence that starts with byte c (1 for stray continuation bytes).
size_t SequenceLength(unsigned char c) {
    // The lead byte's high bits give the length, tested from the longest down because each lower
    // threshold also matches the longer forms.
    if (c >= 0xF0) return 4;
    if (c >= 0xE0) return 3;
    if (c >= 0xC0) return 2;
    return 1;
}

size_t CodePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Drops bytes from the end up to and including a lead byte, so a two-byte "é" goes in one step. An
// empty string is left alone.
void PopCodePoint(std::string& s) {
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) return;
    }
}

bool AsciiAllowed(InputField::ContentType type, char c, const std::string& current) {
    using T = InputField::ContentType;
    bool digit = c >= '0' && c <= '9';
    bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    switch (type) {
        case T::IntegerNumber: return digit || (c == '-' && current.empty());
        case T::DecimalNumber:
            // `current` includes what was accepted earlier in the same input, so "1.2.3" comes out
            // as "1.23".
            return digit || (c == '-' && current.empty()) || (c == '.' && current.find('.') == std::string::npos);
        case T::Alphanumeric: return digit || letter;
        case T::Name: return letter || c == ' ' || c == '\'' || c == '-';
        case T::EmailAddress:
            return digit || letter || std::string_view("!#$%&'*+-/=?^_`{|}~.@").find(c) != std::string_view::npos;
        case T::Standard:
        case T::Password: return static_cast<unsigned char>(c) >= 0x20 && c != 0x7F;
    }
    return false;
}

}  // namespace

// Adds to `current` the characters of `typed` that the field accepts, skipping the others.
// `current` itself isn't checked again, so text already there stays even if it breaks a rule.
std::string InputField::Filter(const std::string& current, const std::string& typed) const {
    std::string out = current;
    size_t count = CodePoints(current);
    for (size_t i = 0; i < typed.size();) {
        unsigned char c = static_cast<unsigned char>(typed[i]);
        // A sequence cut off at the end of the input is shortened to the bytes that are there.
        size_t len = std::min(SequenceLength(c), typed.size() - i);
        // A limit of 0 or less means no limit.
        if (characterLimit > 0 && count >= size_t(characterLimit)) break;
        bool ok;
        if (c == '\n') ok = lineType == LineType::MultiLineNewline && contentType == ContentType::Standard;
        else if (c < 0x80) ok = AsciiAllowed(contentType, static_cast<char>(c), out);
        else ok = contentType == ContentType::Standard || contentType == ContentType::Password ||
                  contentType == ContentType::Name;  // letters beyond ASCII
        if (ok) {
            out.append(typed, i, len);
            ++count;
        }
        i += len;
    }
    return out;
}

void InputField::SetText(const std::string& value) { Apply(Filter("", value), true); }
void InputField::SetTextWithoutNotify(const std::string& value) { Apply(Filter("", value), false); }

void InputField::Apply(std::string value, bool notify) {
    // Compared before the move below empties `value`.
    bool changed = value != text_;
    text_ = std::move(value);
    RefreshLabel();
    // Runs last, so a listener finds the text and label already updated.
    if (changed && notify) onValueChanged.Invoke(text_);
}

bool InputField::anyFocused() {
    for (InputField* f : FindObjectsOfType<InputField>())
        if (f->focused_) return true;
    return false;
}

void InputField::ActivateInputField() {
    if (focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
    caretTime_ = 0;
    // Needed to keep the focus: Update ends the edit as soon as another object, or none, is
    // selected.
    EventSystem::SetSelectedGameObject(gameObject());
    RefreshLabel();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    // Clears the selection only if it is still this object, so one that has passed to another
    // object survives.
    if (EventSystem::currentSelectedGameObject() == gameObject()) EventSystem::SetSelectedGameObject(nullptr);
    RefreshLabel();
}

void InputField::EndEdit() {
    // Focus is dropped first, so an onEndEdit listener may activate the field again.
    DeactivateInputField();
    onEndEdit.Invoke(text_);
}

void InputField::Start() { RefreshLabel(); }

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Ends the focus without running onEndEdit.
    DeactivateInputField();
}

void InputField::OnPointerClick(PointerEventData& /*e*/) { ActivateInputField(); }

void InputField::Update() {
    if (!focused_) return;
    if (EventSystem::currentSelectedGameObject() != gameObject()) {
        EndEdit();  // pressed elsewhere
        return;
    }
    std::string value = text_;
    if (Input::GetKeyDown(KeyCode::Backspace)) PopCodePoint(value);
    // Backspace has already been applied, so a character typed in the same frame can fill the
    // place it freed under the limit.
    value = Filter(value, Input::inputString());
    bool multiLine = lineType == LineType::MultiLineNewline;
    // The line break goes through Filter too, so the character limit and content type still apply
    // to it.
    if (Input::GetKeyDown(KeyCode::Return) && multiLine) value = Filter(value, "\n");
    if (value != text_) Apply(std::move(value), true);
    // Comes after Apply, so onEndEdit carries this frame's typing. Escape keeps the text as well.
    if ((Input::GetKeyDown(KeyCode::Return) && !multiLine) || Input::GetKeyDown(KeyCode::Escape)) {
        EndEdit();
        return;
    }
    caretTime_ += Time::unscaledDeltaTime;
    RefreshLabel();
}

void InputField::RefreshLabel() {
    if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
    Text* label = textComponent.get();
    if (!label) return;
    // One star per code point, so a password of "né" shows two stars though it takes three bytes.
    std::string shown = contentType == ContentType::Password ? std::string(CodePoints(text_), '*') : text_;
    // The caret blinks twice a second.
    if (focused_ && std::fmod(caretTime_, 1.0f) < 0.5f) shown += "|";
    label->supportRichText = false;  // typed text is shown as typed
    label->text = shown;
}

}  // namespace engine
