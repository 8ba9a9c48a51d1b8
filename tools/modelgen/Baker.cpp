#include "Baker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace modelgen {

namespace {

// How far each coarse level's parts may depart from the full ones, in the root's units. The
// first is about 4 pixels where the battle camera sees units closest, under 3 in the middle of
// its view. The second is coarser: the pass draws it only where the mesh's own error spans under
// the same 4 pixels, where units are seen smaller, towards the far side of that view.
constexpr std::array<float, 2> kCoarseBudgets{0.04f, 0.07f};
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
    Piece piece{kind, place, Detail::ForWidth(width), {}, colour};
    const float radius = 0.5f * place.LargestStretch();
    for (const float budget : kCoarseBudgets) {
        PieceLevel level{Detail::Coarse(kind, joint.scale * radius, budget, piece.detail)};
        if (level.detail != piece.detail) level.error = radius * level.detail.Departure(kind);
        level.error = std::max(level.error, CoarseningOf(joint).Departure(kind, place));
        piece.coarse.push_back(level);
    }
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

MeshData Baker::Triangles(const Joint& joint, bool glow, int level) {
    const Coarsening coarsening = CoarseningOf(joint);
    const bool coarse = level >= 0;
    const auto detail = [&](const Piece& p) {
        return coarse ? p.coarse[static_cast<size_t>(level)].detail : p.detail;
    };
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
    MeshData data = Triangles(joint, glow, -1);
    if (data.empty()) return {};
    const std::string path = folder_ + name;
    if (std::any_of(meshes_.begin(), meshes_.end(),
                    [&](const BakedMesh& m) { return m.path == path; })) {
        throw std::logic_error("two joints bake into " + path);
    }
    BakedMesh baked{path, std::move(data), {}};
    for (size_t level = 0; level < kCoarseBudgets.size(); ++level) {
        CoarseLevel coarse{Triangles(joint, glow, static_cast<int>(level))};
        const MeshData& finer = baked.coarse.empty() ? baked.data : baked.coarse.back().data;
        if (coarse.data.positions.size() >= finer.positions.size()) continue;
        for (const Piece& piece : joint.pieces) {
            if (piece.colour.glow == glow) {
                coarse.error = std::max(coarse.error, piece.coarse[level].error);
            }
        }
        baked.coarse.push_back(std::move(coarse));
    }
    meshes_.push_back(std::move(baked));
    return path;
}

nlohmann::json BakedMesh::ToJson() const {
    nlohmann::json json = data.ToJson();
    nlohmann::json* finer = &json;
    for (const CoarseLevel& level : coarse) {
        nlohmann::json& written = (*finer)["coarse"] = level.data.ToJson();
        // Rounded up to the step the positions are written in.
        written["error"] = std::ceil(static_cast<double>(level.error) * 1e4) / 1e4;
        finer = &written;
    }
    return json;
}

}  // namespace modelgen
