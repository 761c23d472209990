/*
 * Draws a frame into multisampled renderbuffers and copies the result into the window's
 * framebuffer. Begin runs before the drawing and reallocates only when the extent differs from the
 * last successful allocation; Resolve runs after it and relies on the read binding made there.
 * Failures found while allocating or resolving go through GiveUp, after which Begin keeps
 * returning false. A current GL context is needed throughout, the destructor included.
 */
#include "engine/render/MultisampleTarget.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {
namespace {

// A multisampled read may only be resolved into a buffer of its own format: take the window's.
GLenum WindowColourFormat() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // 5 red bits give GL_RGB565, 8 red and 8 alpha bits GL_RGBA8. A query that fails leaves these
    // starting values, which give GL_RGB8.
    GLint red = 8, alpha = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE, &red);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alpha);
    if (red <= 5) return GL_RGB565;
    return alpha > 0 ? GL_RGBA8 : GL_RGB8;
}

}  // namespace

MultisampleTarget::~MultisampleTarget() {
    Release();
}

void MultisampleTarget::Release() {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (colour) glDeleteRenderbuffers(1, &colour);
    if (depthStencil) glDeleteRenderbuffers(1, &depthStencil);
    // Zeroed names make a repeated Release do nothing, and an allocated size of 0 by 0 never
    // equals an extent Begin accepts, so the next one allocates anew.
    framebuffer = colour = depthStencil = 0;
    allocated = {0, 0};
}

void MultisampleTarget::GiveUp() {
    Log::Warning("Multisampling is not available: edges are drawn without anti-aliasing");
    Release();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    unavailable = true;
}

void MultisampleTarget::Allocate(glm::ivec2 extent) {
    Release();
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    const GLsizei samples = std::min<GLint>(wantedSamples, maxSamples);
    if (samples < 2) return GiveUp();
    // Binds the window's framebuffer on the way, so it has to run before the new framebuffer is
    // bound below.
    const GLenum format = WindowColourFormat();
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, extent.x, extent.y);
    glGenRenderbuffers(1, &depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, extent.x, extent.y);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return GiveUp();
    allocated = extent;
    resolveChecked = false;
}

bool MultisampleTarget::Begin(glm::ivec2 extent) {
    if (unavailable || extent.x <= 0 || extent.y <= 0) return false;
    // A successful Allocate leaves its framebuffer bound, so only the reuse branch has to bind it.
    if (extent != allocated) {
        Allocate(extent);
        if (unavailable) return false;
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    }
    return true;
}

void MultisampleTarget::Resolve() {
    if (!framebuffer) return;
    // Drawing left the target bound for reading too.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Errors left from earlier calls must not be taken for the resolve's (a lost context repeats its own).
    for (int stale = 0; !resolveChecked && stale < 8 && glGetError() != GL_NO_ERROR; ++stale) {}
    // Source and destination rectangles are identical because GLES 3.0 refuses to scale or shift a
    // multisampled read. The samples must outlive this copy, hence the invalidation after it.
    glBlitFramebuffer(0, 0, allocated.x, allocated.y, 0, 0, allocated.x, allocated.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    const GLenum discarded[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_STENCIL_ATTACHMENT};
    glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, 2, discarded);
    if (resolveChecked) return;
    // Checked once: reading the error state every frame would stall the pipeline.
    resolveChecked = true;
    if (glGetError() != GL_NO_ERROR) GiveUp();
}

}  // namespace engine
