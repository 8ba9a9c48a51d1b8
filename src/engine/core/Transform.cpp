/*
 * Keeps a tree of local positions, rotations and scales and derives world values from it on
 * demand. InvalidateTree marks the cached world matrix and rotation stale, and Compose rebuilds
 * them from the parent's. World setters convert into the parent's space and store local values.
 * SetParent keeps the parent link, the child lists and the World's root list in agreement.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

QV_REGISTER_TYPE(Transform, Component);

namespace {
Vector3 Divide(const Vector3& v, const Vector3& s) {
    // Division by a zero scale gives 0, so that no infinity or NaN spreads into the local values.
    auto safe = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return Vector3(safe(v.x, s.x), safe(v.y, s.y), safe(v.z, s.z));
}
}  // namespace

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // A transform cannot become a child of itself or of one of its descendants.
    if (parent && parent->IsChildOf(*this)) return;
    // Read before relinking, because these getters go through parent_.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();

    if (parent_) {
        parent_->RemoveChild(this);
    } else {
        World::Current().RemoveRoot(&gameObject());
    }
    parent_ = parent;
    Invalidate();
    if (parent_) {
        parent_->children_.push_back(this);
    } else {
        World::Current().AddRoot(&gameObject());
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // lossyScale multiplies per axis, so dividing undoes it: world scale 2 under a parent of 4
        // gives local scale 0.5.
        SetLocalScale(parent_ ? Divide(worldScale, parent_->lossyScale()) : worldScale);
    }
    // Comes last, so that callbacks see the finished links and placement.
    gameObject().RefreshActive(parent_ ? parent_->gameObject().activeInHierarchy() : true);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        // Takes the first child with the name and never goes back: if two children are named A and
        // only the second holds B, "A/B" gives null. Inactive children match too.
        const auto it = std::find_if(
            current->children_.begin(), current->children_.end(),
            [part](const Transform* child) { return child->gameObject().name() == part; });
        if (it == current->children_.end()) return nullptr;
        current = *it;
    }
    return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* siblings = parent_ ? &parent_->children_ : nullptr;
    if (!siblings) return World::Current().RootIndex(&gameObject());
    const auto it = std::find(siblings->begin(), siblings->end(), this);
    return static_cast<int>(it - siblings->begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        World::Current().SetRootIndex(&gameObject(), index);
        return;
    }
    auto& siblings = parent_->children_;
    // Removed first, so `index` counts places among the others: moving A to 1 in A B C leaves B C,
    // then gives B A C. Anything past 2 is clamped to the end.
    std::erase(siblings, this);
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &other) return true;
    }
    return false;
}

// Each SetParent call takes its child out of children_, so the loop looks at the vector afresh
// instead of iterating over it.
void Transform::DetachChildren() {
    while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

void Transform::RemoveChild(Transform* child) {
    std::erase(children_, child);
}

void Transform::InvalidateTree() {
    stale_ = true;
    for (Transform* child : children_) child->Invalidate();
}

void Transform::Compose() const {
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        localToWorld_ = parent_->localToWorldMatrix() * local;
        worldRotation_ = parent_->rotation() * localRotation_;
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
    }
    stale_ = false;
    ++changeCount_;
}

Vector3 Transform::position() const {
    if (!parent_) return localPosition_;
    const Matrix4x4& m = localToWorldMatrix();
    return Vector3(m(0, 3), m(1, 3), m(2, 3));
}

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    if (stale_) Compose();
    return worldRotation_;
}

void Transform::SetRotation(const Quaternion& r) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * r : r);
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

// Undoes the chain from the root down: the ancestors first, then this transform's translation,
// rotation and scale. With local position 10, scale 2, no rotation and no parent, 14 becomes (14 -
// 10) / 2 = 2 on that axis.
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    const Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    return Divide(Quaternion::Inverse(localRotation_) * (p - localPosition_), localScale_);
}

void Transform::Translate(const Vector3& delta, bool worldSpace) {
    SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const Vector3& eulers, bool worldSpace) {
    const Quaternion r = Quaternion::Euler(eulers);
    // Multiplying on the left turns about the world axes, on the right about the object's own.
    if (worldSpace) {
        SetRotation(r * rotation());
    } else {
        SetLocalRotation(localRotation_ * r);
    }
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 dir = worldPosition - position();
    // Within about 1e-6 units of the target there is no usable direction, so the rotation stays as
    // it is.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

}  // namespace engine
