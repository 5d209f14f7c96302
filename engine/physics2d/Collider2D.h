#pragma once
// 2D colliders: shapes in the object's local space (moved, turned and scaled with it) that the
// point, circle and ray queries of Physics2D and the pointer events test against. There is no
// simulation: nothing moves or collides by itself.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Bounds.h"

namespace engine {

class Collider2D : public Component {
public:
    Vector2 offset;
    bool isTrigger = false;

    virtual bool OverlapPoint(Vector2 world) const = 0;
    virtual bool OverlapCircle(Vector2 center, float radius) const = 0;
    // Distance along the (unit) direction to the first crossing of the shape's outline, or false.
    // A ray that starts inside hits at distance 0.
    virtual bool Raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance, Vector2& normal) const = 0;
    virtual Bounds bounds() const = 0;
};

class BoxCollider2D : public ComponentOf<BoxCollider2D, Collider2D> {
public:
    Vector2 size{1, 1};

    bool OverlapPoint(Vector2 world) const override;
    bool OverlapCircle(Vector2 center, float radius) const override;
    bool Raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance, Vector2& normal) const override;
    Bounds bounds() const override;
    // The box's corners in world space: bottom left, top left, top right, bottom right.
    void WorldCorners(Vector2 out[4]) const;
};

class CircleCollider2D : public ComponentOf<CircleCollider2D, Collider2D> {
public:
    float radius = 0.5f;

    Vector2 worldCenter() const;
    // The radius grows with the larger of the object's x and y scale.
    float worldRadius() const;
    bool OverlapPoint(Vector2 world) const override;
    bool OverlapCircle(Vector2 center, float radius) const override;
    bool Raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance, Vector2& normal) const override;
    Bounds bounds() const override;
};

}  // namespace engine
