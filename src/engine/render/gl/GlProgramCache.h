// Program binaries kept on disk between runs: a program linked once is loaded from its binary in
// later runs, which spares the driver's GLSL compiler its start-up (several milliseconds on a
// software rasteriser, paid before the first frame otherwise). A binary is found by the
// program's sources and the driver's renderer and version; one the driver refuses (another
// driver build, a damaged file) is ignored and the program is compiled again.
#pragma once

#include <GLES3/gl3.h>

#include <filesystem>
#include <string_view>

namespace engine {

class GlProgramCache {
public:
    // Where binaries are kept: $XDG_CACHE_HOME/quorvadel/programs (or ~/.cache/...) until set;
    // an empty path keeps none.
    static void SetDirectory(std::filesystem::path directory);
    static const std::filesystem::path& directory();

    // Links `program` from the stored binary of these sources on the current context; false
    // when none is stored or the driver refuses it (then `program` is as new, ready to link).
    static bool Load(GLuint program, std::string_view vertexSource,
                     std::string_view fragmentSource);
    // Stores the binary of the linked `program` built from these sources; failures are ignored.
    static void Store(GLuint program, std::string_view vertexSource,
                      std::string_view fragmentSource);
};

}  // namespace engine
