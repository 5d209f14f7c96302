/*
 * Recomputes sizes and positions late in each frame from the current text or children, so changes
 * made earlier in the frame are taken in without a notification. The two stacks keep a running
 * offset, skip inactive children and those without a RectTransform, and overwrite the anchors and
 * pivots of the rest.
 */
#include "content/components/LayoutHelpers.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {

using engine::RectTransform;

void TextSizeFitter::LateUpdate() { Fit(); }

void TextSizeFitter::Fit() {
    auto* text = GetComponent<engine::Text>();
    auto* rt = gameObject()->transformAs<RectTransform>();
    if (!text || !rt) return;
    // Width goes first, because the height the text needs depends on where its lines wrap.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, std::min(text->preferredWidth(), maxWidth));
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, text->preferredHeight());
}

void VerticalStack::LateUpdate() { Arrange(); }

void VerticalStack::Arrange() {
    float y = 0.0f;
    const auto& children = transform()->children();
    for (size_t i = 0; i < children.size(); ++i) {
        // With lastOnTop the children are walked from last to first.
        engine::Transform* child = children[lastOnTop ? children.size() - 1 - i : i];
        auto* rt = dynamic_cast<RectTransform*>(child);
        if (!rt || !child->gameObject()->activeSelf()) continue;
        rt->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rt->SetPivot({0.5f, 1.0f});
        rt->SetAnchoredPosition({0.0f, -y});
        y += rt->size().y + spacing;
    }
    // Takes off the spacing after the last child: heights 40 and 60 with spacing 12 leave y at
    // 124, so the stack is 112 high. Without active children the max gives 0 instead of -12.
    if (!fitHeight) return;
    if (auto* own = gameObject()->transformAs<RectTransform>())
        own->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, std::max(0.0f, y - spacing));
}

void HorizontalStack::LateUpdate() { Arrange(); }

void HorizontalStack::Arrange() {
    float x = 0.0f;
    for (engine::Transform* child : transform()->children()) {
        auto* rt = dynamic_cast<RectTransform*>(child);
        if (!rt || !child->gameObject()->activeSelf()) continue;
        rt->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
        rt->SetPivot({0.0f, 0.5f});
        rt->SetAnchoredPosition({x, 0.0f});
        x += rt->size().x + spacing;
    }
    if (auto* own = gameObject()->transformAs<RectTransform>())
        own->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, std::max(0.0f, x - spacing));
}

}  // namespace content
