#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/World.h"

namespace game {

// What one saved level plays: the template of its items and its countdown, when its chapter sets one.
struct LevelItems {
    engine::Template layout;             // empty: the layout failed to load
    std::optional<float> seconds;        // none: the timer's default
};

// Places the level's items when the save data has been loaded: the layout the saved level's chapter has for
// its applied level (index 0 the first tutorial level, 1 to 4 the cycle), counted per size class for the
// makeover room, then announced with HoleBackendEvents.LayoutLoad so the score goal is set and every item is
// put on the solid floor. A level without a layout logs an error and places nothing; the level still starts.
class LayoutSystem : public engine::Component {
public:
    using LevelSource = std::function<LevelItems(int savedLevel)>;

    explicit LayoutSystem(LevelSource source) : source(std::move(source)) {}
    explicit LayoutSystem(std::vector<engine::Template> layouts) : LayoutSystem(ByAppliedLevel(std::move(layouts))) {}

    // One chapter's layouts without a countdown of their own: layouts[i] is the layout of applied level i.
    static LevelSource ByAppliedLevel(std::vector<engine::Template> layouts);

    // The countdown of the level placed, once the save is loaded.
    std::optional<float> LevelSeconds() const { return level.seconds; }

protected:
    void OnEnable() override;

private:
    void LoadLayout();
    engine::GameObject* InstantiateLayout();

    LevelSource source;
    LevelItems level;
};

}  // namespace game
