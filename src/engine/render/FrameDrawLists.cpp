/*
 * Resets a frame's lists and hands out patterned entries, reusing their allocations from frame to
 * frame.
 */
#include "engine/render/FrameDrawLists.h"

namespace engine {

void FrameDrawLists::Clear() {
    hasCamera = false;
    opaque.Clear();
    for (size_t i = 0; i < patternedCount; ++i) patterned[i].batches.Clear();
    patternedCount = 0;
    shadows.Clear();
    particles.Clear();
    outlineMasks.Clear();
    outlineAll.Clear();
    outlineVisible.Clear();
    ui.Clear();
}

PatternedDraw& FrameDrawLists::AddPatterned(const SurfacePattern& pattern) {
    // Grows only when no earlier entry is free; growing may move the vector, invalidating
    // references returned before.
    if (patternedCount == patterned.size()) patterned.emplace_back();
    PatternedDraw& draw = patterned[patternedCount++];
    draw.pattern = pattern;
    return draw;
}

}  // namespace engine
