/*
 * Turns a unit's look into a tree of joints and primitive shapes and measures it for the collider.
 * BuildModel works outward from the hips, draws its materials from the shared MaterialBook and
 * hands finished joints to the gear functions, which add headgear, shield, weapon and back gear.
 * PointOf then carries the muzzle from the weapon's joint up to MeshRoot. The joint names given
 * here must match the paths in `rig`, by which clips find them.
 */
#include "Rig.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Gear.h"
#include "Geometry.h"

namespace modelgen {
namespace {

Vec3 ToParent(const Part& part, Vec3 p) {
    return Affine::Place(part.position, part.euler, part.scale).Point(p);
}

struct Arms {
    Vec3 left;
    Vec3 right;
};

// The arms' rest angles for the way the weapon is held.
Arms RestArms(const UnitLook& u) {
    // The shield decides before the weapon does: a club bearer with a shield takes these angles,
    // not the club's.
    if (u.shield) return {{-65, 25, 0}, {-25, 0, 8}};
    switch (u.weapon) {
        case Weapon::Staff:
            return {{-10, 0, -12}, {-50, 0, 6}};
        case Weapon::Club:
            return {{-15, 0, -10}, {-30, 0, 8}};
        case Weapon::Bomb:
            return {{-15, 0, -12}, {-35, 0, 10}};
        case Weapon::Gauntlets:
            return {{-40, 20, -10}, {-40, -20, 10}};
        case Weapon::Mortar:
            return {{-30, 15, -10}, {-30, -15, 10}};
        default:
            break;
    }
    if (HeldAtHip(u.weapon)) return {{-55, 40, 0}, {-35, -12, 0}};
    return {{-78, 32, 0}, {-70, -14, 0}};
}

}  // namespace

Colour Shade(Colour c, float f) {
    const auto channel = [&](int shift) {
        const float v = static_cast<float>((c.rgb >> shift) & 0xFF) * f;
        // Without the clamp a channel above 255 would spill into the bits of its neighbour when f
        // > 1.
        return static_cast<uint32_t>(std::clamp(v, 0.0f, 255.0f)) << shift;
    };
    return {channel(16) | channel(8) | channel(0), c.glow};
}

// Walks down the path collecting parts, then applies their placements from the deepest up. The
// root's own placement is left out, as the result is in its space. A name not found throws.
Vec3 PointOf(const Part& root, const std::string& path, Vec3 local) {
    std::vector<const Part*> chain;
    const Part* at = &root;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        // For the last name `slash` is npos; the count is then huge and substr stops at the end of
        // the path.
        const std::string name = path.substr(start, slash - start);
        const auto it = std::find_if(at->children.begin(), at->children.end(),
                                     [&](const Part& c) { return c.name == name; });
        if (it == at->children.end()) throw std::logic_error("no part " + path);
        at = &*it;
        chain.push_back(at);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) local = ToParent(**it, local);
    return local;
}

BuiltModel BuildModel(const UnitLook& u, MaterialBook& book) {
    const float b = u.bulk;
    const float hipY = 0.4f * u.legs;
    const float h = 0.27f * u.head;
    const std::string uniform = book.Use(u.uniform);
    const std::string dark = book.Use(Shade(u.uniform, 0.7f));
    const std::string skin = book.Use(u.skin);
    const std::string boots = book.Use(u.enemy ? Hex(0x1E1E22) : Hex(0x3A2E24));

    BuiltModel built;
    Part& model = built.model;
    model.name = rig::kModel;
    model.position = {0, u.hover, 0};
    model.scale = {u.size, u.size, u.size};

    Part& hips = model.Pivot("Hips", {0, hipY, 0});
    hips.Shape("Pelvis", Mesh::Cube, dark, {0, 0, 0}, {0.25f * b, 0.13f, 0.16f * b});
    hips.Shape("Belt", Mesh::Cube, book.Use(u.enemy ? u.accent : Hex(0x4A3A2A)), {0, 0.05f, 0},
               {0.27f * b, 0.04f, 0.18f * b});
    // The leg's joint sits 0.02 below the hips, so this length reaches the ground. With legs = 1
    // it is 0.38: the boot, 0.08 high and centred at -0.34, ends at -0.38, and shin is (0.38 -
    // 0.07) / 2 = 0.155.
    const float legLength = hipY - 0.02f;
    for (const float side : {-1.0f, 1.0f}) {
        Part& leg = hips.Pivot(side < 0 ? "LegL" : "LegR", {0.075f * b * side, -0.02f, 0});
        const float shin = (legLength - 0.07f) * 0.5f;
        leg.Shape("Leg", Mesh::Capsule, uniform, {0, -shin, 0}, {0.12f * b, shin, 0.12f * b});
        leg.Shape("Boot", Mesh::Cube, boots, {0, -legLength + 0.04f, 0.03f},
                  {0.13f * b, 0.08f, 0.21f * std::max(b, 0.9f)});
    }

    Part& torso = hips.Pivot("Torso", {0, 0.05f, 0}, {u.hunch, 0, 0});
    torso.Shape("Waist", Mesh::Cube, uniform, {0, 0.05f, 0}, {0.24f * b, 0.12f, 0.16f * b});
    torso.Shape("Chest", Mesh::Cube, book.Use(u.torso), {0, 0.2f, 0}, {0.32f * b, 0.25f, 0.2f * b});
    if (!u.enemy) {
        // A collar and the vest's straps in the uniform's colour break up the box.
        torso.Shape("Collar", Mesh::Cube, uniform, {0, 0.325f, 0}, {0.2f * b, 0.04f, 0.15f * b});
        for (const float side : {-1.0f, 1.0f}) {
            torso.Shape(side < 0 ? "StrapL" : "StrapR", Mesh::Cube, dark,
                        {0.08f * b * side, 0.2f, 0.1f * b + 0.003f}, {0.035f, 0.24f, 0.01f});
        }
    } else {
        // Bone plates on the chest.
        torso.Shape("Plate", Mesh::Cube, book.Use(u.accent), {0, 0.24f, 0.1f * b + 0.01f},
                    {0.2f * b, 0.1f, 0.03f});
    }

    Part& head = torso.Pivot("Head", {0, 0.335f, 0.01f});
    head.Shape("Face", Mesh::Sphere, skin, {0, h * 0.45f, 0}, {h, h, h});
    if (u.enemy) {
        for (const float side : {-1.0f, 1.0f}) {
            head.Shape(side < 0 ? "EyeL" : "EyeR", Mesh::Cube, book.Use(u.glow),
                       {0.05f * side * u.head, h * 0.52f, h * 0.44f}, {0.06f, 0.035f, 0.03f});
        }
    }
    AddHeadgear(head, u, h, book);

    const Arms rest = RestArms(u);
    for (const float side : {-1.0f, 1.0f}) {
        // Joints are filled before their parent gets its next child: the hand is finished before
        // the pad joins the arm. Keep that order, since a reference to a child may not outlive
        // growth of the parent's list.
        Part& arm = torso.Pivot(side < 0 ? "ArmL" : "ArmR", {0.205f * b * side, 0.29f, 0},
                                side < 0 ? rest.left : rest.right);
        arm.Shape("Arm", Mesh::Capsule, uniform, {0, -0.11f, 0}, {0.1f * b, 0.12f, 0.1f * b});
        Part& hand = arm.Pivot("Hand", {0, -0.25f, 0});
        const bool glove = u.weapon == Weapon::Gauntlets;
        hand.Shape("Fist", glove ? Mesh::Cube : Mesh::Sphere,
                   glove ? book.Use(u.weaponColour) : skin, {0, 0, 0},
                   glove ? Vec3{0.15f, 0.15f, 0.17f} : Vec3{0.095f, 0.095f, 0.095f});
        if (glove) {
            hand.Shape("Knuckles", Mesh::Cube, book.Use(u.glow), {0, -0.05f, 0.06f},
                       {0.13f, 0.04f, 0.05f});
        }
        if (side < 0 && u.shield) AddShield(hand, u, book);
        if (u.shoulderPads) {
            arm.Shape("Pad", Mesh::Sphere, book.Use(u.enemy ? u.accent : u.headgearColour),
                      {0.02f * side, 0.0f, 0}, {0.17f * b, 0.12f, 0.17f * b});
        }
    }

    // Must name the same place as `mount` below, because PointOf looks the joint up by this path.
    // The hand can be found there only after the loop above has built the arms.
    std::string mountPath = rig::kTorso + "/Weapon";
    Vec3 mountAt =
        HeldAtHip(u.weapon) ? Vec3{0.09f * b, 0.1f, 0.17f * b} : Vec3{0.07f * b, 0.17f, 0.17f * b};
    Part* mount = &torso;
    if (HeldInHand(u.weapon)) {
        mountPath = rig::kArmR + "/Hand/Weapon";
        mount = torso.Find("ArmR/Hand");
        mountAt = {};
    }
    // A hand-held weapon points forward whatever the arm's angle.
    const Vec3 mountAngles = HeldInHand(u.weapon) ? Vec3{-rest.right.x, -rest.right.y, 0} : Vec3{};
    Part& weapon = mount->Pivot("Weapon", mountAt, mountAngles);
    const Vec3 muzzle = AddWeapon(weapon, u, book);
    if (u.back != Back::None) AddBack(torso.Pivot("Back", {0, 0.2f, -0.1f * b}), u, book);

    // A stand-alone parent lets paths that begin with "Model" resolve. It takes a copy of the
    // model, so the gear has to be complete by now.
    Part meshRoot;
    meshRoot.children.push_back(model);
    built.weaponPath = mountPath;
    built.muzzle = PointOf(meshRoot, mountPath, muzzle);
    built.height = (u.hover + hipY + 0.05f + 0.335f + h * 0.95f) * u.size;
    // The floor of 0.18 keeps thin figures from getting too narrow a collider: bulk 0.72 gives
    // 0.158, so 0.18 is used, and at size 1.05 the radius is 0.239. The 0.05 margin does not grow
    // with size.
    built.radius = std::max(0.22f * b, 0.18f) * u.size + 0.05f;
    return built;
}

}  // namespace modelgen
