/*
 * Registers two probe components, lists their fields under the names templates use, and has Awake
 * journal what the component could see at that moment. Tests compare the journal to learn in which
 * order components woke and whether parent and references were already set.
 */
#include "engine/assets/AssetProbe.h"

namespace assets_test {

QV_REGISTER_TYPE(AssetProbeBase, engine::Component);
QV_TEMPLATE_FIELDS(AssetProbeBase);
QV_REGISTER_TYPE(AssetProbe, AssetProbeBase);
QV_TEMPLATE_FIELDS(AssetProbe);

void AssetProbeBase::DescribeFields(engine::FieldSet<AssetProbeBase>& f) {
    f("baseValue", &AssetProbeBase::baseValue);
}

// A field takes part by being named here. baseValue is left to AssetProbeBase, which describes its
// own.
void AssetProbe::DescribeFields(engine::FieldSet<AssetProbe>& f) {
    f("flag", &AssetProbe::flag)("count", &AssetProbe::count)("big", &AssetProbe::big);
    f("ratio", &AssetProbe::ratio)("precise", &AssetProbe::precise)("label", &AssetProbe::label);
    f("mood", &AssetProbe::mood)("size", &AssetProbe::size)("offset", &AssetProbe::offset);
    f("packed", &AssetProbe::packed)("turn", &AssetProbe::turn)("tint", &AssetProbe::tint);
    f("hexTint", &AssetProbe::hexTint)("area", &AssetProbe::area)("counts", &AssetProbe::counts);
    f("labels", &AssetProbe::labels)("target", &AssetProbe::target)("peer", &AssetProbe::peer);
    f("box", &AssetProbe::box)("targets", &AssetProbe::targets)("prefab", &AssetProbe::prefab);
}

void AssetProbe::Awake() {
    const engine::Transform* parent = transform().parent();
    const engine::GameObject* seen = target.get();
    // A missing parent or target is written as "-", as in "leaf:Parent:-".
    Journal().push_back(label + ":" + (parent ? parent->gameObject().name() : "-") + ":" +
                        (seen ? seen->name() : "-"));
}

}  // namespace assets_test
