#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class World;

using SceneBuilder = std::function<void(World&)>;

// The registry of buildable scenes and the active scene's identity. Loads are queued and carried out by the
// World at the end of the frame: old objects are disabled and destroyed (persistent ones stay), the builder
// runs (create and enable), the scene-loaded listeners hear the name, and OnStart runs before the next frame.
class SceneManager {
public:
    void Register(int buildIndex, std::string name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    int BuildIndexOf(const std::string& name) const;  // -1 when unknown

    // Queue a load; a later request in the same frame replaces an earlier one. Unknown scenes log an error.
    bool LoadScene(int buildIndex);
    bool LoadScene(const std::string& name);

    int ActiveSceneIndex() const { return activeIndex; }
    const std::string& ActiveSceneName() const { return activeName; }

    using SceneLoadedListener = std::function<void(const std::string& sceneName)>;
    int AddSceneLoadedListener(SceneLoadedListener listener);
    void RemoveSceneLoadedListener(int token);

private:
    friend class World;
    struct Entry {
        std::string name;
        SceneBuilder builder;
    };

    std::optional<int> TakeRequest();
    const Entry& Activate(int buildIndex);
    void NotifyLoaded();

    std::map<int, Entry> scenes;
    std::optional<int> requested;
    int activeIndex = -1;
    std::string activeName;
    std::vector<std::pair<int, SceneLoadedListener>> listeners;
    int nextToken = 1;
};

}  // namespace engine
