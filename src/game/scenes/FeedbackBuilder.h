#pragma once

namespace engine {
class World;
}

namespace game {

// The object that gives a scene its music and turns a playable scene's events into sounds and vibrations: an
// AudioSource with the scene's music loop, the scene's sound system given the game's own clips, and the
// scene's vibration system. Building it also applies the player's sound, music and vibration settings.
class FeedbackBuilder {
public:
    static void BuildLoading(engine::World& world);
    static void BuildHole(engine::World& world);
    static void BuildMakeover(engine::World& world);
};

}  // namespace game
