#pragma once

#include "engine/scene/Component.h"

namespace game {

// Keeps its object, and everything on it, alive across scene loads: the home of the services that must
// outlive a scene (ads, analytics). The first one created wins; a later copy, as when the scene that holds it
// is loaded again, destroys its whole object on create, so exactly one exists. Put it on a root object.
class ScenePersistence : public engine::Component {
public:
    static ScenePersistence* Instance() { return instance; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static inline ScenePersistence* instance = nullptr;
};

}  // namespace game
