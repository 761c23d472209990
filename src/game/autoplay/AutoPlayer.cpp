#include "game/autoplay/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/physics/CompoundCollider.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "game/autoplay/TargetPicker.h"
#include "game/hole/HoleMovement.h"
#include "game/hole/Item.h"
#include "game/hud/Joystick.h"

namespace game {
namespace {

constexpr float HoleRadiusAtScaleOne = 1.0f;  // the hole scene's outline radius

float FootprintRadius(const engine::GameObject& object) {
    float radius = 0.0f;
    if (const auto* collider = object.GetComponent<engine::CompoundCollider>()) {
        const glm::vec3 scale = object.GetTransform().LocalScale();
        for (const engine::ColliderPart& part : collider->Parts())
            radius = std::max({radius, (std::abs(part.center.x) + part.size.x * 0.5f) * scale.x,
                               (std::abs(part.center.z) + part.size.z * 0.5f) * scale.z});
    }
    return radius;
}

}  // namespace

void AutoPlayer::StartAttempt(HoleMovement& hole) {
    sceneHole = engine::ObjectRef(hole.GetGameObject());
    form = AttemptForm::Draw(playerSkill, seed, attempts++);
    random.Seed(form.randomSeed);
    shopper = UpgradeShopper();
    adWatcher = AdUpgradeWatcher(adShare);
    prompts = PromptAnswerer(adShare);
    target = engine::ObjectRef();
    ignoredUntil.clear();
    detours.clear();
    secondsToNextLook = 0.0f;
}

void AutoPlayer::Update(float seconds) {
    HoleMovement* hole = GetWorld().FindObjectOfType<HoleMovement>();
    if (hole && sceneHole.Get() != &hole->GetGameObject()) StartAttempt(*hole);
    if (prompts.Busy(GetWorld())) {
        Release();
        prompts.Answer(GetWorld(), seconds);
        return;
    }
    if (!hole || !hole->MovementAllowed()) {
        Release();
        return;
    }
    if (shopper.Shop(GetWorld(), seconds) || adWatcher.Watch(GetWorld(), seconds)) return;
    const glm::vec3 holePosition = hole->GetTransform().Position();
    const float holeRadius = HoleRadiusAtScaleOne * hole->GetTransform().LocalScale().x;
    const double now = GetWorld().TimeSinceStart();

    std::vector<ItemView> views;
    std::vector<engine::GameObject*> objects;
    int current = -1;
    for (Item* item : GetWorld().FindObjectsOfType<Item>()) {
        engine::GameObject& object = item->GetGameObject();
        const glm::vec3 position = object.GetTransform().Position();
        if (item->HasPointCollected() || position.y < -form.skill.letGoDepth) continue;
        const auto ignored = ignoredUntil.find(object.Id());
        if (ignored != ignoredUntil.end() && ignored->second > now) continue;
        if (target.Get() == &object) current = static_cast<int>(views.size());
        views.push_back({{position.x, position.z}, FootprintRadius(object), Detour(object.Id())});
        objects.push_back(&object);
    }

    const int chosen = TargetPicker::Pick({holePosition.x, holePosition.z}, holeRadius, views, current,
                                          form.skill.fitMargin);
    if (chosen < 0) {
        Release();
        return;
    }
    engine::GameObject* next = objects[static_cast<size_t>(chosen)];
    if (target.Get() != next) {
        target = engine::ObjectRef(*next);
        chaseSeconds = 0.0f;
    }
    chaseSeconds += seconds;
    if (chaseSeconds > form.skill.giveUpSeconds) {
        ignoredUntil[next->Id()] = now + IgnoreSeconds;
        target = engine::ObjectRef();
    }
    const glm::vec2 offset = views[static_cast<size_t>(chosen)].position - glm::vec2(holePosition.x, holePosition.z);
    glm::vec2 direction = glm::length(offset) > 1e-3f ? glm::normalize(offset) : glm::vec2(0.0f, 1.0f);
    secondsToNextLook -= seconds;
    if (secondsToNextLook <= 0.0f) {
        secondsToNextLook = random.Range(form.skill.minReactionSeconds, form.skill.maxReactionSeconds);
        aimErrorDegrees =
            form.aimBiasDegrees + random.Range(-form.skill.maxAimErrorDegrees, form.skill.maxAimErrorDegrees);
        lookDirection = direction;
    }
    if (form.skill.tracking < 1.0f) {
        const glm::vec2 blended = lookDirection + (direction - lookDirection) * form.skill.tracking;
        if (glm::length(blended) > 1e-3f) direction = glm::normalize(blended);
    }
    Steer(Aim(direction));
}

// Drawn when the player first sees a piece, so a seed replays it whatever the objects' ids.
float AutoPlayer::Detour(std::uint64_t itemId) {
    const auto [known, fresh] = detours.try_emplace(itemId, 1.0f);
    if (fresh) known->second += random.Range(0.0f, form.routeNoise);
    return known->second;
}

glm::vec2 AutoPlayer::Aim(glm::vec2 direction) const {
    const float angle = glm::radians(aimErrorDegrees);
    return {direction.x * std::cos(angle) - direction.y * std::sin(angle),
            direction.x * std::sin(angle) + direction.y * std::cos(angle)};
}

void AutoPlayer::Steer(glm::vec2 direction) {
    auto* input = GetWorld().GetSystem<engine::Input>();
    if (!input) return;
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    // A thumb that had to go down above the upgrade buttons moves back down once they have left, so it no
    // longer covers the hole.
    const bool thumbRaised = pressPoint.y > static_cast<float>(engine::Screen::Height()) * PressHeightShare;
    if (pressing && thumbRaised && PressPoint().y < pressPoint.y) Release();
    if (!pressing) {
        pressPoint = PressPoint();
        input->QueuePress(pressPoint);
        pressing = true;
    }
    // Past the base's rim, so the stick is at full deflection whatever the screen size.
    const float reach = std::min(width, height) * 0.4f;
    input->QueueMove(pressPoint + direction * reach);
}

// Low on the screen, but on the joystick's touch area: the upgrade buttons lie over it until the first move.
glm::vec2 AutoPlayer::PressPoint() const {
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    const glm::vec2 lowest{width * 0.5f, height * PressHeightShare};
    auto* ui = GetWorld().GetSystem<engine::UiSystem>();
    if (!ui) return lowest;
    for (float share = PressHeightShare; share <= MaxPressHeightShare; share += PressHeightStep) {
        const glm::vec2 point{width * 0.5f, height * share};
        const engine::Graphic* hit = ui->Raycast(GetWorld(), point);
        if (hit && hit->GetGameObject().GetComponentInParent<Joystick>()) return point;
    }
    return lowest;
}

void AutoPlayer::Release() {
    if (!pressing) return;
    if (auto* input = GetWorld().GetSystem<engine::Input>()) input->QueueRelease(pressPoint);
    pressing = false;
}

}  // namespace game
