/*
 * Turns SDL events into the engine's raw input events. Poll first switches text input on or off,
 * then empties SDL's queue through Translate, which appends to the caller's list in the order the
 * events arrived. Positions leave here in logical pixels with y running up, while SDL counts y
 * down. The held mouse button, the finger map and the pause flag last between calls, so what an
 * event yields depends on the ones before it. Quitting and pausing go straight to Application and
 * add nothing to the list.
 */
#include "engine/sdl/SdlInput.h"

#include <SDL.h>

#include <set>

#include "engine/Application.h"
#include "engine/ui/InputField.h"

namespace engine {
namespace {

// Works on key symbols, so letters follow the user's keyboard layout and not the key's place. A
// key that is not listed gives None, which Translate drops; a new key needs a case here before the
// game can see it.
KeyCode MapKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_LEFT: return KeyCode::Left;
        case SDLK_RIGHT: return KeyCode::Right;
        case SDLK_UP: return KeyCode::Up;
        case SDLK_DOWN: return KeyCode::Down;
        case SDLK_0: return KeyCode::Alpha0;
        case SDLK_1: return KeyCode::Alpha1;
        case SDLK_2: return KeyCode::Alpha2;
        case SDLK_a: return KeyCode::A;
        case SDLK_d: return KeyCode::D;
        case SDLK_f: return KeyCode::F;
        case SDLK_j: return KeyCode::J;
        case SDLK_k: return KeyCode::K;
        case SDLK_p: return KeyCode::P;
        case SDLK_s: return KeyCode::S;
        case SDLK_q: return KeyCode::Q;
        case SDLK_w: return KeyCode::W;
        case SDLK_BACKQUOTE: return KeyCode::BackQuote;
        default: return KeyCode::None;
    }
}

RawInputEvent Pointer(RawInputEvent::Kind kind, int id, Vector2 p) {
    RawInputEvent r;
    r.kind = kind;
    r.pointerId = id;
    r.position = p;
    return r;
}

}  // namespace

void SdlInput::Poll(std::vector<RawInputEvent>& out) {
    // The system's text input (an on-screen keyboard on phones) runs while a field has the focus
    // or a one-line entry is open.
    if (WantsTextInput() != textInput_) {
        // SDL is called only when the wanted state changes, not on each poll. The flag starts
        // false, which matches the SDL_StopTextInput call in OpenWindow.
        textInput_ = !textInput_;
        if (textInput_) SDL_StartTextInput();
        else SDL_StopTextInput();
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) Translate(e, out);
}

bool SdlInput::WantsTextInput() { return Input::textEntryOpen() || InputField::anyFocused(); }

// Gives the pointer id of a finger, or -1 when the finger is unknown and `allocate` is false. A
// new finger takes the lowest id not in use: with the mouse held (0) two fingers get 1 and 2, and
// if the first lifts, the next finger down gets 1 again.
int SdlInput::FingerPointer(long long finger, bool allocate) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    std::set<int> used;
    for (auto& [f, id] : fingers_) used.insert(id);
    if (mouseDown_) used.insert(0);
    int id = 0;
    while (used.count(id)) ++id;
    fingers_[finger] = id;
    return id;
}

void SdlInput::Translate(const SDL_Event& e, std::vector<RawInputEvent>& out) {
    using K = RawInputEvent::Kind;
    switch (e.type) {
        case SDL_QUIT: Application::Quit(); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) Application::Quit();
            // Acts only on a minimise while running or a restore while paused. Other window
            // events, such as a move, fail the second test and leave the pause as it is.
            if ((e.window.event == SDL_WINDOWEVENT_MINIMIZED) != paused_ &&
                (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_RESTORED)) {
                paused_ = !paused_;
                Application::SetPaused(paused_);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // A second press while the button is held is dropped, so each PointerDown of the mouse
            // is matched by one PointerUp.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseDown_) break;
            mouseDown_ = true;
            out.push_back(Pointer(K::PointerDown, 0, FromLogical(float(e.button.x), float(e.button.y))));
            break;
        case SDL_MOUSEMOTION:
            // Motion counts only during a drag; there is no hover event.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            out.push_back(Pointer(K::PointerMove, 0, FromLogical(float(e.motion.x), float(e.motion.y))));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            out.push_back(Pointer(K::PointerUp, 0, FromLogical(float(e.button.x), float(e.button.y))));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // The renderer has already mapped finger positions onto the logical screen (0..1).
            Vector2 p = FromLogical(e.tfinger.x * float(width_), e.tfinger.y * float(height_));
            // Only a finger going down may claim an id. Motion or lifting of a finger that was not
            // seen going down gets -1 and is dropped.
            int id = FingerPointer(static_cast<long long>(e.tfinger.fingerId), e.type == SDL_FINGERDOWN);
            if (id < 0) break;
            K kind = e.type == SDL_FINGERDOWN ? K::PointerDown : (e.type == SDL_FINGERUP ? K::PointerUp : K::PointerMove);
            out.push_back(Pointer(kind, id, p));
            // Freed after the event is pushed, so PointerUp still carries the finger's id and the
            // next finger can reuse it.
            if (e.type == SDL_FINGERUP) fingers_.erase(static_cast<long long>(e.tfinger.fingerId));
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is ignored: a held key gives one KeyDown and, later, one KeyUp.
            if (e.key.repeat) break;
            KeyCode k = MapKey(e.key.keysym.sym);
            if (k == KeyCode::None) break;
            RawInputEvent r;
            r.kind = e.type == SDL_KEYDOWN ? K::KeyDown : K::KeyUp;
            r.key = k;
            out.push_back(r);
            break;
        }
        case SDL_TEXTINPUT: {
            RawInputEvent r;
            r.kind = K::Text;
            r.text = e.text.text;
            out.push_back(r);
            break;
        }
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERFOREGROUND: {
            // Shares paused_ with the minimise case above, so when both kinds of event arrive for
            // one change, SetPaused is called once.
            bool background = e.type == SDL_APP_WILLENTERBACKGROUND;
            if (background != paused_) {
                paused_ = background;
                Application::SetPaused(paused_);
            }
            break;
        }
        default: break;
    }
}

}  // namespace engine
