#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/WorldSystem.h"

namespace engine {

// A template (prefab): a function that builds an object tree under the given parent and returns its root.
using Template = std::function<GameObject&(World& world, Transform* parent)>;

// A reference to an object that notices its death: Get() is null once the object has been destroyed.
class ObjectRef {
public:
    ObjectRef() = default;
    explicit ObjectRef(const GameObject& object);
    GameObject* Get() const;
    explicit operator bool() const { return Get() != nullptr; }

private:
    World* world = nullptr;
    std::uint64_t id = 0;
};

// The running game: every object and component, the systems that drive them, scenes and game time.
// Single-threaded: everything here runs on the main thread.
class World {
public:
    static constexpr float FixedDeltaTime = 0.02f;  // seconds per physics step (50 Hz)
    static constexpr float MaxFrameTime = 1.0f / 3.0f;  // seconds; a longer pause must not explode physics

    explicit World(std::uint32_t seed = 0);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // One frame in the fixed order described in WorldSystem.h. frameSeconds is capped at MaxFrameTime; a
    // negative or non-finite one counts as 0.
    void Step(float frameSeconds);

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    GameObject& Instantiate(const Template& objectTemplate, Transform* parent = nullptr);
    // Marks the object and its descendants for destruction at the end of the frame.
    void Destroy(GameObject& object);
    void DontDestroyOnLoad(GameObject& rootObject);
    GameObject* FindById(std::uint64_t id) const;
    GameObject* FindObjectByName(const std::string& name) const;

    // Objects created inside a batch get OnCreate, then OnEnable, only when the batch closes, so that a
    // whole tree exists before any of its components looks for another.
    class Batch {
    public:
        explicit Batch(World& world);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        World& world;
    };

    // The single active component of a type (on an object active in the hierarchy), or null. Both finds walk a
    // list of the components of that type, kept per type and made again only after components were added or
    // destroyed, so finding one each frame does not test every component of the world.
    template <class T>
    T* FindObjectOfType() const;
    template <class T>
    std::vector<T*> FindObjectsOfType() const;

    SceneManager& Scenes() { return scenes; }
    // Carries out a queued scene load now (start-up and tests); the frame loop does it at the end of a frame.
    void ApplyPendingSceneLoad();

    template <class T, class... Args>
    T& AddSystem(Args&&... args);
    template <class T>
    T* GetSystem() const;

    float DeltaTime() const { return deltaTime; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime; }
    double TimeSinceStart() const { return time; }
    std::uint64_t FrameCount() const { return frameCount; }
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float value) { timeScale = value < 0.0f ? 0.0f : value; }
    Random& GetRandom() { return random; }

private:
    friend class GameObject;
    friend class Component;
    friend void RegisterComponentWithWorld(World& world, Component& component);

    void Register(Component& component);
    void FlushPending();
    void CreateAndEnable(const std::vector<Component*>& candidates);
    void DisableAll(const std::vector<Component*>& candidates);
    void RunPendingStarts();
    // A component parked before its start goes back on the pending list once it is enabled and active again.
    void Unpark(Component& component);
    void EndOfFrame();
    void DestroyNow(const std::vector<GameObject*>& roots);
    void CompactComponents();
    static void CollectSubtree(GameObject& root, std::vector<GameObject*>& out);
    static void CollectComponents(GameObject& root, std::vector<Component*>& out);

    std::vector<std::unique_ptr<GameObject>> objects;
    std::unordered_map<std::uint64_t, GameObject*> liveObjects;
    std::unordered_set<std::uint64_t> persistentRoots;

    std::vector<Component*> components;  // creation order: the order every hook runs in
    std::uint64_t componentsVersion = 0;   // moves whenever components gains or loses entries
    struct TypeList {
        std::uint64_t version = ~std::uint64_t(0);
        std::vector<Component*> components;
        std::vector<void*> typed;  // each component already cast to the list's type, so finds cast nothing
    };
    mutable std::unordered_map<std::type_index, TypeList> typeLists;
    // Every component of type T, active or not, in creation order.
    template <class T>
    const TypeList& ComponentsOfType() const;
    std::vector<Component*> pendingCreate;
    // Created and not yet started; the ones that were inactive at their turn are parked (off this list) until
    // they are enabled again, so a frame never re-tests components that wait on a deactivated object.
    std::vector<Component*> pendingStart;
    std::vector<GameObject*> destroyQueue;
    std::vector<std::unique_ptr<WorldSystem>> systems;
    SceneManager scenes;
    Random random;
    std::uint64_t nextId = 1;
    int batchDepth = 0;
    double accumulator = 0.0;
    double time = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    std::uint64_t frameCount = 0;
};

template <class T>
const World::TypeList& World::ComponentsOfType() const {
    TypeList& list = typeLists[std::type_index(typeid(T))];
    if (list.version != componentsVersion) {
        list.components.clear();
        list.typed.clear();
        for (Component* component : components) {
            if (auto* typed = dynamic_cast<T*>(component)) {
                list.components.push_back(component);
                list.typed.push_back(typed);
            }
        }
        list.version = componentsVersion;
    }
    return list;
}

template <class T>
T* World::FindObjectOfType() const {
    const TypeList& list = ComponentsOfType<T>();
    for (size_t i = 0; i < list.components.size(); ++i) {
        const Component* component = list.components[i];
        if (component->destroyed || !component->GetGameObject().ActiveInHierarchy()) continue;
        return static_cast<T*>(list.typed[i]);
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType() const {
    const TypeList& list = ComponentsOfType<T>();
    std::vector<T*> found;
    for (size_t i = 0; i < list.components.size(); ++i) {
        const Component* component = list.components[i];
        if (component->destroyed || !component->GetGameObject().ActiveInHierarchy()) continue;
        found.push_back(static_cast<T*>(list.typed[i]));
    }
    return found;
}

template <class T, class... Args>
T& World::AddSystem(Args&&... args) {
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *system;
    systems.push_back(std::move(system));
    return result;
}

template <class T>
T* World::GetSystem() const {
    for (const auto& system : systems)
        if (auto* typed = dynamic_cast<T*>(system.get())) return typed;
    return nullptr;
}

}  // namespace engine
