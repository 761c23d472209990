/*
 * Builds the chapter card under the HUD as a holder carrying the ChapterCard component, with the
 * visible pill, stripe and two labels inside it. The component is added first and receives its
 * pointers last, so its constructor cannot use them. The title starts empty, and the room-name
 * lookup is handed over as a function.
 */
#include "game/scenes/ChapterCardBuilder.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/GameContent.h"
#include "game/hud/ChapterCard.h"
#include "game/look/Palette.h"
#include "game/look/Widgets.h"

namespace game {
namespace {

constexpr glm::vec2 Centre{0.5f};
constexpr glm::vec2 Top{0.5f, 1.0f};
constexpr float CaptionFontSize = 36.0f;  // reference units per em: 12 CSS pixels on a 360 px phone
constexpr float TitleFontSize = 76.0f;
constexpr float StripeHeight = 10.0f;     // the butter stripe along the pill's foot

std::string RoomName(int savedLevel) { return GameContent::Get().ChapterNameFor(savedLevel); }

}  // namespace

void ChapterCardBuilder::Build(engine::World& world, engine::Transform& hud) {
    // The holder hangs by its top edge, while CardY is measured to the centre: -330 + 95 puts the
    // edge at -235.
    engine::RectTransform& holder =
        Widgets::Rect(world, "Chapter card", hud, Top, CardSize, {0.0f, CardY + CardSize.y * 0.5f});
    auto& chapterCard = holder.GetGameObject().AddComponent<ChapterCard>(ChapterCard::RoomName(RoomName));

    engine::RectTransform& card = Widgets::Rect(world, "Card", holder.GetTransform(), Centre, CardSize, {0.0f, 0.0f});
    engine::Image& panel = Widgets::Shape(card, engine::ImageShape::RoundedRectangle, Palette::Pill);
    panel.cornerRadius = 44.0f;
    // The stripe is 500 wide, leaving 60 at each side, more than the 44 corner radius, so it stays
    // clear of the rounded corners.
    engine::RectTransform& stripe = Widgets::Rect(world, "Card stripe", card.GetTransform(), {0.5f, 0.0f},
                                                  {CardSize.x - 120.0f, StripeHeight}, {0.0f, 22.0f});
    Widgets::Shape(stripe, engine::ImageShape::RoundedRectangle, Palette::Butter).cornerRadius = StripeHeight * 0.5f;
    engine::Text& caption = Widgets::Label(
        Widgets::Rect(world, "Card caption", card.GetTransform(), Centre, {CardSize.x, 44.0f}, {0.0f, 46.0f}),
        "CHAPTER", CaptionFontSize, Palette::Coral);
    engine::Text& title = Widgets::Label(
        Widgets::Rect(world, "Card title", card.GetTransform(), Centre, {CardSize.x - 40.0f, 90.0f}, {0.0f, -16.0f}),
        "", TitleFontSize, Palette::Ink);
    // The 90-unit box has height for just one line of 76-unit type.
    title.wrap = false;

    chapterCard.card = &card.GetGameObject();
    chapterCard.panel = &panel;
    chapterCard.caption = &caption;
    chapterCard.title = &title;
}

}  // namespace game
