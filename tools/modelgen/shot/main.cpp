// modelshot: renders every unit kind in rows on a ground, lit and seen from above like the
// battle camera, offscreen into a PNG, to look at the models; reports any template problem.
//   modelshot <assets folder> <out.png> [idle|walk|run|shoot|die|dash] [seconds] [distance]
//             [row]   (only that row, 0 to 2, in the middle)
// Rows: own soldiers 1000-1008, then 1009-1201, then the enemies 2001-2007, left to right.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The index of a row here is the number the [row] argument selects. An id without a template is
// reported and counted as a problem.
const std::vector<std::vector<int>> kRows = {
    {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008},
    {1009, 1010, 1011, 1012, 1013, 1014, 1015, 1101, 1201},
    {2001, 2002, 2003, 2004, 2005, 2006, 2007},
};

// Room along the row: the big ones need more.
float SlotWidth(int id) {
    // The last row is therefore 5 * 1.3 + 1.8 + 3.0 = 11.3 wide, close to the 11.7 of the
    // nine-unit rows.
    return id == 2006 ? 3.0f : id == 2005 ? 1.8f : 1.3f;
}

// Drives the controller through its parameters, so the names must match those the controller
// declares. "idle", like an unknown word, sets nothing and leaves the animator in its starting
// state.
void Pose(engine::Animator& animator, const std::string& pose) {
    if (pose == "walk") animator.SetFloat("MoveVertical", 0.5f);
    if (pose == "run") animator.SetFloat("MoveVertical", 1.0f);
    if (pose == "shoot") animator.SetBool("Shoot", true);
    if (pose == "die") animator.SetBool("Die", true);
    if (pose == "dash") animator.SetTrigger("Attack");
}

}  // namespace

// Returns 2 for missing arguments, 1 when the display does not open or any problem was counted,
// else 0. A result of 1 can still come with a finished picture.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: modelshot <assets> <out.png> [pose] [seconds] [distance]\n");
        return 2;
    }
    const std::string pose = argc > 3 ? argv[3] : "idle";
    const float seconds = argc > 4 ? std::strtof(argv[4], nullptr) : 0.5f;
    const float distance = argc > 5 ? std::strtof(argv[5], nullptr) : 11.0f;
    // -1 stands for all rows. atoi turns text that is not a number into 0, which selects the first
    // row.
    const int onlyRow = argc > 6 ? std::atoi(argv[6]) : -1;
    constexpr int kWidth = 1600;
    constexpr int kHeight = 900;
    int problems = 0;
    // Added before the display opens, so that warnings from opening it count as well. The listener
    // holds a reference to `problems`, which therefore has to live as long as entries can arrive.
    engine::Log::AddListener([&problems](const engine::LogEntry& entry) {
        if (entry.level == engine::LogLevel::Info) return;
        ++problems;
        std::fprintf(stderr, "%s\n", entry.message.c_str());
    });
    std::string error;
    if (!engine::Display::Open({engine::DisplayMode::Offscreen, kWidth, kHeight}, &error)) {
        std::fprintf(stderr, "modelshot: no offscreen display: %s\n", error.c_str());
        return 1;
    }
    engine::Screen::SetResolution(kWidth, kHeight, false);
    {
        // The enclosing block destroys the engine before Display::Close, so its teardown still has
        // a display.
        engine::Engine engine;
        const std::filesystem::path assets = argv[1];
        engine::Application::SetPaths(assets / "data", assets / "StreamingAssets",
                                      assets / "resources");
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        // Looking down at 50 degrees onto the middle of the rows.
        cameraObject.transform().SetPosition({0, distance * 0.766f + 0.6f, -distance * 0.643f});
        // Has to agree with the position above: 0.766 and 0.643 are the sine and cosine of 50
        // degrees, which puts the camera `distance` units back along its line of sight from (0,
        // 0.6, 0). At 11 that is y 9.03, z -7.07.
        cameraObject.transform().SetEulerAngles({50, 0, 0});
        auto& camera = cameraObject.AddComponent<engine::Camera>();
        camera.clearFlags = engine::CameraClearFlags::SolidColor;
        camera.backgroundColor = {0.42f, 0.62f, 0.82f, 1.0f};
        camera.fieldOfView = 40.0f;
        GameObject& sun = GameObject::Create("Sun");
        sun.transform().SetEulerAngles({50, -30, 0});
        sun.AddComponent<engine::Light>();
        GameObject& ground = GameObject::Create("Ground");
        ground.transform().SetLocalScale({3, 1, 2});
        auto& groundMesh = ground.AddComponent<engine::MeshRenderer>();
        groundMesh.primitive = engine::PrimitiveType::Plane;
        groundMesh.SetSharedMaterial(std::make_shared<engine::Material>(
            engine::ShaderKind::Lit, engine::Color(0.55f, 0.68f, 0.42f)));

        for (size_t row = 0; row < kRows.size(); ++row) {
            if (onlyRow >= 0 && static_cast<size_t>(onlyRow) != row) continue;
            // With all rows shown, z is 2.6, 0.2 and -2.2; the camera stands at negative z, so the
            // first row is the farthest.
            const float z = onlyRow >= 0 ? 0.0f : 2.6f - 2.4f * static_cast<float>(row);
            const std::vector<int>& ids = kRows[row];
            float rowWidth = 0.0f;
            for (const int id : ids) rowWidth += SlotWidth(id);
            // Starts half the width to the left to centre the row: a width of 11.7 starts at
            // -5.85, and the first unit stands mid-slot at -5.2.
            float x = -rowWidth * 0.5f;
            for (size_t i = 0; i < ids.size(); ++i) {
                const std::string name = "Soldier" + std::to_string(ids[i]);
                GameObject* unit = engine::Resources::Instantiate("Soldier/" + name + "/" + name);
                if (!unit) {
                    std::fprintf(stderr, "modelshot: no template for %s\n", name.c_str());
                    ++problems;
                    // The slot stays empty, so the other units keep their places.
                    x += SlotWidth(ids[i]);
                    continue;
                }
                unit->transform().SetPosition({x + SlotWidth(ids[i]) * 0.5f, 0, z});
                // Facing the camera, turned a little to show their weapons.
                unit->transform().SetEulerAngles({0, 160, 0});
                x += SlotWidth(ids[i]);
                // The unit writer attaches the Animator to MeshRoot. A unit lacking either one is
                // still drawn, just not posed.
                if (auto* meshRoot = unit->transform().Find("MainRoot/MeshRoot")) {
                    if (auto* animator = meshRoot->gameObject().GetComponent<engine::Animator>()) {
                        Pose(*animator, pose);
                    }
                }
            }
        }
        // 0.5 seconds gives 30 frames, and part frames are dropped. At least one runs even for 0
        // seconds, so there is a rendered frame to capture. The fixed step keeps the moment shown
        // independent of the machine's speed.
        const int frames = std::max(1, static_cast<int>(seconds * 60.0f));
        for (int i = 0; i < frames; ++i) engine.Frame(1.0f / 60.0f);
        // Taken inside the block, while the engine and its scene still exist.
        if (!engine::Display::Screenshot(argv[2])) {
            std::fprintf(stderr, "modelshot: cannot write %s\n", argv[2]);
            ++problems;
        }
    }
    engine::Display::Close();
    return problems == 0 ? 0 : 1;
}
