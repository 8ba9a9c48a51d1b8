/*
 * Opens libcurl at run time, looks up its functions and starts it, all in the constructor of one
 * function-local static. Get hands out a pointer to that static's function table, or null with the
 * stored reason. Because the static is built once, a failure is kept and not retried.
 */
#include "engine/net/CurlLibrary.h"

#include "engine/app/SharedLibrary.h"

namespace engine {
namespace {

struct Loaded {
    SharedLibrary library{"libcurl.so.4"};
    CurlLibrary functions;
    std::string error;
    bool ok = false;

    Loaded() {
        // The && chain stops at the first name that fails to bind, so the library's error text
        // describes that one.
        CurlLibrary& f = functions;
        decltype(&curl_global_init) globalInit = nullptr;
        const bool bound = library.Bind(globalInit, "curl_global_init") &&
                           library.Bind(f.easyInit, "curl_easy_init") &&
                           library.Bind(f.easySetopt, "curl_easy_setopt") &&
                           library.Bind(f.easyGetinfo, "curl_easy_getinfo") &&
                           library.Bind(f.easyCleanup, "curl_easy_cleanup") &&
                           library.Bind(f.easyStrerror, "curl_easy_strerror") &&
                           library.Bind(f.multiInit, "curl_multi_init") &&
                           library.Bind(f.multiAddHandle, "curl_multi_add_handle") &&
                           library.Bind(f.multiRemoveHandle, "curl_multi_remove_handle") &&
                           library.Bind(f.multiPerform, "curl_multi_perform") &&
                           library.Bind(f.multiInfoRead, "curl_multi_info_read") &&
                           library.Bind(f.multiCleanup, "curl_multi_cleanup") &&
                           library.Bind(f.multiStrerror, "curl_multi_strerror");
        if (!bound) {
            error = "libcurl cannot be loaded: " + library.error();
            return;
        }
        // Runs before any other libcurl call, and only after every function is bound, because the
        // failure branch needs easyStrerror.
        const CURLcode started = globalInit(CURL_GLOBAL_DEFAULT);
        if (started != CURLE_OK) {
            error = std::string("libcurl cannot start: ") + f.easyStrerror(started);
            return;
        }
        ok = true;
    }
};

}  // namespace

const CurlLibrary* CurlLibrary::Get(std::string& error) {
    // C++ builds this static once, even if several threads arrive together.
    static const Loaded loaded;
    if (!loaded.ok) error = loaded.error;
    return loaded.ok ? &loaded.functions : nullptr;
}

}  // namespace engine
