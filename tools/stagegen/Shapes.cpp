/*
 * Turns paint names and sizes into stage nodes and component JSON. Box, Ball, Rod, Pill and Disc
 * all end in Primitive, which builds one node with a mesh renderer. The collider and shadow
 * functions return bare components instead, which the caller has to attach.
 */
#include "Shapes.h"

#include "Palette.h"

namespace stagegen {

namespace {

nlohmann::json BoxCollider(const Vec3& centre, const Vec3& size, bool trigger) {
    return Component("BoxCollider",
                     {{"isTrigger", trigger}, {"center", ToJson(centre)}, {"size", ToJson(size)}});
}

}  // namespace

Node Primitive(Shape shape, std::string_view paint, const Vec3& centre, const Vec3& scale,
               const Vec3& euler) {
    // The paint also names the node, so two pieces of one colour share a name.
    Node node{std::string(paint)};
    node.At(centre).Turn(euler).Scale(scale);
    // Asking the palette for the paint also puts its material among those written out later.
    node.Add(Component("MeshRenderer", {{"primitive", static_cast<int>(shape)},
                                        {"material", Palette::Paint(paint)}}));
    return node;
}

Node Box(std::string_view paint, const Vec3& centre, const Vec3& size, const Vec3& euler) {
    return Primitive(Shape::Cube, paint, centre, size, euler);
}

Node Ball(std::string_view paint, const Vec3& centre, const Vec3& size, const Vec3& euler) {
    return Primitive(Shape::Sphere, paint, centre, size, euler);
}

Node Rod(std::string_view paint, const Vec3& centre, float diameter, float height,
         const Vec3& euler) {
    // The primitive cylinder is two units tall.
    return Primitive(Shape::Cylinder, paint, centre, {diameter, height / 2.0f, diameter}, euler);
}

Node Pill(std::string_view paint, const Vec3& centre, float diameter, float height,
          const Vec3& euler) {
    // The capsule is two units tall as well, so a height of 3 gives a y scale of 1.5. Its ends
    // stay round only when the height is twice the diameter.
    return Primitive(Shape::Capsule, paint, centre, {diameter, height / 2.0f, diameter}, euler);
}

Node Disc(std::string_view paint, float x, float z, float diameter, float y) {
    // The disc is 0.02 thick around y: at the default 0.01 it spans 0 to 0.02.
    return Rod(paint, {x, y, z}, diameter, 0.02f);
}

nlohmann::json SolidBox(const Vec3& centre, const Vec3& size) {
    return BoxCollider(centre, size, false);
}

nlohmann::json TriggerBox(const Vec3& centre, const Vec3& size) {
    return BoxCollider(centre, size, true);
}

nlohmann::json TriggerSphere(const Vec3& centre, float radius) {
    return Component("SphereCollider",
                     {{"isTrigger", true}, {"center", ToJson(centre)}, {"radius", radius}});
}

nlohmann::json Shadow(float radius, float opacity) {
    return Component("BlobShadow", {{"radius", radius}, {"opacity", opacity}});
}

}  // namespace stagegen
