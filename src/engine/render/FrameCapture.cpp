/*
 * Reads finished pixels back from the framebuffer into a plain RGBA array and saves them as a
 * numbered PNG. ReadFramebuffer fills the image, NextScreenshotPath picks a free name, and
 * WritePng encodes the one under the other. All of them rely on tightly packed rows of width * 4
 * bytes, bottom row first.
 */
#include "engine/render/FrameCapture.h"

#include <GLES3/gl3.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "engine/base/Log.h"

namespace engine {

glm::u8vec4 CapturedImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return glm::u8vec4(0);
    // Widened to size_t before multiplying so large images cannot overflow int. In an image 4
    // wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const size_t offset = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[offset], rgba[offset + 1], rgba[offset + 2], rgba[offset + 3]};
}

namespace FrameCapture {

CapturedImage ReadFramebuffer(glm::ivec2 origin, glm::ivec2 size) {
    CapturedImage image;
    if (size.x <= 0 || size.y <= 0) return image;
    image.width = size.x;
    image.height = size.y;
    image.rgba.resize(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4);
    // Row padding would break the width * 4 stride that At and WritePng compute with.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(origin.x, origin.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // The screen is opaque whatever blending left in the alpha channel.
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

std::filesystem::path NextScreenshotPath(const std::filesystem::path& directory) {
    for (int number = 1;; ++number) {
        std::filesystem::path candidate = directory / ("screenshot-" + std::to_string(number) + ".png");
        std::error_code error;
        // On an error exists returns false instead of throwing, so the search ends with this
        // candidate and any trouble surfaces when the file is written.
        if (!std::filesystem::exists(candidate, error)) return candidate;
    }
}

bool WritePng(const std::filesystem::path& path, const CapturedImage& image) {
    if (image.width <= 0 || image.height <= 0) {
        Log::Error("Screenshot {} not written: nothing was drawn", path.string());
        return false;
    }
    const int stride = image.width * 4;
    // A negative stride starting at the last row writes the bottom-up rows top row first.
    const std::uint8_t* lastRow = image.rgba.data() + static_cast<size_t>(image.height - 1) * static_cast<size_t>(stride);
    if (!stbi_write_png(path.string().c_str(), image.width, image.height, 4, lastRow, -stride)) {
        Log::Error("Screenshot {} not written: cannot write the file", path.string());
        return false;
    }
    Log::Info("Screenshot written to {}", path.string());
    return true;
}

}  // namespace FrameCapture
}  // namespace engine
