#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Spreads its object's rectangle over the whole surface, past the interface column on both sides in a landscape
// window, for a layer that must cover everything: a dim behind a panel, the curtain between scenes, a
// full-screen ad. Its parent is a rectangle that spans the column (the canvas, or a layer stretched over it);
// the rectangle is stretched over that and then grown by the strips either side, about its centre; its
// position is left to whoever moves it (a sliding curtain). It follows the window's size as it is enabled and
// every frame.
class SurfaceFill : public Component {
protected:
    void OnEnable() override;
    void Update(float seconds) override;

private:
    void Fill();
};

}  // namespace engine
