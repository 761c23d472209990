/*
 * Makes the contacts between a box and a triangle by finding a separating axis and clipping faces.
 * Once Register has run, the dispatcher asks CreateCollisionAlgorithm for an algorithm per pair,
 * whose processCollision describes the triangle as a two-sided polyhedron and has Bullet clip it
 * against the box. These algorithms share one scratch, refilled for each pair, so pairs must be
 * processed one after another. Boxes without polyhedral features go to the fallback.
 */
#include "engine/physics/FlatTriangleContact.h"

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

namespace engine {
namespace {

// The plane is normal . p + d = 0, with d minus the smallest corner projection: a triangle at z =
// 2 with normal (0, 0, 1) gets d = -2. The polyhedron numbers its corners differently from the
// triangle, which does not matter here because the minimum runs over all three either way.
void SetFace(btFace& face, int a, int b, int c, const btVector3& normal, const btTriangleShape& triangle) {
    face.m_indices.resize(3);
    face.m_indices[0] = a;
    face.m_indices[1] = b;
    face.m_indices[2] = c;
    btScalar planeEq = 1e30f;
    for (int v = 0; v < 3; ++v) {
        const btScalar eq = triangle.m_vertices1[face.m_indices[v]].dot(normal);
        if (planeEq > eq) planeEq = eq;  // not btMin: the sign of a zero has to come out as Bullet's does
    }
    face.m_plane[0] = normal[0];
    face.m_plane[1] = normal[1];
    face.m_plane[2] = normal[2];
    face.m_plane[3] = -planeEq;
}

// initialize2 up to its inner-box search, with the same operations in the same order.
void InitializeUpToTheSearch(btConvexPolyhedron& polyhedron) {
    // The centre is the mean of the face centres weighted by area. Both faces of a triangle have
    // the same corners, so it comes out as the corner average: (0,0,0), (3,0,0), (0,3,0) give
    // (1,1,0).
    polyhedron.m_localCenter.setValue(0, 0, 0);
    btScalar totalArea = 0.0f;
    for (int i = 0; i < polyhedron.m_faces.size(); ++i) {
        const btFace& face = polyhedron.m_faces[i];
        const btVector3& p0 = polyhedron.m_vertices[face.m_indices[0]];
        const btVector3& p1 = polyhedron.m_vertices[face.m_indices[1]];
        const btVector3& p2 = polyhedron.m_vertices[face.m_indices[2]];
        const btScalar area = ((p0 - p1).cross(p0 - p2)).length() * 0.5f;
        const btVector3 center = (p0 + p1 + p2) / 3.0f;
        polyhedron.m_localCenter += area * center;
        totalArea += area;
    }
    polyhedron.m_localCenter /= totalArea;

    // The radius is the distance from the centre to the nearest face plane. A triangle's centre
    // lies in both its planes, so this is zero except for rounding.
    polyhedron.m_radius = FLT_MAX;
    for (int i = 0; i < polyhedron.m_faces.size(); ++i) {
        const btScalar* plane = polyhedron.m_faces[i].m_plane;
        const btScalar distance =
            btFabs(polyhedron.m_localCenter.dot(btVector3(plane[0], plane[1], plane[2])) + plane[3]);
        if (distance < polyhedron.m_radius) polyhedron.m_radius = distance;
    }
    btVector3 lowest(FLT_MAX, FLT_MAX, FLT_MAX);
    btVector3 highest(-FLT_MAX, -FLT_MAX, -FLT_MAX);
    for (int i = 0; i < polyhedron.m_vertices.size(); ++i) {
        const btVector3& p = polyhedron.m_vertices[i];
        for (int axis = 0; axis < 3; ++axis) {
            if (p[axis] < lowest[axis]) lowest[axis] = p[axis];
            if (p[axis] > highest[axis]) highest[axis] = p[axis];
        }
    }
    polyhedron.mC = highest + lowest;
    polyhedron.mE = highest - lowest;
    // A cube of half side r just fits inside a sphere of m_radius; the longest axis is then
    // stretched to half the full extent. With radius 0 and mE = (4, 2, 0) the extents become (2,
    // 0, 0).
    const btScalar r = polyhedron.m_radius / sqrtf(3.0f);
    const int largest = polyhedron.mE.maxAxis();
    polyhedron.m_extents.setValue(r, r, r);
    polyhedron.m_extents[largest] = polyhedron.mE[largest] * 0.5f;
}

// The SAT branch of btConvexConvexAlgorithm for a convex polyhedron against a triangle, with the triangle's
// polyhedron filled by FillTrianglePolyhedron into storage shared by all pairs.
class FlatTriangleAlgorithm : public btActivatingCollisionAlgorithm {
public:
    FlatTriangleAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                          const btCollisionObjectWrapper* convex, const btCollisionObjectWrapper* triangle,
                          FlatTriangleContacts::Scratch& scratch)
        : btActivatingCollisionAlgorithm(info, convex, triangle),
          manifold(info.m_manifold),
          scratch(scratch) {}

    ~FlatTriangleAlgorithm() override {
        // A manifold received through the construction info belongs to whoever supplied it and
        // must not be released here.
        if (ownManifold && manifold) m_dispatcher->releaseManifold(manifold);
    }

    void processCollision(const btCollisionObjectWrapper* convexWrap,
                          const btCollisionObjectWrapper* triangleWrap, const btDispatcherInfo&,
                          btManifoldResult* resultOut) override {
        if (!manifold) {
            manifold = m_dispatcher->getNewManifold(convexWrap->getCollisionObject(),
                                                    triangleWrap->getCollisionObject());
            ownManifold = true;
        }
        resultOut->setPersistentManifold(manifold);
        const auto& convex = *static_cast<const btPolyhedralConvexShape*>(convexWrap->getCollisionShape());
        const auto& triangle = *static_cast<const btTriangleShape*>(triangleWrap->getCollisionShape());
        const btTransform& triangleToWorld = triangleWrap->getWorldTransform();
        btVertexArray& worldVertices = scratch.worldVertices;
        worldVertices.resize(0);
        // Clipping takes the triangle in world space, while the axis search takes the local
        // polyhedron together with its transform.
        for (int v = 0; v < 3; ++v) worldVertices.push_back(triangleToWorld * triangle.m_vertices1[v]);

        // Points still apart by up to this distance are kept, so a contact exists slightly before
        // the surfaces touch.
        const btScalar threshold =
            manifold->getContactBreakingThreshold() + resultOut->m_closestPointDistanceThreshold;
        const btScalar minDist = -1e30f;
        const btScalar maxDist = threshold;
        FlatTriangleContacts::FillTrianglePolyhedron(triangle, scratch.polyhedron);
        btVector3 separatingNormal;
        // False means an axis separates the two, and then no points are added; otherwise
        // separatingNormal is the axis the clipping works along.
        if (btPolyhedralContactClipping::findSeparatingAxis(*convex.getConvexPolyhedron(), scratch.polyhedron,
                                                            convexWrap->getWorldTransform(), triangleToWorld,
                                                            separatingNormal, *resultOut)) {
            scratch.clipped.resize(0);
            btPolyhedralContactClipping::clipFaceAgainstHull(
                separatingNormal, *convex.getConvexPolyhedron(), convexWrap->getWorldTransform(),
                worldVertices, scratch.clipped, minDist - threshold, maxDist, *resultOut);
        }
        if (ownManifold) resultOut->refreshContactPoints();
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        // Continuous collision against a mesh is the concave algorithm's business, as with Bullet's own.
        return 1.0f;
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (manifold && ownManifold) manifolds.push_back(manifold);
    }

private:
    btPersistentManifold* manifold;
    bool ownManifold = false;
    FlatTriangleContacts::Scratch& scratch;
};

// Bullet's pool hands out blocks sized for its own algorithms.
static_assert(sizeof(FlatTriangleAlgorithm) <= sizeof(btConvexConvexAlgorithm));

}  // namespace

// Only the order box first, triangle second is registered. The dispatcher keeps the pointer, so
// this object must outlive its use there.
void FlatTriangleContacts::Register(btCollisionDispatcher& dispatcher) {
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, TRIANGLE_SHAPE_PROXYTYPE, this);
}

btCollisionAlgorithm* FlatTriangleContacts::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* convex,
    const btCollisionObjectWrapper* triangle) {
    const auto* shape = static_cast<const btPolyhedralConvexShape*>(convex->getCollisionShape());
    // processCollision dereferences the box's polyhedron unchecked, so a shape without one must be
    // turned away here.
    if (!shape->getConvexPolyhedron()) return fallback.CreateCollisionAlgorithm(info, convex, triangle);
    // The block comes from the dispatcher, hence the placement new and the size assertion above.
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(FlatTriangleAlgorithm));
    return new (memory) FlatTriangleAlgorithm(info, convex, triangle, scratch);
}

void FlatTriangleContacts::FillTrianglePolyhedron(const btTriangleShape& triangle,
                                                  btConvexPolyhedron& polyhedron) {
    const btVector3* corner = triangle.m_vertices1;
    btVector3 edges[3] = {corner[1] - corner[0], corner[2] - corner[1], corner[0] - corner[2]};
    for (btVector3& edge : edges) edge.normalize();
    polyhedron.m_vertices.resize(3);
    // Starting from corner 2 is a cyclic shift, so indices 0, 1, 2 still run in the triangle's own
    // winding.
    polyhedron.m_vertices[0] = corner[2];
    polyhedron.m_vertices[1] = corner[0];
    polyhedron.m_vertices[2] = corner[1];
    polyhedron.m_faces.resize(2);
    // The two faces share corners but have opposite windings and normals, giving the flat shape a
    // front and a back. The cross product of unit edges is not itself of unit length, so it is
    // normalized again: edges at 135 degrees give 0.707 before that.
    SetFace(polyhedron.m_faces[0], 0, 1, 2, edges[0].cross(edges[1]).normalized(), triangle);
    SetFace(polyhedron.m_faces[1], 0, 2, 1, (-edges[0].cross(edges[1])).normalized(), triangle);
    polyhedron.m_uniqueEdges.resize(3);
    for (int e = 0; e < 3; ++e) polyhedron.m_uniqueEdges[e] = edges[e];

    // The search's first candidate is the box it starts from; it keeps it, unchanged, when that box is inside
    // and the refinement's step, proportional to the polyhedron's thickness, is zero.
    InitializeUpToTheSearch(polyhedron);
    // The shortcut needs a radius of exactly zero. Where rounding on a tilted triangle leaves a
    // tiny one, or the containment test fails, initialize2 computes everything again from the
    // vertices and faces set above.
    if (polyhedron.m_radius == 0.0f && polyhedron.testContainment()) return;
    polyhedron.initialize2();
}

}  // namespace engine
