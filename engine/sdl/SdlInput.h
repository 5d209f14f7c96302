#pragma once
// Window events as raw input: the mouse is pointer 0, each finger takes the lowest free pointer
// id, mouse events SDL makes up from touches are dropped (the finger events carry them), Escape
// and the Android back key are the back key (KeyCode::Escape), closing the window quits, and
// minimising pauses the game.

#include <map>
#include <vector>

#include "engine/Input.h"

union SDL_Event;

namespace engine {

class SdlInput final : public InputSource {
public:
    SdlInput(int width, int height) : width_(width), height_(height) {}
    void Poll(std::vector<RawInputEvent>& out) override;
    // One event's raw input (public for tests).
    void Translate(const SDL_Event& e, std::vector<RawInputEvent>& out);
    // Whether the system's text input should run: a focused field or an open text entry.
    static bool WantsTextInput();

private:
    int FingerPointer(long long finger, bool allocate);
    Vector2 FromLogical(float x, float y) const { return {x, float(height_) - y}; }
    int width_, height_;
    bool mouseDown_ = false;
    bool paused_ = false;
    bool textInput_ = false;
    std::map<long long, int> fingers_;  // SDL finger id -> pointer id
};

}  // namespace engine
