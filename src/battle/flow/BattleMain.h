// BattleMain: added to each new instance of the battle template. It creates the battle's managers
// on "ControlRoot", opens the battle HUD and overlay, creates the squad's health carrier on the
// control point, has the level map built, scans the path graphs at once and again after 2
// seconds, measures the frame rate and lowers the render resolution once on slow devices. When
// the instance is destroyed it undoes its global changes: joystick, windows, camera, resolution
// and banner.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BattleMain final : public engine::Component {
    QV_TYPE(BattleMain)

public:
    // Seconds of game time from the first to the second graph scan.
    static constexpr float kRescanDelay = 2.0f;
    // Seconds of game time before the resolution check.
    static constexpr float kCheckFpsDelay = 3.0f;
    // Frame rate at or below which the resolution is lowered, and the smallest scale used.
    static constexpr float kSlowFps = 35.0f;
    static constexpr float kMinResolutionScale = 0.45f;

    // The template's child "ControlRoot".
    engine::Ref<engine::Transform> controlRoot;
    // The on-screen joystick, "ControlRoot/Joystick"; moved under the UI's stick station.
    engine::Ref<engine::Transform> joystick;
    // Look 0 to 2 of a generated map, stored when it is drawn.
    int32_t mapType = 0;
    // Length of one frame-rate window in seconds.
    float time_delta = 0.5f;
    // Real time at which the current window began.
    float prev_time = 0.0f;
    // Frames per second over the last finished window.
    float fps = 0.0f;
    // Frames counted in the current window.
    int32_t i_frames = 0;

    // The screen size when the battle was built.
    int32_t RecordScreenW() const { return recordScreenW_; }
    void SetRecordScreenW(int32_t value) { recordScreenW_ = value; }
    int32_t RecordScreenH() const { return recordScreenH_; }
    void SetRecordScreenH(int32_t value) { recordScreenH_ = value; }

    // Builds the battle: InitManager, LoadUI, LoadAllBlood, InitMap, in this order.
    void InitScene(int32_t chap, int32_t level, bool isSpecial);
    // The battle managers, the camera and the resolution check.
    void InitManager(int32_t chap, int32_t level, bool isSpecial);
    // Opens the battle HUD, then the battle overlay.
    void LoadUI();
    // The squad's health carrier on the control point.
    void LoadAllBlood();
    // The level map, the graph scans, and the HUD's first enemy count.
    void InitMap();
    // Chooses and builds the level map under "SceneRoot".
    void CreateBaseMap();
    // Waits 3 seconds, then sets the render resolution from the measured frame rate.
    engine::Task CheckFPS();

    // The render size for a measured frame rate on a screen of width x height.
    static std::pair<int32_t, int32_t> ResolutionFor(float measuredFps, int32_t width,
                                                     int32_t height);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Task ScanGraphs();
    // A map object under "SceneRoot" that carries no template: only the squad's way in and the
    // finish zone are placed.
    void CreateEmptyMap(engine::Transform* sceneRoot, int32_t mapSize);

    int32_t recordScreenW_ = 0;
    int32_t recordScreenH_ = 0;
};
