#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "engine/base/Random.h"
#include "game/autoplay/AdUpgradeWatcher.h"
#include "game/autoplay/AttemptForm.h"
#include "game/autoplay/AutoplaySkill.h"
#include "game/autoplay/PromptAnswerer.h"
#include "game/autoplay/UpgradeShopper.h"

namespace game {

class HoleMovement;

// The built-in player of --autoplay. It lives on a persistent object and plays whatever hole scene is loaded
// through the same pointer input a person uses: it presses on the joystick's touch area and drags towards
// the item it wants, holding the finger down while it steers. Before its first move in each hole scene it
// taps the upgrade buttons it can afford (UpgradeShopper), then watches an ad for each upgrade it cannot
// afford while one is on offer (AdUpgradeWatcher). It never reaches into the game's state to
// move anything; it only reads where things are, as a player looks at the screen. How quickly it looks,
// how far off it steers and how it judges its route come from its skill (AutoplaySkill), varied from attempt
// to attempt (AttemptForm).
class AutoPlayer : public engine::Component {
public:
    static constexpr float IgnoreSeconds = 6.0f;   // how long an abandoned item is left alone
    static constexpr float SinkSeconds = 1.5f;     // how long a piece that has tipped in is left to fall
    static constexpr float PressHeightShare = 0.16f;  // where on the screen the finger goes down, from the bottom
    static constexpr float PressHeightStep = 0.06f;   // how far up it looks when a button lies there, 0..1
    static constexpr float MaxPressHeightShare = 0.6f;  // the highest it would put its thumb, 0..1

    // A person is neither instant nor exact: the player looks again every so often and steers a little off,
    // and each attempt has its own form (AttemptForm). All of it comes from the run's seed and the attempt's
    // number, so a seed replays the same game. adShare: the share of ad offers it takes, 0 to 1.
    explicit AutoPlayer(float skill = AutoplaySkill::Default, float adShare = 1.0f, std::uint32_t seed = 0)
        : playerSkill(skill), adShare(adShare), seed(seed) {}

protected:
    void Update(float seconds) override;

private:
    void Release();
    void Steer(glm::vec2 direction);
    glm::vec2 Aim(glm::vec2 direction) const;
    glm::vec2 PressPoint() const;
    float Detour(std::uint64_t itemId);
    bool Sinking(const engine::GameObject& object, double now);

    void StartAttempt(HoleMovement& hole);

    float playerSkill;
    float adShare;
    std::uint32_t seed;
    int attempts = 0;  // hole scenes begun
    AttemptForm form;
    engine::Random random;  // the attempt's own draws, from its form
    engine::ObjectRef sceneHole;  // the hole of the scene being played, to notice a new scene
    UpgradeShopper shopper;
    AdUpgradeWatcher adWatcher;
    PromptAnswerer prompts;
    engine::ObjectRef target;
    float chaseSeconds = 0.0f;
    std::unordered_map<std::uint64_t, double> ignoredUntil;  // object id -> game time
    std::unordered_map<std::uint64_t, double> sinkingSince;  // object id -> game time it was first seen sunk
    std::unordered_map<std::uint64_t, float> detours;        // object id -> how far off it judges its distance
    float secondsToNextLook = 0.0f;
    float aimErrorDegrees = 0.0f;
    glm::vec2 lookDirection{0.0f, 1.0f};  // towards the target as it saw it at its last look
    bool pressing = false;
    glm::vec2 pressPoint{0.0f};
};

}  // namespace game
