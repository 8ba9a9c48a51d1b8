// The host: what wraps the game (on a phone, the app's activity; here a stand-in). The game calls
// the host's methods by name, with no argument or one text, some answering a bool. The host calls
// the game back by method name with one text argument: such a callback is outside input, so it
// is queued and delivered on the main thread at the start of a frame (HostLink), and only to a
// method the game registered by that exact name; any other name is logged and dropped. The text
// is handed over as it is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"

namespace engine {

// One callback from the host: the method it names and its text argument.
struct HostMessage {
    std::string method;
    std::string text;
};

class Host {
public:
    using Receiver = Callback<const std::string&>;

    virtual ~Host() = default;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // The host a HostLink installed; throws std::logic_error while there is none.
    static Host& Current();
    static bool HasCurrent();

    // Calls on the host.
    virtual void Call(std::string_view method) = 0;
    virtual bool CallBool(std::string_view method) = 0;
    virtual void Call(std::string_view method, std::string_view text) = 0;

    // The host's own work, once per frame before the queued callbacks are delivered.
    virtual void Step() {}

    // The game's side: the method the host may call by `name`; registering a name again
    // replaces its receiver.
    void Register(std::string name, Receiver receiver);
    void Unregister(std::string_view name);

    // Queues a callback from the host for the next delivery.
    void Send(std::string method, std::string text = {});
    // Delivers the queued callbacks in the order they were sent; callbacks sent meanwhile wait
    // for the next delivery. What a receiver throws is logged and the others still run.
    void Deliver();

protected:
    Host() = default;
    // Delivers a callback at once, inside the game's current call (a host that answers before
    // its method returns).
    void DeliverNow(const HostMessage& message) const;

private:
    struct Registration {
        std::string name;
        Receiver receiver;
    };

    std::vector<HostMessage> queue_;
    std::vector<Registration> receivers_;

    friend class HostLink;
    static inline Host* current_ = nullptr;
};

}  // namespace engine
