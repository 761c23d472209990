#pragma once

namespace engine {
class World;
}

namespace dev {

// The development scene that shows off the renderer: a pastel floor with a real opening over a dark pit, lit
// primitives and a multi-part item, an outline that shows through what stands in front of it, a particle burst
// that replays and an item that keeps sinking into the hole, under the widget HUD of GalleryWidgets.h. Not part
// of the game's scene flow.
void BuildGalleryScene(engine::World& world);

}  // namespace dev
