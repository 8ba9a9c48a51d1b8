// Reading file:// URLs directly, without the transfer library: the web request queue serves
// local files this way, so reading the game's own data never loads libcurl.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class FileUrlReader {
public:
    // Whether `url` has the scheme "file" (in any letter case).
    static bool IsFileUrl(std::string_view url);

    // Reads the whole file a file:// URL names into `body`. The host must be empty or
    // "localhost"; the path is percent-decoded. Returns an empty text on success, otherwise the
    // reason (an unusable URL, a file that cannot be opened or read, a directory).
    static std::string Read(std::string_view url, std::string& body);
};

}  // namespace engine
