/*
 * Works out world poses by walking up the parent chain and edits the tree of transforms. Only
 * local values are stored, so the world setters first convert through the parent. The world matrix
 * is cached and checked against change stamps along the chain. Tree edits update parent_ and
 * children_ together before the change hooks run.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/Assert.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

bool Transform::WorldMatrixCurrent() const {
    // Zero stands for a matrix that has not been computed yet.
    if (worldMatrixAt_ == 0) return false;
    for (const Transform* t = this; t; t = t->parent_)
        if (t->poseStamp_ > worldMatrixAt_) return false;
    return true;
}

const Matrix4x4& Transform::RefreshWorldMatrix() const {
    if (WorldMatrixCurrent()) {
        // Only the time of the check moves on; worldMatrixAt_ keeps the time of the last real
        // computation, which the stamps are compared with.
        worldMatrixEpoch_ = worldEpoch_;
        return worldMatrix_;
    }
    Matrix4x4 m = localMatrix();
    // Parents multiply from the left, giving root * ... * parent * local.
    for (const Transform* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    worldMatrix_ = m;
    worldMatrixEpoch_ = worldEpoch_;
    worldMatrixAt_ = worldEpoch_;
    return worldMatrix_;
}

void Transform::SetPosition(Vector3 world) {
    Store(localPosition_, parent_ ? parent_->worldToLocalMatrix().MultiplyPoint(world) : world);
}

// Built from the rotations alone rather than from the matrix, so scale doesn't enter into it.
Quaternion Transform::rotation() const {
    Quaternion q = localRotation();
    for (const Transform* p = parent_; p; p = p->parent_) q = p->localRotation() * q;
    return q;
}

void Transform::SetRotation(Quaternion world) {
    // World is parent * local, so the parent's inverse goes on the left.
    Quaternion local = parent_ ? parent_->rotation().Inverse() * world : world;
    StoreEuler(local.eulerAngles());
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    ENGINE_ASSERT(index >= 0 && index < childCount(), "GetChild past the children: ask childCount() first");
    if (index < 0 || index >= childCount()) {
        Debug::LogError("Transform child out of bounds");
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

// Takes one level per path part: "arm/hand" looks for "arm" among the direct children, then "hand"
// below it. An empty path gives this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : current->children_)
            if (c->gameObject()->name == part) {
                next = c;
                break;
            }
        // There is no going back: if two children are named "arm", only the first is searched for
        // "hand".
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        // Roots have no parent list, so their place comes from the scene's root objects.
        auto roots = World::RootObjects(gameObject()->sceneId());
        for (size_t i = 0; i < roots.size(); ++i)
            if (roots[i] == gameObject()) return static_cast<int>(i);
        return 0;
    }
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    // Taken out first, so the index counts the other siblings: in A, B, C, moving A to 1 gives B,
    // A, C.
    s.erase(std::find(s.begin(), s.end(), this));
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
    parent_->OnHierarchyChanged();
}

void Transform::SetAsLastSibling() {
    // The count is one too many once this child is taken out; SetSiblingIndex clamps it to the
    // end.
    if (parent_) SetSiblingIndex(parent_->childCount());
}

// A transform counts as its own child here, which is how SetParent also refuses to parent an
// object to itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) {
        Debug::LogError("Cannot make an object a child of itself or of its own child: " + gameObject()->name);
        return;
    }
    // Read before the link changes, as afterwards they would be worked out through the new parent.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    OnParentChanging();
    Transform* oldParent = parent_;
    if (parent_) {
        auto& s = parent_->children_;
        s.erase(std::find(s.begin(), s.end(), this));
    }
    parent_ = newParent;
    LinkChanged();
    MarkStructureChanged();
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        // A world scale of 6 under a parent scale of 2 becomes 3 locally. On an axis where the
        // parent's scale is 0, the world value is kept instead of dividing.
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        Store(localScale_, {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    // Called once both child lists and the pose are up to date, so the hooks see the finished
    // move.
    OnParentChanged(worldPositionStays);
    World::OnParentChanged(gameObject());
    if (oldParent) oldParent->OnHierarchyChanged();
    if (parent_) parent_->OnHierarchyChanged();
}

}  // namespace engine
