#pragma once
// Keeps the "SafeArea" child of every interface canvas inside the device's safe area, and tells
// listeners when the screen turns or is resized. The oldest live instance watches the screen for
// all of them; the others only register.

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

class CanvasHelper : public engine::ComponentOf<CanvasHelper> {
public:
    static inline engine::Event<> onOrientationChange;
    static inline engine::Event<> onResolutionChange;
    static bool isLandscape() { return isLandscape_; }

    // Every live instance, oldest first.
    static const std::vector<engine::Ref<CanvasHelper>>& instances() { return instances_; }

    // The size delta of the first registered "SafeArea" rectangle, or the canvas size without one.
    static engine::Vector2 GetSafeAreaSize();
    // The size delta of the oldest instance's canvas rectangle; zero while none is registered.
    static engine::Vector2 GetCanvasSize();

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::RectTransform> safeAreaTransform;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Sets the "SafeArea" child's anchors to the safe area's share of the canvas.
    void ApplySafeArea();

    // Phones and tablets report turns and safe-area changes; desktop windows report resizes.
    static bool IsMobilePlatform();

private:
    static void OrientationChanged();
    static void ResolutionChanged();
    static void SafeAreaChanged();
    static void RegisterReset();

    static inline bool isLandscape_ = false;
    static inline std::vector<engine::Ref<CanvasHelper>> instances_;
    static inline bool screenChangeVarsInitialized = false;
    static inline engine::ScreenOrientation lastOrientation = engine::ScreenOrientation::Portrait;
    static inline engine::Vector2 lastResolution{0, 0};
    static inline engine::Rect lastSafeArea{};
};

}  // namespace game
