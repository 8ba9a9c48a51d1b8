// The view the render benchmarks draw through: a main camera looking down at 50 degrees from
// `position`, clearing to a sky colour, and one sun.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace bench_support {

inline void CreateBattleView(const engine::Vector3& position) {
    engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition(position);
    cameraObject.transform().SetEulerAngles({50, 0, 0});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.clearFlags = engine::CameraClearFlags::SolidColor;
    camera.backgroundColor = {0.4f, 0.6f, 0.8f, 1.0f};
    engine::GameObject& sun = engine::GameObject::Create("Sun");
    sun.transform().SetEulerAngles({50, -30, 0});
    sun.AddComponent<engine::Light>();
}

}  // namespace bench_support
