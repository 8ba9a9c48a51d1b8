/*
 * Saves linked programs as files and restores them, naming each file by a hash of the driver
 * strings and both sources. Load and Store build the same name through FileFor, so a changed
 * shader or driver version leads to another file instead of an outdated one. A file holds the
 * binary format value followed by the driver's bytes. Both calls need a current context and do
 * nothing when the directory is empty.
 */
#include "engine/render/gl/GlProgramCache.h"

#include <unistd.h>

#include <algorithm>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace engine {
namespace {

// A variable set to an empty string counts as unset. With neither variable usable the path is
// empty, which turns the cache off.
std::filesystem::path DefaultDirectory() {
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::filesystem::path(home) / ".cache";
    } else {
        return {};
    }
    return base / "quorvadel" / "programs";
}

// Unset means the default has not been worked out yet, while a set but empty path means no cache;
// a plain path could not tell the two apart.
std::optional<std::filesystem::path>& Directory() {
    static std::optional<std::filesystem::path> directory;
    return directory;
}

// FNV-1a over the driver's identity and both sources: stable from run to run.
uint64_t Key(std::string_view vertexSource, std::string_view fragmentSource) {
    uint64_t hash = 14695981039346656037ull;
    const auto add = [&hash](std::string_view text) {
        for (const char c : text) {
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        }
        hash = (hash ^ 0xFFu) * 1099511628211ull;  // ends each part, so parts cannot run together
    };
    for (const GLenum name : {GL_VENDOR, GL_RENDERER, GL_VERSION}) {
        const auto* text = reinterpret_cast<const char*>(glGetString(name));
        add(text ? text : "");
    }
    add(vertexSource);
    add(fragmentSource);
    return hash;
}

std::filesystem::path FileFor(std::string_view vertexSource, std::string_view fragmentSource) {
    char name[32];
    // Sixteen hex digits, ".bin" and the terminator take 21 of the 32 bytes.
    std::snprintf(name, sizeof name, "%016llx.bin",
                  static_cast<unsigned long long>(Key(vertexSource, fragmentSource)));
    return GlProgramCache::directory() / name;
}

}  // namespace

void GlProgramCache::SetDirectory(std::filesystem::path directory) {
    Directory() = std::move(directory);
}

const std::filesystem::path& GlProgramCache::directory() {
    if (!Directory()) Directory() = DefaultDirectory();
    return *Directory();
}

bool GlProgramCache::Load(GLuint program, std::string_view vertexSource,
                          std::string_view fragmentSource) {
    if (directory().empty()) return false;
    std::ifstream in(FileFor(vertexSource, fragmentSource), std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
    GLenum format = 0;
    // A missing or unreadable file gives no bytes and ends here too, as does one with a format
    // value and nothing after it.
    if (bytes.size() <= sizeof format) return false;
    std::copy_n(bytes.data(), sizeof format, reinterpret_cast<char*>(&format));
    glProgramBinary(program, format, bytes.data() + sizeof format,
                    static_cast<GLsizei>(bytes.size() - sizeof format));
    // The link status is the driver's verdict on the binary; on false, GlProgram::Build goes on to
    // compile into the same program.
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    return ok == GL_TRUE;
}

void GlProgramCache::Store(GLuint program, std::string_view vertexSource,
                           std::string_view fragmentSource) {
    if (directory().empty()) return;
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    // A driver that offers no binary for the program reports 0.
    if (length <= 0) return;
    GLenum format = 0;
    std::vector<char> bytes(sizeof format + static_cast<size_t>(length));
    GLsizei written = 0;
    glGetProgramBinary(program, length, &written, &format, bytes.data() + sizeof format);
    if (written <= 0) return;
    std::copy_n(reinterpret_cast<const char*>(&format), sizeof format, bytes.data());
    // The driver may write less than it announced, so the unused tail is cut off before saving.
    bytes.resize(sizeof format + static_cast<size_t>(written));
    std::error_code ec;
    // A failure here is not checked, because opening the file below then fails and is handled
    // there.
    std::filesystem::create_directories(directory(), ec);
    // Written aside and renamed into place, so a reader never sees half a file.
    const std::filesystem::path file = FileFor(vertexSource, fragmentSource);
    // The process id keeps two processes storing the same program from writing to one file, and
    // staying in the same directory keeps the rename within one file system.
    std::filesystem::path partial = file;
    partial += '.';
    partial += std::to_string(::getpid());
    {
        // The inner block closes the stream before the rename, so buffered bytes are flushed
        // first.
        std::ofstream out(partial, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            out.close();
            std::filesystem::remove(partial, ec);
            return;
        }
    }
    std::filesystem::rename(partial, file, ec);
    if (ec) std::filesystem::remove(partial, ec);
}

}  // namespace engine
