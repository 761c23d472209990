#pragma once

namespace engine {

// What the last frame cost the GPU driver: every glDraw* call counts once.
struct RenderStats {
    int drawCalls = 0;
    int instances = 0;  // mesh instances drawn, all passes together
};

}  // namespace engine
