// Transforms: position, rotation and scale of a game object relative to its parent, and the
// object hierarchy itself (parent, ordered children, lookup by name and slash path).
//
// World placement is cached: the local-to-world matrix and the world rotation are composed on
// first use after a change of this transform or of an ancestor (a change marks the subtree
// stale) and served from the cache until the next change. Rendering and physics read the matrix;
// changeCount() tells them whether it moved since they last looked.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform : public Component {
    QV_TYPE(Transform)

public:
    Transform() = default;

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // Re-parents this transform (null: to the root). With `worldPositionStays` the world
    // position, rotation and scale are kept; otherwise the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A child by name, or a descendant by slash path ("a/b/c"); inactive objects included.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& other) const;
    void DetachChildren();

    // Local placement.
    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p) {
        localPosition_ = p;
        Invalidate();
    }
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& r) {
        localRotation_ = r;
        Invalidate();
    }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) {
        localScale_ = s;
        Invalidate();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }

    // World placement, from the cache.
    // Local to world: the parent's matrix times this transform's translation, rotation, scale.
    const Matrix4x4& localToWorldMatrix() const {
        if (stale_) Compose();
        return localToWorld_;
    }
    // Rises each time the cached world placement is composed anew after a change of this
    // transform or an ancestor; equal counts mean the same matrix.
    uint64_t changeCount() const {
        if (stale_) Compose();
        return changeCount_;
    }
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& r);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;
    Vector3 forward() const { return rotation() * Vector3::forward; }
    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    void SetForward(const Vector3& f) { SetRotation(Quaternion::LookRotation(f)); }

    Vector3 TransformPoint(const Vector3& local) const {
        return localToWorldMatrix().MultiplyPoint3x4(local);
    }
    // Undoes each level's placement from the root down (a zero scale maps to 0 on its axis).
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const {
        return Quaternion::Inverse(rotation()) * world;
    }
    void Translate(const Vector3& delta, bool worldSpace = false);
    void Rotate(const Vector3& eulers, bool worldSpace = false);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up);

private:
    friend class GameObject;
    friend class World;
    void RemoveChild(Transform* child);
    // Marks this transform and its subtree stale. A stale transform's descendants are all stale,
    // so marking stops at one that already is.
    void Invalidate() {
        if (!stale_) InvalidateTree();
    }
    void InvalidateTree();
    void Compose() const;

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_ = Vector3::zero;
    Quaternion localRotation_ = Quaternion::identity;
    Vector3 localScale_ = Vector3::one;
    mutable Matrix4x4 localToWorld_;
    mutable Quaternion worldRotation_ = Quaternion::identity;
    mutable uint64_t changeCount_ = 0;
    mutable bool stale_ = true;
};

}  // namespace engine
