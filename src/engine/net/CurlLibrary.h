// CurlLibrary: the libcurl functions behind web requests, bound from libcurl at the first request
// rather than linked, so a run pays for libcurl and its dependencies only once it asks for a file
// or a page, and never before its first frame.
#pragma once

#include <curl/curl.h>

#include <string>

namespace engine {

struct CurlLibrary {
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&curl_multi_strerror) multiStrerror = nullptr;

    // The library, opened, bound and initialised on the first call; null, with the reason in
    // `error`, when that failed (every later call fails the same way).
    static const CurlLibrary* Get(std::string& error);
};

}  // namespace engine
