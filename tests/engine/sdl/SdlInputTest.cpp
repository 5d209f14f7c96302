// Window events as raw input: which pointer, where (y up), what is dropped, keys and quitting.

#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/Application.h"
#include "engine/sdl/SdlInput.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using K = RawInputEvent::Kind;

namespace {

class SdlInputTest : public testing_support::EngineTest {
protected:
    // SDL_Event is a union in which motion and button events lay out their fields differently, so
    // only the member that matches the type is filled. A which of SDL_TOUCH_MOUSEID marks a mouse
    // event that SDL made up from a touch.
    SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.which = which;
        }
        return e;
    }
    // SDL gives finger positions as fractions of the window, from 0 to 1 with y down, not in
    // pixels.
    SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    // The list of results is new for each call, but the translator is shared by the whole test, so
    // held buttons and finger ids carry over from one call to the next. An event may add nothing
    // to the list.
    std::vector<RawInputEvent> Feed(std::initializer_list<SDL_Event> events) {
        std::vector<RawInputEvent> out;
        for (const SDL_Event& e : events) input.Translate(e, out);
        return out;
    }
    SdlInput input{720, 1280};
};

TEST_F(SdlInputTest, TheMouseIsPointerZeroWithYUp) {
    auto out = Feed({Mouse(SDL_MOUSEMOTION, 10, 10), Mouse(SDL_MOUSEBUTTONDOWN, 100, 200),
                     Mouse(SDL_MOUSEMOTION, 110, 200), Mouse(SDL_MOUSEBUTTONUP, 110, 210)});
    ASSERT_EQ(out.size(), 3u) << "moving with no button held is no touch";
    EXPECT_EQ(out[0].kind, K::PointerDown);
    EXPECT_EQ(out[0].pointerId, 0);
    // SDL counts y from the top, so 200 in a window 1280 high becomes 1280 - 200 = 1080.
    EXPECT_EQ(out[0].position, Vector2(100, 1080));
    EXPECT_EQ(out[1].kind, K::PointerMove);
    EXPECT_EQ(out[2].kind, K::PointerUp);
    EXPECT_EQ(out[2].position, Vector2(110, 1070));
}

TEST_F(SdlInputTest, FingersTakeTheLowestFreeIdsAndTheirMouseEchoesAreDropped) {
    auto out = Feed({Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), Mouse(SDL_MOUSEBUTTONDOWN, 360, 320, SDL_TOUCH_MOUSEID),
                     Finger(SDL_FINGERDOWN, 78, 0.1f, 0.1f), Finger(SDL_FINGERUP, 77, 0.5f, 0.25f),
                     Finger(SDL_FINGERDOWN, 79, 0.9f, 0.9f), Finger(SDL_FINGERMOTION, 78, 0.2f, 0.1f)});
    // Six events go in and the mouse echo is dropped. Finger 77 takes id 0 and 78 takes id 1;
    // lifting 77 frees 0 for finger 79, while 78 keeps its id.
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[0].pointerId, 0);
    // The fractions give 0.5 * 720 = 360 and 1280 - 0.25 * 1280 = 960.
    EXPECT_EQ(out[0].position, Vector2(360, 960));
    EXPECT_EQ(out[1].pointerId, 1);
    EXPECT_EQ(out[2].kind, K::PointerUp);
    EXPECT_EQ(out[2].pointerId, 0);
    EXPECT_EQ(out[3].pointerId, 0) << "a lifted finger's id is free again";
    EXPECT_EQ(out[4].kind, K::PointerMove);
    EXPECT_EQ(out[4].pointerId, 1);
}

TEST_F(SdlInputTest, EscapeAndBackAreTheBackKeyAndClosingQuits) {
    SDL_Event esc{};
    esc.type = SDL_KEYDOWN;
    esc.key.keysym.sym = SDLK_ESCAPE;
    // Copying the first event keeps its other fields, so the back key differs only in being a
    // release with another key code.
    SDL_Event back = esc;
    back.type = SDL_KEYUP;
    back.key.keysym.sym = SDLK_AC_BACK;
    SDL_Event repeat = esc;
    repeat.key.repeat = 1;
    auto out = Feed({esc, repeat, back});
    ASSERT_EQ(out.size(), 2u) << "key repeats are not presses";
    EXPECT_EQ(out[0].key, KeyCode::Escape);
    EXPECT_EQ(out[1].key, KeyCode::Escape);
    EXPECT_FALSE(Application::quitRequested()) << "the game decides what the back key does";
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    // Closing the window is seen through the application's quit flag, so the translated events are
    // ignored here.
    Feed({close});
    EXPECT_TRUE(Application::quitRequested());
}

}  // namespace
