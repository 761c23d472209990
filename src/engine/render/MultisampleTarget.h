#pragma once

#include <glm/vec2.hpp>

namespace engine {

// The frame's one pass on the desktop: a multisampled colour, depth and stencil target in the window's colour
// format, into which the 3D scene and the UI are drawn, resolved by one blit straight into the window's
// framebuffer. Its samples are invalidated after the resolve, so a tile-based GPU clears them on the tile at the
// pass's start and never writes them out. A driver that offers no multisampling, refuses the target or refuses
// the resolve leaves the frame drawn straight into the window; that is logged once.
class MultisampleTarget {
public:
    static constexpr int WantedSamples = 4;

    // wantedSamples below 2 asks for no multisampling, as a driver without it answers.
    explicit MultisampleTarget(int wantedSamples = WantedSamples) : wantedSamples(wantedSamples) {}
    ~MultisampleTarget();
    MultisampleTarget(const MultisampleTarget&) = delete;
    MultisampleTarget& operator=(const MultisampleTarget&) = delete;

    // Binds the target, sized to cover `extent` drawable pixels from the bottom-left corner, for drawing; false
    // (and nothing bound) when multisampling is unavailable.
    bool Begin(glm::ivec2 extent);
    // Resolves the whole target into the window's framebuffer, which stays bound for drawing, and discards the
    // samples. The target stays bound for reading: read the window back only after binding it for reading.
    void Resolve();

private:
    void Allocate(glm::ivec2 extent);
    void GiveUp();
    void Release();

    unsigned framebuffer = 0;
    unsigned colour = 0;
    unsigned depthStencil = 0;
    glm::ivec2 allocated{0, 0};
    int wantedSamples;
    bool resolveChecked = false;  // whether the driver has taken one resolve into the window since allocation
    bool unavailable = false;     // decided once: a driver that refused once is not asked every frame
};

}  // namespace engine
