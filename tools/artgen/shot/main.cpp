// effectshot: renders the battle effects and projectiles offscreen into a PNG as the battle
// camera shows them (the phone's portrait screen, looking down at 50 degrees), on a ground with
// units for scale, to look at what artgen writes; reports any template problem.
//   effectshot <assets folder> <out.png> <bullets|muzzles|impacts|bursts|ground|beams> [distance]
// The camera is `distance` (default 17, the battle's) from the middle of the sheet. Effects that
// play out are started at several ages before the picture, left to right, to show their course.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/LineRenderer.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Light.h"
#include "engine/runtime/Engine.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
// A fixed step, so the age of an effect in the picture does not depend on how fast the frames are
// rendered.
constexpr float kFrame = 1.0f / 60.0f;
// Units are made first, so muzzle effects find them.
constexpr float kUnitAge = 3.0f;
// Projectiles fly forward at this speed, to show their trails.
constexpr float kBulletSpeed = 15.0f;

// One object to make: a template at a place, `age` seconds before the picture, under the muzzle
// of a unit when `muzzleOf` names one (placed already), with set-up after it is made.
struct Item {
    std::string path;
    // Position and yaw (degrees) are used only when the object gets no muzzle as its parent.
    Vector3 position;
    float yaw = 0.0f;
    float age = kUnitAge;
    // The template path of a unit, exactly as Unit() builds it, since it is looked up by that
    // text.
    std::string muzzleOf{};
    // Runs once, after the object has been placed and before its first frame.
    std::function<void(GameObject&)> setUp{};
};

// Unit(1000) is "Soldier/Soldier1000/Soldier1000". The frame loop tells units from projectiles by
// this form of path, so a change here has to be followed there.
std::string Unit(int id) {
    return "Soldier/Soldier" + std::to_string(id) + "/Soldier" + std::to_string(id);
}

std::string Bullet(int id) {
    return "Soldier/Soldier" + std::to_string(id) + "/Bullet" + std::to_string(id);
}

// A line renderer (on `object` or its child `child`) from `from` to `to`.
std::function<void(GameObject&)> Line(Vector3 from, Vector3 to, int child = -1) {
    // The ends are captured by value, because the function is stored in an Item and called long
    // after Line has returned. A holder without a line renderer is left alone.
    return [from, to, child](GameObject& object) {
        GameObject& holder = child < 0 ? object : object.transform().GetChild(child)->gameObject();
        if (auto* line = holder.GetComponent<engine::LineRenderer>()) {
            line->SetPosition(0, from);
            line->SetPosition(1, to);
        }
    };
}

// Lists the objects of one sheet in the order they are to be made. An unknown name gives an empty
// list, which main reports as an error.
std::vector<Item> Sheet(const std::string& name) {
    std::vector<Item> items;
    if (name == "bullets") {
        const int ids[] = {1000, 1001, 1002, 1003, 1004, 1005, 1006,
                           1008, 1013, 1101, 1201, 2003, 2006, 2007};
        // Four columns at x = -3, -1, 1 and 3, with rows 2.2 apart from z = 4.5 down to -2.1. The
        // last row holds only two projectiles, which leaves its right-hand cell free for the unit
        // added below. The count must match the number of ids.
        for (int i = 0; i < 14; ++i) {
            const float x = -3.0f + 2.0f * static_cast<float>(i % 4);
            const float z = 4.5f - 2.2f * static_cast<float>(i / 4);
            // Flown in to reach the grid as the picture is taken.
            const float yaw = 20.0f * engine::Mathf::Deg2Rad;
            const float flown = kBulletSpeed * 0.3f;
            items.push_back({Bullet(ids[i]),
                             {x - std::sin(yaw) * flown, 0.56f, z - std::cos(yaw) * flown},
                             20.0f,
                             0.3f});
        }
        items.push_back({Unit(1000), {3.0f, 0.0f, -2.1f}});
        return items;
    }
    if (name == "muzzles") {
        const int ids[] = {1000, 1004, 1006, 1007, 1014};
        const char* effects[] = {"AssaultFire", "Sniper", "MachineGun", "FireGun", "FrostGun"};
        // Matched by index with the ids and effects. The rifle flash removes itself after 0.2 s,
        // so it is caught at 0.03 s; the others loop and get a second to build up.
        const float ages[] = {0.03f, 1.0f, 1.0f, 1.0f, 1.0f};
        for (int i = 0; i < 5; ++i) {
            // Three units in a far row at z = 3 and the two jet carriers nearer at z = -3.5, where
            // jets 4.6 long end at about z = 1.1, short of the far row.
            const Vector3 at{i < 3 ? -3.0f + 3.0f * static_cast<float>(i) : -2.5f + 5.0f * (i - 3),
                             0.0f, i < 3 ? 3.0f : -3.5f};
            items.push_back({Unit(ids[i]), at});
            // Position and yaw stay at zero because the effect takes its place from the unit's
            // muzzle. The unit is listed just before it and is also older, so it exists by then.
            items.push_back(
                {std::string("Effects/") + effects[i], {}, 0.0f, ages[i], Unit(ids[i])});
        }
        return items;
    }
    if (name == "impacts") {
        const float ages[] = {0.05f, 0.15f, 0.35f};
        // Each column shows one moment, with a row for each effect. The bullet hit runs at half
        // the column's age (0.025, 0.075 and 0.175 s) and sits 0.2 in front of a unit turned to
        // face the camera.
        for (int i = 0; i < 3; ++i) {
            const float x = -3.5f + 3.5f * static_cast<float>(i);
            items.push_back({Unit(2001), {x, 0.0f, 5.0f}, 180.0f});
            items.push_back({"Effects/AssaultBulletOnhit", {x, 0.5f, 4.8f}, 0.0f, ages[i] * 0.5f});
            items.push_back({"Effects/Blast", {x, 0.0f, 1.5f}, 0.0f, ages[i]});
            items.push_back({"Effects/ShockWave", {x, 0.0f, -2.5f}, 0.0f, ages[i]});
        }
        items.push_back({Unit(1003), {4.5f, 0.0f, -0.5f}});
        return items;
    }
    if (name == "bursts") {
        // A unit's death and a blast at the ages their smoke shows, a row each.
        const float ages[] = {0.1f, 0.35f, 0.7f, 1.1f};
        for (int i = 0; i < 4; ++i) {
            const float x = -4.5f + 3.0f * static_cast<float>(i);
            items.push_back({"Effects/EnemyDeathEffect", {x, 0.0f, 4.0f}, 0.0f, ages[i]});
            // The blast is shown slightly younger than the death beside it, at 0.08, 0.28, 0.56
            // and 0.88 s.
            items.push_back({"Effects/Blast", {x, 0.0f, -1.5f}, 0.0f, ages[i] * 0.8f});
        }
        items.push_back({Unit(2001), {4.5f, 0.0f, 6.5f}, 180.0f});
        return items;
    }
    if (name == "ground") {
        items.push_back({"Effects/SkeletonSummon", {-1.8f, 0.0f, 3.2f}, 0.0f, 1.0f});
        items.push_back({Unit(2001), {-1.2f, 0.0f, 3.6f}, 180.0f});
        items.push_back({Unit(2001), {-2.6f, 0.0f, 2.8f}, 180.0f});
        const float ages[] = {0.1f, 0.8f, 1.6f};
        for (int i = 0; i < 3; ++i) {
            const float scale = i == 2 ? 4.4f : 3.2f;  // twice the bombers' blast radii
            items.push_back(
                {"Effects/BombCountdown",
                 {-3.0f + 3.4f * static_cast<float>(i), 0.0f, -2.0f},
                 0.0f,
                 ages[i],
                 {},
                 [scale](GameObject& o) { o.transform().SetLocalScale(Vector3::one * scale); }});
        }
        items.push_back({Unit(1000), {0.4f, 0.0f, -2.0f}});
        items.push_back({Unit(1010), {2.5f, 0.0f, 1.5f}});
        return items;
    }
    if (name == "beams") {
        items.push_back({Unit(1011), {-3.0f, 0.0f, -2.0f}});
        // The lines of this effect are on its first two children, so each is set by its index; the
        // other two beams below have theirs on the object itself. The ends are given as
        // coordinates by the units, here from 0.6 ahead of the unit at z = -2.
        items.push_back({"Effects/LaserEyes", {}, 0.0f, 0.5f, {}, [](GameObject& o) {
                             Line({-2.9f, 0.56f, -1.4f}, {-4.0f, 0.56f, 4.0f}, 0)(o);
                             Line({-2.9f, 0.56f, -1.4f}, {-4.0f, 0.56f, 4.0f}, 1)(o);
                         }});
        items.push_back({Unit(1015), {0.5f, 0.0f, -2.0f}});
        items.push_back({Unit(2001), {1.2f, 0.0f, 4.0f}, 180.0f});
        items.push_back({"Effects/Absorb",
                         {},
                         0.0f,
                         0.5f,
                         {},
                         Line({0.6f, 0.56f, -1.4f}, {1.2f, 0.52f, 4.0f})});
        items.push_back({Unit(2001), {3.0f, 0.0f, 2.0f}, 180.0f});
        items.push_back({Unit(2001), {4.0f, 0.0f, 5.0f}, 180.0f});
        items.push_back({"Effects/LightChain",
                         {},
                         0.0f,
                         0.5f,
                         {},
                         Line({3.0f, 0.52f, 2.0f}, {4.0f, 0.52f, 5.0f})});
        return items;
    }
    return items;
}

// Makes one item, under a muzzle if it names a unit already in `units`, otherwise at its own
// position and yaw. Returns null when the template cannot be instantiated.
GameObject* Make(const Item& item, const std::map<std::string, GameObject*>& units) {
    engine::Transform* parent = nullptr;
    if (!item.muzzleOf.empty()) {
        // If the unit is not in the map, the parent stays null and the effect is placed like a
        // free object.
        const auto unit = units.find(item.muzzleOf);
        if (unit != units.end()) parent = unit->second->transform().Find("MainRoot/BulletPoint");
    }
    GameObject* object = engine::Resources::Instantiate(item.path, parent);
    if (!object) return nullptr;
    if (!parent) {
        object->transform().SetPosition(item.position);
        object->transform().SetEulerAngles({0.0f, item.yaw, 0.0f});
    }
    if (item.setUp) item.setUp(*object);
    return object;
}

// Starts the firing animation, and nothing here sets the flag back, so the unit is still firing in
// the picture. A unit without this child or without an animator on it is skipped.
void Shoot(GameObject& unit) {
    if (auto* meshRoot = unit.transform().Find("MainRoot/MeshRoot")) {
        if (auto* animator = meshRoot->gameObject().GetComponent<engine::Animator>()) {
            animator->SetBool("Shoot", true);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: effectshot <assets> <out.png> <sheet> [distance]\n");
        return 2;
    }
    const std::vector<Item> items = Sheet(argv[3]);
    if (items.empty()) {
        std::fprintf(stderr, "effectshot: no sheet %s\n", argv[3]);
        return 2;
    }
    const float distance = argc > 4 ? std::strtof(argv[4], nullptr) : 17.0f;
    int problems = 0;
    // Anything logged above Info counts as a problem and so decides the exit code. The listener is
    // added before the display opens, so messages from loading and rendering are counted as well.
    engine::Log::AddListener([&problems](const engine::LogEntry& entry) {
        if (entry.level == engine::LogLevel::Info) return;
        ++problems;
        std::fprintf(stderr, "%s\n", entry.message.c_str());
    });
    std::string error;
    if (!engine::Display::Open({engine::DisplayMode::Offscreen, kWidth, kHeight}, &error)) {
        std::fprintf(stderr, "effectshot: no offscreen display: %s\n", error.c_str());
        return 1;
    }
    engine::Screen::SetResolution(kWidth, kHeight, false);
    const std::filesystem::path assets = argv[1];
    engine::Application::SetPaths(assets / "data", assets / "StreamingAssets",
                                  assets / "resources");
    {
        engine::Engine engine;
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        const float pitch = 50.0f * engine::Mathf::Deg2Rad;
        // Puts the camera back along its own line of sight, so it looks at the origin from any
        // distance: at 17 it stands about 13.0 up and 10.9 back.
        cameraObject.transform().SetPosition(
            {0.0f, distance * std::sin(pitch), -distance * std::cos(pitch)});
        cameraObject.transform().SetEulerAngles({50.0f, 0.0f, 0.0f});
        auto& camera = cameraObject.AddComponent<engine::Camera>();
        camera.clearFlags = engine::CameraClearFlags::SolidColor;
        camera.backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
        camera.nearClipPlane = 0.5f;
        camera.farClipPlane = 150.0f;
        if (!engine::Resources::Instantiate("Stage/Map0/Ground01")) ++problems;

        float longest = 0.0f;
        for (const Item& item : items) longest = std::max(longest, item.age);
        // The division is cut to a whole number, so two frames are added to make the countdown
        // start no lower than the oldest item's age.
        const int frames = static_cast<int>(longest / kFrame) + 2;
        std::map<std::string, GameObject*> units;
        std::vector<engine::Ref<GameObject>> bullets;
        std::vector<bool> made(items.size(), false);
        for (int f = 0; f <= frames; ++f) {
            // Time remaining until the picture. An item is made in the first frame where this is
            // no more than its age: for 0.03 s that is one frame (0.017 s) before the end, so it
            // gets two frame updates. In the last frame it is zero, so everything has been made by
            // then.
            const float left = static_cast<float>(frames - f) * kFrame;
            for (size_t i = 0; i < items.size(); ++i) {
                if (made[i] || items[i].age < left) continue;
                // Set before the attempt, so a missing template is reported once and not again in
                // each later frame.
                made[i] = true;
                GameObject* object = Make(items[i], units);
                if (!object) {
                    std::fprintf(stderr, "effectshot: no template %s\n", items[i].path.c_str());
                    ++problems;
                    continue;
                }
                if (items[i].path.starts_with("Soldier/") &&
                    items[i].path.find("/Bullet") == std::string::npos) {
                    // Keeps the first unit of each path, so a muzzle effect goes to that one when
                    // a sheet has several alike.
                    units.emplace(items[i].path, object);
                    // Units turned to face the camera are there as targets and do not fire.
                    if (items[i].yaw == 0.0f) Shoot(*object);
                }
            }
            for (const auto& bullet : bullets) {
                if (!bullet) continue;
                engine::Transform& t = bullet->transform();
                t.SetPosition(t.position() + t.forward() * (kBulletSpeed * kFrame));
            }
            // Runs after the new items are made, so they take part in this frame already.
            engine.Frame(kFrame);
        }
        // Taken while the engine and its objects still exist; the enclosing block then destroys
        // the engine before the display is closed.
        if (!engine::Display::Screenshot(argv[2])) {
            std::fprintf(stderr, "effectshot: cannot write %s\n", argv[2]);
            ++problems;
        }
    }
    engine::Display::Close();
    // The picture may have been written even when this is 1, since a logged warning or a missing
    // template does not stop the run.
    return problems == 0 ? 0 : 1;
}
