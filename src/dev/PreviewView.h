#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Canvas;
class GameObject;
class Text;
}  // namespace engine

namespace dev {

// Shows one content file (a layout or a makeover room) as a picture built under a root object of its own,
// and shows it anew on request: the old picture goes at the frame's end, the new one is built at once. A file
// that cannot be used leaves the screen empty but for the caption, which says so; the log has the reason.
class PreviewView : public engine::Component {
public:
    PreviewView(std::filesystem::path file, engine::Canvas& hud, engine::Text& caption)
        : file(std::move(file)), hud(&hud), caption(&caption) {}

    void Show();
    int TimesShown() const { return timesShown; }
    // The labels of what is shown: the groups of a layout, the targets of a room.
    const std::vector<std::string>& Labels() const { return labels; }

protected:
    void OnStart() override { Show(); }

private:
    std::filesystem::path file;
    engine::Canvas* hud;
    engine::Text* caption;
    engine::GameObject* picture = nullptr;
    std::vector<std::string> labels;
    int timesShown = 0;
};

}  // namespace dev
