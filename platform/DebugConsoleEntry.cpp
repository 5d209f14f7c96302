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
        if (Input::GetKeyDown(KeyCode::BackQuote)) Open();
        return;
    }
    if (Input::GetKeyDown(KeyCode::Escape) || Input::GetKeyDown(KeyCode::BackQuote)) {
        Close();
        return;
    }
    if (Input::GetKeyDown(KeyCode::Return)) {
        const std::string line = line_;
        Close();
        DebugConsole::Execute(line);
        return;
    }
    if (Input::GetKeyDown(KeyCode::Backspace) && !line_.empty()) line_.pop_back();
    for (char c : Input::inputString())
        if (c != '`' && static_cast<unsigned char>(c) >= ' ') line_ += c;
    Show();
}

void DebugConsoleEntry::Open() {
    line_.clear();
    engine::GameObject* canvas = ui::OverlayCanvas("DebugConsole", kSortingOrder, transform());
    panel_ = canvas;
    engine::RectTransform* bar = ui::Rect("Entry", canvas->transform(), {0.5f, 1.0f}, {0, -40}, {720, 80});
    ui::Image(bar, engine::Color(0, 0, 0, 0.8f), false);
    text_ = ui::Text(ui::Stretched("Line", bar), "", 32, engine::Color::white(), engine::TextAnchor::MiddleLeft);
    Show();
}

void DebugConsoleEntry::Close() {
    if (engine::GameObject* panel = panel_.get()) engine::World::Destroy(panel, 0);
    panel_ = nullptr;
    text_ = nullptr;
    line_.clear();
}

void DebugConsoleEntry::Show() {
    if (engine::Text* text = text_.get()) text->text = "> " + line_;
}

}  // namespace platform
