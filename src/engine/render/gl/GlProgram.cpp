/*
 * Builds a GL program from two sources, taking the stored binary when the driver accepts it and
 * compiling otherwise. A freshly linked program is handed to GlProgramCache for later runs. After
 * a failure program_ is 0 and `error` holds the driver's log.
 */
#include "engine/render/gl/GlProgram.h"

#include <vector>

#include "engine/render/gl/GlProgramCache.h"

namespace engine {

namespace {

GLuint Compile(GLenum stage, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The extra byte keeps the log terminated, and data() valid, even when the driver reports
    // length 0.
    std::vector<char> log(static_cast<size_t>(length) + 1, '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    error =
        std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GlProgram::~GlProgram() {
    if (program_ != 0) glDeleteProgram(program_);
}

bool GlProgram::Build(const char* vertexSource, const char* fragmentSource, std::string& error) {
    program_ = glCreateProgram();
    if (GlProgramCache::Load(program_, vertexSource, fragmentSource)) return true;
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
    // The fragment stage is skipped after a vertex failure, so `error` keeps the vertex log.
    const GLuint fs = vs == 0 ? 0 : Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (fs == 0) {
        if (vs != 0) glDeleteShader(vs);
        glDeleteProgram(program_);
        program_ = 0;
        return false;
    }
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    // Must come before linking, as the hint takes effect at the next link; it asks the driver to
    // keep a binary that Store can fetch.
    glProgramParameteri(program_, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(program_);
    // Attached shaders are just marked for deletion here and go away with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) {
        GlProgramCache::Store(program_, vertexSource, fragmentSource);
        return true;
    }
    char log[1024] = {};
    glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    error = std::string("link: ") + log;
    glDeleteProgram(program_);
    program_ = 0;
    return false;
}

}  // namespace engine
