/*
 * Runs the entry as two states, told apart by whether the panel still exists. Closed, it only
 * waits for the opening key; open, it edits the line from the frame's keys and characters and
 * redraws it. Holding the keyboard is tracked apart from the panel, because the panel can
 * disappear without Close being called.
 */
#include "platform/DebugConsoleEntry.h"

#include "engine/Input.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "platform/DebugConsole.h"
#include "platform/OverlayUi.h"

namespace platform {

namespace {
constexpr int kSortingOrder = 32000;  // above every screen of the game
}

void DebugConsoleEntry::Update() {
    using engine::Input;
    using engine::KeyCode;
    if (!isOpen()) {
        ReleaseKeys();  // the panel may have gone with its scene
        if (Input::GetEntryKeyDown(KeyCode::BackQuote)) Open();
        return;
    }
    // Checked before the typed characters, so a closing key discards the line even if Return came
    // in the same frame.
    if (Input::GetEntryKeyDown(KeyCode::Escape) || Input::GetEntryKeyDown(KeyCode::BackQuote)) {
        Close();
        return;
    }
    if (Input::GetEntryKeyDown(KeyCode::Backspace) && !line_.empty()) line_.pop_back();
    // Typed before Return, so a line and its Return within one frame still run together.
    for (char c : Input::inputString())
        if (c != '`' && static_cast<unsigned char>(c) >= ' ') line_ += c;
    if (Input::GetEntryKeyDown(KeyCode::Return)) {
        // Copied because Close clears line_. Closing first also means the command runs with the
        // keyboard released and the panel given up.
        const std::string line = line_;
        Close();
        DebugConsole::Execute(line);
        return;
    }
    Show();
}

void DebugConsoleEntry::OnDestroy() { ReleaseKeys(); }

// The flag pairs each release with an Open, so calling this every frame while closed does nothing
// further.
void DebugConsoleEntry::ReleaseKeys() {
    if (holdsKeys_) engine::Input::CloseTextEntry();
    holdsKeys_ = false;
}

void DebugConsoleEntry::Open() {
    line_.clear();
    engine::Input::OpenTextEntry();
    holdsKeys_ = true;
    engine::GameObject* canvas = ui::OverlayCanvas("DebugConsole", kSortingOrder, transform());
    panel_ = canvas;
    engine::RectTransform* bar = ui::Rect("Entry", canvas->transform(), {0.5f, 1.0f}, {0, -40}, {720, 80});
    ui::Image(bar, engine::Color(0, 0, 0, 0.8f), false);
    text_ = ui::Text(ui::Stretched("Line", bar), "", 32, engine::Color::white(), engine::TextAnchor::MiddleLeft);
    Show();
}

void DebugConsoleEntry::Close() {
    ReleaseKeys();
    if (engine::GameObject* panel = panel_.get()) engine::World::Destroy(panel, 0);
    panel_ = nullptr;
    text_ = nullptr;
    line_.clear();
}

void DebugConsoleEntry::Show() {
    // The text may have been destroyed along with its panel, so it is looked up each time.
    if (engine::Text* text = text_.get()) text->text = "> " + line_;
}

}  // namespace platform
