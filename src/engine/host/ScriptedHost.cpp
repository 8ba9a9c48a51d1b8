/*
 * Funnels the three kinds of call through Record, which notes the call and then plays the
 * callbacks scripted for its method. CallBool looks up its answer only afterwards, so a callback
 * delivered during the call can still change what that same call returns. Answers and reactions
 * are kept by method name alone; the text argument is recorded but selects nothing.
 */
#include "engine/host/ScriptedHost.h"

#include <algorithm>
#include <utility>

namespace engine {

void ScriptedHost::Call(std::string_view method) {
    Record(method, std::nullopt);
}

bool ScriptedHost::CallBool(std::string_view method) {
    Record(method, std::nullopt);
    const auto it = answers_.find(method);
    if (it == answers_.end()) return false;
    Answers& answers = it->second;
    // Queued answers go first. With true and false queued over a standing true, four calls answer
    // true, false, true, true.
    if (answers.queued.empty()) return answers.standing;
    const bool answer = answers.queued.front();
    answers.queued.pop_front();
    return answer;
}

void ScriptedHost::Call(std::string_view method, std::string_view text) {
    Record(method, std::string(text));
}

void ScriptedHost::SetAnswer(std::string method, bool answer) {
    answers_[std::move(method)].standing = answer;
}

void ScriptedHost::QueueAnswers(const std::string& method, const std::vector<bool>& answers) {
    // Creates the entry if the method has none, with a standing answer of false. New answers line
    // up behind those not yet used.
    std::deque<bool>& queued = answers_[method].queued;
    queued.insert(queued.end(), answers.begin(), answers.end());
}

void ScriptedHost::OnCall(std::string method, std::vector<HostMessage> callbacks,
                          Delivery delivery) {
    if (callbacks.empty()) {
        reactions_.erase(method);
        return;
    }
    // Replaces the earlier script of this method as a whole, delivery included; lists do not add
    // up.
    reactions_[std::move(method)] = Reaction{std::move(callbacks), delivery};
}

int ScriptedHost::CountCalls(std::string_view method) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(),
                                          [method](const Made& m) { return m.method == method; }));
}

std::vector<std::string> ScriptedHost::CalledMethods() const {
    std::vector<std::string> methods;
    methods.reserve(calls_.size());
    for (const Made& made : calls_) methods.push_back(made.method);
    return methods;
}

void ScriptedHost::Record(std::string_view method, std::optional<std::string> text) {
    // Noted before any callback runs, so calls the game makes from within a callback come later in
    // calls_, in the order they began.
    calls_.push_back({std::string(method), std::move(text)});
    const auto it = reactions_.find(method);
    if (it == reactions_.end()) return;
    // A copy: a callback delivered during the call may script this host anew.
    const Reaction reaction = it->second;
    for (const HostMessage& callback : reaction.callbacks) {
        if (reaction.delivery == Delivery::DuringCall) {
            DeliverNow(callback);
        } else {
            Send(callback.method, callback.text);
        }
    }
}

}  // namespace engine
