#include "engine/render/FrameDrawLists.h"

namespace engine {

void FrameDrawLists::Clear() {
    hasCamera = false;
    opaque.Clear();
    particles.Clear();
    outlineMasks.Clear();
    outlineAll.Clear();
    outlineVisible.Clear();
    ui.Clear();
}

}  // namespace engine
