#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace engine {

// The shared, unit-sized primitive meshes everything in the game is built from. Each call returns the same
// mesh, so objects built from one primitive draw together in one instanced batch; scale and colour come from
// the renderer's part. All are centred on the origin and one unit across: box 1 x 1 x 1; cylinder and sphere of
// diameter 1 (cylinder height 1 along y); cone with its base at y = -0.5 and its tip at y = 0.5; disc in the
// x-z plane facing up; quad in the x-y plane facing -z (towards a camera with the default rotation).
namespace Primitives {

std::shared_ptr<const Mesh> Box();
std::shared_ptr<const Mesh> Cylinder();
std::shared_ptr<const Mesh> Sphere();
std::shared_ptr<const Mesh> Cone();
std::shared_ptr<const Mesh> Disc();
std::shared_ptr<const Mesh> Quad();

}  // namespace Primitives
}  // namespace engine
