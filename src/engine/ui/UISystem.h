// The canvas UI of a world (a WorldService, created by the first UI component). It knows every
// enabled canvas and hooks the UI into the frame:
//   Input phase:  input is read (Input::BeginFrame); in a frame with pointer events the
//                 canvases are laid out afresh and the current EventSystem dispatches them.
//   Layout phase: every root canvas refreshes its tree, lays it out, rebuilds its draw lists
//                 when something changed and submits them to the renderer. This runs after
//                 LateUpdate and before end-of-frame tasks resume, so those tasks read final
//                 rectangles.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/World.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class GameObject;

class UISystem : public WorldService {
public:
    UISystem();

    static UISystem& Get();

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);

    // Something under `object`'s root canvas changed: its tree is rebuilt before next use.
    void MarkDirty(const GameObject& object);
    // A layout input under `object`'s root canvas changed: its next layout runs in full.
    void MarkLayoutDirty(const GameObject& object);
    // The set of root canvases may have changed.
    void MarkRootsDirty() { rootsDirty_ = true; }

    // Brings every root canvas's tree and layout up to date now.
    void UpdateLayout();
    // Lays out, draws and submits every root canvas (the Layout phase).
    void LayoutAndDraw();

    // The topmost raycast target under a screen point on any screen-space canvas, or null.
    GameObject* Raycast(Vector2 screenPoint);

    // The topmost enabled canvas at or above `object`, or null.
    Canvas* RootCanvasOf(const GameObject& object) const;
    // The enabled canvas on `object`, or null.
    Canvas* CanvasOn(const GameObject& object) const;

private:
    // The Input phase: brings changed trees up to date and lets the event system dispatch.
    void ProcessInput();
    void RefreshRoots();

    std::vector<Canvas*> canvases_;
    std::unordered_map<const GameObject*, Canvas*> canvasByObject_;
    // Root canvases, lowest sorting order first; among equal orders, the earlier enabled first.
    std::vector<Canvas*> roots_;
    bool rootsDirty_ = true;
};

}  // namespace engine
