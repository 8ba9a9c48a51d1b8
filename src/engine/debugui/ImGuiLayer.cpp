#include "engine/debugui/ImGuiLayer.h"

#include <GLES3/gl3.h>
#include <imgui.h>

#include <algorithm>
#include <string>

#include "engine/app/Screen.h"
#include "engine/core/Time.h"
#include "engine/debugui/GuiBehaviour.h"
#include "engine/debugui/ImGuiAdapter.h"
#include "engine/debugui/ImGuiFonts.h"
#include "engine/debugui/ImGuiRenderer.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlDevice.h"

namespace engine {

namespace {

// The first pass of a frame, and reruns after the atlas gained glyphs (a rerun can open a
// window that asks for more).
constexpr int kMaxPasses = 3;
// ImGui needs a positive frame time, also for a rerun of the same frame.
constexpr float kRerunSeconds = 1e-4f;

}  // namespace

ImGuiLayer::ImGuiLayer() : world_(World::Current()), renderer_(world_.Service<Renderer>()) {
    hook_ = world_.AddHook(FramePhase::Overlay, [this] { Render(); });
}

ImGuiLayer::~ImGuiLayer() {
    world_.RemoveHook(hook_);
    // With no display open, the drawer's deletes reach no context and do nothing.
    if (drawer_ && GlDevice::Current()) DropStaleDrawer(*GlDevice::Current());
    if (context_) ImGui::DestroyContext(context_);
}

void ImGuiLayer::Add(GuiBehaviour& behaviour) {
    behaviours_.push_back(&behaviour);
}

void ImGuiLayer::Remove(GuiBehaviour& behaviour) {
    std::erase(behaviours_, &behaviour);
}

void ImGuiLayer::Render() {
    if (behaviours_.empty() || !renderer_.available()) return;
    MakeContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize =
        ImVec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    FeedPointer();
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        fonts_->Rebuild();
        io.FontDefault = fonts_->Find(adapter_->windowFontSize());
        io.DeltaTime =
            pass == 0 ? std::max(Time::unscaledDeltaTime(), kRerunSeconds) : kRerunSeconds;
        ImGui::NewFrame();
        RunPass();
        ImGui::Render();
        if (!fonts_->dirty()) break;
    }
    DrawOnFrame();
}

void ImGuiLayer::MakeContext() {
    if (context_) return;
    fonts_ = std::make_unique<ImGuiFonts>();
    adapter_ = std::make_unique<ImGuiAdapter>(*fonts_);
    context_ = ImGui::CreateContext(&fonts_->atlas());
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.ConfigWindowsMoveFromTitleBarOnly = true;
}

void ImGuiLayer::FeedPointer() {
    ImGuiIO& io = ImGui::GetIO();
    if (releasePending_) {
        io.MouseDown[0] = false;
        releasePending_ = false;
    }
    bool pressed = false;
    const auto height = static_cast<float>(Screen::height());
    for (const PointerEvent& event : Input::pointerEvents()) {
        io.MousePos = ImVec2(event.position.x, height - event.position.y);
        if (event.type == PointerEvent::Type::Down) {
            io.MouseDown[0] = true;
            pressed = true;
        } else if (event.type == PointerEvent::Type::Up) {
            if (pressed) {
                releasePending_ = true;
            } else {
                io.MouseDown[0] = false;
            }
        }
    }
}

void ImGuiLayer::RunPass() {
    adapter_->BeginPass();
    drawing_ = behaviours_;
    for (GuiBehaviour* behaviour : drawing_) {
        // One disabled by an earlier drawer of this pass is not drawn.
        if (std::find(behaviours_.begin(), behaviours_.end(), behaviour) == behaviours_.end()) {
            continue;
        }
        World::Guard("OnGUI", [this, behaviour] { behaviour->OnGUI(*adapter_); });
        adapter_->CloseOpenViews();
    }
    adapter_->EndPass();
}

uint32_t ImGuiLayer::DropStaleDrawer(GlDevice& device) {
    // Binding uploads the atlas when it was rebuilt; its handle then tells the device's
    // generation.
    device.BindTexture(&fonts_->texture());
    const uint32_t generation = fonts_->texture().gpu().generation;
    if (drawer_ && generation != drawerGeneration_) {
        // Made on a display that has closed since: its GL objects went with that context, and
        // deleting their names now would delete objects of the new one.
        static_cast<void>(drawer_.release());
    }
    return generation;
}

void ImGuiLayer::DrawOnFrame() {
    GlDevice& device = *GlDevice::Current();
    const uint32_t generation = DropStaleDrawer(device);
    if (!drawer_) {
        if (drawerFailed_) return;
        auto drawer = std::make_unique<ImGuiRenderer>();
        std::string error;
        if (!drawer->Init(error)) {
            Log::Error("The diagnostics overlay cannot draw: " + error);
            drawerFailed_ = true;
            return;
        }
        drawer_ = std::move(drawer);
        drawerGeneration_ = generation;
    }
    GlSurface& frame = device.frame();
    glBindFramebuffer(GL_FRAMEBUFFER, frame.framebuffer);
    glViewport(0, 0, frame.width, frame.height);
    drawer_->Draw(*ImGui::GetDrawData(), frame.height);
}

}  // namespace engine
