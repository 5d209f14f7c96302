#pragma once
// Goes on behind a gated interstitial exactly once: at once when no advert is shown (or there is
// no advert manager), else when the shown advert closes.

#include <functional>

namespace game {

class AdvertGate {
public:
    // isMain picks the match-and-result gate over the menu gate.
    static void Then(bool isMain, std::function<void()> goOn);
};

}  // namespace game
