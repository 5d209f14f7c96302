#pragma once
// The screen the game draws on, in pixels: the window's logical size, or the headless size
// (720 x 1280 unless configured). The safe area is the part free of notches and rounded corners;
// it is the whole screen unless a backend or a test says otherwise.

#include "engine/Math.h"

namespace engine {

enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static float dpi() { return dpi_; }
    static Rect safeArea() { return safeAreaSet_ ? safeArea_ : Rect(0, 0, float(width_), float(height_)); }
    static ScreenOrientation orientation() { return orientation_; }
    static float aspect() { return height_ > 0 ? float(width_) / float(height_) : 1.0f; }

    // Backend and test side. A new size keeps an explicitly set safe area only when it still fits.
    static void SetSize(int width, int height);
    static void SetSafeArea(Rect area);
    static void ResetSafeArea() { safeAreaSet_ = false; }
    static void SetDpi(float dpi) { dpi_ = dpi; }
    static void SetOrientation(ScreenOrientation o) { orientation_ = o; }
    static void Reset();

    static constexpr int kDefaultWidth = 720;
    static constexpr int kDefaultHeight = 1280;

private:
    static inline int width_ = kDefaultWidth;
    static inline int height_ = kDefaultHeight;
    static inline float dpi_ = 320.0f;
    static inline Rect safeArea_;
    static inline bool safeAreaSet_ = false;
    static inline ScreenOrientation orientation_ = ScreenOrientation::Portrait;
};

}  // namespace engine
