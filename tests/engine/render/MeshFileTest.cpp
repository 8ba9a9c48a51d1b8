/*
 * Checks how mesh JSON files become Mesh objects through Resources, including nested coarse
 * levels, rejected input and a template that names a mesh. Each test writes its files under a
 * resource root inside the test's data directory and loads them by path without the extension. The
 * root has to be set before the first load, which the fixture's constructor takes care of.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace {

using engine::Color32;
using engine::Mesh;
using engine::Vector3;

class MeshFileTest : public testing_support::EngineTest {
protected:
    MeshFileTest() {
        root_ = dataDir() / "resources";
        // An ofstream does not create directories, so Mesh has to exist before Write puts a file
        // in it.
        std::filesystem::create_directories(root_ / "Mesh");
        engine::Application::SetPaths(dataDir(), dataDir(), root_);
    }
    void Write(const std::string& path, const std::string& text) {
        // The temporary stream is closed when the statement ends, so the text can be loaded as
        // soon as Write returns.
        std::ofstream(root_ / path) << text;
    }
    std::filesystem::path root_;
};

// Positions and normals take three numbers a vertex and colours four, so 9, 9 and 12 numbers
// describe three vertices.
constexpr const char* kTriangle = R"({"positions": [0, 0, 0, 0, 2, 0, 2, 0, 0],
    "normals": [0, 0, -1, 0, 0, -1, 0, 0, -1],
    "colors": [255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 128],
    "indices": [0, 1, 2]})";

TEST_F(MeshFileTest, LoadsVerticesColoursIndicesAndBounds) {
    Write("Mesh/Tri.mesh.json", kTriangle);
    const auto mesh = engine::Resources::Load<Mesh>("Mesh/Tri");
    ASSERT_TRUE(mesh);
    ASSERT_EQ(mesh->vertices.size(), 3u);
    EXPECT_EQ(mesh->vertices[1].position, Vector3(0, 2, 0));
    EXPECT_EQ(mesh->vertices[2].normal, Vector3(0, 0, -1));
    EXPECT_EQ(mesh->vertices[0].color, Color32(255, 0, 0, 255));
    EXPECT_EQ(mesh->vertices[2].color, Color32(0, 0, 255, 128));
    EXPECT_EQ(mesh->indices, (std::vector<uint32_t>{0, 1, 2}));
    // The positions span 0 to 2 in x and y and stay at 0 in z, so the middle of the box is (1, 1,
    // 0).
    EXPECT_EQ(mesh->boundsCenter(), Vector3(1, 1, 0));

    // Without colours every vertex is white, so the material's colour shows as it is.
    Write("Mesh/Plain.mesh.json", R"({"positions": [0, 0, 0, 1, 0, 0, 0, 1, 0],
        "normals": [0, 0, -1, 0, 0, -1, 0, 0, -1], "indices": [0, 2, 1]})");
    const auto plain = engine::Resources::Load<Mesh>("Mesh/Plain");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->vertices[0].color, Color32(255, 255, 255, 255));
}

TEST_F(MeshFileTest, CoarseLevelsLoadAsMeshesOfTheirOwnWithTheirErrors) {
    // Each level has its own extent, 2, 4 and 8, so the bounds tell which one was loaded; the
    // middle one alone has colours.
    Write("Mesh/Levels.mesh.json", R"({"positions": [0, 0, 0, 0, 2, 0, 2, 0, 0, 2, 2, 0],
        "normals": [0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1], "indices": [0, 1, 2, 2, 1, 3],
        "coarse": {"error": 0.25, "positions": [0, 0, 0, 0, 4, 0, 4, 0, 0],
                   "normals": [0, 0, -1, 0, 0, -1, 0, 0, -1],
                   "colors": [0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255],
                   "indices": [0, 1, 2],
                   "coarse": {"error": 0.5, "positions": [0, 0, 0, 0, 8, 0, 8, 0, 0],
                              "normals": [0, 0, -1, 0, 0, -1, 0, 0, -1], "indices": [0, 1, 2]}}})");
    const auto mesh = engine::Resources::Load<Mesh>("Mesh/Levels");
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->vertices.size(), 4u);
    const Mesh* coarse = mesh->coarse();
    ASSERT_NE(coarse, nullptr);
    // The error is written inside the coarse object but read from the finer mesh that owns it:
    // 0.25 from the full mesh, 0.5 from the first coarse level.
    EXPECT_FLOAT_EQ(mesh->coarseError(), 0.25f);
    EXPECT_EQ(coarse->indices, (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_EQ(coarse->vertices[2].color, Color32(0, 255, 0, 255));
    // Its positions span 0 to 4, which puts the centre at 2; the full mesh's would be at 1.
    EXPECT_EQ(coarse->boundsCenter(), Vector3(2, 2, 0)) << "the coarse level has its own bounds";
    const Mesh* coarser = coarse->coarse();
    ASSERT_NE(coarser, nullptr) << "a coarse level carries its own coarser level";
    EXPECT_FLOAT_EQ(coarse->coarseError(), 0.5f);
    EXPECT_EQ(coarser->boundsCenter(), Vector3(4, 4, 0));
    EXPECT_EQ(coarser->coarse(), nullptr);

    Write("Mesh/Tri.mesh.json", kTriangle);
    const auto single = engine::Resources::Load<Mesh>("Mesh/Tri");
    ASSERT_TRUE(single);
    EXPECT_EQ(single->coarse(), nullptr);
}

TEST_F(MeshFileTest, MalformedMeshesAreLoggedAndEmpty) {
    // Each entry breaks one rule. In order: positions not in threes, normals not matching
    // positions, an index equal to the vertex count, a negative index, indices not in threes, a
    // colour of three numbers, a colour above 255, a string for a number, and no positions. The
    // coarse levels then fail by being an array, having no error, having a negative one, having an
    // index out of range, or holding a bad level of their own. Last come a root that is no object
    // and JSON that ends early.
    const char* cases[] = {
        R"({"positions": [0, 0], "normals": [0, 0], "indices": []})",
        R"({"positions": [0, 0, 0], "normals": [0, 1], "indices": []})",
        R"({"positions": [0, 0, 0], "normals": [0, 1, 0], "indices": [0, 0, 1]})",
        R"({"positions": [0, 0, 0], "normals": [0, 1, 0], "indices": [0, 0, -1]})",
        R"({"positions": [0, 0, 0], "normals": [0, 1, 0], "indices": [0, 0]})",
        R"({"positions": [0, 0, 0], "normals": [0, 1, 0], "colors": [1, 2, 3], "indices": []})",
        R"({"positions": [0, 0, 0], "normals": [0, 1, 0], "colors": [1, 2, 3, 256],
            "indices": []})",
        R"({"positions": ["0", 0, 0], "normals": [0, 1, 0], "indices": []})",
        R"({"normals": [], "indices": []})",
        // A malformed coarse level fails the whole mesh, as a malformed full level does.
        R"({"positions": [0, 0, 0], "normals": [0, 1, 0], "indices": [], "coarse": []})",
        R"({"positions": [0, 0, 0], "normals": [0, 1, 0], "indices": [],
            "coarse": {"positions": [0, 0, 0], "normals": [0, 1, 0], "indices": []}})",
        R"({"positions": [0, 0, 0], "normals": [0, 1, 0], "indices": [],
            "coarse": {"error": -1, "positions": [0, 0, 0], "normals": [0, 1, 0],
                       "indices": []}})",
        R"({"positions": [0, 0, 0], "normals": [0, 1, 0], "indices": [],
            "coarse": {"error": 0.1, "positions": [0, 0, 0], "normals": [0, 1, 0],
                       "indices": [0, 0, 1]}})",
        R"({"positions": [0, 0, 0], "normals": [0, 1, 0], "indices": [],
            "coarse": {"error": 0.1, "positions": [0, 0, 0], "normals": [0, 1, 0], "indices": [],
                       "coarse": {"error": 0.2, "positions": [0, 0], "normals": [0, 1],
                                  "indices": []}}})",
        "[]", "{"};
    int n = 0;
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // A name of its own for each case keeps one load from being answered with the result of
        // another.
        const std::string name = "Mesh/Bad" + std::to_string(n++);
        Write(name + ".mesh.json", text);
        EXPECT_EQ(engine::Resources::Load<Mesh>(name), nullptr);
    }
    // Exactly one error for each file, also where the fault lies two levels deep: a bad coarse
    // level must not be reported again by the levels around it.
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "malformed"), n);
}

TEST_F(MeshFileTest, TemplateRendererDrawsTheMeshItNames) {
    Write("Mesh/Tri.mesh.json", kTriangle);
    // The template sets a primitive as well as a mesh, so the test also shows that the named mesh
    // is the one drawn.
    Write("Part.json", R"({"name": "Part", "components": [
        {"type": "MeshRenderer", "fields": {"mesh": "Mesh/Tri", "primitive": 3}}]})");
    engine::GameObject* part = engine::Resources::Instantiate("Part");
    ASSERT_TRUE(part);
    const auto* renderer = part->GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(renderer);
    // Compares addresses, not contents: the renderer and a separate Load of the same path must
    // share one Mesh object.
    EXPECT_EQ(&renderer->drawnMesh(), engine::Resources::Load<Mesh>("Mesh/Tri").get());
}

}  // namespace
