// ImGuiLayer: the diagnostics overlay's immediate-mode GUI, a WorldService over Dear ImGui. In
// the Overlay phase, after the renderer has drawn the cameras and canvases, it runs one GUI pass
// over every enabled GuiBehaviour (in the order they were enabled) with the pointer of this
// frame, and draws the result on top of the frame. It costs nothing while no GuiBehaviour is
// enabled or no GPU display is open (plain headless runs): no ImGui context is even made.
//
// A pass that asks for glyphs the font atlas lacks is run again once the atlas is rebuilt, so
// new text never shows missing glyphs; clicks reach only the first pass of a frame.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/World.h"

struct ImGuiContext;

namespace engine {

class GlDevice;
class GuiBehaviour;
class ImGuiAdapter;
class ImGuiFonts;
class ImGuiRenderer;
class Renderer;

class ImGuiLayer final : public WorldService {
public:
    ImGuiLayer();
    ~ImGuiLayer() override;

    static ImGuiLayer& Current() { return World::Current().Service<ImGuiLayer>(); }

    // From GuiBehaviour's OnEnable and OnDisable.
    void Add(GuiBehaviour& behaviour);
    void Remove(GuiBehaviour& behaviour);
    const std::vector<GuiBehaviour*>& behaviours() const { return behaviours_; }

    // Runs the frame's passes and draws them (the Overlay phase hook calls this).
    void Render();

private:
    void MakeContext();
    void FeedPointer();
    void RunPass();
    // The drawer's GL objects belong to the context they were made on; returns the generation
    // of the device's context, letting go of a drawer made on an earlier one.
    uint32_t DropStaleDrawer(GlDevice& device);
    void DrawOnFrame();

    World& world_;
    Renderer& renderer_;
    int hook_ = 0;
    std::vector<GuiBehaviour*> behaviours_;
    std::vector<GuiBehaviour*> drawing_;
    std::unique_ptr<ImGuiFonts> fonts_;
    std::unique_ptr<ImGuiAdapter> adapter_;
    ImGuiContext* context_ = nullptr;
    std::unique_ptr<ImGuiRenderer> drawer_;
    // The device generation the drawer's GL objects were made in.
    uint32_t drawerGeneration_ = 0;
    bool drawerFailed_ = false;
    // A press and release within one frame: the release is held back to the next frame so the
    // click is seen.
    bool releasePending_ = false;
};

}  // namespace engine
