// Baking a joint into coarse levels: each level draws fewer vertices than the one before it and
// departs further from the full mesh, and the mesh resource nests each level in the one before.
#include <gtest/gtest.h>

#include <vector>

#include "Baker.h"

namespace {

using modelgen::BakedMesh;
using modelgen::Mesh;

TEST(BakerLevelsTest, EachCoarseLevelIsCheaperDepartsFurtherAndNestsInTheOneBefore) {
    modelgen::MaterialBook book;
    modelgen::Part root;
    root.name = "Unit";
    modelgen::Part& head = root.Pivot("Head", {0.0f, 1.5f, 0.0f});
    head.Shape("Skull", Mesh::Sphere, book.Use(modelgen::Hex(0xC08060)), {}, {0.32f, 0.32f, 0.32f});
    head.Shape("Cap", Mesh::Cylinder, book.Use(modelgen::Hex(0x204080)), {0.0f, 0.15f, 0.0f},
               {0.34f, 0.05f, 0.34f});
    const std::vector<BakedMesh> meshes = modelgen::Baker({"Head"}, "Unit/Mesh/", book).Bake(root);
    ASSERT_EQ(meshes.size(), 1u);
    const BakedMesh& baked = meshes[0];
    ASSERT_EQ(baked.coarse.size(), 2u) << "a head seen small, and smaller still";
    size_t finerVertices = baked.data.positions.size();
    float finerError = 0.0f;
    for (const modelgen::CoarseLevel& level : baked.coarse) {
        EXPECT_LT(level.data.positions.size(), finerVertices);
        EXPECT_GT(level.error, finerError);
        finerVertices = level.data.positions.size();
        finerError = level.error;
    }

    const nlohmann::json json = baked.ToJson();
    ASSERT_TRUE(json.contains("coarse"));
    const nlohmann::json& first = json["coarse"];
    EXPECT_EQ(first["indices"].size(), baked.coarse[0].data.indices.size());
    ASSERT_TRUE(first.contains("coarse"));
    EXPECT_EQ(first["coarse"]["indices"].size(), baked.coarse[1].data.indices.size());
    EXPECT_GE(first["coarse"]["error"].get<float>(), baked.coarse[1].error);
    EXPECT_FALSE(first["coarse"].contains("coarse"));
}

}  // namespace
