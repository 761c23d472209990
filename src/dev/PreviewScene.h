#pragma once

#include <filesystem>
#include <optional>

namespace engine {
class World;
}

namespace dev {

// What the Preview shows: a layout or makeover room file, else the layout file of a saved level (level 0
// when neither is given).
struct PreviewSubject {
    std::optional<int> level;
    std::optional<std::filesystem::path> file;

    std::filesystem::path File() const;
};

// The development scene for content: a layout seen from above with the hole at its start and every furniture
// group labelled, or a makeover room with every target built and labelled, under a caption naming the file. It
// watches the file (FileWatch) and shows it anew when it changes, so an edited or rewritten description is seen
// without a restart. It never saves and never leads to another scene. Not part of the game's scene flow.
void BuildPreviewScene(engine::World& world, const PreviewSubject& subject);

}  // namespace dev
