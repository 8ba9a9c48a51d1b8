// The phases of a frame, and the row type of the table that orders them. The order itself is
// declared once, in the Engine's frame table (engine/runtime/Engine.cpp); every world runs it.
#pragma once

#include <span>

namespace engine {

// A place in the frame. The world does its own work in FixedUpdate, Update, Tasks and LateUpdate
// (the components' callbacks, the tasks' resumption); then, in every phase, the hooks added to
// it, in the order they were added.
enum class FramePhase {
    Input,        // input events: pointer and key state, the UI's event dispatch, host callbacks
    FixedUpdate,  // every FixedUpdate, in creation order (once per fixed step)
    Physics,      // physics after the FixedUpdates (once per fixed step)
    Navigation,   // path finding and path-following agents
    Update,       // every Update
    AfterUpdate,  // the window manager steps windows
    BeforeTasks,  // web requests are polled
    Tasks,        // tasks resume
    Animation,    // animators advance and raise their events; particles simulate
    Tweens,       // tweens advance
    LateUpdate,   // every LateUpdate
    Layout,       // canvas layout and draw lists; particles and lines handed to the renderer
    Render,       // cameras and canvases draw
    Overlay,      // the diagnostics overlay draws over the frame
    Count
};

// One row of the frame table: a phase, and whether it repeats in every fixed step (the rows
// marked so must follow one another; they run as one block, as often as the scaled time allows).
struct FrameStep {
    FramePhase phase;
    bool eachFixedStep = false;
};

// The frame table: its rows in the order they run.
using FrameOrder = std::span<const FrameStep>;

}  // namespace engine
