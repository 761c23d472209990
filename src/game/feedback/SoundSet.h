#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/ClipSlot.h"
#include "engine/audio/Synth.h"
#include "game/feedback/CollectPitchStep.h"

namespace game {

// The game's own sounds, made by the synthesiser from the designs in SoundSet.cpp: the game uses the process's
// one set (Get), whose slots start empty and are filled once, either all at once (MakeNow, for tools and tests) or a slice at a
// time by a SoundSetMaker on a background task. A sound asked for before its clip is made stays silent. The
// hole and makeover scenes share the two swooshes, since both accompany the same sliding side text.
class SoundSet {
public:
    // One clip to make: where it goes, its name and its design.
    struct Recipe {
        engine::ClipSlot* slot;
        std::string name;
        engine::SoundDesign design;
    };

    static SoundSet& Get();

    // In the order they are made: the effects, then the music loops in the order the scenes come.
    std::vector<Recipe> Recipes();
    // Makes what is not made yet, on the calling thread; with withMusic false, the effects only.
    void MakeNow(bool withMusic);
    // The effects' slots (loops false) or the music loops' (true), in the order of Recipes.
    std::vector<const engine::ClipSlot*> Slots(bool loops);

    // Hole scene. The item drop, one clip per step of its climb (CollectPitchStep): a soft, deep plop into
    // the hole; short, since it repeats often.
    std::array<engine::ClipSlot, CollectPitchStep::Steps> itemDrop;
    engine::ClipSlot sizeUp;             // a pop and a rising major arpeggio
    engine::ClipSlot timerUpgrade;       // two clock ticks and a bell
    engine::ClipSlot sizeUpgrade;        // a low swell rising into a warm chord
    engine::ClipSlot speedUpgrade;       // two quick zips up and a bright fifth
    engine::ClipSlot coinsFall;          // a shower of little coin tings
    engine::ClipSlot timeAboutToRunOut;  // three soft alarm beeps
    engine::ClipSlot revive;             // a hopeful chord climbing up
    engine::ClipSlot swoshOn;            // air rushing in
    engine::ClipSlot swoshOff;           // air rushing away
    engine::ClipSlot winSting;           // a bright run up into a shining chord
    engine::ClipSlot loseSting;          // three soft notes sinking, the last one wobbling
    // Makeover scene.
    engine::ClipSlot makeoverItemDrop;   // a light wooden knock as a piece lands
    engine::ClipSlot furnitureComplete;  // a two-note "ta-da"
    engine::ClipSlot roomComplete;       // a short fanfare
    // Every scene.
    engine::ClipSlot buttonClick;        // a short, soft tock under the finger
    // Music loops, one per scene: calm chords, a bass and an arpeggio.
    engine::ClipSlot loadingMusic;
    engine::ClipSlot holeMusic;
    engine::ClipSlot makeoverMusic;

};

}  // namespace game
