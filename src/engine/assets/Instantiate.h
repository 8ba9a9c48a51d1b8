// Instantiation: a new object tree from a template, or a copy of a live object tree. The root is
// named "<template or original name>(Clone)"; its local placement is kept under `parent`. The
// tree is built without waking; then the objects active in the hierarchy wake (Awake, OnEnable)
// in hierarchy order, with their parents, placements and fields already set. Inactive objects
// wake when first activated.
#pragma once

#include <functional>

namespace engine {

class GameObject;
class Template;
class Transform;

// Called on a new instance after its fields are set and before it wakes, to adjust it.
using BeforeWake = std::function<void(GameObject& root)>;

GameObject& Instantiate(const Template& source, Transform* parent = nullptr,
                        const BeforeWake& beforeWake = {});

// Copies names, active flags, layers, tags, placements, components with their enabled flags and
// the current value of every template field. References to objects and components inside the
// copied tree lead to their copies; references outside it are kept.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);

}  // namespace engine
