#pragma once

#include <glm/vec4.hpp>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace game {

class UpgradesBase;

// The shop nudge after failed attempts: an overlay, invisible at first, that lies over the joystick (and
// under the upgrade buttons, which stay pressable, so the player is never locked out) and keeps touches from
// the joystick while any upgrade is affordable. The first touch on it darkens it to its authored colour; the
// moment nothing is affordable any more it goes for the rest of the level. The scene binds a touch on the
// overlay to ImageTouched. Without upgrades in the scene it logs "no upgrade system instance found. disabling
// upgrade tutorial" and deactivates its object. Listens to (subscribed on enable):
//   HoleBackendEvents.UpgradeTutorial  StartTutorial
class UpgradeTutorial : public engine::Component {
public:
    engine::Image* darkBackground = nullptr;

    void ImageTouched();
    bool TutorialActive() const { return tutorialActive; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Update(float seconds) override;

private:
    void StartTutorial();

    bool tutorialActive = false;
    std::vector<UpgradesBase*> allUpgrades;
    glm::vec4 defaultColor{0.0f};
};

}  // namespace game
