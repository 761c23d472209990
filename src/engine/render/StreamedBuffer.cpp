/*
 * Refills a GL buffer in place, reallocating its storage only when the data outgrows it.
 */
#include "engine/render/StreamedBuffer.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine {

void StreamedBuffer::Upload(unsigned target, const void* data, std::size_t bytes) {
    if (bytes == 0) return;
    if (bytes > capacity) {
        constexpr std::size_t SmallestStorage = 4096;  // bytes
        // With 4096 bytes allocated, a need of 5000 grows to 8192 and one of 20000 to 20000.
        capacity = std::max({bytes, 2 * capacity, SmallestStorage});
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace engine
