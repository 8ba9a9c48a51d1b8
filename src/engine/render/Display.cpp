/*
 * Keeps one display for the whole process: a back end and the render context made after it. A turn
 * of the loop pumps events, draws and presents. Drawing reports itself through MarkFrameDrawn, and
 * Present uses that flag to tell a fresh frame from a missing one, then resets it. ReadFrame
 * copies the frame's pixels back from GL, and Screenshot turns that copy into a PNG.
 */
#include "engine/render/Display.h"

#include <stb_image_write.h>

#include <memory>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/log/Log.h"
#include "engine/render/EglOffscreen.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SdlWindow.h"

namespace engine {

namespace {

struct DisplayState {
    std::unique_ptr<DisplayBackend> backend;
    std::unique_ptr<RenderContext> context;
    DisplayMode mode = DisplayMode::Offscreen;
    bool frameDrawn = false;
};

DisplayState& State() {
    // Made on the first call, so it does not depend on the order in which static objects of other
    // files are initialised.
    static DisplayState state;
    return state;
}

}  // namespace

RenderContext* CurrentRenderContext() {
    return State().context.get();
}

bool Display::Open(const DisplayOptions& options, std::string* error) {
    Close();
    DisplayState& s = State();
    std::string reason;
    Screen::SetSurfaceSize(options.width, options.height);
    if (options.mode == DisplayMode::Window) {
        s.backend =
            SdlWindow::Create(options.title, options.width, options.height, options.vsync, reason);
    } else {
        s.backend = EglOffscreen::Create(reason);
    }
    if (s.backend) {
        s.context = RenderContext::Create(reason);
        // Dropping the back end too leaves both pointers empty after a failure, and lets the one
        // check below report either reason.
        if (!s.context) s.backend.reset();
    }
    if (!s.backend) {
        if (error) *error = reason;
        return false;
    }
    s.mode = options.mode;
    s.frameDrawn = false;
    if (options.mode == DisplayMode::Window && options.firstFrameInWindow) {
        s.context->device.AllowWindowFrame();
    } else {
        s.context->device.PrepareFrame();
    }
    return true;
}

void Display::Close() {
    DisplayState& s = State();
    // The render context goes first, while the back end it was created on still exists.
    s.context.reset();
    s.backend.reset();
}

bool Display::isOpen() {
    return State().context != nullptr;
}

DisplayMode Display::mode() {
    return State().mode;
}

bool Display::PumpEvents() {
    DisplayState& s = State();
    // With no back end there is nothing that could ask to close, so the caller's loop goes on.
    if (!s.backend) return true;
    if (s.backend->PumpEvents()) return true;
    Application::Quit();
    return false;
}

void Display::MarkFrameDrawn() {
    State().frameDrawn = true;
}

void Display::Present() {
    DisplayState& s = State();
    if (!s.context) return;
    GlSurface& frame = s.context->device.frame();
    // Nothing was drawn since the last Present, so the frame is cleared to opaque black instead of
    // showing its old content again.
    if (!s.frameDrawn) {
        s.context->device.PrepareFrame();
        glBindFramebuffer(GL_FRAMEBUFFER, frame.framebuffer);
        glViewport(0, 0, frame.width, frame.height);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    s.backend->Present(frame);
    s.frameDrawn = false;
}

std::vector<uint8_t> Display::ReadFrame(int& width, int& height) {
    DisplayState& s = State();
    width = 0;
    height = 0;
    if (!s.context) return {};
    const GlSurface& frame = s.context->device.frame();
    width = frame.width;
    height = frame.height;
    // Widening to size_t before multiplying keeps the byte count from being computed in int.
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame.framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

bool Display::Screenshot(const std::filesystem::path& file) {
    int w = 0;
    int h = 0;
    const std::vector<uint8_t> pixels = ReadFrame(w, h);
    // Empty means that no display is open or that the frame has a side of zero.
    if (pixels.empty()) return false;
    // The frame's rows run bottom to top, a PNG's top to bottom; the picture is opaque.
    std::vector<uint8_t> rows(pixels.size());
    const size_t stride = static_cast<size_t>(w) * 4;
    for (int y = 0; y < h; ++y) {
        // With h = 3, the picture's row 0 comes from the frame's row 2, and row 2 from row 0.
        const uint8_t* from = &pixels[static_cast<size_t>(h - 1 - y) * stride];
        uint8_t* to = &rows[static_cast<size_t>(y) * stride];
        for (size_t i = 0; i < stride; i += 4) {
            to[i] = from[i];
            to[i + 1] = from[i + 1];
            to[i + 2] = from[i + 2];
            to[i + 3] = 255;
        }
    }
    if (!stbi_write_png(file.c_str(), w, h, 4, rows.data(), static_cast<int>(stride))) {
        Log::Error("Cannot write the screenshot " + file.string());
        return false;
    }
    return true;
}

std::string Display::rendererName() {
    if (!isOpen()) return {};
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString returns null on an error, and a std::string must not be built from null.
    return name ? name : "";
}

}  // namespace engine
