// SharedLibrary: a library opened at run time instead of at start. The engine opens its large
// optional libraries (the HTTP client, the sound mixer) this way when first needed, so their many
// dependencies stay out of start-up and out of the global symbol scope that every later library
// load (the GL driver's) searches symbol by symbol.
#pragma once

#include <string>

namespace engine {

class SharedLibrary {
public:
    // Opens `soname` with its symbols kept local to it; see loaded() and error().
    explicit SharedLibrary(const char* soname);
    // The library stays loaded: libraries with process-wide state do not expect to be unloaded.
    ~SharedLibrary() = default;
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool loaded() const { return handle_ != nullptr; }
    // The loader's reason for the last failure, empty while nothing failed.
    const std::string& error() const { return error_; }

    // Points `function` at the library's function `name`; false, with error() set, when the
    // library is not loaded or has no such function.
    template <typename F>
    bool Bind(F*& function, const char* name) {
        function = reinterpret_cast<F*>(Find(name));
        return function != nullptr;
    }

private:
    void* Find(const char* name);

    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace engine
