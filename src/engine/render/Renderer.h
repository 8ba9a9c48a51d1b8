// The renderer of a world (a WorldService of the current world, made on first use through
// Renderer::Current() or World::Service<Renderer>()). Cameras, mesh renderers, lights and blob
// shadows register with it while enabled; the UI submits its canvas draw lists every frame in the
// Layout phase. In the Render phase it draws every enabled camera by depth, then the canvases in
// sorting order (world-space ones with the main camera), through the open Display. Without a
// Display (plain headless runs) it is not available(): registrations still work (Camera::main,
// screen math), and canvas, particle and line submissions are dropped cheaply.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/DenseList.h"
#include "engine/core/World.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

class Camera;
class Light;
class DrawList2D;
struct BillboardList;
struct LineStrip;

struct RenderStats {
    int drawCalls = 0;
    int instances = 0;
    // Vertices of the drawn meshes, counted once per instance.
    int64_t vertices = 0;
    // Triangles of the drawn meshes (once per instance), blob shadows and effects: what the
    // software rasteriser's time on the drawing thread grows with.
    int64_t triangles = 0;
    int canvases = 0;
};

class Renderer : public WorldService {
public:
    Renderer();
    ~Renderer() override;

    static Renderer& Current() { return World::Current().Service<Renderer>(); }

    // True when a GPU back end is open and frames are drawn.
    bool available() const;
    // Queues a canvas for this frame's drawing; the list must live until the Render phase.
    void SubmitCanvas(const DrawList2D& list);
    // Queues particles or a line for this frame's cameras; they must live until the Render phase.
    void SubmitBillboards(const BillboardList& list);
    void SubmitLine(const LineStrip& line);

    // Draws the frame now (the Render phase hook calls this).
    void Render();
    // Counts of the last drawn frame.
    const RenderStats& stats() const { return stats_; }

    // Enabled cameras in the order they were enabled.
    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<Light*>& lights() const { return lights_; }

    // Registration, from the components' OnEnable and OnDisable.
    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);
    void Add(Light& light);
    void Remove(Light& light);
    void Add(BlobShadow& shadow);
    void Remove(BlobShadow& shadow);

private:
    template <class T>
    static void Erase(std::vector<T*>& list, T* item);
    // The camera that draws world-space canvases: the main camera, else the first on screen.
    Camera* canvasCamera() const;

    std::vector<Camera*> cameras_;
    DenseList<MeshRenderer, &MeshRenderer::rendererSlot_> renderers_;
    std::vector<Light*> lights_;
    DenseList<BlobShadow, &BlobShadow::rendererSlot_> shadows_;
    std::vector<const DrawList2D*> canvases_;
    std::vector<const BillboardList*> billboards_;
    std::vector<const LineStrip*> lines_;
    std::vector<Camera*> drawOrder_;
    RenderStats stats_;
    World& world_;
    int hook_ = 0;
};

}  // namespace engine
