// ShowFPS: measures the frame rate over half-second windows of real time and draws it as a label
// at the bottom-left of the screen in every GUI pass.
#pragma once

#include <cstdint>
#include <string>

#include "engine/debugui/GuiBehaviour.h"
#include "engine/debugui/GuiStyle.h"

class ShowFPS final : public engine::GuiBehaviour {
    QV_TYPE(ShowFPS)

public:
    // "FPS:" followed by the last measured rate with two decimals.
    std::string Label() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGUI(engine::Gui& gui) override;

private:
    float time_delta = 0.5f;
    float prev_time = 0.0f;
    float fps = 0.0f;
    int32_t i_frames = 0;
    engine::GuiStyle style;
};
