#pragma once

#include <glm/vec2.hpp>

namespace engine {

// A multisampled colour, depth and stencil target for the 3D passes, resolved into the window's framebuffer
// before the UI is drawn: poles, rims and furniture edges come out smooth, while the UI, which feathers its
// own edges, is drawn unsampled as before (sampling its thin fan triangles showed seams in translucent shapes).
// A driver that offers no multisampling, or refuses the target, leaves the scene drawn straight into the window
// as before; that is logged once.
class MultisampleTarget {
public:
    static constexpr int WantedSamples = 4;

    // wantedSamples below 2 asks for no multisampling, as a driver without it answers.
    explicit MultisampleTarget(int wantedSamples = WantedSamples) : wantedSamples(wantedSamples) {}
    ~MultisampleTarget();
    MultisampleTarget(const MultisampleTarget&) = delete;
    MultisampleTarget& operator=(const MultisampleTarget&) = delete;

    // Binds the target, sized to cover `extent` drawable pixels from the bottom-left corner, for drawing; false
    // (and the window's framebuffer bound) when multisampling is unavailable.
    bool Begin(glm::ivec2 extent);
    // Resolves the rectangle at origin of the given size into the window's framebuffer and binds that again.
    void Resolve(glm::ivec2 origin, glm::ivec2 size) const;

private:
    void Release();

    unsigned framebuffer = 0;
    unsigned colour = 0;
    unsigned depthStencil = 0;
    unsigned resolvedFramebuffer = 0;  // single-sampled, the multisampled colour's format
    unsigned resolvedColour = 0;
    glm::ivec2 allocated{0, 0};
    int wantedSamples;
    bool unavailable = false;  // decided once: a driver that refused once is not asked every frame
};

}  // namespace engine
