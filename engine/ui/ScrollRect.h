#pragma once
// A scroll view: drags move `content` inside `viewport`; released content glides on (inertia)
// and, when elastic, springs back inside the viewport. The normalised position runs from 0 (left,
// bottom) to 1 (right, top) across the part of the content that does not fit.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Scrollbar;

class ScrollRect : public ComponentOf<ScrollRect>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // defaults to the scroll view's own rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after one second
    float scrollSensitivity = 1.0f;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    Event<Vector2> onValueChanged;
    Vector2 velocity;

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const;
    float verticalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v);
    void SetVerticalNormalizedPosition(float v);
    void StopMovement() { velocity = {}; }
    bool isDragging() const { return dragging_; }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

private:
    RectTransform* ViewRect() const;
    // Content and view rectangles in the view's local space.
    Rect ContentBounds() const;
    Rect ViewBounds() const;
    // How far the content must move to sit inside the view again.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 p);
    void SetNormalized(int axis, float v);
    float Normalized(int axis) const;
    void SyncScrollbars();
    Vector2 PointerInView(const PointerEventData& e) const;

    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 prevPosition_;
    bool hasPrev_ = false;
    // Listeners on the scrollbars, so dragging a bar scrolls the view.
    Ref<Scrollbar> boundH_, boundV_;
    int listenerH_ = 0, listenerV_ = 0;
};

}  // namespace engine
