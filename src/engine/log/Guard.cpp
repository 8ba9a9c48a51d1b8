/*
 * Recovers a captured exception's text by rethrowing it locally, then sends one labelled entry to
 * the log.
 */
#include "engine/log/Guard.h"

#include <string>

#include "engine/log/Log.h"

namespace engine {

void LogEscaped(std::string_view what, const std::exception_ptr& error) {
    std::string message(what);
    if (!message.empty()) message += ": ";
    try {
        // `error` must not be null, since rethrowing a null exception_ptr is undefined.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        message += e.what();
    } catch (...) {
        message += "unknown exception";
    }
    Log::Exception(message);
}

}  // namespace engine
