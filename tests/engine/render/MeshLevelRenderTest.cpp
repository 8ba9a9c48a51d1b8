// Which level of a mesh the 3D pass draws: the coarsest one whose error spans few pixels of the
// camera's target, the full one where none does, each in batches of its own; and for the unit
// models, coarse under the battle camera and full in a close-up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "support/OffscreenDisplayTest.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Mesh;
using engine::MeshRenderer;
using engine::MeshVertex;
using engine::Vector3;

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

// A unit quad facing -z as a grid of `cells` x `cells` squares.
std::unique_ptr<Mesh> Grid(int cells) {
    auto mesh = std::make_unique<Mesh>();
    for (int y = 0; y <= cells; ++y) {
        for (int x = 0; x <= cells; ++x) {
            const float step = 1.0f / static_cast<float>(cells);
            mesh->vertices.push_back(MeshVertex{
                {static_cast<float>(x) * step - 0.5f, static_cast<float>(y) * step - 0.5f, 0},
                {0, 0, -1},
                {}});
        }
    }
    const auto row = static_cast<uint32_t>(cells + 1);
    for (uint32_t y = 0; y < static_cast<uint32_t>(cells); ++y) {
        for (uint32_t x = 0; x < static_cast<uint32_t>(cells); ++x) {
            const uint32_t a = y * row + x;
            mesh->indices.insert(mesh->indices.end(),
                                 {a, a + row, a + row + 1, a, a + row + 1, a + 1});
        }
    }
    mesh->Changed();
    return mesh;
}

// A 3 x 3 grid of vertices with a coarse level of its 4 corners that departs `error` from it.
std::shared_ptr<Mesh> GridWithCorners(float error) {
    std::shared_ptr<Mesh> full = Grid(2);
    full->SetCoarse(Grid(1), error);
    return full;
}

class MeshLevelRenderTest : public testing_support::OffscreenDisplayTest<kWidth, kHeight> {
protected:
    void SetUp() override {
        OffscreenDisplayTest::SetUp();
        if (IsSkipped()) return;
        engine::Screen::SetResolution(kWidth, kHeight, false);
    }

    // A camera at `position` turned by `euler`, drawing into `target` (the screen when null).
    static Camera& MakeCamera(const Vector3& position, const Vector3& euler = {},
                              std::shared_ptr<engine::RenderTexture> target = nullptr) {
        GameObject& object = GameObject::Create("Camera");
        object.transform().SetPosition(position);
        object.transform().SetEulerAngles(euler);
        auto& camera = object.AddComponent<Camera>();
        camera.targetTexture = std::move(target);
        return camera;
    }

    static GameObject& Place(const std::shared_ptr<Mesh>& mesh, const Vector3& position,
                             float scale = 1.0f) {
        GameObject& object = GameObject::Create("Quad");
        object.transform().SetPosition(position);
        object.transform().SetLocalScale({scale, scale, scale});
        object.AddComponent<MeshRenderer>().mesh = mesh;
        return object;
    }

    // The unit kind's template at `at`.
    static GameObject& PlaceUnit(int kind, const Vector3& at) {
        const std::string name = "Soldier" + std::to_string(kind);
        GameObject* unit = engine::Resources::Instantiate("Soldier/" + name + "/" + name);
        EXPECT_NE(unit, nullptr) << name;
        if (!unit) return GameObject::Create("Missing");
        unit->transform().SetPosition(at);
        unit->transform().SetEulerAngles({0, 180, 0});
        return *unit;
    }

    // The vertices the pass draws for `units` when each mesh is drawn a level coarser for as
    // long as `coarser(level, depth)` says so (depth 0: the full mesh), with four for each blob
    // shadow.
    template <class Coarser>
    static int64_t VerticesOf(const std::vector<GameObject*>& units, Coarser coarser) {
        int64_t vertices = 0;
        for (GameObject* unit : units) {
            for (const MeshRenderer* r : unit->GetComponentsInChildren<MeshRenderer>()) {
                const Mesh* level = &r->drawnMesh();
                for (int depth = 0; level->coarse() && coarser(*level, depth); ++depth) {
                    level = level->coarse();
                }
                vertices += static_cast<int64_t>(level->vertices.size());
            }
            vertices += 4 * static_cast<int64_t>(
                                unit->GetComponentsInChildren<engine::BlobShadow>().size());
        }
        return vertices;
    }

    static const engine::RenderStats& Stats() { return engine::Renderer::Current().stats(); }
};

TEST_F(MeshLevelRenderTest, TheCoarseLevelIsDrawnWhereItsErrorSpansFewPixelsOfTheTarget) {
    struct Case {
        const char* name;
        float distance;
        float scale;
        int targetSize;  // 0: the screen
        bool coarse;
    };
    // The error is a hundredth of the quad: 5.5 pixels of the screen at a distance of 2.
    const Case cases[] = {
        {"close", 2, 1, 0, false},
        {"far", 20, 1, 0, true},
        {"far but ten times the size", 20, 10, 0, false},
        {"close in a small render target", 2, 1, 64, true},
    };
    const auto mesh = GridWithCorners(0.01f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto target = c.targetSize == 0
                          ? nullptr
                          : std::make_shared<engine::RenderTexture>(c.targetSize, c.targetSize);
        Camera& camera = MakeCamera({}, {}, target);
        GameObject& quad = Place(mesh, {0, 0, c.distance}, c.scale);
        Step();
        EXPECT_EQ(Stats().vertices, c.coarse ? 4 : 9);
        engine::Object::Destroy(&camera.gameObject());
        engine::Object::Destroy(&quad);
        Step();
    }
}

TEST_F(MeshLevelRenderTest, TheCoarsestLevelWhoseErrorSpansFewPixelsIsDrawn) {
    struct Case {
        const char* name;
        float scale;
        int vertices;
    };
    // At a distance of 2, an error of a thousandth of the quad spans 0.55 pixels of the screen
    // and one of a hundredth 5.5: the middle level is drawn, the coarsest only where the quad is
    // seen smaller, the full mesh where it is seen larger.
    const Case cases[] = {
        {"ten times the size", 10, 25},
        {"as it is", 1, 9},
        {"a tenth of the size", 0.1f, 4},
    };
    std::shared_ptr<Mesh> mesh = Grid(4);
    std::unique_ptr<Mesh> middle = Grid(2);
    middle->SetCoarse(Grid(1), 0.01f);
    mesh->SetCoarse(std::move(middle), 0.001f);
    Camera& camera = MakeCamera({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& quad = Place(mesh, {0, 0, 2}, c.scale);
        Step();
        EXPECT_EQ(Stats().vertices, c.vertices);
        engine::Object::Destroy(&quad);
        Step();
    }
    engine::Object::Destroy(&camera.gameObject());
}

TEST_F(MeshLevelRenderTest, EachLevelOfAMeshIsDrawnInABatchOfItsOwn) {
    const auto mesh = GridWithCorners(0.01f);
    MakeCamera({});
    Place(mesh, {-0.5f, 0, 2});
    Place(mesh, {-2, 0, 20});
    Place(mesh, {2, 0, 20});
    Step();
    EXPECT_EQ(Stats().drawCalls, 2);
    EXPECT_EQ(Stats().instances, 3);
    EXPECT_EQ(Stats().vertices, 9 + 2 * 4);
}

TEST_F(MeshLevelRenderTest, TheBattleCameraDrawsUnitsCoarseAndACloseUpKeepsTheirFullMeshes) {
    // The battle camera looks down at 50 degrees onto units in the middle of the screen.
    Camera& battleCamera = MakeCamera({0, 13, -6.3f}, {50, 0, 0});
    std::vector<GameObject*> battle;
    float x = -3;
    for (const int kind : {1001, 1008, 2003, 2007}) {
        battle.push_back(&PlaceUnit(kind, {x, 0, 4.6f}));
        x += 2;
    }
    Step();
    // Every mesh at its first coarse level at least, where units are seen smaller at a coarser
    // one.
    EXPECT_LE(Stats().vertices,
              VerticesOf(battle, [](const Mesh&, int depth) { return depth < 1; }));
    EXPECT_GE(Stats().vertices, VerticesOf(battle, [](const Mesh&, int) { return true; }));
    for (GameObject* unit : battle) engine::Object::Destroy(unit);
    engine::Object::Destroy(&battleCamera.gameObject());
    Step();

    // A soldier filling a 512 x 512 preview: only a coarse level that does not depart from its
    // mesh (it changes faces a camera above never sees) stands in for it.
    MakeCamera({0, 0.55f, -1.4f}, {}, std::make_shared<engine::RenderTexture>(512, 512));
    const std::vector<GameObject*> closeUp{&PlaceUnit(1001, {})};
    Step();
    EXPECT_EQ(Stats().vertices, VerticesOf(closeUp, [](const Mesh& level, int) {
                  return level.coarseError() == 0.0f;
              }));
}

}  // namespace
