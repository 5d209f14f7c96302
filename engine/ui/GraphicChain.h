#pragma once
// What the ancestors of a graphic's object give it when it draws: its canvas, the canvas groups
// that fade it and the masks that clip it. Finding them means asking every object up the
// hierarchy for several component types, and the canvas pass needs them for every graphic every
// frame, so a graphic keeps them and searches again only after something on its chain changed
// (see Transform::structureStamp). The pointers are read only after that check, so they never
// outlive what they point to.

#include <cstdint>
#include <vector>

namespace engine {

class Canvas;
class CanvasGroup;
class GameObject;
class Mask;
class RectTransform;
class Transform;
struct GroupState;

class GraphicChain {
public:
    struct Group {
        CanvasGroup* group;
        bool lastOnObject;  // ignoreParentGroups takes effect after the object's last group
    };

    GraphicChain() = default;
    // A copied graphic belongs to another object: it searches afresh.
    GraphicChain(const GraphicChain&) {}
    GraphicChain& operator=(const GraphicChain&) = delete;

    // Brings the chain up to date for `go` (a search only when something on its chain changed).
    void Refresh(const GameObject* go);
    // Searches the hierarchy afresh, whatever was kept.
    void Fill(const GameObject* go);

    // The nearest enabled canvas on the object or above it.
    Canvas* canvas() const { return canvas_; }
    // An enabled Mask on the object itself.
    Mask* ownMask() const { return ownMask_; }
    // Enabled groups from the object up, each object's in component order.
    const std::vector<Group>& groups() const { return groups_; }
    // The rectangles of the masking objects above the object (not its own), nearest first,
    // ending at the first masking object that holds a canvas.
    const std::vector<const RectTransform*>& masks() const { return masks_; }
    // What the groups add up to now (their fields are read live).
    GroupState groupState() const;

private:
    bool Current(const Transform* self) const;

    Canvas* canvas_ = nullptr;
    Mask* ownMask_ = nullptr;
    std::vector<Group> groups_;
    std::vector<const RectTransform*> masks_;
    const Transform* filledFor_ = nullptr;
    uint64_t filledAt_ = 0;   // the structure count the search saw
    uint64_t checkedAt_ = 0;  // the count at which the chain was last found unchanged
};

}  // namespace engine
