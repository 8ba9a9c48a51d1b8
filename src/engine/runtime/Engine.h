// The running engine, the top module: the world with its frame loop, the frame table that orders
// every system's phase (engine/core/FramePhase.h), and the services that step with it (input
// read first in every frame, web requests polled before tasks resume, particles and lines
// handed to the renderer). The program and the tests make one.
#pragma once

#include "engine/core/World.h"
#include "engine/net/WebRequestQueue.h"

namespace engine {

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    World& world() { return world_; }
    WebRequestQueue& web() { return web_; }
    void Frame(float unscaledDelta) { world_.Frame(unscaledDelta); }

private:
    WebRequestQueue web_;
    World world_;
};

}  // namespace engine
