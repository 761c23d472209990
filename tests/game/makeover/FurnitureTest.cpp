/*
 * Drives single-piece and multi-piece furniture directly, without buttons or a scene, and checks
 * what landing items do to it. FurnitureWorld supplies a world with a hole, a pool parent and a
 * recorder of falls; a test asks it for a shelf or a chair, steps one frame, sets the needed
 * amount and the pool, then fires and steps game time past a landing. Firing does not change the
 * pieces at once: the change comes with the landing half a second later, so the time stepped
 * between calls matters as much as the calls.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/Primitives.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/MakeoverGameplayEvents.h"
#include "game/makeover/MakeoverHole.h"
#include "game/makeover/MultipleFurniture.h"
#include "game/makeover/SingleFurniture.h"
#include "support/TestWorld.h"

namespace {

using engine::GameObject;
using testing_support::TestWorld;

constexpr float Frame = 1.0f / 60.0f;
// Four different channel values, none of them zero, so that a test can tell a dimmed material from
// an untouched one in any channel.
constexpr glm::vec4 PieceColor{0.8f, 0.6f, 0.4f, 1.0f};

// A world with tweens, the makeover hole at (1, 0, 2) with scale 1.5, and furniture built in it.
class FurnitureWorld {
public:
    // The hole's position and scale are set before its component is added. Its numbers return in
    // the flight test, where starts are measured from x 1, z 2 and the radius comes from the scale
    // of 1.5.
    FurnitureWorld() {
        test.world.AddSystem<engine::TweenSystem>();
        engine::World::Batch batch(test.world);
        GameObject& hole = test.world.CreateObject("Hole");
        hole.GetTransform().SetLocalPosition({1.0f, 0.0f, 2.0f});
        hole.GetTransform().SetLocalScale(glm::vec3(1.5f));
        hole.AddComponent<game::MakeoverHole>();
        pool = &test.world.CreateObject("Pool").GetTransform();
        // The event is static and outlives this world, so the subscription made here has to be
        // undone in the destructor. Otherwise a later test's fall would call into a destroyed
        // object.
        game::MakeoverGameplayEvents::OnItemFall.Subscribe(this, &FurnitureWorld::Fell);
    }
    ~FurnitureWorld() { game::MakeoverGameplayEvents::OnItemFall.Unsubscribe(this, &FurnitureWorld::Fell); }
    // The event holds this object's address, so a copy would not be subscribed itself, yet its
    // destructor would still try to unsubscribe.
    FurnitureWorld(const FurnitureWorld&) = delete;
    FurnitureWorld& operator=(const FurnitureWorld&) = delete;

    // Gives the box a single part, so material 0 is the whole look of the piece. The position is
    // local to the parent.
    GameObject& Piece(const char* name, engine::Transform* parent, glm::vec3 position = glm::vec3(0.0f)) {
        GameObject& piece = test.world.CreateObject(name, parent);
        piece.GetTransform().SetLocalPosition(position);
        piece.AddComponent<engine::MeshRenderer>().AddPart(engine::Primitives::Box(), PieceColor);
        return piece;
    }
    // Furniture makes its flying items through this factory. Both the factory and the pool parent
    // must be set before SetItemPool builds items; Multiple and Single see to that before they
    // hand the furniture out.
    void Prepare(game::FurnitureBase& furniture) {
        furniture.item = [](engine::World& world, engine::Transform* parent) -> GameObject& {
            return world.CreateObject("Flying", parent);
        };
        furniture.itemPoolParent = pool;
    }
    game::MultipleFurniture& Multiple(int pieces) {
        engine::World::Batch batch(test.world);
        GameObject& object = test.world.CreateObject("Shelf");
        auto& multiple = object.AddComponent<game::MultipleFurniture>();
        // Pieces go in by index, and that index is what the expected sets of the parameterised
        // test refer to.
        for (int i = 0; i < pieces; ++i)
            multiple.furnitures.push_back(
                &Piece("Piece", &object.GetTransform(), {static_cast<float>(i), 1.0f, 5.0f}));
        Prepare(multiple);
        return multiple;
    }
    game::SingleFurniture& Single() {
        engine::World::Batch batch(test.world);
        GameObject& object = test.world.CreateObject("Chair");
        auto& single = object.AddComponent<game::SingleFurniture>();
        single.furniture = &Piece("Finished", &object.GetTransform());
        single.brokenFurniture = &Piece("Broken", &object.GetTransform(), {0.0f, 0.0f, 4.0f});
        Prepare(single);
        return single;
    }

    TestWorld test;
    engine::Transform* pool = nullptr;
    std::vector<double> falls;

private:
    // Stores game time rather than wall time, so a landing can be compared with the moment of its
    // fire.
    void Fell() { falls.push_back(test.world.TimeSinceStart()); }
};

struct PiecesCase {
    const char* name;
    int required;
    int pieces;
    std::map<int, std::set<int>> shownAtLanding;  // fire number -> pieces that grow in when it lands
};

class MultipleFurniturePiecesTest : public ::testing::TestWithParam<PiecesCase> {};

// Fires one item at a time and lets it land before the next, so that each piece that appears can
// be credited to one landing. A fire without an entry in the table must show nothing new.
TEST_P(MultipleFurniturePiecesTest, EachLandingShowsThePiecesUpToTheNextFiresShare) {
    const PiecesCase& c = GetParam();
    FurnitureWorld room;
    game::MultipleFurniture& shelf = room.Multiple(c.pieces);
    room.test.StepFrames(1);
    shelf.MakeFurnitureActive(c.required);
    shelf.SetItemPool(c.required);
    for (GameObject* piece : shelf.furnitures) ASSERT_FALSE(piece->ActiveSelf());

    std::set<int> shown;
    for (int fire = 1; fire <= c.required; ++fire) {
        shelf.Fire();
        // The two extra frames are slack for the landing to be handled, since time advances in
        // whole frames.
        room.test.StepSeconds(game::FurnitureBase::ItemLandTime + 2 * Frame);
        std::set<int> grown;
        for (int i = 0; i < c.pieces; ++i)
            if (shelf.furnitures[static_cast<size_t>(i)]->ActiveSelf() && !shown.contains(i)) grown.insert(i);
        // Pieces already seen are remembered, so a piece counts as grown at the first landing that
        // shows it and not again later.
        shown.insert(grown.begin(), grown.end());
        const auto expected = c.shownAtLanding.find(fire);
        EXPECT_EQ(grown, expected == c.shownAtLanding.end() ? std::set<int>{} : expected->second)
            << "fire " << fire;
    }
    // Guards the table as a whole: by the last landing no piece may be left out, and each fire
    // must have raised one fall.
    EXPECT_EQ(static_cast<int>(shown.size()), c.pieces);
    EXPECT_EQ(room.falls.size(), static_cast<size_t>(c.required));
}

// Before the last fire, the number of pieces shown after fire k is (k + 1) / required x (pieces -
// 1), rounded. With 10 items and 4 pieces, fire 4 gives 5/10 x 3 = 1.5, rounded to 2, so piece 1
// appears; fire 7 gives 2.4, still 2; fire 8 gives 2.7, so piece 2 appears. The last piece is held
// back for the last fire.
INSTANTIATE_TEST_SUITE_P(
    Shares, MultipleFurniturePiecesTest,
    ::testing::Values(PiecesCase{"FourItemsFivePieces", 4, 5, {{1, {0, 1}}, {2, {2}}, {3, {3}}, {4, {4}}}},
                      PiecesCase{"TenItemsFourPieces", 10, 4, {{1, {0}}, {4, {1}}, {8, {2}}, {10, {3}}}},
                      PiecesCase{"HundredItemsFivePieces",
                                 100,
                                 5,
                                 {{12, {0}}, {37, {1}}, {62, {2}}, {87, {3}}, {100, {4}}}},
                      // The first fire's range runs past the last piece, which is never exceeded.
                      PiecesCase{"TwoItemsFivePieces", 2, 5, {{1, {0, 1, 2, 3}}, {2, {4}}}},
                      // 2/4 x 1 = 0.5 rounds to even (0): the first landing shows nothing yet.
                      PiecesCase{"HalvesRoundToEven", 4, 2, {{2, {0}}, {4, {1}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MultipleFurnitureTest, TheLastFireCompletesHalfASecondLaterWithAGreenFlash) {
    FurnitureWorld room;
    game::MultipleFurniture& shelf = room.Multiple(3);
    room.test.StepFrames(1);
    shelf.MakeFurnitureActive(2);
    shelf.SetItemPool(2);
    shelf.Fire();
    shelf.Fire();
    room.test.StepSeconds(0.45f);
    EXPECT_FALSE(shelf.furnitures[2]->ActiveSelf());
    room.test.StepSeconds(0.1f);
    EXPECT_TRUE(shelf.furnitures[2]->ActiveSelf());
    const auto* outline = shelf.furnitures[0]->GetComponent<engine::Outline>();
    EXPECT_EQ(outline->color, game::FurnitureBase::OutlineCompleteColor);
    // The shelf is built without a particle system, so completing it must log a warning and carry
    // on.
    EXPECT_TRUE(room.test.log.Contains(engine::LogLevel::Warning, "no particle system found"));
    room.test.StepSeconds(0.7f);
    for (GameObject* piece : shelf.furnitures)
        EXPECT_FALSE(piece->GetComponent<engine::Outline>()->Enabled());
}

TEST(SingleFurnitureTest, OnCreateTheBrokenPieceWaitsHiddenOutlinedAndHalfAsBright) {
    FurnitureWorld room;
    game::SingleFurniture& chair = room.Single();
    room.test.StepFrames(1);
    EXPECT_TRUE(chair.furniture->ActiveSelf());
    EXPECT_FALSE(chair.brokenFurniture->ActiveSelf());
    // Half of the whole vector is expected, alpha included: 0.8, 0.6, 0.4, 1 becomes 0.4, 0.3,
    // 0.2, 0.5.
    EXPECT_EQ(chair.brokenFurniture->GetComponent<engine::MeshRenderer>()->GetMaterial(0).color,
              PieceColor * 0.5f);
    EXPECT_EQ(chair.brokenFurniture->GetComponent<engine::Outline>()->color,
              game::FurnitureBase::OutlineColor);
    // Up to this call the finished piece stays visible; naming a required amount is what puts the
    // chair into its unbuilt state.
    chair.MakeFurnitureActive(3);
    EXPECT_FALSE(chair.furniture->ActiveSelf());
}

TEST(SingleFurnitureTest, OneRequiredItemCompletesAtItsLandingWithoutShowingTheBrokenPiece) {
    FurnitureWorld room;
    game::SingleFurniture& chair = room.Single();
    room.test.StepFrames(1);
    chair.MakeFurnitureActive(1);
    chair.SetItemPool(1);
    chair.Fire();
    // 40 frames are about 0.67 s, which covers the flight of 0.5 s and the landing. The broken
    // piece is checked after every frame because a brief flicker would be missed by one check at
    // the end.
    for (int frame = 0; frame < 40; ++frame) {
        room.test.StepFrames(1);
        ASSERT_FALSE(chair.brokenFurniture->ActiveSelf());
    }
    EXPECT_TRUE(chair.furniture->ActiveSelf());
    room.test.StepSeconds(0.35f);
    EXPECT_NEAR(chair.furniture->GetTransform().LocalScale().x, 1.0f, 1e-3f);  // popped and settled
}

// Times run from the landing. The pulse ends at 0.1 s and the fade takes 0.4 s, so at 0.3 s alpha
// is near 0.5, and at 0.55 s the outline is already switched off. The second landing must both
// enable it and bring alpha back to 1.
TEST(SingleFurnitureTest, APauseBetweenLandingsStopsThePulseAndFadesTheOutlineTheNextLandingRestoresIt) {
    FurnitureWorld room;
    game::SingleFurniture& chair = room.Single();
    room.test.StepFrames(1);
    chair.MakeFurnitureActive(5);
    chair.SetItemPool(5);
    auto* outline = chair.brokenFurniture->GetComponent<engine::Outline>();
    chair.Fire();
    room.test.StepSeconds(0.5f + Frame);
    EXPECT_TRUE(chair.brokenFurniture->ActiveSelf());
    EXPECT_FLOAT_EQ(outline->color.a, 1.0f);
    room.test.StepSeconds(0.1f + 0.2f);  // pulse stopped after 0.1 s; the fade is half way
    EXPECT_NEAR(outline->color.a, 0.5f, 0.1f);
    room.test.StepSeconds(0.25f);
    EXPECT_FALSE(outline->Enabled());
    chair.Fire();
    room.test.StepSeconds(0.5f + Frame);
    EXPECT_TRUE(outline->Enabled());
    EXPECT_FLOAT_EQ(outline->color.a, 1.0f);
    EXPECT_FALSE(chair.furniture->ActiveSelf());  // two of five: still broken
}

TEST(FurnitureBaseTest, ThePoolIsCappedAndEveryFlightRisesFromUnderTheHoleAndLandsOnce) {
    FurnitureWorld room;
    game::SingleFurniture& chair = room.Single();
    room.test.StepFrames(1);
    chair.SetItemPool(0);
    EXPECT_TRUE(chair.PooledItems().empty());
    chair.Fire();  // nothing to fly: the landing still comes, and nothing breaks
    chair.SetItemPool(250);
    // 250 items are asked for and 60 are made, so furniture may need more items than it has
    // objects to fly.
    ASSERT_EQ(chair.PooledItems().size(), 60u);
    for (GameObject* item : chair.PooledItems()) {
        EXPECT_FALSE(item->ActiveSelf());
        EXPECT_EQ(item->GetTransform().Parent(), room.pool);
        EXPECT_EQ(item->GetTransform().LocalScale(), glm::vec3(1.0f));
    }
    // The required amount is far above the 20 fires that follow, so the chair cannot complete
    // during the test.
    chair.MakeFurnitureActive(100);
    const double fired = room.test.world.TimeSinceStart();
    for (int i = 0; i < 20; ++i) chair.Fire();
    room.test.StepFrames(1);
    for (int i = 0; i < 20; ++i) {
        // Fires take items in pool order, so the first 20 entries are the ones in flight.
        GameObject* item = chair.PooledItems()[static_cast<size_t>(i)];
        ASSERT_TRUE(item->ActiveSelf());
        const glm::vec3 start = item->GetTransform().Position();
        // The distance is measured on the ground plane from the hole at x 1, z 2. The limit is 1.5
        // / 3 = 0.5, with a little room for rounding.
        EXPECT_LE(glm::length(glm::vec2(start.x - 1.0f, start.z - 2.0f)), 0.5f + 1e-4f);  // Scale / 3
    }
    room.test.StepSeconds(0.5f);
    ASSERT_EQ(room.falls.size(), 20u);
    // One and a half frames of tolerance, because a landing is noticed on a frame and not at the
    // exact half second.
    for (double fall : room.falls) EXPECT_NEAR(fall - fired, 0.5, 1.5 * Frame);
    for (int i = 0; i < 20; ++i) {
        const GameObject* item = chair.PooledItems()[static_cast<size_t>(i)];
        EXPECT_FALSE(item->ActiveSelf());
        // A landed item has shrunk to nothing as well as being switched off, unlike a fresh one,
        // which waits at scale 1.
        EXPECT_EQ(item->GetTransform().LocalScale(), glm::vec3(0.0f));
    }
}

}  // namespace
