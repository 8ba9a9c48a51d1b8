#include "engine/app/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(const char* soname) : handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) {
        const char* reason = dlerror();
        error_ = reason ? reason : std::string("cannot open ") + soname;
    }
}

void* SharedLibrary::Find(const char* name) {
    if (!handle_) return nullptr;
    dlerror();
    void* symbol = dlsym(handle_, name);
    if (!symbol) {
        const char* reason = dlerror();
        error_ = reason ? reason : std::string("no function ") + name;
    }
    return symbol;
}

}  // namespace engine
