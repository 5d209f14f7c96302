#pragma once
// Position, rotation and scale of a scene object, and its place in the hierarchy.

#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Transform : public ComponentOf<Transform> {
public:
    Transform() = default;
    // A copy keeps the local pose; the hierarchy is rebuilt by whoever copies.
    Transform(const Transform& o)
        : ComponentOf(o),
          localPosition_(o.localPosition_),
          localEuler_(o.localEuler_),
          localRotation_(o.localRotation_),
          localScale_(o.localScale_) {}

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    Vector3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 e) { StoreEuler(e); }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) { StoreEuler(q.eulerAngles()); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const { return localToWorldMatrix().LossyScale(); }

    Matrix4x4 localMatrix() const { return Matrix4x4::TRS(localPosition_, localRotation(), localScale_); }
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
    void Translate(Vector3 delta) { SetPosition(position() + delta); }

    Transform* parent() const { return parent_; }
    // Re-parents; with worldPositionStays the world pose is kept, otherwise the local one.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // Finds a child by name, or by a path of names separated by "/".
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;
    // Called after a hierarchy change so subclasses (layout) can react.
    virtual void OnHierarchyChanged() {}
    // Called on a transform just before and just after it moves to another parent (SetParent,
    // Instantiate under a parent, a replaced transform), so a subclass that places itself relative
    // to its parent can keep its placement when the local pose is to be kept.
    virtual void OnParentChanging() {}
    virtual void OnParentChanged(bool /*worldPositionStays*/) {}

private:
    friend class GameObject;
    friend class World;
    Vector3 localPosition_{};
    // The angles are the stored pose; the rotation is derived from them when they change, since
    // every matrix and world rotation of the frame reads it.
    void StoreEuler(Vector3 e) {
        localEuler_ = e;
        localRotation_ = Quaternion::Euler(e);
    }
    Vector3 localEuler_{};
    Quaternion localRotation_ = Quaternion::Euler({});
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;          // engine-maintained; cleared when either side goes
    std::vector<Transform*> children_;     // in sibling order
};

}  // namespace engine
