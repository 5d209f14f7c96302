/*
 * Runs one toast from its message to its return to the cache. showToast resets the place, sets the
 * text and starts two things side by side: a routine that fits the background to the text, and the
 * rise, whose completion calls Finish. The object is reused, so each showToast call replaces the
 * cache, callback and text of the one before.
 */
#include "menus/Toast.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/IToastCache.h"

namespace game {

void Toast::showToast(IToastCache* toastCache, const std::string& message, std::function<void()> done) {
    cache = dynamic_cast<engine::Component*>(toastCache);
    onDone = std::move(done);
    infoText = message;
    if (!text) text = GetComponent<engine::Text>();
    if (!text) text = GetComponentInChildren<engine::Text>(true);
    if (!rect) rect = gameObject()->transformAs<engine::RectTransform>();
    if (!rect) return;

    rect->SetAnchoredPosition({0.0f, static_cast<float>(startPosition)});
    if (text) text->text = infoText;
    StartCoroutine(FitBackgroundLater());
    transform()->SetAsLastSibling();  // the newest toast on top

    engine::GameObject* go = gameObject();
    // A reused object may still have a tween under this id, which would pull against the new one.
    engine::tween::Kill(go, false);
    // Read after the reset above, so a start of -400 rises to -350 instead of adding to the last
    // run's end.
    float from = rect->anchoredPosition().y;
    engine::tween::AnchorPosY(rect.get(), from + kRise, kDuration)
        .SetEase(engine::Ease::OutQuad)
        .SetId(go)
        .OnComplete([self = engine::Ref<Toast>(this)] {
            if (self) self->Finish();
        });
}

// The text's rectangle takes its size from the text a little after it was set; the background
// follows two physics steps later, in real time.
engine::Routine Toast::FitBackgroundLater() {
    co_await engine::WaitRealtime(2.0f * engine::Time::fixedDeltaTime);
    engine::RectTransform* own = rect.get();
    engine::Text* label = text.get();
    if (!own || !label || !label->rectTransform()) co_return;
    engine::Vector2 size = label->rectTransform()->size();
    // A label 200 wide gets a background of 210, the padding being the total for both sides.
    own->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x + kPadding);
    own->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y + kPadding);
}

void Toast::Finish() {
    gameObject()->SetActive(false);
    if (auto* target = dynamic_cast<IToastCache*>(cache.get())) target->backToCache(gameObject());
    // Called through a copy, because the callback may show this same toast again and so replace
    // onDone while it runs.
    if (auto done = onDone) done();
}

}  // namespace game
