/*
 * Keeps scenes by build index and at most one queued load. LoadScene only records the index;
 * TakeRequest hands it over and clears it, Activate makes that scene the active one, and
 * NotifyLoaded passes the active name to the listeners, so it has to follow Activate.
 */
#include "engine/scene/SceneManager.h"

#include "engine/base/Log.h"

namespace engine {

void SceneManager::Register(int buildIndex, std::string name, SceneBuilder builder) {
    scenes[buildIndex] = Entry{std::move(name), std::move(builder)};
}

bool SceneManager::HasScene(const std::string& name) const { return BuildIndexOf(name) >= 0; }

int SceneManager::BuildIndexOf(const std::string& name) const {
    // The map is ordered by index, so if scenes 2 and 5 share a name, 2 is returned.
    for (const auto& [index, entry] : scenes)
        if (entry.name == name) return index;
    return -1;
}

bool SceneManager::LoadScene(int buildIndex) {
    if (!scenes.contains(buildIndex)) {
        Log::Error("no scene with build index {} to load", buildIndex);
        return false;
    }
    requested = buildIndex;
    return true;
}

bool SceneManager::LoadScene(const std::string& name) {
    const int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Error("no scene named {} to load", name);
        return false;
    }
    return LoadScene(index);
}

int SceneManager::AddSceneLoadedListener(SceneLoadedListener listener) {
    listeners.emplace_back(nextToken, std::move(listener));
    // Tokens count up from 1 and are not reused, so removing a listener twice does nothing the
    // second time.
    return nextToken++;
}

void SceneManager::RemoveSceneLoadedListener(int token) {
    std::erase_if(listeners, [token](const auto& entry) { return entry.first == token; });
}

std::optional<int> SceneManager::TakeRequest() {
    auto request = requested;
    requested.reset();
    return request;
}

const SceneManager::Entry& SceneManager::Activate(int buildIndex) {
    // at() throws for an unregistered index, before the active scene's identity is changed.
    const Entry& entry = scenes.at(buildIndex);
    activeIndex = buildIndex;
    activeName = entry.name;
    return entry;
}

void SceneManager::NotifyLoaded() {
    // A listener may add or remove listeners; those changes apply from the next load on.
    const auto snapshot = listeners;
    for (const auto& [token, listener] : snapshot) listener(activeName);
}

}  // namespace engine
