// Counts the GL ES draw calls and triangles of a program, per frame, for comparing a drawn frame of the game
// with ../shared/yardsticks/bare_gl_n.c. Preload it:
//   gcc -O2 -shared -fPIC -o /tmp/gl_call_counter.so scripts/gl_call_counter.c -ldl
//   LD_PRELOAD=/tmp/gl_call_counter.so SDL_VIDEODRIVER=offscreen build/release/sinkhole ...
// A frame ends at each SDL_GL_SwapWindow. At exit it prints to standard error the frames and the medians of
// draw calls and triangles per frame (frames without a draw, such as the first, are left out).
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>

typedef unsigned int GLenum;
typedef int GLsizei;
typedef int GLint;

enum { MaxFrames = 100000, Triangles = 0x0004, TriangleStrip = 0x0005, TriangleFan = 0x0006 };

static long frameCalls, frameTriangles;
static long calls[MaxFrames], triangles[MaxFrames];
static int frames;

static void Count(GLenum mode, long count, long instances) {
    ++frameCalls;
    if (mode == Triangles) frameTriangles += count / 3 * instances;
    else if ((mode == TriangleStrip || mode == TriangleFan) && count > 2) frameTriangles += (count - 2) * instances;
}

#define FORWARD(name, ...)                                      \
    static void (*real)(__VA_ARGS__);                           \
    if (!real) real = (void (*)(__VA_ARGS__))dlsym(RTLD_NEXT, name)

void glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    FORWARD("glDrawArrays", GLenum, GLint, GLsizei);
    Count(mode, count, 1);
    real(mode, first, count);
}

void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    FORWARD("glDrawElements", GLenum, GLsizei, GLenum, const void*);
    Count(mode, count, 1);
    real(mode, count, type, indices);
}

void glDrawArraysInstanced(GLenum mode, GLint first, GLsizei count, GLsizei instances) {
    FORWARD("glDrawArraysInstanced", GLenum, GLint, GLsizei, GLsizei);
    Count(mode, count, instances);
    real(mode, first, count, instances);
}

void glDrawElementsInstanced(GLenum mode, GLsizei count, GLenum type, const void* indices, GLsizei instances) {
    FORWARD("glDrawElementsInstanced", GLenum, GLsizei, GLenum, const void*, GLsizei);
    Count(mode, count, instances);
    real(mode, count, type, indices, instances);
}

void SDL_GL_SwapWindow(void* window) {
    FORWARD("SDL_GL_SwapWindow", void*);
    if (frameCalls > 0 && frames < MaxFrames) {
        calls[frames] = frameCalls;
        triangles[frames] = frameTriangles;
        ++frames;
    }
    frameCalls = frameTriangles = 0;
    real(window);
}

static int Ascending(const void* a, const void* b) {
    const long x = *(const long*)a, y = *(const long*)b;
    return (x > y) - (x < y);
}

__attribute__((destructor)) static void Report(void) {
    if (frames == 0) return;
    qsort(calls, (size_t)frames, sizeof(long), Ascending);
    qsort(triangles, (size_t)frames, sizeof(long), Ascending);
    fprintf(stderr, "gl frames %d, draw calls per frame %ld (median; %ld to %ld), triangles %ld (median)\n",
            frames, calls[frames / 2], calls[0], calls[frames - 1], triangles[frames / 2]);
}
