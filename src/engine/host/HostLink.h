// HostLink: connects a host to a world for as long as it lives. The host becomes
// Host::Current(), and at the start of every frame (the input phase) it takes its step and its
// queued callbacks are delivered. The host connected before comes back when the link ends. The
// link must end before its world.
//
//   engine::HostLink host(engine.world(), std::make_unique<engine::DesktopHost>());
#pragma once

#include <memory>

#include "engine/core/World.h"
#include "engine/host/Host.h"

namespace engine {

class HostLink {
public:
    HostLink(World& world, std::unique_ptr<Host> host);
    ~HostLink();
    HostLink(const HostLink&) = delete;
    HostLink& operator=(const HostLink&) = delete;

    Host& host() const { return *host_; }

private:
    World& world_;
    std::unique_ptr<Host> host_;
    Host* previous_;
    int hook_;
};

}  // namespace engine
