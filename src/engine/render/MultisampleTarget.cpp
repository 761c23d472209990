/*
 * Keeps two framebuffers of one extent: a multisampled one to draw into and a plain one that takes
 * its resolved colour. Begin builds both when the extent changes and binds the first; Resolve
 * blits from the first to the second and on to framebuffer 0. Resolve uses the names Begin left
 * behind, so it belongs after a Begin that returned true. GL calls are made throughout, and also
 * on destruction while anything is allocated, so the context must still be current then.
 */
#include "engine/render/MultisampleTarget.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

MultisampleTarget::~MultisampleTarget() {
    Release();
}

// Begin calls this before rebuilding and after a failed setup, so it copes with a half-built set:
// names still 0 are skipped, and zeroing them all makes a second call do nothing.
void MultisampleTarget::Release() {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (colour) glDeleteRenderbuffers(1, &colour);
    if (depthStencil) glDeleteRenderbuffers(1, &depthStencil);
    if (resolvedFramebuffer) glDeleteFramebuffers(1, &resolvedFramebuffer);
    if (resolvedColour) glDeleteRenderbuffers(1, &resolvedColour);
    framebuffer = colour = depthStencil = resolvedFramebuffer = resolvedColour = 0;
    allocated = {0, 0};
}

bool MultisampleTarget::Begin(glm::ivec2 extent) {
    if (unavailable || extent.x <= 0 || extent.y <= 0) return false;
    // An unchanged extent reuses the buffers. Any other, a smaller one included, rebuilds them.
    if (extent != allocated) {
        Release();
        GLint maxSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        // Storage with more samples than the driver supports is a GL error, so the wish is capped:
        // 4 wanted with a maximum of 2 gives 2.
        const GLsizei samples = std::min<GLint>(wantedSamples, maxSamples);
        if (samples >= 2) {
            glGenRenderbuffers(1, &colour);
            glBindRenderbuffer(GL_RENDERBUFFER, colour);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, extent.x, extent.y);
            glGenRenderbuffers(1, &depthStencil);
            glBindRenderbuffer(GL_RENDERBUFFER, depthStencil);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, extent.x,
                                             extent.y);
            glGenFramebuffers(1, &framebuffer);
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                      depthStencil);
        }
        // The sample count is tested first because below 2 no framebuffer was made here, and the
        // status would describe whatever happens to be bound.
        const bool complete =
            samples >= 2 && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        if (complete) {
            glGenRenderbuffers(1, &resolvedColour);
            glBindRenderbuffer(GL_RENDERBUFFER, resolvedColour);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, extent.x, extent.y);
            glGenFramebuffers(1, &resolvedFramebuffer);
            glBindFramebuffer(GL_FRAMEBUFFER, resolvedFramebuffer);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolvedColour);
        }
        // The second check concerns the resolve framebuffer, which the block above left bound.
        if (!complete || glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Log::Warning("Multisampling is not available: edges are drawn without anti-aliasing");
            Release();
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            unavailable = true;
            return false;
        }
        allocated = extent;
    }
    // Needed after a rebuild too, since that ends with the resolve framebuffer bound.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    return true;
}

void MultisampleTarget::Resolve(glm::ivec2 origin, glm::ivec2 size) const {
    // A multisampled read may only land in a buffer of its own format, and the window's may differ (no alpha, or
    // another layout): resolve into a plain buffer of the same format first, then copy that into the window.
    const glm::ivec2 end = origin + size;
    // Source and destination rectangles are identical because ES 3.0 rejects a multisampled blit
    // that moves or scales. Only colour is copied; depth and stencil stay behind.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolvedFramebuffer);
    glBlitFramebuffer(origin.x, origin.y, end.x, end.y, origin.x, origin.y, end.x, end.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolvedFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(origin.x, origin.y, end.x, end.y, origin.x, origin.y, end.x, end.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine
