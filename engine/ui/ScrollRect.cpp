/*
 * Scrolls a content rectangle by writing its anchored position, from drags, scrollbar listeners
 * and a per-frame step for glide and spring-back. Drags work from positions saved when they began,
 * and LateUpdate measures their speed so that the glide can continue after release. Limits and
 * normalised positions both come from the content and view bounds. LateUpdate also compares the
 * content with its last known position to decide when to refresh the scrollbars and raise
 * onValueChanged.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"

namespace engine {
namespace {

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float MinOf(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float MaxOf(const Rect& r, int axis) { return axis == 0 ? r.xMax() : r.yMax(); }
float SizeOf(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

// Critically damped spring toward a target, as used for the elastic pull-back.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // A step that reaches beyond the target lands on it with zero velocity, so the spring does not
    // swing past. dt must be above zero here, which LateUpdate checks before calling.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = (out - target) / dt;
    }
    return out;
}

// How far a rubber band gives when pulled `over` units beyond the edge of a view of `viewSize`.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // Pulling 100 units past a view of 100 gives (1 - 1 / 1.55) * 100, about 35.5. However long
    // the pull, the result does not exceed the view size.
    return (1.0f - 1.0f / (std::fabs(over) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(over);
}

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (viewport) return viewport.get();
    return gameObject()->transformAs<RectTransform>();
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* v = ViewRect();
    return v ? v->rect() : Rect();
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* c = content.get();
    RectTransform* v = ViewRect();
    if (!c || !v) return {};
    Vector3 w[4];
    c->GetWorldCorners(w);
    Matrix4x4 toView = v->worldToLocalMatrix();
    Vector3 lo = toView.MultiplyPoint(w[0]), hi = lo;
    for (int i = 1; i < 4; ++i) {
        Vector3 p = toView.MultiplyPoint(w[i]);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), 0};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), 0};
    }
    Rect b{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    // Content smaller than the view counts as view-sized, grown around its pivot.
    Rect view = ViewBounds();
    Vector2 pivot = c->pivot();
    // Content 60 wide with pivot 0.5 in a view of 100 has its left edge moved 20 to the left and
    // counts as 100 wide. Nothing is then hidden on this axis, and CalculateOffset pulls the
    // content to the place its pivot names.
    if (b.width < view.width) {
        b.x -= (view.width - b.width) * pivot.x;
        b.width = view.width;
    }
    if (b.height < view.height) {
        b.y -= (view.height - b.height) * pivot.y;
        b.height = view.height;
    }
    return b;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Rect cb = ContentBounds(), vb = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        float lo = MinOf(cb, axis) + At(delta, axis);
        float hi = MaxOf(cb, axis) + At(delta, axis);
        // With a view of 0..100 and content of 0..300, a delta of 20 opens a gap on the low side
        // and gives -20, while -250 puts the high edge at 50 and gives 50. One branch is enough
        // because ContentBounds is at least as large as the view.
        float minOffset = MinOf(vb, axis) - lo;
        float maxOffset = MaxOf(vb, axis) - hi;
        if (minOffset < -0.001f) At(offset, axis) = minOffset;
        else if (maxOffset > 0.001f) At(offset, axis) = maxOffset;
    }
    return offset;
}

float ScrollRect::Normalized(int axis) const {
    Rect cb = ContentBounds(), vb = ViewBounds();
    float hidden = SizeOf(cb, axis) - SizeOf(vb, axis);
    if (hidden <= 0.001f) return MinOf(vb, axis) > MinOf(cb, axis) + 0.001f ? 1.0f : 0.0f;
    // A view of 0..100 and content of -50..250 hide 200 units, so the result is 50 / 200 = 0.25.
    // It leaves 0..1 while the content is pulled past an edge.
    return (MinOf(vb, axis) - MinOf(cb, axis)) / hidden;
}

float ScrollRect::horizontalNormalizedPosition() const { return Normalized(0); }
float ScrollRect::verticalNormalizedPosition() const { return Normalized(1); }

void ScrollRect::SetNormalized(int axis, float v) {
    RectTransform* c = content.get();
    if (!c) return;
    Rect cb = ContentBounds(), vb = ViewBounds();
    float hidden = SizeOf(cb, axis) - SizeOf(vb, axis);
    // The inverse of Normalized: 0.25 with 200 hidden units puts the content's low edge 50 below
    // the view's.
    float targetMin = MinOf(vb, axis) - v * hidden;
    float move = targetMin - MinOf(cb, axis);
    if (std::fabs(move) <= 0.0001f) return;
    Vector2 p = c->anchoredPosition();
    At(p, axis) += move;
    c->SetAnchoredPosition(p);
    // Stops the glide on this axis, which would otherwise carry the content away from the position
    // just set.
    At(velocity, axis) = 0;
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalized(0, p.x);
    SetNormalized(1, p.y);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    RectTransform* c = content.get();
    if (!c) return;
    Vector2 cur = c->anchoredPosition();
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p != cur) c->SetAnchoredPosition(p);
}

Vector2 ScrollRect::PointerInView(const PointerEventData& e) const {
    Vector2 local;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), e.position, EventCameraFor(gameObject()), local);
    return local;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*e*/) { velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    // From where the finger went down, so the content stays under it through the drag threshold.
    PointerEventData start = e;
    start.position = e.pressPosition;
    pointerStart_ = PointerInView(start);
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !isActiveAndEnabled() || !content) return;
    // Measured from the start of the drag rather than from the last event, so the rubber-band
    // resistance does not build up on itself.
    Vector2 position = contentStart_ + (PointerInView(e) - pointerStart_);
    Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        Rect vb = ViewBounds();
        // Past the edge the content follows the finger less and less.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, vb.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, vb.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& /*e*/) { dragging_ = false; }

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    // Unscaled time keeps the glide and spring running when game time is slowed or paused.
    float dt = Time::unscaledDeltaTime;
    Vector2 offset = CalculateOffset({});
    if (!dragging_ && dt > 0 && (offset != Vector2() || velocity != Vector2())) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = At(velocity, axis);
            if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                At(position, axis) = SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of the frame rate: 0.135
                // leaves 13.5% of the speed after one second, however many frames that took.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                At(position, axis) += v * dt;
            } else {
                v = 0;
            }
        }
        // The loop above springs back only in Elastic mode, so a clamped step is cut back to the
        // edge before it is written.
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    Vector2 now = c->anchoredPosition();
    if (dragging_ && inertia && dt > 0) {
        Vector2 fresh = (now - prevPosition_) / dt;
        // Blends towards this frame's speed, about a sixth of the way at 60 frames a second, so
        // that one jerky frame does not decide the glide.
        velocity = Vector2::Lerp(velocity, fresh, dt * 10.0f);
    }
    // The first pass after enabling refreshes the bars without raising the event, since there is
    // no current earlier position to compare with.
    if (!hasPrev_ || now != prevPosition_) {
        SyncScrollbars();
        if (hasPrev_) onValueChanged.Invoke(normalizedPosition());
    }
    prevPosition_ = now;
    hasPrev_ = true;
}

void ScrollRect::OnEnable() {
    Ref<ScrollRect> self(this);
    if (Scrollbar* h = horizontalScrollbar.get()) {
        // Remembered so that OnDisable removes the listener from this same bar even if
        // horizontalScrollbar is reassigned meanwhile.
        boundH_ = h;
        listenerH_ = h->onValueChanged.AddListener([self](float v) {
            if (ScrollRect* s = self.get()) s->SetHorizontalNormalizedPosition(v);
        });
    }
    if (Scrollbar* v = verticalScrollbar.get()) {
        boundV_ = v;
        listenerV_ = v->onValueChanged.AddListener([self](float value) {
            if (ScrollRect* s = self.get()) s->SetVerticalNormalizedPosition(value);
        });
    }
    hasPrev_ = false;
}

void ScrollRect::OnDisable() {
    if (Scrollbar* h = boundH_.get()) h->onValueChanged.RemoveListener(listenerH_);
    if (Scrollbar* v = boundV_.get()) v->onValueChanged.RemoveListener(listenerV_);
    boundH_ = nullptr;
    boundV_ = nullptr;
    dragging_ = false;
    velocity = {};
}

void ScrollRect::SyncScrollbars() {
    Rect cb = ContentBounds(), vb = ViewBounds();
    if (Scrollbar* h = horizontalScrollbar.get()) {
        h->SetSize(cb.width > 0 ? Mathf::Clamp01(vb.width / cb.width) : 1.0f);
        // Set without notifying, since the listener from OnEnable would move the content again.
        // Content pulled out to 1.1 is clamped to 1 by the bar, and a notification would throw it
        // back to the edge with its velocity cleared.
        h->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (Scrollbar* v = verticalScrollbar.get()) {
        v->SetSize(cb.height > 0 ? Mathf::Clamp01(vb.height / cb.height) : 1.0f);
        v->SetValueWithoutNotify(verticalNormalizedPosition());
    }
}

}  // namespace engine
