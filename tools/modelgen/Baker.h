// Baker: turns a unit's tree of primitive parts into one mesh per moving joint, so a unit draws
// as a handful of instances. Parts that no clip moves are folded into the nearest moving joint
// above them (their placements composed) and drawn in vertex colours: one mesh of the joint's
// lit parts on the joint itself and, when it has glowing parts, an unlit one on a child "Glow";
// faces hidden inside another part of the same joint are left out. Each mesh also gets coarse
// levels for units seen small and smaller (round parts faceted more coarsely, cubes simplified as
// Coarsening says), each with how far it departs from the full mesh. Objects that clips move, that
// carry components, or that lead to such objects stay, so every clip path finds its transform.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "Geometry.h"
#include "MaterialBook.h"
#include "Part.h"

namespace modelgen {

// A coarse level of a baked mesh.
struct CoarseLevel {
    MeshData data;
    // How far its surface departs from the full mesh at most, in mesh units.
    float error = 0.0f;
};

struct BakedMesh {
    // The resource path the joint's renderer names.
    std::string path;
    MeshData data;
    // The coarse levels, coarsest last, each drawing fewer vertices than the level before it.
    std::vector<CoarseLevel> coarse;

    // The engine's mesh resource, each coarse level nested in the one before it.
    nlohmann::json ToJson() const;
};

class Baker {
public:
    // `moving`: the paths (from the root) that clips animate; meshes go under `meshFolder`, a
    // resource path ending in "/".
    Baker(std::set<std::string> moving, std::string meshFolder, MaterialBook& book)
        : moving_(std::move(moving)), folder_(std::move(meshFolder)), book_(book) {}

    // Bakes the tree below `root` in place and returns the meshes it now names.
    std::vector<BakedMesh> Bake(Part& root);

private:
    // A piece at one coarse level: its faceting, and how far it departs from the full piece,
    // in mesh units.
    struct PieceLevel {
        Detail detail;
        float error = 0.0f;
    };
    struct Piece {
        Mesh kind;
        Affine place;
        Detail detail;
        std::vector<PieceLevel> coarse;
        Colour colour;
    };
    // A joint being baked: its scale in the root's space and its pieces.
    struct Joint {
        float scale;
        std::vector<Piece> pieces;
    };
    // A piece of `kind` placed in `joint` by `place`, in `colour`.
    static Piece MakePiece(Mesh kind, const Affine& place, const Joint& joint, Colour colour);
    // What the coarse level leaves out of the joint's pieces.
    static Coarsening CoarseningOf(const Joint& joint);

    void BakeJoint(Part& joint, const std::string& path, float scale);
    // Gathers the pieces of `part` (at `path`, placed in the joint by `toJoint`) and of its
    // folded descendants; false when `part` goes.
    bool Fold(Part& part, const std::string& path, const Affine& toJoint, Joint& joint);
    // The mesh of the joint's pieces that glow (or not), or nothing.
    std::string Emit(const Joint& joint, bool glow, const std::string& name);
    // The triangles of the joint's pieces that glow (or not), at the full level (`level` -1) or
    // a coarse one.
    static MeshData Triangles(const Joint& joint, bool glow, int level);

    std::set<std::string> moving_;
    std::string folder_;
    MaterialBook& book_;
    std::vector<BakedMesh> meshes_;
};

}  // namespace modelgen
