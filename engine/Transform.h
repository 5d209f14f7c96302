#pragma once
// Position, rotation and scale of a scene object, and its place in the hierarchy.

#include <cstdint>
#include <cstring>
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
    void SetLocalPosition(Vector3 p) { Store(localPosition_, p); }
    Vector3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 e) { StoreEuler(e); }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) { StoreEuler(q.eulerAngles()); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { Store(localScale_, s); }

    Vector3 position() const {
        if (!parent_) return localPosition_;
        return parent_->WorldMatrix().MultiplyPoint(localPosition_);
    }
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const { return localToWorldMatrix().LossyScale(); }

    Matrix4x4 localMatrix() const {
        if (!localMatrixValid_) {
            localMatrix_ = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
            localMatrixValid_ = true;
        }
        return localMatrix_;
    }
    Matrix4x4 localToWorldMatrix() const { return WorldMatrix(); }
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
    // Room for `count` children, so parenting up to that many later takes no allocation.
    void ReserveChildren(size_t count) { children_.reserve(count); }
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

    // Caches that follow a chain of ancestors (a graphic's canvas, groups and masks) check these
    // instead of searching the chain again. The engine stamps a transform with a fresh count when
    // its parent link is made or broken, or when a component of its object is added, removed,
    // destroyed, enabled or disabled; a cache filled at count N stays true while no transform on
    // its chain has a stamp above N.
    uint64_t structureStamp() const { return structureStamp_; }
    static uint64_t structureCount() { return structureCount_; }
    void MarkStructureChanged() { structureStamp_ = ++structureCount_; }

private:
    friend class GameObject;
    friend class World;
    // What a read of the world matrix checks and keeps (see below) comes first, beside the
    // component's own fields, so that the per-frame passes over many transforms touch few lines:
    // with the component's 72 bytes and a block that starts a cache line (see ObjectArena), the
    // stamps, the parent link and the local position fill the second line and each matrix a line
    // of its own, so a transform read only as a parent costs two lines, not three.
    mutable uint64_t worldMatrixEpoch_ = 0;  // the world count it was last found current at
    mutable uint64_t worldMatrixAt_ = 0;     // the world count it was computed at (0: never)
    uint64_t poseStamp_ = 0;                 // the world count of its last pose or link change
    Transform* parent_ = nullptr;            // engine-maintained; cleared when either side goes
    Vector3 localPosition_{};
    mutable bool localMatrixValid_ = false;
    uint64_t structureStamp_ = 0;
    mutable Matrix4x4 worldMatrix_;
    mutable Matrix4x4 localMatrix_;
    // Poses are read far more often than they change (every note's checks and the drawing read
    // them each frame), so a transform keeps what it derives from them: the rotation of its
    // angles and its local matrix until its own pose changes, its world matrix until its own pose
    // or that of a transform above it changes, or a parent link on the way is made or broken.
    // Each such change stamps the transform with a fresh world-wide count; while the count has
    // not moved a kept matrix is taken as it is, otherwise the walk up the parents compares their
    // stamps with the count the matrix was computed at (a change above a transform needs no walk
    // down the hierarchy, and a note moving leaves its container's matrix alone). All are
    // computed as they were before, so results are bit for bit the same. A write of the value
    // already held changes nothing.
    void Store(Vector3& field, Vector3 value) {
        if (std::memcmp(&field, &value, sizeof value) == 0) return;
        field = value;
        PoseChanged();
    }
    void StoreEuler(Vector3 e) {
        if (std::memcmp(&localEuler_, &e, sizeof e) == 0) return;
        localEuler_ = e;
        localRotation_ = Quaternion::Euler(e);
        PoseChanged();
    }
    void PoseChanged() {
        localMatrixValid_ = false;
        LinkChanged();
    }
    // This transform's parent link was made or broken (or it took another's place).
    void LinkChanged() { poseStamp_ = ++worldEpoch_; }
    bool WorldMatrixCurrent() const;
    // The kept world matrix, brought up to date; inline while nothing has moved since it was last
    // found current, which is most reads of a frame.
    const Matrix4x4& WorldMatrix() const {
        return worldMatrixEpoch_ == worldEpoch_ ? worldMatrix_ : RefreshWorldMatrix();
    }
    const Matrix4x4& RefreshWorldMatrix() const;
    static inline uint64_t worldEpoch_ = 1;
    static inline uint64_t structureCount_ = 1;

    Vector3 localEuler_{};
    Quaternion localRotation_ = Quaternion::Euler({});
    Vector3 localScale_{1, 1, 1};
    std::vector<Transform*> children_;     // in sibling order
};

}  // namespace engine
