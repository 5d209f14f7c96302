#pragma once
// One short message that rises 50 units over 2.5 s from its start place, then deactivates and
// returns its object to the cache it came from.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class IToastCache;

class Toast : public engine::ComponentOf<Toast> {
public:
    static constexpr float kRise = 50.0f;
    static constexpr float kDuration = 2.5f;
    static constexpr float kPadding = 10.0f;

    engine::Ref<engine::Text> text;
    engine::Ref<engine::RectTransform> rect;
    std::string infoText;
    int startPosition = -400;
    // The cache is a component (the toast manager), held weakly like any scene reference.
    engine::Ref<engine::Component> cache;
    std::function<void()> onDone;

    void showToast(IToastCache* cache, const std::string& text, std::function<void()> onDone);

private:
    engine::Routine FitBackgroundLater();
    void Finish();
};

}  // namespace game
