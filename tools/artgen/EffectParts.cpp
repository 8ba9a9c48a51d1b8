/*
 * Builds the JSON of an effect's pieces and writes the materials and meshes that several effects
 * share. An effect starts as a root object, gains components such as removal or an animator, and
 * takes emitters and meshes as children. Pieces refer to materials, meshes and controllers by
 * resource path, so each path must match the one its resource was written under.
 */
#include "EffectParts.h"

namespace artgen {

void WriteVertexMaterials(const std::filesystem::path& resources) {
    WriteResource(resources, kGlowMaterial, ".mat.json", MaterialJson("unlit", "#FFFFFFFF"));
    WriteResource(resources, kBlendMaterial, ".mat.json", MaterialJson("transparent", "#FFFFFFFF"));
    WriteResource(resources, kSolidMaterial, ".mat.json", MaterialJson("lit", "#FFFFFFFF"));
}

std::string WriteEffectMesh(const std::filesystem::path& resources, const std::string& name,
                            const EffectMesh& mesh) {
    // The path carries no suffix, so it can go straight into MeshObject; reusing a name targets
    // the same resource.
    const std::string path = "Effects/Meshes/" + name;
    WriteResource(resources, path, ".mesh.json", mesh.ToJson(), -1);
    return path;
}

Json EmitterObject(const Emitter& e) {
    Json object = Object(e.name, kEffectLayer);
    Place(object, e.position, e.euler);
    const double emitted = e.rate * e.duration;
    // A loop needs room for the particles alive at once, a one-shot for its whole output; the cast
    // drops fractions and 4 are spare. Looping at 10 per second with a 1.2 s life gives 16; a
    // one-shot at 35 for 0.15 s gives 5 + 4 = 9.
    const int maxParticles =
        e.loop ? static_cast<int>(e.rate * e.lifetime) + 4 : static_cast<int>(emitted) + 4;
    AddComponent(object, "ParticleSystem",
                 {{"duration", e.duration},
                  {"loop", e.loop},
                  {"startLifetime", e.lifetime},
                  {"startSpeed", e.speed},
                  {"startSize", e.size},
                  {"startColor", e.color},
                  {"emissionRate", e.rate},
                  {"maxParticles", maxParticles},
                  {"coneAngle", e.coneAngle}});
    return object;
}

Json MeshObject(const std::string& name, Primitive primitive, const std::string& material,
                const Vec3& position, const Vec3& scale) {
    Json object = Object(name, kEffectLayer);
    Place(object, position, {}, scale);
    AddComponent(object, "MeshRenderer", MeshRendererFields(primitive, material));
    return object;
}

Json MeshObject(const std::string& name, const std::string& mesh, const std::string& material,
                const Vec3& position, const Vec3& euler, const Vec3& scale) {
    Json object = Object(name, kEffectLayer);
    Place(object, position, euler, scale);
    AddComponent(object, "MeshRenderer", Json{{"mesh", mesh}, {"material", material}});
    return object;
}

// The delays add up: 0.15 and 0.85 remove the effect after 1 s, so clips and particle lifetimes
// should fit within that.
Json& SelfRemoving(Json& root, double stopAfter, double destroyAfter) {
    return AddComponent(root, "SkillEffectAutoRemove",
                        {{"removeType", 0},
                         {"ParticleDisableDelay", stopAfter},
                         {"ObjectDestroyDelay", destroyAfter}});
}

Json SelfRemovingBurst(const std::string& name, double stopAfter, double destroyAfter,
                       const std::vector<Emitter>& emitters) {
    Json root = Object(name, kEffectLayer);
    Place(root, {});
    SelfRemoving(root, stopAfter, destroyAfter);
    // List order becomes child order, and later emitters draw over earlier ones, so smoke goes
    // before sparks.
    for (const Emitter& e : emitters) AddChild(root, EmitterObject(e));
    return root;
}

// A curve finds its part by name: path "Ring" moves the child called "Ring", so renaming one means
// renaming the other.
Json ClipController(double length, bool loop, const std::vector<Curve>& curves) {
    Json state{{"name", "Play"}, {"length", length}, {"loop", loop}};
    // With no curves the state gets no "curves" key at all.
    for (const Curve& c : curves) {
        state["curves"].push_back(
            Json{{"path", c.path}, {"property", c.property}, {"keys", c.keys}});
    }
    return Json{{"layers", Json::array({Json{{"name", "Base Layer"}, {"states", {state}}}})}};
}

Json& Animated(Json& object, const std::string& controller) {
    return AddComponent(object, "Animator", {{"controller", controller}});
}

}  // namespace artgen
