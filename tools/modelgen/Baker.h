// Baker: turns a unit's tree of primitive parts into one mesh per moving joint, so a unit draws
// as a handful of instances. Parts that no clip moves are folded into the nearest moving joint
// above them (their placements composed) and drawn in vertex colours: one mesh of the joint's
// lit parts on the joint itself and, when it has glowing parts, an unlit one on a child "Glow";
// faces hidden inside another part of the same joint are left out. Objects that clips move, that
// carry components, or that lead to such objects stay, so every clip path finds its transform.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "Geometry.h"
#include "MaterialBook.h"
#include "Part.h"

namespace modelgen {

struct BakedMesh {
    // The resource path the joint's renderer names.
    std::string path;
    MeshData data;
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
    struct Piece {
        Mesh kind;
        Affine place;
        Detail detail;
        Colour colour;
    };
    // A joint being baked: its scale in the root's space and its pieces.
    struct Joint {
        float scale;
        std::vector<Piece> pieces;
    };

    void BakeJoint(Part& joint, const std::string& path, float scale);
    // Gathers the pieces of `part` (at `path`, placed in the joint by `toJoint`) and of its
    // folded descendants; false when `part` goes.
    bool Fold(Part& part, const std::string& path, const Affine& toJoint, Joint& joint);
    // The mesh of the pieces that glow (or not), or nothing.
    std::string Emit(const std::vector<Piece>& pieces, bool glow, const std::string& name);

    std::set<std::string> moving_;
    std::string folder_;
    MaterialBook& book_;
    std::vector<BakedMesh> meshes_;
};

}  // namespace modelgen
