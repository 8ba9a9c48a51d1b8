/*
 * Checks that GlProgram::Build stores a linked program's binary through GlProgramCache and that
 * later builds can start from it. The cache directory is static state, so the fixture points it
 * into the test's own data directory and puts the old one back afterwards. Tests look at the cache
 * from two sides: the files on disk, and whether a bare GL program loads from them without a
 * compile to fall back on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlProgramCache.h"
#include "support/OffscreenDisplayTest.h"

namespace {

using engine::GlProgram;
using engine::GlProgramCache;

constexpr const char* kVertex = R"(#version 300 es
in vec2 aPosition;
void main() { gl_Position = vec4(aPosition, 0.0, 1.0); }
)";

constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

// Programs built on a 4 x 4 offscreen display, with the binaries kept in the test's directory.
class GlProgramCacheTest : public testing_support::OffscreenDisplayTest<4> {
protected:
    void SetUp() override {
        OffscreenDisplayTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be checked here
        // before any GL call is made.
        if (IsSkipped()) return;
        GLint formats = 0;
        glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
        // GTEST_SKIP returns from SetUp, so redirected_ stays false and TearDown leaves the
        // directory as it was.
        if (formats == 0) GTEST_SKIP() << "the driver keeps no program binaries";
        previous_ = GlProgramCache::directory();
        GlProgramCache::SetDirectory(dataDir() / "programs");
        redirected_ = true;
    }
    void TearDown() override {
        if (redirected_) GlProgramCache::SetDirectory(previous_);
    }

    // The stored binaries.
    std::vector<std::filesystem::path> Files() const {
        std::vector<std::filesystem::path> files;
        // directory_iterator throws on a directory that does not exist, which is the state before
        // the first binary is stored; that counts as no files.
        if (!std::filesystem::is_directory(GlProgramCache::directory())) return files;
        for (const auto& entry : std::filesystem::directory_iterator(GlProgramCache::directory())) {
            files.push_back(entry.path());
        }
        return files;
    }

    // Whether a fresh program object links from the stored binary of the test's sources.
    static bool LoadsFromTheCache() {
        // Build would hide a cache miss by compiling, so the cache is asked directly with an empty
        // program object, deleted again whatever the result.
        const GLuint program = glCreateProgram();
        const bool loaded = GlProgramCache::Load(program, kVertex, kFragment);
        glDeleteProgram(program);
        return loaded;
    }

    std::filesystem::path previous_;
    bool redirected_ = false;
};

TEST_F(GlProgramCacheTest, AProgramLinkedOnceLoadsFromItsBinaryLater) {
    EXPECT_FALSE(LoadsFromTheCache());
    std::string error;
    GlProgram first;
    ASSERT_TRUE(first.Build(kVertex, kFragment, error)) << error;
    ASSERT_EQ(Files().size(), 1u);
    EXPECT_TRUE(LoadsFromTheCache());

    GlProgram second;
    ASSERT_TRUE(second.Build(kVertex, kFragment, error)) << error;
    EXPECT_NE(second.Uniform("uColor"), -1);
    // Uniform locations have to survive the round trip through the binary, since callers look them
    // up the same way on either path.
    EXPECT_EQ(second.Uniform("uColor"), first.Uniform("uColor"));
    // Still one file: the second build has the same sources and adds no entry.
    EXPECT_EQ(Files().size(), 1u);
}

// A damaged or foreign binary is refused by the driver: the program is compiled again and its
// binary replaces the bad one.
TEST_F(GlProgramCacheTest, ARefusedBinaryIsCompiledAgainAndReplaced) {
    std::string error;
    ASSERT_TRUE(GlProgram().Build(kVertex, kFragment, error)) << error;
    ASSERT_EQ(Files().size(), 1u);
    const std::filesystem::path file = Files().front();
    // One byte is too short for a real binary, while 64 bytes of filler have some length but no
    // valid content.
    for (const std::string& damage : {std::string("x"), std::string(64, '\x7f')}) {
        SCOPED_TRACE(damage.size());
        // The temporary stream closes at the end of this statement, so the damage is on disk
        // before the next load reads it.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << damage;
        EXPECT_FALSE(LoadsFromTheCache());
        GlProgram program;
        ASSERT_TRUE(program.Build(kVertex, kFragment, error)) << error;
        EXPECT_NE(program.Uniform("uColor"), -1);
        // Loading works again only because Build overwrote the damaged file; the second round then
        // damages that new binary.
        EXPECT_TRUE(LoadsFromTheCache());
    }
}

TEST_F(GlProgramCacheTest, NoDirectoryKeepsNothing) {
    // An empty path turns storing off; TearDown still restores the earlier directory because
    // redirected_ is already set.
    GlProgramCache::SetDirectory({});
    std::string error;
    GlProgram program;
    ASSERT_TRUE(program.Build(kVertex, kFragment, error)) << error;
    EXPECT_FALSE(LoadsFromTheCache());
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "programs"));
}

TEST_F(GlProgramCacheTest, ASourceThatDoesNotCompileStoresNothing) {
    std::string error;
    GlProgram program;
    EXPECT_FALSE(program.Build(kVertex, "#version 300 es\nnot glsl", error));
    // The vertex shader is valid, so the message has to name the stage that failed.
    EXPECT_NE(error.find("fragment shader"), std::string::npos) << error;
    EXPECT_EQ(program.id(), 0u);
    EXPECT_TRUE(Files().empty());
}

}  // namespace
