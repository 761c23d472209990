#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/StreamedBuffer.h"
#include "support/GlTestWindow.h"

namespace {

class StreamedBufferTest : public testing_support::GlTestSuite {};

// A buffer refilled every frame keeps its storage while the frames fit in it, and grows, at least doubling,
// only for a frame that needs more: storage made anew each frame costs the driver a fresh block each time.
TEST_F(StreamedBufferTest, StorageGrowsOnlyForAFrameThatNeedsMore) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const auto storage = [] {
        GLint bytes = 0;
        glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &bytes);
        return bytes;
    };
    engine::StreamedBuffer streamed;
    const std::vector<char> data(20000, 7);
    const struct {
        std::size_t bytes;
        GLint storage;
    } frames[] = {{100, 4096}, {100, 4096}, {3000, 4096}, {4096, 4096}, {5000, 8192}, {200, 8192}, {17000, 17000}};
    for (const auto& frame : frames) {
        streamed.Upload(GL_ARRAY_BUFFER, data.data(), frame.bytes);
        EXPECT_EQ(storage(), frame.storage) << frame.bytes;
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    glDeleteBuffers(1, &buffer);
}

}  // namespace
