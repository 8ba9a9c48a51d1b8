// One guard for every callback the engine runs on behalf of game code: an exception that escapes
// the callback is logged as "<what>: <message>" and goes no further, so the caller goes on.
#pragma once

#include <exception>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

// Logs an escaped exception as "<what>: <message>", or the bare message when `what` is empty
// ("unknown exception" when it is no std::exception).
void LogEscaped(std::string_view what, const std::exception_ptr& error);

// Runs `call`, logging what it throws; returns false when it threw. `what` is anything a
// string_view is made from, or a callable that makes the label; either is read only when the
// call threw.
template <class What, class Call>
bool Guard(const What& what, Call&& call) {
    try {
        std::forward<Call>(call)();
        return true;
    } catch (...) {
        if constexpr (std::is_invocable_v<const What&>) {
            LogEscaped(what(), std::current_exception());
        } else {
            LogEscaped(what, std::current_exception());
        }
        return false;
    }
}

}  // namespace engine
