/*
 * Opens an OpenGL ES 3.0 context that needs no window and paces frames with a fence. Create tries
 * the surfaceless display first, then the default display with a pbuffer, and leaves the context
 * current on the calling thread. Present and the destructor make GL calls, so they rely on that
 * context still being current.
 */
#include "engine/render/EglOffscreen.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>

namespace engine {

namespace {

EGLDisplay SurfacelessDisplay() {
    // Querying without a display lists the client extensions; the result is null where EGL does
    // not support such a query.
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!extensions || !std::strstr(extensions, "EGL_MESA_platform_surfaceless")) {
        return EGL_NO_DISPLAY;
    }
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) return EGL_NO_DISPLAY;
    return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

}  // namespace

std::unique_ptr<EglOffscreen> EglOffscreen::Create(std::string& error) {
    std::unique_ptr<EglOffscreen> backend(new EglOffscreen());
    EGLDisplay display = SurfacelessDisplay();
    EGLint major = 0;
    EGLint minor = 0;
    bool surfaceless = display != EGL_NO_DISPLAY && eglInitialize(display, &major, &minor);
    if (!surfaceless) {
        display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
        if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
            error = "no EGL display can be opened";
            return nullptr;
        }
    }
    // Stored only once initialised: from here on, an early return destroys the backend, and its
    // destructor terminates the display. Before this, the destructor finds null and does nothing.
    backend->display_ = display;
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        error = "EGL has no OpenGL ES";
        return nullptr;
    }
    // The surface type is given even when it is 0, which matches every configuration; left out,
    // EGL would ask for window support by default.
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_ES3_BIT,
                                       EGL_SURFACE_TYPE,
                                       surfaceless ? 0 : EGL_PBUFFER_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count == 0) {
        error = "no EGL configuration for OpenGL ES 3.0";
        return nullptr;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0,
                                        EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        error = "no OpenGL ES 3.0 context can be made";
        return nullptr;
    }
    backend->context_ = context;
    EGLSurface surface = EGL_NO_SURFACE;
    if (!surfaceless) {
        // One pixel is enough, as the surface only serves to make the context current.
        const EGLint pbufferAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        surface = eglCreatePbufferSurface(display, config, pbufferAttributes);
        backend->surface_ = surface;
    }
    if (!eglMakeCurrent(display, surface, surface, context)) {
        error = "the OpenGL ES context cannot be made current";
        return nullptr;
    }
    return backend;
}

EglOffscreen::~EglOffscreen() {
    if (!display_) return;
    // The fence belongs to the context, so it goes while that is still current; the context is
    // then released before it is destroyed.
    if (inFlight_) glDeleteSync(inFlight_);
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface_) eglDestroySurface(display_, surface_);
    if (context_) eglDestroyContext(display_, context_);
    eglTerminate(display_);
}

// Keeps one frame in flight: the rasteriser finishes this frame while the caller builds the
// next one, and waiting for the frame before keeps a headless loop at the rate frames finish.
void EglOffscreen::Present(const GlSurface&) {
    // The first call finds no fence and returns at once; the second waits for frame 1, then fences
    // frame 2.
    if (inFlight_) {
        glClientWaitSync(inFlight_, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
        glDeleteSync(inFlight_);
    }
    inFlight_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // Without the flush, the queued commands might not start until the next wait.
    glFlush();
}

}  // namespace engine
