/*
 * Counts frames in Update and turns the count into a rate once half a second of real time has
 * passed; OnGUI draws the latest rate, which reads 0.00 until the first window closes.
 */
#include "core/services/ShowFPS.h"

#include <cstdio>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/core/Time.h"
#include "engine/debugui/Gui.h"

QV_REGISTER_TYPE(ShowFPS, engine::GuiBehaviour);

std::string ShowFPS::Label() const {
    char text[32];
    std::snprintf(text, sizeof text, "FPS:%.2f", static_cast<double>(fps));
    return text;
}

void ShowFPS::Awake() {
    engine::Application::SetTargetFrameRate(100);
}

void ShowFPS::Start() {
    prev_time = static_cast<float>(engine::Time::realtimeSinceStartup());
    style = engine::GuiStyle();
    style.fontSize = 35;
    style.textColor = engine::Color::black;
}

void ShowFPS::Update() {
    ++i_frames;
    const float now = static_cast<float>(engine::Time::realtimeSinceStartup());
    if (now >= prev_time + time_delta) {
        // Divides by the time really elapsed, not by the nominal window: 31 frames in 0.52 s give
        // 59.62.
        fps = static_cast<float>(i_frames) / (now - prev_time);
        prev_time = now;
        i_frames = 0;
    }
}

void ShowFPS::OnGUI(engine::Gui& gui) {
    const auto height = static_cast<float>(engine::Screen::height());
    gui.Label({0.0f, height - 35.0f, 200.0f, 200.0f}, Label(), style);
}
