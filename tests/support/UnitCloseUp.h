// The stage of the unit close-up render tests: a camera 2.6 units in front of the origin at
// torso height, looking slightly down on a sky-blue clear, and a dark wall right behind the
// units, so a faded or flashed unit shows against it.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace testing_support {

// Builds the stage in the current world; returns its camera, tagged "MainCamera".
inline engine::Camera& CreateUnitCloseUp() {
    engine::GameObject& eye = engine::GameObject::Create("Camera");
    eye.transform().SetPosition({0, 1.1f, -2.6f});
    eye.transform().SetEulerAngles({12, 0, 0});
    eye.SetTag("MainCamera");
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.clearFlags = engine::CameraClearFlags::SolidColor;
    camera.backgroundColor = engine::Color(0.55f, 0.7f, 0.85f, 1);
    engine::GameObject& wall = engine::GameObject::Create("Wall");
    wall.transform().SetPosition({0, 0.5f, 0.6f});
    wall.transform().SetLocalScale({4, 3, 0.1f});
    wall.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::make_shared<engine::Material>(
        engine::ShaderKind::Unlit, engine::Color(0.15f, 0.15f, 0.2f, 1)));
    return camera;
}

}  // namespace testing_support
