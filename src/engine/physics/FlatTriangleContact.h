#pragma once

// Bullet-side helper of PhysicsWorld: included only by the physics sources and their tests.

#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>
#include <BulletCollision/NarrowPhaseCollision/btPolyhedralContactClipping.h>

class btCollisionDispatcher;
class btTriangleShape;

namespace engine {

// Contacts between a box (any convex shape with polyhedral features) and one triangle of a mesh, the same
// points Bullet's convex-convex algorithm finds with m_enableSatConvex on, at a fraction of the cost.
//
// For that pair Bullet builds a btConvexPolyhedron for the triangle in every step and calls initialize2, which
// searches for the largest box inside the polyhedron with up to 2,048 containment tests. A triangle's polyhedron
// is flat, so the search's first candidate (a box of zero thickness in the triangle's plane) is already inside
// and every refinement step is zero: the search returns what it started with. FillTrianglePolyhedron writes
// the polyhedron exactly as Bullet does, runs the first containment test, and runs the full search only when
// that test fails or the triangle's polyhedron has thickness (never for a triangle whose corners round to
// one plane, which is every triangle of the cut floor); the result is the same bit for bit. It reuses one
// polyhedron's storage instead of allocating one per pair and step. The separating-axis search and the
// clipping are Bullet's own (btPolyhedralContactClipping), called as the convex-convex algorithm calls them.
//
// Rejected: turning m_enableSatConvex off (one contact point per step and jittering boxes on the cut floor),
// and SAT only near the rim (two contact generators whose seams would show as bumps).
//
// Main thread only, like all physics: the scratch storage is shared by every algorithm the factory creates.
class FlatTriangleContacts : public btCollisionAlgorithmCreateFunc {
public:
    // fallback: what to create for a convex shape without polyhedral features (Bullet's own, from the
    // configuration).
    explicit FlatTriangleContacts(btCollisionAlgorithmCreateFunc& fallback) : fallback(fallback) {}

    // Makes the dispatcher use this factory for box against triangle; it must outlive the dispatcher.
    void Register(btCollisionDispatcher& dispatcher);

    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* convex,
                                                   const btCollisionObjectWrapper* triangle) override;

    // The triangle's polyhedron as Bullet's convex-convex algorithm builds it, written into polyhedron.
    static void FillTrianglePolyhedron(const btTriangleShape& triangle, btConvexPolyhedron& polyhedron);

    struct Scratch {
        btConvexPolyhedron polyhedron;
        btVertexArray worldVertices;
        btVertexArray clipped;
    };

private:
    btCollisionAlgorithmCreateFunc& fallback;
    Scratch scratch;
};

}  // namespace engine
