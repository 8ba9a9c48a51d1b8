/*
 * Both forms work in two passes: the first adds the objects with their flags, placements and
 * components, the second fills in the fields, since a field may refer to something later in the
 * tree. A template's fields get the built objects by index, a clone's fields get a map from each
 * source to its copy. Either way InstanceBuilder::Finish then places the root and wakes the tree.
 */
#include "engine/assets/Instantiate.h"

#include "engine/assets/FieldRegistry.h"
#include "engine/assets/InstanceBuilder.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace engine {
namespace {

void SetUp(GameObject& object, bool active, int layer, std::string tag) {
    object.SetActive(active);
    object.SetLayer(layer);
    object.SetTag(std::move(tag));
}

struct Original {
    const GameObject* object;
    int parent;
};

// Lists the object and then its subtree depth first, so a parent's index is lower than its
// children's, as InstanceBuilder::Add needs. A root with children A and B, where A has a child C,
// gives the parents root -1, A 0, C 1, B 0.
void CollectTree(const GameObject& object, int parent, std::vector<Original>& out) {
    const int index = static_cast<int>(out.size());
    out.push_back(Original{&object, parent});
    for (const Transform* child : object.transform().children()) {
        CollectTree(child->gameObject(), index, out);
    }
}

}  // namespace

GameObject& Instantiate(const Template& source, Transform* parent, const BeforeWake& beforeWake) {
    const std::vector<TemplateObject>& objects = source.objects();
    InstanceBuilder builder(objects.size());
    for (size_t i = 0; i < objects.size(); ++i) {
        const TemplateObject& node = objects[i];
        GameObject& object =
            builder.Add(i == 0 ? source.name() + "(Clone)" : node.name, node.rect, node.parent);
        SetUp(object, node.active, node.layer, node.tag);
        node.placement.ApplyTo(object.transform());
        for (const TemplateComponent& component : node.components) {
            Component* added = object.AddComponent(component.type->name);
            if (added && !component.enabled) added->SetEnabled(false);
        }
    }
    // Fields last, so that references reach every object of the tree.
    const InstanceObjects built = builder.objects();
    for (size_t i = 0; i < objects.size(); ++i) {
        const auto& components = built[i]->components();
        const std::vector<TemplateComponent>& specs = objects[i].components;
        // The transform comes first, then the template's components in order.
        for (size_t c = 0; c < specs.size() && c + 1 < components.size(); ++c) {
            for (const auto& field : specs[c].fields) field->Apply(*components[c + 1], built);
        }
    }
    return builder.Finish(parent, beforeWake);
}

GameObject& Instantiate(const GameObject& original, Transform* parent) {
    std::vector<Original> originals;
    CollectTree(original, -1, originals);
    InstanceBuilder builder(originals.size());
    CloneMap clones;
    // Room for the object, its transform and one more component each: 4 objects reserve 12
    // entries. More components than that only make the map grow.
    clones.reserve(originals.size() * 3);
    std::vector<std::pair<const Component*, Component*>> copied;
    for (size_t i = 0; i < originals.size(); ++i) {
        const GameObject& from = *originals[i].object;
        const Transform& fromTransform = from.transform();
        GameObject& object = builder.Add(
            i == 0 ? from.name() + "(Clone)" : from.name(),
            dynamic_cast<const RectTransform*>(&fromTransform) != nullptr, originals[i].parent);
        SetUp(object, from.activeSelf(), from.layer(), from.tag());
        Placement::Of(fromTransform).ApplyTo(object.transform());
        clones.emplace(&from, &object);
        clones.emplace(&fromTransform, &object.transform());
        for (const auto& component : from.components()) {
            // builder.Add has already created the copy's transform, and the map has its entry from
            // above.
            if (component.get() == &fromTransform) continue;
            Component* added = object.AddComponent(component->GetType().name);
            if (!added) continue;
            if (!component->enabled()) added->SetEnabled(false);
            clones.emplace(component.get(), added);
            copied.emplace_back(component.get(), added);
        }
    }
    // Starts once the map is complete, so a reference in the first component can lead to the copy
    // of the last one. A component that could not be added is not in this list.
    for (const auto& [from, to] : copied) {
        for (const FieldInfo* field : FieldRegistry::FieldsOf(from->GetType())) {
            field->Copy(*from, *to, clones);
        }
    }
    return builder.Finish(parent, {});
}

}  // namespace engine
