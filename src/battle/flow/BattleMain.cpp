/*
 * Builds one battle from an instantiated template and restores the global state it touched when
 * the instance is destroyed. Awake must have found the control root before InitScene runs;
 * InitScene then sets up the level data first, because the map step reads the difficulty and map
 * size from it. Two tasks outlive that call: one rescans the path graphs, the other waits and sets
 * the render resolution. Update feeds the latter through the shared fps field, and OnDestroy
 * relies on the screen size recorded in Awake.
 */
#include "battle/flow/BattleMain.h"

#include <algorithm>
#include <string>

#include "battle/control/BloodAccount.h"
#include "battle/control/CameraFollow.h"
#include "battle/flow/BattleDataManager.h"
#include "battle/flow/BattleObjectManager.h"
#include "battle/map/MapChoice.h"
#include "battle/map/MapCreate.h"
#include "battle/units/IndividualAttribute.h"
#include "core/data/PlayerCtr.h"
#include "core/services/GameTools.h"
#include "core/services/NamedBroadcast.h"
#include "engine/app/Screen.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/nav/PathFinding.h"
#include "engine/render/Camera.h"
#include "engine/tasks/Waits.h"
#include "platform/ThirdSdkLog.h"
#include "platform/ThirdSdkRecorder.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UIUtil.h"
#include "ui/framework/WindowManager.h"

QV_REGISTER_TYPE(BattleMain, engine::Component);

namespace {

int32_t Draw(int32_t min, int32_t maxExclusive) {
    return GameTools::GetRandomNum(min, maxExclusive);
}

// Null when there is no main camera or it carries no CameraFollow; both callers then skip the
// camera step.
CameraFollow* MainCameraFollow() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->gameObject().GetComponent<CameraFollow>() : nullptr;
}

}  // namespace

void BattleMain::Awake() {
    controlRoot = transform().Find("ControlRoot");
    joystick = controlRoot ? controlRoot->Find("Joystick") : nullptr;
    if (joystick) UIRoot::SetParent(*joystick, true, WindowType::Stick);
    // Recorded before CheckFPS can change the resolution, so OnDestroy can put back the original
    // size.
    recordScreenW_ = engine::Screen::width();
    recordScreenH_ = engine::Screen::height();
    prev_time = static_cast<float>(engine::Time::realtimeSinceStartup());
}

void BattleMain::InitScene(int32_t chap, int32_t level, bool isSpecial) {
    InitManager(chap, level, isSpecial);
    LoadUI();
    LoadAllBlood();
    InitMap();
}

void BattleMain::InitManager(int32_t chap, int32_t level, bool isSpecial) {
    engine::GameObject& root = controlRoot->gameObject();
    root.AddComponent<BattleObjectManager>();
    root.AddComponent<BattleDataManager>().InitDataManager(chap, level, isSpecial);
    if (CameraFollow* follow = MainCameraFollow()) follow->InitCameraFollow();
    StartTask(CheckFPS());
}

void BattleMain::LoadUI() {
    WindowManager::Instance().OpenWindow(WindowName::BattleMainWindow);
    WindowManager::Instance().OpenWindow(WindowName::BattleSceneWindow);
}

void BattleMain::LoadAllBlood() {
    engine::Transform* point = controlRoot->Find("ControlPoint");
    if (!point) {
        // Without the control point the battle still goes on to build its map, but the squad gets
        // no health carrier.
        engine::Log::Error("The battle template has no ControlRoot/ControlPoint");
        return;
    }
    point->gameObject().AddComponent<IndividualAttribute>().InitAttribute(
        PlayerCtr::Instance().GetCurPlayerInfo()->GetChaInfo().hp);
    point->gameObject().AddComponent<BloodAccount>().InitBloodAccount();
}

void BattleMain::InitMap() {
    CreateBaseMap();
    StartTask(ScanGraphs());
    // The HUD shows the new map's enemy count at once; it hears the event once it exists.
    NamedBroadcast::To({"BattleMainWindow"}, GameEventType::ENEMY_DIE);
}

void BattleMain::CreateBaseMap() {
    const BattleDataManager& data = BattleDataManager::Instance();
    const int32_t mapSize = data.CurrentMapId;
    engine::Transform* sceneRoot = transform().Find("SceneRoot");
    // Draw is handed over as the source of random numbers; its upper bound is exclusive.
    MapChoice choice = MapChoice::For(data.CurrentDiff, mapSize, Draw);
    if (choice.build == MapChoice::Build::None) {
        CreateEmptyMap(sceneRoot, mapSize);
        return;
    }
    engine::GameObject* map = engine::Resources::Instantiate(choice.path, sceneRoot);
    if (!map) {
        engine::Log::Error("Map template " + choice.path +
                           " is missing; a generated map takes its place");
        // First fallback: a generated map of the same size. If that template cannot be
        // instantiated either, the empty map below is used.
        choice = MapChoice::Generated(mapSize, false, Draw);
        map = engine::Resources::Instantiate(choice.path, sceneRoot);
    }
    // A negative type means the choice has no look of its own, so the previous mapType stays. Read
    // after the fallback, so that a replacement map's type is the one stored.
    if (choice.mapType >= 0) mapType = choice.mapType;
    if (!map) {
        engine::Log::Error("Map template " + choice.path + " is missing too");
        CreateEmptyMap(sceneRoot, mapSize);
        return;
    }
    MapCreate& creator = map->AddComponent<MapCreate>();
    if (choice.build == MapChoice::Build::Generated) {
        creator.CreateMap(mapType, mapSize, choice.flag);
    } else {
        creator.CreateCustomMap(mapSize, choice.flag);
    }
}

void BattleMain::CreateEmptyMap(engine::Transform* sceneRoot, int32_t mapSize) {
    engine::GameObject& map = engine::GameObject::Create("EmptyMap");
    map.transform().SetParent(sceneRoot, false);
    map.AddComponent<MapCreate>().CreateEmptyMap(mapSize);
}

engine::Task BattleMain::ScanGraphs() {
    engine::PathFinding::ScanAll();
    co_await engine::WaitSeconds{kRescanDelay};
    engine::PathFinding::ScanAll();
    ThirdSdkLog::SendEventLogGuanQia("Kaishi_Gk");
    UIUtil::BannerAdSwitch(true);
}

// Above 35 fps the size is returned unchanged. Otherwise both sides shrink by the same factor: 28
// fps on 1080 x 1920 gives 28 / 35 = 0.8, so 864 x 1536. Below 15.75 fps the factor stays at 0.45,
// which also covers an fps of 0 when no window has finished yet.
std::pair<int32_t, int32_t> BattleMain::ResolutionFor(float measuredFps, int32_t width,
                                                      int32_t height) {
    if (measuredFps > kSlowFps) return {width, height};
    const float scale = std::max(measuredFps / kSlowFps, kMinResolutionScale);
    return {static_cast<int32_t>(static_cast<float>(width) * scale),
            static_cast<int32_t>(static_cast<float>(height) * scale)};
}

engine::Task BattleMain::CheckFPS() {
    co_await engine::WaitSeconds{kCheckFpsDelay};
    const auto [width, height] =
        ResolutionFor(fps, engine::Screen::width(), engine::Screen::height());
    engine::Screen::SetResolution(width, height, true);
    // Never the creating accessor: in the frame of a tear-down the managers no longer count.
    BattleDataManager* data = BattleDataManager::TryGet();
    // Difficulty 0 is a shop stop without enemies, so no recording starts there.
    if (data && data->CurrentDiff != 0) {
        ThirdSdkRecorder::StartRecord();
        data->StartRecord = true;
    }
}

void BattleMain::Update() {
    ++i_frames;
    const auto now = static_cast<float>(engine::Time::realtimeSinceStartup());
    if (now >= prev_time + time_delta) {
        // Divides by the time really elapsed, not by time_delta, since a window ends on the first
        // frame past its limit: 15 frames in 0.6 s give 25 fps, not 30.
        fps = static_cast<float>(i_frames) / (now - prev_time);
        prev_time = now;
        i_frames = 0;
    }
}

void BattleMain::OnDestroy() {
    // Awake moved the joystick under the UI, so it is no longer a child of this object and would
    // outlive the battle.
    if (joystick) engine::Object::Destroy(&joystick->gameObject());
    if (WindowManager* windows = WindowManager::TryGet()) {
        windows->CloseWindow(WindowName::BattleMainWindow, false);
        windows->CloseWindow(WindowName::BattleSceneWindow, false);
    }
    if (CameraFollow* follow = MainCameraFollow()) follow->FreezeCameraFollow();
    engine::Screen::SetResolution(recordScreenW_, recordScreenH_, true);
    UIUtil::BannerAdSwitch(false);
}
