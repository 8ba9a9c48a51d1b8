// ScriptedHost: a host whose every answer a test scripts, and which records every call the game
// makes. A bool call answers its standing answer (false until one is set), or first the answers
// queued for it, one per call, so "ready" can be followed by "not ready". A call can be made to
// send callbacks: queued for the next frame like a real host's, or delivered inside the call.
// Tests also send any callback themselves with Send, including duplicates and unknown names.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/Host.h"

namespace engine {

class ScriptedHost final : public Host {
public:
    // One call the game made; `text` is set for the calls that pass one.
    struct Made {
        std::string method;
        std::optional<std::string> text;
    };
    enum class Delivery { NextFrame, DuringCall };

    void Call(std::string_view method) override;
    bool CallBool(std::string_view method) override;
    void Call(std::string_view method, std::string_view text) override;

    // `method` answers `answer` from now on.
    void SetAnswer(std::string method, bool answer);
    // The next calls of `method` answer these, one each, before the standing answer applies.
    void QueueAnswers(const std::string& method, const std::vector<bool>& answers);
    // Every later call of `method` sends these callbacks (an empty list: none any more).
    void OnCall(std::string method, std::vector<HostMessage> callbacks,
                Delivery delivery = Delivery::NextFrame);

    const std::vector<Made>& calls() const { return calls_; }
    int CountCalls(std::string_view method) const;
    // The methods called, in order.
    std::vector<std::string> CalledMethods() const;
    void ClearCalls() { calls_.clear(); }

private:
    struct Reaction {
        std::vector<HostMessage> callbacks;
        Delivery delivery = Delivery::NextFrame;
    };
    struct Answers {
        bool standing = false;
        std::deque<bool> queued;
    };

    void Record(std::string_view method, std::optional<std::string> text);

    std::vector<Made> calls_;
    std::map<std::string, Answers, std::less<>> answers_;
    std::map<std::string, Reaction, std::less<>> reactions_;
};

}  // namespace engine
