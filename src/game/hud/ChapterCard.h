#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// The card that opens a new chapter: on the first try at a chapter's first level it names the room about to
// be made over, fades in with a small pop, rests, and fades out on its own (or as soon as the hole moves), so
// it never stands over the play for long. Lives on an always-active holder; `card` is its inactive child.
class ChapterCard : public engine::Component {
public:
    static constexpr float FadeInTime = 0.35f;    // seconds
    static constexpr float ShowTime = 1.9f;       // seconds at full strength
    static constexpr float FadeOutTime = 0.6f;    // seconds
    static constexpr float StartScale = 0.85f;    // of its size, at the start of the pop
    static constexpr float PanelAlpha = 0.94f;    // the panel's own opacity at full strength

    using RoomName = std::function<std::string(int savedLevel)>;  // empty: no named room for the level

    explicit ChapterCard(RoomName roomName) : roomName(std::move(roomName)) {}

    engine::GameObject* card = nullptr;
    engine::Image* panel = nullptr;
    engine::Text* caption = nullptr;  // "CHAPTER 3"
    engine::Text* title = nullptr;    // the room's name

    bool Showing() const { return card && card->ActiveSelf(); }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void ShowIfNewChapter();
    void FadeOut();
    void Hide();
    void SetAlpha(float alpha);

    RoomName roomName;
    bool fadingOut = false;
};

}  // namespace game
