// The display: where frames go. A window (SDL2 with a GLES 3.0 context) or an offscreen surface
// (EGL surfaceless on Mesa, e.g. llvmpipe) for headless runs; both draw through the same GPU
// path into a surface-sized frame that Present shows and Screenshot reads back.
//
// The program's loop:
//   Display::Open({DisplayMode::Window, 720, 1280});   // or Offscreen
//   while (Display::PumpEvents()) { world.Frame(dt); Display::Present(); }
//   Display::Screenshot("last.png");
//   Display::Close();
// Without an open display the renderer is not available and nothing is drawn.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

enum class DisplayMode { Window, Offscreen };

struct DisplayOptions {
    DisplayMode mode = DisplayMode::Offscreen;
    int width = 720;
    int height = 1280;
    std::string title = "Quorvadel";
    // Window only: wait for the vertical blank in Present.
    bool vsync = true;
    // Window only: a first frame without 3D is drawn straight into the window, so it cannot be
    // read back once shown; for runs that take no screenshots.
    bool firstFrameInWindow = false;
};

class Display {
public:
    // Opens the display (closing an open one first); false, with `error` set, when the back end
    // or the GLES 3.0 context cannot be made. Sets the Screen's size and dpi.
    static bool Open(const DisplayOptions& options, std::string* error = nullptr);
    static void Close();
    static bool isOpen();
    static DisplayMode mode();

    // Handles window events: pointer and key input go to Input, resizes to Screen. Returns
    // false once the window was asked to close (and requests Application::Quit); an offscreen
    // display never closes.
    static bool PumpEvents();
    // Shows the frame drawn since the last Present (a cleared one when nothing was drawn).
    static void Present();
    // Writes the last drawn frame as a PNG; false when no display is open or the file cannot be
    // written.
    static bool Screenshot(const std::filesystem::path& file);

    // The last drawn frame's RGBA pixels, rows bottom to top; empty when no display is open.
    static std::vector<uint8_t> ReadFrame(int& width, int& height);

    // The GL_RENDERER text ("llvmpipe (...)"), empty when closed.
    static std::string rendererName();

    // For the renderer: the frame has been drawn into.
    static void MarkFrameDrawn();
};

}  // namespace engine
