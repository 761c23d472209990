/*
 * Keeps the scene's objects alive and drives their components from creation to destruction. New
 * components queue until no batch is open, then get OnCreate and OnEnable; OnStart waits for the
 * next pass over the pending starts. Step runs the fixed steps due, the updates, then destruction
 * and a queued scene load, and renders last. Destroy only marks and queues; the memory goes at the
 * end of the frame. Hooks can re-enter much of this, so lists they may grow are swapped out or
 * walked by index.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {

void RegisterComponentWithWorld(World& world, Component& component) { world.Register(component); }

ObjectRef::ObjectRef(const GameObject& object) : world(&object.GetWorld()), id(object.Id()) {}

// Ids come from a rising counter, so a reference to a freed object finds nothing rather than a
// newcomer. The world itself must outlive the reference.
GameObject* ObjectRef::Get() const {
    if (!world) return nullptr;
    GameObject* object = world->FindById(id);
    return object && !object->IsDestroyed() ? object : nullptr;
}

World::World(std::uint32_t seed) : random(seed) {}

World::~World() {
    std::vector<GameObject*> roots;
    for (const auto& object : objects)
        if (!object->GetTransform().Parent()) roots.push_back(object.get());
    DestroyNow(roots);
    // Systems go before anything else that they may point into.
    systems.clear();
}

World::Batch::Batch(World& world) : world(world) { ++world.batchDepth; }

World::Batch::~Batch() {
    if (--world.batchDepth == 0) world.FlushPending();
}

GameObject& World::CreateObject(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name), nextId++);
    GameObject& result = *object;
    liveObjects[result.Id()] = &result;
    objects.push_back(std::move(object));
    if (parent) result.GetTransform().SetParent(parent);
    return result;
}

GameObject& World::Instantiate(const Template& objectTemplate, Transform* parent) {
    // The batch closes after the template has returned, so the hooks see the whole tree and have
    // run before the caller gets the object, unless an outer batch is still open.
    Batch batch(*this);
    return objectTemplate(*this, parent);
}

void World::Destroy(GameObject& object) {
    if (object.destroyPending) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    // Components in the whole subtree stop being active from here on, but only its root is queued;
    // a second Destroy on any part of it returns early.
    for (GameObject* each : subtree) each->destroyPending = true;
    destroyQueue.push_back(&object);
}

void World::DontDestroyOnLoad(GameObject& rootObject) {
    if (rootObject.GetTransform().Parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects: {}", rootObject.Name());
        return;
    }
    persistentRoots.insert(rootObject.Id());
}

GameObject* World::FindById(std::uint64_t id) const {
    const auto found = liveObjects.find(id);
    return found == liveObjects.end() ? nullptr : found->second;
}

GameObject* World::FindObjectByName(const std::string& name) const {
    for (const auto& object : objects)
        if (!object->destroyPending && object->Name() == name && object->ActiveInHierarchy()) return object.get();
    return nullptr;
}

void World::Register(Component& component) {
    components.push_back(&component);
    ++componentsVersion;
    pendingCreate.push_back(&component);
    if (batchDepth == 0) FlushPending();
}

void World::FlushPending() {
    while (!pendingCreate.empty()) {
        std::vector<Component*> batch;
        // A hook may add components while this batch runs. The swap leaves only those newcomers in
        // the queue, where a nested flush or the next turn of the loop picks them up.
        batch.swap(pendingCreate);
        CreateAndEnable(batch);
    }
}

void World::CreateAndEnable(const std::vector<Component*>& candidates) {
    // All OnCreates first, then all OnEnables: a component may look for any other one on create, and
    // subscription order (OnEnable) follows creation order.
    for (Component* component : candidates) {
        if (component->created || component->destroyed) continue;
        if (!component->GetGameObject().ActiveInHierarchy()) continue;
        component->created = true;
        pendingStart.push_back(component);
        component->OnCreate();
    }
    for (Component* component : candidates) {
        // Checked afresh, since an OnCreate may have disabled or deactivated a component collected
        // earlier.
        if (!component->created || component->destroyed || component->enabledCalled) continue;
        if (!component->enabled || !component->GetGameObject().ActiveInHierarchy()) continue;
        component->enabledCalled = true;
        Unpark(*component);
        component->OnEnable();
    }
}

void World::DisableAll(const std::vector<Component*>& candidates) {
    for (Component* component : candidates) {
        if (!component->enabledCalled) continue;
        // The caller changes the state first, and only components that no longer qualify are
        // disabled; DestroyNow relies on destroyPending for this.
        if (component->enabled && component->GetGameObject().ActiveInHierarchy() &&
            !component->GetGameObject().destroyPending)
            continue;
        component->enabledCalled = false;
        component->Disable();
    }
}

void World::RunPendingStarts() {
    // OnStart may create components; those are appended and handled in this same pass when ready.
    for (size_t i = 0; i < pendingStart.size(); ++i) {
        Component* component = pendingStart[i];
        if (component->destroyed || component->started) continue;
        // A component that is not ready leaves the list, so resting ones are not polled every
        // frame; Unpark appends it again once it is enabled, even during this loop.
        if (!component->IsActiveAndEnabled()) {
            component->parked = true;
            continue;
        }
        component->started = true;
        component->OnStart();
    }
    pendingStart.clear();
}

void World::Unpark(Component& component) {
    if (!component.parked || component.started) return;
    component.parked = false;
    pendingStart.push_back(&component);
}

void World::Step(float frameSeconds) {
    ++frameCount;
    // std::clamp hands NaN straight through, and one NaN in the accumulator would stop the fixed steps for
    // good.
    unscaledDeltaTime = std::isfinite(frameSeconds) ? std::clamp(frameSeconds, 0.0f, MaxFrameTime) : 0.0f;
    deltaTime = unscaledDeltaTime * timeScale;

    for (size_t i = 0; i < systems.size(); ++i) systems[i]->FrameStart(*this);

    accumulator += deltaTime;
    // The remainder carries over: at 0.02 s per step, a frame of 0.05 s on an empty accumulator
    // runs two steps and leaves 0.01 s for the next.
    while (accumulator >= FixedDeltaTime) {
        accumulator -= FixedDeltaTime;
        RunPendingStarts();
        // Components added by a hook wait for the next pass. The list shrinks in DestroyNow, after
        // these loops, so the indices hold.
        const size_t count = components.size();
        for (size_t i = 0; i < count; ++i) {
            Component* component = components[i];
            if (component->started && !component->stepsIdle && component->IsActiveAndEnabled())
                component->PhysicsStep(FixedDeltaTime);
        }
        for (size_t i = 0; i < systems.size(); ++i) systems[i]->FixedStep(*this, FixedDeltaTime);
    }

    RunPendingStarts();
    time += deltaTime;
    const size_t count = components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = components[i];
        if (component->started && !component->updatesIdle && component->IsActiveAndEnabled())
            component->Update(deltaTime);
    }
    for (size_t i = 0; i < systems.size(); ++i) systems[i]->LateUpdate(*this, deltaTime);

    // Comes before rendering, so destroyed objects are already gone, and a scene loaded now is
    // rendered once before its OnStart hooks run.
    EndOfFrame();

    for (size_t i = 0; i < systems.size(); ++i) systems[i]->Render(*this);
}

void World::EndOfFrame() {
    // An OnDisable or OnDestroy may destroy further objects; they go in the same frame.
    while (!destroyQueue.empty()) {
        std::vector<GameObject*> roots;
        roots.swap(destroyQueue);
        DestroyNow(roots);
    }
    ApplyPendingSceneLoad();
}

void World::ApplyPendingSceneLoad() {
    const auto request = scenes.TakeRequest();
    if (!request) return;
    for (size_t i = 0; i < systems.size(); ++i) systems[i]->SceneUnloading(*this);

    std::vector<GameObject*> roots;
    // Only roots are tested, so the children of a persistent root stay with it.
    for (const auto& object : objects)
        if (!object->GetTransform().Parent() && !persistentRoots.contains(object->Id())) roots.push_back(object.get());
    DestroyNow(roots);
    destroyQueue.clear();

    const SceneManager::Entry& entry = scenes.Activate(*request);
    {
        // Closing this scope runs the hooks, so listeners hear of the scene once it is created and
        // enabled.
        Batch batch(*this);
        entry.builder(*this);
    }
    scenes.NotifyLoaded();
}

void World::CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.GetTransform().Children()) CollectSubtree(child->GetGameObject(), out);
}

void World::CollectComponents(GameObject& root, std::vector<Component*>& out) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    for (GameObject* object : subtree)
        for (const auto& component : object->Components()) out.push_back(component.get());
}

// Marks, disables, calls OnDestroy, unlinks and then frees, each for the whole set, so a hook can
// still reach any other doomed object.
void World::DestroyNow(const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> doomed;
    for (GameObject* root : roots)
        if (liveObjects.contains(root->Id())) CollectSubtree(*root, doomed);
    if (doomed.empty()) return;
    std::vector<Component*> doomedComponents;
    for (GameObject* object : doomed) {
        object->destroyPending = true;
        for (const auto& component : object->Components()) doomedComponents.push_back(component.get());
    }
    DisableAll(doomedComponents);
    for (Component* component : doomedComponents) {
        // A child destroyed before its parent in the same frame is collected twice; the flag keeps
        // OnDestroy to one call.
        if (component->destroyed) continue;
        component->destroyed = true;
        if (component->created) component->OnDestroy();
    }
    // A surviving parent would otherwise keep a pointer to the freed child.
    for (GameObject* root : roots) {
        if (liveObjects.contains(root->Id())) root->GetTransform().SetParent(nullptr);
    }
    std::unordered_set<GameObject*> doomedSet(doomed.begin(), doomed.end());
    for (GameObject* object : doomed) {
        liveObjects.erase(object->Id());
        persistentRoots.erase(object->Id());
    }
    // These lists hold raw pointers and the test reads the component, so they are pruned before
    // the objects are freed.
    std::erase_if(pendingStart, [](Component* c) { return c->destroyed; });
    std::erase_if(pendingCreate, [](Component* c) { return c->destroyed; });
    CompactComponents();
    // Children are owned by the same list; free them only after every hook has run.
    std::erase_if(objects, [&](const std::unique_ptr<GameObject>& object) { return doomedSet.contains(object.get()); });
}

void World::CompactComponents() {
    if (std::erase_if(components, [](Component* c) { return c->destroyed; }) > 0) ++componentsVersion;
}

}  // namespace engine
