// stageview <resources folder> <out.png> <pose> <focus z> <frames> <template[@x,z[,yaw]]>...:
// renders stage templates offscreen (720 x 1280, the phone's portrait screen) through a camera
// at the battle's "normal" or "double" pose (read from the game scene's main camera) following
// the point (0, 0, focus z), or from "top" straight above, and writes the last of `frames` frames
// as a PNG. "level:<look>:<size>:<seed>" stands for a generated level of that look and size: its
// ground with obstacles, enemy areas, the spawn pad and the finish zone where the map builder would
// put them.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "MapExtent.h"
#include "Rng.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/runtime/Engine.h"

namespace {

struct Placement {
    std::string path;
    float x = 0.0f;
    float z = 0.0f;
    float yaw = 0.0f;
};

Placement ParsePlacement(const std::string& arg) {
    Placement p;
    const size_t at = arg.find('@');
    p.path = arg.substr(0, at);
    if (at != std::string::npos) {
        std::istringstream in(arg.substr(at + 1));
        char comma = 0;
        in >> p.x >> comma >> p.z;
        if (in >> comma) in >> p.yaw;
    }
    return p;
}

// The objects a generated level of `look` and `size` holds, placed as the map builder does.
std::vector<Placement> Level(int look, int size, uint64_t seed) {
    const stagegen::Extent e = stagegen::ExtentOf(size);
    const std::string folder = "Stage/Map" + std::to_string(look) + "/";
    std::vector<Placement> out{{folder + "Ground0" + std::to_string(size)}};
    stagegen::Rng rng(seed);
    const int w = e.across;
    const int h = e.along;
    for (int i = w; i <= w * h - 2 * w; ++i) {
        const float x = 4.0f * static_cast<float>(i % w) - 2.0f * static_cast<float>(w) + 2.0f;
        const float z = 2.0f * static_cast<float>(h) - 2.0f - 4.0f * static_cast<float>(i / w);
        const int roll = rng.Int(0, 9);
        if (roll < 3) {
            out.push_back({folder + "MultiProps" + std::to_string(rng.Int(51, 65)), x, z,
                           90.0f * static_cast<float>(rng.Int(0, 3))});
        } else if (roll < 5) {
            out.push_back({"Stage/EnemyArea", x, z});
        }
    }
    out.push_back({"Stage/SpawnArea", 0.0f, e.spawnZ()});
    out.push_back({"Stage/FinishArea", 0.0f, e.finishZ()});
    return out;
}

// The pose child `name` ("NormalModeTransform", "DoubleModeTransform") of the game scene's main
// camera: the battle camera's offset from the followed point at the origin.
nlohmann::json ScenePose(const std::filesystem::path& resources, const std::string& name) {
    std::ifstream in(resources / "Scenes/LaunchScene.json");
    const nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
    if (scene.is_discarded()) return nullptr;
    for (const nlohmann::json& object : scene.value("children", nlohmann::json::array())) {
        if (object.value("tag", "") != "MainCamera") continue;
        for (const nlohmann::json& pose : object.value("children", nlohmann::json::array())) {
            if (pose.value("name", "") == name) return pose.value("transform", nlohmann::json());
        }
    }
    return nullptr;
}

bool PlaceCamera(const std::filesystem::path& resources, const std::string& pose, float focusZ) {
    engine::GameObject& object = engine::GameObject::Create("Main Camera");
    object.SetTag("MainCamera");
    auto& camera = object.AddComponent<engine::Camera>();
    camera.clearFlags = engine::CameraClearFlags::SolidColor;
    camera.backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
    camera.nearClipPlane = 0.5f;
    camera.farClipPlane = 150.0f;
    if (pose == "top") {
        object.transform().SetPosition({0.0f, 60.0f, focusZ});
        object.transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
        return true;
    }
    const nlohmann::json t =
        ScenePose(resources, pose == "double" ? "DoubleModeTransform" : "NormalModeTransform");
    if (!t.is_object()) return false;
    const auto p = t.value("position", std::vector<float>{0, 0, 0});
    const auto e = t.value("euler", std::vector<float>{0, 0, 0});
    if (p.size() != 3 || e.size() != 3) return false;
    object.transform().SetPosition({p[0], p[1], p[2] + focusZ});
    object.transform().SetEulerAngles({e[0], e[1], e[2]});
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 7) {
        std::fprintf(
            stderr,
            "usage: stageview <resources> <out.png> <normal|double|top> <focus z> <frames> "
            "<template[@x,z[,yaw]]|level:<look>:<size>:<seed>>...\n");
        return 2;
    }
    const std::filesystem::path resources = argv[1];
    engine::Application::SetPaths(std::filesystem::temp_directory_path(), resources, resources);
    std::string error;
    if (!engine::Display::Open({engine::DisplayMode::Offscreen, 720, 1280}, &error)) {
        std::fprintf(stderr, "stageview: %s\n", error.c_str());
        return 1;
    }
    int status = 0;
    {
        engine::Engine engine;
        engine::Screen::SetResolution(720, 1280, false);
        std::vector<Placement> placements;
        for (int i = 6; i < argc; ++i) {
            const std::string arg = argv[i];
            if (arg.starts_with("level:")) {
                int look = 0;
                int size = 1;
                unsigned seed = 1;
                std::sscanf(arg.c_str(), "level:%d:%d:%u", &look, &size, &seed);
                for (Placement& p : Level(look, size, seed)) placements.push_back(std::move(p));
            } else {
                placements.push_back(ParsePlacement(arg));
            }
        }
        for (const Placement& p : placements) {
            engine::GameObject* object = engine::Resources::Instantiate(p.path);
            if (!object) {
                std::fprintf(stderr, "stageview: no template %s\n", p.path.c_str());
                status = 1;
                continue;
            }
            object->transform().SetPosition({p.x, 0.0f, p.z});
            object->transform().SetEulerAngles({0.0f, p.yaw, 0.0f});
        }
        if (!PlaceCamera(resources, argv[3], std::strtof(argv[4], nullptr))) {
            std::fprintf(stderr, "stageview: no camera pose %s in Scenes/LaunchScene\n", argv[3]);
            status = 1;
        }
        const int frames = std::max(1, std::atoi(argv[5]));
        for (int f = 0; f < frames; ++f) {
            engine.Frame(1.0f / 60.0f);
            engine::Display::Present();
        }
        if (!engine::Display::Screenshot(argv[2])) status = 1;
    }
    engine::Display::Close();
    return status;
}
