#include "engine/assets/Scene.h"

#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {

GameObject* LoadScene(std::string_view path) {
    const std::shared_ptr<Template> scene = Resources::Load<Template>(path);
    if (!scene) return nullptr;
    const std::string& rootName = scene->objects().front().name;
    const bool holder = rootName == kSceneHolderName;
    GameObject& root = Instantiate(*scene, nullptr, [&rootName, holder](GameObject& r) {
        r.SetName(rootName);
        // An inactive holder wakes nothing; each root wakes as it leaves it.
        if (holder) r.SetActive(false);
    });
    if (!holder) return &root;
    // Copied first: unparenting changes the list.
    const std::vector<Transform*> held = root.transform().children();
    for (Transform* child : held) child->SetParent(nullptr);
    Object::Destroy(&root);
    return held.empty() ? nullptr : &held.front()->gameObject();
}

}  // namespace engine
