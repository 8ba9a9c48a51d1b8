/*
 * Opens the SDL window with its OpenGL ES context, feeds its events to Input and shows finished
 * frames in it. Create sets everything up, after which PumpEvents and Present work on the same
 * window. SDL reports the mouse in window units while the engine works in drawable pixels, so
 * UpdateSize keeps the scale between the two, which PumpEvents applies to each pointer position. A
 * changed window size is stored through Settings after a pause or on destruction, and read back
 * for the next opening.
 */
#include "engine/render/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/app/Screen.h"
#include "engine/app/Settings.h"
#include "engine/input/Input.h"
#include "engine/render/WindowFit.h"
#include "engine/render/gl/GlDevice.h"

namespace engine {

namespace {

// SaveSize writes these keys and OpeningPlace reads them; renaming one loses the sizes already
// stored.
constexpr std::string_view kWidthKey = "windowWidth";
constexpr std::string_view kHeightKey = "windowHeight";
// A size is saved once the player has stopped resizing for this long (a drag sends many sizes).
constexpr Uint32 kResizeSettleMs = 500;

// The size and place of a new window: fitted to the first display's usable area and centred in it.
SDL_Rect OpeningPlace(int designWidth, int designHeight) {
    SDL_Rect usable{0, 0, 0, 0};
    // A failed query is turned into an empty area, which the test further down answers by letting
    // SDL centre the window.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = SDL_Rect{0, 0, 0, 0};
    std::optional<WindowSize> remembered;
    const int width = Settings::GetInt(kWidthKey, 0);
    const int height = Settings::GetInt(kHeightKey, 0);
    // A remembered size counts only when both values are positive; a missing key reads as 0 and so
    // leaves it unset.
    if (width > 0 && height > 0) remembered = WindowSize{width, height};
    const WindowSize size =
        FitWindow({designWidth, designHeight}, {usable.w, usable.h}, remembered);
    if (usable.w <= 0 || usable.h <= 0) {
        return {static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED),
                size.width, size.height};
    }
    // Half the spare room goes on each side: a width of 1280 in a usable 1920 starting at x = 0
    // opens at x = 320.
    return {usable.x + (usable.w - size.width) / 2, usable.y + (usable.h - size.height) / 2,
            size.width, size.height};
}

}  // namespace

// Returns null with error filled in by the step that failed.
std::unique_ptr<SdlWindow> SdlWindow::Create(const std::string& title, int width, int height,
                                             bool vsync, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no video: ") + SDL_GetError();
        return nullptr;
    }
    // From here on an early return runs the destructor, which releases whatever has been made so
    // far and shuts the video subsystem down. That is why the object exists only once the
    // subsystem has started.
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The renderer draws into its own framebuffers; the window needs colour only.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const SDL_Rect place = OpeningPlace(width, height);
    window->window_ =
        SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->window_) {
        error = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_) {
        error = std::string("no OpenGL ES 3.0 context: ") + SDL_GetError();
        return nullptr;
    }
    // Needs the context, which SDL_GL_CreateContext has just made current.
    window->copy_ = std::make_unique<FrameCopy>();
    if (!window->copy_->Init(error)) return nullptr;
    SDL_GL_SetSwapInterval(vsync ? 1 : 0);
    float dpi = 0.0f;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window->window_), &dpi, nullptr, nullptr) ==
        0) {
        Screen::SetDpi(dpi);
    }
    // Recording the opening size as saved means that closing a window nobody resized writes
    // nothing.
    window->savedWidth_ = place.w;
    window->savedHeight_ = place.h;
    window->UpdateSize();
    return window;
}

// The order matters: the size is read while the window exists, copy_ goes while the context is
// still there, and the context goes before its window.
SdlWindow::~SdlWindow() {
    if (window_) SaveSize();
    copy_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::UpdateSize() {
    int w = 0;
    int h = 0;
    int drawableW = 0;
    int drawableH = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GL_GetDrawableSize(window_, &drawableW, &drawableH);
    // On a high-density display a window 1280 wide with 2560 drawable pixels gives a scale of 2. A
    // window of zero size falls back to 1 instead of dividing by zero.
    scaleX_ = w > 0 ? static_cast<float>(drawableW) / static_cast<float>(w) : 1.0f;
    scaleY_ = h > 0 ? static_cast<float>(drawableH) / static_cast<float>(h) : 1.0f;
    drawableHeight_ = drawableH;
    Screen::SetSurfaceSize(drawableW, drawableH);
}

void SdlWindow::SaveSize() {
    // Clearing the time first ends the wait even if nothing is written, so PumpEvents does not
    // come back here on each call.
    resizedAt_ = 0;
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w <= 0 || h <= 0 || (w == savedWidth_ && h == savedHeight_)) return;
    // The saved size is updated only if both writes succeed, so after a failure the next call
    // still sees a difference and tries again.
    if (Settings::SetInt(kWidthKey, w) && Settings::SetInt(kHeightKey, h)) {
        savedWidth_ = w;
        savedHeight_ = h;
    }
}

bool SdlWindow::PumpEvents() {
    bool open = true;
    SDL_Event e;
    // Takes the centre of a window unit into drawable pixels and flips y to count from the bottom.
    // With a scale of 2 and a drawable height of 1440, (10, 20) becomes (21, 1399).
    const auto point = [this](float x, float y) {
        return Vector2((x + 0.5f) * scaleX_,
                       static_cast<float>(drawableHeight_) - (y + 0.5f) * scaleY_);
    };
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                // The loop goes on after a quit, so events queued behind it are still delivered.
                open = false;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    UpdateSize();
                    // Zero in resizedAt_ means no save is pending, so a tick count of 0 is stored
                    // as 1. Each further resize restarts the wait.
                    resizedAt_ = std::max<Uint32>(SDL_GetTicks(), 1);
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches arrive as finger events; SDL's mouse copies of them are skipped.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) {
                    break;
                }
                Input::QueuePointer(
                    {e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Type::Down
                                                   : PointerEvent::Type::Up,
                     point(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                Input::QueuePointer(
                    {PointerEvent::Type::Move,
                     point(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int w = 0;
                int h = 0;
                // SDL gives finger positions as fractions of the window, so they are multiplied up
                // to window units before the conversion shared with the mouse.
                SDL_GetWindowSize(window_, &w, &h);
                const PointerEvent::Type type = e.type == SDL_FINGERDOWN ? PointerEvent::Type::Down
                                                : e.type == SDL_FINGERUP ? PointerEvent::Type::Up
                                                                         : PointerEvent::Type::Move;
                Input::QueuePointer({type,
                                     point(e.tfinger.x * static_cast<float>(w),
                                           e.tfinger.y * static_cast<float>(h)),
                                     static_cast<int>(e.tfinger.fingerId)});
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Repeats sent while a key is held are dropped, leaving one press and one release.
                if (e.key.repeat == 0) Input::QueueKey(e.key.keysym.sym, e.type == SDL_KEYDOWN);
                break;
            default:
                break;
        }
    }
    // Checked on each call, as the pause ends without an event of its own. The unsigned
    // subtraction stays right when the tick counter wraps.
    if (resizedAt_ != 0 && SDL_GetTicks() - resizedAt_ >= kResizeSettleMs) SaveSize();
    return open;
}

// Framebuffer 0 is the window itself. A frame without a framebuffer skips the copy, but the
// buffers are still swapped.
void SdlWindow::Present(const GlSurface& frame) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (frame.framebuffer != 0) copy_->Draw(frame);
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine
