#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageShape { Rectangle, RoundedRectangle, Circle, Ring, Icon };
// Icons drawn in code in their own colours (a white image colour shows them as designed; other colours tint).
enum class ImageIcon { Coin, Clock, Arrow, Tick, Hand, Bolt, Grow };
enum class ImageFill {
    None,
    Horizontal,  // shows the left fillAmount of the rectangle
    Radial360,   // shows a wedge from straight up, fillAmount of a full turn (angles measured in the rectangle)
};

// A plain shape or icon filling its rectangle. Circles, rings and icons keep their proportions: they use the
// largest centred square. Fill cuts the finished shape, so a rounded bar keeps its rounded left end.
class Image : public Graphic {
public:
    ImageShape shape = ImageShape::Rectangle;
    ImageIcon icon = ImageIcon::Coin;
    float cornerRadius = 24.0f;   // reference units, RoundedRectangle
    float ringThickness = 16.0f;  // reference units, Ring
    ImageFill fill = ImageFill::None;
    float fillAmount = 1.0f;      // 0..1
    bool fillClockwise = true;    // Radial360

    void PopulateMesh(UiMesh& mesh, const UiMeshContext& context) const override;

private:
    void AddShape(UiMesh& mesh, glm::vec2 min, glm::vec2 max, float pixelsPerUnit) const;
};

}  // namespace engine
