#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

// Pixels read back from the frame being drawn (before the window presents it: afterwards the back buffer's
// contents are undefined). Rows run bottom to top, as GL and the screen coordinates have them.
struct CapturedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // The pixel at screen coordinates (origin bottom-left); transparent black outside the image.
    glm::u8vec4 At(int x, int y) const;
};

namespace FrameCapture {

// The rectangle of the framebuffer at origin (drawable pixels from the bottom-left) of the given size.
CapturedImage ReadFramebuffer(glm::ivec2 origin, glm::ivec2 size);
// A file in directory for the next numbered screenshot: screenshot-1.png, screenshot-2.png, ... the first not taken.
std::filesystem::path NextScreenshotPath(const std::filesystem::path& directory);
// Writes the image as PNG, top row first; logs and returns false when the file cannot be written.
bool WritePng(const std::filesystem::path& path, const CapturedImage& image);

}  // namespace FrameCapture
}  // namespace engine
