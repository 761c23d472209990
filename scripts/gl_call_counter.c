// Counts the GL ES draw calls and triangles of a program, per frame, and the framebuffer traffic a tile-based
// GPU would make of its frames, for comparing a drawn frame of the game with ../shared/yardsticks/bare_gl_n.c.
// Preload it:
//   gcc -O2 -shared -fPIC -o /tmp/gl_call_counter.so scripts/gl_call_counter.c -ldl
//   LD_PRELOAD=/tmp/gl_call_counter.so SDL_VIDEODRIVER=offscreen build/release/sinkhole ...
// A frame ends at each SDL_GL_SwapWindow. At exit it prints to standard error the frames and the medians per
// frame of draw calls, triangles, framebuffer binds, blits, invalidates and traffic. Frames without a draw
// (such as the first) and frames that read pixels back (screenshots) are left out.
//
// The traffic model, in bytes of framebuffer memory a frame, with an attachment's bytes its width x height x
// samples x bytes a sample (the window's colour and depth-stencil: 4 bytes a pixel each):
//   - a pass runs on the draw framebuffer from one bind to the next; an attachment it draws into (colour always,
//     depth-stencil with the depth or stencil test on) before clearing it is first loaded;
//   - at its end it stores every attachment it cleared or drew into, unless that attachment is invalidated
//     before the framebuffer is used again or the frame ends (drivers defer the store to see that);
//   - a blit reads its source and writes its destination; a source still on the tile (the last pass's, not yet
//     stored) is read there, which is how a resolve at the end of a pass costs only the resolved pixels; a
//     destination written by a blit is in memory, so a later pass drawing into it loads it;
//   - a clear counts as clearing the whole attachment (the game and bare_gl_n scissor no first clear).
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>

typedef unsigned int GLenum;
typedef unsigned int GLuint;
typedef unsigned int GLbitfield;
typedef unsigned char GLboolean;
typedef int GLsizei;
typedef int GLint;

enum {
    MaxFrames = 100000,
    MaxObjects = 4096,
    Triangles = 0x0004,
    TriangleStrip = 0x0005,
    TriangleFan = 0x0006,
    DepthTest = 0x0B71,
    StencilTest = 0x0B90,
    Framebuffer = 0x8D40,
    ReadFramebuffer = 0x8CA8,
    DrawFramebuffer = 0x8CA9,
    ColorAttachment0 = 0x8CE0,
    DepthAttachment = 0x8D00,
    StencilAttachment = 0x8D20,
    DepthStencilAttachment = 0x821A,
    ColorBit = 0x4000,
    DepthBit = 0x0100,
    StencilBit = 0x0400,
    Rgb565 = 0x8D62,
    DepthComponent16 = 0x81A5,
    Color = 0, Depth = 1, Attachments = 2,
};

// What an attachment of a framebuffer holds in the current frame.
enum Where { InMemory, OnTile, StorePending };

typedef struct {
    int width, height, samples, bytes;  // of the renderbuffer attached; width 0 for the window's own
} Storage;

typedef struct {
    GLuint renderbuffer[Attachments];
    enum Where where[Attachments];
} Target;

static Storage storage[MaxObjects];  // by renderbuffer name
static Target targets[MaxObjects];   // by framebuffer name; 0 is the window
static GLuint boundRenderbuffer, drawTarget, readTarget;
static int depthTest, stencilTest, windowWidth, windowHeight, readBack;

static long frameCalls, frameTriangles, frameBinds, frameBlits, frameInvalidates;
static double frameLoads, frameStores, frameBlitBytes;
static long calls[MaxFrames], triangles[MaxFrames], binds[MaxFrames], blits[MaxFrames], invalidates[MaxFrames];
static double loads[MaxFrames], stores[MaxFrames], blitBytes[MaxFrames], traffic[MaxFrames];
static int frames;

static int Valid(GLuint name) { return name < MaxObjects; }

static double AttachmentBytes(GLuint framebuffer, int attachment) {
    if (framebuffer == 0) return (double)windowWidth * windowHeight * 4;
    const GLuint renderbuffer = targets[framebuffer].renderbuffer[attachment];
    if (!renderbuffer || !Valid(renderbuffer)) return 0;
    const Storage* s = &storage[renderbuffer];
    return (double)s->width * s->height * s->samples * s->bytes;
}

static double RectangleBytes(GLuint framebuffer, int attachment, long pixels) {
    if (framebuffer == 0) return (double)pixels * 4;
    const GLuint renderbuffer = targets[framebuffer].renderbuffer[attachment];
    if (!renderbuffer || !Valid(renderbuffer)) return 0;
    return (double)pixels * storage[renderbuffer].samples * storage[renderbuffer].bytes;
}

// Stores what a pass left pending on its framebuffer.
static void FlushPending(GLuint framebuffer) {
    if (!Valid(framebuffer)) return;
    for (int a = 0; a < Attachments; ++a)
        if (targets[framebuffer].where[a] == StorePending) {
            frameStores += AttachmentBytes(framebuffer, a);
            targets[framebuffer].where[a] = InMemory;
        }
}

static void EndPass(void) {
    if (!Valid(drawTarget)) return;
    for (int a = 0; a < Attachments; ++a)
        if (targets[drawTarget].where[a] == OnTile) targets[drawTarget].where[a] = StorePending;
}

static void Touch(int attachment) {
    if (!Valid(drawTarget)) return;
    enum Where* where = &targets[drawTarget].where[attachment];
    if (*where == OnTile) return;
    if (*where == StorePending) FlushPending(drawTarget);
    frameLoads += AttachmentBytes(drawTarget, attachment);
    *where = OnTile;
}

static void Count(GLenum mode, long count, long instances) {
    ++frameCalls;
    if (mode == Triangles) frameTriangles += count / 3 * instances;
    else if ((mode == TriangleStrip || mode == TriangleFan) && count > 2) frameTriangles += (count - 2) * instances;
    Touch(Color);
    if (depthTest || stencilTest) Touch(Depth);
}

#define FORWARD(type, name, ...)                                \
    static type (*real)(__VA_ARGS__);                           \
    if (!real) real = (type (*)(__VA_ARGS__))dlsym(RTLD_NEXT, name)

void glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    FORWARD(void, "glDrawArrays", GLenum, GLint, GLsizei);
    Count(mode, count, 1);
    real(mode, first, count);
}

void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    FORWARD(void, "glDrawElements", GLenum, GLsizei, GLenum, const void*);
    Count(mode, count, 1);
    real(mode, count, type, indices);
}

void glDrawArraysInstanced(GLenum mode, GLint first, GLsizei count, GLsizei instances) {
    FORWARD(void, "glDrawArraysInstanced", GLenum, GLint, GLsizei, GLsizei);
    Count(mode, count, instances);
    real(mode, first, count, instances);
}

void glDrawElementsInstanced(GLenum mode, GLsizei count, GLenum type, const void* indices, GLsizei instances) {
    FORWARD(void, "glDrawElementsInstanced", GLenum, GLsizei, GLenum, const void*, GLsizei);
    Count(mode, count, instances);
    real(mode, count, type, indices, instances);
}

static void SetCapability(GLenum capability, int on) {
    if (capability == DepthTest) depthTest = on;
    if (capability == StencilTest) stencilTest = on;
}

void glEnable(GLenum capability) {
    FORWARD(void, "glEnable", GLenum);
    SetCapability(capability, 1);
    real(capability);
}

void glDisable(GLenum capability) {
    FORWARD(void, "glDisable", GLenum);
    SetCapability(capability, 0);
    real(capability);
}

void glClear(GLbitfield mask) {
    FORWARD(void, "glClear", GLbitfield);
    if (Valid(drawTarget)) {
        if (mask & ColorBit) targets[drawTarget].where[Color] = OnTile;
        if (mask & (DepthBit | StencilBit)) targets[drawTarget].where[Depth] = OnTile;
    }
    real(mask);
}

void glBindRenderbuffer(GLenum target, GLuint renderbuffer) {
    FORWARD(void, "glBindRenderbuffer", GLenum, GLuint);
    boundRenderbuffer = renderbuffer;
    real(target, renderbuffer);
}

static void Allocate(int samples, GLenum format, GLsizei width, GLsizei height) {
    if (!Valid(boundRenderbuffer)) return;
    const int bytes = format == Rgb565 || format == DepthComponent16 ? 2 : 4;
    storage[boundRenderbuffer] = (Storage){width, height, samples < 1 ? 1 : samples, bytes};
}

void glRenderbufferStorage(GLenum target, GLenum format, GLsizei width, GLsizei height) {
    FORWARD(void, "glRenderbufferStorage", GLenum, GLenum, GLsizei, GLsizei);
    Allocate(1, format, width, height);
    real(target, format, width, height);
}

void glRenderbufferStorageMultisample(GLenum target, GLsizei samples, GLenum format, GLsizei width, GLsizei height) {
    FORWARD(void, "glRenderbufferStorageMultisample", GLenum, GLsizei, GLenum, GLsizei, GLsizei);
    Allocate(samples, format, width, height);
    real(target, samples, format, width, height);
}

static int AttachmentIndex(GLenum attachment) {
    if (attachment == ColorAttachment0) return Color;
    if (attachment == DepthAttachment || attachment == StencilAttachment || attachment == DepthStencilAttachment)
        return Depth;
    return -1;
}

void glFramebufferRenderbuffer(GLenum target, GLenum attachment, GLenum renderbufferTarget, GLuint renderbuffer) {
    FORWARD(void, "glFramebufferRenderbuffer", GLenum, GLenum, GLenum, GLuint);
    const GLuint framebuffer = target == ReadFramebuffer ? readTarget : drawTarget;
    const int index = AttachmentIndex(attachment);
    if (index >= 0 && Valid(framebuffer)) targets[framebuffer].renderbuffer[index] = renderbuffer;
    real(target, attachment, renderbufferTarget, renderbuffer);
}

void glBindFramebuffer(GLenum target, GLuint framebuffer) {
    FORWARD(void, "glBindFramebuffer", GLenum, GLuint);
    ++frameBinds;
    if ((target == Framebuffer || target == DrawFramebuffer) && framebuffer != drawTarget) {
        EndPass();
        drawTarget = framebuffer;
    }
    if (target == Framebuffer || target == ReadFramebuffer) readTarget = framebuffer;
    real(target, framebuffer);
}

void glBlitFramebuffer(GLint sx0, GLint sy0, GLint sx1, GLint sy1, GLint dx0, GLint dy0, GLint dx1, GLint dy1,
                       GLbitfield mask, GLenum filter) {
    FORWARD(void, "glBlitFramebuffer", GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLbitfield, GLenum);
    ++frameBlits;
    if ((mask & ColorBit) && Valid(readTarget) && Valid(drawTarget)) {
        const long source = labs((long)(sx1 - sx0) * (sy1 - sy0)), destination = labs((long)(dx1 - dx0) * (dy1 - dy0));
        if (targets[readTarget].where[Color] == InMemory) frameBlitBytes += RectangleBytes(readTarget, Color, source);
        if (targets[drawTarget].where[Color] == StorePending) FlushPending(drawTarget);
        frameBlitBytes += RectangleBytes(drawTarget, Color, destination);
        targets[drawTarget].where[Color] = InMemory;
    }
    real(sx0, sy0, sx1, sy1, dx0, dy0, dx1, dy1, mask, filter);
}

void glInvalidateFramebuffer(GLenum target, GLsizei count, const GLenum* attachments) {
    FORWARD(void, "glInvalidateFramebuffer", GLenum, GLsizei, const GLenum*);
    ++frameInvalidates;
    const GLuint framebuffer = target == ReadFramebuffer ? readTarget : drawTarget;
    for (GLsizei i = 0; i < count && Valid(framebuffer); ++i) {
        const int index = AttachmentIndex(attachments[i]);
        if (index >= 0) targets[framebuffer].where[index] = InMemory;
    }
    real(target, count, attachments);
}

void glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void* pixels) {
    FORWARD(void, "glReadPixels", GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*);
    readBack = 1;
    real(x, y, width, height, format, type, pixels);
}

void SDL_GL_SwapWindow(void* window) {
    FORWARD(void, "SDL_GL_SwapWindow", void*);
    static void (*drawableSize)(void*, int*, int*);
    if (!drawableSize) drawableSize = (void (*)(void*, int*, int*))dlsym(RTLD_DEFAULT, "SDL_GL_GetDrawableSize");
    if (drawableSize) drawableSize(window, &windowWidth, &windowHeight);
    // The frame's end stores what every pass left: the window's drawn pixels are presented.
    EndPass();
    for (GLuint framebuffer = 0; framebuffer < MaxObjects; ++framebuffer) FlushPending(framebuffer);
    if (frameCalls > 0 && !readBack && frames < MaxFrames) {
        calls[frames] = frameCalls;
        triangles[frames] = frameTriangles;
        binds[frames] = frameBinds;
        blits[frames] = frameBlits;
        invalidates[frames] = frameInvalidates;
        loads[frames] = frameLoads;
        stores[frames] = frameStores;
        blitBytes[frames] = frameBlitBytes;
        traffic[frames] = frameLoads + frameStores + frameBlitBytes;
        ++frames;
    }
    frameCalls = frameTriangles = frameBinds = frameBlits = frameInvalidates = 0;
    frameLoads = frameStores = frameBlitBytes = 0;
    readBack = 0;
    real(window);
}

static int Ascending(const void* a, const void* b) {
    const long x = *(const long*)a, y = *(const long*)b;
    return (x > y) - (x < y);
}

static int AscendingDouble(const void* a, const void* b) {
    const double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

static long Median(long* values) {
    qsort(values, (size_t)frames, sizeof(long), Ascending);
    return values[frames / 2];
}

static double MedianMegabytes(double* values) {
    qsort(values, (size_t)frames, sizeof(double), AscendingDouble);
    return values[frames / 2] / 1e6;
}

__attribute__((destructor)) static void Report(void) {
    if (frames == 0) return;
    qsort(calls, (size_t)frames, sizeof(long), Ascending);
    const long fewest = calls[0], most = calls[frames - 1];
    fprintf(stderr, "gl frames %d, draw calls per frame %ld (median; %ld to %ld), triangles %ld (median)\n", frames,
            calls[frames / 2], fewest, most, Median(triangles));
    fprintf(stderr,
            "gl framebuffer binds %ld, blits %ld, invalidates %ld, traffic %.1f MB (loads %.1f, stores %.1f, "
            "blits %.1f) per frame (medians)\n",
            Median(binds), Median(blits), Median(invalidates), MedianMegabytes(traffic), MedianMegabytes(loads),
            MedianMegabytes(stores), MedianMegabytes(blitBytes));
}
