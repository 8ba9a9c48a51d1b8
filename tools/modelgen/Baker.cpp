#include "Baker.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace modelgen {

namespace {

float Largest(Vec3 v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

// The length of column `c` of the placement: how far the primitive's axis `c` is stretched.
float Stretch(const Affine& a, int c) {
    return std::sqrt(a.m[0][c] * a.m[0][c] + a.m[1][c] * a.m[1][c] + a.m[2][c] * a.m[2][c]);
}

}  // namespace

std::vector<BakedMesh> Baker::Bake(Part& root) {
    meshes_.clear();
    BakeJoint(root, "", Largest(root.scale));
    return std::move(meshes_);
}

void Baker::BakeJoint(Part& part, const std::string& path, float scale) {
    Joint joint{scale, {}};
    Fold(part, path, Affine{}, joint);
    const std::vector<Piece>& pieces = joint.pieces;
    part.bakedMesh = Emit(pieces, false, part.name);
    if (!part.bakedMesh.empty()) part.material = book_.White(false);
    if (std::string glow = Emit(pieces, true, part.name + "_Glow"); !glow.empty()) {
        Part& child = part.Pivot("Glow", {});
        child.bakedMesh = std::move(glow);
        child.material = book_.White(true);
    }
}

bool Baker::Fold(Part& part, const std::string& path, const Affine& toJoint, Joint& joint) {
    if (part.mesh != Mesh::None) {
        // Round parts turn about their y axis: their width is across x and z.
        const float width = joint.scale * std::max(Stretch(toJoint, 0), Stretch(toJoint, 2));
        joint.pieces.push_back(
            {part.mesh, toJoint, Detail::ForWidth(width), book_.ColourOf(part.material)});
        part.mesh = Mesh::None;
        part.material.clear();
    }
    std::vector<Part> kept;
    for (Part& child : part.children) {
        const std::string childPath = path.empty() ? child.name : path + "/" + child.name;
        const Affine place = toJoint * Affine::Place(child.position, child.euler, child.scale);
        if (moving_.contains(childPath)) {
            // A joint's scale in the root: the parent joint's, times the folded parts' between
            // them and the joint's own.
            BakeJoint(
                child, childPath,
                joint.scale * std::max({Stretch(place, 0), Stretch(place, 1), Stretch(place, 2)}));
            kept.push_back(std::move(child));
        } else if (Fold(child, childPath, place, joint)) {
            kept.push_back(std::move(child));
        }
    }
    part.children = std::move(kept);
    return !part.components.empty() || !part.children.empty();
}

std::string Baker::Emit(const std::vector<Piece>& pieces, bool glow, const std::string& name) {
    MeshData data;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].colour.glow != glow) continue;
        std::vector<Solid> hiders;
        for (size_t j = 0; j < pieces.size(); ++j) {
            if (j != i) {
                hiders.push_back({pieces[j].kind, pieces[j].place.Inverse(), pieces[j].detail});
            }
        }
        data.AddPrimitive(pieces[i].kind, pieces[i].place, pieces[i].detail, pieces[i].colour.rgb,
                          hiders);
    }
    if (data.empty()) return {};
    const std::string path = folder_ + name;
    if (std::any_of(meshes_.begin(), meshes_.end(),
                    [&](const BakedMesh& m) { return m.path == path; })) {
        throw std::logic_error("two joints bake into " + path);
    }
    meshes_.push_back({path, std::move(data)});
    return path;
}

}  // namespace modelgen
