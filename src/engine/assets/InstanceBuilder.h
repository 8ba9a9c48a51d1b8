// Builds the object tree of one instance (of a template, or a clone of a live tree) without
// waking it: objects are created and parented one by one, and Finish places the root under its
// parent and wakes the active objects in hierarchy order, after every field is set.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/FieldCodec.h"

namespace engine {

class GameObject;
class Transform;

class InstanceBuilder {
public:
    explicit InstanceBuilder(size_t objectCount);
    // Wakes what was built if Finish was not reached.
    ~InstanceBuilder();
    InstanceBuilder(const InstanceBuilder&) = delete;
    InstanceBuilder& operator=(const InstanceBuilder&) = delete;

    // Creates an object under the object added at index `parent` (-1: the root of the instance).
    GameObject& Add(std::string name, bool rect, int parent);
    InstanceObjects objects() const { return objects_; }

    // Puts the root under `parent` keeping its local placement, lays out the rect transforms
    // from the root down, calls `beforeWake` and wakes the tree.
    GameObject& Finish(Transform* parent, const std::function<void(GameObject&)>& beforeWake);

private:
    std::vector<GameObject*> objects_;
    bool finished_ = false;
};

}  // namespace engine
