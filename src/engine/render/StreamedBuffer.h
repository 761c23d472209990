#pragma once

#include <cstddef>

namespace engine {

// The storage of one GL buffer that is refilled every frame (UI vertices, instances, a mesh that changes
// often). Its storage is allocated once and grown, to twice its size or more, only when a frame needs more;
// the data then goes into it in place. Re-creating the storage every frame instead (glBufferData with the
// frame's size) made the driver hand out a fresh block per buffer per frame.
class StreamedBuffer {
public:
    // Writes bytes to the start of the buffer bound to target, growing its storage first when it is too small.
    void Upload(unsigned target, const void* data, std::size_t bytes);

private:
    std::size_t capacity = 0;  // bytes of storage allocated
};

}  // namespace engine
