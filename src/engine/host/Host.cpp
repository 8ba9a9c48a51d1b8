/*
 * Keeps the game's receivers by name and the host's callbacks in a queue, and matches the two when
 * Deliver runs. The name is looked up at delivery and not at Send, so a receiver registered after
 * the callback was sent still gets it, and one removed in between does not.
 */
#include "engine/host/Host.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

Host& Host::Current() {
    if (!current_) throw std::logic_error("No host is connected");
    return *current_;
}

bool Host::HasCurrent() {
    return current_ != nullptr;
}

void Host::Register(std::string name, Receiver receiver) {
    // Replacing in place keeps each name unique in the list, so the first match found at delivery
    // is the only one.
    const auto it = std::find_if(receivers_.begin(), receivers_.end(),
                                 [&name](const Registration& r) { return r.name == name; });
    if (it != receivers_.end()) {
        it->receiver = std::move(receiver);
        return;
    }
    receivers_.push_back({std::move(name), std::move(receiver)});
}

void Host::Unregister(std::string_view name) {
    std::erase_if(receivers_, [name](const Registration& r) { return r.name == name; });
}

void Host::Send(std::string method, std::string text) {
    queue_.push_back({std::move(method), std::move(text)});
}

void Host::Deliver() {
    if (queue_.empty()) return;
    // Emptying the queue first lets a receiver call Send during the loop: its callback lands in
    // the fresh queue, and two sides answering each other cannot keep one delivery going forever.
    const std::vector<HostMessage> due = std::exchange(queue_, {});
    for (const HostMessage& message : due) DeliverNow(message);
}

void Host::DeliverNow(const HostMessage& message) const {
    const auto it =
        std::find_if(receivers_.begin(), receivers_.end(),
                     [&message](const Registration& r) { return r.name == message.method; });
    if (it == receivers_.end()) {
        Log::Warning("Host callback \"" + message.method +
                     "\" ignored: the game has no such method");
        return;
    }
    // A copy: the receiver may unregister itself.
    const Receiver receiver = it->receiver;
    World::Guard("host callback", [&receiver, &message] { receiver(message.text); });
}

}  // namespace engine
