/*
 * Loads a template and instantiates it without a parent, restoring the root's own name in the
 * callback that runs before waking, so Awake already sees that name.
 */
#include "engine/assets/Scene.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"

namespace engine {

GameObject* LoadScene(std::string_view path) {
    const std::shared_ptr<Template> scene = Resources::Load<Template>(path);
    if (!scene) return nullptr;
    const std::string& rootName = scene->objects().front().name;
    return &Instantiate(*scene, nullptr, [&rootName](GameObject& root) { root.SetName(rootName); });
}

}  // namespace engine
