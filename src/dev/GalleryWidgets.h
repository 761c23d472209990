#pragma once

namespace engine {
class World;
}

namespace dev {

// The gallery's HUD: an overlay canvas scaled from the 1080 x 1920 portrait layout that shows what the UI can
// draw and route. A level title with outline and shadow, a half-filled progress bar, a money pill with a
// coin, a timer pill whose clock sits in a radial ring fill, a button that counts its presses and pulses, and
// one that is not interactable. Every widget is anchored to an edge or corner, so the scaler lays it out at
// any window size.
void BuildGalleryHud(engine::World& world);

}  // namespace dev
