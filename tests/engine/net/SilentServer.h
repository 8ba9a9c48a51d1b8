// A TCP port on 127.0.0.1 that takes connections (the kernel completes them from the backlog)
// and never answers: a stalled peer.
#pragma once

#include <cstdint>

namespace engine {

class SilentServer {
public:
    SilentServer();
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    uint16_t port() const { return port_; }

private:
    int socket_ = -1;
    uint16_t port_ = 0;
};

}  // namespace engine
