#pragma once
// The window's way into the debug console: the back-quote key opens a one-line entry at the top
// of the screen; typed characters go into it, Backspace takes one back, Return runs the line and
// Escape (or the back-quote key again) closes it without running. While it is open it holds the
// keyboard, so what is typed into it never presses the game's keys (the match's lanes).

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace platform {

class DebugConsoleEntry : public engine::ComponentOf<DebugConsoleEntry> {
public:
    void Update() override;
    void OnDestroy() override;

    bool isOpen() const { return static_cast<bool>(panel_); }
    const std::string& line() const { return line_; }

private:
    void Open();
    void Close();
    void Show();
    void ReleaseKeys();

    std::string line_;
    bool holdsKeys_ = false;
    engine::Ref<engine::GameObject> panel_;
    engine::Ref<engine::Text> text_;
};

}  // namespace platform
