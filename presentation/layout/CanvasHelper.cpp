/*
 * Keeps one shared list of live canvas helpers and lets the instance at its front poll the screen
 * each frame. Awake finds an instance's rectangles and registers it, Start fits its own safe-area
 * child, and a later safe-area change on mobile refits the whole list. The last seen orientation,
 * resolution and safe area are static, so one comparison serves all canvases. Each handler stores
 * the new value, or the same change would be reported again on the next frame.
 */
#include "presentation/layout/CanvasHelper.h"

#include <algorithm>

#include "core/GameStatics.h"
#include "engine/Application.h"
#include "engine/GameObject.h"

namespace game {

using engine::Screen;
using engine::ScreenOrientation;
using engine::Vector2;

namespace {
Vector2 ScreenSize() { return {float(Screen::width()), float(Screen::height())}; }
}  // namespace

// The local flag registers the reset once, however many instances wake. A static added to the
// class needs its own line in this lambda, or its value outlives the reset.
void CanvasHelper::RegisterReset() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterStaticReset([] {
        onOrientationChange = engine::Event<>();
        onResolutionChange = engine::Event<>();
        isLandscape_ = false;
        instances_.clear();
        screenChangeVarsInitialized = false;
        lastOrientation = ScreenOrientation::Portrait;
        lastResolution = {0, 0};
        lastSafeArea = {};
    });
}

bool CanvasHelper::IsMobilePlatform() {
    const std::string& p = engine::Application::platform;
    return p == "Android" || p == "IPhonePlayer";
}

void CanvasHelper::Awake() {
    RegisterReset();
    // Dead references go first so that the front entry is a live watcher; the search below keeps a
    // repeated Awake from listing this instance twice.
    std::erase_if(instances_, [](const engine::Ref<CanvasHelper>& r) { return !r; });
    if (std::find(instances_.begin(), instances_.end(), engine::Ref<CanvasHelper>(this)) == instances_.end())
        instances_.emplace_back(this);
    canvas = GetComponent<engine::Canvas>();
    rectTransform = gameObject()->transformAs<engine::RectTransform>();
    // Only direct children are searched and the first match wins. Without one the pointer stays
    // null and ApplySafeArea does nothing.
    engine::Transform* child = nullptr;
    for (engine::Transform* t : transform()->children())
        if (t->gameObject()->name == "SafeArea") {
            child = t;
            break;
        }
    safeAreaTransform = child ? child->gameObject()->transformAs<engine::RectTransform>() : nullptr;
    // The first instance to wake takes the baseline, so the starting state is not reported as a
    // change. Later ones leave it alone, since overwriting it could hide a change not yet
    // reported.
    if (!screenChangeVarsInitialized) {
        lastOrientation = Screen::orientation();
        lastResolution = ScreenSize();
        lastSafeArea = Screen::safeArea();
        screenChangeVarsInitialized = true;
    }
}

void CanvasHelper::Start() { ApplySafeArea(); }

void CanvasHelper::OnDestroy() {
    // Removing the front entry hands the watching to the next oldest instance.
    std::erase_if(instances_, [this](const engine::Ref<CanvasHelper>& r) { return !r || r.get() == this; });
}

void CanvasHelper::Update() {
    if (instances_.empty() || instances_.front().get() != this) return;
    if (IsMobilePlatform()) {
        if (Screen::orientation() != lastOrientation) OrientationChanged();
        if (!(Screen::safeArea() == lastSafeArea)) SafeAreaChanged();
    } else if (ScreenSize() != lastResolution) {
        ResolutionChanged();
    }
}

void CanvasHelper::ApplySafeArea() {
    if (!safeAreaTransform) return;
    engine::Rect safe = Screen::safeArea();
    engine::Rect pixels = canvas ? canvas->pixelRect() : engine::Rect(0, 0, ScreenSize().x, ScreenSize().y);
    // A canvas without area would make the divisions below meaningless, so the anchors keep their
    // earlier values.
    if (pixels.width <= 0 || pixels.height <= 0) return;
    // Anchors are fractions of the canvas: on 1000 by 2000 pixels, a safe area from y 100 to 1900
    // gives 0.05 and 0.95.
    safeAreaTransform->SetAnchorMin({safe.x / pixels.width, safe.y / pixels.height});
    safeAreaTransform->SetAnchorMax({safe.xMax() / pixels.width, safe.yMax() / pixels.height});
}

void CanvasHelper::OrientationChanged() {
    // State is stored before the event fires, so listeners already read the new isLandscape.
    lastOrientation = Screen::orientation();
    lastResolution = ScreenSize();
    isLandscape_ = lastOrientation == ScreenOrientation::LandscapeLeft ||
                   lastOrientation == ScreenOrientation::LandscapeRight;
    onOrientationChange.Invoke();
}

void CanvasHelper::ResolutionChanged() {
    lastResolution = ScreenSize();
    // A square window counts as portrait.
    isLandscape_ = lastResolution.y < lastResolution.x;
    onResolutionChange.Invoke();
}

void CanvasHelper::SafeAreaChanged() {
    lastSafeArea = Screen::safeArea();
    // Over a copy: applying may run layout code that creates or destroys canvases.
    auto list = instances_;
    for (const auto& helper : list)
        if (helper) helper->ApplySafeArea();
}

Vector2 CanvasHelper::GetSafeAreaSize() {
    for (const auto& helper : instances_)
        if (helper && helper->safeAreaTransform) return helper->safeAreaTransform->sizeDelta();
    return GetCanvasSize();
}

Vector2 CanvasHelper::GetCanvasSize() {
    for (const auto& helper : instances_)
        if (helper) return helper->rectTransform ? helper->rectTransform->sizeDelta() : Vector2{};
    return {};
}

}  // namespace game
