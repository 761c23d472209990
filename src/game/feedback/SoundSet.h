#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"

namespace game {

// The game's own sound effects, made by the synthesiser from the designs in SoundSet.cpp: rendered once per
// process, on first use, and kept for its whole life. The hole and makeover scenes share the two swooshes,
// since both accompany the same sliding side text.
class SoundSet {
public:
    static const SoundSet& Get();

    // Every clip, in the order declared below.
    std::vector<const engine::AudioClip*> All() const;

    // Hole scene.
    engine::AudioClip itemDrop;           // a soft, deep plop into the hole; short, since it repeats often
    engine::AudioClip sizeUp;             // a pop and a rising major arpeggio
    engine::AudioClip timerUpgrade;       // two clock ticks and a bell
    engine::AudioClip sizeUpgrade;        // a low swell rising into a warm chord
    engine::AudioClip speedUpgrade;       // two quick zips up and a bright fifth
    engine::AudioClip coinsFall;          // a shower of little coin tings
    engine::AudioClip timeAboutToRunOut;  // three soft alarm beeps
    engine::AudioClip revive;             // a hopeful chord climbing up
    engine::AudioClip swoshOn;            // air rushing in
    engine::AudioClip swoshOff;           // air rushing away
    // Makeover scene.
    engine::AudioClip makeoverItemDrop;   // a light wooden knock as a piece lands
    engine::AudioClip furnitureComplete;  // a two-note "ta-da"
    engine::AudioClip roomComplete;       // a short fanfare

private:
    SoundSet();
};

}  // namespace game
