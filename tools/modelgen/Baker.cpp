#include "Baker.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace modelgen {

namespace {

// How far the coarse level's parts may depart from the full ones, in the root's units: about 4
// pixels where the battle camera sees units closest, under 3 in the middle of its view.
constexpr float kCoarseBudget = 0.04f;
// Cube sides thinner than this, a pixel or two there, are left out of the coarse level.
constexpr float kSliverBelow = 0.025f;
// Cubes thinner than this across two axes are shaded smooth in the coarse level: each of their
// faces covers a few pixels there. The change in shading counts as a departure of half the
// cube's middle extent.
constexpr float kSmoothBelow = 0.08f;

float Largest(Vec3 v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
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
    part.bakedMesh = Emit(joint, false, part.name);
    if (!part.bakedMesh.empty()) part.material = book_.White(false);
    if (std::string glow = Emit(joint, true, part.name + "_Glow"); !glow.empty()) {
        Part& child = part.Pivot("Glow", {});
        child.bakedMesh = std::move(glow);
        child.material = book_.White(true);
    }
}

Baker::Piece Baker::MakePiece(Mesh kind, const Affine& place, const Joint& joint, Colour colour) {
    // Round parts turn about their y axis: their width is across x and z.
    const float width = joint.scale * std::max(place.Stretch(0), place.Stretch(2));
    Piece piece{kind, place, Detail::ForWidth(width), {}, 0.0f, colour};
    const float radius = 0.5f * place.LargestStretch();
    piece.coarse = Detail::Coarse(kind, joint.scale * radius, kCoarseBudget, piece.detail);
    if (piece.coarse != piece.detail) piece.coarseError = radius * piece.coarse.Departure(kind);
    piece.coarseError = std::max(piece.coarseError, CoarseningOf(joint).Departure(kind, place));
    return piece;
}

Coarsening Baker::CoarseningOf(const Joint& joint) {
    return {kSliverBelow / joint.scale, kSmoothBelow / joint.scale};
}

bool Baker::Fold(Part& part, const std::string& path, const Affine& toJoint, Joint& joint) {
    if (part.mesh != Mesh::None) {
        joint.pieces.push_back(MakePiece(part.mesh, toJoint, joint, book_.ColourOf(part.material)));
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
            BakeJoint(child, childPath, joint.scale * place.LargestStretch());
            kept.push_back(std::move(child));
        } else if (Fold(child, childPath, place, joint)) {
            kept.push_back(std::move(child));
        }
    }
    part.children = std::move(kept);
    return !part.components.empty() || !part.children.empty();
}

MeshData Baker::Triangles(const Joint& joint, bool glow, bool coarse) {
    const Coarsening coarsening = CoarseningOf(joint);
    const auto detail = [coarse](const Piece& p) { return coarse ? p.coarse : p.detail; };
    const std::vector<Piece>& pieces = joint.pieces;
    MeshData data;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        if (piece.colour.glow != glow) continue;
        std::vector<Solid> hiders;
        for (size_t j = 0; j < pieces.size(); ++j) {
            if (j != i) {
                hiders.push_back({pieces[j].kind, pieces[j].place.Inverse(), detail(pieces[j])});
            }
        }
        data.AddPrimitive(piece.kind, piece.place, detail(piece), piece.colour.rgb, hiders,
                          coarse ? &coarsening : nullptr);
    }
    return data;
}

std::string Baker::Emit(const Joint& joint, bool glow, const std::string& name) {
    MeshData data = Triangles(joint, glow, false);
    if (data.empty()) return {};
    const std::string path = folder_ + name;
    if (std::any_of(meshes_.begin(), meshes_.end(),
                    [&](const BakedMesh& m) { return m.path == path; })) {
        throw std::logic_error("two joints bake into " + path);
    }
    BakedMesh baked{path, std::move(data), Triangles(joint, glow, true), 0.0f};
    if (baked.coarse.positions.size() < baked.data.positions.size()) {
        for (const Piece& piece : joint.pieces) {
            if (piece.colour.glow == glow) {
                baked.coarseError = std::max(baked.coarseError, piece.coarseError);
            }
        }
    } else {
        baked.coarse = {};
    }
    meshes_.push_back(std::move(baked));
    return path;
}

nlohmann::json BakedMesh::ToJson() const {
    nlohmann::json json = data.ToJson();
    if (!coarse.empty()) {
        json["coarse"] = coarse.ToJson();
        // Rounded up to the step the positions are written in.
        json["coarse"]["error"] = std::ceil(static_cast<double>(coarseError) * 1e4) / 1e4;
    }
    return json;
}

}  // namespace modelgen
