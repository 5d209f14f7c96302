/*
 * Updates the static state that the inline getters read, keeping both sides at least 1.
 */
#include "engine/render/Screen.h"

namespace engine {

void Screen::SetSize(int width, int height) {
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
    // A full 720 x 1280 area has yMax 1280, so a change to 1280 x 720 drops it.
    if (safeAreaSet_ && (safeArea_.xMax() > float(width_) || safeArea_.yMax() > float(height_))) safeAreaSet_ = false;
    // Replaces whatever SetOrientation stored; a square counts as Portrait.
    orientation_ = width_ > height_ ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void Screen::SetSafeArea(Rect area) {
    safeArea_ = area;
    safeAreaSet_ = true;
}

void Screen::Reset() {
    width_ = kDefaultWidth;
    height_ = kDefaultHeight;
    dpi_ = 320.0f;
    safeAreaSet_ = false;
    orientation_ = ScreenOrientation::Portrait;
}

}  // namespace engine
