/*
 * Makes its host the current one while it lives, and drives it from a hook in the world's input
 * phase.
 */
#include "engine/host/HostLink.h"

#include <stdexcept>
#include <utility>

namespace engine {

HostLink::HostLink(World& world, std::unique_ptr<Host> host)
    : world_(world), host_(std::move(host)), previous_(Host::current_), hook_(0) {
    if (!host_) throw std::invalid_argument("HostLink needs a host");
    Host::current_ = host_.get();
    Host* const linked = host_.get();
    hook_ = world_.AddHook(FramePhase::Input, [linked] {
        // Step comes first so that what it sends is delivered in the same frame.
        linked->Step();
        linked->Deliver();
    });
}

HostLink::~HostLink() {
    // The hook holds a bare pointer to the host, so it must be gone before host_ is destroyed.
    world_.RemoveHook(hook_);
    Host::current_ = previous_;
}

}  // namespace engine
