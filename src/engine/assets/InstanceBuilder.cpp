/*
 * Pairs World::BeginBuild in the constructor with EndBuild on the root, called by Finish or, if
 * that was not reached, by the destructor. In between, Add appends to objects_, and the position
 * there is the index later calls pass as `parent`, so the root is added first and a parent before
 * its children.
 */
#include "engine/assets/InstanceBuilder.h"

#include "engine/core/RectTransform.h"
#include "engine/core/World.h"

namespace engine {

InstanceBuilder::InstanceBuilder(size_t objectCount) {
    objects_.reserve(objectCount);
    World::Current().BeginBuild();
}

InstanceBuilder::~InstanceBuilder() {
    if (!finished_ && !objects_.empty()) World::Current().EndBuild(*objects_.front());
}

GameObject& InstanceBuilder::Add(std::string name, bool rect, int parent) {
    GameObject& object = GameObject::Create(std::move(name), rect);
    if (parent >= 0) {
        object.transform().SetParent(&objects_[static_cast<size_t>(parent)]->transform(), false);
    }
    objects_.push_back(&object);
    return object;
}

GameObject& InstanceBuilder::Finish(Transform* parent,
                                    const std::function<void(GameObject&)>& beforeWake) {
    GameObject& root = *objects_.front();
    if (parent) root.transform().SetParent(parent, false);
    // Parents come before their children, so each rect sees its parent's final size.
    for (GameObject* object : objects_) {
        if (auto* rect = dynamic_cast<RectTransform*>(&object->transform())) rect->ApplyAnchors();
    }
    if (beforeWake) beforeWake(root);
    // Set before EndBuild, so that the destructor does not end the same build again, even when
    // EndBuild throws.
    finished_ = true;
    World::Current().EndBuild(root);
    return root;
}

}  // namespace engine
